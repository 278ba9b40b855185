// What the service tells a peer of a family file: the description block
// of the request messages, the summary the window compares, the GUID
// record and the version check of a copy on a disk.
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <optional>

namespace
{

using namespace KLSynchroDescription;

// A whole second, so the six decimals in the block are known exactly ('1700000000.000000'). It is
// the default time of each file written here, and the peer times below are offsets from it.
const QDateTime kTime = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// Truncates any earlier file at the path, so a test can call it again to change a size. The ASSERT
// macros return only from this helper: after a failure here the calling test goes on.
void writeFile(const QString &path, qint64 size, const QDateTime &time = kTime)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // Sizes 1 to 4096 get real bytes. Zero also takes the other branch, where resize leaves the
    // truncated file empty, and sizes of several GiB only set the file's length.
    if (size > 0 && size <= 4096)
        file.write(QByteArray(size, 'k'));
    else
        ASSERT_TRUE(file.resize(size)); // sparse: nothing is written
    file.close();
    // The time is set on a second opening, after close has flushed the buffered bytes; a later
    // flush would move the modification time to now. Append keeps the content, which WriteOnly
    // alone would truncate.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The block read back as the peer reads it.
QVariantMap readBlock(const QString &block)
{
    // The block is a run of sibling elements without a root, so it needs the message header and a
    // params element around it to parse as a document.
    KLXMLParserSynchro parser(
        (QLatin1String(KLSynchroMessages::kHeader) + "<params>" + block + "</params>").toUtf8());
    // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
    // return void. After a failed parse the caller still gets whatever dicoTag holds.
    EXPECT_TRUE(parser.parse()) << block.toStdString();
    return parser.dicoTag();
}

// Builds one small package on disk for each test. What may be sent is the database (4000 bytes)
// and three media files (10, 20 and 30), 4060 bytes in all. The empty file and the folder without
// "#" are there to be left out, so a test that changes a size must work out the total again.
class KLSynchroDescriptionBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        package = dir.filePath(QStringLiteral("Famille.kmw"));
        ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#1")));
        ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#2")));
        // A folder under Media whose name does not start with "#". Its 40-byte file must be
        // missing from the list and from the total, which would otherwise be 4100.
        ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/notmedia")));
        writeFile(database(), 4000);
        writeFile(package + QStringLiteral("/Media/#1/a.jpg"), 10);
        writeFile(package + QStringLiteral("/Media/#1/Łódź’s.jpg"), 20);
        writeFile(package + QStringLiteral("/Media/#1/empty.jpg"), 0);
        writeFile(package + QStringLiteral("/Media/#2/b.png"), 30);
        writeFile(package + QStringLiteral("/Media/notmedia/c.png"), 40);
    }
    QString database() const { return package + QStringLiteral("/Famille.kinloom"); }

    QTemporaryDir dir;
    QString package;
};

TEST_F(KLSynchroDescriptionBlockTest, TheWholePackage)
{
    const auto block = descFileForFichier(package);
    ASSERT_TRUE(block.ok());
    EXPECT_TRUE(block.value().startsWith(QStringLiteral(
        "<dicoDataFile value='Famille.kinloom' timeIntervalModif='1700000000.000000' size='4000'/>")))
        << block.value().toStdString();
    // 4000 + 10 + 20 + 30: the total covers the data file as well as the media, and it closes the
    // block.
    EXPECT_TRUE(block.value().endsWith(QStringLiteral("<sizeFileTotale value='4060'/>")));
    EXPECT_EQ(block.value().count(QStringLiteral("<media ")), 3);
    // The name outside the 8-bit set goes out reduced ("Ł" has no base letter
    // there, "ź" has); "’" as its reference.
    EXPECT_TRUE(block.value().contains(QStringLiteral("name='?ódz&#130;s.jpg' size='20'")))
        << block.value().toStdString();
    EXPECT_TRUE(block.value().contains(
        QStringLiteral("<media value='#2' timeIntervalModif='1700000000.000000' name='b.png' size='30'/>")));
    EXPECT_FALSE(block.value().contains(QStringLiteral("empty.jpg")));
    EXPECT_FALSE(block.value().contains(QStringLiteral("c.png")));

    const QVariantMap read = readBlock(block.value());
    // Three media elements but two keys: the parser files them by their folder value, so both
    // files of "#1" fall under one key. QVariantMap sorts its keys, so the order in which the
    // folders were listed does not matter.
    EXPECT_EQ(read.value(QStringLiteral("dicoMedia")).toMap().keys(),
        QStringList({ QStringLiteral("#1"), QStringLiteral("#2") }));
    EXPECT_EQ(read.value(QStringLiteral("dicoDataFile")).toMap().value(QStringLiteral("size")),
        QStringLiteral("4000"));
}

