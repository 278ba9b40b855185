/*
 * Checks the layout rules of the document's split views without any window: geometries and states
 * are built as plain values, passed to the rules, and the returned frames or limits are compared
 * with worked numbers. Resizing is tested through relayout, which feeds a geometry whose size is
 * new while its subviews are still the old ones. The stack of three zones gets the most cases,
 * because its points are handed out one at a time and its zones have floors. The last tests cover
 * how far a divider may be dragged and whether it can be grabbed at all.
 */
#include "MainDocument/MyDocumentSplitViewRules.h"

#include <gtest/gtest.h>

namespace
{

using Rules = MyDocumentSplitViewRules;
using View = KLDocumentSplitView;

// Shared by the geometry builders and the expected values, so both sides of a comparison count the
// same gap between subviews.
constexpr qreal Divider = 5;

// Three frames side by side filling a split view of the given width.
MyDocumentSplitViewGeometry sideBySide(qreal width, qreal height, qreal left, qreal right)
{
    MyDocumentSplitViewGeometry g;
    g.size = QSizeF(width, height);
    g.dividerThickness = Divider;
    // Two dividers separate three frames. With 1400, 396 and 198 the middle gets 1400 - 396 - 198
    // - 10 = 796 and runs from 401 to 1197, the figures behind most of the expectations for the
    // main split view.
    const qreal middle = width - left - right - 2 * Divider;
    g.subviews = { QRectF(0, 0, left, height), QRectF(left + Divider, 0, middle, height),
        QRectF(left + middle + 2 * Divider, 0, right, height) };
    return g;
}

// The identity, unions and events zones stacked from the top of a stack of
// the given height; the events zone takes the rest.
MyDocumentSplitViewGeometry stack(qreal height, qreal identity, qreal unions)
{
    MyDocumentSplitViewGeometry g;
    g.size = QSizeF(600, height);
    g.dividerThickness = Divider;
    // For stack(800, 200, 150) the unions zone starts at 205 and the events zone at 360, which
    // leaves the events zone 440 high. A test that wants a given events height must therefore add
    // the three heights and two dividers to get the total.
    const qreal unionsY = identity + Divider;
    const qreal eventsY = unionsY + unions + Divider;
    g.subviews = { QRectF(0, 0, 600, identity), QRectF(0, unionsY, 600, unions),
        QRectF(0, eventsY, 600, height - eventsY) };
    return g;
}

// Sets the floors of the two upper zones, 100 and 80. The floor of the events zone, 235, is not
// part of the state; it belongs to the rules and appears as a number in the tests.
MyDocumentSplitViewState stackState()
{
    MyDocumentSplitViewState s;
    s.minZoneIdentite = 100;
    s.minZoneUnions = 80;
    return s;
}

// The zones touch through one divider each, fill the width and end at the
// bottom of the stack.
void expectStacked(const QList<QRectF> &f, const QSizeF &size)
{
    // An ASSERT in a helper only ends the helper, so the calling test goes on after a failure
    // here. For QRectF, bottom() is exactly top plus height, which lets the sums be compared
    // directly.
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[1].top(), f[0].bottom() + Divider);
    EXPECT_EQ(f[2].top(), f[1].bottom() + Divider);
    EXPECT_EQ(f[2].bottom(), size.height());
    for (const QRectF &zone : f)
        EXPECT_EQ(zone.width(), size.width());
}

// Resizes the split view without touching the subviews: g arrives with its old size, which is
// saved and passed separately, and then carries the new one. This is the order of a real resize,
// where the frames still fit the former size. If the rules return nothing, the empty list makes
// the caller's size check fail before any frame is read.
QList<QRectF> relayout(
    View view, const MyDocumentSplitViewState &state, MyDocumentSplitViewGeometry g, const QSizeF &newSize)
{
    const QSizeF old = g.size;
    g.size = newSize;
    const auto frames = Rules::resizeSubviewsWithOldSize(view, state, g, old);
    EXPECT_TRUE(frames.has_value());
    return frames.value_or(QList<QRectF>());
}

// The sides keep 396 and 198 while the middle goes from 796 to 806 or 786. The height changes to
// 700 in each round, so even the round with no change in width shows that the frames take the new
// height.
TEST(MyDocumentSplitViewRulesTest, MainSplitViewGivesEveryChangeToTheMiddle)
{
    const auto g = sideBySide(1400, 800, 396, 198);
    for (const qreal change : { 10.0, -10.0, 0.0 }) {
        const auto f = relayout(View::Main, MyDocumentSplitViewState(), g, QSizeF(1400 + change, 700));
        ASSERT_EQ(f.size(), 3);
        EXPECT_EQ(f[0], QRectF(0, 0, 396, 700)) << change;
        EXPECT_EQ(f[1].width(), g.subviews[1].width() + change);
        EXPECT_EQ(f[1].left(), f[0].right() + Divider);
        EXPECT_EQ(f[2].left(), f[1].right() + Divider);
        EXPECT_EQ(f[2].width(), 198);
        EXPECT_EQ(f[2].right(), 1400 + change);
        EXPECT_EQ(f[1].height(), 700);
        EXPECT_EQ(f[2].height(), 700);
    }
}

