/*
 * Builds a fan of ancestors in two stages: the boxes are created and filled with persons, then
 * each is given its sector of a ring. Both stages count identifiers from 1, ring by ring, so the
 * same number means the same box in either. The layout first fixes the tree rectangle, from which
 * the radius and centre follow, then cuts the radius into rings and each ring into equal angles.
 * Paper orientation and page offsets come last, as they depend on the rectangle. Branch offsets
 * change only the boxes' appearance and need no new layout.
 */
#include "Arbres/Arbre/KLArbreEventail.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kPi = 3.141592653589793;

// The tables are kept at single precision and widened when read.
QList<double> proportions(std::initializer_list<float> valeurs)
{
    QList<double> list;
    for (const float v : valeurs)
        list.append(double(v));
    return list;
}

} // namespace

KLArbreEventail::KLArbreEventail(
    KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos, bool isTemplate)
    : KLArbre(controller, vueArbre, infos)
{
    setIsTemplate(isTemplate);
    m_espaceTitre = 0;
    this->infos().setArbreHasCadre(false);
    _initialiseTableauxProportions();
}

KLArbreEventail::~KLArbreEventail() = default;

void KLArbreEventail::_initialiseTableauxProportions()
{
    // The shares of each table add up to 1, so that the rings together fill the radius left once
    // the gaps are taken out. The first entry is the root's share; a changed table must keep its
    // number of entries and its sum.
    m_arrProportionsQuatreG = proportions({ 0.25f, 0.25f, 0.25f, 0.25f });
    m_arrProportionsCinqG = proportions({ 0.20f, 0.15f, 0.15f, 0.25f, 0.25f });
    m_arrProportionsSixG = proportions({ 0.18f, 0.16f, 0.16f, 0.16f, 0.17f, 0.17f });
    m_arrProportionsSeptG = proportions({ 0.15f, 0.14f, 0.14f, 0.14f, 0.14f, 0.14f, 0.15f });
    m_arrProportionsHuitG = proportions({ 0.15f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f, 0.15f, 0.15f });
    m_arrProportionsNeufG = proportions({ 0.12f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f, 0.11f });
    m_arrProportionsDixG
        = proportions({ 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f, 0.10f });
}

double KLArbreEventail::_proportionPourGeneration(qint64 g, qint64 n) const
{
    const QList<double> *table = &m_arrProportionsDixG;
    switch (n) {
    case 4:
        table = &m_arrProportionsQuatreG;
        break;
    case 5:
        table = &m_arrProportionsCinqG;
        break;
    case 6:
        table = &m_arrProportionsSixG;
        break;
    case 7:
        table = &m_arrProportionsSeptG;
        break;
    case 8:
        table = &m_arrProportionsHuitG;
        break;
    case 9:
        table = &m_arrProportionsNeufG;
        break;
    default:
        break;
    }
    return g >= 0 && g < table->size() ? table->at(g) : 0.0;
}

qint64 KLArbreEventail::nombreGenerations() const
{
    // A negative ascendance becomes 0, which leaves the loops over the generations without a turn.
    return std::clamp<qint64>(infos().etendue().ascendance, 0, kGenerationsMax);
}

KLArbreCaseIndiEventail *KLArbreEventail::caseEventailById(qint64 caseID) const
{
    // The cast gives null for a null box as well as for a box of another class, so callers test
    // the result before using it.
    return dynamic_cast<KLArbreCaseIndiEventail *>(caseIndividuById(caseID));
}

// --- Boxes --------------------------------------------------------------------------------------

void KLArbreEventail::_creationCases()
{
    setArrayGenerations({});
    setArrCasesIndi({});
    const qint64 n = nombreGenerations();
    // Identifiers run on from ring to ring, so ring g starts at 2 to the power g: ring 2 holds
    // boxes 4 to 7, and the parents of box 3 are 6 and 7. construireArbre counts in the same
    // order.
    qint64 id = 1;
    for (qint64 g = 0; g < n; ++g) {
        auto generation = std::make_shared<KLArbreGeneration>();
        generation->setNumGeneration(g);
        const auto nombre = static_cast<qint64>(std::pow(2.0, double(g)));
        for (qint64 i = 0; i < nombre; ++i) {
            auto box = std::make_shared<KLArbreCaseIndiEventail>(QRectF(), this);
            // The identifier has to be set before the box joins the row, because addCase of the
            // generation reads it to index the box.
            box->setCaseID(id);
            box->setGeneration(g);
            addCaseIndi(box);
            generation->addCase(box);
            ++id;
        }
        addGeneration(generation);
    }
}

