/*
 * Stateless helpers on sizes, points and rectangles; the two that keep proportions choose the side
 * that limits the result.
 */
#include "Outils/Categories/KLGeometrie.h"

#include <cmath>
#include <limits>

bool tailleVide(double width, double height)
{
    return width <= 0 || height <= 0;
}

QSizeF tailleProportionnelleDansTaille(const QSizeF &size, const QSizeF &bound)
{
    constexpr float largest = std::numeric_limits<float>::max();
    // A zero side gets the largest factor, so that the other side's factor is the one chosen
    // below.
    const float horizontal = size.width() == 0 ? largest : float(bound.width() / size.width());
    const float vertical = size.height() == 0 ? largest : float(bound.height() / size.height());
    // The smaller factor fits both sides: 200 x 100 in 100 x 100 gives 0.5 and 1, hence 100 x 50.
    const float factor = std::fabs(vertical) > std::fabs(horizontal) ? horizontal : vertical;
    return QSizeF(size.width() * factor, size.height() * factor);
}

QPointF creePoint(double x, double y)
{
    return QPointF(x, y);
}

QPointF pointMilieu(const QPointF &a, const QPointF &b)
{
    return creePoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

QRectF rectMultiplie(const QRectF &rect, double factor)
{
    return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor);
}

QRectF rectProportionnelCentre(double width, double height, const QRectF &rect)
{
    const double ratio = width / height;
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // The rectangle is too wide, so its height is kept: 200 x 100 at ratio 1 gives 100 x 100,
    // moved right by 50.
    if (w / h > ratio)
        return QRectF(x + (w - h * ratio) / 2, y, h * ratio, h);
    return QRectF(x, y + (h - w / ratio) / 2, w, w / ratio);
}
