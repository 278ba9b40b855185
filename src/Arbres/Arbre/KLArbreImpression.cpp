/*
 * Works out how many sheets a tree needs, which part of the canvas falls on each, and paints them
 * on a device. The page settings come first, since every page size is read from them; the tree's
 * size times its print factor then gives the grid of pages. Unlimited trees count with the
 * printable area, illustrated and fan charts with the paper less a fixed margin. A user's request
 * changes the factor or the layout, refreshes the tree and its controller, then registers the way
 * back with the undo manager.
 */
#include "Arbres/Arbre/KLArbreImpression.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

// Settings are stored under these texts, so a changed key would leave the settings already saved
// unread.
const QString KLArbreImpression::kPrefsAscendancePrintInfo
    = QStringLiteral("KLPrefsArbreAscendancePrintInfo");
const QString KLArbreImpression::kPrefsGraphiquePrintInfo = QStringLiteral("KLPrefsArbreGraphiquePrintInfo");
const QString KLArbreImpression::kPrefsAutresPrintInfo = QStringLiteral("KLPrefsArbreAutresPrintInfo");

namespace
{
// Page counts stay within this, whatever a size asks for.
constexpr double kMaxPages = 1000000;

// A whole number of pages: 0 for nothing, a non-finite or a negative value.
int pageCount(double value)
{
    if (!std::isfinite(value) || value <= 0)
        return 0;
    // The limit is applied before the conversion, because casting a double beyond the int range is
    // undefined. The fraction is dropped: 2.9 gives 2.
    return static_cast<int>(std::min(value, kMaxPages));
}

// A page begun counts as a whole one: 2.1 gives 3. The value is tested before rounding, so NaN and
// infinity give 0.
int ceilCount(double value)
{
    return std::isfinite(value) ? pageCount(std::ceil(value)) : 0;
}

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

QPageSize::PageSizeId pageSizeForFormat(int format)
{
    // Any number outside 1 to 4 means A4.
    switch (format) {
    case 1:
        return QPageSize::A3;
    case 2:
        return QPageSize::A2;
    case 3:
        return QPageSize::A1;
    case 4:
        return QPageSize::A0;
    default:
        return QPageSize::A4;
    }
}
// The paper format and orientation of the tree's theme (A4 portrait without one).
int formatPapierTheme(const KLArbreInfo &infos)
{
    return infos.defaultTheme() ? infos.defaultTheme()->taillePapierArbresGraphiques() : 0;
}

bool paysageTheme(const KLArbreInfo &infos)
{
    return infos.defaultTheme() && infos.defaultTheme()->orientationPapierArbresGraphiques() == 1;
}
} // namespace

KLArbreImpression::KLArbreImpression(KLArbre *arbre)
    : m_arbre(arbre)
{
    if (m_arbre)
        m_vueArbre = m_arbre->vueArbre();
}

KLArbreImpression::~KLArbreImpression()
{
    // The registered actions call back into this object, so they are withdrawn before it
    // disappears. The manager is remembered here because the tree pointer may already have been
    // cleared by invalidate.
    if (m_undoerUtilise)
        m_undoerUtilise->removeAllActionsWithTarget(this);
}

KLUserDefaults &KLArbreImpression::userDefaults() const
{
    return m_userDefaults ? *m_userDefaults : KLUserDefaults::standardUserDefaults();
}

bool KLArbreImpression::isArbreIllimite() const
{
    return m_arbre && KLArbre::isArbreIllimite(m_arbre->infos().typeArbre());
}

bool KLArbreImpression::isArbreGraphiqueOuEventail() const
{
    if (!m_arbre)
        return false;
    const int type = m_arbre->infos().typeArbre();
    return KLArbre::isArbreGraphique(type) || KLArbre::isArbreEventail(type);
}

// --- Print settings ------------------------------------------------------------------------

QString KLArbreImpression::prefsKeyForType(int typeArbre)
{
    if (typeArbre == KLArbre::kTypeAscendanceComplet)
        return kPrefsAscendancePrintInfo;
    if (KLArbre::isArbreGraphique(typeArbre))
        return kPrefsGraphiquePrintInfo;
    return kPrefsAutresPrintInfo;
}

QString KLArbreImpression::prefsKeyForPrintInfo() const
{
    return prefsKeyForType(m_arbre ? m_arbre->infos().typeArbre() : KLArbreInfo::kTypeAucun);
}

