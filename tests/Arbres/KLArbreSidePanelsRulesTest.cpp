#include "Arbres/KLArbreSidePanelsRules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{

using Rules = KLArbreSidePanelsRules;

// A split view 1000 points wide, dividers 1 point thick, the left pane 300
// points wide and the right one 220.
Rules::Geometry splitView(
    bool leftCollapsed, bool rightCollapsed, int width = 1000, int left = 300, int right = 220)
{
    Rules::Geometry g;
    g.width = width;
    g.height = 500;
    g.divider = 1;
    g.leftCollapsed = leftCollapsed;
    g.rightCollapsed = rightCollapsed;
    g.panes = Rules::layout([&] {
        Rules::Geometry start = g;
        start.panes = { QRect(0, 0, left, 500), QRect(), QRect(0, 0, right, 500) };
        return start;
    }());
    return g;
}

// The panes follow each other, one divider apart.
void expectContiguous(const QList<QRect> &frames)
{
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].x(), frames[0].x() + frames[0].width() + 1);
    EXPECT_EQ(frames[2].x(), frames[1].x() + frames[1].width() + 1);
}

TEST(KLArbreSidePanelsRulesTest, AHiddenPaneKeepsItsWidthBeyondTheSplitViewsEdge)
{
    struct Case {
        bool leftCollapsed;
        bool rightCollapsed;
        QRect left;
        QRect canvas;
        QRect right;
    };
    const Case cases[] = {
        { false, false, QRect(0, 0, 300, 500), QRect(301, 0, 478, 500), QRect(780, 0, 220, 500) },
        { true, false, QRect(-301, 0, 300, 500), QRect(0, 0, 779, 500), QRect(780, 0, 220, 500) },
        { false, true, QRect(0, 0, 300, 500), QRect(301, 0, 699, 500), QRect(1001, 0, 220, 500) },
        { true, true, QRect(-301, 0, 300, 500), QRect(0, 0, 1000, 500), QRect(1001, 0, 220, 500) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            testing::Message() << "left hidden " << c.leftCollapsed << ", right hidden " << c.rightCollapsed);
        const QList<QRect> frames = splitView(c.leftCollapsed, c.rightCollapsed).panes;
        EXPECT_EQ(frames, (QList<QRect> { c.left, c.canvas, c.right }));
    }
}

TEST(KLArbreSidePanelsRulesTest, SidePanesStayWithinTheirLimitsAndTheCanvasKeepsItsMinimum)
{
    Rules::Geometry g = splitView(false, false);
    // Never laid out: the side panes take the narrowest column.
    g.panes = { QRect(0, 0, 100, 500), QRect(0, 0, 100, 500), QRect(0, 0, 100, 500) };
    QList<QRect> frames = Rules::layout(g);
    EXPECT_EQ(frames[0].width(), 200);
    EXPECT_EQ(frames[2].width(), 200);
    EXPECT_EQ(frames[1].width(), 1000 - 400 - 2);
    // Too wide: the right pane is always at most 220, the left one 400.
    g.panes = { QRect(0, 0, 900, 500), QRect(), QRect(0, 0, 300, 500) };
    frames = Rules::layout(g);
    EXPECT_EQ(frames[0].width(), 400);
    EXPECT_EQ(frames[2].width(), 220);

    // A narrow split view: the left pane gives the canvas its 350 points.
    g = splitView(false, false, 800, 400, 220);
    EXPECT_EQ(g.panes[1].width(), 350);
    EXPECT_EQ(g.panes[0].width(), 800 - 350 - 220 - 2);
    expectContiguous(g.panes);
    // Not a hidden one, which takes no room in the window.
    g = splitView(true, false, 800, 400, 220);
    EXPECT_EQ(g.panes[0].width(), 400);
    EXPECT_EQ(Rules::layout(Rules::Geometry()).size(), 0);
}

TEST(KLArbreSidePanelsRulesTest, HidingAndShowingMoveThePaneOutAndBackWithoutSqueezing)
{
    const Rules::Geometry shown = splitView(false, false);
    const Rules::Geometry leftHidden = splitView(true, false);
    const Rules::Geometry rightHidden = splitView(false, true);

    Rules::Toggle toggle = Rules::showHidePanel(KLArbreSidePane::Left, shown);
    EXPECT_FALSE(toggle.squeezed);
    EXPECT_EQ(toggle.frames, leftHidden.panes);
    toggle = Rules::showHidePanel(KLArbreSidePane::Right, shown);
    EXPECT_EQ(toggle.frames, rightHidden.panes);

    // The canvas keeps 400 points and a divider besides the pane shown.
    toggle = Rules::showHidePanel(KLArbreSidePane::Left, leftHidden);
    EXPECT_FALSE(toggle.squeezed);
    EXPECT_EQ(toggle.frames, shown.panes);
    toggle = Rules::showHidePanel(KLArbreSidePane::Right, rightHidden);
    EXPECT_FALSE(toggle.squeezed);
    EXPECT_EQ(toggle.frames, shown.panes);

    // Exactly the room: the canvas is left with 400 points and a divider;
    // one point less and the panes are squeezed.
    const int room = 300 + 400 + 220 + 3;
    toggle = Rules::showHidePanel(KLArbreSidePane::Left, splitView(true, false, room, 300, 220));
    EXPECT_FALSE(toggle.squeezed);
    EXPECT_EQ(toggle.frames[1].width(), 401);
    EXPECT_TRUE(
        Rules::showHidePanel(KLArbreSidePane::Left, splitView(true, false, room - 1, 300, 220)).squeezed);
}

