#pragma once

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstddef>
#include <vector>

// The pieces of the binary property-list form ("bplist00") its writers
// share: markers, numbers, strings, the offset table and the trailer, all
// big-endian.
namespace KLPropertyListBinary
{

inline constexpr char kMagic[] = "bplist00";
constexpr int kHeaderBytes = 8;
constexpr int kTrailerBytes = 32;

inline int bytesFor(quint64 value)
{
    if (value <= 0xff)
        return 1;
    if (value <= 0xffff)
        return 2;
    if (value <= 0xffffffffULL)
        return 4;
    return 8;
}

inline void putBigEndian(char *to, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to[i] = char((value >> ((bytes - 1 - i) * 8)) & 0xff);
}

// Room for n more bytes at the end of the text.
inline char *grow(QByteArray &out, qsizetype n)
{
    const qsizetype at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

inline void appendBigEndian(QByteArray &out, quint64 value, int bytes)
{
    putBigEndian(grow(out, bytes), value, bytes);
}

inline void writeMarker(QByteArray &out, int high, quint64 count)
{
    if (count < 15) {
        out.append(char((high << 4) | int(count)));
        return;
    }
    out.append(char((high << 4) | 0xf));
    const int bytes = bytesFor(count);
    out.append(char(0x10 | std::countr_zero(unsigned(bytes))));
    appendBigEndian(out, count, bytes);
}

// ASCII text in one byte a character, any other in UTF-16.
inline void writeString(QByteArray &out, const QString &text)
{
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = units[i] < 0x80;
    if (ascii) {
        writeMarker(out, 0x5, quint64(n));
        char *to = grow(out, n);
        for (qsizetype i = 0; i < n; ++i)
            to[i] = char(units[i]);
        return;
    }
    writeMarker(out, 0x6, quint64(n));
    char *to = grow(out, 2 * n);
    for (qsizetype i = 0; i < n; ++i) {
        to[2 * i] = char(units[i] >> 8);
        to[2 * i + 1] = char(units[i] & 0xff);
    }
}

inline void writeInteger(QByteArray &out, qint64 value)
{
    if (value < 0) {
        out.append(char(0x13));
        appendBigEndian(out, quint64(value), 8);
        return;
    }
    const int bytes = bytesFor(quint64(value));
    out.append(char(0x10 | std::countr_zero(unsigned(bytes))));
    appendBigEndian(out, quint64(value), bytes);
}

inline void writeUid(QByteArray &out, quint64 index)
{
    const int bytes = bytesFor(index);
    out.append(char(0x80 | (bytes - 1)));
    appendBigEndian(out, index, bytes);
}

// A real (marker 0x2) or a date (0x3), by the bits of its double.
inline void writeReal(QByteArray &out, quint64 bits, bool date = false)
{
    out.append(char(date ? 0x33 : 0x23));
    appendBigEndian(out, bits, 8);
}

inline void writeData(QByteArray &out, const QByteArray &data)
{
    writeMarker(out, 0x4, quint64(data.size()));
    out.append(data);
}

// References of an array (marker 0xa) or a dictionary (0xd: its keys, then
// its values).
inline void writeCollection(
    QByteArray &out, int high, quint64 count, const quint32 *refs, std::size_t n, int refBytes)
{
    writeMarker(out, high, count);
    char *to = grow(out, qsizetype(n) * refBytes);
    for (std::size_t i = 0; i < n; ++i, to += refBytes)
        putBigEndian(to, refs[i], refBytes);
}

// The offset table of the objects written and the trailer: the text is
// complete.
inline void finish(QByteArray &out, const std::vector<quint64> &offsets, int refBytes)
{
    const quint64 count = offsets.size();
    const quint64 tableOffset = quint64(out.size());
    const int offsetBytes = bytesFor(tableOffset);
    out.reserve(out.size() + qsizetype(count) * offsetBytes + kTrailerBytes);
    char *to = grow(out, qsizetype(count) * offsetBytes);
    for (quint64 offset : offsets) {
        putBigEndian(to, offset, offsetBytes);
        to += offsetBytes;
    }
    out.append(QByteArray(6, '\0'));
    out.append(char(offsetBytes));
    out.append(char(refBytes));
    appendBigEndian(out, count, 8);
    appendBigEndian(out, 0, 8);
    appendBigEndian(out, tableOffset, 8);
}

} // namespace KLPropertyListBinary
