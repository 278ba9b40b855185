// Dumps of a family file: the revision log, and every row as SQL or JSON.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace
{

// Runs the whole dumps and the revision log of KLRequeteMaintenance against a real family file and
// checks the text they write. Each test starts from a new family document, fills it with direct
// SQL on familyConnection(), calls the dump and reads the result back from dumpPath(). The SQL
// dump, the JSON dump and the log share that one path, so a later call replaces what an earlier
// one wrote. LastRevision in Preferences links them: Synchronize raises it, and a whole dump is
// made only while it is 0.
class KLRequeteMaintenanceDumpsTest : public KLShippedFamilyFileFixture
{
protected:
    // The base fixture goes first, since the document is created on top of it. A fatal assertion
    // here makes GoogleTest skip the test body, so no test runs without its document.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    QString dumpPath() { return KLRequeteMaintenance(&doc()).synchronizeFilePath(); }

    // Rows whose values are hard to write: NULL, blobs, quotes, control
    // characters, reals that need every digit, large integers, full text.
    void seedAwkwardRows()
    {
        // Values are bound rather than spelled out in the SQL, so quotes, control characters and
        // bytes reach the tables unchanged. A failed ASSERT leaves only this helper; the calling
        // test would go on with fewer rows.
        auto db = familyConnection();
        // The literal is cut after \x01 because a hex escape takes every hex digit that follows:
        // "\x01end" would be read as the character 0x1E and then "nd". The real carries more
        // digits than default formatting keeps; six digits would turn it into 2451550.
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Profession, MainEventNaissanceTri) "
                           "VALUES (?, ?, ?, ?)"),
            { 1, QStringLiteral("Jean 'Le Grand' \"dit\" \\ / é"),
                QStringLiteral("line\nfeed\ttab\rcr\x01"
                               "end"),
                2451545.1234567891 }));
        // 9007199254740993 is 2^53 + 1, which no double can hold. A dump that passed it through a
        // double would write ...992, and the later lookup by CodeID would find no row. The 2.0
        // checks that a real without a fraction stays a real.
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, AgeAuDecesTri) VALUES (?, ?, ?)"),
            { Q_INT64_C(9007199254740993), QString(QChar(0)) + QStringLiteral("nul"), 2.0 }));
        ASSERT_TRUE(db->executeUpdate(QStringLiteral(
            "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (1, 1, 'JEAN')")));
        // The length is given because the last byte is zero: without it QByteArray would stop
        // there and keep three bytes instead of four.
        ASSERT_TRUE(
            db->executeUpdate(QStringLiteral("INSERT INTO MediasVignette (CodeID, Vignette) VALUES (?, ?)"),
                { 60, QByteArray("\x0A\xFF\x10\x00", 4) }));
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO MediasVignette (CodeID, Vignette) VALUES (61, NULL)")));
        // The rowid is set by hand to 7. A dump that left it out would let SQLite number this
        // single row 1 in the fresh database.
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO LiensAdresses (rowid, IndiPtr, AdressePtr) VALUES (7, 1, 2)")));
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (3), (1), (2)")));
        // This logged statement would destroy the person table if a dump ran it, which the final
        // count of Individus would reveal.
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO Transactions (Do) VALUES ('DROP TABLE Individus')")));
    }
};

