#include "Outils/Categories/KLPropertyListTable.h"

#include "Outils/Categories/KLPropertyListBinary.h"

#include <bit>
#include <cmath>
#include <limits>

namespace
{

using namespace KLPropertyListBinary;

quint64 bigEndian(const uchar *at, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

KLError unsound(const QString &why)
{
    return klError(KLErrorCode::FileOpenFailed, {}, why);
}

} // namespace

KLResult<KLPropertyListTable> KLPropertyListTable::open(const QByteArray &bytes)
{
    const quint64 size = quint64(bytes.size());
    if (size < quint64(kHeaderBytes + 1 + kTrailerBytes)
        || !bytes.startsWith(QByteArrayView(kMagic, kHeaderBytes)))
        return unsound(QStringLiteral("a binary property list too short for its trailer"));
    KLPropertyListTable table;
    table.m_bytes = bytes;
    const uchar *data = reinterpret_cast<const uchar *>(table.m_bytes.constData());
    table.m_data = data;
    const uchar *trailer = data + size - kTrailerBytes;
    const int offsetBytes = trailer[6];
    const int refBytes = trailer[7];
    const quint64 count = bigEndian(trailer + 8, 8);
    const quint64 top = bigEndian(trailer + 16, 8);
    const quint64 tableOffset = bigEndian(trailer + 24, 8);
    if (offsetBytes < 1 || offsetBytes > 8 || refBytes < 1 || refBytes > 8)
        return unsound(QStringLiteral("a binary property list with unsound offset or reference sizes"));
    const quint64 tableEnd = size - kTrailerBytes;
    // Every object takes one byte at least, and one entry of the offset table.
    if (count == 0 || count > tableEnd)
        return unsound(QStringLiteral("more objects than the file can hold"));
    if (top >= count)
        return unsound(QStringLiteral("a top object outside the object table"));
    if (tableOffset < quint64(kHeaderBytes + 1) || tableOffset > tableEnd
        || (tableEnd - tableOffset) / quint64(offsetBytes) < count)
        return unsound(QStringLiteral("an offset table outside the file"));
    const quint64 end = tableOffset; // objects lie in [header, end)
    table.m_top = top;
    table.m_refBytes = refBytes;
    table.m_objects.resize(std::size_t(count));

    // The bytes [at, at + n) lie among the objects.
    const auto fits = [end](quint64 at, quint64 n) { return at <= end && n <= end - at; };
    const uchar *offsets = data + tableOffset;
    for (quint64 i = 0; i < count; ++i) {
        quint64 at = bigEndian(offsets + i * quint64(offsetBytes), offsetBytes);
        if (at < quint64(kHeaderBytes) || at >= end)
            return unsound(QStringLiteral("an object offset outside the file"));
        Object &object = table.m_objects[std::size_t(i)];
        const int marker = data[at];
        const int high = marker >> 4;
        const int low = marker & 0xf;
        ++at;
        // The count of a string, data or collection, after its marker.
        quint64 n = quint64(low);
        if (high >= 0x4 && high != 0x8 && low == 0xf) {
            if (!fits(at, 1))
                return unsound(QStringLiteral("a count outside the file"));
            const int countMarker = data[at];
            if ((countMarker & 0xf0) != 0x10 || (countMarker & 0xf) > 3)
                return unsound(QStringLiteral("a count that is not an integer"));
            const int bytesOfCount = 1 << (countMarker & 0xf);
            if (!fits(at + 1, quint64(bytesOfCount)))
                return unsound(QStringLiteral("a count outside the file"));
            n = bigEndian(data + at + 1, bytesOfCount);
            at += 1 + quint64(bytesOfCount);
            if (n > size)
                return unsound(QStringLiteral("a count larger than the file"));
        }
        object.at = at;
        switch (high) {
        case 0x0:
            if (low == 0x0) {
                object.kind = Kind::Null;
                continue;
            }
            if (low == 0x8 || low == 0x9) {
                object.kind = Kind::Bool;
                object.value = low == 0x9 ? 1 : 0;
                continue;
            }
            break;
        case 0x1: {
            if (low > 3)
                return unsound(QStringLiteral("an integer of an unsupported size"));
            const int width = 1 << low;
            if (!fits(at, quint64(width)))
                return unsound(QStringLiteral("an integer outside the file"));
            object.kind = Kind::Integer;
            object.value = bigEndian(data + at, width);
            continue;
        }
        case 0x2:
        case 0x3: {
            if ((high == 0x2 && low != 2 && low != 3) || (high == 0x3 && low != 3))
                break;
            const int width = 1 << low;
            if (!fits(at, quint64(width)))
                return unsound(QStringLiteral("a real outside the file"));
            object.kind = high == 0x3 ? Kind::Date : Kind::Real;
            object.value = bigEndian(data + at, width);
            object.width = quint8(width);
            if (!std::isfinite(table.real(i)))
                return unsound(QStringLiteral("a real that is not finite"));
            continue;
        }
        case 0x4:
            if (!fits(at, n))
                return unsound(QStringLiteral("data outside the file"));
            object.kind = Kind::Data;
            object.value = n;
            continue;
        case 0x5:
            if (!fits(at, n))
                return unsound(QStringLiteral("a string outside the file"));
            for (quint64 k = 0; k < n; ++k) {
                if (data[at + k] >= 0x80)
                    return unsound(QStringLiteral("an ASCII string with other characters"));
            }
            object.kind = Kind::String;
            object.value = n;
            object.width = 1;
            continue;
        case 0x6:
            if (n > end / 2 || !fits(at, 2 * n))
                return unsound(QStringLiteral("a UTF-16 string outside the file"));
            object.kind = Kind::String;
            object.value = n;
            object.width = 2;
            continue;
        case 0x8: {
            const int width = low + 1;
            if (width > 8 || !fits(at, quint64(width)))
                return unsound(QStringLiteral("a UID of an unsupported size"));
            const quint64 uid = bigEndian(data + at, width);
            if (uid > quint64(std::numeric_limits<qint64>::max()))
                return unsound(QStringLiteral("a UID out of range"));
            object.kind = Kind::Uid;
            object.value = uid;
            continue;
        }
        case 0xa:
        case 0xd: {
            const quint64 refs = high == 0xd ? 2 * n : n;
            if (n > end || refs > (end - at) / quint64(refBytes))
                return unsound(QStringLiteral("a collection outside the file"));
            for (quint64 k = 0; k < refs; ++k) {
                if (bigEndian(data + at + k * quint64(refBytes), refBytes) >= count)
                    return unsound(QStringLiteral("a reference beyond the object count"));
            }
            object.kind = high == 0xd ? Kind::Dictionary : Kind::Array;
            object.value = n;
            continue;
        }
        default:
            break;
        }
        return unsound(QStringLiteral("an object of an unknown kind"));
    }
    table.m_strings.resize(std::size_t(count));
    table.m_decoded.assign(std::size_t(count), false);
    return table;
}

quint64 KLPropertyListTable::reference(quint64 at, quint64 i) const
{
    return bigEndian(m_data + at + i * quint64(m_refBytes), m_refBytes);
}

double KLPropertyListTable::real(quint64 index) const
{
    const Object &object = m_objects[index];
    return object.width == 4 ? double(std::bit_cast<float>(quint32(object.value)))
                             : std::bit_cast<double>(object.value);
}

const QString &KLPropertyListTable::string(quint64 index) const
{
    static const QString none;
    const Object &object = m_objects[index];
    if (object.kind != Kind::String)
        return none;
    QString &text = m_strings[index];
    if (m_decoded[index])
        return text;
    const qsizetype n = qsizetype(object.value);
    const uchar *from = m_data + object.at;
    if (object.width == 1) {
        text = QString::fromLatin1(reinterpret_cast<const char *>(from), n);
    } else {
        text = QString(n, Qt::Uninitialized);
        char16_t *to = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < n; ++i)
            to[i] = char16_t((from[2 * i] << 8) | from[2 * i + 1]);
    }
    m_decoded[index] = true;
    return text;
}

const QByteArray &KLPropertyListTable::data(quint64 index) const
{
    static const QByteArray none;
    const Object &object = m_objects[index];
    if (object.kind != Kind::Data)
        return none;
    auto found = m_datas.find(index);
    if (found == m_datas.end())
        found = m_datas.insert(
            index, QByteArray(reinterpret_cast<const char *>(m_data + object.at), qsizetype(object.value)));
    return *found;
}

qint64 KLPropertyListTable::find(quint64 index, const QString &key) const
{
    const Object &object = m_objects[index];
    if (object.kind != Kind::Dictionary)
        return -1;
    for (quint64 i = 0; i < object.value; ++i) {
        const quint64 k = reference(object.at, i);
        if (m_objects[k].kind == Kind::String && string(k) == key)
            return qint64(reference(object.at, object.value + i));
    }
    return -1;
}
