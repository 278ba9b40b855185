// How a person box draws itself, and its implex button.
#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreShadowLayer.h"
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// The text style of the bullets: a bold face at a size, in a colour.
struct StyleTexte {
    QFont police;
    QColor couleur;
};

// Both styles stay empty until initialize fills them, because a QFont taken from the font database
// needs a running QGuiApplication and so cannot be built with the program's static data.
std::optional<StyleTexte> gStyleGrand;
std::optional<StyleTexte> gStylePetit;

// The system's bold face, its size in points of the canvas (the painter's
// units, whatever the device's resolution), so that the texts keep their
// place in the 16-point bullets.
QFont policeGrasse(int taille)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    font.setPixelSize(taille);
    return font;
}

// An opaque grey from 0 (black) to 1 (white): the rank bullet is filled with 0.9, outlined with
// 0.4 and lettered with 0.3.
QColor gris(double blanc)
{
    return QColor::fromRgbF(float(blanc), float(blanc), float(blanc), 1.0f);
}

const StyleTexte &styleGrand()
{
    // Initializing on each access makes the dereference below valid whichever bullet is drawn
    // first; after the first call it costs one test.
    KLArbreCaseIndividuView::initialize();
    return *gStyleGrand;
}

const StyleTexte &stylePetit()
{
    KLArbreCaseIndividuView::initialize();
    return *gStylePetit;
}

// Draws the text with the top-left corner of its line at the point (y
// downwards), in the font and colour given.
void drawTexteAuPoint(
    QPainter &painter, const QString &texte, const QPointF &point, const QFont &police, const QColor &couleur)
{
    painter.save();
    painter.setFont(police);
    painter.setPen(couleur);
    // drawText places the baseline, not the top, so the ascent is added: with an ascent of 11, a
    // point at y = 1 puts the baseline at 12. The metrics are taken for the painter's own device,
    // so that they match the font as it is drawn there.
    const QFontMetricsF metrics(police, painter.device());
    painter.drawText(QPointF(point.x(), point.y() + metrics.ascent()), texte);
    painter.restore();
}

// The path of a rectangle with round corners of the radius; a plain one for
// a radius of 0 or less.
QPainterPath rectangleArrondi(const QRectF &rect, double rayon)
{
    QPainterPath path;
    // Fills with a thick rounded border can arrive here with a negative radius, and a NaN also
    // fails this test; both get the plain rectangle.
    if (rayon > 0)
        path.addRoundedRect(rect, rayon, rayon);
    else
        path.addRect(rect);
    return path;
}

double facteurPositif(double value)
{
    // Zoom and print factors pass through here before they multiply or divide a length, so zero,
    // negative, infinite and NaN values act as 1 instead of spoiling the geometry.
    return std::isfinite(value) && value > 0 ? value : 1.0;
}

} // namespace

QColor KLArbreCaseIndividuView::couleurSelectionClicDroit()
{
    // There may be no controller, or one whose colour is not valid; both cases fall through to the
    // fixed blue, so the caller gets a valid colour either way.
    if (const KLAppController *controller = KLAppController::shared()) {
        const QColor couleur = controller->selectionClicDroitColor();
        if (couleur.isValid())
            return couleur;
    }
    return QColor(69, 140, 230);
}

void KLArbreCaseIndividuView::initialize()
{
    // Testing one style is enough because the two are filled together; a style added here must be
    // set in the same call.
    if (gStyleGrand)
        return;
    gStyleGrand = StyleTexte { policeGrasse(12), gris(0.3) };
    gStylePetit = StyleTexte { policeGrasse(9), gris(0.3) };
}

