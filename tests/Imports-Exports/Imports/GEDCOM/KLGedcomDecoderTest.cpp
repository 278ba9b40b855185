// The bytes and lines layers of the GEDCOM reader.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomDecoder.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLines.h"
#include "Imports-Exports/Imports/GEDCOM/KLGedcomRecords.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>

using KLGedcomDecoder::Charset;

namespace
{

// One row of the table below: bytes read as charset must give text, with badBytes of them counted
// as undecodable. A bad byte still leaves something in text unless it is a mark with no letter to
// go on: in UTF-8 a stray 0xE9 comes out as é and counts 1, while the lone ANSEL marks vanish and
// count too.
struct DecodeCase {
    const char *name;
    // Built from a plain literal, this ends at the first zero byte, so the UTF-16 rows must give
    // their length.
    QByteArray bytes;
    Charset charset;
    QString text;
    // Counts bytes, not places: the overlong pair 0xC0 0xAF gives 2. Zero or not also decides how
    // many log entries are expected.
    qint64 badBytes;
};

// ANSEL writes a mark before its letter and Unicode after it, so decoding has to hold marks back
// until the letter comes: 0xEA then a gives å. The rows on line ends and CONC fix how far a mark
// may be carried. The UTF-8 rows fix that letters are composed where a composed form exists, while
// other marks keep their order.
TEST(KLGedcomDecoder, DecodesEachSetByItsTable)
{
    // Some literals are cut in two because a hex escape takes every hex digit after it: "\xEA"
    // followed directly by a would be read as one escape, 0xEAa. Keep the cut before any of the
    // letters a to f, in either case, or a digit.
    const QList<DecodeCase> cases {
        { "ansel acute", "Garc\xE2ia", Charset::Ansel, QStringLiteral("García"), 0 },
        { "ansel ring",
            "\xEA"
            "a\xEA"
            "A",
            Charset::Ansel, QStringLiteral("åÅ"), 0 },
        { "ansel caron on a consonant",
            "\xE9"
            "C",
            Charset::Ansel, QStringLiteral("Č"), 0 },
        { "ansel ayn and degree",
            "\xB0"
            "A 5\xC0",
            Charset::Ansel, QStringLiteral("ʻA 5°"), 0 },
        { "ansel gedcom additions", "\xBE\xBF\xCD\xCE\xCF", Charset::Ansel, QStringLiteral("□■eoß"), 0 },
        { "ansel mark without a letter after it on its line", "a\xE2\r\nb\xE8", Charset::Ansel,
            QStringLiteral("a\r\nb"), 2 },
        { "ansel marks on lines of each ending",
            "\xE2"
            "e\r\xE8"
            "o\nx\r\n\xE1"
            "a\xF0"
            "c",
            Charset::Ansel, QStringLiteral("é\rö\nx\r\nàç"), 0 },
        { "ansel undefined byte", "x\x81y", Charset::Ansel, QStringLiteral("x\u0081y"), 1 },
        // A CONC line that cuts a letter's diacritics from it: they go on
        // the first letter of the CONC value, where the joined value has them.
        { "ansel marks cut from their letter by CONC", "1 NOTE Garc\xE2\r\n2 CONC ia", Charset::Ansel,
            QStringLiteral("1 NOTE Garc\r\n2 CONC ía"), 0 },
        { "ansel marks on both sides of a CONC cut",
            "Nguy\xE3\n  12 CONC \xE4"
            "en",
            Charset::Ansel, QStringLiteral("Nguy\n  12 CONC ễn"), 0 },
        { "ansel marks before a CONT or an empty CONC", "a\xE2\r\n2 CONT b\xE8\n2 CONC \nc", Charset::Ansel,
            QStringLiteral("a\r\n2 CONT b\n2 CONC \nc"), 2 },
        { "ansel marks out of canonical order",
            "\xE3\xF2"
            "e",
            Charset::Ansel, QStringLiteral("ệ"), 0 },
        { "utf-8 decomposed letters",
            "Garci\xCC\x81"
            "a Nguye\xCC\x82\xCC\x83n o\xCC\x8A",
            Charset::Utf8, QStringLiteral("García Nguyễn o\u030A"), 0 },
        // Marks that compose with nothing keep the order they came in: a
        // shadda before a fatha, as Arabic is often typed.
        { "utf-8 arabic marks", "\xD9\x85\xD9\x91\xD9\x8E\xD8\xAF", Charset::Utf8,
            QStringLiteral("\u0645\u0651\u064E\u062F"), 0 },
        { "utf-8 compatibility ideograph", "\xEF\xA4\x80", Charset::Utf8, QStringLiteral("\uF900"), 0 },
        { "utf-16 decomposed letter", QByteArray("e\0\x01\x03", 4), Charset::Utf16LE, QStringLiteral("é"),
            0 },
        { "utf-16 mark after a surrogate pair", QByteArray("\xD8\x3D\xDE\x00\x03\x01", 6), Charset::Utf16BE,
            QStringLiteral("\U0001F600\u0301"), 0 },
        { "utf-8 bad byte", "Ren\xE9 \xC3\xA9", Charset::Utf8, QStringLiteral("René é"), 1 },
        { "utf-8 overlong", "\xC0\xAF", Charset::Utf8, QStringLiteral("À¯"), 2 },
        { "utf-8 letter split by CONC", "1 NOTE Caf\xC3\r\n2 CONC \xA9!", Charset::Utf8,
            QStringLiteral("1 NOTE Café\r\n2 CONC !"), 0 },
        { "utf-8 lead byte before a line that is no CONC", "Caf\xC3\r\n2 CONT \xA9", Charset::Utf8,
            QStringLiteral("CafÃ\r\n2 CONT ©"), 2 },
        { "cp850", "\x9B\x82", Charset::Cp850, QStringLiteral("øé"), 0 },
        { "macintosh", "\x8E\xA5", Charset::MacRoman, QStringLiteral("é•"), 0 },
        { "windows-1252", "\x80\xE9", Charset::Windows1252, QStringLiteral("€é"), 0 },
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = KLGedcomDecoder::decode(c.bytes, c.charset);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.badBytes, c.badBytes);
        // A decode logs one entry even when nothing is wrong. Bad bytes add a single entry however
        // many there are, so a count of 2 still gives two entries, not three.
        EXPECT_EQ(decoded.log.size(), c.badBytes ? 2 : 1);
    }
}