TEST_F(KLRequeteMaintenanceDumpsTest, TheSqlDumpRecreatesEveryRowInAFreshSchema)
{
    seedAwkwardRows();
    // Taken before the dump, so that the rebuilt database is compared with the rows as seeded and
    // not with anything the dump itself changed.
    const QStringList before = dump(familyConnection());
    const auto dumped = KLRequeteMaintenance(&doc()).FirstSynchronize();
    ASSERT_TRUE(dumped.ok());
    ASSERT_TRUE(dumped.value());

    const QByteArray text = readFile(dumpPath());
    // Splitting on line feeds also tests the escaping. Profession holds a line feed; written raw,
    // it would cut its statement in two, and the second piece would fail the INSERT prefix check
    // below.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_FALSE(lines.isEmpty());
    // A text that ends with a line feed splits into one extra empty piece: "a\nb\n" gives "a", "b"
    // and "".
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line feed";
    EXPECT_TRUE(text.contains("X'0AFF1000'"));
    // Single quotes are doubled as SQL requires, while the backslash stays single. The revision
    // log differs here: it doubles backslashes.
    EXPECT_TRUE(text.contains("'Jean ''Le Grand'' \"dit\" \\ / "));
    EXPECT_FALSE(text.contains("sqlite_")) << "the library's own tables are not dumped";
    EXPECT_FALSE(text.contains("IndividusFullText_")) << "nor the inner tables of the full-text table";

    // Each line runs alone in a database of the same schema without rows.
    auto fresh = newFamilyDatabase(root.filePath(QStringLiteral("fresh.kinloom")), false);
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        ASSERT_TRUE(line.startsWith("INSERT INTO \"")) << line.constData();
        ASSERT_TRUE(fresh->executeUpdate(QString::fromUtf8(line))) << line.constData();
    }
    EXPECT_EQ(dump(fresh), before);
    // The seeded row set only AgeAuDecesTri, so the first "real" is the value the schema supplies
    // and the second is the 2.0, which must not come back as an integer.
    EXPECT_EQ(scalar(fresh,
                  QStringLiteral("SELECT typeof(MainEventNaissanceTri) || typeof(AgeAuDecesTri) FROM "
                                 "Individus WHERE CodeID = 9007199254740993")),
        QStringLiteral("realreal"));
    // MATCH goes through the full-text index, so this shows that the dumped INSERT rebuilds the
    // index and keeps the docid, not just the visible columns.
    EXPECT_EQ(scalar(fresh,
                  QStringLiteral("SELECT docid FROM IndividusFullText WHERE IndividusFullText MATCH 'JEAN'")),
        QStringLiteral("1"));
    EXPECT_EQ(
        scalar(fresh, QStringLiteral("SELECT group_concat(rowid || ':' || IndiPtr) FROM LiensAdresses")),
        QStringLiteral("7:1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus")), QStringLiteral("2"))
        << "the statements of the revision log are written, never run";
    // A whole dump leaves the revision counter alone.
    EXPECT_EQ(value(QStringLiteral("SELECT LastRevision FROM Preferences")), QStringLiteral("0"));
}