// The size stays the same here and only the collapsed flags differ, so the whole effect comes from
// the state. A hidden side gives the middle its width and its divider: 796 + 396 + 5 = 1197 with
// the left one hidden, and the full 1400 with both hidden.
TEST(MyDocumentSplitViewRulesTest, HiddenSidesKeepTheirWidthsOutsideTheSplitView)
{
    const auto g = sideBySide(1400, 800, 396, 198);
    const qreal shownMiddle = g.subviews[1].width();
    struct Case {
        bool left;
        bool right;
        qreal middle;
    };
    const Case cases[] = {
        { true, false, shownMiddle + 396 + Divider },
        { false, true, shownMiddle + 198 + Divider },
        { true, true, shownMiddle + 396 + 198 + 2 * Divider },
    };
    for (const Case &c : cases) {
        MyDocumentSplitViewState state;
        state.leftPanelCollapsed = c.left;
        state.rightPanelCollapsed = c.right;
        const auto f = relayout(View::Main, state, g, g.size);
        ASSERT_EQ(f.size(), 3);
        EXPECT_EQ(f[0].width(), 396);
        EXPECT_EQ(f[2].width(), 198);
        EXPECT_EQ(f[1].width(), c.middle) << c.left << c.right;
        // The middle fills the split view exactly; the hidden sides lie past
        // its edges, one divider away.
        EXPECT_EQ(f[1].left(), c.left ? 0 : 396 + Divider);
        EXPECT_EQ(f[1].right(), c.right ? 1400 : 1400 - 198 - Divider);
        // The one-divider gap holds for hidden sides too. With the left side hidden, the middle
        // starts at 0 and the side lies from -401 to -5.
        EXPECT_EQ(f[0].right() + Divider, f[1].left());
        EXPECT_EQ(f[2].left(), f[1].right() + Divider);
        if (c.left) {
            EXPECT_LE(f[0].right(), 0);
        }
        if (c.right) {
            EXPECT_GE(f[2].left(), 1400);
        }
    }
}

// Both views keep the first subview's width and give the rest to the second. For the family core
// that is 1000 - 250 - 5 = 745.
TEST(MyDocumentSplitViewRulesTest, TwoSubviewSplitViewsKeepTheFirstWidth)
{
    MyDocumentSplitViewGeometry g;
    g.size = QSizeF(900, 500);
    g.dividerThickness = Divider;
    g.subviews = { QRectF(0, 0, 250, 400), QRectF(255, 0, 545, 400) };

    const auto core = relayout(View::FamilyCore, MyDocumentSplitViewState(), g, QSizeF(1000, 600));
    ASSERT_EQ(core.size(), 2);
    EXPECT_EQ(core[0], QRectF(0, 0, 250, 600));
    EXPECT_EQ(core[1], QRectF(255, 0, 745, 600));

    // The media viewer keeps its place and width; the fields take the rest.
    g.subviews = { QRectF(3, 2, 200, 400), QRectF(208, 2, 592, 400) };
    // The fields get 1000 - 200 - 5 = 795. Unlike the family core, this layout keeps the old left
    // and top offsets, 3 and 2, instead of starting at the corner.
    const auto identity = relayout(View::Identity, MyDocumentSplitViewState(), g, QSizeF(1000, 600));
    ASSERT_EQ(identity.size(), 2);
    EXPECT_EQ(identity[0], QRectF(3, 2, 200, 600));
    EXPECT_EQ(identity[1], QRectF(208, 2, 1000 - 200 - Divider, 600));
}

