// The layout of files of the older format: the byte readers, the header,
// the block index, the data area and the damaged files the reader refuses.

#include "Application/KLOlderFormatFile.h"
#include "Dates/KLDate.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselBytes.h"
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTesselFile.h"
#include "support/KLXversKLTesselWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace KLXversKLTesselBytes;

namespace
{

// A multi-byte field is read with its high byte first and without sign: four FF bytes come back as
// 4294967295 and not as -1, two as 65535 and one as 255.
TEST(KLXversKLTesselBytes, ReadsBigEndianUnsignedFields)
{
    const QByteArray all("\xFF\xFF\xFF\xFF", 4);
    EXPECT_EQ(readInt32WithRange(0, all), 4294967295LL);
    EXPECT_EQ(readUInt32WithRange(0, all), 4294967295U);
    EXPECT_EQ(readInt16WithRange(0, all), 65535);
    EXPECT_EQ(readUInt8WithRange(0, all), 255);

    // The explicit length of 6 is needed because the literal has a zero byte at offset 4. Taken as
    // a plain C string, the array would stop there and hold four bytes.
    const QByteArray mixed("\x01\x02\x03\x04\x00\x80", 6);
    EXPECT_EQ(readInt32WithRange(0, mixed), 0x01020304);
    // Bytes 4 and 5 are 00 80, so the high byte adds nothing and the value is 128. Read in the
    // other order they would give 32768.
    EXPECT_EQ(readInt16WithRange(4, mixed), 0x0080);
    EXPECT_EQ(readUInt8WithRange(5, mixed), 0x80);
    // A flag is one byte, and a value other than zero counts as true: 0x80 and 0x01 both do, 0x00
    // does not.
    EXPECT_FALSE(readBoolWithRange(4, mixed));
    EXPECT_TRUE(readBoolWithRange(5, mixed));
    EXPECT_TRUE(readBoolWithRange(0, mixed));

    // A range that does not lie inside its buffer reads nothing.
    EXPECT_EQ(readInt32WithRange(3, mixed), 0);
    // Offset 5 is the last byte of the six, so a field of two bytes starting there lacks its
    // second half. The answer is 0 and not the half that could be read. A caller can't tell it
    // from a stored 0.
    EXPECT_EQ(readInt16WithRange(5, mixed), 0);
    EXPECT_EQ(readUInt8WithRange(6, mixed), 0);
    EXPECT_EQ(readInt32WithRange(-1, mixed), 0);
    EXPECT_EQ(readCode(3, mixed), QString());
}

// Each letter of a code is written as a hex escape, so no escape can run on into the letter that
// follows it. In Mac Roman BD is Ω, 8E is é, 8D is ç, 9F is ü and CE is Œ. An empty array decodes
// to an empty string.
TEST(KLXversKLTesselBytes, ReadsCodesAndTextsInMacRoman)
{
    EXPECT_EQ(readCode(0, QByteArray("\xBD\x6E\x6F\x6D")), QStringLiteral("Ωnom"));
    EXPECT_EQ(readCode(0, QByteArray("\x6C\x64\x6F\x63")), QStringLiteral("ldoc"));
    EXPECT_EQ(decodeText(QByteArray("\x8E\x74\x8E")), QStringLiteral("été"));
    EXPECT_EQ(decodeText(QByteArray("\x8D\x9F\xCE")), QStringLiteral("çüŒ"));
    EXPECT_EQ(decodeText(QByteArray()), QString());
}

// The count is an unsigned 32-bit number of seconds. 3661 is 1 h + 1 min + 1 s. The largest count,
// 4294967295, is 49710 whole days and 23295 seconds, which is 06:28:15 on the last day. Read as
// signed, it would fall before 1904.
TEST(KLXversKLTesselBytes, WritesStampsFrom1904InUtc)
{
    struct Case {
        quint32 seconds;
        const char *text;
    };
    const Case cases[] = {
        { 0, "1904-01-01 00:00:00 +0000" },
        { 86400, "1904-01-02 00:00:00 +0000" },
        { 3661, "1904-01-01 01:01:01 +0000" },
        { 4294967295U, "2040-02-06 06:28:15 +0000" },
    };
    for (const Case &each : cases)
        EXPECT_EQ(stampText(each.seconds), QString::fromLatin1(each.text)) << each.seconds;
}

TEST(KLXversKLTesselBytes, ReadsDatesThroughTheDateEngine)
{
    struct Case {
        const char *name;
        QByteArray record;
        const char *dateGed;
        const char *timeGed;
    };
    // The fixture starts as a date with no day, month or year, then gets its year by hand in bytes
    // 10 and 11. FF 9C is 65436 unsigned, but the year is signed: 65436 - 65536 = -100.
    QByteArray beforeOurEra = KLXversKLTesselWriter::date(0, 0, 0);
    beforeOurEra[10] = char(0xFF);
    beforeOurEra[11] = char(0x9C);
    // A day of 0 is left out of the text, so day 0 of March 1900 with qualifier 4 becomes "ABT MAR
    // 1900". In a time the minutes are padded to two digits and the hour is not: 9 and 5 give
    // "9:05".
    const Case cases[] = {
        { "plain", KLXversKLTesselWriter::date(14, 7, 1789), "14 JUL 1789", "" },
        { "about", KLXversKLTesselWriter::date(0, 3, 1900, 'G', 4), "ABT MAR 1900", "" },
        { "with a time", KLXversKLTesselWriter::date(2, 1, 1950, 'G', 0, 9, 5), "2 JAN 1950", "9:05" },
        { "year FF 9C", beforeOurEra, "@#DGREGORIAN@ 100 B.C.", "" },
    };
    for (const Case &each : cases) {
        // Four zero bytes stand before the record and the read starts at 4, so a reader that
        // ignored its offset would fail here.
        const DateTexts texts = readDate(4, QByteArray(4, '\0') + each.record);
        EXPECT_EQ(texts.dateGed, QString::fromLatin1(each.dateGed)) << each.name;
        EXPECT_EQ(texts.timeGed, QString::fromLatin1(each.timeGed)) << each.name;
    }
    // The same bytes given straight to the date class yield the signed year -100, which the text
    // above words as "100 B.C.".
    KLDate date;
    date.initWithData(beforeOurEra);
    EXPECT_EQ(date.year(), -100);
    // A date cut by the end of its buffer is no date.
    EXPECT_EQ(readDate(1, KLXversKLTesselWriter::date(1, 1, 1900)).dateGed, QString());
}

class KLXversKLTesselFileTest : public ::testing::Test
{
protected:
    // Writing again under the same name replaces the earlier file, since it is opened with
    // Truncate. The QFile closes as the method returns, so the bytes are on disk before the caller
    // opens the path. A failed open is recorded but does not stop the test, because a fatal
    // assertion can't be used in a function that returns a value.
    QString writeBytes(const QByteArray &bytes, const QString &name = QStringLiteral("Famille"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // googletest builds a new fixture for each test, so each one gets its own folder, which is
    // removed with its files when the test ends.
    QTemporaryDir m_dir;
};

TEST_F(KLXversKLTesselFileTest, DelimitsBlocksByTheIndexFromTheDataArea)
{
    KLXversKLTesselWriter writer;
    writer.highestID = 5000;
    writer.sosaRoot = 12;
    writer.add(KLXversKLTesselWriter::union_({ .codeID = 3, .epouxID = 1, .epouseID = 2 }));
    // A code that is not known still makes a valid block. It is delimited like the others and
    // reported as Unknown, so it does not stop the file from opening.
    writer.add(KLXversKLTesselWriter::Block("xxxx", 10).bytes());
    KLXversKLTesselFile file;
    ASSERT_TRUE(file.open(writeBytes(writer.bytes())).ok());
    EXPECT_EQ(file.fileName(), QStringLiteral("Famille"));
    EXPECT_EQ(file.highestID(), 5000);
    EXPECT_EQ(file.sosaRoot(), 12);
    EXPECT_EQ(file.debutMasterIndex(), KLXversKLTesselFile::kHeaderSize);
    // 12 bytes of index: three entries, two blocks.
    EXPECT_EQ(file.arrayOffset(), (QList<qint64> { 0, 46, 56 }));
    // The last entry is the end of the last block and not the start of another, so n entries give
    // n - 1 blocks. Block k runs from entry k to entry k + 1: 0 to 46, then 46 to 56.
    ASSERT_EQ(file.blockCount(), 2);
    const KLXversKLTesselBlock first = file.block(0);
    EXPECT_EQ(first.size(), 46);
    EXPECT_EQ(first.code(), QStringLiteral("Ωfam"));
    EXPECT_EQ(first.kind(), KLXversKLTesselKind::Union);
    // Offsets count from the data area: right after the index.
    EXPECT_EQ(first.bytes.data(), file.dataArea().data());
    const KLXversKLTesselBlock second = file.block(1);
    EXPECT_EQ(second.size(), 10);
    EXPECT_EQ(second.kind(), KLXversKLTesselKind::Unknown);
}

TEST_F(KLXversKLTesselFileTest, KnowsEachRecordCode)
{
    struct Case {
        const char *bytes;
        KLXversKLTesselKind kind;
    };
    // Some literals are split after \xBD because a hex escape takes in each hex digit that
    // follows. The f of "fam", the e of "evt" and the d of "doc" would become part of the escape.
    // The r of "rep" or the n of "nom" ends it by itself.
    const Case cases[] = {
        { "\xBD"
          "fam",
            KLXversKLTesselKind::Union },
        { "\xBDrep", KLXversKLTesselKind::Repository },
        { "\xBDnom", KLXversKLTesselKind::Nom },
        { "\xBDind", KLXversKLTesselKind::Individu },
        { "\xBDlie", KLXversKLTesselKind::Lieu },
        { "\xBD"
          "evt",
            KLXversKLTesselKind::Evenement },
        { "\xBD"
          "doc",
            KLXversKLTesselKind::Source },
        { "ldoc", KLXversKLTesselKind::LienSource },
        { "\xBDlin", KLXversKLTesselKind::LienIndi },
        { "\xBDlev", KLXversKLTesselKind::LienEvt },
        { "\xBDnot", KLXversKLTesselKind::Note },
        { "\xBDmed", KLXversKLTesselKind::Media },
        { "\xBDmel", KLXversKLTesselKind::Adresse },
        { "\xBDtac", KLXversKLTesselKind::Tache },
        { "ltac", KLXversKLTesselKind::LienTache },
        { "Onom", KLXversKLTesselKind::Unknown },
        { "LDOC", KLXversKLTesselKind::Unknown },
    };
    // The last two cases show that codes match byte for byte: a letter O does not stand for the
    // byte BD, and "LDOC" in capitals is not "ldoc".
    for (const Case &each : cases) {
        const QByteArray bytes(each.bytes, 4);
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // of macro arguments.
        EXPECT_EQ((KLXversKLTesselBlock { 0, bytes }.kind()), each.kind) << each.bytes;
    }
}

// The files the writer makes are those the open route recognises.
TEST_F(KLXversKLTesselFileTest, WrittenFilesAreRecognisedAsTheOlderFormat)
{
    KLXversKLTesselWriter writer;
    writer.add(KLXversKLTesselWriter::nom({ .codeID = 7, .nomSeul = QStringLiteral("Aubry") }));
    EXPECT_TRUE(KLOlderFormatFile::isOlderFormatFile(writeBytes(writer.bytes())));
    // The first 800 bytes still hold the header fields, the last of which ends at byte 770, yet
    // they are not enough to be recognised. Both checks write to the same path, so this one
    // replaces the whole file with the cut one.
    EXPECT_FALSE(KLOlderFormatFile::isOlderFormatFile(writeBytes(writer.bytes().first(800))));
}

// A writer with no blocks still writes one index entry, the end of an empty data area. By the rule
// of n entries for n - 1 blocks this is a valid file with none.
TEST_F(KLXversKLTesselFileTest, OneEntryGivesNoBlock)
{
    KLXversKLTesselWriter writer;
    writer.highestID = 5000;
    KLXversKLTesselFile file;
    ASSERT_TRUE(file.open(writeBytes(writer.bytes())).ok());
    EXPECT_EQ(file.arrayOffset(), QList<qint64> { 0 });
    EXPECT_EQ(file.blockCount(), 0);
}

// Overwrites four bytes in place, high byte first, and does not grow the array, so offset + 4 must
// lie within it. The non-const data() detaches a shared array, so patching a copy leaves the array
// it was copied from as it was.
void put32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
}

TEST_F(KLXversKLTesselFileTest, RefusesDamagedFiles)
{
    KLXversKLTesselWriter writer;
    // Two unions of 46 bytes give the index entries 0, 46 and 92, an index of 12 bytes and a data
    // area of 92. The damages below are worked out from these numbers.
    writer.add(KLXversKLTesselWriter::union_({ .codeID = 3 }));
    writer.add(KLXversKLTesselWriter::union_({ .codeID = 4 }));
    const QByteArray good = writer.bytes();
    const qsizetype indexStart = KLXversKLTesselFile::kHeaderSize;

    struct Case {
        const char *name;
        QByteArray bytes;
        KLErrorCode code;
        const char *key;
        QStringList arguments;
    };
    QByteArray falling = good;
    put32(falling, indexStart + 8, 40); // entries 0, 46, 40
    QByteArray entryPast = good;
    put32(entryPast, indexStart + 8, 93); // past a data area of 92
    QByteArray indexPast = good;
    // Offset 28 of the header holds the position of the index. Starting 8 bytes before the end of
    // the file leaves too little room for its 12 bytes.
    put32(indexPast, 28, quint32(good.size() - 8)); // the index runs past the file
    QByteArray indexInHeader = good;
    put32(indexInHeader, 28, 700);
    QByteArray oddIndex = good;
    // Offset 762 holds the size of the index in bytes. Entries take four bytes each, so 10 would
    // leave half an entry.
    put32(oddIndex, 762, 10);
    QByteArray emptyIndex = good;
    put32(emptyIndex, 762, 0);
    QByteArray dataPast = good;
    // Offset 766 holds the size of the data area. 93 is one byte more than the file has after its
    // index.
    put32(dataPast, 766, 93);
    QByteArray shortBlock = good;
    // The entries become 0, 2 and 92. They still rise, so the order check passes, but two bytes
    // can't hold a code of four.
    put32(shortBlock, indexStart + 4, 2); // a first block of two bytes
    // An empty first block is refused where it stands, before the entry
    // past the data area that comes after it is read.
    QByteArray emptyThenPast = good;
    put32(emptyThenPast, indexStart + 4, 0);
    put32(emptyThenPast, indexStart + 8, 93);
    const QString fileName = QStringLiteral("Famille");
    // An error on an entry names the file and the entry counted from 1, while an error on an empty
    // or short block gives just the block's number. The cut at 769 bytes takes the last byte of
    // the field at 766.
    const Case cases[] = {
        { "empty", QByteArray(), KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_HEADER", { fileName } },
        { "cut in the header", good.first(769), KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_HEADER",
            { fileName } },
        { "cut in the index", good.first(indexStart + 6), KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_INDEX", { fileName } },
        { "cut in a block", good.first(good.size() - 1), KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_DATA", { fileName } },
        { "index past the file", indexPast, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_INDEX",
            { fileName } },
        { "index inside the header", indexInHeader, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_INDEX",
            { fileName } },
        { "index size not a multiple of 4", oddIndex, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_INDEX", { fileName } },
        { "index without entries", emptyIndex, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_INDEX",
            { fileName } },
        { "data area past the file", dataPast, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_DATA",
            { fileName } },
        { "falling index", falling, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_ORDER",
            { fileName, QStringLiteral("3") } },
        { "entry past the data area", entryPast, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_ENTRY",
            { fileName, QStringLiteral("3") } },
        { "block shorter than its code", shortBlock, KLErrorCode::OlderFormatDamaged, "KLLOC_XVERS_ERR_EMPTY",
            { QStringLiteral("1") } },
        { "empty block, then an entry past the data area", emptyThenPast, KLErrorCode::OlderFormatDamaged,
            "KLLOC_XVERS_ERR_EMPTY", { QStringLiteral("1") } },
    };
    // The undamaged bytes must open first. Otherwise a refusal below would prove nothing about the
    // damage that was made.
    ASSERT_TRUE(KLXversKLTesselFile().open(writeBytes(good)).ok());
    for (const Case &each : cases) {
        KLXversKLTesselFile file;
        const KLResult<void> opened = file.open(writeBytes(each.bytes, fileName));
        ASSERT_FALSE(opened.ok()) << each.name;
        EXPECT_EQ(opened.code(), each.code) << each.name;
        EXPECT_EQ(opened.error().messageKey, QString::fromLatin1(each.key)) << each.name;
        EXPECT_EQ(opened.error().arguments, each.arguments) << each.name;
        EXPECT_FALSE(opened.error().detail.isEmpty()) << each.name;
        // A refused open leaves no blocks behind, so a caller can't walk a half-read index.
        EXPECT_EQ(file.blockCount(), 0) << each.name;
    }
}

// A file whose header declares an index of 2^31 bytes of zeros, the file
// being as long as that says but holding 8 KB (the rest a hole): refused at
// its first empty block, without a list of its half a billion entries.
TEST_F(KLXversKLTesselFileTest, RefusesAHugeIndexOfEmptyBlocksAtItsFirstEntries)
{
    // The arithmetic is done in 64 bits because 2147483648 is one more than a signed 32-bit number
    // can hold. It still fits the unsigned field of the header.
    const qint64 indexSize = qint64(1) << 31;
    QByteArray header(8192, '\0');
    put32(header, 28, quint32(KLXversKLTesselFile::kHeaderSize));
    put32(header, 762, quint32(indexSize));
    // With an empty data area, the header and the index account for the whole length set below.
    // The size checks therefore pass and the entries themselves are reached.
    put32(header, 766, 0);
    const QString path = writeBytes(header, QStringLiteral("Creux"));
    {
        QFile grown(path);
        ASSERT_TRUE(grown.resize(KLXversKLTesselFile::kHeaderSize + indexSize));
    }
    KLXversKLTesselFile file;
    const KLResult<void> opened = file.open(path);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.code(), KLErrorCode::OlderFormatDamaged);
    // The first two entries are both 0, so block 1 is empty. That is enough to refuse the file,
    // and no entry is kept.
    EXPECT_EQ(opened.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_EMPTY"));
    EXPECT_EQ(opened.error().arguments, (QStringList { QStringLiteral("1") }));
    EXPECT_EQ(file.blockCount(), 0);
    EXPECT_EQ(file.entryCount(), 0);
}

TEST_F(KLXversKLTesselFileTest, OpensOnlyRegularFiles)
{
    KLXversKLTesselWriter writer;
    writer.add(KLXversKLTesselWriter::union_({ .codeID = 3 }));
    const QString good = writeBytes(writer.bytes());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Dossier")));
    // A folder and a path that does not exist get the same answer. It is "unreadable" and not
    // "damaged", since no bytes were judged.
    const QString paths[]
        = { m_dir.filePath(QStringLiteral("Dossier")), m_dir.filePath(QStringLiteral("absent")) };
    for (const QString &path : paths) {
        KLXversKLTesselFile file;
        const KLResult<void> opened = file.open(path);
        EXPECT_EQ(opened.code(), KLErrorCode::OlderFormatUnreadable) << path.toStdString();
        EXPECT_EQ(opened.error().messageKey, QStringLiteral("KLLOC_XVERS_ERR_UNREADABLE"));
        // The message carries the last part of the path and not the whole path. QFileInfo takes it
        // from the text, so this works for the absent file too.
        EXPECT_EQ(opened.error().arguments, QStringList { QFileInfo(path).fileName() });
    }
    KLXversKLTesselFile file;
    EXPECT_TRUE(file.open(good).ok());
}

} // namespace
