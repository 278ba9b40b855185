#include "Outils/Controls/ComposantPalettes/KLPaletteControllerRules.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLPaletteControllerRules;

TEST(KLPaletteControllerRules, ThePaletteGrowsAndShrinksWithItsContent)
{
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
    EXPECT_FALSE(acceptsExpandedHeight(false, 64, 500));
}

TEST(KLPaletteControllerRules, APaletteIsVisibleUnfoldedInItsColumnAndNotLeftOfItsWindow)
{
    EXPECT_TRUE(isPaletteVisible(true, true, 0));
    EXPECT_TRUE(isPaletteVisible(true, true, 800));
    EXPECT_FALSE(isPaletteVisible(false, true, 10));
    EXPECT_FALSE(isPaletteVisible(true, false, 10));
    EXPECT_FALSE(isPaletteVisible(true, true, -1));
}

} // namespace
