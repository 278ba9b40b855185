/*
 * Checks the state behind a foldable palette without making a widget: its heights folded and
 * unfolded, the rule that starts a drag, and the size and hot spot of the drag image. Tests that
 * need a laid-out palette begin with loaded(), which passes in the total height and the top of the
 * box. The drag image functions are static and need no state.
 */
#include "Outils/Controls/ComposantPalettes/KLExpandablePaletteState.h"

#include <gtest/gtest.h>

namespace
{

// A palette of the shipped layout: 124 points high, its box 24 points down.
KLExpandablePaletteState loaded()
{
    KLExpandablePaletteState state;
    state.layoutLoaded(124, 24);
    return state;
}

TEST(KLExpandablePaletteState, TheLayoutGivesTheFoldedUnfoldedAndMinimumHeights)
{
    KLExpandablePaletteState state = loaded();
    EXPECT_TRUE(state.expanded());
    EXPECT_TRUE(state.resizable());
    EXPECT_FALSE(state.didExpandCollapse());
    EXPECT_EQ(state.expandedHeight(), 124);
    EXPECT_EQ(state.collapsedHeight(), 24);
    EXPECT_EQ(state.minHeight(), 64);
    EXPECT_EQ(state.heightForState(), 124);

    // The unfolded height outlives a fold: 300 is kept while the palette shows 24, and comes back
    // at the second toggle.
    state.setExpandedHeight(300);
    state.toggleByUser();
    EXPECT_FALSE(state.expanded());
    EXPECT_TRUE(state.didExpandCollapse());
    EXPECT_EQ(state.heightForState(), 24);
    state.toggleByUser();
    EXPECT_EQ(state.heightForState(), 300);
    // The box takes what the title band and the bottom splitter leave.
    EXPECT_EQ(state.unfoldedBoxFrame(198, 8), QRect(0, 24, 198, 268));
    // 300 less the 24 above the box leaves 276; a splitter of 8 brings it down to the 268 expected
    // above.
    EXPECT_EQ(state.unfoldedBoxFrame(198, 0), QRect(0, 24, 198, 276));
}

TEST(KLExpandablePaletteState, ADragStartsOnlyFromTheDragZoneOnceThePointerMovedTwoPoints)
{
    EXPECT_EQ(KLExpandablePaletteState::dragZone(198), QRect(0, 0, 198, 19));
    const struct {
        const char *what;
        bool fauxModal;
        bool inZone;
        bool draggable;
        QPointF current;
        bool starts;
    } cases[] = {
        { "two points down", false, true, true, { 10, 7 }, true },
        { "1.9 points", false, true, true, { 11.9, 5 }, false },
        { "diagonal of 1.98", false, true, true, { 11.4, 6.4 }, false },
        { "diagonal of 2.12", false, true, true, { 11.5, 6.5 }, true },
        { "outside the zone", false, false, true, { 40, 40 }, false },
        { "fake-modal window up", true, true, true, { 40, 40 }, false },
        { "not draggable", false, true, false, { 40, 40 }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        KLExpandablePaletteState state = loaded();
        state.setDraggable(c.draggable);
        // The press is at (10, 5) and the distance is a straight line: 1.4 each way is about 1.98
        // and does not start a drag, 1.5 each way is about 2.12 and does. Exactly 2 is enough.
        EXPECT_EQ(state.startsDrag(c.fauxModal, c.inZone, QPointF(10, 5), c.current), c.starts);
    }
}

TEST(KLExpandablePaletteState, TheDragImageIs120PointsWideAndHangsUnderThePointer)
{
    // The proportions are kept: 330 * 120 / 198 = 200.
    EXPECT_EQ(KLExpandablePaletteState::dragImageSize(QSize(198, 330)), QSize(120, 200));
    // An empty view must not lead to a division by its zero width; the height is then 0.
    EXPECT_EQ(KLExpandablePaletteState::dragImageSize(QSize(0, 0)), QSize(120, 0));
    EXPECT_EQ(KLExpandablePaletteState::dragHotSpot(QSize(120, 200)), QPoint(60, 10));
}

} // namespace
