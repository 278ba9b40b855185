/*
 * Turns clicks, menu commands and moves on a tree chart into flags and positions set on its boxes,
 * and passes the results to the tree and its controller. The selected boxes are read from their
 * flags at each use, so a command that needs the former selection must read it before clearing.
 * Moves go from screen points to canvas units, while text edits go through a dialog that may
 * answer after the box or the tree has gone. Both kinds of change record undo steps with weak
 * references to the boxes, and a replay that finds its boxes registers the opposite step.
 */
#include "Arbres/Arbre/KLArbreSelection.h"

#include "Application/KLAppControllerServices.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividuArbre.h"

#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{

// A scale that may be unset (0) counts as 1.
double facteurOuUn(double facteur)
{
    return facteur > 0 ? facteur : 1.0;
}

// Rectangles that share an area; touching edges or a flat rectangle do not.
bool partagentUneSurface(const QRectF &a, const QRectF &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QRectF commun = a.normalized().intersected(b.normalized());
    return commun.width() > 0 && commun.height() > 0;
}

} // namespace

// The number in m_vivant is not used. Its lifetime matters: dialog callbacks hold weak copies and
// test them before touching this object.
KLArbreSelection::KLArbreSelection()
    : m_vivant(std::make_shared<int>(0))
{
}

KLArbreSelection::~KLArbreSelection()
{
    // Undo steps call back into this object, so they must not outlive it. The tree is used here
    // and must still exist, unless invalidate has already cleared the pointer.
    if (m_arbre && m_arbre->undoer())
        m_arbre->undoer()->removeAllActionsWithTarget(this);
}

Qt::KeyboardModifiers KLArbreSelection::currentModifiers() const
{
    if (m_modifiers)
        return m_modifiers();
    // Without a QGuiApplication there is no keyboard to ask, so no modifier counts as pressed.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Qt::NoModifier;
    return QGuiApplication::queryKeyboardModifiers();
}

bool KLArbreSelection::keepsSelection() const
{
    // The keypad flag is masked out because the test is for equality: Ctrl with the keypad flag
    // still counts as Ctrl. Ctrl and Shift together match neither case and do not keep the
    // selection.
    const Qt::KeyboardModifiers m = currentModifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    return m == Qt::ControlModifier || m == Qt::ShiftModifier;
}

void KLArbreSelection::selectionChanged(KLArbreCaseView *lastSelected)
{
    if (m_arbre && m_arbre->mainController())
        m_arbre->mainController()->selectionInArbreChangedWithLastSelectedCase(lastSelected);
}

void KLArbreSelection::redisplay()
{
    if (m_arbre && m_arbre->vueArbre())
        m_arbre->vueArbre()->setNeedsDisplay();
}

// --- What is selected --------------------------------------------------------------------

QList<KLArbreCaseView *> KLArbreSelection::selectedCases() const
{
    QList<KLArbreCaseView *> out;
    if (!m_arbre)
        return out;
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    out.reserve(cases.size());
    for (KLArbreCaseView *caseView : cases) {
        if (caseView && caseView->selected())
            out.append(caseView);
    }
    return out;
}

QList<KLArbreCaseIndividuView *> KLArbreSelection::selectedCasesIndi() const
{
    QList<KLArbreCaseIndividuView *> out;
    if (!m_arbre)
        return out;
    for (const auto &caseView : m_arbre->arrCasesIndi()) {
        if (caseView && caseView->selected())
            out.append(caseView.get());
    }
    return out;
}

KLArbreCaseIndividuView *KLArbreSelection::oneSelectedCaseIndi() const
{
    if (!m_arbre)
        return nullptr;
    KLArbreCaseIndividuView *found = nullptr;
    for (const auto &caseView : m_arbre->arrCasesIndi()) {
        if (!caseView || !caseView->selected())
            continue;
        // A second selected person box ends the search with nullptr, the same answer as for none.
        // Selected boxes of other kinds do not count.
        if (found)
            return nullptr;
        found = caseView.get();
    }
    return found;
}

bool KLArbreSelection::selectionHasTrait() const
{
    const QList<KLArbreCaseView *> cases = selectedCases();
    return std::any_of(
        cases.begin(), cases.end(), [](KLArbreCaseView *c) { return c->caseTrait() != nullptr; });
}

// --- Hit test and clicks -------------------------------------------------------------------