// A byte order mark outranks the header: the first row claims ANSEL but is UTF-8. Without a mark,
// the zero bytes around the first characters tell UTF-16 and its byte order. Otherwise the CHAR
// value decides, trimmed and in any letter case, though the tag itself must be in capitals.
// UNICODE in a file of single bytes, ASCII, or no CHAR at all gives Windows-1252.
TEST(KLGedcomDecoder, TheMarkOrTheHeaderDecides)
{
    // The big-endian row is cut after its first "\0" because an octal escape would take the digit
    // 0 that follows and lose a byte. The lengths 4 and 8 count the zero bytes, the last one
    // included.
    const struct {
        QByteArray bytes;
        Charset charset;
    } cases[] = {
        { "\xEF\xBB\xBF"
          "0 HEAD\r\n1 CHAR ANSEL\r\n",
            Charset::Utf8 },
        { QByteArray("\xFF\xFE"
                     "0\0",
              4),
            Charset::Utf16LE },
        { QByteArray("0\0 \0H\0E\0", 8), Charset::Utf16LE },
        { QByteArray("\0"
                     "0\0 \0H\0E",
              8),
            Charset::Utf16BE },
        { "0 HEAD\r\n1 CHAR  UTF-8 \r\n", Charset::Utf8 },
        { "0 HEAD\n1 CHAR ansel\n", Charset::Ansel },
        { "0 HEAD\n1 char ANSEL\n", Charset::Windows1252 },
        { "0 HEAD\n1 CHAR IBM DOS\n", Charset::Cp850 },
        { "0 HEAD\n1 CHAR UNICODE\n", Charset::Windows1252 },
        { "0 HEAD\n1 CHAR ASCII\n", Charset::Windows1252 },
        { "0 HEAD\n1 CHAR MACINTOSH\n", Charset::MacRoman },
        { "0 HEAD\n", Charset::Windows1252 },
    };
    // The bytes are shown in hex because some rows hold zeros, which would end the message early.
    for (const auto &c : cases)
        EXPECT_EQ(KLGedcomDecoder::detect(c.bytes), c.charset) << c.bytes.toHex().constData();
}