TEST_F(KLSynchroDescriptionBlockTest, AFolderNameThatXmlMustEscape)
{
    // The apostrophe matters most, since the block puts its attribute values between apostrophes:
    // unescaped, it would end the value early. The check reads the block back through the parser
    // and looks up the raw folder name, so escaping and unescaping must agree.
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#l'a & <b>")));
    writeFile(package + QStringLiteral("/Media/#l'a & <b>/c.jpg"), 5);
    const auto block = descFileForFichier(package);
    ASSERT_TRUE(block.ok());
    const QVariantMap media = readBlock(block.value()).value(QStringLiteral("dicoMedia")).toMap();
    EXPECT_EQ(media.value(QStringLiteral("#l'a & <b>")).toMap().value(QStringLiteral("name")),
        QStringLiteral("c.jpg"));
}

TEST_F(KLSynchroDescriptionBlockTest, ExclusionsOfWhatThePeerHas)
{
    // The peer's data file within 4 seconds: nothing at all, media or not.
    for (const double peer : { 1'700'000'000.0, 1'700'000'004.9, 1'699'999'996.0 }) {
        // The peer's time is written in fixed notation with six decimals, as the block itself
        // writes times. 4.9 seconds later and 4 seconds earlier both count as the same file, and
        // then the media are not described either.
        const auto block = descFileForFichier(
            package, { { QStringLiteral("timeIntervalModif"), QString::number(peer, 'f', 6) } });
        ASSERT_TRUE(block.ok());
        EXPECT_TRUE(block.value().isEmpty()) << peer;
    }
    // Exactly 5 seconds earlier is the first difference that counts, so the data file is described
    // again. Together with 4.9 above, this pins the limit between the two.
    const auto older = descFileForFichier(
        package, { { QStringLiteral("timeIntervalModif"), QStringLiteral("1699999995") } });
    EXPECT_TRUE(older.value().startsWith(QStringLiteral("<dicoDataFile")));

    // A media file the peer has, under its full name or the reduced one, at
    // the same time; another time is sent again.
    const QVariantMap peerMedia {
        { QStringLiteral("#1"),
            QVariantMap { { QStringLiteral("value"), QStringLiteral("#1") },
                { QStringLiteral("name"), QStringLiteral("?ódz’s.jpg") },
                { QStringLiteral("timeIntervalModif"), QStringLiteral("1700000002.000000") } } },
        { QStringLiteral("#2"),
            QVariantMap { { QStringLiteral("value"), QStringLiteral("#2") },
                { QStringLiteral("name"), QStringLiteral("b.png") },
                { QStringLiteral("timeIntervalModif"), QStringLiteral("1600000000.000000") } } },
    };
    // The empty second argument says nothing of the peer's data file, so that file is described
    // and only the media are compared. In "#1" the reduced name at 2 seconds' distance matches and
    // is left out, while a.jpg, which the peer does not name, goes out. In "#2" the name matches
    // but the time is far off, so b.png goes out too.
    const auto block = descFileForFichier(package, {}, peerMedia);
    ASSERT_TRUE(block.ok());
    EXPECT_FALSE(block.value().contains(QStringLiteral("dz&#130;s.jpg")));
    EXPECT_TRUE(block.value().contains(QStringLiteral("a.jpg")));
    EXPECT_TRUE(block.value().contains(QStringLiteral("b.png")));
    // 4060 less the 20 bytes of the media file the peer already has: the total counts only what
    // will be sent.
    EXPECT_TRUE(block.value().endsWith(QStringLiteral("<sizeFileTotale value='4040'/>")));
}

TEST_F(KLSynchroDescriptionBlockTest, SizesThatFramesCanAndCannotCarry)
{
    // 3 GiB: the data file's size in 32 signed bits, the media's in full.
    writeFile(database(), 3LL << 30);
    writeFile(package + QStringLiteral("/Media/#2/b.png"), 3LL << 30);
    auto block = descFileForFichier(package);
    ASSERT_TRUE(block.ok());
    // 3 GiB is 3221225472; read as a signed 32-bit number it becomes 3221225472 - 4294967296 =
    // -1073741824. The peer expects this form for the data file, so widening the field would
    // change the message.
    EXPECT_TRUE(block.value().contains(QStringLiteral("size='-1073741824'/>")));
    EXPECT_TRUE(block.value().contains(QStringLiteral("name='b.png' size='3221225472'/>")));
    // Twice 3221225472 plus the 10 and 20 bytes of "#1". The total adds the true size of the data
    // file, not the negative number written in its own element.
    EXPECT_TRUE(block.value().endsWith(QStringLiteral("<sizeFileTotale value='6442450974'/>")));

    // 4 GiB or more, or an empty data file: cannot be sent.
    writeFile(package + QStringLiteral("/Media/#2/b.png"), 4LL << 30);
    block = descFileForFichier(package);
    EXPECT_EQ(block.code(), KLErrorCode::SynchroFileNotFramable);
    // Back to a size that can be sent, so the refusals that follow can come only from the data
    // file.
    writeFile(package + QStringLiteral("/Media/#2/b.png"), 30);
    writeFile(database(), 4LL << 30);
    EXPECT_EQ(descFileForFichier(package).code(), KLErrorCode::SynchroFileNotFramable);
    writeFile(database(), 0);
    EXPECT_EQ(descFileForFichier(package).code(), KLErrorCode::SynchroFileNotFramable);
    // Unless the peer has that data file already.
    EXPECT_TRUE(
        descFileForFichier(package, { { QStringLiteral("timeIntervalModif"), QStringLiteral("1700000000") } })
            .ok());
}

TEST_F(KLSynchroDescriptionBlockTest, NothingOrLinksOutOfThePackage)
{
    EXPECT_TRUE(descFileForFichier(QString()).value().isEmpty());
    EXPECT_TRUE(descFileForFichier(dir.filePath(QStringLiteral("Absent.kmw"))).value().isEmpty());
    // A package with a media file but no database: without a data file the media are not offered
    // on their own, and the result is empty rather than an error.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Vide.kmw/Media/#1"))));
    writeFile(dir.filePath(QStringLiteral("Vide.kmw/Media/#1/a.jpg")), 10);
    EXPECT_TRUE(descFileForFichier(dir.filePath(QStringLiteral("Vide.kmw"))).value().isEmpty());

    // A link that leads out of the package is not offered; one inside is.
    writeFile(dir.filePath(QStringLiteral("secret.txt")), 50);
    ASSERT_TRUE(QFile::link(
        dir.filePath(QStringLiteral("secret.txt")), package + QStringLiteral("/Media/#2/out.txt")));
    ASSERT_TRUE(QFile::link(
        package + QStringLiteral("/Media/#1/a.jpg"), package + QStringLiteral("/Media/#2/in.jpg")));
    // This link is a folder, and it leads to the directory that holds the package itself.
    // Following it would offer files from outside, so the check must cover the media folders as
    // well as the files in them.
    ASSERT_TRUE(QFile::link(dir.path(), package + QStringLiteral("/Media/#3")));
    const auto block = descFileForFichier(package);
    ASSERT_TRUE(block.ok());
    EXPECT_FALSE(block.value().contains(QStringLiteral("out.txt")));
    EXPECT_FALSE(block.value().contains(QStringLiteral("'#3'")));
    EXPECT_TRUE(block.value().contains(QStringLiteral("in.jpg")));
}

// These tests need a real family database that can be queried, unlike the block tests, whose data
// file is only filled with one letter.
class KLSynchroSummaryTest : public KLShippedFamilyFileFixture
{
};

TEST_F(KLSynchroSummaryTest, PersonsCountedAndTheFiveChangedLast)
{
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &doc = familyDocument();
    const QString package = packagePath(QStringLiteral("Famille"));

    // No person yet.
    QVariantMap description = dicoDescriptionForFile(package);
    // A family without persons still gives a filled map with a count of 0. An empty map is kept
    // for files that cannot be described, so the two cases must stay distinct.
    ASSERT_FALSE(description.isEmpty());
    EXPECT_EQ(description.value(QStringLiteral("nombreIndividus")).toInt(), 0);
    EXPECT_EQ(description.value(QStringLiteral("lstIndividus")), QString());

    QList<qint64> ids;
    for (const char *name : { "Anne", "Bruno", "Claire", "Denis", "Eve", "Fanny", "Gaston" })
        ids.append(klNewPerson(doc, QString::fromUtf8(name)));
    for (int i = 0; i < ids.size(); ++i) {
        // Changed last: Claire, then Gaston, Fanny, Eve, Denis, Bruno, Anne.
        const QString date = i == 2 ? QStringLiteral("2030-01-01 00:00:00 +0000")
                                    : QStringLiteral("2020-01-0%1 00:00:00 +0000").arg(i + 1);
        // Claire, third by creation, gets the latest date; the others get 2020-01-01 (Anne) to
        // 2020-01-07 (Gaston). Sorting by CodeID would therefore give another list, and the limit
        // of five drops Bruno and Anne.
        seed(QStringLiteral("UPDATE Individus SET DateModification = '%1' WHERE CodeID = %2")
                 .arg(date)
                 .arg(ids[i]));
    }
    // The dates were changed by SQL, behind the document, so the change is counted by hand before
    // saving. The summary is given only the package path, so it depends on what the save put on
    // disk.
    doc.updateChangeCount(MyDocument::ChangeKind::Done);
    ASSERT_TRUE(doc.saveDocument());
    const QStringList expected { KLIndividu(ids[2], &doc).strNomPrenomsDatesCourtes(false),
        KLIndividu(ids[6], &doc).strNomPrenomsDatesCourtes(false),
        KLIndividu(ids[5], &doc).strNomPrenomsDatesCourtes(false),
        KLIndividu(ids[4], &doc).strNomPrenomsDatesCourtes(false),
        KLIndividu(ids[3], &doc).strNomPrenomsDatesCourtes(false) };
    // The expected texts come from the program's own formatting. This check makes sure they really
    // hold names, as empty strings on both sides would compare equal.
    ASSERT_TRUE(expected[0].contains(QStringLiteral("Claire"))) << expected[0].toStdString();

    description = dicoDescriptionForFile(package);
    EXPECT_EQ(description.value(QStringLiteral("nombreIndividus")).toInt(), 7);
    EXPECT_EQ(description.value(QStringLiteral("lstIndividus")).toString(),
        expected.join(QStringLiteral("|VTL_SEP|")));
}

TEST_F(KLSynchroSummaryTest, TheModificationMomentAndFilesThatCannotBeDescribed)
{
    ASSERT_TRUE(createFamilyDocument());
    const QString package = packagePath(QStringLiteral("Famille"));
    const QString database = package + QStringLiteral("/Famille.kinloom");
    // 9 a.m. on 1 January, in the time zone of the test.
    const QDateTime nine(QDate(2024, 1, 1), QTime(9, 0, 30), Qt::LocalTime);
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(nine, QFileDevice::FileModificationTime));
    }
    const QByteArray before = readFile(database);
    const QVariantMap description = dicoDescriptionForFile(package);
    // The parts carry no leading zeros: 9:00:30 gives "9" and "0". The 30 seconds are absent here
    // and show only in timeIntervalModif.
    EXPECT_EQ(description.value(QStringLiteral("dateModif")),
        QStringLiteral("1|VTL_SEP|1|VTL_SEP|2024|VTL_SEP|9|VTL_SEP|0"));
    EXPECT_EQ(description.value(QStringLiteral("timeIntervalModif")).toDouble(), nine.toSecsSinceEpoch());
    // Describing reads only.
    EXPECT_EQ(readFile(database), before);
    EXPECT_EQ(QFileInfo(database).lastModified(), nine);

    // No database: nothing, and none is made.
    const QString empty = root.filePath(QStringLiteral("Vide.kmw"));
    ASSERT_TRUE(QDir().mkpath(empty));
    EXPECT_TRUE(dicoDescriptionForFile(empty).isEmpty());
    // SQLite's usual way of opening creates a missing file, so an empty result alone would not
    // prove that the folder was left as it was.
    EXPECT_FALSE(QFileInfo::exists(empty + QStringLiteral("/Vide.kinloom")));
    // A file that is no family database.
    const QString other = root.filePath(QStringLiteral("Autre.kmw"));
    ASSERT_TRUE(QDir().mkpath(other));
    writeFile(other + QStringLiteral("/Autre.kinloom"),
        QByteArray("not a database at all").leftJustified(4096, '.'));
    EXPECT_TRUE(dicoDescriptionForFile(other).isEmpty());
}