void KLArbreCaseIndividuView::drawNumeroLit(QPainter &painter, qint64 numero, const QPointF &point)
{
    if (numero < 0)
        return;
    // The antialiasing hint, brush and pen of the disc are undone before the text, which saves and
    // restores its own state, so the caller's painter comes back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gris(0.9));
    painter.setPen(QPen(gris(0.4), 1));
    painter.drawEllipse(QRectF(point, QSizeF(16, 16)));
    painter.restore();

    const double x = point.x();
    const double y = point.y();
    // Ranks of two digits or more take the 9-point style and start 2 points further left than a
    // single digit, to stay inside the 16-point disc: 7 starts at x + 4.8, 12 at x + 2.8.
    if (numero >= 10) {
        const StyleTexte &style = stylePetit();
        drawTexteAuPoint(
            painter, QString::number(numero), QPointF(x + 2.8, y - 1), style.police, style.couleur);
    } else if (numero >= 1) {
        const StyleTexte &style = styleGrand();
        drawTexteAuPoint(
            painter, QString::number(numero), QPointF(x + 4.8, y - 0.2), style.police, style.couleur);
    } else {
        const StyleTexte &style = styleGrand();
        drawTexteAuPoint(
            painter, QStringLiteral("?"), QPointF(x + 5.8, y - 0.2), style.police, style.couleur);
    }
}

