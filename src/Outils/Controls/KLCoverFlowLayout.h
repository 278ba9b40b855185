#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// Where the cover-flow browser draws its pictures: the picture at the scroll
// position faces the viewer in the middle; the others stand turned towards
// the middle on either side, closer together the farther they are. The
// position is fractional while the browser scrolls from one picture to the
// next.
class KLCoverFlowLayout
{
public:
    struct Item {
        int index;
        QRectF rect; // the picture's square before it is turned
        double angle; // degrees about the vertical axis; > 0 turns the right edge away
    };

    KLCoverFlowLayout(QSizeF area, int count, double position);

    // The side of a picture's square.
    double itemSide() const;
    // The top of the pictures and the place of the caption under them.
    double itemTop() const;
    double captionTop() const { return itemTop() + itemSide() + 8; }
    // The pictures in drawing order: the farthest first, the middle one last.
    QList<Item> itemsInDrawingOrder() const;
    // The picture under a point (the nearest to the viewer first), or -1.
    int itemAt(QPointF point) const;

    static constexpr double kSideAngle = 60.0;

private:
    Item itemFor(int index) const;

    QSizeF m_area;
    int m_count;
    double m_position;
};
