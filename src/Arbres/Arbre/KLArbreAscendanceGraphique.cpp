/*
 * Shows an ascendancy on a fixed page, where the theme's template boxes give the positions instead
 * of the builder. Loading lets the ascendancy load fill those boxes and puts an empty person in
 * the rest; in template mode it shows the sample person or generates a grid of new boxes. Building
 * then groups, sorts and sizes the rows, offsets the page inside the printed area and copies each
 * working frame into the view frames. Outside template mode the working positions are derived
 * again from the archived frames, so repeated layouts do not add up their offsets.
 */
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"

#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"

#include <cmath>

namespace
{

// The person boxes among the theme's template boxes, in the theme's order.
QList<std::shared_ptr<KLArbreCaseIndividuView>> casesDuTheme(const KLArbreTheme *theme)
{
    QList<std::shared_ptr<KLArbreCaseIndividuView>> cases;
    if (!theme || !theme->arrayCasesGraphiques())
        return cases;
    for (const auto &view : *theme->arrayCasesGraphiques()) {
        // The cast shares the theme's box objects and copies none, so what the tree sets on a box
        // is set on the theme's box. Views that are not person boxes are left out.
        if (auto box = std::dynamic_pointer_cast<KLArbreCaseIndividuView>(view))
            cases.append(box);
    }
    return cases;
}

} // namespace

KLArbreAscendanceGraphique::KLArbreAscendanceGraphique(
    KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos, bool isTemplate)
    : KLArbreAscendance(controller, vueArbre, infos)
{
    setIsTemplate(isTemplate);
    // The parameter infos hides the method of that name, hence this->; the change goes to the
    // tree's own options.
    this->infos().setArbreHasCadre(false);
}

QRectF KLArbreAscendanceGraphique::rectanglePageTheme() const
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    const int format = theme ? theme->taillePapierArbresGraphiques() : 0;
    // Every orientation other than 0 counts as 1; without a theme, format and orientation are both
    // 0.
    const int orientation = theme && theme->orientationPapierArbresGraphiques() != 0 ? 1 : 0;
    return rectangleArbrePourFormatPapier(format, orientation, true);
}

KLResult<bool> KLArbreAscendanceGraphique::loadCasesIndividus()
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    if (isTemplate()) {
        if (!theme || !theme->arrayCasesGraphiques())
            creationCasesPourNouveauTheme();
        else
            loadCasesWithExample();
        return true;
    }

    // The boxes must be in the tree before the load, which fills them.
    setArrCasesIndi(casesDuTheme(theme));
    // A load that fails or is stopped leaves no position to fill: an empty
    // box would read as an ancestor not known.
    const KLResult<bool> loaded = KLArbreAscendance::loadCasesIndividus();
    if (!loaded || !loaded.value())
        return loaded;

    // The positions of no known ancestor keep an empty box.
    for (const auto &box : arrCasesIndi()) {
        if (box->mainIndi())
            continue;
        auto vide = std::make_shared<KLIndividuArbre>(
            KLIndividuArbre::initWithCodeID(0, infos(), true, false, false));
        vide->setNomArbre(KLNom());
        vide->reset();
        box->setArbre(this);
        box->setMainIndi(vide);
        box->setSelectable(false);
        box->loadCase(false);
        // The lookup gives null for a generation the load made no row for. Such a box stays in the
        // tree's box list alone, where placeCasesAndLinks still finds it.
        if (KLArbreGeneration *generation = generationByNumber(box->generation()))
            generation->addCase(box);
    }
    return loaded;
}

void KLArbreAscendanceGraphique::loadCasesWithExample()
{
    setArrCasesIndi(casesDuTheme(infos().defaultTheme().get()));
    for (const auto &box : arrCasesIndi()) {
        // The working frame starts at the theme's position; in template mode construireArbre adds
        // the page offset to it once.
        box->setTempFrame(box->frame());
        box->setArbre(this);
        box->setSelectable(true);
        box->setDrawCaseId(true);
        box->setDrawBordureWhenSelected(true);
        box->loadExempleDeVarnelleAvecPhoto(true);
    }
}