// An empty result means that the caller has no frames to apply. The sizes passed in differ from
// the current one, so there would be a change to lay out; the refusal comes from the state, the
// view or the number of subviews.
TEST(MyDocumentSplitViewRulesTest, NothingIsLaidOutWhileClosingOrForOtherSplitViews)
{
    const auto g = sideBySide(1400, 800, 396, 198);
    MyDocumentSplitViewState closing;
    closing.closing = true;
    EXPECT_FALSE(Rules::resizeSubviewsWithOldSize(View::Main, closing, g, QSizeF(1300, 800)));
    EXPECT_FALSE(Rules::resizeSubviewsWithOldSize(View::Other, {}, g, QSizeF(1300, 800)));
    // Subviews other than the expected ones are left alone, not read past.
    auto two = g;
    // Views with three columns or zones must refuse two subviews, and the family core must refuse
    // three. Reading the third frame without this check would go past the end of the list.
    two.subviews.removeLast();
    EXPECT_FALSE(Rules::resizeSubviewsWithOldSize(View::Main, {}, two, QSizeF(1300, 800)));
    EXPECT_FALSE(Rules::resizeSubviewsWithOldSize(View::PersonEntryStack, {}, two, QSizeF(1300, 800)));
    EXPECT_FALSE(Rules::resizeSubviewsWithOldSize(View::FamilyCore, {}, g, QSizeF(1300, 800)));
}

// The remaining growth counts down by one, and its remainder by 3 picks the zone: 1 is the unions
// zone, 2 the events zone, 0 the identity zone. Growing by 2 thus serves events and then unions,
// and leaves the identity zone as it was.
TEST(MyDocumentSplitViewRulesTest, GrowingTheStackHandsPointsOutByRemainder)
{
    // Remainders of delta, delta - 1 ... 1 by 3 choose the zones: 1 gives
    // the unions zone, 3 gives one to each, 5 gives 2, 1, 0, 2, 1.
    struct Case {
        qreal growth;
        qreal identity, unions, events;
    };
    const Case cases[] = {
        { 1, 0, 1, 0 }, { 2, 0, 1, 1 }, { 3, 1, 1, 1 }, { 5, 1, 2, 2 },
        { 3.9, 1, 1, 1.9 }, // the change is cut to whole points; the events zone takes the rest
    };
    const auto g = stack(800, 200, 150);
    for (const Case &c : cases) {
        const auto f = relayout(View::PersonEntryStack, stackState(), g, QSizeF(600, 800 + c.growth));
        expectStacked(f, QSizeF(600, 800 + c.growth));
        EXPECT_EQ(f[0].height(), 200 + c.identity) << c.growth;
        EXPECT_EQ(f[1].height(), 150 + c.unions) << c.growth;
        EXPECT_EQ(f[2].height(), g.subviews[2].height() + c.events) << c.growth;
    }
}

// A zone gives a point only if it stays at or above its floor, and a skipped turn does not use up
// a point: the others give until the whole amount is found. With the identity zone at 100 and 4
// points to lose, unions and events give 2 each.
TEST(MyDocumentSplitViewRulesTest, ShrinkingTheStackSkipsZonesAtTheirFloor)
{
    struct Case {
        const char *name;
        qreal identity, unions, events; // heights before
        qreal shrink;
        qreal identityAfter, unionsAfter, eventsAfter;
    };
    const Case cases[] = {
        { "every zone gives", 200, 150, 400, 3, 199, 149, 399 },
        { "identity at its floor", 100, 150, 400, 4, 100, 148, 398 },
        { "events one above its floor gives once", 200, 150, 236, 4, 199, 148, 235 },
        { "unions within one point of its floor", 200, 80.5, 400, 3, 198, 80.5, 399 },
    };
    for (const Case &c : cases) {
        // The total is built from the heights so that the events zone, which stack() computes as
        // the rest, gets exactly the height named in the case.
        const qreal height = c.identity + c.unions + c.events + 2 * Divider;
        const auto g = stack(height, c.identity, c.unions);
        const auto f = relayout(View::PersonEntryStack, stackState(), g, QSizeF(600, height - c.shrink));
        expectStacked(f, QSizeF(600, height - c.shrink));
        EXPECT_EQ(f[0].height(), c.identityAfter) << c.name;
        EXPECT_EQ(f[1].height(), c.unionsAfter) << c.name;
        EXPECT_EQ(f[2].height(), c.eventsAfter) << c.name;
    }
}

// The stack is 428 high and shrinks to 378. The identity zone can give 2 points and the unions
// zone 1; after that the loop must stop by itself, since 47 points remain that no zone can give.
TEST(MyDocumentSplitViewRulesTest, StackTooSmallForItsFloorsStopsWithoutGoingBelowThem)
{
    // Only 3 points above the floors in all, and 50 to give up: the points
    // that can be given go, then a turn without a point ends the layout.
    const qreal height = 102 + 81 + 235 + 2 * Divider;
    const auto g = stack(height, 102, 81);
    const auto f = relayout(View::PersonEntryStack, stackState(), g, QSizeF(600, height - 50));
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0].height(), 100);
    EXPECT_EQ(f[1].height(), 80);
    EXPECT_EQ(f[1].top(), f[0].bottom() + Divider);
    EXPECT_EQ(f[2].top(), f[1].bottom() + Divider);
    // The events zone keeps its floor and runs past the bottom of the stack.
    EXPECT_EQ(f[2].height(), 235);
    // expectStacked is not used here, as it requires the last zone to end at the bottom. The
    // events zone ends at 100 + 5 + 80 + 5 + 235 = 425, past the new height of 378.
    EXPECT_GT(f[2].bottom(), height - 50);
}

