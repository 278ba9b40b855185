#pragma once

#include "Arbres/Arbre/KLArbreCaseSaisieMaker.h"
#include "Arbres/Cases/KLArbreMouseEvent.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class KLArbre;
class KLArbreCaseIndividuView;
class KLArbreCaseView;

// The selection of one tree chart. The selected set lives in the boxes
// (their selected flags); this object holds no state but its tree, and
// turns the commands of the tree window, the contextual menu and the canvas
// overlay into flag changes, moves and box edits with undo. Every change of
// the selection is reported to the tree's controller with the last-selected
// box (selectionInArbreChangedWithLastSelectedCase).
//
// Keyboard modifiers: Command is Ctrl, Option Alt, Control Meta. The
// commands that may add to the selection keep it only when the keyboard's
// current modifiers are exactly Ctrl or exactly Shift.
//
// It refers back to its tree without owning it; invalidate ends that use.
class KLArbreSelection
{
public:
    // A move of the selection: a displacement in screen points (the zoom and
    // the print factor applied), undoable when asked.
    struct Deplacement {
        float xDelta = 0;
        float yDelta = 0;
        bool withUndo = false;
    };

    using ModifiersReader = std::function<Qt::KeyboardModifiers()>;

    KLArbreSelection();
    virtual ~KLArbreSelection();
    KLArbreSelection(const KLArbreSelection &) = delete;
    KLArbreSelection &operator=(const KLArbreSelection &) = delete;

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }

    // The keyboard's current modifiers (the application's by default; tests
    // put their own).
    Qt::KeyboardModifiers currentModifiers() const;
    void setModifiersReader(ModifiersReader reader) { m_modifiers = std::move(reader); }

    // --- What is selected ------------------------------------------------------------
    // The boxes of the tree's box list whose selected flag is set, in list order.
    QList<KLArbreCaseView *> selectedCases() const;
    // The selected person boxes, in the order of the tree's person boxes.
    QList<KLArbreCaseIndividuView *> selectedCasesIndi() const;
    // The selected person box when exactly one person box is selected.
    KLArbreCaseIndividuView *oneSelectedCaseIndi() const;
    qsizetype selectedCasesCount() const { return selectedCases().size(); }
    qsizetype selectedIndisCount() const { return selectedCasesIndi().size(); }
    // True when a selected box carries a link view.
    bool selectionHasTrait() const;

    // --- Hit test and clicks ---------------------------------------------------------
    // The topmost selectable box under a point of the overlay (working-area
    // coordinates: the canvas lies at the margin, scaled by the print
    // factor), or nullptr.
    KLArbreCaseView *topMostCaseAtPoint(const QPointF &point) const;
    // A click released on a box: a double click opens its text dialog first
    // and goes on when the dialog has closed; more clicks do nothing. Shift
    // or Ctrl in the event toggles the box, otherwise it is selected alone.
    virtual void mouseUpInCaseView(KLArbreCaseView *caseView, const KLArbreMouseEvent &event);
    // A click on the empty canvas: nothing is selected any more.
    virtual void mouseUpInArbreView();
    // Selects the selectable boxes whose drawn rectangle shares an area with
    // the rectangle (canvas coordinates).
    virtual void selectCasesInRect(const QRectF &rect);

    // --- Commands ----------------------------------------------------------------------
    // Clears every selected flag; no redisplay, no report.
    void deselectAllCases();
    void selectAllCases();
    void selectHommes();
    void selectFemmes();
    // The generation, the ascendancy or the descendancy of a menu item's tag
    // (a generation number or a box id), or of the one selected person box
    // without a tag.
    void selectGeneration(std::optional<qint64> tag = std::nullopt);
    void selectAscendance(std::optional<qint64> tag = std::nullopt);
    void selectDescendance(std::optional<qint64> tag = std::nullopt);
    // Exactly these boxes; a redisplay but no report.
    void selectCases(const QList<KLArbreCaseView *> &cases);
    // Selects the box (alone unless the modifiers keep the selection) and
    // glides the canvas to it.
    virtual void goToCase(KLArbreCaseView *caseView);

    // --- Moves -------------------------------------------------------------------------
    // Moves the selected boxes, held back at the tree's frame margin; refused
    // on a locked theme and on a template tree outside the designer. Answers
    // the displacement applied, in screen points, and in canvas units through
    // deplacementArbre when given. With withUndo the inverse move is
    // registered, in canvas units, on the moved boxes.
    QSizeF moveSelectionWithValues(const Deplacement &values, QSizeF *deplacementArbre = nullptr);
    // Registers the undo of a finished drag: moving the selected boxes by
    // (x, y) screen points at the present zoom.
    void registerUndoDeplacementSelectionWithX(double x, double y);
    // The same with the inverse displacement in canvas units.
    void registerUndoDeplacementArbre(const QSizeF &deplacementArbre);

    // --- Texts ---------------------------------------------------------------------------
    // The text dialog of a box: the menu's box, else the first selected box.
    void editeCase(KLArbreCaseView *caseView = nullptr);
    // Opens the text dialog of a person box with a saved person; then, once
    // it has closed (at once when it cannot open), runs then.
    void editeCaseIndi(KLArbreCaseIndividuView *caseView, std::function<void()> then = {});

    // --- Box parameters ---------------------------------------------------------------
    // Applies a change {"typeParam": code, "newValue": value} to every
    // selected box as one undo step, drops the drawing caches the code
    // spoils and rebuilds the tree or redraws it.
    void changeParametreCase(const QVariantMap &change);
    // The same change by its code and value.
    void changeParametreCase(int code, const QVariant &valeur);
    // The values every selected box shares, by parameter code; -1 holds the
    // number of selected boxes. Empty with nothing selected.
    QHash<int, QVariant> dicValeursCommunes() const;
    // The shared value of one code of a family over the boxes (invalid when
    // they differ, when one has none, and for a code of another family).
    static QVariant apparenceValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases);
    static QVariant contenuValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases);
    static QVariant traitsValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases);
    static bool shouldCalculateArbreAfterParamChanged(int code);
    static bool shouldRemoveCacheAfterParamChanged(int code);

    // Drops the drawing cache of every generation row holding one of the boxes.
    void removeCacheForCases(const QList<KLArbreCaseView *> &cases);

    virtual void invalidate();

