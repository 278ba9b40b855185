/*
 * Drives a side-panels controller over a small real window and a recording palette manager, and
 * checks what hiding, showing, restoring and widening the sides do. A test calls build, which
 * makes the form, then the controller on it, then clicks a button or calls the controller. Results
 * are read from the split view's frames, the buttons and menu items, and the ordered list of calls
 * the palettes received. Time is a number the fixture holds, so the guard against quick repeated
 * toggles is tested without waiting. That guard is static and outlives a test, so it is reset
 * before and after each one.
 */
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"

#include "MainDocument/Fenetres/KLSidePanelsPalettes.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteManager.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace
{

// The palette manager as the side panels see it: two blocks, 198 points per
// column, with the calls it receives written down. It is the blocks' owner
// too, as the window's manager is.
class FakePalettes : public KLSidePanelsPalettes, public KLPaletteManager
{
public:
    // An index outside the list reads as a hidden block, and in the next method as one column, so
    // neither lookup can go out of range.
    bool isMultiPaletteVisibleAtIndex(int index) const override { return visible.value(index, false); }
    double largeurMiniforMultiAtIndex(int index) const override { return 198.0 * columns.value(index, 1); }
    void makeMultiPaletteVisible(bool flag, int index) override
    {
        // Flags are written as 0 or 1, so hiding the left block gives "visible 0 0". The tests
        // compare these strings literally, and a change of wording or argument order here breaks
        // them.
        calls << QStringLiteral("visible %1 %2").arg(index).arg(flag);
        // The call is recorded even for an index out of range; only the write to the list needs
        // the bound, since QList's operator[] requires a valid index.
        if (index >= 0 && index < visible.size())
            visible[index] = flag;
    }
    void reloadMultiPaletteAtIndex(int index) override { calls << QStringLiteral("reload %1").arg(index); }
    qint64 showPaletteWithName(const QString &name, qint64 bloc) override
    {
        calls << QStringLiteral("show %1 in %2").arg(name).arg(bloc);
        // Returns the block asked for unless a test sets answer. With answer 0, a palette asked
        // for in block 1 is reported in block 0, as if it already stood on the left.
        return answer.value_or(bloc);
    }
    void loadMultiPalettes() override { calls << QStringLiteral("loadMultiPalettes"); }
    void initialStateLoading() override { calls << QStringLiteral("initialStateLoading"); }
    void affichePalettesAndLoadContent(bool load, bool save, bool animate) override
    {
        calls << QStringLiteral("affiche %1 %2 %3").arg(load).arg(save).arg(animate);
    }
    void saveStateListes(bool listes, bool palettes) override
    {
        calls << QStringLiteral("save %1 %2").arg(listes).arg(palettes);
    }
    QList<KLMultiPalettesController *> multiPalettesArr() const override { return blocks; }

    // Neither this call nor the next is written to calls, so the comparisons with an exact list do
    // not depend on them.
    void didPalettesChanged() override { }
    KLExpandablePaletteController *createPaletteWithName(const QString &) override { return nullptr; }

    // Index 0 is the left block and 1 the right. Both start visible, as in the form's initial
    // layout; a test of a stored hidden side changes this before it builds.
    QList<bool> visible { true, true };
    // Used only for the minimum widths this fake reports. The fixture's counts, handed to the
    // controller through a callback, are separate, so a test sets whichever one its scenario
    // reads.
    QList<int> columns { 1, 1 };
    std::optional<qint64> answer;
    QList<KLMultiPalettesController *> blocks;
    QStringList calls;
};

// Starting widths of the sides, in points: 396 is two columns of 198, and the right side has one.
constexpr int Left = 396;
constexpr int Right = 198;

// A small main window: the main split view (dividers 1 point thick) over a
// bar with the side buttons and the palette pop-ups, by their names.
class SideForm
{
public:
    // Builds the window, shows it and places the three frames. The width must exceed 596, the two
    // sides and two dividers, for the middle to have any room.
    explicit SideForm(int width)
    {
        root.setObjectName(QStringLiteral("mainWindow"));
        auto *layout = new QVBoxLayout(&root);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Created without a parent; adding it to the layout gives it to root, which deletes it.
        // The raw pointer is therefore valid as long as the form.
        split = new KLSplitView(Qt::Horizontal);
        split->setObjectName(QStringLiteral("mainSplitView"));
        split->setDividerThickness(1);
        for (const char *name : { "containerGauche", "containerMilieu", "containerDroit" }) {
            auto *container = new QWidget;
            container->setObjectName(QLatin1String(name));
            split->addSubview(container);
        }
        layout->addWidget(split, 1);
        auto *bar = new QWidget;
        bar->setFixedHeight(24);
        auto *barLayout = new QHBoxLayout(bar);
        barLayout->setContentsMargins(0, 0, 0, 0);
        for (const char *name :
            { "btnLeftCollapse", "popUpPalettesGauche", "popUpPalettesDroite", "btnRightCollapse" }) {
            auto *button = new QToolButton;
            button->setObjectName(QLatin1String(name));
            if (QByteArray(name).startsWith("popUp")) {
                button->setMenu(new QMenu(button));
                button->setPopupMode(QToolButton::InstantPopup);
            } else {
                button->setCheckable(true);
            }
            barLayout->addWidget(button);
        }
        layout->addWidget(bar);
        root.resize(width, 600);
        root.show();
        // The frames below use the split view's height, so the layout must have given it its final
        // size first.
        EXPECT_TRUE(klWaitFor([&] { return split->width() == width; }));
        // The 2 is the two dividers. For a width of 1400 the middle gets 804: the left covers 0 to
        // 395, the middle 397 to 1200 and the right 1202 to 1399, with the dividers at 396 and
        // 1201.
        const int middle = width - Left - Right - 2;
        split->setSubviewFrames(
            { QRect(0, 0, Left, split->height()), QRect(Left + 1, 0, middle, split->height()),
                QRect(Left + middle + 2, 0, Right, split->height()) });
    }

    QWidget *find(const char *name) const { return root.findChild<QWidget *>(QLatin1String(name)); }
    QToolButton *button(const char *name) const { return root.findChild<QToolButton *>(QLatin1String(name)); }
    QRect frame(int index) const { return split->subview(index)->geometry(); }

    QWidget root;
    KLSplitView *split = nullptr;
};

class MyDocumentSidePanelsControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyDocumentSideToggleGuard::reset();
        // The clock reads the fixture's now, so time passes for the guard only when a test adds to
        // it.
        MyDocumentSideToggleGuard::setClock([this] { return now; });
    }
    void TearDown() override
    {
        // The controller goes before the form because it was built on the form's root. The clock
        // captures this fixture, so it must be removed before the fixture is destroyed.
        controller.reset();
        form.reset();
        MyDocumentSideToggleGuard::setClock({});
        MyDocumentSideToggleGuard::reset();
    }
    void build(int width = 1400)
    {
        form = std::make_unique<SideForm>(width);
        controller = std::make_unique<MyDocumentSidePanelsController>(&form->root, &palettes);
        // With no duration a move is finished when the click returns, and a test can read the
        // frames at once. Tests of the animation set their own duration after build.
        controller->setAnimationDuration(0);
        controller->setDynamicTreeDelay(0);
        controller->setDynamicTreeLayout([this] { ++treeLayouts; });
        // Read from the fixture at each call, so a test may change counts before or after build.
        controller->setColumnCounts([this] { return counts; });
        controller->setMenuItems(&leftItem, &rightItem);
    }
    // A click a while after the previous one.
    void clickLater(const char *button, double seconds = 1)
    {
        // The clock moves before the click. The default of one second is beyond the guard's half
        // second; a smaller value produces a refused click.
        now += seconds;
        QTest::mouseClick(form->button(button), Qt::LeftButton);
    }

    double now = 100;
    FakePalettes palettes;
    KLPaletteColumnCounts counts { 1, 1 };
    QAction leftItem;
    QAction rightItem;
    int treeLayouts = 0;
    std::unique_ptr<SideForm> form;
    std::unique_ptr<MyDocumentSidePanelsController> controller;
};