// With an unchanged size there is no growth or loss to share, but an events zone below 235 is
// still filled up from the two zones above it. The shortage counts down like the growth does: 10
// short takes 5 from each, while 9 short starts with the unions zone, which then gives 5 against
// 4.
TEST(MyDocumentSplitViewRulesTest, LayoutAtTheSameSizeRefillsAShortEventsZone)
{
    struct Case {
        const char *name;
        qreal identity, unions, events;
        qreal identityAfter, unionsAfter;
    };
    const Case cases[] = {
        // 10 short (even): identity first, then alternately.
        { "10 short", 200, 150, 225, 195, 145 },
        // 9 short (odd): the unions zone first.
        { "9 short", 200, 150, 226, 196, 145 },
        { "identity at its floor", 100, 150, 225, 100, 140 },
        { "neither can give", 100, 80, 225, 100, 80 },
        { "nothing short", 200, 150, 300, 200, 150 },
    };
    for (const Case &c : cases) {
        const qreal height = c.identity + c.unions + c.events + 2 * Divider;
        const auto g = stack(height, c.identity, c.unions);
        const auto f = relayout(View::PersonEntryStack, stackState(), g, g.size);
        // The zones must still fill the stack in each case, even when neither upper zone can give
        // and the events zone stays at 225.
        expectStacked(f, g.size);
        EXPECT_EQ(f[0].height(), c.identityAfter) << c.name;
        EXPECT_EQ(f[1].height(), c.unionsAfter) << c.name;
    }

    // Zones below their floors come back up to them; the events zone pays.
    const auto g = stack(800, 60, 50);
    const auto f = relayout(View::PersonEntryStack, stackState(), g, g.size);
    expectStacked(f, g.size);
    EXPECT_EQ(f[0].height(), 100);
    EXPECT_EQ(f[1].height(), 80);
}

