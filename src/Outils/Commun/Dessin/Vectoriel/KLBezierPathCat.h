#pragma once

#include <QPainterPath>
#include <QPointF>

// Helpers on outlines.
namespace KLBezierPathCat
{

// Appends the straight segment from the first point to the second as a
// subpath of its own: repeated calls give separate segments, not a polyline.
void addLineFromPoint(QPainterPath &path, const QPointF &from, const QPointF &to);

} // namespace KLBezierPathCat