// The display factor, the darkening flag and the inner rectangle are stored first, because the
// fill, border and selection methods read them from the members instead of receiving them.
// Painting then goes from back to front: shadow, fill, border, selection, texts, rank bullet,
// implex bullet and box id.
void KLArbreCaseIndividuView::drawRect(QPainter &painter, const QRectF &dirtyRect)
{
    KLArbre *tree = arbre();
    if (!tree || !tree->isLoaded())
        return;
    const KLArbreInfo &infos = tree->infos();
    const KLArbreDrawContext context = drawContext();
    const bool preview = context.preview || isPreview();

    const double f = context.displayFactor;
    m_facteurAffichage = f;
    // Below this factor the box is drawn without shadow and without the base class's drawing;
    // fill, border, selection and bullets remain.
    const bool details = f > KLArbreShadowLayer::kMinimumDetailFactor;
    m_shouldUseSaturatedColor = f < 0.015 && infos.usesScaleUnitSquareToSize();

    double zoom = 1;
    // Only trees that do not scale through the unit square have the zoom applied to the margin
    // here: at zoom 2 the margin is 28, so a box 200 wide keeps an inner width of 144. In the
    // other trees the margin stays 14.
    if (!infos.usesScaleUnitSquareToSize() && tree->centrageZoom())
        zoom = facteurPositif(tree->centrageZoom()->zoomFactor());
    const double marge = kMargeCase * zoom;
    const QRectF box = frameDroit();
    // A box smaller than twice the margin gives a rectangle of negative size, which isEmpty
    // reports; the gradient, image and silhouette code test for it.
    m_frameInnerCase = box.adjusted(marge, marge, -marge, -marge);

    // This save pairs with the restore after the border. It also ends the clip that a gradient
    // fill leaves on the painter, which would otherwise cut the selection, the texts and the
    // bullets.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool eventail = infos.isArbreEventail();
    const std::optional<KLArbreShadow> ombre = details
        ? KLArbreShadowLayer::boxShadow(infos.hasShadow(), infos.shadow(), f, context.toScreen && !preview)
        : std::nullopt;
    const auto look = apparence();

    // Where fill and border make one opaque plain or rounded rectangle, its
    // shadow comes from the cached patches; otherwise the layer blurs what
    // was drawn.
    std::optional<std::pair<QRectF, double>> silhouette;
    if (ombre && look && !eventail) {
        const int fond = look->typeFond();
        // The silhouette stands in for the drawn pixels only when the fill hides everything behind
        // it, hence alpha 255, for both colours of a gradient. An image fill does not qualify,
        // since its outline is not known here.
        const bool fondOpaque = (fond == KLArbreCaseApparence::kTypeFondCouleur
                                    && look->couleurFond().isValid() && look->couleurFond().alpha() == 255)
            || (fond == KLArbreCaseApparence::kTypeFondGradient && look->couleurGradientUn().isValid()
                && look->couleurGradientDeux().isValid() && look->couleurGradientUn().alpha() == 255
                && look->couleurGradientDeux().alpha() == 255);
        const int bordure = look->typeBordure();
        const int coins = look->typeLigneBordure();
        const double largeur = look->largeurBordure();
        const bool ligne = bordure == KLArbreCaseApparence::kTypeBordureLigne
            && (coins == KLArbreCaseApparence::kTypeLigneCarree
                || coins == KLArbreCaseApparence::kTypeLigneArrondie);
        const bool arrondi = ligne && coins == KLArbreCaseApparence::kTypeLigneArrondie;
        const bool sansBordure = bordure != KLArbreCaseApparence::kTypeBordureLigne
            && bordure != KLArbreCaseApparence::kTypeBordureCadre;
        if (fondOpaque && !m_frameInnerCase.isEmpty()) {
            // A line border of a corner type other than square or rounded is not drawn by
            // _drawBordure, so it counts as no border and the silhouette is the inner rectangle. A
            // drawn line adds its full width on each side: with a rounded line of width 4, the
            // path lies 2 outside with radius 6, so the outer edge lies 4 outside with radius 8. A
            // vector frame gets no silhouette and takes the layer path.
            if (sansBordure || (bordure == KLArbreCaseApparence::kTypeBordureLigne && !ligne))
                silhouette = std::pair { m_frameInnerCase, 0.0 };
            else if (ligne && std::isfinite(largeur) && largeur > 0 && look->couleurBordure().isValid()
                && look->couleurBordure().alpha() == 255)
                silhouette = std::pair { m_frameInnerCase.adjusted(-largeur, -largeur, largeur, largeur),
                    arrondi ? 6 + largeur / 2 : 0.0 };
        }
    }

    if (eventail) {
        // Fan trees cast the shadow of the fill and of the border apart.
        for (const auto step :
            { &KLArbreCaseIndividuView::_drawFondCase, &KLArbreCaseIndividuView::_drawBordure }) {
            if (ombre) {
                // The steps are pointers to virtual methods, so a subclass's override is the one
                // called. Each step has its own layer, ended before the next step starts.
                KLArbreShadowLayer layer(
                    &painter, KLArbreShadowLayer::deviceRectForRect(&painter, box), *ombre);
                (this->*step)(*layer.painter());
                layer.end();
            } else {
                (this->*step)(painter);
            }
        }
    } else if (silhouette) {
        // The shadow goes down first, so that the opaque fill and border then cover its middle.
        KLArbreShadowLayer::drawRectShadow(&painter, silhouette->first, silhouette->second, *ombre);
        _drawFondCase(painter);
        _drawBordure(painter);
    } else if (ombre) {
        // The border and the vector frame may reach beyond the box.
        double deborde = 2;
        // The layer must hold all that is drawn, so it grows by the wider of the border and the
        // vector frame plus 2: widths of 5 and 3 give 7 on each side. Widths that are not finite
        // count as 0, which keeps the layer's size finite.
        if (look)
            deborde += std::max({ 0.0, std::isfinite(look->largeurBordure()) ? look->largeurBordure() : 0.0,
                std::isfinite(look->largeurCadre()) ? look->largeurCadre() : 0.0 });
        KLArbreShadowLayer layer(&painter,
            KLArbreShadowLayer::deviceRectForRect(
                &painter, box.adjusted(-deborde, -deborde, deborde, deborde)),
            *ombre);
        _drawFondCase(*layer.painter());
        _drawBordure(*layer.painter());
        layer.end();
    } else {
        _drawFondCase(painter);
        _drawBordure(painter);
    }
    painter.restore();

    // The selection outline is a rectangle, which would not follow the sector of a fan box.
    if (!eventail)
        _drawSelection(painter);

    if (details)
        KLArbreCaseView::drawRect(painter, dirtyRect);

    // Half the bullet's 16 points is taken off to centre it: on a box 200 wide it runs from 92 to
    // 108, 1 point below the top edge. A rank of -1 draws nothing.
    if (!preview && isCaseDescendanceGroupe())
        drawNumeroLit(painter, m_numeroLit, box.topLeft() + QPointF(box.width() / 2 - 8, 1));

    if (m_nextCaseImplexeId >= 1 && !preview)
        _drawBoutonImplexe(painter);

    if (m_drawCaseId) {
        int taille = 30;
        // The thresholds are tested from the largest down, so the first match decides: box 40 gets
        // size 18, and ids below 16 keep 30. The shift to the left is 10 for one digit and 20 for
        // more, a rough centring that does not measure the text.
        if (m_caseID >= 128)
            taille = 7;
        else if (m_caseID >= 64)
            taille = 12;
        else if (m_caseID >= 32)
            taille = 18;
        else if (m_caseID >= 16)
            taille = 24;
        const double decalage = m_caseID <= 9 ? 10 : 20;
        const QRectF inner = m_frameInnerCase;
        drawTexteAuPoint(painter, QString::number(m_caseID),
            QPointF(inner.x() + inner.width() / 2 - decalage, inner.y() + inner.height() / 2 - 20),
            policeGrasse(taille), KLColorCat::rgbColorWithRed(255, 0, 0, 140));
    }
}