std::optional<KLArbrePrintInfo> KLArbreImpression::printInfoForType() const
{
    return KLArbrePrintInfo::fromText(userDefaults().stringForKey(prefsKeyForPrintInfo()));
}

void KLArbreImpression::savePrintInfo(const KLArbrePrintInfo &printInfo) const
{
    const QString text = printInfo.toText();
    // An empty text is not stored, so the settings saved earlier stay in place.
    if (!text.isEmpty())
        userDefaults().setString(text, prefsKeyForPrintInfo());
}

void KLArbreImpression::loadPrintInfo()
{
    // The tree's own valid layout wins, then the settings saved for its kind, then the defaults.
    KLArbrePrintInfo info = KLArbrePrintInfo::defaultPrintInfo();
    const std::optional<QPageLayout> &propres = m_arbre ? m_arbre->infos().printInfos() : std::nullopt;
    if (propres && propres->isValid()) {
        info = KLArbrePrintInfo::fromLayout(*propres);
    } else if (const std::optional<KLArbrePrintInfo> type = printInfoForType()) {
        info = *type;
    }
    m_printInfo = info;
    // The technical margins are the strips between the edge of the paper and the printable area.
    // For a paper from 0 to 595 and an area from 20 to 575, left and right are both 20. They are
    // derived again at each load, so they follow the current layout.
    const QRectF papier = info.layout.fullRect(QPageLayout::Point);
    const QRectF imprimable = info.imageableRect();
    m_margeTechniqueGauche = imprimable.left() - papier.left();
    m_margeTechniqueHaut = imprimable.top() - papier.top();
    m_margeTechniqueDroite = papier.right() - imprimable.right();
    m_margeTechniqueBas = papier.bottom() - imprimable.bottom();
}

KLArbrePrintInfo KLArbreImpression::printInfoPropre()
{
    if (!m_arbre)
        return KLArbrePrintInfo::defaultPrintInfo();
    const std::optional<QPageLayout> &propres = m_arbre->infos().printInfos();
    if (propres && propres->isValid())
        return KLArbrePrintInfo::fromLayout(*propres);
    const KLArbrePrintInfo info = printInfoForType().value_or(KLArbrePrintInfo::defaultPrintInfo());
    // A tree without a layout of its own receives one here, so merely asking for the settings to
    // edit detaches the tree from those of its kind.
    m_arbre->infos().setPrintInfos(info.layout);
    return info;
}

// --- Page sizes ----------------------------------------------------------------------------

double KLArbreImpression::pageWidthWithRecouvrement(bool recouvrement) const
{
    if (!isPositive(m_printInfo.scale))
        return 0;
    const bool avec = recouvrement && m_arbre && m_arbre->infos().impressionAvecRecouvrement();
    // Dividing by the scale turns paper length into canvas length: at a scale of 0.5, a printable
    // width of 500 holds 1000. The overlap is taken off first because that strip is printed again
    // on the neighbouring page.
    return (m_printInfo.imageableRect().width() - (avec ? kPixelsPourRecouvrement : 0)) / m_printInfo.scale;
}

double KLArbreImpression::pageHeightWithRecouvrement(bool recouvrement) const
{
    if (!isPositive(m_printInfo.scale))
        return 0;
    const bool avec = recouvrement && m_arbre && m_arbre->infos().impressionAvecRecouvrement();
    return (m_printInfo.imageableRect().height() - (avec ? kPixelsPourRecouvrement : 0)) / m_printInfo.scale;
}

QSizeF KLArbreImpression::printedDocumentScreenSizeUsingFacteurImpression(bool usingFacteur) const
{
    const int across = m_nbPagesImpression.width();
    const int down = m_nbPagesImpression.height();
    // A default QSizeF is -1 by -1, so for illustrated and fan charts a direction without pages
    // stays negative. The fan's size computation relies on this when it accepts only positive
    // sizes.
    QSizeF taille;
    if (isArbreGraphiqueOuEventail()) {
        const QSizeF papier = m_printInfo.paperSize();
        if (across > 0)
            taille.setWidth(papier.width() + (across - 1) * (papier.width() - kMargesFeuille));
        if (down > 0)
            taille.setHeight(papier.height() + (down - 1) * (papier.height() - kMargesFeuille));
    } else {
        taille = QSizeF(std::max(across, 0) * pageWidth(), std::max(down, 0) * pageHeight());
    }
    const double facteur = m_arbre ? m_arbre->infos().facteurImpression() : 1;
    // Dividing by the factor goes from printed length to tree length: 600 printed at a factor of
    // 0.5 stand for 1200 of the tree.
    if (usingFacteur && isPositive(facteur))
        taille /= facteur;
    return taille;
}

