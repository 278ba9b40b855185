#pragma once

#include <QRectF>
#include <QSizeF>

// Where a text cell that shows a small image before its text puts the image
// and the text, in the top-down coordinates of a table's cells.
class KLTextAndImageCellGeometry
{
public:
    // The image at its own size, 1.5 points in from the left and from the top.
    static QRectF imageFrame(const QRectF &interior, const QSizeF &imageSize);
    // With an image, the text starts 3.75 points after the image's width;
    // without one it takes the whole cell.
    static QRectF textFrame(const QRectF &interior, bool hasImage, const QSizeF &imageSize);
};