KLArbreCaseView *KLArbreSelection::topMostCaseAtPoint(const QPointF &point) const
{
    if (!m_arbre)
        return nullptr;
    // Undoes the placing of the canvas in reverse order, first the margin and then the print
    // factor. With a factor of 2, a point 100 beyond the margin falls at 50 on the canvas.
    QPointF p = point - QPointF(KLArbreCentrageZoom::kMarge, KLArbreCentrageZoom::kMarge);
    const double facteur = m_arbre->infos().facteurImpression();
    if (facteur != 1 && facteur > 0)
        p /= facteur;
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    // The list is walked from its end, so where boxes overlap the later one wins.
    for (auto it = cases.crbegin(); it != cases.crend(); ++it) {
        KLArbreCaseView *caseView = *it;
        if (caseView && caseView->selectable() && caseView->doesContainPointForSelection(p))
            return caseView;
    }
    return nullptr;
}

void KLArbreSelection::mouseUpInCaseView(KLArbreCaseView *caseView, const KLArbreMouseEvent &event)
{
    if (!m_arbre || !caseView || event.clickCount > 2)
        return;
    if (event.clickCount == 2) {
        // The click goes on once the dialog has closed, if the box and the
        // tree are still there.
        std::weak_ptr<int> vivant = m_vivant;
        // The list is empty if no shared pointer owns the box. editeCaseIndi then runs the
        // continuation at once, while the plain pointer is still valid.
        const CasesFaibles box = casesFaibles({ caseView });
        // Copied because the event is only a reference, and the continuation may run after this
        // call has returned.
        const Qt::KeyboardModifiers modifiers = event.modifiers;
        editeCaseIndi(
            dynamic_cast<KLArbreCaseIndividuView *>(caseView), [this, vivant, box, caseView, modifiers] {
                // The weak token is tested first: if it has expired, this object is gone and even
                // m_arbre must not be read.
                if (vivant.expired() || !m_arbre)
                    return;
                if (!box.isEmpty() && box.first().expired())
                    return;
                clickInCase(caseView, modifiers);
            });
        return;
    }
    clickInCase(caseView, event.modifiers);
}

void KLArbreSelection::clickInCase(KLArbreCaseView *caseView, Qt::KeyboardModifiers modifiers)
{
    // Either key toggles here, even both together, unlike keepsSelection. The modifiers are those
    // of the event, so after a dialog the click still acts with the keys held when it was made.
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool commande = modifiers.testFlag(Qt::ControlModifier);
    if (caseView->selected()) {
        if (shift || commande) {
            caseView->setSelected(false);
        } else {
            // A plain click on one of several selected boxes leaves that box alone selected.
            deselectAllCases();
            caseView->setSelected(true);
        }
    } else {
        if (!shift && !commande)
            deselectAllCases();
        caseView->setSelected(true);
        caseView->setNeedsDisplay();
    }
    redisplay();

    // A box just switched off cannot be reported as the last selected. The first selected person
    // box takes its place, then the first selected box of another kind, then nullptr.
    KLArbreCaseView *last = caseView->selected() ? caseView : nullptr;
    if (!last) {
        const QList<KLArbreCaseIndividuView *> indis = selectedCasesIndi();
        if (!indis.isEmpty())
            last = indis.first();
    }
    if (!last) {
        const QList<KLArbreCaseView *> cases = selectedCases();
        if (!cases.isEmpty())
            last = cases.first();
    }
    selectionChanged(last);
}

void KLArbreSelection::mouseUpInArbreView()
{
    deselectAllCases();
    selectionChanged(nullptr);
}

void KLArbreSelection::selectCasesInRect(const QRectF &rect)
{
    if (!m_arbre)
        return;
    if (!keepsSelection())
        deselectAllCases();
    // The reported box is the first one met in list order, even if it was selected before. It
    // stays nullptr when the rectangle meets no box, although Ctrl or Shift may have kept others
    // selected.
    KLArbreCaseView *premier = nullptr;
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    for (KLArbreCaseView *caseView : cases) {
        if (!caseView || !caseView->selectable())
            continue;
        if (partagentUneSurface(caseView->realRectWithRotation(), rect)) {
            caseView->setSelected(true);
            if (!premier)
                premier = caseView;
        }
    }
    selectionChanged(premier);
}

// --- Commands ----------------------------------------------------------------------------

void KLArbreSelection::deselectAllCases()
{
    if (!m_arbre)
        return;
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    for (KLArbreCaseView *caseView : cases) {
        if (caseView)
            caseView->setSelected(false);
    }
}

