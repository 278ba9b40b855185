#pragma once

#include <QRectF>

// Where the custom view of a menu item draws its icon and its frame, in the
// view's top-down coordinates.
class KLMenuItemViewGeometry
{
public:
    static constexpr qreal IconSize = 34.0;
    static constexpr qreal IconLeft = 13.0;
    // The icon's lower edge stands this far above the view's lower edge.
    static constexpr qreal IconBottom = 12.0;

    // A 34-point square, 13 points from the left edge and 12 points above the
    // bottom edge, so that a taller view keeps the icon low.
    static QRectF iconFrame(const QRectF &bounds);
    // The bounds inset by 4 points at the left and right and 2 at the top and
    // bottom.
    static QRectF frame(const QRectF &bounds);
};