QRectF KLArbreImpression::pageRectForPrinterAtIndex(qint64 page) const
{
    const qint64 a = m_nbPagesImpression.width();
    const qint64 d = m_nbPagesImpression.height();
    const double k = m_printInfo.scale;
    const double facteur = m_arbre ? m_arbre->infos().facteurImpression() : 0;
    // A missing tree or canvas, an empty grid, a page out of range or an unusable scale gives an
    // empty rectangle, which printPages leaves as a blank page.
    if (!m_arbre || !m_vueArbre || a <= 0 || d <= 0 || page < 1 || page > a * d || !isPositive(k)
        || !isPositive(facteur))
        return {};

    // Pages are numbered from 1, row by row. With 3 across, page 5 is in row 1, column 1, both
    // counted from 0.
    const qint64 row = (page - 1) / a;
    const qint64 col = (page - 1) - row * a;
    // The canvas as it prints: its frame scaled by the settings' scale.
    double largeur = m_vueArbre->canvasFrame().width() * k;
    double hauteur = m_vueArbre->canvasFrame().height() * k;
    const bool recouvrement = m_arbre->infos().impressionAvecRecouvrement();
    double offX = 0;
    double offY = 0;
    double x0 = 0;
    double y0 = 0;

    if (isArbreGraphiqueOuEventail()) {
        largeur -= m_margeTechniqueGauche + m_margeTechniqueDroite;
        x0 = m_margeTechniqueGauche;
        y0 = m_margeTechniqueHaut;
        if (recouvrement && a > 1) {
            // Each page is widened by one overlap and moved back by one for each column before it,
            // so neighbours share a strip. For a width of 1000 on 2 pages, an overlap of 20 and
            // scale and factor 1, each page is 520 wide and the second starts 500 after the first.
            offX = kPixelsPourRecouvrement * col / k / facteur;
            largeur += kPixelsPourRecouvrement * a;
            // Moving the start back by half the overlap puts the shared strip astride the joint,
            // where the branch for the other trees lets it begin at the joint.
            x0 -= kPixelsPourRecouvrement / 2;
        }
        if (recouvrement && d > 1) {
            offY = kPixelsPourRecouvrement * row / k / facteur;
            hauteur += kPixelsPourRecouvrement * d;
            y0 -= kPixelsPourRecouvrement / 2;
        }
    } else if (recouvrement) {
        offX = kPixelsPourRecouvrement * col / k / facteur;
        offY = kPixelsPourRecouvrement * row / k / facteur;
        largeur += kPixelsPourRecouvrement * a;
        hauteur += kPixelsPourRecouvrement * d;
    }
    // The scale and the factor are divided out because the canvas is asked for in its own units,
    // while the width above is a printed one.
    const double pw = largeur / a / k / facteur;
    const double ph = hauteur / d / k / facteur;
    if (!isPositive(pw) || !isPositive(ph))
        return {};
    return QRectF(x0 + col * pw - offX, y0 + row * ph - offY, pw, ph);
}

// --- Page grid -----------------------------------------------------------------------------

void KLArbreImpression::changeNombrePagesImpression(const QSize &pages)
{
    // An unchanged grid must not drop the frame, which is discarded below only because it depends
    // on the pages.
    if (pages == m_nbPagesImpression)
        return;
    m_nbPagesImpression = pages;
    if (m_arbre)
        m_arbre->infos().setCadreVectoriel(nullptr);
}

