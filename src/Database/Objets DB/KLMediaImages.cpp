// The pictures of a media: the stored thumbnail, the full image, scaled
// copies, and the JPEG data of the thumbnail and of the package copy.
#include "Database/Objets DB/KLMedia.h"

#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLImageBudget.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// Reads a picture within the side limit of KLImageBudget; a null image stands for every failure,
// be it an empty path, no regular file or a failed decode.
QImage readPackageImage(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    // Applies the orientation stored in the file, without which many camera photos would appear
    // turned.
    reader.setAutoTransform(true);
    return KLImageBudget::readOne(reader, KLImageBudget::kMaxPhotoSide).value_or(QImage());
}

QImage placeholder(const QColor &background, bool cross)
{
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 4));
    // drawRect reaches one pixel past a QRect's right and bottom, hence 9 against 8: the line runs
    // from 8 to 119 of 0 to 127, the same margin on both sides.
    painter.drawRect(image.rect().adjusted(8, 8, -9, -9));
    if (cross) {
        painter.setPen(QPen(QColor(180, 40, 40), 8));
        painter.drawLine(32, 32, 96, 96);
        painter.drawLine(96, 32, 32, 96);
    }
    return image;
}

} // namespace

std::optional<QByteArray> KLMedia::createCompressedPicture(
    const QImage &image, double maxSize, double compression)
{
    if (image.isNull() || maxSize <= 0)
        return std::nullopt;
    const double w = image.width();
    const double h = image.height();
    double targetW = w;
    double targetH = h;
    // Shrinks so that the longer side equals maxSize, and never enlarges. With maxSize 200,
    // 4000x3000 gives 200 by 200 / 4000 * 3000 = 150; squares and upright pictures take the other
    // branch.
    if (w > maxSize || h > maxSize) {
        if (w > h) {
            targetW = maxSize;
            targetH = maxSize / w * h;
        } else {
            targetW = maxSize / h * w;
            targetH = maxSize;
        }
    }
    const int width = int(std::lround(targetW));
    const int height = int(std::lround(targetH));
    // A very thin picture can round to nothing: 5000x10 at 200 gives a height of 0.4, so 0, and no
    // data.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // JPEG has no transparency: transparent parts go on white.
    QImage flat(width, height, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, width, height), image);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Compression from 0 to 1 becomes Qt's quality from 0 to 100, so a higher value means a better
    // and larger JPEG: 0.8 gives 80.
    if (!flat.save(&buffer, "JPEG", int(std::lround(std::clamp(compression, 0.0, 1.0) * 100)))
        || data.isEmpty())
        return std::nullopt;
    return data;
}

QImage KLMedia::notFoundImage()
{
    // Drawn once, at the first call; later calls share the same pixels.
    static const QImage image = placeholder(QColor(235, 235, 235), true);
    return image;
}

QImage KLMedia::iconForExtension(const QString &extension)
{
    const QString lower = extension.toLower();
    if (isAudioExtension(lower))
        return placeholder(QColor(210, 225, 245), false);
    if (isVideoExtension(lower))
        return placeholder(QColor(225, 210, 245), false);
    return placeholder(QColor(245, 245, 230), false);
}

void KLMedia::clearCachedImages()
{
    // Only the images held in memory are dropped; a thumbnail stored in the database is untouched.
    m_vignette = QImage();
    m_fullImage = QImage();
}

void KLMedia::deleteVignette()
{
    if (mainDocument())
        KLRequeteMedias(mainDocument()).deleteVignetteForMedia(*this);
    else
        clearCachedImages();
}

// Prefers the stored thumbnail, and otherwise makes one from the package copy and stores it for
// the next call. m_vignette is set only when a real thumbnail decoded, never for an icon or the
// not-found picture, and fullImage relies on that.
QImage KLMedia::vignette()
{
    // The result is not tested here: the mediaExists calls below decide what can be shown.
    createMediaInPackageWithImage();
    if (!isImage()) {
        if (!mediaExists())
            return notFoundImage();
        return iconForExtension(QFileInfo(m_fileName).suffix());
    }
    if (!mainDocument())
        return notFoundImage();
    KLRequeteMedias requete(mainDocument());
    std::optional<QByteArray> data = requete.selectVignetteForMediasID(codeID());
    // Reached only when nothing is stored, so a picture whose file changed keeps its old thumbnail
    // until replaceVignette.
    if (!data) {
        const QImage image = mediaExists() ? readPackageImage(filePathInPackage()) : QImage();
        if (!image.isNull()) {
            data = createCompressedPicture(image, kThumbnailSize, kThumbnailCompression);
            if (data)
                requete.insertVignetteForMediasID(codeID(), *data);
        }
    }
    // The family file may come from elsewhere: its thumbnail is sized by its
    // header before it decodes.
    QImage thumbnail;
    if (data)
        thumbnail = KLImageBudget().decode(*data).value_or(QImage());
    if (thumbnail.isNull())
        return notFoundImage();
    m_vignette = thumbnail;
    return thumbnail;
}

QImage KLMedia::_resizeImage(const QImage &image, qint64 size)
{
    if (image.isNull())
        return {};
    const qint64 w = image.width();
    const qint64 h = image.height();
    // A size below 1 means no limit, and a picture that already fits is not enlarged.
    if (size < 1 || (w <= size && h <= size))
        return image.copy();
    // Multiplies before dividing, in 64 bits, to keep the ratio: 4000x3000 at 200 gives 200 by 200
    // * 3000 / 4000 = 150. The division truncates, so a very thin picture can reach 0 and yields a
    // null image.
    const QSize target = h > w ? QSize(int(size * w / h), int(size)) : QSize(int(size), int(size * h / w));
    if (target.isEmpty())
        return {};
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage KLMedia::vignetteWithSize(qint64 size)
{
    return _resizeImage(vignette(), size);
}

QImage KLMedia::fullImage()
{
    // Only a decoded full picture is cached; icons and fallbacks are worked out again at each
    // call, so a copy that appears later is picked up.
    if (!m_fullImage.isNull())
        return m_fullImage;
    if (mediaExists()) {
        if (!isImage())
            return iconForExtension(QFileInfo(m_fileName).suffix());
        const QImage image = readPackageImage(filePathInPackage());
        if (!image.isNull()) {
            m_fullImage = image;
            return m_fullImage;
        }
    }
    // A copy that is missing or does not decode: the thumbnail, else the
    // not-found picture.
    vignette();
    // Tests the member, not the returned image, which could itself be a placeholder.
    return m_vignette.isNull() ? notFoundImage() : m_vignette;
}

QImage KLMedia::fullImageWithSize(qint64 size)
{
    return _resizeImage(fullImage(), size);
}

QImage KLMedia::imageWithSize(qint64 size, bool withHightQuality)
{
    if (withHightQuality)
        return fullImageWithSize(size);
    return vignetteWithSize(size);
}

QImage KLMedia::replaceVignette()
{
    // The deletion must come first, or vignette would find the stored thumbnail and return it
    // again.
    deleteVignette();
    return vignette();
}

bool KLMedia::isPrintable()
{
    if (!isImage())
        return false;
    if (mediaExists())
        return true;
    // A stored thumbnail is enough without the package copy; only its presence is tested, not
    // whether it decodes.
    return mainDocument() && KLRequeteMedias(mainDocument()).selectVignetteForMediasID(codeID()).has_value();
}