void KLArbreSelection::selectAllCases()
{
    if (!m_arbre)
        return;
    // Neither the modifiers nor selectable() is consulted here, so boxes that a click or a
    // rectangle would pass over are selected too.
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    for (KLArbreCaseView *caseView : cases) {
        if (caseView)
            caseView->setSelected(true);
    }
    redisplay();
    const auto &indis = m_arbre->arrCasesIndi();
    selectionChanged(indis.isEmpty() ? nullptr : indis.first().get());
}

void KLArbreSelection::selectHommes()
{
    selectSexe(KLArbreCaseIndividuView::kSexeHomme);
}

void KLArbreSelection::selectFemmes()
{
    selectSexe(KLArbreCaseIndividuView::kSexeFemme);
}

void KLArbreSelection::selectSexe(qint64 sexe)
{
    if (!m_arbre)
        return;
    if (!keepsSelection())
        deselectAllCases();
    KLArbreCaseView *premier = nullptr;
    const QList<KLArbreCaseView *> cases = m_arbre->arrayCases();
    for (KLArbreCaseView *caseView : cases) {
        // The cast gives nullptr for null entries and for boxes that are not person boxes, so both
        // are skipped.
        auto *indi = dynamic_cast<KLArbreCaseIndividuView *>(caseView);
        if (indi && indi->sexe() == sexe) {
            indi->setSelected(true);
            if (!premier)
                premier = indi;
        }
    }
    redisplay();
    selectionChanged(premier);
}

void KLArbreSelection::selectGeneration(std::optional<qint64> tag)
{
    if (!m_arbre)
        return;
    // Must be read before deselectAllCases, which would clear the flag that identifies this box.
    KLArbreCaseIndividuView *seule = oneSelectedCaseIndi();
    if (!tag && !seule)
        return;
    const qint64 numero = tag ? *tag : seule->generation();
    if (!keepsSelection())
        deselectAllCases();
    KLArbreCaseView *premier = nullptr;
    auto prendre = [&premier](KLArbreCaseView *caseView) {
        caseView->setSelected(true);
        if (!premier)
            premier = caseView;
    };
    // A fan chart is searched through the generation number of each person box, the other trees
    // through their generation row. An unknown number selects nothing, but the former selection
    // has already been cleared unless the modifiers kept it.
    if (m_arbre->infos().isArbreEventail()) {
        for (const auto &caseView : m_arbre->arrCasesIndi()) {
            if (caseView && caseView->generation() == numero)
                prendre(caseView.get());
        }
    } else if (KLArbreGeneration *generation = m_arbre->generationByNumber(numero)) {
        for (const auto &caseView : generation->arrayCases()) {
            if (caseView)
                prendre(caseView.get());
        }
    }
    redisplay();
    // A person box that was the single one selected beforehand is reported in preference to the
    // first box taken.
    selectionChanged(seule ? seule : premier);
}

void KLArbreSelection::selectRelatives(const QList<KLArbreCaseIndividuView *> &cases)
{
    // The relatives were collected before this clearing, so it cannot affect them. The list must
    // hold no null pointer, as its boxes are used unchecked. An empty list still clears the
    // selection and reports nullptr.
    if (!keepsSelection())
        deselectAllCases();
    for (KLArbreCaseIndividuView *caseView : cases)
        caseView->setSelected(true);
    redisplay();
    selectionChanged(cases.isEmpty() ? nullptr : cases.first());
}

void KLArbreSelection::selectAscendance(std::optional<qint64> tag)
{
    if (!m_arbre)
        return;
    // A tag takes precedence: the selected box is looked up only without one, and its box id then
    // plays the part of the tag.
    KLArbreCaseIndividuView *seule = tag ? nullptr : oneSelectedCaseIndi();
    if (!tag && !seule)
        return;
    selectRelatives(m_arbre->ascendanceForIndiId(tag ? *tag : seule->caseID()));
}

void KLArbreSelection::selectDescendance(std::optional<qint64> tag)
{
    if (!m_arbre)
        return;
    KLArbreCaseIndividuView *seule = tag ? nullptr : oneSelectedCaseIndi();
    if (!tag && !seule)
        return;
    selectRelatives(m_arbre->descendanceForIndiId(tag ? *tag : seule->caseID()));
}

void KLArbreSelection::selectCases(const QList<KLArbreCaseView *> &cases)
{
    deselectAllCases();
    for (KLArbreCaseView *caseView : cases) {
        if (caseView)
            caseView->setSelected(true);
    }
    redisplay();
}

