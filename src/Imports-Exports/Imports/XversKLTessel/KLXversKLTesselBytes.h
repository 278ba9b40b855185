#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The encodings of a file of the older format: big-endian unsigned integers,
// one-byte flags, four-character record codes and texts in the Mac Roman
// set, time stamps in seconds since 1904 and the 22-byte date record of the
// date engine.
//
// A range that does not lie inside its buffer reads as 0 (false, an empty
// code): the readers never touch a byte outside it. The decoders check the
// fixed part of their block before they read it, so that a short block is a
// fault of its own and never a field read as 0.
namespace KLXversKLTesselBytes
{

// The range [offset, offset + length) lies inside a buffer of `size` bytes.
constexpr bool isInside(qint64 offset, qint64 length, qint64 size)
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

// The four bytes at the offset, big-endian, unsigned (FF FF FF FF is
// 4294967295, never -1).
qint64 readInt32WithRange(qint64 offset, QByteArrayView data);
quint32 readUInt32WithRange(qint64 offset, QByteArrayView data);
// The two bytes, big-endian, unsigned.
quint16 readInt16WithRange(qint64 offset, QByteArrayView data);
quint8 readUInt8WithRange(qint64 offset, QByteArrayView data);
// One byte: 0 is false, any other value true.
bool readBoolWithRange(qint64 offset, QByteArrayView data);

// The four bytes at the offset as their four Mac Roman characters (BD 6E 6F
// 6D is "Ωnom").
QString readCode(qint64 offset, QByteArrayView data);

// Mac Roman text of the bytes, one character a byte.
QString decodeText(QByteArrayView bytes);

// A time stamp in seconds since 1904-01-01 00:00:00 UTC as
// "yyyy-MM-dd hh:mm:ss +0000" (0 is "1904-01-01 00:00:00 +0000").
QString stampText(quint32 seconds);

// The date record of 22 bytes at the offset: its GEDCOM phrase and its time
// ("" when it has none), through the date engine.
struct DateTexts {
    QString dateGed;
    QString timeGed;
};
constexpr qint64 kDateSize = 22;
DateTexts readDate(qint64 offset, QByteArrayView data);

} // namespace KLXversKLTesselBytes
