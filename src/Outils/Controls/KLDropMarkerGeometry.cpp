/*
 * Computes the marker's circle and bar as plain rectangles and paints them. Both factories only
 * choose the edges and the two tops; a shared helper then joins the bar to the circle's right
 * side, so that drawing needs nothing but the stored rectangles.
 */
#include "Outils/Controls/KLDropMarkerGeometry.h"

#include <QPainter>

#include <algorithm>

namespace
{

KLDropMarkerGeometry markerAt(double left, double circleTop, double right, double barTop)
{
    KLDropMarkerGeometry marker;
    marker.circle = QRectF(left, circleTop, KLDropMarkerGeometry::kCircle, KLDropMarkerGeometry::kCircle);
    const double barLeft = left + KLDropMarkerGeometry::kCircle;
    // Where the right edge falls short of the circle, the bar gets width 0 instead of a negative
    // one.
    marker.bar = QRectF(barLeft, barTop, std::max(0.0, right - barLeft), KLDropMarkerGeometry::kBarHeight);
    return marker;
}

} // namespace

KLDropMarkerGeometry KLDropMarkerGeometry::alongTop(const QRectF &bounds)
{
    // The bar lies half a point above the circle's centre line.
    return markerAt(bounds.left() + 3, bounds.top() + 1, bounds.right(), bounds.top() + 3);
}

KLDropMarkerGeometry KLDropMarkerGeometry::atLine(
    const QRectF &bounds, double lineY, double leftMargin, double rightMargin)
{
    double circleTop = lineY - kCircle / 2;
    circleTop = std::min(circleTop, bounds.bottom() - kCircle - 1);
    // The top limit is applied last, so it wins in bounds too short for both. With bounds from 0
    // to 100 and a line at 99, the circle's top goes from 95.5 to 92, and the bar follows it to
    // 94.5.
    circleTop = std::max(circleTop, bounds.top() + 1);
    return markerAt(bounds.left() + leftMargin, circleTop, bounds.right() - rightMargin,
        circleTop + kCircle / 2 - kBarHeight / 2);
}

void KLDropMarkerGeometry::draw(QPainter &painter, const QColor &color) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, kPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    painter.fillRect(bar, color);
    painter.restore();
}
