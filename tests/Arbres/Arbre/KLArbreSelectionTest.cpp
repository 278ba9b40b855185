// The selection of a tree chart: hit test, clicks, the selection commands and
// their modifiers, relatives, moves with undo, and the box text dialog.
#include "Arbres/Arbre/KLArbreCaseSaisieMaker.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "KLArbreSelectionFixture.h"
#include "support/KLScriptedServices.h"

namespace
{

using Sel = KLArbreSelection;

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class KLArbreSelectionTest : public KLArbreSelectionFixture
{
};

// --- Hit test ---------------------------------------------------------------------------

TEST_F(KLArbreSelectionTest, TheHitTestTakesTheFrontmostSelectableBoxInCanvasCoordinates)
{
    KLFixedBox *below = box(0, 1, QRectF(0, 0, 100, 100));
    KLFixedBox *above = box(1, 2, QRectF(50, 50, 100, 100));
    // Lies over both other boxes but cannot be selected, so the hit test has to look through it.
    KLFixedBox *glass = box(1, 3, QRectF(0, 0, 200, 200));
    glass->setSelectable(false);
    finish();
    // Overlay points are the canvas's moved by the 15-point margin.
    EXPECT_EQ(selection().topMostCaseAtPoint(QPointF(15 + 75, 15 + 75)), above);
    // Canvas point (10, 10) lies outside `above`, and the unselectable box in front is skipped.
    EXPECT_EQ(selection().topMostCaseAtPoint(QPointF(15 + 10, 15 + 10)), below);
    // Only the unselectable box covers (180, 180), so there is no hit.
    EXPECT_EQ(selection().topMostCaseAtPoint(QPointF(15 + 180, 15 + 180)), nullptr);

    // With a print factor of 2 the canvas point is half the way in.
    tree->infos().setFacteurImpression(2);
    // The margin comes off before the division: (215 - 15) / 2 = 100, and (100, 100) lies in
    // `above`. Dividing first would give another point.
    EXPECT_EQ(selection().topMostCaseAtPoint(QPointF(215, 215)), above);
    EXPECT_EQ(selection().topMostCaseAtPoint(QPointF(15 + 2 * 20, 15 + 2 * 20)), below);
}

// --- Clicks -----------------------------------------------------------------------------

TEST_F(KLArbreSelectionTest, AClickFollowsTheTableOfSelectionAndModifiers)
{
    KLFixedBox *a = box(0, 1, QRectF(0, 0, 10, 10));
    KLFixedBox *b = box(1, 2, QRectF(20, 0, 10, 10));
    finish();
    // The state of a before the click, the modifiers, and the expected state of both boxes.
    struct Row {
        bool aSelected;
        Qt::KeyboardModifiers mods;
        bool aAfter;
        bool bAfter;
    };
    // b starts selected in every row.
    const Row rows[] = {
        { true, Qt::ShiftModifier, false, true },
        { true, Qt::ControlModifier, false, true },
        { true, Qt::NoModifier, true, false },
        { false, Qt::ShiftModifier, true, true },
        { false, Qt::ControlModifier | Qt::AltModifier, true, true },
        { false, Qt::NoModifier, true, false },
    };
    for (const Row &row : rows) {
        // Both boxes are set again for each row because the click before changed them.
        a->setSelected(row.aSelected);
        b->setSelected(true);
        // The modifiers come with the click itself, not from the fixture's reader. With a modifier
        // of the table the clicked box toggles and b stays; without one a ends up as the only
        // selected box. Ctrl with Alt still toggles here, while the selection commands do not add
        // with that pair.
        selection().mouseUpInCaseView(a, { QPointF(), row.mods });
        EXPECT_EQ(a->selected(), row.aAfter) << int(row.mods) << row.aSelected;
        EXPECT_EQ(b->selected(), row.bAfter) << int(row.mods) << row.aSelected;
    }
}

TEST_F(KLArbreSelectionTest, AfterDeselectingAClickReportsTheFirstPersonStillSelected)
{
    KLFixedBox *a = box(0, 1, QRectF(0, 0, 10, 10));
    KLFixedBox *b = box(1, 2, QRectF(20, 0, 10, 10));
    finish();
    a->setSelected(true);
    b->setSelected(true);
    // Deselecting a leaves b, so b is reported rather than the box clicked. Once b is deselected
    // too, the report is null.
    selection().mouseUpInCaseView(a, { QPointF(), Qt::ShiftModifier });
    ASSERT_FALSE(controller.reports.isEmpty());
    EXPECT_EQ(controller.reports.last(), b);
    selection().mouseUpInCaseView(b, { QPointF(), Qt::ShiftModifier });
    EXPECT_EQ(controller.reports.last(), nullptr);

    // A triple click changes nothing and reports nothing.
    const qsizetype reports = controller.reports.size();
    // The third value is the number of clicks. Three must neither select the box nor add a report.
    selection().mouseUpInCaseView(a, { QPointF(), Qt::NoModifier, 3 });
    EXPECT_FALSE(a->selected());
    EXPECT_EQ(controller.reports.size(), reports);

    // A click on the background clears everything.
    a->setSelected(true);
    // The report is null because no box is left selected.
    selection().mouseUpInArbreView();
    EXPECT_FALSE(a->selected());
    EXPECT_EQ(controller.reports.last(), nullptr);
}

// --- Commands and modifiers -------------------------------------------------------------

TEST_F(KLArbreSelectionTest, CommandsAddOnlyWithCtrlAloneOrShiftAlone)
{
    KLFixedBox *man = box(0, 1, QRectF(0, 0, 10, 10), 'm');
    KLFixedBox *woman = box(1, 2, QRectF(20, 0, 10, 10), 'f');
    finish();
    struct Row {
        Qt::KeyboardModifiers mods;
        bool keeps;
    };
    const Row rows[] = {
        { Qt::NoModifier, false },
        { Qt::ControlModifier, true },
        { Qt::ShiftModifier, true },
        { Qt::ControlModifier | Qt::AltModifier, false },
        { Qt::ControlModifier | Qt::ShiftModifier, false },
    };
    for (const Row &row : rows) {
        // The reader installed in `SetUp` returns this member, so the command sees the keys of the
        // current row.
        modifiers = row.mods;
        selection().selectCases({ woman });
        // The woman selected just before stays only if the command adds. Without a modifier she is
        // dropped and the man is left alone.
        selection().selectHommes();
        EXPECT_TRUE(man->selected());
        EXPECT_EQ(woman->selected(), row.keeps) << int(row.mods);
        EXPECT_EQ(controller.reports.last(), man);
    }
    modifiers = Qt::NoModifier;
    selection().selectFemmes();
    // Without a modifier the women replace the man left selected by the loop.
    EXPECT_EQ(selection().selectedCases(), QList<KLArbreCaseView *> { woman });
    selection().selectAllCases();
    EXPECT_EQ(selection().selectedCasesCount(), 2);
    // With both boxes selected, the report names the man, who stands in the first row.
    EXPECT_EQ(controller.reports.last(), man);
}

TEST_F(KLArbreSelectionTest, AGenerationComesFromTheTagOrTheOneSelectedBox)
{
    KLFixedBox *root = box(0, 1, QRectF(0, 0, 10, 10));
    KLFixedBox *father = box(1, 2, QRectF(0, 20, 10, 10));
    KLFixedBox *mother = box(1, 3, QRectF(20, 20, 10, 10), 'f');
    finish();
    selection().selectCases({ father });
    // Without a tag the row comes from the one selected box: father is in row 1, so father and
    // mother are selected.
    selection().selectGeneration();
    EXPECT_EQ(selection().selectedCases(), (QList<KLArbreCaseView *> { father, mother }));
    EXPECT_EQ(controller.reports.last(), father);

    // With two persons selected and no tag nothing happens.
    const qsizetype reports = controller.reports.size();
    // Two boxes are selected now, so no single box gives the row. The call must return without
    // even a report.
    selection().selectGeneration();
    EXPECT_EQ(controller.reports.size(), reports);

    // A tag naming no row selects nothing but still reports.
    selection().selectCases({ root });
    selection().selectGeneration(7);
    EXPECT_EQ(selection().selectedCasesCount(), 0);
    // The two calls above add one report between them. It names root, although root is no longer
    // selected.
    EXPECT_EQ(controller.reports.size(), reports + 1);
    EXPECT_EQ(controller.reports.last(), root);
}

TEST_F(KLArbreSelectionTest, AncestryAndDescendancyFollowSosaNumbersAndEndOnACycle)
{
    // The ids are Sosa numbers: the father of n is 2n and the mother is 2n + 1. So 4 is the father
    // of 2, and 7 is the mother of 3.
    KLFixedBox *root = box(0, 1, QRectF(0, 0, 10, 10));
    KLFixedBox *father = box(1, 2, QRectF(0, 20, 10, 10));
    KLFixedBox *mother = box(1, 3, QRectF(20, 20, 10, 10), 'f');
    KLFixedBox *grandfather = box(2, 4, QRectF(0, 40, 10, 10));
    KLFixedBox *grandmotherM = box(2, 7, QRectF(40, 40, 10, 10), 'f');
    // The child of the root has a negative id and row, so doubling and halving do not apply to it.
    KLFixedBox *child = box(-1, -1, QRectF(0, 60, 10, 10));
    finish();
    // Father's side first, depth first.
    EXPECT_EQ(tree->ascendanceForIndiId(1),
        (QList<KLArbreCaseIndividuView *> { root, father, grandfather, mother, grandmotherM }));
    EXPECT_EQ(tree->ascendanceForIndiId(-1).first(), child);
    // The ancestry of the child continues with the root, and so goes on from the negative id to
    // the Sosa numbers.
    EXPECT_EQ(tree->ascendanceForIndiId(-1).value(1), root);
    // Going down halves the number: 4, 2, 1. It ends at the root because no child links are set
    // yet.
    EXPECT_EQ(
        tree->descendanceForIndiId(4), (QList<KLArbreCaseIndividuView *> { grandfather, father, root }));

    // A damaged file whose child links loop still ends.
    root->setCasesEnfants({ child });
    // The root leads to the child, and the child leads back to the root and to itself. Each box
    // must appear once, or the walk would not end.
    child->setCasesEnfants({ root, child });
    EXPECT_EQ(tree->descendanceForIndiId(1), (QList<KLArbreCaseIndividuView *> { root, child }));

    // From mother, number 3, the ancestry holds only 7, as number 6 has no box.
    selection().selectAscendance(3);
    EXPECT_EQ(selection().selectedCases(), (QList<KLArbreCaseView *> { mother, grandmotherM }));
    EXPECT_EQ(controller.reports.last(), mother);
    // An id of no box selects nothing and reports none.
    selection().selectDescendance(99);
    EXPECT_EQ(selection().selectedCasesCount(), 0);
    EXPECT_EQ(controller.reports.last(), nullptr);
}

TEST_F(KLArbreSelectionTest, ARectangleSelectsWhatSharesAnAreaWithIt)
{
    KLFixedBox *a = box(0, 1, QRectF(0, 0, 10, 10));
    KLFixedBox *b = box(1, 2, QRectF(20, 0, 10, 10));
    // Overlaps the first rectangle but must stay out of the selection, as it cannot be selected.
    KLFixedBox *locked = box(1, 3, QRectF(5, 0, 10, 10));
    locked->setSelectable(false);
    finish();
    // Touching b's left edge only.
    selection().selectCasesInRect(QRectF(-5, -5, 25, 20));
    EXPECT_EQ(selection().selectedCases(), QList<KLArbreCaseView *> { a });
    EXPECT_EQ(controller.reports.last(), a);
    // A rectangle of zero width has no area. It selects nothing and also clears a, since no
    // modifier is held.
    selection().selectCasesInRect(QRectF(0, 0, 0, 30));
    EXPECT_EQ(selection().selectedCasesCount(), 0);
    modifiers = Qt::ShiftModifier;
    selection().selectCases({ a });
    // One point of area inside b is enough, the box need not be enclosed. Shift keeps a selected.
    selection().selectCasesInRect(QRectF(25, 5, 1, 1));
    EXPECT_EQ(selection().selectedCases(), (QList<KLArbreCaseView *> { a, b }));
}

// --- Moves ------------------------------------------------------------------------------

TEST_F(KLArbreSelectionTest, AMoveIsHeldBackAtTheMargin)
{
    KLFixedBox *near = box(0, 1, QRectF(30, 100, 10, 10));
    KLFixedBox *far = box(1, 2, QRectF(200, 100, 10, 10));
    finish();
    selection().selectCases({ near, far });
    // The box nearest the margin limits the whole group: `near` can go only 30 to the left, so
    // both boxes move by -30 and keep their distance. The value returned is the move made, not the
    // one asked for.
    EXPECT_EQ(selection().moveSelectionWithValues({ -50, 0, true }), QSizeF(-30, 0));
    EXPECT_EQ(near->frame().x(), 0);
    EXPECT_EQ(far->frame().x(), 170);

    // A box already beyond the margin pulls the group back.
    near->setFrame(QRectF(-10, 100, 10, 10));
    // No move is asked for, but `near` stands at -10, so the whole group is shifted by 10.
    EXPECT_EQ(selection().moveSelectionWithValues({ 0, 0, true }), QSizeF(10, 0));
    EXPECT_EQ(near->frame().x(), 0);
    // The displacement adds up over the moves: -30 + 10 = -20.
    EXPECT_EQ(far->deplacementRelatif(), QSizeF(-20, 0));
}

TEST_F(KLArbreSelectionTest, UndoMovesTheMovedBoxesBackEvenAfterAZoomOrASelectionChange)
{
    KLFixedBox *a = box(0, 1, QRectF(100, 100, 10, 10));
    KLFixedBox *b = box(1, 2, QRectF(300, 100, 10, 10));
    finish();
    // Screen distances are divided by zoom times print factor, 0.8 * 1.7 = 1.36, so 13.3 on screen
    // moves the box by about 9.78.
    tree->centrageZoom()->setScale(0.8);
    tree->infos().setFacteurImpression(1.7);
    selection().selectCases({ a });
    const QSizeF onScreen = selection().moveSelectionWithValues({ 13.3f, -7.1f, true });
    // The distance goes in as a float, so 13.3 comes back only approximately and the test allows a
    // small tolerance.
    EXPECT_NEAR(onScreen.width(), 13.3, 1e-5);
    EXPECT_NEAR(a->frame().x(), 100 + 13.3 / (0.8 * 1.7), 1e-5);

    // At the new zoom the same screen distance would be 13.3 / (2.5 * 1.7), about 3.13, and would
    // not bring the box back. The undo must not depend on the current zoom.
    tree->centrageZoom()->setScale(2.5);
    // Now b is selected, but the undo must move a, the box that was moved, and leave b where it
    // is.
    selection().selectCases({ b });
    undoer().undo();
    EXPECT_DOUBLE_EQ(a->frame().x(), 100);
    EXPECT_DOUBLE_EQ(a->frame().y(), 100);
    EXPECT_DOUBLE_EQ(b->frame().x(), 300);
    EXPECT_NEAR(a->deplacementRelatif().width(), 0, 1e-12);
    undoer().redo();
    EXPECT_NEAR(a->frame().x(), 100 + 13.3 / (0.8 * 1.7), 1e-5);
}

TEST_F(KLArbreSelectionTest, MovesOfNothingAndRefusedMovesRegisterNoUndo)
{
    KLFixedBox *a = box(0, 1, QRectF(100, 100, 10, 10));
    finish();
    // Nothing is selected, so the move is zero although an undo step is asked for.
    EXPECT_EQ(selection().moveSelectionWithValues({ 5, 5, true }), QSizeF(0, 0));
    selection().selectCases({ a });
    // A displacement of zero must not leave an empty step on the stack.
    selection().registerUndoDeplacementSelectionWithX(0, 0);
    EXPECT_FALSE(undoer().canUndo());

    auto theme = std::make_shared<KLArbreTheme>();
    // The lock in the theme refuses moves: the result is zero, the box stays and no step is
    // registered.
    theme->setVerrouillerArbreGraphique(true);
    tree->infos().setDefaultTheme(theme);
    EXPECT_EQ(selection().moveSelectionWithValues({ 5, 5, true }), QSizeF(0, 0));
    EXPECT_EQ(a->frame().topLeft(), QPointF(100, 100));
    EXPECT_FALSE(undoer().canUndo());

    // A drag's undo, registered at its end, is one step.
    theme->setVerrouillerArbreGraphique(false);
    for (int i = 0; i < 4; ++i)
        selection().moveSelectionWithValues({ 5, 0, false });
    // The values are the way back: four moves of 5 make 20, so the undo gets -20.
    selection().registerUndoDeplacementSelectionWithX(-20, 0);
    undoer().undo();
    EXPECT_DOUBLE_EQ(a->frame().x(), 100);
    EXPECT_FALSE(undoer().canUndo());
}

// --- Text dialog ------------------------------------------------------------------------

// A dialog maker that keeps the dialog open until the test closes it.
class HeldDialogs : public KLArbreCaseSaisieMaker
{
public:
    // Returns at once with the dialog still open, so a test can act between opening and closing.
    void openSaisieCase(KLArbreCaseIndividuView &caseView, Completion done) override
    {
        opened << &caseView;
        pending = std::move(done);
    }
    void close(const Resultat &r)
    {
        // The callback is taken out before it runs. If it opened another dialog, the new callback
        // would not be wiped, and a second `close` does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done)
            done(r);
    }
    QList<KLArbreCaseIndividuView *> opened;
    Completion pending;
};

// A text frame that needs no room.
class PlainFrame : public KLArbreFrameView
{
public:
    // The copy is a fresh frame without the contents of this one.
    std::shared_ptr<KLArbreFrameView> copy() const override { return std::make_shared<PlainFrame>(); }
    // A default `QSizeF` has a width and height of -1, which Qt treats as empty.
    QSizeF calculTailleNecessaire(double) override { return QSizeF(); }
};

// A box with one text frame holding a name field.
class TextBox : public KLFixedBox
{
public:
    using KLArbreCaseView::setArrayFramesOwned;
    using KLFixedBox::KLFixedBox;
};

// Holds a tree with one box whose only text is "Jean", and a dialog the test closes by hand.
class KLArbreSelectionTextTest : public KLArbreSelectionFixture
{
protected:
    void SetUp() override
    {
        KLArbreSelectionFixture::SetUp();
        auto made = std::make_shared<TextBox>(tree.get(), 1, 0, QSizeF(10, 10));
        made->setFrame(QRectF(0, 0, 10, 10));
        auto indi = std::make_shared<KLIndividuArbre>();
        // A code above 0 marks a saved person. With 0 no dialog would open.
        indi->setCodeID(5);
        made->setMainIndi(indi);
        // The fixture shares this field with the frame, so a test reads the very text that an undo
        // writes.
        champ = std::make_shared<KLArbreFrameContenuChamp>();
        champ->setTypeChamp(1);
        champ->setTexte(QStringLiteral("Jean"));
        auto contenu = std::make_shared<KLArbreFrameContenu>();
        contenu->setDicChamps({ { 1, champ } });
        auto frame = std::make_shared<PlainFrame>();
        frame->setContenu(contenu);
        made->setArrayFramesOwned({ frame });
        tree->addCaseIndi(made);
        host.cases = { made.get() };
        textBox = made.get();
    }

