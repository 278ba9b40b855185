// Bytes and character sets of GEDCOM files.
#include "Imports-Exports/Imports/GEDCOM/KLGedcomDecoder.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace KLGedcomDecoder
{
namespace
{

#include "Imports-Exports/Imports/GEDCOM/KLGedcomCodePages.inc"

QChar fromTable(const char16_t (&table)[128], uchar byte)
{
    return byte < 0x80 ? QChar(byte) : QChar(table[byte - 0x80]);
}

QChar windows1252(uchar byte)
{
    return fromTable(kWindows1252, byte);
}

// --- ANSEL ---------------------------------------------------------------------------------

// The spacing characters 0xA1 to 0xCF; 0 for a byte the set leaves undefined.
// 0xBE, 0xBF and 0xCD to 0xCF are GEDCOM's own additions.
constexpr std::array<char16_t, 0x30> kAnselSpacing = {
    0x0000, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, // A0-A7
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x0000, // A8-AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, // B0-B7
    0x0131, 0x00A3, 0x00F0, 0x0000, 0x01A1, 0x01B0, 0x25A1, 0x25A0, // B8-BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, // C0-C7
    0x20AC, 0x0000, 0x0000, 0x0000, 0x0000, 0x0065, 0x006F, 0x00DF, // C8-CF
};

// The combining marks 0xE0 to 0xFE; 0 for a byte the set leaves undefined.
constexpr std::array<char16_t, 0x1F> kAnselCombining = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0000, 0x0000, 0x0313, // F8-FE
};

// --- UTF-8 ---------------------------------------------------------------------------------

// The length of the valid UTF-8 sequence at i (1 to 4), 0 when the bytes
// there do not form one.
int utf8SequenceAt(const QByteArray &bytes, qsizetype i, char32_t &codePoint)
{
    const auto at = [&](qsizetype k) { return uchar(bytes.at(k)); };
    const uchar lead = at(i);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = at(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

void appendCodePoint(QString &text, char32_t codePoint)
{
    if (codePoint >= 0x10000) {
        const QChar pair[2] = { QChar::highSurrogate(codePoint), QChar::lowSurrogate(codePoint) };
        text.append(pair, 2);
    } else {
        text.append(QChar(char16_t(codePoint)));
    }
}

bool isLineEnd(uchar byte)
{
    return byte == '\r' || byte == '\n';
}

// Where the value of a CONC line begins when one starts at i (after the line
// end of the line before): its level, " CONC" and the one delimiter skipped.
// -1 when the line at i is no CONC line.
qsizetype concValueAt(const QByteArray &bytes, qsizetype i)
{
    qsizetype k = i;
    while (k < bytes.size() && isLineEnd(uchar(bytes.at(k))))
        ++k;
    while (k < bytes.size() && bytes.at(k) == ' ')
        ++k;
    const qsizetype digits = k;
    while (k < bytes.size() && bytes.at(k) >= '0' && bytes.at(k) <= '9')
        ++k;
    if (k == digits || k - digits > 2)
        return -1;
    static const QByteArray conc(" CONC ");
    if (bytes.mid(k, conc.size()) != conc)
        return -1;
    return k + conc.size();
}

// Reads UTF-8: valid sequences as they are, each bad byte as its
// Windows-1252 character. A letter whose bytes a CONC line splits (the lead
// bytes end one line, the continuation bytes begin the CONC value) is put
// back together at the end of the first line, where the joined value has it.
QString decodeUtf8(const QByteArray &bytes, qsizetype start, qint64 &badBytes)
{
    QString text;
    text.reserve(bytes.size() - start);
    qsizetype i = start;
    qsizetype skipAt = -1; // continuation bytes already used at this offset
    int skipCount = 0;
    while (i < bytes.size()) {
        if (i == skipAt) {
            i += skipCount;
            skipAt = -1;
            continue;
        }
        char32_t codePoint = 0;
        const uchar byte = uchar(bytes.at(i));
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++i;
            continue;
        }
        const int length = utf8SequenceAt(bytes, i, codePoint);
        if (length > 0) {
            appendCodePoint(text, codePoint);
            i += length;
            continue;
        }
        // A lead byte cut short by the end of its line?
        int have = 0;
        while (
            i + have < bytes.size() && have < 4 && (have == 0 || (uchar(bytes.at(i + have)) & 0xC0) == 0x80))
            ++have;
        const qsizetype lineEnd = i + have;
        if (have < 4 && lineEnd < bytes.size() && isLineEnd(uchar(bytes.at(lineEnd)))) {
            const qsizetype value = concValueAt(bytes, lineEnd);
            if (value > 0) {
                QByteArray joined = bytes.mid(i, have);
                qsizetype k = value;
                while (k < bytes.size() && joined.size() < 4 && (uchar(bytes.at(k)) & 0xC0) == 0x80)
                    joined.append(bytes.at(k++));
                char32_t rejoined = 0;
                if (utf8SequenceAt(joined, 0, rejoined) == joined.size() && joined.size() > have) {
                    appendCodePoint(text, rejoined);
                    skipAt = value;
                    skipCount = int(joined.size() - have);
                    i = lineEnd;
                    continue;
                }
            }
        }
        text.append(windows1252(byte));
        ++badBytes;
        ++i;
    }
    return text;
}

QString decodeTable(const QByteArray &bytes, const char16_t (&table)[128])
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes)
        *out++ = fromTable(table, uchar(c));
    return text;
}

