/*
 * Checks the size and visibility rules of a palette controller as plain functions of numbers and
 * rectangles, so no palette or window is made. One rule fits the palette to its content, one
 * accepts or refuses an unfolded height, and one decides whether a palette counts as visible.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteControllerRules.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLPaletteControllerRules;

TEST(KLPaletteControllerRules, ThePaletteGrowsAndShrinksWithItsContent)
{
    // What surrounds the box keeps its height: 124 - 92 = 32, so content of 192 gives a palette of
    // 224, and content of 50 gives 82.
    const ContentFit taller = fitContent(QSize(198, 124), QRect(0, 24, 198, 92), 192);
    EXPECT_EQ(taller.paletteSize, QSize(198, 224));
    EXPECT_EQ(taller.expandedHeight, 224);
    EXPECT_EQ(taller.boxFrame, QRect(0, 24, 198, 192));

    const ContentFit shorter = fitContent(QSize(198, 124), QRect(0, 24, 198, 92), 50);
    EXPECT_EQ(shorter.paletteSize, QSize(198, 82));
    EXPECT_EQ(shorter.boxFrame, QRect(0, 24, 198, 50));
}

TEST(KLPaletteControllerRules, OnlyAResizablePaletteTakesAnUnfoldedHeightOfAtLeastItsMinimum)
{
    EXPECT_TRUE(acceptsExpandedHeight(true, 64, 64));
    EXPECT_TRUE(acceptsExpandedHeight(true, 64, 500));
    EXPECT_FALSE(acceptsExpandedHeight(true, 64, 63));
    // A fixed palette refuses even a height well above the minimum.
    EXPECT_FALSE(acceptsExpandedHeight(false, 64, 500));
}

TEST(KLPaletteControllerRules, APaletteIsVisibleUnfoldedInItsColumnAndWithinItsWindowsWidth)
{
    struct Case {
        const char *name;
        bool expanded;
        bool inItsColumn;
        int left;
        bool visible;
    };
    // A window 1200 wide whose left side panel is 396 wide.
    const int width = 1200;
    // Only the palette's left edge is compared with the window: from 0 to 1199 counts as inside,
    // 1200 does not.
    const Case cases[] = {
        { "at the window's left edge", true, true, 0, true },
        { "in the right side panel", true, true, 1002, true },
        { "at the last point of the window", true, true, width - 1, true },
        { "folded", false, true, 10, false },
        { "closed: no longer in its column", true, false, 10, false },
        { "one point left of the window", true, true, -1, false },
        { "left side panel hidden", true, true, -397, false },
        { "at the window's right edge", true, true, width, false },
        { "right side panel hidden", true, true, width + 1, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPaletteVisible(c.expanded, c.inItsColumn, c.left, width), c.visible) << c.name;
    // With a width of 0 no left edge can be both at least 0 and below the width.
    EXPECT_FALSE(isPaletteVisible(true, true, 0, 0)) << "a window of no width shows nothing";
}

} // namespace
