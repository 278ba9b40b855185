#include "Outils/Controls/KLMenuItemViewGeometry.h"
#include "Outils/Controls/KLTabViewItemGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLMenuItemViewGeometry, IconStaysLowAtTheLeftInsideTheFrame)
{
    for (const QRectF bounds : { QRectF(0, 0, 200, 58), QRectF(0, 0, 200, 90), QRectF(10, 20, 120, 70) }) {
        const QRectF icon = KLMenuItemViewGeometry::iconFrame(bounds);
        const QRectF frame = KLMenuItemViewGeometry::frame(bounds);
        SCOPED_TRACE(bounds.height());
        EXPECT_EQ(icon.size(), QSizeF(34, 34));
        EXPECT_EQ(icon.left() - bounds.left(), 13);
        // Measured from the bottom edge, not from the top.
        EXPECT_EQ(bounds.bottom() - icon.bottom(), 12);
        EXPECT_TRUE(frame.contains(icon));
        EXPECT_EQ(frame.left() - bounds.left(), 4);
        EXPECT_EQ(bounds.right() - frame.right(), 4);
        EXPECT_EQ(frame.top() - bounds.top(), 2);
        EXPECT_EQ(bounds.bottom() - frame.bottom(), 2);
    }
    // A taller view has the icon further down, with more room above it.
    EXPECT_GT(KLMenuItemViewGeometry::iconFrame(QRectF(0, 0, 200, 90)).top(),
        KLMenuItemViewGeometry::iconFrame(QRectF(0, 0, 200, 58)).top());
}

TEST(KLTabViewItemGeometry, ImageJustLeftOfTheLabel)
{
    const QRectF label(40, 6, 50, 14);
    const QRectF image = KLTabViewItemGeometry::imageFrame(label);
    EXPECT_EQ(image.size(), QSizeF(6, 12));
    EXPECT_EQ(image.right(), label.left());
    EXPECT_FALSE(image.intersects(label));
    // Beside the label, reaching 1 point below its lower edge.
    EXPECT_EQ(image.bottom(), label.bottom() + 1);
    EXPECT_LT(image.top(), label.bottom());
    EXPECT_GT(image.top(), label.top());
    // The image follows the label.
    EXPECT_EQ(KLTabViewItemGeometry::imageFrame(label.translated(30, 10)), image.translated(30, 10));
}

} // namespace