TEST_F(KLSynchroSummaryTest, GuidRecordedAtItsFirstPath)
{
    ASSERT_TRUE(createFamilyDocument());
    const QString package = packagePath(QStringLiteral("Famille"));
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    const QString guid = KLSynchroDescription::guidForFile(package, defaults);
    // 36 characters is the length of a UUID in text form with its hyphens and no braces. The next
    // check shows that it is the value stored in the database, which is why it survives a move of
    // the file.
    ASSERT_EQ(guid.size(), 36) << guid.toStdString();
    EXPECT_EQ(guid, scalar(familyConnection(), QStringLiteral("SELECT GUID FROM Preferences")));

    // The file moves: the record keeps the first path.
    familyDocument().close();
    const QString moved = root.filePath(QStringLiteral("Moved.kmw"));
    ASSERT_TRUE(QDir().rename(package, moved));
    // The database carries the name of its package, so both must be renamed for the file to be
    // found at the new path.
    ASSERT_TRUE(
        QFile::rename(moved + QStringLiteral("/Famille.kinloom"), moved + QStringLiteral("/Moved.kinloom")));
    EXPECT_EQ(KLSynchroDescription::guidForFile(moved, defaults), guid);
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("KLPrefsSynchronisationGUID")).value(guid), package);
    // The name asked for must match the last part of the recorded path: "Famille.kmw" does,
    // "Moved.kmw" does not. The URL comes back although nothing is left at that path, so a caller
    // cannot take it as proof that the file exists.
    EXPECT_EQ(fileURLForGuid(guid, QStringLiteral("Famille.kmw"), defaults), QUrl::fromLocalFile(package));
    EXPECT_TRUE(fileURLForGuid(guid, QStringLiteral("Moved.kmw"), defaults).isEmpty());
    EXPECT_TRUE(fileURLForGuid(QString(), QStringLiteral("Famille.kmw"), defaults).isEmpty());

    // No database: no GUID and nothing recorded.
    EXPECT_TRUE(KLSynchroDescription::guidForFile(package, defaults).isEmpty());
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("KLPrefsSynchronisationGUID")).size(), 1);
}