void KLArbreImpression::calculeNombreDePagesNecessaire()
{
    if (!m_arbre)
        return;
    // The settings are read again first, because the page sizes below are taken from m_printInfo
    // and the tree's layout may have changed since.
    loadPrintInfo();
    const KLArbreInfo &infos = m_arbre->infos();
    // An unusable factor becomes 0, which leads to a grid of 0 by 0.
    const double facteur = isPositive(infos.facteurImpression()) ? infos.facteurImpression() : 0;
    const QSizeF taille = m_arbre->frame100PerCent().size();
    const double largeur = std::max(taille.width() + infos.margeCadre(), 0.0) * facteur;
    const double hauteur = std::max(taille.height() + infos.margeCadre(), 0.0) * facteur;

    QSize pages;
    if (isArbreIllimite()) {
        const double pw = pageWidth();
        const double ph = pageHeight();
        pages = QSize(
            isPositive(pw) ? ceilCount(largeur / pw) : 0, isPositive(ph) ? ceilCount(hauteur / ph) : 0);
    } else {
        const QSizeF papier = m_printInfo.paperSize();
        // Rounding the page up and the tree down keeps a fraction of a unit from costing a sheet:
        // a tree of 800.4 on a page of 799.6 counts as 800 / 800, one page.
        const double pw = std::ceil(papier.width() - kMargesFeuille);
        const double ph = std::ceil(papier.height() - kMargesFeuille);
        pages = QSize(isPositive(pw) ? ceilCount(std::floor(largeur) / pw) : 0,
            isPositive(ph) ? ceilCount(std::floor(hauteur) / ph) : 0);
    }
    changeNombrePagesImpression(pages);
}

void KLArbreImpression::changeNombrePagesLargeur(qint64 pages)
{
    changeNombrePages(pages, true);
}

void KLArbreImpression::changeNombrePagesHauteur(qint64 pages)
{
    changeNombrePages(pages, false);
}

// Finds the print factor that makes the tree take the number of pages asked for in one direction,
// then counts the other direction with that factor. The grid is set directly from the result,
// without a recount.
void KLArbreImpression::changeNombrePages(qint64 pages, bool largeur)
{
    if (!m_arbre)
        return;
    loadPrintInfo();
    KLArbreInfo &infos = m_arbre->infos();
    const QSizeF taille = m_arbre->frame100PerCent().size();
    const double w = taille.width();
    const double h = taille.height();
    // A tree without size has no factor to give.
    if (!isPositive(w) || !isPositive(h))
        return;
    const qint64 actuel = largeur ? m_nbPagesImpression.width() : m_nbPagesImpression.height();
    // Asking for the present number leaves the factor alone, even if another factor would give the
    // same count.
    if (pages == actuel)
        return;

    // The length a page holds in the dimension asked for and in the other
    // one, and the length of the paper the other dimension counts with.
    double page = 0;
    double pageAutre = 0;
    double marge = 0;
    if (isArbreGraphiqueOuEventail()) {
        const QSizeF papier = m_printInfo.paperSize();
        page = (largeur ? papier.width() : papier.height()) - kMargesFeuille;
        pageAutre = largeur ? papier.height() : papier.width();
    } else {
        page = largeur ? pageWidth() : pageHeight();
        pageAutre = largeur ? pageHeight() : pageWidth();
        // Fewer pages across leave room for the tree's frame.
        marge = largeur ? infos.margeCadre() : 0;
    }
    if (!isPositive(page) || !isPositive(pageAutre))
        return;
    const double longueur = largeur ? w : h;
    const double longueurAutre = largeur ? h : w;

    double n = static_cast<double>(pages);
    double facteur = 0;
    // Going up, the factor comes from n - 1 full pages times kMargeCroissance, so the tree is not
    // stretched to fill the new page. Going down, it fills the n pages less the frame: with pages
    // of 500 and a tree of 1000, going from 3 to 2 without a frame gives 1000 / 1000 = 1.
    if (pages > actuel)
        facteur = page * (n - 1) * kMargeCroissance / longueur;
    else
        facteur = (page * n - marge) / longueur;
    // When the factor hits a limit, the number asked for no longer matches it, so n is counted
    // again from the limited factor.
    if (facteur > KLArbreInfo::kMaxFacteurImpression) {
        facteur = KLArbreInfo::kMaxFacteurImpression;
        n = std::ceil(facteur * longueur / page);
    } else if (!(facteur >= KLArbreInfo::kMinFacteurImpression)) {
        // Also when one page more than none would give no factor at all.
        facteur = KLArbreInfo::kMinFacteurImpression;
        n = std::ceil(facteur * longueur / page);
    }
    infos.setFacteurImpression(facteur);
    const int compte = pageCount(n);
    const int autre = ceilCount(longueurAutre * facteur / pageAutre);
    changeNombrePagesImpression(largeur ? QSize(compte, autre) : QSize(autre, compte));
}

// --- Requests with undo --------------------------------------------------------------------

