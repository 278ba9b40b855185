#pragma once

#include <QPointF>
#include <QRectF>

// Geometry of frames that are drawn turned about their origin, shared by the
// views and by the tree boxes, which are not widgets.
namespace KLViewCat
{

// The centre of a frame (origin, size) turned by a rotation in degrees about
// its origin, in the coordinates of the frame's parent.
QPointF centreFrame(const QRectF &frame, double frameRotation);

} // namespace KLViewCat