TEST_F(KLSynchroSummaryTest, CompatibleVersionsOpenReadOnly)
{
    ASSERT_TRUE(createFamilyDocument());
    familyDocument().close();
    const QString database = packagePath(QStringLiteral("Famille")) + QStringLiteral("/Famille.kinloom");
    EXPECT_TRUE(IsCompatibleVersion(database));

    const QString newer = root.filePath(QStringLiteral("newer.kinloom"));
    ASSERT_TRUE(QFile::copy(database, newer));
    {
        auto db = KLDatabase::databaseWithPath(newer);
        ASSERT_TRUE(db->open());
        // One above the version this program writes is the smallest that counts as newer; the
        // value is computed, so the test holds when the version is raised.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("UPDATE Preferences SET DatabaseVersion = ?"),
            { KLDatabaseFiler::GetDatabaseVersion(nullptr) + 1 }));
        db->close();
    }
    // Read-only: a file nobody may write is still checked, and left as it was.
    ASSERT_TRUE(QFile::setPermissions(newer, QFileDevice::ReadOwner));
    const QByteArray before = readFile(newer);
    EXPECT_FALSE(IsCompatibleVersion(newer));
    EXPECT_EQ(readFile(newer), before);

    EXPECT_FALSE(IsCompatibleVersion(root.filePath(QStringLiteral("absent.kinloom"))));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("absent.kinloom"))));
    writeFile(root.filePath(QStringLiteral("junk.kinloom")), QByteArray(100, 'j'));
    EXPECT_FALSE(IsCompatibleVersion(root.filePath(QStringLiteral("junk.kinloom"))));
}

