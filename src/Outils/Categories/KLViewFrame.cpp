/*
 * Finds the centre of a turned frame by rotating its half diagonal about the origin.
 */
#include "Outils/Categories/KLViewFrame.h"

#include <cmath>
#include <numbers>

namespace KLViewCat
{

QPointF centreFrame(const QRectF &frame, double frameRotation)
{
    const double theta = frameRotation * std::numbers::pi / 180.0;
    const double halfWidth = frame.width() / 2;
    const double halfHeight = frame.height() / 2;
    if (theta == 0)
        return QPointF(frame.x() + halfWidth, frame.y() + halfHeight);
    const double diagonal = std::hypot(halfWidth, halfHeight);
    // A frame without size would divide by zero below.
    if (diagonal == 0)
        return frame.topLeft();
    // Angle of the half diagonal before turning. An 80 by 60 frame at (0, 0) has a diagonal of 50;
    // turned by 90 degrees, its centre is (-30, 40).
    const double alpha = std::asin(halfHeight / diagonal);
    return QPointF(
        frame.x() + diagonal * std::cos(theta + alpha), frame.y() + diagonal * std::sin(theta + alpha));
}

} // namespace KLViewCat