// Each case asks for both limits of one divider, with 10 proposed as the minimum and 1000 as the
// maximum. These two values come back unchanged where a rule does not apply, as for other split
// views or a divider the main view does not have.
TEST(MyDocumentSplitViewRulesTest, DividerLimits)
{
    const auto mainGeometry = sideBySide(1400, 800, 396, 198);
    const QRectF middle = mainGeometry.subviews[1];
    MyDocumentSplitViewState blocks;
    blocks.leftPanelHasBlock = true;
    blocks.rightPanelHasBlock = true;
    // The list follows the panels from left to right, leaving out a panel without a block. With
    // both present, the right panel's width is therefore the second entry.
    blocks.blockMinimumWidths = { 396, 198 };
    MyDocumentSplitViewState rightOnly;
    rightOnly.rightPanelHasBlock = true;
    rightOnly.blockMinimumWidths = { 594 };
    const MyDocumentSplitViewState empty;

    // One geometry serves both views with two subviews. Its width of 900 matters for the identity
    // view, whose upper limit is counted back from the right edge: 900 - 360 - 5 = 535.
    const auto geometry2 = [] {
        MyDocumentSplitViewGeometry g;
        g.size = QSizeF(900, 500);
        g.dividerThickness = Divider;
        g.subviews = { QRectF(0, 0, 250, 500), QRectF(255, 0, 645, 500) };
        return g;
    }();
    const auto stackGeometry = stack(800, 200, 150);
    // This zone runs from 205 to 355. The first divider may go down to 355 - 80 = 275, where the
    // unions zone still has its floor, and the second may not rise above 205 + 80 + 5 = 290.
    const QRectF unions = stackGeometry.subviews[1];

    struct Case {
        const char *name;
        View view;
        MyDocumentSplitViewState state;
        MyDocumentSplitViewGeometry geometry;
        int divider;
        qreal min, max;
    };
    const Case cases[] = {
        // The left panel no narrower than its block, the middle no narrower than 566.
        { "main 0", View::Main, blocks, mainGeometry, 0, 396, middle.right() - 566 },
        { "main 1", View::Main, blocks, mainGeometry, 1, middle.left() + 566, 1000 - 198 },
        // Without a left block, the right panel's block is the manager's first.
        { "main 1, right block only", View::Main, rightOnly, mainGeometry, 1, 1400 - 594 - Divider,
            1000 - 594 },
        { "main 0, no blocks", View::Main, empty, mainGeometry, 0, 0, 1000 },
        { "main 1, no blocks", View::Main, empty, mainGeometry, 1, 764, 1399 },
        { "main, another divider", View::Main, blocks, mainGeometry, 2, 10, 1000 },
        { "family core", View::FamilyCore, empty, geometry2, 0, 200, 380 },
        { "identity", View::Identity, empty, geometry2, 0, 175, 900 - 360 - Divider },
        // Each zone above a divider keeps its floor; the events zone keeps 235.
        { "stack 0", View::PersonEntryStack, stackState(), stackGeometry, 0, 100, unions.bottom() - 80 },
        { "stack 1", View::PersonEntryStack, stackState(), stackGeometry, 1, unions.top() + 80 + Divider,
            800 - 235 },
        { "other", View::Other, blocks, mainGeometry, 0, 10, 1000 },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Rules::constrainMinCoordinate(c.view, c.state, c.geometry, 10, c.divider), c.min) << c.name;
        EXPECT_EQ(Rules::constrainMaxCoordinate(c.view, c.state, c.geometry, 1000, c.divider), c.max)
            << c.name;
    }

    // A narrow window: the limits fall back to the blocks and the floors.
    const auto narrow = sideBySide(900, 800, 396, 198);
    // The middle ends at 697, so keeping 566 points for it would put the limit at 131, inside the
    // left block. The block's 396 wins, and the divider can always reach its own minimum.
    EXPECT_EQ(Rules::constrainMaxCoordinate(View::Main, blocks, narrow, 1000, 0), 396);
    // Leaving the middle 566 points would mean 401 + 566 = 967, beyond the window. The limit drops
    // to 697, where the right block still fits.
    EXPECT_EQ(Rules::constrainMinCoordinate(View::Main, blocks, narrow, 10, 1), 900 - 198 - Divider);
    const auto shortStack = stack(500, 200, 150);
    // The unions zone ends at 155 here, and 155 - 80 = 75 would squeeze the identity zone below
    // its floor, so the limit stays at 100.
    EXPECT_EQ(
        Rules::constrainMaxCoordinate(View::PersonEntryStack, stackState(), stack(500, 100, 50), 1000, 0),
        100);
    // The usual limit of 290 would leave the events zone less than 235 points in a stack of 500,
    // so the lower value, 260, applies.
    EXPECT_EQ(Rules::constrainMinCoordinate(View::PersonEntryStack, stackState(), shortStack, 10, 1),
        500 - 235 - Divider);

    // A block the manager does not list counts as no width rather than a crash.
    MyDocumentSplitViewState missing = blocks;
    // Both panels still claim a block, but the list holds one width, so the right panel's entry
    // does not exist. Nothing is taken off the proposed 1000.
    missing.blockMinimumWidths = { 396 };
    EXPECT_EQ(Rules::constrainMaxCoordinate(View::Main, missing, mainGeometry, 1000, 1), 1000);
}

// An empty rectangle leaves no area for the mouse to hit. In the main view, divider 0 depends on
// the left side and divider 1 on the right one; the other views ignore the collapsed flags, even
// when both are set.
TEST(MyDocumentSplitViewRulesTest, DividersBesideHiddenSidesCannotBeGrabbed)
{
    const QRectF proposed(396, 0, 5, 800);
    const QRectF drawn(396, 0, 5, 800);
    struct Case {
        View view;
        bool leftHidden, rightHidden;
        int divider;
        bool grabbable;
    };
    const Case cases[] = {
        { View::Main, true, false, 0, false },
        { View::Main, true, false, 1, true },
        { View::Main, false, true, 1, false },
        { View::Main, false, true, 0, true },
        { View::Main, false, false, 0, true },
        { View::FamilyCore, true, true, 0, true },
        { View::PersonEntryStack, true, true, 1, true },
    };
    for (const Case &c : cases) {
        MyDocumentSplitViewState state;
        state.leftPanelCollapsed = c.leftHidden;
        state.rightPanelCollapsed = c.rightHidden;
        const QRectF rect = Rules::effectiveRect(c.view, state, proposed, drawn, c.divider);
        EXPECT_EQ(rect.isEmpty(), !c.grabbable) << int(c.view) << c.divider;
        if (c.grabbable) {
            // A divider that can be grabbed keeps the proposed area in full, so the rule either
            // leaves the rectangle alone or empties it.
            EXPECT_EQ(rect, proposed);
        }
    }
}

} // namespace
