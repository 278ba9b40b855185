#pragma once

#include <QPointF>
#include <QRectF>

// What the splitter between two palettes decides without drawing: where its
// dimple stands and the offset a drag reports (y downwards, as widgets have it).
class KLHorizontalSplitterGeometry
{
public:
    // The 4 x 4 dimple in the middle of a bar, on whole points.
    static QRectF dimpleRect(const QRectF &bar);
    // The offset of a drag from the press point to the current point, in
    // window coordinates: positive when the mouse went up, cut toward zero.
    static int dragOffset(const QPointF &downPoint, const QPointF &current);
};