void KLArbreAscendanceGraphique::creationCasesPourNouveauTheme()
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    const QRectF page = rectanglePageTheme();
    const double rw = page.width();
    const double rh = page.height();
    const double m = kMargeNouveauTheme;
    // A negative count is taken as 0, which also keeps the divisor n + 1 below at 1 or more.
    const qint64 n = std::max<qint64>(0, infos().etendue().ascendance);
    const bool enLignes = !theme || theme->sensLectureArbreGraphique() == 0;

    double w = enLignes ? 200 : 120;
    double h = w * kRapportHauteurLargeur;
    // The length the n generations leave free is shared by n + 1 gaps, one before, one after and
    // the others between. With a page height of 1000, four generations and boxes 124 high, each
    // gap is (1000 - 496) / 5 = 100.8.
    const double espaceGenerations = enLignes
        ? (rh - static_cast<double>(n) * h) / static_cast<double>(n + 1)
        : (rw - static_cast<double>(n) * w) / static_cast<double>(n + 1);
    // In rows the walk starts at the bottom edge and goes up, so generation 0 is the lowest; in
    // columns it starts at the left margin and goes right.
    double p = enLignes ? rh + m : m;

    setArrCasesIndi({});
    setArrayGenerations({});
    qint64 k = 1;
    for (qint64 g = 0; g < n; ++g) {
        auto generation = std::make_shared<KLArbreGeneration>();
        generation->setNumGeneration(g);
        // Generation g has 2^g places: 1, 2, 4, 8 and so on.
        const double c = std::ldexp(1.0, static_cast<int>(g));
        double espace = 0;
        if (enLignes) {
            p -= espaceGenerations + h;
            espace = (rw - w * c) / (c + 1);
            // Boxes too wide for the page shrink until they fill it without gaps. For a width of
            // 1000 and 8 boxes of 200, espace is -600 / 9, so w loses 600 / 8 = 75 and 8 x 125 =
            // 1000. The smaller width stays for the generations that follow, while the height is
            // unchanged.
            if (espace < 0) {
                w += espace * (c + 1) / c;
                espace = 0;
            }
        } else {
            // The first column starts 30 left of the margin; each later one moves right by a gap
            // and a box width.
            p += g == 0 ? -30 : espaceGenerations + w;
            espace = (rh - h * c) / (c + 1);
            if (espace < 0) {
                h += espace * (c + 1) / c;
                espace = 0;
            }
        }
        for (qint64 i = 0; i < static_cast<qint64>(c); ++i) {
            // Box i has i + 1 gaps and i boxes before it: two boxes of 200 on a width of 1000 have
            // gaps of 200 and start at 200 and 600 past the margin.
            const double decalage = espace * static_cast<double>(i + 1);
            const QRectF rect = enLignes ? QRectF(m + decalage + w * static_cast<double>(i), p, w, h)
                                         : QRectF(p, m + decalage + h * static_cast<double>(i), w, h);
            auto box = std::make_shared<KLArbreCaseIndividuView>(rect, this);
            box->setTempFrame(rect);
            box->setGeneration(g);
            // The counter runs on across generations, so generation g gets the numbers 2^g to
            // 2^(g+1) - 1, and the parents of box n are 2n and 2n + 1.
            box->setCaseID(k++);
            if (theme && theme->caseApparenceHomme()) {
                // The box takes a copy because the two types set to 0 next must not change the
                // theme's model.
                auto apparence = theme->caseApparenceHomme()->copyWithZone();
                apparence->setTypeFond(0);
                apparence->setTypeBordure(0);
                box->setApparence(apparence);
            }
            if (theme && theme->contenuHomme())
                box->setContenu(theme->contenuHomme()->copy());
            box->setSelectable(true);
            box->setDrawBordureWhenSelected(true);
            box->setDrawCaseId(true);
            box->loadExempleDeVarnelleAvecPhoto(true);
            box->changeTemplateSexe();
            generation->addCase(box);
            addCaseIndi(box);
        }
        addGeneration(generation);
    }

    if (vueArbre()) {
        QList<KLArbreCaseView *> views;
        // The host receives bare pointers; the tree's list holds the shared ownership that keeps
        // the boxes alive.
        for (const auto &box : arrCasesIndi())
            views.append(box.get());
        vueArbre()->setCasesShown(views);
    }
}