void KLArbreImpression::demandeNombrePages(qint64 pages, Qt::Orientation sens)
{
    const bool largeur = sens == Qt::Horizontal;
    if (!m_arbre)
        return;
    // The factor and the grid are noted before the change, to detect a request without effect and
    // to give the undo its value.
    const double ancien = m_arbre->infos().facteurImpression();
    const QSize avant = m_nbPagesImpression;
    changeNombrePages(pages, largeur);
    if (m_arbre->infos().facteurImpression() == ancien && m_nbPagesImpression == avant)
        return;
    // For an unlimited tree the count just set is kept: a recount could round to another number
    // than the one asked for.
    apresChangementPages(avant, false);
    // Undo restores the factor alone; the pages are then counted from it by
    // demandeFacteurImpression.
    enregistreUndoFacteur(ancien);
}

void KLArbreImpression::demandeFacteurImpression(double facteur)
{
    if (!m_arbre || !isPositive(facteur))
        return;
    const double ancien = m_arbre->infos().facteurImpression();
    // A factor equal to the present one stops here, so no empty step enters the undo list.
    if (facteur == ancien)
        return;
    const QSize avant = m_nbPagesImpression;
    m_arbre->infos().setFacteurImpression(facteur);
    apresChangementPages(avant, true);
    // This also runs during an undo, where it registers the value just replaced and so provides
    // the redo.
    enregistreUndoFacteur(ancien);
}

// The tree is used here without a test, so callers must have checked it.
void KLArbreImpression::apresChangementPages(const QSize &avant, bool recompterPages)
{
    if (isArbreIllimite()) {
        if (recompterPages) {
            calculeNombreDePagesNecessaire();
            // The frame is dropped even when the grid stays the same, because the factor has
            // changed.
            m_arbre->infos().setCadreVectoriel(nullptr);
        }
    } else {
        // For the other trees a change of factor also moves the centring offsets, so the whole
        // size is computed again.
        m_arbre->calculeTailleArbreAndDisplay(true);
    }
    if (m_arbre->centrageZoom())
        m_arbre->centrageZoom()->scaleReload();
    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();
    KLArbreProtocol *controller = m_arbre->mainController();
    // The tree tells its controller itself when it recomputes its size.
    if (controller && isArbreIllimite() && m_nbPagesImpression != avant)
        controller->nombrePagesChanged();
    KLUndoManager *undoer = m_arbre->undoer();
    // The controller hears of this only while the manager is carrying out an undo or a redo, not
    // on a direct request.
    if (controller && undoer && (undoer->isUndoing() || undoer->isRedoing()))
        controller->undoerArbreDidUndoOrRedo();
}

void KLArbreImpression::enregistreUndoFacteur(double ancien)
{
    KLUndoManager *undoer = m_arbre ? m_arbre->undoer() : nullptr;
    if (!undoer)
        return;
    // Remembering the manager lets the destructor and invalidate withdraw the action registered
    // below.
    m_undoerUtilise = undoer;
    undoer->registerUndoWithTarget(this, [this, ancien] { demandeFacteurImpression(ancien); });
}

// --- Page setup ----------------------------------------------------------------------------

QPageLayout KLArbreImpression::pageLayoutPourEdition()
{
    return printInfoPropre().layout;
}

void KLArbreImpression::pageLayoutDidEnd(bool confirme, const QPageLayout &nouveau, const QPageLayout &ancien)
{
    // A cancelled dialog, an invalid layout or one equivalent to the old changes nothing and
    // registers no undo.
    if (!m_arbre || !confirme || !nouveau.isValid() || nouveau.isEquivalentTo(ancien))
        return;
    // The settings of the kind are saved here and not in the undoable step, so an undo gives the
    // tree its former layout but leaves the saved settings as they are.
    savePrintInfo(KLArbrePrintInfo::fromLayout(nouveau));
    savePageLayoutWithUndo(nouveau, ancien);
}