// The 8-bit tables against the system's iconv, when it is installed.
TEST(KLGedcomDecoder, EightBitSetsMatchIconv)
{
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (iconv.isEmpty())
        GTEST_SKIP() << "iconv is not installed";
    QByteArray bytes;
    // The counter is an int because a char could not reach 0x100, the end of the loop. Control
    // bytes and 0x7F are left out, so 223 bytes are compared.
    for (int b = 0x20; b < 0x100; ++b) {
        if (b != 0x7F)
            bytes.append(char(b));
    }
    // The name goes to iconv as its -f argument, so it must be spelt as iconv knows it, whatever
    // our enumerator is called.
    const struct {
        const char *name;
        Charset charset;
    } sets[] = { { "MACINTOSH", Charset::MacRoman }, { "CP850", Charset::Cp850 } };
    for (const auto &set : sets) {
        SCOPED_TRACE(set.name);
        QProcess process;
        process.start(iconv,
            { QStringLiteral("-f"), QString::fromLatin1(set.name), QStringLiteral("-t"),
                QStringLiteral("UTF-8") });
        ASSERT_TRUE(process.waitForStarted());
        process.write(bytes);
        // iconv reads its input to the end, so without this it would go on waiting for more and
        // the wait below would time out.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(60000));
        // A non-zero exit is taken to mean that iconv has no such set, which skips the test where
        // a failed start or a timeout fails it.
        if (process.exitCode() != 0)
            GTEST_SKIP() << "iconv does not know " << set.name;
        QString expected = QString::fromUtf8(process.readAllStandardOutput());
        QString actual = KLGedcomDecoder::decode(bytes, set.charset).text;
        // glibc reads 0xC6 as a Greek capital delta and the Apple logo 0xF0
        // as a private character of its own; Apple's table has the increment
        // sign and U+F8FF.
        if (set.charset == Charset::MacRoman) {
            // Only the expected side is altered, so our table must itself give U+2206 and U+F8FF.
            // An iconv that already writes these characters is left as it is, since there is
            // nothing to replace.
            expected.replace(QChar(0x0394), QChar(0x2206));
            expected.replace(QChar(0xE01E), QChar(0xF8FF));
        }
        EXPECT_EQ(actual, expected);
    }
}

// The ANSEL table against yaz-iconv's MARC-8, when it is installed: every
// spacing character and every combining mark (on a letter, which it goes
// after) that both sets define alike. MARC-8 has its own 0xC7 and 0xC8 where
// GEDCOM keeps 0xCF for the sharp s; yaz writes the two halves of a
// ligature or double tilde (0xEB and 0xEC, 0xFA and 0xFB) as one double mark
// where the table keeps each half; 0xFC and 0xFD are defined by neither.
TEST(KLGedcomDecoder, AnselMatchesYazIconv)
{
    const QString yaz = QStandardPaths::findExecutable(QStringLiteral("yaz-iconv"));
    if (yaz.isEmpty())
        GTEST_SKIP() << "yaz-iconv is not installed";
    // Each piece is one character once decoded: a spacing byte alone, or a mark with the letter it
    // needs. None may hold a space, as the space parts them on the way in and out. The two loops
    // give 33 and 25 pieces, 58 in all.
    QList<QByteArray> pieces;
    for (int b = 0xA1; b <= 0xC6; ++b) {
        if (b != 0xAF && b != 0xBB && b != 0xBD && b != 0xBE && b != 0xBF)
            pieces << QByteArray(1, char(b));
    }
    // The mark stands first, as ANSEL has it: 0xE2 then e is one piece and should read é.
    for (int b = 0xE0; b <= 0xFE; ++b) {
        if (b != 0xEB && b != 0xEC && b != 0xFA && b != 0xFB && b != 0xFC && b != 0xFD)
            pieces << QByteArray(1, char(b)) + 'e';
    }
    QProcess process;
    process.start(
        yaz, { QStringLiteral("-f"), QStringLiteral("MARC8"), QStringLiteral("-t"), QStringLiteral("UTF8") });
    ASSERT_TRUE(process.waitForStarted());
    process.write(pieces.join(' '));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0);
    const QStringList expected = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char(' '));
    // Pieces and results are paired by position, so one space lost or gained would shift every
    // later pair. This also keeps the lookups in the loop within range.
    ASSERT_EQ(expected.size(), pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(pieces.at(i).toHex().constData());
        // Composing the expected text makes the two comparable: an e followed by U+0301 becomes é,
        // the form our decoder gives. Where no composed form exists, the letter and its mark stay
        // apart.
        EXPECT_EQ(KLGedcomDecoder::anselToUTF8(pieces.at(i)),
            expected.at(i).normalized(QString::NormalizationForm_C));
    }
}

