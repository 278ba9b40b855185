/*
 * Checks where a cell's image and text go: the image sits 1.5 points in from the top left corner,
 * and the text starts 2.25 points after the image and runs to the cell's right edge.
 */
#include "Outils/Controls/KLTextAndImageCellGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLTextAndImageCellGeometry, ImageBeforeTheText)
{
    const QRectF cell(0, 30, 200, 20);
    EXPECT_EQ(KLTextAndImageCellGeometry::imageFrame(cell, QSizeF(16, 16)), QRectF(1.5, 31.5, 16, 16));
    const QRectF text = KLTextAndImageCellGeometry::textFrame(cell, true, QSizeF(16, 16));
    EXPECT_DOUBLE_EQ(text.x(), 19.75);
    EXPECT_DOUBLE_EQ(text.width(), 180.25);
    EXPECT_DOUBLE_EQ(text.y(), 30);
    EXPECT_DOUBLE_EQ(text.height(), 20);
    // Without an image the text has the whole cell.
    EXPECT_EQ(KLTextAndImageCellGeometry::textFrame(cell, false, QSizeF()), cell);
}

}