QString decodeUtf16(const QByteArray &bytes, qsizetype start, bool littleEndian, qint64 &badBytes)
{
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(start));
    if (decoder.hasError() || (bytes.size() - start) % 2)
        ++badBytes;
    return text;
}

bool startsWithNulPattern(const QByteArray &bytes, bool littleEndian)
{
    static const QByteArray le("0\0 \0H\0", 6);
    static const QByteArray be("\0"
                               "0\0 \0H",
        6);
    return bytes.startsWith(littleEndian ? le : be);
}

} // namespace

QString charsetName(Charset charset)
{
    switch (charset) {
    case Charset::Ansel:
        return QStringLiteral("ANSEL");
    case Charset::Cp850:
        return QStringLiteral("IBM850");
    case Charset::Windows1252:
        return QStringLiteral("windows-1252");
    case Charset::MacRoman:
        return QStringLiteral("macintosh");
    case Charset::Utf8:
        return QStringLiteral("UTF-8");
    case Charset::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case Charset::Utf16BE:
        return QStringLiteral("UTF-16BE");
    }
    return {};
}

Charset charsetForName(const QString &name)
{
    const QString upper = name.trimmed().toUpper();
    const auto endsWith = [&](const char *ending) { return upper.endsWith(QLatin1String(ending)); };
    if (endsWith("ANSEL"))
        return Charset::Ansel;
    if (endsWith("IBMPC") || endsWith("IBM DOS"))
        return Charset::Cp850;
    if (endsWith("ANSI") || endsWith("IBM WINDOWS"))
        return Charset::Windows1252;
    if (endsWith("MACINTOSH"))
        return Charset::MacRoman;
    if (endsWith("UTF8") || endsWith("UTF-8"))
        return Charset::Utf8;
    return Charset::Windows1252;
}

Charset detect(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Charset::Utf8;
    if (bytes.startsWith("\xFF\xFE") || startsWithNulPattern(bytes, true))
        return Charset::Utf16LE;
    if (bytes.startsWith("\xFE\xFF") || startsWithNulPattern(bytes, false))
        return Charset::Utf16BE;
    const qsizetype at = bytes.indexOf("1 CHAR");
    if (at < 0)
        return Charset::Windows1252;
    qsizetype end = at;
    while (end < bytes.size() && !isLineEnd(uchar(bytes.at(end))))
        ++end;
    // The value after the tag, in ASCII: any set's name is.
    const QString value = QString::fromLatin1(bytes.mid(at + 6, end - at - 6)).trimmed();
    return charsetForName(value);
}

QString composed(const QString &text)
{
    const auto isMark = [](QChar c) { return c.unicode() >= 0x0300 && c.isMark(); };
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype i = std::find_if(data, data + size, isMark) - data;
    if (i == size)
        return text;
    QString out;
    out.reserve(size);
    qsizetype done = 0;
    while (i < size) {
        // The letter the marks at i go on: the character before them, when
        // there is one (both halves of a surrogate pair).
        qsizetype start = i > done ? i - 1 : i;
        if (start > done && data[start].isLowSurrogate() && data[start - 1].isHighSurrogate())
            --start;
        qsizetype end = i;
        while (end < size && isMark(data[end]))
            ++end;
        out.append(data + done, start - done);
        // Composed only where marks and their letter have a composed form
        // (e and its acute accent): marks that compose with nothing (Arabic
        // vowel signs after a shadda) keep the order they came in, which
        // composition would change without any letter to show for it.
        const QString run = QStringView(data + start, end - start).toString();
        const QString normal = run.normalized(QString::NormalizationForm_C);
        out.append(normal.size() < run.size() ? normal : run);
        done = end;
        i = std::find_if(data + end, data + size, isMark) - data;
    }
    out.append(data + done, size - done);
    return out;
}

