/*
 * Computes the squares and angles of the pictures from their distance to the scroll position,
 * without drawing anything. Hit testing walks the drawing order backwards, so the picture painted
 * on top is the one found.
 */
#include "Outils/Controls/KLCoverFlowLayout.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

KLCoverFlowLayout::KLCoverFlowLayout(QSizeF area, int count, double position)
    : m_area(area)
    , m_count(count)
    , m_position(position)
{
}

double KLCoverFlowLayout::itemSide() const
{
    // For an area of 900 by 400 this is min(240, 300) = 240; the floor of 1 covers an empty area.
    return std::max(1.0, std::min(m_area.height() * 0.6, m_area.width() / 3));
}

double KLCoverFlowLayout::itemTop() const
{
    return m_area.height() * 0.08;
}

KLCoverFlowLayout::Item KLCoverFlowLayout::itemFor(int index) const
{
    const double side = itemSide();
    const double offset = index - m_position;
    // The first step away from the middle moves a picture by 0.6 side and turns it fully; further
    // steps add 0.25 side. With side 240, offsets 1 and 2 lie 144 and 204 from the centre.
    const double near = std::min(std::abs(offset), 1.0);
    const double far = std::max(std::abs(offset) - 1.0, 0.0);
    const double sign = offset < 0 ? -1.0 : 1.0;
    const double centreX = m_area.width() / 2 + sign * (near * 0.6 + far * 0.25) * side;
    const QRectF rect(centreX - side / 2, itemTop(), side, side);
    return Item { index, rect, sign * near * kSideAngle };
}

QList<KLCoverFlowLayout::Item> KLCoverFlowLayout::itemsInDrawingOrder() const
{
    QList<Item> items;
    for (int i = 0; i < m_count; ++i)
        items.append(itemFor(i));
    // At position 2.5, pictures 2 and 3 tie; the stable sort keeps 3 after 2, thus on top.
    std::stable_sort(items.begin(), items.end(), [this](const Item &a, const Item &b) {
        return std::abs(a.index - m_position) > std::abs(b.index - m_position);
    });
    return items;
}

int KLCoverFlowLayout::itemAt(QPointF point) const
{
    const QList<Item> items = itemsInDrawingOrder();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        // A turned picture shows narrower about its centre.
        const double shown = it->rect.width() * std::cos(qDegreesToRadians(it->angle));
        QRectF seen = it->rect;
        seen.setLeft(it->rect.center().x() - shown / 2);
        seen.setWidth(shown);
        if (seen.contains(point))
            return it->index;
    }
    return -1;
}