TEST(KLGedcomLines, LineEndsAndLeadingSpaces)
{
    for (const char *text : { "0 HEAD\n  1 CHAR UTF-8\n\n0 TRLR", "0 HEAD\r  1 CHAR UTF-8\r\r0 TRLR",
             "0 HEAD\r\n  1 CHAR UTF-8\r\n\r\n0 TRLR\r\n" }) {
        KLGedcomLog log;
        const KLGedcomLines lines(QString::fromLatin1(text), log);
        ASSERT_EQ(lines.count(), 3) << text;
        EXPECT_EQ(lines.line(1), QStringLiteral("1 CHAR UTF-8"));
        EXPECT_EQ(lines.fileLine(2), 4);
    }
}

// How much space belongs to a value depends on the tag. NOTE loses all its leading spaces and
// keeps the trailing ones. CONT and CONC lose just the one separator, so three spaces after CONT
// leave two in the value. A doubled @ becomes one, while a pointer such as @I1@ keeps both of its
// own.
TEST(KLGedcomLines, GrammarByPosition)
{
    struct Case {
        const char *line;
        // Levels run from 0 to 99 with no leading zero. A line whose level cannot be read gets -1
        // and empty fields. In "1  NAME" the level is good, so it stays 1 although the tag is
        // empty.
        int level;
        const char *reference;
        const char *tag;
        QString value;
        bool logged;
    };
    const QList<Case> cases {
        { "1 NAME", 1, "", "NAME", QString(), false },
        { "1 NOTE   text  ", 1, "", "NOTE", QStringLiteral("text  "), false },
        { "2 CONT   three", 2, "", "CONT", QStringLiteral("  three"), false },
        { "2 CONC  two", 2, "", "CONC", QStringLiteral(" two"), false },
        { "1 EMAIL a@@b.org", 1, "", "EMAIL", QStringLiteral("a@b.org"), false },
        { "1 HUSB @I1@", 1, "", "HUSB", QStringLiteral("@I1@"), false },
        { "0 @N1@ NOTE some text", 0, "@N1@", "NOTE", QStringLiteral("some text"), false },
        { "99 NOTE deep", 99, "", "NOTE", QStringLiteral("deep"), false },
        { "100 NOTE too deep", -1, "", "", QString(), true },
        { "00 HEAD", -1, "", "", QString(), true },
        { "1a NAME x", -1, "", "", QString(), true },
        { "-1 NAME x", -1, "", "", QString(), true },
        { "1  NAME", 1, "", "", QString(), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        KLGedcomLog log;
        const KLGedcomLines lines(QString::fromLatin1(c.line), log);
        // A malformed line is still counted as a line; what is wrong with it shows in its decoded
        // fields and in the log.
        ASSERT_EQ(lines.count(), 1);
        const KLGedcomLine decoded = lines.decode(0, &log);
        EXPECT_EQ(decoded.level, c.level);
        EXPECT_EQ(decoded.reference, QString::fromLatin1(c.reference));
        EXPECT_EQ(decoded.tag, QString::fromLatin1(c.tag));
        EXPECT_EQ(decoded.value, c.value);
        EXPECT_EQ(!log.isEmpty(), c.logged);
    }
}

// Continuations joined: a CONC value that begins with a diacritic goes on
// the letter before it, and the halves of a surrogate pair that CONC cuts
// join again; a CONT line parts what it separates.
TEST(KLGedcomRecords, ValueJoinsContinuationsWholeLetters)
{
    const struct {
        const char *name;
        QString text;
        QString value;
    } cases[] = {
        { "mark after the cut", QStringLiteral("1 NOTE Garci\n2 CONC \u0301a"), QStringLiteral("García") },
        { "two marks after the cut", QStringLiteral("1 NOTE Nguye\n2 CONC \u0323\u0302n"),
            QStringLiteral("Nguyện") },
        { "mark after a composed letter", QStringLiteral("1 NOTE \u00EA\n2 CONC \u0323"),
            QStringLiteral("ệ") },
        { "mark without a composed form", QStringLiteral("1 NOTE o\n2 CONC \u030Am"),
            QStringLiteral("o\u030Am") },
        { "marks without a composed form after the cut", QStringLiteral("1 NOTE \u0645\n2 CONC \u0651\u064E"),
            QStringLiteral("\u0645\u0651\u064E") },
        { "mark after a CONT", QStringLiteral("1 NOTE e\n2 CONT \u0301"), QStringLiteral("e\n\u0301") },
        { "surrogate pair cut",
            QStringLiteral("1 NOTE a") + QChar(0xD83D) + QStringLiteral("\n2 CONC ") + QChar(0xDE00)
                + QLatin1Char('b'),
            QStringLiteral("a\U0001F600b") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KLGedcomLog log;
        const KLGedcomLines lines(c.text, log);
        // The record holds the NOTE line first and then its continuation, in file order, and the
        // value is read from that first line on.
        KLGedcomRecordLines record;
        for (qint32 i = 0; i < lines.count(); ++i)
            record << lines.decode(i);
        EXPECT_EQ(KLGedcomRecords::valueAt(record), c.value);
    }
}

// A device that remembers the largest read asked of it, and may grow by
// some bytes once its first read is done, as a file being written does.
class RecordingDevice : public QBuffer
{
public:
    // Holds the size asked for, not the bytes returned, so a read far larger than the file shows
    // up even though it yields little.
    qint64 largestRead = 0;
    QByteArray growth;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        largestRead = std::max(largestRead, maxSize);
        // The read comes before the growth, so the first read sees the data at its old size and
        // later ones find the added bytes.
        const qint64 n = QBuffer::readData(data, maxSize);
        if (!growth.isEmpty()) {
            // Appending to the array behind the device works although the device is open for
            // reading only, and leaves the read position where it was.
            buffer().append(growth);
            growth.clear();
        }
        return n;
    }
};

// The limit is inclusive and holds for what is actually read, not just for the size at the start.
// The sample is 57 bytes: a limit of 57 reads it and 56 refuses it, and a file that grows to 58
// under a limit of 57 is refused as well. A refused file must leave the output empty.
TEST(KLGedcomDecoder, ReadsAFileByItsOwnSizeWithinTheLimit)
{
    const QByteArray small = "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME A /B/\r\n0 TRLR\r\n";
    // Far above the sample's size, so a reader that asked for the whole limit at once would stand
    // out in largestRead.
    constexpr qint64 kLimit = 64 * 1024 * 1024;
    const struct {
        const char *name;
        QByteArray data;
        QByteArray growth;
        qint64 limit;
        KLGedcomDecoder::ReadStatus status;
    } cases[] = {
        { "small file", small, {}, kLimit, KLGedcomDecoder::ReadStatus::Read },
        { "file at the limit", small, {}, small.size(), KLGedcomDecoder::ReadStatus::Read },
        { "file over the limit", small, {}, small.size() - 1, KLGedcomDecoder::ReadStatus::TooLarge },
        { "file that grows", small, "0 TRLR\r\n", kLimit, KLGedcomDecoder::ReadStatus::Read },
        { "file that grows past the limit", small, "x", small.size(), KLGedcomDecoder::ReadStatus::TooLarge },
    };
    for (const auto &c : cases) {
        // A new device for each row, since the growth is used up and the position moves as it is
        // read.
        RecordingDevice device;
        device.setData(c.data);
        device.growth = c.growth;
        // Without Unbuffered, QIODevice would fill a buffer of its own, and readData would see
        // that buffer's chunk size instead of the size the reader asked for.
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QByteArray bytes;
        EXPECT_EQ(KLGedcomDecoder::readAll(device, c.limit, bytes), c.status) << c.name;
        if (c.status == KLGedcomDecoder::ReadStatus::Read)
            EXPECT_EQ(bytes, c.data + c.growth) << c.name;
        else
            EXPECT_TRUE(bytes.isEmpty()) << c.name;
        // Nothing near the limit is asked for, only the file's own size.
        EXPECT_LE(device.largestRead, std::max<qint64>(c.data.size(), 64 * 1024)) << c.name;
        // Growth can only be found by reading on past the first size, and that may ask for up to
        // 64 KiB. A file that stays the same gets the stricter bound: no read larger than the file
        // itself.
        if (c.growth.isEmpty()) {
            EXPECT_LE(device.largestRead, c.data.size()) << c.name;
        }
    }
}

} // namespace
