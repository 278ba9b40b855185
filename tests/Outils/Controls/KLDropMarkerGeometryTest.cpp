#include "Outils/Controls/KLDropMarkerGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLDropMarkerGeometryTest, TheImageViewMarkerRunsAlongTheTopEdge)
{
    const QRectF bounds(0, 0, 120, 40);
    const KLDropMarkerGeometry marker = KLDropMarkerGeometry::alongTop(bounds);
    // The circle: 3 points from the left, its top 1 point under the top edge.
    EXPECT_EQ(marker.circle, QRectF(3, 1, 7, 7));
    // The bar starts where the circle ends and runs to the right edge, in
    // the circle's height.
    EXPECT_DOUBLE_EQ(marker.bar.left(), marker.circle.right());
    EXPECT_DOUBLE_EQ(marker.bar.right(), bounds.right());
    EXPECT_DOUBLE_EQ(marker.bar.height(), 2);
    EXPECT_GT(marker.bar.top(), marker.circle.top());
    EXPECT_LT(marker.bar.bottom(), marker.circle.bottom());
}

TEST(KLDropMarkerGeometryTest, TheOverlayMarkerIsCentredOnItsLineAndStaysInside)
{
    const QRectF bounds(0, 0, 200, 100);
    // A line inside the view: the circle and the bar are centred on it.
    const KLDropMarkerGeometry middle = KLDropMarkerGeometry::atLine(bounds, 40, 20, 5);
    EXPECT_DOUBLE_EQ(middle.circle.center().y(), 40);
    EXPECT_DOUBLE_EQ(middle.bar.center().y(), 40);
    EXPECT_DOUBLE_EQ(middle.circle.left(), 20);
    // Between the margins: from 20 + 7 over 200 - 20 - 7 - 5 points.
    EXPECT_DOUBLE_EQ(middle.bar.left(), 27);
    EXPECT_DOUBLE_EQ(middle.bar.width(), 168);

    // A line on the top edge: the circle comes 1 point inside it.
    EXPECT_DOUBLE_EQ(KLDropMarkerGeometry::atLine(bounds, 0, 20, 5).circle.top(), bounds.top() + 1);
    // A line beyond the bottom edge: the circle ends 1 point inside it.
    EXPECT_DOUBLE_EQ(KLDropMarkerGeometry::atLine(bounds, 500, 20, 5).circle.bottom(), bounds.bottom() - 1);
}

} // namespace
