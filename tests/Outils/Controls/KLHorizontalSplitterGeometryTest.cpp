/*
 * Checks where the splitter draws its dimple and how a mouse movement becomes a whole number of
 * points.
 */
#include "Outils/Controls/KLHorizontalSplitterGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLHorizontalSplitterGeometryTest, DimpleSitsInTheMiddleOnWholePoints)
{
    EXPECT_EQ(KLHorizontalSplitterGeometry::dimpleRect(QRectF(0, 0, 300, 8)), QRectF(148, 2, 4, 4));
    // Halves round up: (301 - 4) / 2 = 148.5 gives 149, and (9 - 4) / 2 = 2.5 gives 3.
    EXPECT_EQ(KLHorizontalSplitterGeometry::dimpleRect(QRectF(0, 0, 301, 9)), QRectF(149, 3, 4, 4));
    EXPECT_EQ(KLHorizontalSplitterGeometry::dimpleRect(QRectF(10, 20, 100, 8)), QRectF(58, 22, 4, 4));
}

TEST(KLHorizontalSplitterGeometryTest, OffsetIsPositiveUpwardsAndCutTowardZero)
{
    const QPointF down(50, 100);
    struct Case {
        qreal y;
        int offset;
    };
    // Downwards, -10.7 becomes -10 and not -11. The sideways move from 50 to 80 does not count.
    const Case cases[] = {
        { 100 - 10.7, 10 }, // up
        { 100 + 10.7, -10 }, // down
        { 100 - 0.9, 0 },
        { 100, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLHorizontalSplitterGeometry::dragOffset(down, QPointF(80, c.y)), c.offset) << c.y;
}

} // namespace
