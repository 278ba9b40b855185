/*
 * Places a menu item's icon and frame from the view's bounds alone: a view 60 high at the origin
 * has its icon at (13, 14).
 */
#include "Outils/Controls/KLMenuItemViewGeometry.h"

QRectF KLMenuItemViewGeometry::iconFrame(const QRectF &bounds)
{
    return QRectF(bounds.left() + IconLeft, bounds.bottom() - IconBottom - IconSize, IconSize, IconSize);
}

QRectF KLMenuItemViewGeometry::frame(const QRectF &bounds)
{
    return bounds.adjusted(4, 2, -4, -2);
}