    // The dialog validated after the user typed a new name.
    KLArbreCaseSaisieMaker::Resultat typed(const QString &text)
    {
        // Mimics a dialog that writes into the live field. The copy is taken before the text
        // changes, so the result carries the former text and the field the new one; the other
        // order would leave nothing to undo to.
        KLArbreCaseSaisieMaker::Resultat r;
        r.valide = true;
        r.caseModified = true;
        r.arrayModifs = { { champ->copy() } };
        champ->changeTexte(text);
        return r;
    }
    // The text is held in a variant, and `std::get` throws if it does not hold a `QString`.
    QString text() const { return std::get<QString>(champ->texte()); }

    HeldDialogs dialogs;
    // Declared after `dialogs`, so it is destroyed first and does not outlive the maker it points
    // to.
    KLInstalledWindowMaker<KLArbreCaseSaisieMaker> installed { &dialogs };
    std::shared_ptr<KLArbreFrameContenuChamp> champ;
    TextBox *textBox = nullptr;
};

TEST_F(KLArbreSelectionTextTest, ValidatedTextsUndoAndRedoExactly)
{
    selection().editeCase(textBox);
    ASSERT_EQ(dialogs.opened.size(), 1);
    // `typed` runs before `close`, so the field already reads "Jean-Baptiste" when the tree gets
    // the result.
    dialogs.close(typed(QStringLiteral("Jean-Baptiste")));
    EXPECT_EQ(text(), QStringLiteral("Jean-Baptiste"));
    undoer().undo();
    EXPECT_EQ(text(), QStringLiteral("Jean"));
    undoer().redo();
    EXPECT_EQ(text(), QStringLiteral("Jean-Baptiste"));
    // The second undo shows that the redo recorded the former text again.
    undoer().undo();
    EXPECT_EQ(text(), QStringLiteral("Jean"));
}

TEST_F(KLArbreSelectionTextTest, CancelledOrUnchangedDialogsRegisterNothing)
{
    selection().editeCase(textBox);
    KLArbreCaseSaisieMaker::Resultat cancelled = typed(QStringLiteral("typed"));
    // The result still lists a modified field, but a dialog that was not validated must register
    // no step.
    cancelled.valide = false;
    dialogs.close(cancelled);
    selection().editeCase(textBox);
    // Validated, but with no modification reported, so there is nothing to undo.
    KLArbreCaseSaisieMaker::Resultat unchanged;
    unchanged.valide = true;
    dialogs.close(unchanged);
    EXPECT_FALSE(undoer().canUndo());

    // A box without a saved person opens nothing.
    textBox->mainIndi()->setCodeID(0);
    selection().editeCase(textBox);
    // Still the two dialogs opened above; the last call added none.
    EXPECT_EQ(dialogs.opened.size(), 2);
}

TEST_F(KLArbreSelectionTextTest, ADoubleClickSelectsOnceTheDialogHasClosed)
{
    // A click count of 2 opens the dialog first, and the selection waits for it to close.
    selection().mouseUpInCaseView(textBox, { QPointF(), Qt::NoModifier, 2 });
    EXPECT_FALSE(textBox->selected());
    // Nothing was typed or validated, yet the box is selected: the selection does not depend on
    // the result.
    dialogs.close({});
    EXPECT_TRUE(textBox->selected());
    EXPECT_EQ(controller.reports.last(), textBox);
}

TEST_F(KLArbreSelectionTextTest, ADialogClosingAfterItsTreeChangesNothing)
{
    selection().mouseUpInCaseView(textBox, { QPointF(), Qt::NoModifier, 2 });
    // The dialog still holds its callback when the tree and its selection are destroyed.
    tree->invalidate();
    tree.reset();
    // The callback must notice that its tree is gone. The field used by `typed` belongs to the
    // fixture too, so it is still there.
    dialogs.close(typed(QStringLiteral("late")));
    // No tree is left to compare, so getting here without a crash is the check.
    SUCCEED();
}

// Uses no fixture, so no dialog maker is installed and the edit falls back to the alert.
TEST(KLArbreSelectionWithoutDialog, EditingABoxShowsTheUnderDevelopmentAlert)
{
    KLScriptedAlertService alerts;
    KLArbreInfo infos;
    infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
    KLRecordingArbreHost host;
    // The tree gets no controller, so this path has to work without one.
    KLArbre tree(nullptr, &host, infos);
    auto made = std::make_shared<KLArbreCaseIndividuView>(QRectF(0, 0, 10, 10), &tree);
    auto indi = std::make_shared<KLIndividuArbre>();
    // A saved person is needed here too, or the edit would stop before it looks for a dialog.
    indi->setCodeID(3);
    made->setMainIndi(indi);
    tree.addCaseIndi(made);
    tree.selection()->editeCase(made.get());
    EXPECT_EQ(alerts.requests.size(), 1);
}

} // namespace