void KLArbreCaseIndividuView::_drawFondCase(QPainter &painter)
{
    const auto look = apparence();
    if (!look)
        return;
    const QRectF inner = m_frameInnerCase;
    // The fill takes the radius of the border's inner edge, so that no gap shows in the corners:
    // the border path has radius 6 and half its width lies inside it, so a width of 4 gives 4.
    // From a width of 12 the corners are square.
    const double rayon = look->typeBordure() == KLArbreCaseApparence::kTypeBordureLigne
            && look->typeLigneBordure() == KLArbreCaseApparence::kTypeLigneArrondie
        ? 6 - look->largeurBordure() / 2
        : 0;

    switch (look->typeFond()) {
    case KLArbreCaseApparence::kTypeFondCouleur: {
        QColor couleur = look->couleurFond();
        if (!couleur.isValid())
            return;
        // The flag is set only below a display factor of 0.015: 0.012 blends in a quarter of
        // black, 0.008 blends in 0.4. Gradient and image fills are not darkened.
        if (m_shouldUseSaturatedColor)
            couleur = KLColorCat::blendedColorWithFraction(
                couleur, m_facteurAffichage < 0.01 ? 0.4f : 0.25f, QColor(Qt::black));
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(couleur);
        painter.drawPath(rectangleArrondi(inner, rayon));
        painter.restore();
        return;
    }
    case KLArbreCaseApparence::kTypeFondGradient: {
        const QColor un = look->couleurGradientUn();
        const QColor deux = look->couleurGradientDeux();
        if (un.isValid() && deux.isValid() && !inner.isEmpty()) {
            // The angle reads counter-clockwise from the x axis as seen:
            // 0 runs left to right, 90 bottom to top.
            const double angle = (look->angleGradient() - 90) * M_PI / 180;
            // The look's angle is turned by 90 degrees first, so a stored 90 runs left to right
            // and a stored 180 bottom to top. The sine is negated because y grows downwards.
            const QPointF sens(std::cos(angle), -std::sin(angle));
            // The ends lie where the farthest corners project on the axis.
            const double demi
                = (std::abs(inner.width() * sens.x()) + std::abs(inner.height() * sens.y())) / 2;
            // For an inner box of 100 × 60, a horizontal gradient reaches 50 each side of the
            // centre, exactly edge to edge; at 45 degrees it reaches about 56.6, so the end
            // colours fall on the corners.
            QLinearGradient gradient(inner.center() - sens * demi, inner.center() + sens * demi);
            gradient.setColorAt(0, un);
            gradient.setColorAt(1, deux);
            painter.save();
            painter.setClipPath(rectangleArrondi(inner, rayon), Qt::IntersectClip);
            painter.fillRect(inner, gradient);
            painter.restore();
        }
        // What follows is kept inside the box.
        painter.setClipPath(rectangleArrondi(frameDroit(), rayon), Qt::IntersectClip);
        // The clip set above is still on the painter on return, even when no gradient was painted,
        // so the border drawn next cannot leave the box frame. The caller must restore the painter
        // afterwards.
        return;
    }
    case KLArbreCaseApparence::kTypeFondImage: {
        if (inner.isEmpty())
            return;
        // The composed image is kept on the look and later drawings only scale it into the box, so
        // this costly branch runs again only once the kept image is null.
        if (look->imageFondComposee().isNull()) {
            const auto image = KLDessin::ninePartImageByName(look->modeleImageFond());
            if (!image)
                return;
            const double zoomMax = arbre() && arbre()->centrageZoom()
                ? facteurPositif(arbre()->centrageZoom()->zoomMax())
                : 1.0;
            const double q = inner.width() / inner.height();
            double w = 0;
            double h = 0;
            double s = 0;
            // The composition has the box's proportions, limited by the image's real size and by
            // the box at its largest zoom. For a box of 200 × 100, an image ratio of 1, a real
            // width of 600 and a maximum zoom of 4, w is min(800, 600) = 600, h is 300 and s is 3.
            // The frame width is multiplied by s too, so a width of 20 is composed at 60 and shows
            // as 20 again.
            if (image->ratioTailleReelle() < q) {
                w = std::min(inner.width() * zoomMax, image->tailleReelle().width());
                h = w / q;
                s = w / inner.width();
            } else {
                h = std::min(inner.height() * zoomMax, image->tailleReelle().height());
                w = h * q;
                s = h / inner.height();
            }
            // Written as a negated conjunction so that a NaN from a degenerate size is refused
            // along with zero and negative values.
            if (!(std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0))
                return;
            const QImage composee = image->compositeImageWithSize(
                QSizeF(std::ceil(w), std::ceil(h)), largeurCadreImageFond() * s);
            if (composee.isNull())
                return;
            look->setImageFond(image);
            look->setImageFondComposee(composee);
        }
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inner, look->imageFondComposee());
        painter.restore();
        return;
    }
    default:
        return;
    }
}