void KLArbreSelection::goToCase(KLArbreCaseView *caseView)
{
    if (!m_arbre || !caseView)
        return;
    if (!keepsSelection())
        deselectAllCases();
    caseView->setSelected(true);
    if (m_arbre->centrageZoom()) {
        // A fan sector is centred by its rotated rectangle, the other boxes by their plain frame.
        const bool secteur = dynamic_cast<KLArbreCaseIndiEventail *>(caseView) != nullptr;
        m_arbre->centrageZoom()->scale_CenterRectInVueArbreCoords(
            secteur ? caseView->realRectWithRotation() : caseView->frame(), false);
    }
    redisplay();
    selectionChanged(caseView);
}

// --- Moves -----------------------------------------------------------------------------------

bool KLArbreSelection::moveRefused() const
{
    // Answering true without a tree lets the move methods use m_arbre unchecked once they have
    // passed this test.
    if (!m_arbre)
        return true;
    const KLArbreInfo &infos = m_arbre->infos();
    if (infos.defaultTheme() && infos.defaultTheme()->verrouillerArbreGraphique())
        return true;
    return infos.isArbreGraphique() && !m_arbre->isTemplate();
}

double KLArbreSelection::facteurEcran() const
{
    const double zoom = m_arbre && m_arbre->centrageZoom() ? m_arbre->centrageZoom()->scale() : 1.0;
    const double impression = m_arbre ? m_arbre->infos().facteurImpression() : 1.0;
    // Canvas units times this factor give screen points. With a zoom of 2 and a print factor of
    // 1.5 it is 3, so 30 screen points are 10 canvas units. Unset factors count as 1, which keeps
    // the divisions by this value away from zero.
    return facteurOuUn(zoom) * facteurOuUn(impression);
}

QSizeF KLArbreSelection::moveCases(const QList<KLArbreCaseView *> &cases, QSizeF delta, bool clamp)
{
    if (cases.isEmpty())
        return QSizeF(0, 0);
    double dx = delta.width();
    double dy = delta.height();
    if (clamp) {
        // No box goes left of or above the frame's margin; the whole group
        // moves by the same displacement.
        const double marge = m_arbre->infos().margeCadre();
        // The displacement can only grow in this loop, so a later box cannot undo the limit set by
        // an earlier one. With a margin of 20, boxes at x 50 and 30 and a dx of -25, the second
        // box raises dx to -10 for both. A box already beyond the margin pushes the whole group
        // inwards.
        for (const KLArbreCaseView *caseView : cases) {
            const double x = caseView->frame().x();
            const double y
                = caseView->frameCenterRotation() > 0 ? caseView->minYIfRotated() : caseView->frame().y();
            if (x + dx < marge)
                dx = marge - x;
            if (y + dy < marge)
                dy = marge - y;
        }
    }
    // A template of an illustrated tree is placed from its boxes' layout
    // frames as they stand: a move carries the layout frame along, or the
    // next placing would put the box back.
    const bool gabarit = m_arbre->isTemplate() && m_arbre->infos().isArbreGraphique();
    for (KLArbreCaseView *caseView : cases) {
        caseView->moveCaseWithDeltaX(dx, dy);
        if (gabarit)
            caseView->setTempFrame(caseView->tempFrame().translated(dx, dy));
    }
    // May differ from the requested displacement after clamping. Callers must build the undo from
    // this value.
    return QSizeF(dx, dy);
}

void KLArbreSelection::afterMove()
{
    // In an unlimited tree the moved boxes may change the extent of the chart, so its size is
    // worked out again. The other trees just need a redraw.
    if (m_arbre->infos().isArbreIllimite())
        m_arbre->calculeTailleArbreAndDisplay(true);
    else
        redisplay();
}

KLArbreSelection::CasesFaibles KLArbreSelection::casesFaibles(const QList<KLArbreCaseView *> &cases) const
{
    CasesFaibles out;
    if (!m_arbre)
        return out;
    out.reserve(cases.size());
    // The boxes must not be null. selectedCases already leaves null entries out.
    for (KLArbreCaseView *caseView : cases) {
        // A box no shared pointer holds (none in a tree) cannot be undone.
        std::weak_ptr<KLArbreCaseView> faible = caseView->weak_from_this();
        if (!faible.expired())
            out.append(std::move(faible));
    }
    return out;
}

