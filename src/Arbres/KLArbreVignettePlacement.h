#pragma once

#include <QRectF>
#include <QSizeF>

// Where the box preview draws its picture of a box: the view's bounds less
// one point on every side, the picture scaled by the smaller of the two
// ratios (inset width / picture width, inset height / picture height) so
// that it fits whole and keeps its proportions, enlarged or reduced, and
// centred in the inset rectangle.
class KLArbreVignettePlacement
{
public:
    // The margin left free on every side of the view.
    static constexpr double kMarge = 1;

    // The scale that fits the picture into the inset bounds; 0 when the
    // picture has no area or the view leaves no room.
    static double echelle(const QSizeF &bounds, const QSizeF &image);
    // The rectangle the picture is drawn into, in the view's coordinates
    // (origin at the top left); empty when nothing is to be drawn.
    static QRectF rectangle(const QSizeF &bounds, const QSizeF &image);
};