TEST(KLArbreSidePanelsRulesTest, ShowingInANarrowWindowSqueezesThePanesToFit)
{
    // The canvas would keep less than 400 points.
    Rules::Toggle toggle = Rules::showHidePanel(KLArbreSidePane::Left, splitView(true, false, 900, 400, 220));
    EXPECT_TRUE(toggle.squeezed);
    expectContiguous(toggle.frames);
    EXPECT_EQ(toggle.frames[0].x(), 0);
    EXPECT_EQ(toggle.frames[2].x() + toggle.frames[2].width(), 900);
    EXPECT_GE(toggle.frames[0].width(), 200);
    EXPECT_GE(toggle.frames[1].width(), 400);
    EXPECT_GE(toggle.frames[2].width(), 200);
    EXPECT_LT(toggle.frames[0].width(), 400);

    toggle = Rules::showHidePanel(KLArbreSidePane::Right, splitView(false, true, 820, 300, 220));
    EXPECT_TRUE(toggle.squeezed);
    expectContiguous(toggle.frames);
    EXPECT_EQ(toggle.frames[2].x() + toggle.frames[2].width(), 820);

    // The other pane, hidden, stays out of the window as it is.
    toggle = Rules::showHidePanel(KLArbreSidePane::Left, splitView(true, true, 780, 400, 220));
    EXPECT_TRUE(toggle.squeezed);
    EXPECT_EQ(toggle.frames[0].x(), 0);
    EXPECT_EQ(toggle.frames[1].x() + toggle.frames[1].width(), 780);
    EXPECT_EQ(toggle.frames[2], QRect(781, 0, 220, 500));
    EXPECT_GE(toggle.frames[1].width(), 400);
}

TEST(KLArbreSidePanelsRulesTest, TheSqueezeNarrowsThePanesInTurnDownToTheirFloors)
{
    // width, dividers, left, canvas, right, left counts, right counts -> left, canvas, right
    using Row = std::tuple<int, int, int, int, int, bool, bool, int, int, int>;
    const Row rows[] = {
        // Two points short: the left pane, then the canvas, give one each.
        { 1000, 2, 300, 480, 220, true, true, 299, 479, 220 },
        // The canvas at 400: the side panes alone give way, in turn.
        { 900, 2, 300, 400, 220, true, true, 289, 400, 209 },
        // Both side panes at 200: the canvas takes what is left, below 400.
        { 780, 2, 200, 420, 200, true, true, 200, 378, 200 },
        // The right pane stays hidden: it neither gives way nor counts.
        { 800, 1, 400, 500, 220, true, false, 349, 450, 220 },
        // The left pane stays hidden; the right one is at its floor.
        { 700, 1, 380, 600, 200, false, true, 380, 499, 200 },
        // Panes that fit are left as they are.
        { 1000, 2, 300, 400, 220, true, true, 300, 400, 220 },
    };
    for (const Row &row : rows) {
        const auto [width, dividers, left, canvas, right, lc, rc, wantLeft, wantCanvas, wantRight] = row;
        SCOPED_TRACE(testing::Message() << width << " " << left << "/" << canvas << "/" << right);
        const Rules::Squeeze s = Rules::squeeze(width, dividers, left, canvas, right, lc, rc);
        EXPECT_EQ(s.left, wantLeft);
        EXPECT_EQ(s.canvas, wantCanvas);
        EXPECT_EQ(s.right, wantRight);
    }
}

TEST(KLArbreSidePanelsRulesTest, TheDividerOfAHiddenPaneIsFixed)
{
    EXPECT_FALSE(Rules::isDividerFixed(0, false, false));
    EXPECT_FALSE(Rules::isDividerFixed(1, false, false));
    EXPECT_TRUE(Rules::isDividerFixed(0, true, false));
    EXPECT_FALSE(Rules::isDividerFixed(1, true, false));
    EXPECT_FALSE(Rules::isDividerFixed(0, false, true));
    EXPECT_TRUE(Rules::isDividerFixed(1, false, true));
    EXPECT_TRUE(Rules::isDividerFixed(0, true, true));
    EXPECT_TRUE(Rules::isDividerFixed(1, true, true));
}

TEST(KLArbreSidePanelsRulesTest, TheStoredVisibilityGivesTheInitialState)
{
    EXPECT_EQ(Rules::initialState(true, true), Rules::Initial::Nothing);
    EXPECT_EQ(Rules::initialState(false, true), Rules::Initial::HideLeft);
    EXPECT_EQ(Rules::initialState(true, false), Rules::Initial::HideRight);
    EXPECT_EQ(Rules::initialState(false, false), Rules::Initial::HideBoth);
}

TEST(KLArbreSidePanelsRulesTest, AClickWithinHalfASecondOfTheSameButtonsLastIsRefused)
{
    double now = 10.0;
    KLArbreSidePanelsClickGuard guard;
    guard.setClock([&] { return now; });
    EXPECT_TRUE(guard.allowClick(KLArbreSidePane::Left));
    now = 10.25;
    EXPECT_FALSE(guard.allowClick(KLArbreSidePane::Left));
    // The other button has a time of its own.
    EXPECT_TRUE(guard.allowClick(KLArbreSidePane::Right));
    // A refused click counts as the last one.
    now = 10.625;
    EXPECT_FALSE(guard.allowClick(KLArbreSidePane::Left));
    now = 11.25;
    EXPECT_TRUE(guard.allowClick(KLArbreSidePane::Left));
    now = 11.75;
    EXPECT_TRUE(guard.allowClick(KLArbreSidePane::Left));

    // Another window's guard starts afresh.
    KLArbreSidePanelsClickGuard other;
    other.setClock([&] { return now; });
    EXPECT_TRUE(other.allowClick(KLArbreSidePane::Left));
}

} // namespace
