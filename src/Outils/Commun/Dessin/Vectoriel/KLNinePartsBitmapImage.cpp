#include "KLNinePartsBitmapImage.h"

#include <QPainter>
#include <QRectF>

#include <cmath>

namespace
{

// QImage's own limit on a side; a larger request gives a null image.
constexpr double kMaxSide = 32767;

void drawPart(QPainter &painter, const QImage &part, const QRectF &rect)
{
    if (part.isNull() || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    painter.drawImage(rect, part);
}

} // namespace

QImage KLNinePartsBitmapImage::compositeImageWithSize(const QSizeF &size, double largeurCadre) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0) || w > kMaxSide || h > kMaxSide)
        return {};
    QImage image(int(std::ceil(w)), int(std::ceil(h)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);

    double corner = largeurCadre > 0 ? std::ceil(largeurCadre) : std::ceil(h * m_ratioAngleHauteurImage);
    if (!std::isfinite(corner))
        corner = 0;
    // The top row takes the middle width lifted to a whole number, the
    // bottom row and the centre the exact one.
    const double middle = std::ceil(w - 2 * corner);
    const double inner = w - 2 * corner;
    const double side = h - 2 * corner;

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Parts at fractional places share the pixels they fall in.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    drawPart(painter, m_imgHautGauche, QRectF(0, 0, corner, corner));
    drawPart(painter, m_imgHautDroit, QRectF(corner + middle, 0, corner, corner));
    drawPart(painter, m_imgBasDroit, QRectF(w - corner, h - corner, corner, corner));
    drawPart(painter, m_imgBasGauche, QRectF(0, h - corner, corner, corner));
    drawPart(painter, m_imgGauche, QRectF(0, corner, corner, side));
    drawPart(painter, m_imgDroite, QRectF(w - corner, corner, corner, side));
    drawPart(painter, m_imgHaut, QRectF(corner, 0, middle, corner));
    drawPart(painter, m_imgBas, QRectF(corner, h - corner, inner, corner));
    drawPart(painter, m_imgFond, QRectF(corner, corner, inner, side));
    painter.end();
    return image;
}
