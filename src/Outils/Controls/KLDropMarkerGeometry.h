#pragma once

#include <QRectF>

class QColor;
class QPainter;

// The drop-position marker of the image view and of the drag overlay: a
// small circle of 7 points stroked 2 points wide, followed on its right by a
// bar 2 points high. Positions are in the view's
// coordinates (y downwards).
struct KLDropMarkerGeometry {
    QRectF circle;
    QRectF bar;

    // Strokes the circle and fills the bar in the colour.
    void draw(QPainter &painter, const QColor &color) const;

    static constexpr double kCircle = 7.0;
    static constexpr double kBarHeight = 2.0;
    static constexpr double kPenWidth = 2.0;

    // The image view's marker along its top edge: the circle 3 points from the
    // left and 1 point under the top, the bar from its right to the right edge.
    static KLDropMarkerGeometry alongTop(const QRectF &bounds);

    // The overlay's marker centred on the line lineY, between the margins;
    // the circle stays at least 1 point inside the top and bottom edges.
    static KLDropMarkerGeometry atLine(
        const QRectF &bounds, double lineY, double leftMargin, double rightMargin);
};