TEST_F(MyDocumentSidePanelsControllerTest, HidingASideKeepsTheWindowAndItsWidthAndWidensTheMiddle)
{
    build();
    const QRect window = form->root.geometry();
    const QList<QRect> shown = form->split->subviewFrames();
    EXPECT_EQ(leftItem.text(), QStringLiteral("Hide Left Palettes"));

    clickLater("btnLeftCollapse");
    EXPECT_TRUE(controller->leftPanelCollapsed());
    EXPECT_EQ(form->root.geometry(), window);
    EXPECT_EQ(form->frame(0).width(), Left) << "the side keeps its width";
    EXPECT_LE(form->frame(0).right(), 0) << "outside the window";
    EXPECT_FALSE(form->find("containerGauche")->isVisible());
    // The middle takes the side's 396 points and the divider's one: 804 + 396 + 1 = 1201.
    EXPECT_EQ(form->frame(1).width(), shown[1].width() + Left + 1);
    EXPECT_EQ(form->frame(1).left(), 0);
    EXPECT_EQ(form->frame(2), shown[2]);
    EXPECT_FALSE(form->button("btnLeftCollapse")->isChecked());
    EXPECT_FALSE(form->find("popUpPalettesGauche")->isEnabled());
    EXPECT_TRUE(form->find("popUpPalettesDroite")->isEnabled());
    EXPECT_EQ(leftItem.text(), QStringLiteral("Show Left Palettes"));
    EXPECT_EQ(rightItem.text(), QStringLiteral("Hide Right Palettes"));
    // The block is marked hidden before the state is saved, and hiding reloads nothing.
    EXPECT_EQ(palettes.calls, QStringList({ QStringLiteral("visible 0 0"), QStringLiteral("save 1 0") }));
    EXPECT_TRUE(klWaitFor([&] { return treeLayouts == 1; })) << "the dynamic tree lays out again";

    // A wider window widens the middle only; the hidden side stays outside.
    form->root.resize(1500, 600);
    ASSERT_TRUE(klWaitFor([&] { return form->split->width() == 1500; }));
    EXPECT_EQ(form->frame(0).width(), Left);
    EXPECT_LE(form->frame(0).right(), 0);
    EXPECT_EQ(form->frame(1).width(), shown[1].width() + Left + 1 + 100);
    form->root.resize(1400, 600);
    ASSERT_TRUE(klWaitFor([&] { return form->split->width() == 1400; }));

    // Shown again: everything back where it was.
    palettes.calls.clear();
    clickLater("btnLeftCollapse");
    EXPECT_FALSE(controller->leftPanelCollapsed());
    EXPECT_EQ(form->split->subviewFrames(), shown);
    EXPECT_TRUE(form->find("containerGauche")->isVisible());
    EXPECT_TRUE(form->button("btnLeftCollapse")->isChecked());
    EXPECT_TRUE(form->find("popUpPalettesGauche")->isEnabled());
    EXPECT_EQ(leftItem.text(), QStringLiteral("Hide Left Palettes"));
    EXPECT_EQ(palettes.calls,
        QStringList(
            { QStringLiteral("visible 0 1"), QStringLiteral("save 1 0"), QStringLiteral("reload 0") }))
        << "shown again, its palettes reload";
}