QString anselToUTF8(const QByteArray &bytes, qint64 *badBytes)
{
    QString text;
    text.reserve(bytes.size());
    QString marks; // combining marks waiting for their base character
    qint64 bad = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte >= 0xE0 && byte <= 0xFE && kAnselCombining[byte - 0xE0]) {
            marks.append(QChar(kAnselCombining[byte - 0xE0]));
            continue;
        }
        if (isLineEnd(byte) && !marks.isEmpty()) {
            // A line cut by CONC between diacritics and their letter: the
            // marks go on the first letter of the CONC value, where the
            // joined value has them, and the line end and the head of the
            // CONC line are kept as they are. Anywhere else a mark never
            // crosses a line end: without a letter after it on its line it
            // goes on nothing, and is counted as a bad byte.
            const qsizetype value = concValueAt(bytes, i);
            if (value > 0 && value < size && !isLineEnd(uchar(bytes.at(value)))) {
                text.append(QLatin1String(bytes.constData() + i, value - i));
                i = value - 1;
                continue;
            }
            bad += marks.size();
            marks.clear();
        }
        QChar base;
        if (byte < 0x80) {
            base = QChar(byte);
        } else if (byte == 0x88 || byte == 0x89) {
            continue; // non-sorting markers
        } else if (byte == 0x8D) {
            base = QChar(0x200D);
        } else if (byte == 0x8E) {
            base = QChar(0x200C);
        } else if (byte >= 0xA0 && byte <= 0xCF && kAnselSpacing[byte - 0xA0]) {
            base = QChar(kAnselSpacing[byte - 0xA0]);
        } else {
            base = windows1252(byte);
            ++bad;
        }
        text.append(base);
        text.append(marks);
        marks.clear();
    }
    bad += marks.size();
    if (badBytes)
        *badBytes = bad;
    return composed(text);
}

Decoded decode(const QByteArray &bytes)
{
    return decode(bytes, detect(bytes));
}

Decoded decode(const QByteArray &bytes, Charset charset)
{
    Decoded result;
    result.charset = charset;
    switch (charset) {
    case Charset::Ansel:
        result.text = anselToUTF8(bytes, &result.badBytes);
        break;
    case Charset::Cp850:
        result.text = decodeTable(bytes, kCp850);
        break;
    case Charset::Windows1252:
        result.text = decodeTable(bytes, kWindows1252);
        break;
    case Charset::MacRoman:
        result.text = decodeTable(bytes, kMacRoman);
        break;
    case Charset::Utf8:
        result.text = composed(decodeUtf8(bytes, bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0, result.badBytes));
        break;
    case Charset::Utf16LE:
    case Charset::Utf16BE: {
        const bool bom = bytes.startsWith(charset == Charset::Utf16LE ? "\xFF\xFE" : "\xFE\xFF");
        result.text = composed(decodeUtf16(bytes, bom ? 2 : 0, charset == Charset::Utf16LE, result.badBytes));
        break;
    }
    }
    result.log << KLGedcomLogEntry { 0, QStringLiteral("KLLOC_GEDCOM_LOG_DECODING"), charsetName(charset) };
    if (result.badBytes > 0)
        result.log << KLGedcomLogEntry { 0, QStringLiteral("KLLOC_GEDCOM_LOG_BAD_BYTES"),
            QString::number(result.badBytes) };
    return result;
}

ReadStatus readAll(QIODevice &device, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    const qint64 expected = device.isSequential() ? 0 : device.size() - device.pos();
    if (expected > limit)
        return ReadStatus::TooLarge;
    bytes.resize(qsizetype(std::max<qint64>(expected, 0)));
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return ReadStatus::Failed;
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(qsizetype(got));
    // Whatever follows the size the device gave: one byte tells whether
    // there is any, then pieces.
    constexpr qint64 kPiece = 64 * 1024;
    for (qint64 ask = 1;; ask = kPiece) {
        const qint64 room = limit - qint64(bytes.size()) + 1;
        const qsizetype before = bytes.size();
        bytes.resize(before + qsizetype(std::min(ask, room)));
        const qint64 n = device.read(bytes.data() + before, bytes.size() - before);
        if (n < 0)
            return ReadStatus::Failed;
        bytes.resize(before + qsizetype(n));
        if (qint64(bytes.size()) > limit) {
            bytes.clear();
            return ReadStatus::TooLarge;
        }
        if (n == 0)
            return ReadStatus::Read;
    }
}

} // namespace KLGedcomDecoder