KLResult<bool> KLArbreEventail::loadCasesIndividus()
{
    // The boxes are made anew at each load, so pointers to earlier boxes must not be kept across
    // it.
    _creationCases();
    KLResult<bool> loaded = true;
    if (isTemplate()) {
        for (const auto &box : arrCasesIndi()) {
            box->setDrawBordureWhenSelected(true);
            box->changeTemplateSexe();
            box->loadExempleDeVarnelleAvecPhoto(true);
        }
    } else if (indisLoader()) {
        // A load that fails or is stopped takes the boxes away.
        loaded = indisLoader()->loadCasesIndividusAscendance();
        // An error and a plain false both end the load here, before any box is prepared by
        // loadCase.
        if (!loaded || !loaded.value())
            return loaded;
    }
    for (const auto &box : arrCasesIndi())
        box->loadCase(false);
    return loaded;
}

// --- Layout -------------------------------------------------------------------------------------

void KLArbreEventail::_calculePointCentral()
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    const double A = theme ? theme->angleEventailAscendance() : 180;
    const QRectF rect = frame100PerCent();
    const double W = rect.width();
    const double H = rect.height();

    // k is the height of the fan counted in radii. Up to 180 degrees the fan stays above its
    // centre and needs one radius; a wider one also reaches below it. At 240 degrees each end
    // drops by sin(30) = 0.5 radius, so k is 1.5.
    double k = 1;
    if (A > 180)
        k = 1 + std::abs(std::sin((A - 180) / 2 * kPi / 180));
    const double m = W * (theme ? theme->margeFenetrePourcentage() : 0) / 100;
    const double wu = W - 2 * m;
    const double hu = H - 2 * m;

    double R = wu / 2;
    if (A < 180) {
        // The cosine of a cosine, as the fan has always been drawn.
        const double c = std::cos(A / 2 * kPi / 180);
        R = R / std::cos(c);
    }
    // The height limits the radius too, since k radii must fit in it. With no margin or title, a
    // 1000 by 600 rectangle and 240 degrees give min(500, 600 / 1.5) = 400.
    R = std::min(R, (hu - m_espaceTitre) / k);
    m_rayonTotal = R;
    // The centre lies one k-th of the usable height below the top margin, which leaves the rest
    // for the ends of a wide fan: of 600 with k = 1.5, 400 are above and 200 below.
    m_centerPoint = QPointF(W / 2, m + hu / k + (theme ? theme->ajustementVertical() : 0));
}