TEST_F(MyDocumentSidePanelsControllerTest, TwoTogglesWithinHalfASecondMoveOnce)
{
    build();
    clickLater("btnRightCollapse");
    const QList<QRect> afterFirst = form->split->subviewFrames();
    ASSERT_TRUE(controller->rightPanelCollapsed());
    EXPECT_GE(form->frame(2).left(), form->split->width()) << "outside the window";

    // The first click was at 101 and this one is at 101.3, inside the half second.
    clickLater("btnRightCollapse", 0.3);
    EXPECT_TRUE(controller->rightPanelCollapsed());
    EXPECT_EQ(form->split->subviewFrames(), afterFirst);
    // Qt flips a checkable button on each click, even one the guard refuses, so the controller has
    // to set the button back to the side's real state.
    EXPECT_FALSE(form->button("btnRightCollapse")->isChecked()) << "as after the first click";
    EXPECT_FALSE(form->find("popUpPalettesDroite")->isEnabled());
    EXPECT_EQ(palettes.calls.count(QStringLiteral("save 1 0")), 1);

    // The refused click counts as the last one; the menu item, half a second
    // later, goes through.
    EXPECT_FALSE(palettes.calls.contains(QStringLiteral("reload 1")));
    now += 0.5;
    controller->showHideRightPanel(&rightItem);
    EXPECT_EQ(palettes.calls.count(QStringLiteral("reload 1")), 1);
    EXPECT_FALSE(controller->rightPanelCollapsed());
    EXPECT_TRUE(form->button("btnRightCollapse")->isChecked());
    EXPECT_TRUE(form->find("popUpPalettesDroite")->isEnabled()) << "whatever the sender";
}

