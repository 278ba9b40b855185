/*
 * Decodes the numbers, flags, texts and dates of the older format from a byte view. The readers
 * that take an offset check their range before touching the data and give a zero or empty value
 * when it does not fit, so a caller that must tell a missing field from a zero checks the size
 * beforehand.
 */
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"

#include "Dates/KLDate.h"
#include "Outils/Categories/KLEightBitCharset.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtEndian>

namespace KLXversKLTesselBytes
{

namespace
{

// Makes no check of its own: a caller tests the range with isInside first.
const uchar *at(qint64 offset, QByteArrayView data)
{
    return reinterpret_cast<const uchar *>(data.data()) + offset;
}

} // namespace

qint64 readInt32WithRange(qint64 offset, QByteArrayView data)
{
    // Widening from the unsigned value keeps a large offset positive.
    return qint64(readUInt32WithRange(offset, data));
}

quint32 readUInt32WithRange(qint64 offset, QByteArrayView data)
{
    // The read needs no alignment, so a field may start at an offset such as 18.
    return isInside(offset, 4, data.size()) ? qFromBigEndian<quint32>(at(offset, data)) : 0;
}

quint16 readInt16WithRange(qint64 offset, QByteArrayView data)
{
    return isInside(offset, 2, data.size()) ? qFromBigEndian<quint16>(at(offset, data)) : 0;
}

quint8 readUInt8WithRange(qint64 offset, QByteArrayView data)
{
    return isInside(offset, 1, data.size()) ? *at(offset, data) : 0;
}

bool readBoolWithRange(qint64 offset, QByteArrayView data)
{
    return readUInt8WithRange(offset, data) != 0;
}

QString readCode(qint64 offset, QByteArrayView data)
{
    return isInside(offset, 4, data.size()) ? decodeText(data.sliced(offset, 4)) : QString();
}

QString decodeText(QByteArrayView bytes)
{
    static const KLEightBitCharset *const macRoman
        = KLEightBitCharset::forEncoding(KLMacOSRomanStringEncoding);
    // Every byte has its character in Mac Roman, and every one of them lies
    // in the basic plane: one byte, one character.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(char16_t(macRoman->characterOfByte(uchar(byte))));
    return text;
}

QString stampText(quint32 seconds)
{
    static const QDateTime origin(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    // With the seconds widened to 64 bits, the largest stamp, 4294967295, gives 2040-02-06
    // 06:28:15.
    return origin.addSecs(qint64(seconds)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + QStringLiteral(" +0000");
}

DateTexts readDate(qint64 offset, QByteArrayView data)
{
    if (!isInside(offset, kDateSize, data.size()))
        return {};
    KLDate date;
    // The date engine gets its own copy of the record, not a view into the file's data.
    date.initWithData(data.sliced(offset, kDateSize).toByteArray());
    return { date.dateGed(), date.timeGed() };
}

} // namespace KLXversKLTesselBytes