void KLArbreImpression::savePageLayoutWithUndo(const QPageLayout &nouveau, const QPageLayout &ancien)
{
    if (!m_arbre)
        return;
    // The layout must be in place before the pages are counted, since the count loads its settings
    // from the tree.
    m_arbre->infos().setPrintInfos(nouveau);
    if (KLUndoManager *undoer = m_arbre->undoer()) {
        m_undoerUtilise = undoer;
        // The two layouts change places in the action, so each run registers its own reverse.
        undoer->registerUndoWithTarget(
            this, [this, nouveau, ancien] { savePageLayoutWithUndo(ancien, nouveau); });
    }
    m_arbre->infos().setCadreVectoriel(nullptr);
    if (isArbreIllimite()) {
        const QSize avant = m_nbPagesImpression;
        calculeNombreDePagesNecessaire();
        if (m_nbPagesImpression != avant && m_arbre->mainController())
            m_arbre->mainController()->nombrePagesChanged();
    } else {
        m_arbre->calculeTailleArbreAndDisplay(true);
    }
    if (m_arbre->centrageZoom())
        m_arbre->centrageZoom()->scaleReload();
}

// --- Illustrated charts --------------------------------------------------------------------

void KLArbreImpression::changeOrientationPourArbreGraphique()
{
    if (!m_arbre)
        return;
    KLArbreInfo &infos = m_arbre->infos();
    const bool propres = infos.printInfos() && infos.printInfos()->isValid();
    // The settings of the kind are looked up only when the tree has no valid layout; an empty
    // result then means that the defaults are in use.
    const std::optional<KLArbrePrintInfo> type = propres ? std::nullopt : printInfoForType();
    KLArbrePrintInfo info = propres ? KLArbrePrintInfo::fromLayout(*infos.printInfos())
                                    : type.value_or(KLArbrePrintInfo::defaultPrintInfo());
    // The default settings become the chart's own; those of the kind stay the kind's.
    const bool devientPropres = propres || !type;

    double facteur = 1;
    QSizeF papier = info.paperSize();
    double aw = papier.width() - kMargesFeuille;
    double ah = papier.height() - kMargesFeuille;
    const QSizeF arbre = m_arbre->frame100PerCent().size();
    const double tw = arbre.width();
    const double th = arbre.height();
    const bool paysage = info.layout.orientation() == QPageLayout::Landscape;
    QSize pages(1, 1);

    if (aw >= tw && ah >= th) {
        // It fits as it is: one page.
    } else if (ah >= tw && aw >= th) {
        info.layout.setOrientation(paysage ? QPageLayout::Portrait : QPageLayout::Landscape);
    } else {
        // Several sheets: A4, A2 and A0 take the theme's orientation, A3 and
        // A1 the other one.
        const int format = formatPapierTheme(infos);
        const bool themePaysage = paysageTheme(infos);
        const bool commeTheme = format == 0 || format == 2 || format == 4;
        // Equality serves as the choice: A4 under a landscape theme is true and true, hence
        // landscape; A3 under a portrait theme is false and false, hence landscape as well.
        info.layout.setOrientation(
            commeTheme == themePaysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The paper is measured again because the new orientation swaps its sides.
        papier = info.paperSize();
        aw = papier.width() - kMargesFeuille;
        ah = papier.height() - kMargesFeuille;
        if (std::floor(aw) > 0 && std::floor(ah) > 0) {
            const int down = ceilCount(std::floor(th) / std::floor(ah));
            const int across = ceilCount(std::floor(tw) / std::floor(aw));
            pages = QSize(across, down);
            // A last column left largely empty is worth saving by a slight reduction. With an area
            // of 500 and a tree of 1100, 3 sheets leave 400 unused, and a factor of 0.9 brings the
            // tree to 990, which takes 2. A single sheet cannot be saved.
            const bool reduireLargeur = aw * across - tw > kJeuOrientation && across > 1;
            const bool reduireHauteur = ah * down - th > kJeuOrientation && down > 1;
            if (reduireLargeur || reduireHauteur) {
                while (true) {
                    facteur -= kPasOrientation;
                    if (facteur < KLArbreInfo::kMinFacteurImpression)
                        break;
                    const double acrossCandidat = std::ceil(tw * facteur / aw);
                    const double downCandidat = std::ceil(th * facteur / ah);
                    // When both directions have room to spare, the search goes on until both lose
                    // a sheet; otherwise only the direction concerned has to.
                    if (reduireLargeur && reduireHauteur) {
                        if (acrossCandidat < across && downCandidat < down)
                            break;
                    } else if (reduireLargeur ? acrossCandidat < across : downCandidat < down) {
                        break;
                    }
                }
            }
        }
    }

    if (devientPropres)
        infos.setPrintInfos(info.layout);
    savePrintInfo(info);
    m_printInfo = info;
    // The value is exactly 1 unless the search above ran, so the comparison is reliable. With a
    // reduction only the factor is stored here, and the grid follows at the next count, which
    // construireArbre of the fan starts right after this call.
    if (facteur == 1)
        changeNombrePagesImpression(pages);
    else
        infos.setFacteurImpression(facteur);
}

void KLArbreImpression::taillePapierDidChange()
{
    appliquePapierTheme(true);
}

void KLArbreImpression::orientationPapierDidChange()
{
    appliquePapierTheme(false);
}

void KLArbreImpression::appliquePapierTheme(bool taille)
{
    if (!m_arbre)
        return;
    loadPrintInfo();
    KLArbreInfo &infos = m_arbre->infos();
    QPageLayout layout = m_printInfo.layout;
    layout.setOrientation(paysageTheme(infos) ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (taille) {
        // The margins are read before the page size changes and given back after it, so the new
        // format starts from the old margins.
        const QMarginsF marges = layout.margins(QPageLayout::Point);
        layout.setPageSize(QPageSize(pageSizeForFormat(formatPapierTheme(infos))));
        layout.setMargins(marges);
    }
    infos.setPrintInfos(layout);
    // Loading again brings m_printInfo and the technical margins into line with the layout just
    // stored.
    loadPrintInfo();
}

// --- Printing ------------------------------------------------------------------------------

int KLArbreImpression::printPages(QPagedPaintDevice &device, qint64 first, qint64 last)
{
    if (!m_arbre || !m_vueArbre)
        return 0;
    loadPrintInfo();
    // One factor is widened before the product, as two large page counts could exceed the int
    // range. The grid is used as it stands, so the pages must have been counted beforehand.
    const qint64 count = qint64(m_nbPagesImpression.width()) * m_nbPagesImpression.height();
    if (m_nbPagesImpression.width() <= 0 || m_nbPagesImpression.height() <= 0)
        return 0;
    // A last page of 0 or less means the end: with 6 pages, first 0 and last 0 print pages 1 to 6.
    if (last <= 0 || last > count)
        last = count;
    first = std::max<qint64>(first, 1);
    if (first > last)
        return 0;

    // The layout and the resolution are set before the painter begins, so that they hold from the
    // first page on.
    device.setPageLayout(m_printInfo.layout);
    // The chart's units are points: a PDF is written in points too, so that
    // the boxes' fonts, which take their size in points from the device's
    // resolution, keep on paper the size they have in the chart (at 1,200
    // dots per inch under a painter scaled to points they came out 16 times
    // too large and were cut to nothing). Printers are set so by the print
    // dialog's caller.
    if (auto *writer = dynamic_cast<QPdfWriter *>(&device))
        writer->setResolution(72);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Converts points to device dots: 1 at 72 dots per inch, about 8.33 at 600.
    const double sx = device.logicalDpiX() / 72.0;
    const double sy = device.logicalDpiY() / 72.0;
    const QSizeF imprimable = m_printInfo.imageableRect().size();
    const double echelle = m_arbre->infos().facteurImpression() * m_printInfo.scale;
    int printed = 0;
    for (qint64 page = first; page <= last; ++page) {
        // The painter's begin already provides the first page, so a new one is asked for only
        // between pages.
        if (page > first)
            device.newPage();
        const QRectF source = pageRectForPrinterAtIndex(page);
        // A page without content still comes out blank and is counted, so the result is the number
        // of sheets sent.
        ++printed;
        if (source.isEmpty())
            continue;
        // Saving and restoring for each page keeps the scaling from building up from one page to
        // the next.
        painter.save();
        painter.scale(sx, sy);
        // The clip is set after the scaling and is therefore in points; it keeps the drawing
        // within the printable size.
        painter.setClipRect(QRectF(QPointF(), imprimable));
        // The target is the source times factor and scale: a source width of 1000 at 0.5 and 1
        // covers 500 points.
        m_vueArbre->renderCanvas(painter, QRectF(QPointF(), source.size() * echelle), source);
        painter.restore();
    }
    painter.end();
    return printed;
}

void KLArbreImpression::invalidate()
{
    // The pending actions go first, as they would otherwise call an object without a tree. With
    // the pointers cleared, printPages and the two requests with undo return at once.
    if (m_undoerUtilise)
        m_undoerUtilise->removeAllActionsWithTarget(this);
    m_jetonVie.reset();
    m_arbre = nullptr;
    m_vueArbre = nullptr;
}
