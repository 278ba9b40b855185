/*
 * Places the splitter's dimple and measures its drags, using whole-number offsets.
 */
#include "Outils/Controls/KLHorizontalSplitterGeometry.h"

#include <cmath>

QRectF KLHorizontalSplitterGeometry::dimpleRect(const QRectF &bar)
{
    // Halves round away from zero: a bar 101 wide gives 48.5, hence 49.
    const qreal x = bar.x() + std::floor(std::round(bar.width() / 2 - 2));
    const qreal y = bar.y() + std::round(bar.height() / 2 - 2);
    return QRectF(x, y, 4, 4);
}

int KLHorizontalSplitterGeometry::dragOffset(const QPointF &downPoint, const QPointF &current)
{
    return static_cast<int>(std::trunc(downPoint.y() - current.y()));
}