void KLArbreEventail::construireArbre()
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    const double A = theme ? theme->angleEventailAscendance() : 180;
    const double espaceGenerations = theme ? theme->espaceEntreGenerations() : 0;
    const double espaceCases = theme ? theme->espaceEntreCases() : 0;
    const qint64 n = nombreGenerations();

    // This call sets the rectangle that _calculePointCentral reads, so it comes first. Nothing is
    // displayed yet because the sectors are not placed.
    calculeTailleArbreAndDisplay(false);
    _calculePointCentral();
    const double R = m_rayonTotal;

    const double G = espaceGenerations * double(std::max<qint64>(0, n - 1));
    // Length of the fan's outer arc, used to turn a gap given as a length into an angle.
    const double L = R * kPi * 2 / 360 * A;
    const auto N = static_cast<qint64>(std::pow(2.0, double(std::max<qint64>(0, n - 1))));
    // The angle the gap between boxes takes at the outer radius.
    const double gamma = N > 1 && L > 0 ? A * ((espaceCases * double(N - 1)) / L / double(N - 1)) : 0;

    qint64 id = 1;
    double s = 0;
    for (qint64 g = 0; g < n; ++g) {
        const double w = (R - G) * _proportionPourGeneration(g, n);
        s += w;
        // s adds up the ring widths and the gaps already passed are added to it. With R = 430,
        // four rings of share 0.25 and gaps of 10, G is 30 and w is 100: ring 0 runs from 0 to 100
        // and ring 1 from 110 to 210.
        const double rOut = s + espaceGenerations * double(g);
        const double rIn = rOut - w;
        const auto c = static_cast<qint64>(std::pow(2.0, double(g)));
        // f is the part of the angle left to the boxes after the c - 1 gaps. With 180 degrees,
        // gaps of 1 degree and 4 boxes, sigma is 44.25, and 4 * 44.25 + 3 gives 180 again.
        const double f = L > 0 ? 1 - espaceCases * double(c - 1) / L : 1;
        const double sigma = A * (f / double(c));
        // Half the angle lies on either side of 270: a 180 degree fan runs from 180 to 360.
        double debut = 270 - A / 2;
        for (qint64 i = 0; i < c; ++i) {
            if (KLArbreCaseIndiEventail *box = caseEventailById(id))
                box->calculeQuartierFromCenterPoint(m_centerPoint, debut, debut + sigma, rIn, rOut);
            debut += sigma + gamma;
            // The number advances even when no box is found, so the following sectors keep their
            // own box.
            ++id;
        }
    }

    if (!isTemplate() && impression())
        impression()->changeOrientationPourArbreGraphique();
    // The size is computed again because the orientation chosen just before can change the page
    // grid and with it the centring offsets.
    calculeTailleArbreAndDisplay(true);
    if (!isTemplate() && vueArbre()) {
        const QRectF bounds(QPointF(), vueArbre()->canvasFrame().size());
        for (const auto &box : arrCasesIndi()) {
            // The frame of each box is the whole canvas; its place in the fan comes from the
            // sector computed above.
            box->setFrame(bounds);
            box->setTempFrame(bounds);
        }
    }
}

void KLArbreEventail::construireArbreApresChangement(const QVariantList &changes)
{
    for (KLArbreCaseIndividuView *box : KLArbreBuilder::casesFromChangements(changes)) {
        if (auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(box))
            secteur->autoSizePourArbreEventail();
    }
    // The list passed on is empty because the changed boxes have been refitted above.
    KLArbre::construireArbreApresChangement({});
    if (centrageZoom())
        centrageZoom()->scaleReload();
}

void KLArbreEventail::calculeTailleArbreAndDisplay(bool display)
{
    const KLArbreTheme *theme = infos().defaultTheme().get();
    const int format = theme ? theme->taillePapierArbresGraphiques() : 0;
    const int orientation = theme && theme->orientationPapierArbresGraphiques() != 0 ? 1 : 0;
    const QRectF page = rectangleArbrePourFormatPapier(format, orientation, true);
    // The rectangle must be set before the pages are counted, since calculeNombreDePagesNecessaire
    // reads it.
    setFrame100PerCent(page);

    QSizeF imprime = page.size();
    if (impression()) {
        const QSize avant = impression()->nbPagesImpression();
        impression()->calculeNombreDePagesNecessaire();
        if (impression()->nbPagesImpression() != avant && mainController())
            mainController()->nombrePagesChanged();
        const QSizeF document = impression()->printedDocumentScreenSizeUsingFacteurImpression(true);
        if (document.width() > 0 && document.height() > 0)
            imprime = document;
    }
    // Half the difference centres the tree on the printed sheets: 1000 printed for a tree of 800
    // gives 100 on the left. Without a usable page grid both sizes are equal and the offset is 0.
    setOffsetGaucheArbreTailleFixe((imprime.width() - page.width()) / 2);
    setOffsetHautArbreTailleFixe((imprime.height() - page.height()) / 2);

    if (display) {
        if (centrageZoom())
            centrageZoom()->scaleReload();
        if (vueArbre())
            vueArbre()->setNeedsDisplay();
    }
}

// --- Branch offset ------------------------------------------------------------------------------

double KLArbreEventail::offsetDecalageBranchePourArbre(const KLArbre &arbre)
{
    const KLArbreTheme *theme = arbre.infos().defaultTheme().get();
    return arbre.frame100PerCent().width() * (theme ? theme->decalageBranchePourcentage() : 0) / 100;
}