TEST_F(MyDocumentSidePanelsControllerTest, TheDividerBesideAHiddenSideCannotBeGrabbed)
{
    build();
    EXPECT_FALSE(form->split->effectiveRectOfDivider(0).isEmpty());
    EXPECT_FALSE(form->split->effectiveRectOfDivider(1).isEmpty());
    clickLater("btnLeftCollapse");
    EXPECT_TRUE(form->split->effectiveRectOfDivider(0).isEmpty());
    EXPECT_FALSE(form->split->effectiveRectOfDivider(1).isEmpty());
    clickLater("btnRightCollapse");
    EXPECT_TRUE(form->split->effectiveRectOfDivider(1).isEmpty());

    // Pressing where the right divider stood and dragging moves nothing.
    const QList<QRect> before = form->split->subviewFrames();
    // At a width of 1400 this is x = 1201, the right divider's place before the side was hidden;
    // the middle now covers it.
    const QPoint where(form->split->width() - Right - 1, 100);
    QTest::mousePress(form->split, Qt::LeftButton, {}, where);
    QTest::mouseMove(form->split, where - QPoint(200, 0));
    QTest::mouseRelease(form->split, Qt::LeftButton, {}, where - QPoint(200, 0));
    EXPECT_EQ(form->split->subviewFrames(), before);
}

TEST_F(MyDocumentSidePanelsControllerTest, BothSidesStoredHiddenGiveTheMiddleTheWholeSplitView)
{
    palettes.visible = { false, false };
    build();
    controller->restoreSideStates();
    EXPECT_TRUE(controller->leftPanelCollapsed());
    EXPECT_TRUE(controller->rightPanelCollapsed());
    // The middle gains both sides and both dividers: 804 + 396 + 198 + 2 = 1400.
    EXPECT_EQ(form->frame(1), QRect(0, 0, form->split->width(), form->split->height()));
    EXPECT_EQ(form->frame(0).width(), Left);
    EXPECT_EQ(form->frame(2).width(), Right);
    EXPECT_FALSE(form->button("btnLeftCollapse")->isChecked());
    EXPECT_FALSE(form->button("btnRightCollapse")->isChecked());
    EXPECT_FALSE(form->find("popUpPalettesGauche")->isEnabled());
    EXPECT_FALSE(form->find("popUpPalettesDroite")->isEnabled());
    EXPECT_EQ(leftItem.text(), QStringLiteral("Show Left Palettes"));
    EXPECT_EQ(rightItem.text(), QStringLiteral("Show Right Palettes"));
    EXPECT_TRUE(palettes.calls.isEmpty()) << "the blocks are stored hidden already";
    EXPECT_TRUE(controller->collapseWithAnimation());
}

TEST_F(MyDocumentSidePanelsControllerTest, OnlyTheRightSideStoredVisibleCollapsesTheLeftAtOnce)
{
    palettes.visible = { false, true };
    build();
    // A minute is far longer than the test, so a restore that animated would still be running at
    // the checks below. It also keeps the last click's animation running when it is checked.
    controller->setAnimationDuration(60000);
    // Toggled a moment ago in another window: the restore is not refused.
    MyDocumentSideToggleGuard::allowToggle();
    controller->restoreSideStates();
    EXPECT_FALSE(controller->isAnimating());
    EXPECT_TRUE(controller->leftPanelCollapsed());
    EXPECT_FALSE(controller->rightPanelCollapsed());
    EXPECT_LE(form->frame(0).right(), 0);
    EXPECT_EQ(form->frame(1).left(), 0);
    EXPECT_EQ(form->frame(2).width(), Right);
    EXPECT_FALSE(form->button("btnLeftCollapse")->isChecked());
    EXPECT_TRUE(form->button("btnRightCollapse")->isChecked());
    EXPECT_EQ(leftItem.text(), QStringLiteral("Show Left Palettes"));
    EXPECT_EQ(rightItem.text(), QStringLiteral("Hide Right Palettes"));
    // Unlike the restore with both sides hidden, this one goes through the palettes: the left
    // block is marked hidden and the state saved.
    EXPECT_EQ(palettes.calls, QStringList({ QStringLiteral("visible 0 0"), QStringLiteral("save 1 0") }));
    EXPECT_TRUE(controller->collapseWithAnimation());

    // Once built, hiding is animated.
    clickLater("btnRightCollapse");
    EXPECT_TRUE(controller->isAnimating());
}