void KLArbreCaseIndividuView::_drawBordure(QPainter &painter)
{
    const auto look = apparence();
    // An image background replaces the border, whatever border type the look holds.
    if (!look || look->typeFond() == KLArbreCaseApparence::kTypeFondImage)
        return;
    if (look->typeBordure() == KLArbreCaseApparence::kTypeBordureCadre) {
        // The vector frame is built at the first drawing from the inner rectangle and kept on the
        // look; drawCadre receives no rectangle, so the geometry is the one given here. The second
        // test is needed because building may yield none.
        if (!look->cadreVectoriel()) {
            if (look->modeleCadreVectoriel().isEmpty())
                look->setModeleCadreVectoriel(QStringLiteral("Test"));
            look->setCadreVectoriel(KLVectorCadre::cadreVectoriel(
                look->modeleCadreVectoriel(), m_frameInnerCase, look->largeurCadre(), true, false));
        }
        if (look->cadreVectoriel())
            look->cadreVectoriel()->drawCadre(painter);
        return;
    }
    if (look->typeBordure() != KLArbreCaseApparence::kTypeBordureLigne)
        return;
    const double w = look->largeurBordure();
    // A width of 0 passes this test, and Qt draws a pen of width 0 as a line one device pixel wide
    // at any scale.
    if (!look->couleurBordure().isValid() || !std::isfinite(w) || w < 0)
        return;
    // A stroke is centred on its path, so moving the path out by half the width puts the stroke's
    // inner edge on the inner rectangle: with a width of 4 it covers 0 to 4 outside and none of
    // the text area.
    const QRectF rect = m_frameInnerCase.adjusted(-w / 2, -w / 2, w / 2, w / 2);
    QPainterPath path;
    if (look->typeLigneBordure() == KLArbreCaseApparence::kTypeLigneCarree)
        path.addRect(rect);
    else if (look->typeLigneBordure() == KLArbreCaseApparence::kTypeLigneArrondie)
        path.addRoundedRect(rect, 6, 6);
    else
        return;
    painter.save();
    QPen pen(look->couleurBordure(), w);
    // Mitred joins keep the corners of a square border sharp; Qt's default join would bevel them.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void KLArbreCaseIndividuView::_drawSelection(QPainter &painter)
{
    const KLArbreDrawContext context = drawContext();
    // The selection belongs to the screen only: prints, exports and previews leave here.
    if (!context.toScreen || context.preview || isPreview())
        return;
    if (!selected() && !isContextualMenuVisible())
        return;
    const bool graphique = arbre() && arbre()->infos().isArbreGraphique();
    const double impression = facteurPositif(arbre() ? arbre()->infos().facteurImpression() : 1.0);
    const double f = m_facteurAffichage;

    QRectF rect;
    if (m_drawBordureWhenSelected)
        rect = m_frameInnerCase;
    else if (graphique)
        rect = m_frameInnerCase.adjusted(-1, -0.5, 1, 0.5).translated(-1.5, -1);
    else
        rect = frameDroit();

    QPen pen;
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // An open context menu takes precedence over the selection, so a box that is both gets the
    // solid context-click outline and not the dashes.
    if (isContextualMenuVisible()) {
        double largeur = 4;
        if (f < 0.2)
            largeur = 13;
        else if (f < 0.3)
            largeur = 7;
        else if (f < 0.4)
            largeur = 5.5;
        pen.setWidthF(largeur / impression);
        pen.setColor(couleurSelectionClicDroit());
    } else {
        const double base = (m_drawBordureWhenSelected ? 1 : 2.5) / impression;
        double k = 6;
        if (f < 0.15)
            k = 12;
        else if (f < 0.2)
            k = 10.2;
        else if (f < 0.25)
            k = 9;
        else if (f < 0.5)
            k = 7.8;
        // Below a factor of 0.75 the line thickens as the tree shrinks, so that it stays visible.
        // With a base of 2.5, a factor of 0.5 gives 2.5 × (0.25 × 6 + 1) = 6.25, and 0.1 gives 2.5
        // × (0.65 × 12 + 1) = 22. From 0.75 up the base width is used.
        double largeur = f < 0.75 ? base * ((0.75 - f) * k + 1) : base;
        if (graphique)
            largeur /= 2;
        pen.setWidthF(largeur);
        // Qt measures dashes in line widths: 5 points on, 5 off.
        if (largeur > 0)
            pen.setDashPattern({ 5 / largeur, 5 / largeur });
        pen.setDashOffset(0);
        pen.setColor(m_drawBordureWhenSelected ? m_couleurSelectionCreation : gris(0.2));
    }
    if (!isContextualMenuVisible() && m_drawBordureWhenSelected && !m_couleurSelectionCreation.isValid())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

void KLArbreCaseIndividuView::_drawBoutonImplexe(QPainter &painter)
{
    if (!m_btnImplexe)
        return;
    // The drawn square comes from the same rectangle as the click area, moved from box coordinates
    // to the frame's corner, so that the two cannot drift apart.
    const QRectF bouton = rectBoutonImplexe().translated(frameDroit().topLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gris(0.4));
    painter.setPen(QPen(gris(0.75), 1));
    painter.drawRect(bouton);
    painter.restore();

    const QColor blanc = gris(0.93);
    // Only the fonts of the bullet styles are used here; their dark grey would not show on this
    // dark square, so the text is near white. A code of any length but one takes the small font.
    if (m_strImplexe.size() == 1)
        drawTexteAuPoint(
            painter, m_strImplexe, bouton.topLeft() + QPointF(4.9, -0.5), styleGrand().police, blanc);
    else
        drawTexteAuPoint(
            painter, m_strImplexe, bouton.topLeft() + QPointF(4, 1.8), stylePetit().police, blanc);
}

void KLArbreCaseIndividuView::_addPuceImplexe()
{
    // The tooltip is settled once from the two identifiers, so both must be set before this runs.
    // Box 8 linked to box 20 gets the "next" text, and box 20 linked back to 8 the "origin" text.
    if (m_nextCaseImplexeId < 1 || m_btnImplexe)
        return;
    BoutonImplexe bouton;
    bouton.enBas = typeArbre() != 0;
    bouton.toolTip = KLStringCat::localizedStringForKey(m_caseID < m_nextCaseImplexeId
            ? QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT")
            : QStringLiteral("KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE"));
    m_btnImplexe = bouton;
}

QRectF KLArbreCaseIndividuView::rectBoutonImplexe() const
{
    if (!m_btnImplexe)
        return {};
    // Centred on the top or bottom edge, whatever the box's size.
    const QSizeF size = frameDroit().size();
    // The 17 is the button's 16 points plus the 1-point gap that the top position also leaves: in
    // a box of 200 × 100 the lower button is at (92, 83) and the upper one at (92, 1).
    return QRectF(size.width() / 2 - 8, m_btnImplexe->enBas ? size.height() - 17 : 1, 16, 16);
}

void KLArbreCaseIndividuView::didClickOnButtonImplexe()
{
    if (!arbre())
        return;
    KLArbreCaseIndividuView *autre = arbre()->caseIndividuById(m_nextCaseImplexeId);
    if (autre && arbre()->selection())
        arbre()->selection()->goToCase(autre);
}
