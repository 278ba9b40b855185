/*
 * Works out where a picture and its two borders go in a slide, draws the slide from that, and
 * separately writes images as JPEG. diapoGeometry is arithmetic only; diapoWithImage paints the
 * rectangles it returns, with the same border widths.
 */
#include "Outils/Categories/KLImageCat.h"

#include <QImageWriter>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace
{

// The grey of the slide and, so that neither shows against it and only their
// widths move the picture inwards, of both borders.
QColor slideGrey()
{
    return QColor::fromRgbF(0.85f, 0.85f, 0.85f, 1.0f);
}

} // namespace

namespace KLImageCat
{

std::optional<KLDiapoGeometry> diapoGeometry(const QSizeF &pictureSize, const QSizeF &size, float marge,
    float whiteBorderWidth, float blackBorderWidth)
{
    const double width = size.width();
    const double height = size.height();
    // Written as negated comparisons so that a NaN size is turned away too.
    if (!(width > 0) || !(height > 0) || !(pictureSize.width() > 0) || !(pictureSize.height() > 0))
        return std::nullopt;

    KLDiapoGeometry geometry;
    const double ratio = pictureSize.width() / pictureSize.height();
    float x = marge;
    float y = marge;
    // Only one direction gets extra space. A square picture in a 200 x 100 slide with margin 10
    // has ratio 1 against 2, so x = 10 + (180 - 80) / 2 = 60 and y stays 10.
    if (ratio <= width / height)
        x = std::round(float(marge + ((width - 2 * marge) - (height - 2 * marge) * ratio) / 2));
    else
        y = std::round(float(marge + ((height - 2 * marge) - (width - 2 * marge) / ratio) / 2));

    // The 1 taken off allows for the outline, which with a pen of width 1 covers one pixel more
    // than its rectangle: here 200 - 120 - 1 = 79.
    double w = width - 2 * x - 1;
    double h = height - 2 * y - 1;
    if (whiteBorderWidth > 0) {
        geometry.innerBorder = QRectF(x, y, w, h);
        x += whiteBorderWidth;
        y += whiteBorderWidth;
    }
    // Measured again from the moved origin, so the inner border narrows both sides: a width of 2
    // gives x = 62 and w = 75.
    w = width - 2 * x - 1;
    h = height - 2 * y - 1;
    if (blackBorderWidth > 0) {
        geometry.outerBorder = QRectF(x, y, w, h);
        x += blackBorderWidth;
        y += blackBorderWidth;
    }
    double pictureWidth = w - blackBorderWidth;
    double pictureHeight = h - blackBorderWidth;
    // With a border missing the pixel is given back: without borders the picture is 80 wide, the
    // full space between the margins.
    if (whiteBorderWidth <= 0 || blackBorderWidth <= 0) {
        pictureWidth += 1;
        pictureHeight += 1;
    }
    geometry.picture = QRectF(x, y, pictureWidth, pictureHeight);
    return geometry;
}

QImage diapoWithImage(
    const QImage &image, const QSizeF &size, float marge, float whiteBorderWidth, float blackBorderWidth)
{
    if (image.isNull())
        return QImage();
    const std::optional<KLDiapoGeometry> geometry
        = diapoGeometry(image.size(), size, marge, whiteBorderWidth, blackBorderWidth);
    if (!geometry)
        return QImage();

    // Rounded up so that a fractional size is wholly covered: 99.5 points take 100 pixels.
    QImage slide(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    slide.fill(Qt::transparent);
    QPainter painter(&slide);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(slideGrey());
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 8, 8);

    painter.setBrush(Qt::NoBrush);
    const auto stroke = [&](const QRectF &rect, float lineWidth) {
        // A border without width has an empty rectangle; a pen of width 0 would still draw a thin
        // line.
        if (rect.isEmpty())
            return;
        painter.setPen(QPen(slideGrey(), lineWidth));
        painter.drawRect(rect);
    };
    stroke(geometry->innerBorder, whiteBorderWidth);
    stroke(geometry->outerBorder, blackBorderWidth);

    const QRectF &target = geometry->picture;
    // Wide margins or borders can leave less than a pixel, and the slide then has no picture.
    if (target.width() >= 1 && target.height() >= 1) {
        // The proportions were settled by the geometry, so the picture is simply stretched to the
        // rounded target.
        const QImage scaled = image.scaled(QSize(qRound(target.width()), qRound(target.height())),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(1.0);
        painter.drawImage(target.topLeft(), scaled);
    }
    painter.end();
    return slide;
}

bool saveAsJpegAtURL(const QImage &image, const QUrl &url)
{
    if (image.isNull() || !url.isLocalFile())
        return false;
    // This format has no alpha, so the picture is blended onto white first.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The block ends the painter before the writer reads the image.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    // Naming the format makes the file a JPEG whatever its extension.
    QImageWriter writer(url.toLocalFile(), "jpeg");
    writer.setQuality(90);
    return writer.write(flat);
}

} // namespace KLImageCat