TEST_F(MyDocumentSidePanelsControllerTest, AnimatedMovesEndWhereTheImmediateOnesDo)
{
    build();
    controller->setAnimationDuration(50);
    clickLater("btnLeftCollapse");
    EXPECT_TRUE(controller->isAnimating());
    ASSERT_TRUE(klWaitFor([&] { return !controller->isAnimating(); }));
    EXPECT_LE(form->frame(0).right(), 0);
    EXPECT_EQ(form->frame(1).left(), 0);
    EXPECT_FALSE(form->find("containerGauche")->isVisible());
    clickLater("btnLeftCollapse");
    EXPECT_TRUE(form->find("containerGauche")->isVisible()) << "shown before it moves in";
    EXPECT_FALSE(palettes.calls.contains(QStringLiteral("reload 0"))) << "not while it moves in";
    ASSERT_TRUE(klWaitFor([&] { return !controller->isAnimating(); }));
    EXPECT_EQ(form->frame(0), QRect(0, 0, Left, form->split->height()));
    EXPECT_EQ(palettes.calls.count(QStringLiteral("reload 0")), 1) << "once it is in place";
    EXPECT_FALSE(palettes.calls.contains(QStringLiteral("reload 1")));
}

TEST_F(MyDocumentSidePanelsControllerTest, ANarrowWindowIsWidenedForItsPaletteColumns)
{
    counts = { 2, 1 };
    build(1000);
    controller->checkWindowSizeToFitPalettes();
    // Two left columns, the middle's 566, one right column and two dividers: 396 + 566 + 198 + 2 =
    // 1162. The window starts at 1000, which leaves the middle only 404.
    const int total = 2 * 198 + 566 + 198 + 2;
    ASSERT_TRUE(klWaitFor([&] { return form->split->width() == total; }));
    EXPECT_EQ(form->root.width(), total);
    EXPECT_EQ(form->frame(0).width(), 2 * 198);
    EXPECT_EQ(form->frame(1).width(), 566);
    EXPECT_EQ(form->frame(2).right(), total - 1);
    // The divider sits just before the right side, at 1162 - 198 - 1 = 963, which is also 396 + 1
    // + 566.
    EXPECT_EQ(form->split->positionOfDivider(1), total - 198 - 1);

    // Wide enough, every column at or above its minimum: nothing moves.
    const QList<QRect> fitted = form->split->subviewFrames();
    controller->checkWindowSizeToFitPalettes();
    EXPECT_EQ(form->split->subviewFrames(), fitted);
    EXPECT_EQ(form->root.width(), total);
}

TEST_F(MyDocumentSidePanelsControllerTest, ReloadingFitsTheWindowThenReadsAndShowsTheStoredLayout)
{
    counts = { 1, 3 };
    build();
    controller->reloadPalettes();
    EXPECT_EQ(form->frame(2).width(), 3 * 198) << "the right side widened for its three columns";
    // One column left, three right, 566 for the middle and two dividers need 198 + 594 + 566 + 2 =
    // 1360, which fits in 1400.
    EXPECT_EQ(form->root.width(), 1400) << "the window was wide enough";
    // The stored layout is read before the palettes are shown. The last call asks to load the
    // content and animate, but not to save.
    EXPECT_EQ(palettes.calls,
        QStringList({ QStringLiteral("loadMultiPalettes"), QStringLiteral("initialStateLoading"),
            QStringLiteral("affiche 1 0 1") }));
}

