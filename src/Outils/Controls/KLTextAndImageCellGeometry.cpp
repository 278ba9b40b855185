/*
 * Divides a cell between image and text: in a cell 100 wide at x 0, a 16-wide image spans 1.5 to
 * 17.5 and the text starts at 19.75, 80.25 wide.
 */
#include "Outils/Controls/KLTextAndImageCellGeometry.h"

QRectF KLTextAndImageCellGeometry::imageFrame(const QRectF &interior, const QSizeF &imageSize)
{
    return QRectF(interior.x() + 1.5, interior.y() + 1.5, imageSize.width(), imageSize.height());
}

QRectF KLTextAndImageCellGeometry::textFrame(const QRectF &interior, bool hasImage, const QSizeF &imageSize)
{
    if (!hasImage)
        return interior;
    const qreal offset = imageSize.width() + 3.75;
    return QRectF(interior.x() + offset, interior.y(), interior.width() - offset, interior.height());
}