// A family database from elsewhere, the program's own schema changed in
// one way; runs the SQL on a copy of the sound one, at the path given.
void alteredCopy(const QString &sound, const QString &path, const QString &sql)
{
    // QFile::copy does not overwrite an existing file, so the result of the previous case must go
    // first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(sound, path));
    if (sql.isEmpty())
        return;
    auto db = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(db->open());
    KLFamilyFileFixture::seed(db, sql);
    db->close();
}

// The counter starts at 1 and only grows, so "x < 0" is never true: the query runs on without
// giving a single row, and a check between rows would never get its turn. Reglages.* keeps the
// real column names, so statements that name them still prepare.
const QString kEndlessSettings = QStringLiteral(
    "ALTER TABLE Preferences RENAME TO Reglages;"
    "CREATE VIEW Preferences AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
    "SELECT Reglages.* FROM c, Reglages WHERE x < 0;");

// A family database from elsewhere is taken only as an open would take it:
// its program tables tables, of this program's version or older, sound;
// it is only read.
TEST_F(KLSynchroSummaryTest, AFileFromElsewhereIsCheckedAsAnOpenChecksIt)
{
    ASSERT_TRUE(createFamilyDocument());
    familyDocument().close();
    const QString sound = packagePath(QStringLiteral("Famille")) + QStringLiteral("/Famille.kinloom");
    const QString received = root.filePath(QStringLiteral("Recu.kinloom"));
    // Each case builds its file afresh through make; an empty refused means that the file must be
    // accepted.
    struct Case {
        const char *what;
        std::function<void()> make;
        std::optional<KLErrorCode> refused;
    } cases[] = {
        { "a sound family file", [&] { alteredCopy(sound, received, {}); }, std::nullopt },
        { "persons that are a view",
            [&] {
                alteredCopy(sound, received,
                    QStringLiteral("DROP TABLE Individus; CREATE VIEW Individus AS SELECT 1 AS CodeID;"));
            },
            KLErrorCode::FileOpenFailed },
        { "settings that are a view without end", [&] { alteredCopy(sound, received, kEndlessSettings); },
            KLErrorCode::FileOpenFailed },
        { "a newer version",
            [&] {
                alteredCopy(sound, received,
                    QStringLiteral("UPDATE Preferences SET DatabaseVersion = %1;")
                        .arg(KLDatabaseFiler::GetDatabaseVersion(nullptr) + 1));
            },
            KLErrorCode::FileNewerVersion },
        { "a damaged file",
            [&] {
                alteredCopy(sound, received, {});
                QByteArray bytes = readFile(received);
                // The first 4096 bytes, with the SQLite header, stay whole, so the file still
                // looks like a database. After them 64 bytes are overwritten at every 4096 step,
                // the first time at offsets 4104 to 4167.
                for (qsizetype i = 4096; i < bytes.size(); i += 4096)
                    bytes.replace(i + 8, 64, QByteArray(64, '\xA5'));
                writeFile(received, bytes);
            },
            KLErrorCode::FileDamaged },
        { "a link to a sound family file",
            [&] {
                QFile::remove(received);
                // The target of the link is the sound file that the first case accepts, so the
                // refusal can only come from the path being a link.
                QFile::link(sound, received);
            },
            KLErrorCode::FileOpenFailed },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const QByteArray before = readFile(received);
        const KLResult<qint64> checked = checkFamilyDatabase(received);
        if (!c.refused) {
            EXPECT_TRUE(checked.ok()) << checked.error().detail.toStdString();
            // On success the result carries the version found in the file, which for the program's
            // own copy is the current one.
            EXPECT_EQ(checked.value(), KLDatabaseFiler::GetDatabaseVersion(nullptr));
        } else if (*c.refused == KLErrorCode::FileDamaged) {
            // The damage may show already when the catalogue is read.
            EXPECT_FALSE(checked.ok());
        } else {
            EXPECT_EQ(checked.code(), *c.refused) << checked.error().detail.toStdString();
        }
        EXPECT_EQ(readFile(received), before);
    }
}

