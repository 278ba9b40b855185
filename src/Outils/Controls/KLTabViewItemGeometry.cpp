/*
 * Sets a tab's image against its label: a label at (50, 4) sized 40 × 15 puts the image at (44,
 * 8).
 */
#include "Outils/Controls/KLTabViewItemGeometry.h"

QRectF KLTabViewItemGeometry::imageFrame(const QRectF &label)
{
    const qreal bottom = label.bottom() + 1;
    return QRectF(label.left() - ImageWidth, bottom - ImageHeight, ImageWidth, ImageHeight);
}