QSizeF KLArbreSelection::moveSelectionWithValues(const Deplacement &values, QSizeF *deplacementArbre)
{
    // Set first, so that a refused move or an empty selection also leaves a defined displacement
    // of zero.
    if (deplacementArbre)
        *deplacementArbre = QSizeF(0, 0);
    if (moveRefused())
        return QSizeF(0, 0);
    const QList<KLArbreCaseView *> cases = selectedCases();
    if (cases.isEmpty())
        return QSizeF(0, 0);
    const double facteur = facteurEcran();
    // At a factor of 2, an xDelta of -30 asks for -15 canvas units. If the margin allows -10, the
    // method answers -20 screen points and the undo holds +10. An undo of the requested -15 would
    // carry the boxes past their starting place.
    const QSizeF applique = moveCases(cases, QSizeF(values.xDelta / facteur, values.yDelta / facteur), true);
    afterMove();
    if (values.withUndo)
        registerDeplacement(QSizeF(-applique.width(), -applique.height()), casesFaibles(cases));
    if (deplacementArbre)
        *deplacementArbre = applique;
    return applique * facteur;
}

void KLArbreSelection::registerDeplacement(const QSizeF &deplacementArbre, CasesFaibles cases)
{
    if (!m_arbre || !m_arbre->undoer() || cases.isEmpty())
        return;
    // A move fully held back by the margin changes nothing and must not leave an empty undo step.
    if (deplacementArbre.width() == 0 && deplacementArbre.height() == 0)
        return;
    m_arbre->undoer()->registerUndoWithTarget(
        this, &KLArbreSelection::rejouerDeplacement, DeplacementUndo { deplacementArbre, std::move(cases) });
}

void KLArbreSelection::rejouerDeplacement(const DeplacementUndo &undo)
{
    // If the theme has been locked since the move, the step does nothing and registers no
    // opposite.
    if (moveRefused())
        return;
    QList<KLArbreCaseView *> cases;
    CasesFaibles encore;
    // Boxes destroyed since the move are dropped, and the opposite step is recorded for the
    // survivors alone.
    for (const auto &faible : undo.cases) {
        if (const auto caseView = faible.lock()) {
            cases.append(caseView.get());
            encore.append(faible);
        }
    }
    if (cases.isEmpty())
        return;
    // Put back exactly: the record is in canvas units, whatever the zoom now.
    const QSizeF applique = moveCases(cases, undo.deplacement, false);
    afterMove();
    registerDeplacement(QSizeF(-applique.width(), -applique.height()), std::move(encore));
}

void KLArbreSelection::registerUndoDeplacementSelectionWithX(double x, double y)
{
    // The displacement is divided by the present factor, so this must be called before the zoom
    // changes after the drag. It is stored as given, with no change of sign.
    const double facteur = facteurEcran();
    registerUndoDeplacementArbre(QSizeF(x / facteur, y / facteur));
}

void KLArbreSelection::registerUndoDeplacementArbre(const QSizeF &deplacementArbre)
{
    if (moveRefused())
        return;
    // The boxes recorded are those selected now, so the call must come before the selection
    // changes.
    registerDeplacement(deplacementArbre, casesFaibles(selectedCases()));
}

// --- Texts -----------------------------------------------------------------------------------

void KLArbreSelection::editeCase(KLArbreCaseView *caseView)
{
    if (!caseView) {
        const QList<KLArbreCaseView *> cases = selectedCases();
        if (cases.isEmpty())
            return;
        caseView = cases.first();
    }
    // If the box is not a person box the cast gives nullptr, and no dialog opens.
    editeCaseIndi(dynamic_cast<KLArbreCaseIndividuView *>(caseView));
}

void KLArbreSelection::editeCaseIndi(KLArbreCaseIndividuView *caseView, std::function<void()> then)
{
    // Holds then by reference, so it may serve only the early exits below, before then is moved
    // into the dialog's callback.
    auto suite = [&then] {
        if (then)
            then();
    };
    // A person without a positive codeID has no dialog, but the continuation still runs, so a
    // double click ends as an ordinary click.
    if (!m_arbre || !caseView || !caseView->mainIndi() || caseView->mainIndi()->codeID() <= 0) {
        suite();
        return;
    }
    const CasesFaibles box = casesFaibles({ caseView });
    KLArbreCaseSaisieMaker *maker = KLArbreCaseSaisieMaker::current();
    if (box.isEmpty() || !maker) {
        if (!maker)
            KLAppControllerServices::showUnderDevelopment();
        suite();
        return;
    }
    std::weak_ptr<int> vivant = m_vivant;
    const std::weak_ptr<KLArbreCaseView> faible = box.first();
    maker->openSaisieCase(
        *caseView, [this, vivant, faible, then = std::move(then)](const KLArbreCaseSaisieMaker::Resultat &r) {
            // The tree may have closed while the dialog was open.
            if (vivant.expired() || !m_arbre)
                return;
            // The text change, with its rebuild of the tree, comes before the continuation, so a
            // continuation that uses a box must check again that it still exists.
            finishEditeCase(faible, r);
            if (then)
                then();
        });
}

