/*
 * Checks the size in a picture's header before decoding it, and keeps a running count of the
 * pixels spent. decode looks data up by storage, then by content, and only then lets decodeOnce
 * check, spend and decode. read takes a reader prepared by the caller and bypasses both tables.
 * Once m_refused is set it stays set, while fitTogether does its own count from headers without
 * touching any budget.
 */
#include "Outils/Categories/KLImageBudget.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace
{

// The size the header of a PNG or JPEG picture gives, when one picture of
// that size may be decoded; none for another kind.
std::optional<QSize> pictureSize(QImageReader &reader)
{
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return std::nullopt;
    return KLImageBudget::admissibleSize(reader);
}

} // namespace

KLImageBudget::KLImageBudget(qint64 maxPixels)
    : m_maxPixels(std::max<qint64>(0, maxPixels))
{
}

std::optional<QSize> KLImageBudget::admissibleSize(QImageReader &reader, qint64 maxPixels, int maxSide)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return std::nullopt;
    // Multiplied in 64 bits, since two sides of 65535 give 4294836225, beyond an int.
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kMaxPicturePixels || pixels > maxPixels)
        return std::nullopt;
    return size;
}

bool KLImageBudget::fitTogether(const QList<QByteArray> &pictures, qint64 maxPixels)
{
    QSet<QByteArray> counted;
    qint64 total = 0;
    for (const QByteArray &data : pictures) {
        // Skips equal data as decode does, so that this total agrees with what decoding would
        // spend.
        if (data.isEmpty() || counted.contains(data))
            continue;
        counted.insert(data);
        QByteArray bytes = data;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return false;
        QImageReader reader(&buffer);
        const std::optional<QSize> size = pictureSize(reader);
        if (!size)
            return false;
        total += qint64(size->width()) * size->height();
        if (total > maxPixels)
            return false;
    }
    return true;
}

bool KLImageBudget::spend(qint64 pixels)
{
    // Comparing with what is left, before adding, keeps the count from ever passing the ceiling. A
    // picture of exactly the remaining size passes; a refused one is not counted.
    if (pixels > pixelsLeft()) {
        m_refused = true;
        return false;
    }
    m_counted += pixels;
    return true;
}

std::optional<QImage> KLImageBudget::read(QImageReader &reader, int maxSide)
{
    // The whole picture's size is what its decoding may take, even when the
    // reader scales it afterwards.
    const std::optional<QSize> size = admissibleSize(reader, kMaxPicturePixels, maxSide);
    if (!size || !spend(qint64(size->width()) * size->height())) {
        // Needed for a size that is not admissible, because spend was then not called to mark the
        // refusal.
        m_refused = true;
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        m_refused = true;
        return std::nullopt;
    }
    return image;
}

std::optional<QImage> KLImageBudget::readOne(QImageReader &reader, int maxSide)
{
    KLImageBudget budget;
    return budget.read(reader, maxSide);
}

std::optional<QImage> KLImageBudget::decodeOnce(const QByteArray &data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    const std::optional<QSize> size = pictureSize(reader);
    // The pixels are spent before decoding and are not given back if the decoding then fails.
    if (!size || !spend(qint64(size->width()) * size->height()))
        return std::nullopt;
    QImage image;
    // A picture that decodes to another size than its header said is not
    // the picture that was counted.
    if (!reader.read(&image) || image.isNull() || image.size() != *size)
        return std::nullopt;
    return image;
}

std::optional<QImage> KLImageBudget::decode(const QByteArray &data)
{
    if (data.isEmpty())
        return QImage();
    const Storage storage { data.constData(), data.size() };
    if (const auto seen = m_byStorage.constFind(storage); seen != m_byStorage.constEnd())
        return seen->image;
    std::optional<QImage> image;
    // Equal bytes at another address are found here, which hashes the whole data; the result is
    // then recorded under that address too.
    if (const auto equal = m_byContent.constFind(data); equal != m_byContent.constEnd()) {
        image = *equal;
    } else {
        image = decodeOnce(data);
        if (!image)
            m_refused = true;
        // Refusals are stored as well. One for lack of budget remains right later, since what is
        // left never grows.
        m_byContent.insert(data, image);
    }
    m_byStorage.insert(storage, Seen { data, image });
    return image;
}

std::optional<QImage> KLImageBudget::decodeValue(const QVariant &value)
{
    // The exact type is required because the value is read in place below, without conversion.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return decode(*static_cast<const QByteArray *>(value.constData()));
}
