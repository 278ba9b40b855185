#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QUrl>

#include <optional>

// Where the parts of a framed slide go (see KLImageCat::diapoWithImage).
struct KLDiapoGeometry {
    QRectF innerBorder; // the rectangle stroked by the inner border (empty when it has no width)
    QRectF outerBorder; // the rectangle stroked by the outer border (empty when it has no width)
    QRectF picture; // where the picture is drawn, at that size
};

// Helpers on images.
namespace KLImageCat
{

// The framed slide geometry of a picture of a size in a slide of a size, with
// a margin and two border widths; nothing when the slide has no area or the
// picture no size.
std::optional<KLDiapoGeometry> diapoGeometry(const QSizeF &pictureSize, const QSizeF &size, float marge,
    float whiteBorderWidth, float blackBorderWidth);

// A new image of the size in points (one pixel a point) in which the picture
// is drawn centred, keeping its proportions, inside a margin, on a grey
// rounded rectangle, after an inner and an outer border. A null image when the
// size has no area or the picture is null.
QImage diapoWithImage(
    const QImage &image, const QSizeF &size, float marge, float whiteBorderWidth, float blackBorderWidth);

// Writes the image as a JPEG file (quality 90, transparent parts on white) at
// a file URL, replacing what was there. False when it could not be written.
bool saveAsJpegAtURL(const QImage &image, const QUrl &url);

} // namespace KLImageCat