TEST_F(MyDocumentSidePanelsControllerTest, ShowingAPaletteOpensItsSideWhenHidden)
{
    build();
    clickLater("btnLeftCollapse");
    palettes.calls.clear();
    // Right after a click: a command is not refused by the toggle guard.
    palettes.answer = 0;
    // The clock still stands at the click that hid the side, so a toggle would be refused here.
    // Block 1 is asked for but the palettes answer 0, and it is the left side, the one answered,
    // that opens.
    EXPECT_TRUE(controller->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), 1));
    EXPECT_FALSE(controller->leftPanelCollapsed());
    EXPECT_TRUE(form->button("btnLeftCollapse")->isChecked());
    EXPECT_TRUE(form->find("popUpPalettesGauche")->isEnabled());
    EXPECT_EQ(form->frame(0).left(), 0);
    EXPECT_EQ(palettes.calls.first(), QStringLiteral("show KLLOC_PALETTE_INDIVIDUS in 1"));
    EXPECT_EQ(palettes.calls.last(), QStringLiteral("reload 0"));

    // Its side is shown: nothing else moves.
    const QList<QRect> frames = form->split->subviewFrames();
    EXPECT_FALSE(controller->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), 1));
    // Without an answer the fake returns the block asked for, 1, whose side is already shown, so
    // the result is false again.
    palettes.answer = std::nullopt;
    EXPECT_FALSE(controller->showPaletteWithName(QStringLiteral("KLLOC_PALETTE_MEDIAS"), 1));
    EXPECT_EQ(form->split->subviewFrames(), frames);
}

TEST_F(MyDocumentSidePanelsControllerTest, BlocksGrowWithinTheMiddlesMinimumAndWidenTheirSide)
{
    build();
    KLMultiPalettesController leftBlock(&palettes);
    KLMultiPalettesController rightBlock(&palettes);
    KLMultiPalettesController elsewhere(&palettes);
    // Each block is tied to its side in two ways: its view lies in that side's container, and its
    // place in the list is the side's index. The third block has neither.
    leftBlock.view()->setParent(form->find("containerGauche"));
    rightBlock.view()->setParent(form->find("containerDroit"));
    palettes.blocks = { &leftBlock, &rightBlock };
    palettes.columns = { 2, 1 };
    const int middle = form->frame(1).width();

    // A block may grow until the middle is down to 565: 396 + 804 - 565 = 635 on the left and 198
    // + 804 - 565 = 437 on the right. A block on neither side, or a null one, gets 0.
    EXPECT_EQ(controller->maxWidthForMultiPalette(&leftBlock), float(Left + middle - 565));
    EXPECT_EQ(controller->maxWidthForMultiPalette(&rightBlock), float(Right + middle - 565));
    EXPECT_EQ(controller->maxWidthForMultiPalette(&elsewhere), 0.0F);
    EXPECT_EQ(controller->maxWidthForMultiPalette(nullptr), 0.0F);

    // The left block's two columns bound the first divider.
    EXPECT_EQ(form->split->minimumPositionOfDivider(0), 2 * 198);

    // A right side of 198 for two columns: widened to 396 and two dividers.
    controller->didAddColonnesForBlockView(rightBlock.view(), 396);
    // 396 for the columns plus 2 for the dividers. The right edge stays at the window's, so the
    // side grows leftwards into the middle.
    EXPECT_EQ(form->frame(2).width(), 398);
    EXPECT_EQ(form->frame(2).right(), form->split->width() - 1);
    EXPECT_EQ(form->frame(0).width(), Left);
    // The left side is wide enough for one column and two dividers, one
    // point short for two.
    controller->didAddColonnesForBlockView(leftBlock.view(), 198);
    // One column needs 198 + 2 = 200, less than the 396 already there, and a side is not narrowed
    // to fit.
    EXPECT_EQ(form->frame(0).width(), Left);
    const QRect right = form->frame(2);
    controller->didAddColonnesForBlockView(leftBlock.view(), 396);
    // Two columns need 396 + 2 = 398, so the side gains two points; the right side does not move,
    // and the middle gives them up.
    EXPECT_EQ(form->frame(0).width(), 398);
    EXPECT_EQ(form->frame(2), right);
    // The list holds pointers to blocks local to this test, while the palettes and the controller
    // last until the fixture ends.
    palettes.blocks.clear();
}

} // namespace