private:
    using CasesFaibles = QList<std::weak_ptr<KLArbreCaseView>>;
    struct DeplacementUndo {
        QSizeF deplacement;
        CasesFaibles cases;
    };
    // The former values of a change in the order of its boxes, each with
    // the number of boxes in a row that held it: a selection mostly shares
    // one value, kept once.
    template <class T> using Anciens = QList<std::pair<T, qsizetype>>;
    // The boxes of one change and, for each, the value that undoes it: typed
    // for the codes of a typed kind (see KLArbreCaseView::genreParametre),
    // a QVariant for the others.
    struct ParametresUndo {
        int code = 0;
        std::variant<Anciens<QVariant>, Anciens<QColor>, Anciens<float>, Anciens<int>, Anciens<bool>> anciens;
        std::vector<std::weak_ptr<KLArbreCaseView>> cases;
    };
    struct TexteUndo {
        std::weak_ptr<KLArbreCaseView> caseIndi;
        KLArbreCaseSaisieMaker::Modifications modifications;
    };

    // True when the modifiers keep the present selection.
    bool keepsSelection() const;
    void selectionChanged(KLArbreCaseView *lastSelected);
    // Selects the person boxes of one sex (as selectHommes and selectFemmes).
    void selectSexe(qint64 sexe);
    void redisplay();
    bool moveRefused() const;
    double facteurEcran() const;
    QSizeF moveCases(const QList<KLArbreCaseView *> &cases, QSizeF delta, bool clamp);
    void afterMove();
    void registerDeplacement(const QSizeF &deplacementArbre, CasesFaibles cases);
    void rejouerDeplacement(const DeplacementUndo &undo);
    CasesFaibles casesFaibles(const QList<KLArbreCaseView *> &cases) const;
    // What follows the change of the boxes: the drawing caches dropped, the
    // tree rebuilt or redrawn, the undo registered. The list of the changed
    // boxes is only needed (and only given) for the codes that drop caches
    // or rebuild.
    void applyParametre(int code, const QList<KLArbreCaseView *> &cases, ParametresUndo undo);
    void rejouerParametres(const ParametresUndo &undo);
    void clickInCase(KLArbreCaseView *caseView, Qt::KeyboardModifiers modifiers);
    void finishEditeCase(
        const std::weak_ptr<KLArbreCaseView> &box, const KLArbreCaseSaisieMaker::Resultat &r);
    void undoEditeCaseIndi(const TexteUndo &undo);
    void afterTextChange(KLArbreCaseIndividuView *caseView);
    void selectRelatives(const QList<KLArbreCaseIndividuView *> &cases);

    KLArbre *m_arbre = nullptr;
    ModifiersReader m_modifiers;
    // Gone with the selection: a dialog that closes later finds it expired.
    std::shared_ptr<int> m_vivant;
};
