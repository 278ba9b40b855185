/*
 * Paints two square placeholder portraits with one drawing routine that takes only a background
 * and a figure colour.
 */
#include "Arbres/Arbre/KLArbreSilhouettes.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr int kSide = 96;

// A head over rounded shoulders in a darker shade on a light background.
QImage drawSilhouette(const QColor &fond, const QColor &figure)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    painter.drawEllipse(QRectF(kSide * 0.32, kSide * 0.14, kSide * 0.36, kSide * 0.40));
    QPainterPath shoulders;
    // The curve starts and ends on the bottom edge and peaks at about 0.715 of the side, below the
    // head, which ends at 0.54: a band of background separates them.
    shoulders.moveTo(kSide * 0.10, kSide);
    shoulders.cubicTo(kSide * 0.10, kSide * 0.62, kSide * 0.90, kSide * 0.62, kSide * 0.90, kSide);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    return image;
}
} // namespace

QImage KLArbreSilhouettes::silhouetteHomme()
{
    // Drawn at the first call; later calls return a copy sharing its pixels.
    static const QImage image = drawSilhouette(QColor(221, 232, 245), QColor(120, 146, 181));
    return image;
}

QImage KLArbreSilhouettes::silhouetteFemme()
{
    static const QImage image = drawSilhouette(QColor(245, 226, 234), QColor(186, 125, 150));
    return image;
}