void KLArbreSelection::finishEditeCase(
    const std::weak_ptr<KLArbreCaseView> &box, const KLArbreCaseSaisieMaker::Resultat &r)
{
    // The locked pointer keeps the box alive while the tree is rebuilt below.
    const auto caseView = std::dynamic_pointer_cast<KLArbreCaseIndividuView>(box.lock());
    // A dialog that was not validated or changed nothing causes no rebuild and no undo step.
    if (!caseView || !r.valide || !r.caseModified)
        return;
    afterTextChange(caseView.get());
    if (m_arbre && m_arbre->undoer()) {
        // undoEditeCaseIndi writes these fields back as they are, matched to the frames by
        // position, so arrayModifs has to carry the former texts.
        m_arbre->undoer()->registerUndoWithTarget(
            this, &KLArbreSelection::undoEditeCaseIndi, TexteUndo { box, r.arrayModifs });
    }
}

void KLArbreSelection::afterTextChange(KLArbreCaseIndividuView *caseView)
{
    // The generation's cache goes before the rebuild, so that the old text is not drawn from it.
    // m_arbre is used unchecked below, so callers must have tested it.
    removeCacheForCases({ caseView });
    m_arbre->construireArbreApresChangement({ QVariant::fromValue<KLArbreCaseView *>(caseView) });
}

void KLArbreSelection::undoEditeCaseIndi(const TexteUndo &undo)
{
    const auto caseView = std::dynamic_pointer_cast<KLArbreCaseIndividuView>(undo.caseIndi.lock());
    if (!m_arbre || !caseView)
        return;
    KLArbreCaseSaisieMaker::Modifications nouvelles;
    const auto &frames = caseView->arrayFrames();
    // Saved fields are matched to frames by index and, within a frame, by field type. Frames
    // beyond the saved list and types no longer present are left as they are.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        QList<std::shared_ptr<KLArbreFrameContenuChamp>> liste;
        const auto contenu = frames.at(i) ? frames.at(i)->contenu() : nullptr;
        if (contenu && i < undo.modifications.size()) {
            for (const auto &sauve : undo.modifications.at(i)) {
                if (!sauve)
                    continue;
                const auto vivant = contenu->champWithType(sauve->typeChamp());
                if (!vivant)
                    continue;
                // The copy must precede changeTexte: it holds the text about to be replaced, which
                // the opposite step will need.
                liste.append(vivant->copy());
                vivant->changeTexte(sauve->texte());
            }
        }
        // An untouched frame adds an empty list too, which keeps the indexes aligned. If only
        // frame 2 changed, the result is two empty lists followed by its own.
        nouvelles.append(liste);
    }
    afterTextChange(caseView.get());
    if (m_arbre->undoer()) {
        m_arbre->undoer()->registerUndoWithTarget(
            this, &KLArbreSelection::undoEditeCaseIndi, TexteUndo { undo.caseIndi, nouvelles });
    }
}

// --- Caches ----------------------------------------------------------------------------------

void KLArbreSelection::removeCacheForCases(const QList<KLArbreCaseView *> &cases)
{
    if (!m_arbre)
        return;
    // Each generation is listed once, so its cache is dropped once: boxes of generations 2, 2 and
    // 3 give 2 and 3. Boxes that are not person boxes are ignored.
    QList<qint64> numeros;
    QSet<qint64> vus;
    for (const KLArbreCaseView *caseView : cases) {
        const auto *indi = dynamic_cast<const KLArbreCaseIndividuView *>(caseView);
        if (indi && !vus.contains(indi->generation())) {
            vus.insert(indi->generation());
            numeros.append(indi->generation());
        }
    }
    for (qint64 numero : std::as_const(numeros)) {
        if (KLArbreGeneration *generation = m_arbre->generationByNumber(numero))
            generation->removeCache();
    }
}

void KLArbreSelection::invalidate()
{
    // The undo steps are reached through the tree, so they must go before the pointer is cleared.
    // A dialog still open then finds no tree and drops its result.
    if (m_arbre && m_arbre->undoer())
        m_arbre->undoer()->removeAllActionsWithTarget(this);
    m_arbre = nullptr;
}
