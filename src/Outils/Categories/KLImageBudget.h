#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QVariant>

#include <optional>

class QImageReader;

// The pictures one file may make: every picture read from a file from
// elsewhere is checked by its header before it is decoded, one by one (no
// side above kMaxSide, no more pixels than kMaxPicturePixels, so that its
// decoding stays within kMaxAllocationMB) and in total (the decoded pixels
// of one file stay under the budget's ceiling, kMaxPixelsPerFile unless told
// otherwise). A reader makes one budget for the file it reads and passes
// every picture of that file through it; once a picture is refused the
// reader refuses the file.
//
// Equal data decodes once and counts once: data met again (the same bytes
// shared by many records, or equal bytes stored twice) gives the picture
// decoded the first time, implicitly shared, or the same refusal. The same
// storage is recognised without reading its bytes again.
class KLImageBudget
{
public:
    // One picture: pixels on a side, and what its decoding may take at four
    // bytes a pixel.
    static constexpr int kMaxSide = 16384;
    static constexpr int kMaxAllocationMB = 256;
    static constexpr qint64 kMaxPicturePixels = qint64(kMaxAllocationMB) * 1024 * 1024 / 4;
    // All the pictures of one file, in decoded pixels (64 megapixels).
    static constexpr qint64 kMaxPixelsPerFile = qint64(64) * 1024 * 1024;
    // The longest side of a photograph read whole from its own file (the
    // largest a JPEG has, so that panoramas read); its pixels stay within
    // kMaxPicturePixels.
    static constexpr int kMaxPhotoSide = 65535;

    explicit KLImageBudget(qint64 maxPixels = kMaxPixelsPerFile);

    // The picture of PNG or JPEG data, the forms this program writes
    // pictures in: a null picture for empty data; none when the data is of
    // another kind, its header gives no size or a size beyond the bounds of
    // one picture or beyond what is left of the budget, or it does not
    // decode to that size.
    std::optional<QImage> decode(const QByteArray &data);
    // The same for a value read from an archive: none when it is not data.
    std::optional<QImage> decodeValue(const QVariant &value);

    // A picture read by a reader set up by its caller (a file, any format
    // the reader knows, its own options such as a scaled size or turning
    // upright): none when its header gives no size, a size beyond the
    // bounds of one picture (no side above maxSide) or beyond what is left,
    // or when it does not decode. The header's size is what is counted.
    // Each call reads anew.
    std::optional<QImage> read(QImageReader &reader, int maxSide = kMaxSide);

    // Whether the pictures of PNG or JPEG data fit one file's budget
    // together, told by their headers alone, nothing decoded: a reader asks
    // first for all the pictures of its file, so that a file over the
    // budget is refused before any of them decodes. Equal data counts once;
    // empty data is no picture.
    static bool fitTogether(const QList<QByteArray> &pictures, qint64 maxPixels = kMaxPixelsPerFile);

    // Pixels counted so far, and what is left.
    qint64 pixelsCounted() const { return m_counted; }
    qint64 pixelsLeft() const { return m_maxPixels - m_counted; }
    // Some picture was refused.
    bool hasRefused() const { return m_refused; }

    // The size a reader's header gives when one picture of that size may be
    // decoded: valid, not empty, no side above maxSide, no more pixels than
    // maxPixels and kMaxPicturePixels; none otherwise. Nothing is decoded,
    // and the reader's allocation limit (a setting of the whole process) is
    // left as it is.
    static std::optional<QSize> admissibleSize(
        QImageReader &reader, qint64 maxPixels = kMaxPicturePixels, int maxSide = kMaxSide);
    // One picture of a file, alone in its budget; the reader may be set up
    // as for read().
    static std::optional<QImage> readOne(QImageReader &reader, int maxSide = kMaxSide);

private:
    std::optional<QImage> decodeOnce(const QByteArray &data);
    // Takes the pixels from the budget; false, with the budget marked as
    // having refused, when they are more than what is left.
    bool spend(qint64 pixels);

    struct Storage {
        const char *bytes = nullptr;
        qsizetype size = 0;
        friend bool operator==(const Storage &a, const Storage &b)
        {
            return a.bytes == b.bytes && a.size == b.size;
        }
        friend size_t qHash(const Storage &key, size_t seed = 0)
        {
            return qHashMulti(seed, quintptr(key.bytes), key.size);
        }
    };
    struct Seen {
        QByteArray data; // keeps the storage alive, so that its address names it
        std::optional<QImage> image;
    };

    qint64 m_maxPixels;
    qint64 m_counted = 0;
    bool m_refused = false;
    QHash<Storage, Seen> m_byStorage;
    QHash<QByteArray, std::optional<QImage>> m_byContent;
};