void KLArbreEventail::decaleAscendanceForCase(KLArbreCaseIndiEventail *sender)
{
    KLArbreCaseIndiEventail *box = sender;
    if (!box) {
        QList<KLArbreCaseIndiEventail *> selection;
        for (const auto &caseView : arrCasesIndi()) {
            if (caseView->selected())
                if (auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(caseView.get()))
                    selection.append(secteur);
        }
        // Without a given box the selection must be unambiguous: none or several selected boxes
        // change nothing.
        if (selection.size() != 1)
            return;
        box = selection.first();
    }
    if (box->generation() == 0 || !box->apparenceLue())
        return;

    const bool decaler = !box->apparenceLue()->decalageBranche();
    KLArbreCaseIndiEventail *depart = box;
    if (!decaler) {
        // The branch starts at the last shifted box towards the root.
        qint64 id = box->caseID();
        while (true) {
            // Halving a Sosa number gives the child. If 12, 6 and 3 are shifted, switching 12 off
            // walks to 6, then 3, and stops there before the root, so the whole branch of 3 goes
            // back.
            id /= 2;
            KLArbreCaseIndiEventail *enfant = caseEventailById(id);
            if (!enfant || !enfant->apparenceLue() || !enfant->apparenceLue()->decalageBranche())
                break;
            depart = enfant;
            if (id < 4)
                break;
        }
    }
    // The axis is that of the box asked for, even when the branch starts nearer the root. One
    // shared axis makes the branch move as a single piece.
    const double axe = (box->angleDepart() + box->angleArrivee()) / 2;
    m_arrayUndoDecalageBranche.clear();
    _decaleAscendanceRecursifForCase(depart, decaler, axe);

    if (undoer()) {
        // The action keeps its own copy, as the member list is cleared by the next switch.
        const QList<DecalageBranche> changements = m_arrayUndoDecalageBranche;
        undoer()->registerUndoWithTarget(
            static_cast<const void *>(this), [this, changements] { undoDecalageBranche(changements, true); });
    }
    if (vueArbre())
        vueArbre()->setNeedsDisplay();
    if (mainController())
        mainController()->didDecaleBranche();
}

void KLArbreEventail::_decaleAscendanceRecursifForCase(
    KLArbreCaseIndiEventail *caseView, bool decaler, double axe)
{
    if (!caseView || !caseView->apparence())
        return;
    KLArbreCaseApparence &look = *caseView->apparence();
    // The former state is recorded before the two setters below overwrite it.
    m_arrayUndoDecalageBranche.append(
        { caseView->caseID(), look.decalageBranche(), look.decalageAxe(), decaler, axe });
    look.setDecalageBranche(decaler);
    look.setDecalageAxe(axe);
    // The last ring has no parents in the tree, which ends the recursion.
    if (caseView->generation() < nombreGenerations() - 1) {
        _decaleAscendanceRecursifForCase(caseEventailById(2 * caseView->caseID()), decaler, axe);
        _decaleAscendanceRecursifForCase(caseEventailById(2 * caseView->caseID() + 1), decaler, axe);
    }
}

void KLArbreEventail::undoDecalageBranche(const QList<DecalageBranche> &changements, bool restaurer)
{
    for (const DecalageBranche &changement : changements) {
        // Boxes are looked up by identifier rather than by a kept pointer, so a box that is gone
        // is simply passed over.
        KLArbreCaseIndiEventail *box = caseEventailById(changement.caseID);
        if (!box || !box->apparence())
            continue;
        box->apparence()->setDecalageBranche(restaurer ? changement.avant : changement.apres);
        box->apparence()->setDecalageAxe(restaurer ? changement.axeAvant : changement.axeApres);
    }
    if (vueArbre())
        vueArbre()->setNeedsDisplay();
    if (mainController())
        mainController()->didDecaleBranche();
    // The same list is registered with the flag reversed, so undo and redo can alternate without
    // recording anything new.
    if (undoer())
        undoer()->registerUndoWithTarget(static_cast<const void *>(this),
            [this, changements, restaurer] { undoDecalageBranche(changements, !restaurer); });
}
