#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

// Pictures made inside a test for the readers of files from elsewhere: sound
// PNG and JPEG data, and PNG data whose header claims another size than its
// few pixels.
namespace KLHostilePictures
{

// The CRC of PNG chunks.
inline quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xffffffffu;
}

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

// A plain picture of one colour.
inline QImage filled(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

inline QByteArray png(int width, int height, QColor color = Qt::red)
{
    return encoded(filled(width, height, color), "PNG");
}

// A small PNG whose header claims the given size.
inline QByteArray pngClaiming(int width, int height)
{
    QByteArray data = png(2, 2);
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4) ... CRC after 13 bytes.
    qToBigEndian(quint32(width), data.data() + 16);
    qToBigEndian(quint32(height), data.data() + 20);
    qToBigEndian(pngCrc(data.mid(12, 17)), data.data() + 29);
    return data;
}

} // namespace KLHostilePictures