void KLArbreAscendanceGraphique::construireArbre()
{
    // True only when template boxes had no rows yet, as after loadCasesWithExample. Generated
    // boxes already have their rows and margin and are not offset, and a second construction finds
    // the rows made and does not offset again.
    bool generationsFaitesEnModeleTheme = false;
    if (arrayGenerations().isEmpty()) {
        generationsFaitesEnModeleTheme = isTemplate();
        for (const auto &box : arrCasesIndi()) {
            KLArbreGeneration *generation = generationByNumber(box->generation());
            if (!generation) {
                auto nouvelle = std::make_shared<KLArbreGeneration>();
                nouvelle->setNumGeneration(box->generation());
                addGeneration(nouvelle);
                generation = nouvelle.get();
            }
            generation->addCase(box);
        }
    }

    auto generations = arrayGenerations();
    KLArbreGeneration::sortGenerations(generations);
    setArrayGenerations(generations);
    // Sizing comes first, since calculeTailleArbreAndDisplay keeps a box's working size and
    // replaces only its position.
    autoSize();
    calculeTailleArbreAndDisplay(false);

    for (const auto &box : arrCasesIndi()) {
        if (generationsFaitesEnModeleTheme)
            box->setTempFrame(
                box->tempFrame().translated(offsetGaucheArbreTailleFixe(), offsetHautArbreTailleFixe()));
        else if (!isTemplate())
            box->setShouldArchiveFrame(true);
    }

    if (!isTemplate()) {
        if (impression())
            impression()->changeOrientationPourArbreGraphique();
        // The print orientation may have changed the printed area, so offsets and positions are
        // worked out again before the rotated coordinates.
        calculeTailleArbreAndDisplay(false);
        for (const auto &box : arrCasesIndi()) {
            box->setArbre(this);
            box->calculeCoordsAvecRotation();
        }
    }

    placeCasesAndLinks();
}

void KLArbreAscendanceGraphique::placeCasesAndLinks()
{
    for (const auto &box : arrCasesIndi()) {
        const QRectF frame = box->tempFrame();
        box->setFrame(frame);
        box->setFrame100perCent(frame);
        box->setUserModifiedFrame(frame);
    }
    // The call names the base class because construireArbre of this class ends here and would
    // otherwise call itself without end.
    KLArbre::construireArbre();
}

void KLArbreAscendanceGraphique::calculeTailleArbreAndDisplay(bool display)
{
    const QRectF page = rectanglePageTheme();
    setFrame100PerCent(QRectF(0, 0, page.width(), page.height()));

    QSizeF imprime = page.size();
    if (impression()) {
        const QSize avant = impression()->nbPagesImpression();
        impression()->calculeNombreDePagesNecessaire();
        // The controller hears of the page count only when it really changed.
        if (impression()->nbPagesImpression() != avant && mainController())
            mainController()->nombrePagesChanged();
        imprime = impression()->printedDocumentScreenSizeUsingFacteurImpression(true);
    }
    // Half the spare room goes on each side: a page 1000 wide in a printed width of 1200 is offset
    // by 100. Without print settings both sizes are equal and the offsets are 0.
    setOffsetGaucheArbreTailleFixe((imprime.width() - page.width()) / 2);
    setOffsetHautArbreTailleFixe((imprime.height() - page.height()) / 2);

    if (!isTemplate()) {
        for (const auto &box : arrCasesIndi()) {
            // The archived position carries no offset, so this can run any number of times; only
            // the size comes from the working frame.
            const QRectF stockee = box->archivedFrame();
            const QSizeF taille = box->tempFrame().size();
            box->setTempFrame(QRectF(QPointF(stockee.x() + offsetGaucheArbreTailleFixe(),
                                         stockee.y() + offsetHautArbreTailleFixe()),
                taille));
        }
    }

    // construireArbre passes false because it places the boxes itself once its later steps are
    // done.
    if (display) {
        placeCasesAndLinks();
        if (centrageZoom())
            centrageZoom()->scaleReload();
        if (vueArbre())
            vueArbre()->setNeedsDisplay();
    }
}

void KLArbreAscendanceGraphique::construireArbreApresChangement(const QVariantList &changes)
{
    // Only the changed boxes are sized again; the call after the loop then puts all boxes back at
    // their archived positions, with the new sizes.
    for (KLArbreCaseIndividuView *box : KLArbreBuilder::casesFromChangements(changes))
        box->autosize();
    calculeTailleArbreAndDisplay(false);
    KLArbre::construireArbreApresChangement({});
    if (centrageZoom())
        centrageZoom()->scaleReload();
}

void KLArbreAscendanceGraphique::orientationPapierDidChange()
{
    // The print settings take the new orientation before the pages are counted and the offsets
    // derived from them.
    if (impression())
        impression()->orientationPapierDidChange();
    calculeTailleArbreAndDisplay(true);
}