// The expected form is an array of records such as {"table": "Individus", "INSERT": {"CodeID": 1,
// ...}}, one for each row.
TEST_F(KLRequeteMaintenanceDumpsTest, TheJsonDumpIsOneDocumentOfEveryRow)
{
    seedAwkwardRows();
    const auto dumped = KLRequeteMaintenance(&doc()).FirstSynchronizeJSON();
    ASSERT_TRUE(dumped.ok());
    ASSERT_TRUE(dumped.value());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(readFile(dumpPath()), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(json.isArray());
    QJsonObject jean;
    QJsonObject nul;
    QHash<QString, int> rows;
    for (const QJsonValue &record : json.array()) {
        const QJsonObject object = record.toObject();
        const QString table = object.value(QStringLiteral("table")).toString();
        ++rows[table];
        const QJsonObject insert = object.value(QStringLiteral("INSERT")).toObject();
        // toInteger() reads 64 bits, which the other person's CodeID needs.
        if (table == QLatin1String("Individus") && insert.value(QStringLiteral("CodeID")).toInteger() == 1)
            jean = insert;
        if (table == QLatin1String("MediasVignette") && insert.value(QStringLiteral("CodeID")).toInt() == 61)
            nul = insert;
        if (table == QLatin1String("MediasVignette")
            && insert.value(QStringLiteral("CodeID")).toInt() == 60) {
            // In JSON a blob is bare hex digits in a string, without the X'...' of the SQL dump.
            EXPECT_EQ(insert.value(QStringLiteral("Vignette")).toString(), QStringLiteral("0AFF1000"));
        }
    }
    EXPECT_EQ(rows.value(QStringLiteral("Individus")), 2);
    EXPECT_EQ(rows.value(QStringLiteral("OrdreEnfants")), 3);
    // This row comes with the new document; the seed adds none.
    EXPECT_EQ(rows.value(QStringLiteral("Preferences")), 1);
    EXPECT_EQ(
        jean.value(QStringLiteral("Prenoms")).toString(), QStringLiteral("Jean 'Le Grand' \"dit\" \\ / é"));
    EXPECT_EQ(jean.value(QStringLiteral("Profession")).toString(),
        QStringLiteral("line\nfeed\ttab\rcr\x01"
                       "end"));
    EXPECT_DOUBLE_EQ(jean.value(QStringLiteral("MainEventNaissanceTri")).toDouble(), 2451545.1234567891);
    // The column has to be present and null. For a missing key QJsonObject returns an undefined
    // value, which is a different thing from null.
    ASSERT_TRUE(nul.contains(QStringLiteral("Vignette")));
    EXPECT_TRUE(nul.value(QStringLiteral("Vignette")).isNull());
}

TEST_F(KLRequeteMaintenanceDumpsTest, AFileDumpedOnceIsNotDumpedWholeAgain)
{
    // A LastRevision other than 0 is what marks the file as dumped already.
    seed(QStringLiteral("UPDATE Preferences SET LastRevision = 1;"));
    writeFile(dumpPath(), "earlier dump\n");
    for (const bool json : { false, true }) {
        const auto dumped = json ? KLRequeteMaintenance(&doc()).FirstSynchronizeJSON()
                                 : KLRequeteMaintenance(&doc()).FirstSynchronize();
        ASSERT_TRUE(dumped.ok());
        // Having nothing to do is a success whose value is false, not an error. The old text must
        // survive, so the file may not even be opened for truncation.
        EXPECT_FALSE(dumped.value());
        EXPECT_EQ(readFile(dumpPath()), QByteArray("earlier dump\n"));
    }
}

TEST_F(KLRequeteMaintenanceDumpsTest, TheRevisionLogIsWrittenOneStatementALineThenEmptied)
{
    seed(QStringLiteral("INSERT INTO Individus (CodeID) VALUES (1);"));
    auto db = familyConnection();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Transactions (Do) VALUES (?), (?), (?)"),
        { QStringLiteral("DELETE FROM Individus"), QStringLiteral("UPDATE Individus SET Prenoms = 'a\nb\\c'"),
            QStringLiteral("INSERT INTO Notes (Note) VALUES ('é')") }));
    // Longer than the new content, so that a write which did not truncate would leave a visible
    // tail.
    writeFile(dumpPath(), "an older dump that is much longer than the new one\n");
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).Synchronize().ok());
    // A line feed inside a statement becomes a backslash and an n, so one line stays one
    // statement. Backslashes are doubled so that a reader can tell the two apart: a, line feed,
    // b\c is written as a\nb\\c. The statements keep the order in which they were logged.
    EXPECT_EQ(readFile(dumpPath()),
        QByteArray("DELETE FROM Individus\nUPDATE Individus SET Prenoms = 'a\\nb\\\\c'\n"
                   "INSERT INTO Notes (Note) VALUES ('\xC3\xA9')\n"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Transactions")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT LastRevision FROM Preferences")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus")), QStringLiteral("1"))
        << "the log's statements are data";

    // An empty log still makes a revision; a file that cannot be written
    // leaves the log and the counter as they were.
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).Synchronize().ok());
    // The first call emptied the log, so the second replaces the file with an empty one.
    EXPECT_EQ(readFile(dumpPath()), QByteArray());
    EXPECT_EQ(value(QStringLiteral("SELECT LastRevision FROM Preferences")), QStringLiteral("2"));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Transactions (Do) VALUES ('kept')")));
    const QString folder = QFileInfo(dumpPath()).absolutePath();
    // Without write permission on the folder no file can be created or replaced in it, though an
    // existing file could still be opened. The expected failure therefore relies on the dump being
    // written as a new file there.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto failed = KLRequeteMaintenance(&doc()).Synchronize();
    // Restored before the checks, so that the folder can be cleaned up whatever they find.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root ignores permission bits, so for root the write would succeed and these checks would not
    // apply.
    if (getuid() != 0) {
        EXPECT_FALSE(failed.ok());
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Do) FROM Transactions")), QStringLiteral("kept"));
        EXPECT_EQ(value(QStringLiteral("SELECT LastRevision FROM Preferences")), QStringLiteral("2"));
    }
}

TEST_F(KLRequeteMaintenanceDumpsTest, TheDumpFileIsNamedAfterTheFamilyFileInItsFolder)
{
    const QString path = dumpPath();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Famille.txt"));
    EXPECT_TRUE(path.contains(QStringLiteral("/InternetFiles/")));
    // A name that would leave the folder or hide the file stays inside it.
    MyDocument other;
    // With the extension added, the first name becomes "...kmw", whose base name is "..", the
    // parent folder.
    for (const char *name : { "..", ".cache", "a:b*c?" }) {
        SCOPED_TRACE(name);
        // Only the URL is set: the dump path is worked out from the document's location, and no
        // family file is created there.
        other.setFileURL(
            QUrl::fromLocalFile(root.filePath(QString::fromUtf8(name) + QStringLiteral(".kmw"))));
        const QFileInfo info(KLRequeteMaintenance(&other).synchronizeFilePath());
        EXPECT_EQ(info.absolutePath(), QFileInfo(path).absolutePath());
        EXPECT_FALSE(info.fileName().startsWith(QLatin1Char('.')));
        EXPECT_FALSE(info.fileName().contains(QLatin1Char(':')));
    }
}

} // namespace