// The checks of a file from elsewhere end within their bounds: the version
// check of a database whose settings never end gives way to its time and
// to a stop, and the summary of a copy whose persons never end is empty.
TEST_F(KLSynchroSummaryTest, ChecksOfAFileFromElsewhereEndWithinTheirBounds)
{
    ASSERT_TRUE(createFamilyDocument());
    familyDocument().close();
    const QString sound = packagePath(QStringLiteral("Famille")) + QStringLiteral("/Famille.kinloom");
    const QString endless = root.filePath(QStringLiteral("Endless.kinloom"));
    alteredCopy(sound, endless, kEndlessSettings);

    QElapsedTimer clock;
    clock.start();
    // The limits are a time in milliseconds and a function that asks for a stop. Here the time
    // alone must end the query, as no stop function is given.
    EXPECT_FALSE(IsCompatibleVersion(endless, { 100, {} }));
    EXPECT_FALSE(IsCompatibleVersion(endless, { 60'000, [] { return true; } }));
    EXPECT_FALSE(checkFamilyDatabase(endless, { 60'000, [] { return true; } }).ok());
    // The second and third calls were each allowed 60 seconds. With all three done in under 30,
    // neither can have waited for its time.
    EXPECT_LT(clock.elapsed(), 30'000) << "the stop, not the time, ended the second and third";
    // The counterpart: a sound file with a stop function that keeps answering false is accepted,
    // so having bounds does not itself cause a refusal.
    EXPECT_TRUE(IsCompatibleVersion(sound, { 60'000, [] { return false; } }));

    const QString copy = root.filePath(QStringLiteral("Copie.kmw"));
    ASSERT_TRUE(QDir().mkpath(copy));
    // Unlike the endless settings, this view does give rows, 1, 2, 3 and so on without end, so
    // counting the persons never finishes. No limits are passed below: the summary must bring its
    // own, and it returns nothing rather than a partial count.
    alteredCopy(sound, copy + QStringLiteral("/Copie.kinloom"),
        QStringLiteral("DROP TABLE Individus; CREATE VIEW Individus AS WITH RECURSIVE c(x) AS (SELECT 1 "
                       "UNION ALL SELECT x + 1 FROM c) SELECT x AS CodeID, x AS DateModification FROM c;"));
    EXPECT_TRUE(dicoDescriptionForFile(copy).isEmpty());
}

} // namespace
