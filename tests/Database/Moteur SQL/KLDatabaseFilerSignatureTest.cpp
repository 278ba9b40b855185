/*
 * Checks the signature that KLDatabaseFiler computes for a database, and the version and program
 * name it reads back from the Preferences table. The signature joins three parts: a digest of the
 * row counts, written one after another in catalogue order, the schema version as four hexadecimal
 * digits, and a constant. Small in-memory databases pin down that format and what changes it. The
 * full-text cases instead build family files and compare the result with a plain counter kept in
 * the tests, then sign the file and read the stored value back. In the version tests a null
 * database stands for the program's own reference.
 */
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLDigest.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Outils/Plateforme/KLVersion.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Gives a test its own in-memory database with two tables of known size, one row in Preferences
// and two in Individus, so that the counted digits can be written by hand as "12".
class KLSignatureTest : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running, so the tests may use db without
    // checking it again.
    void SetUp() override
    {
        // Each test gets a new fixture object and so a new in-memory database: rows, indexes and
        // tables added by one test are not seen by the next.
        db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
        ASSERT_TRUE(db->open());
        // Runs while the database is still empty. The expected digits "12" leave room for just the
        // two tables made below, so this call must not leave a table of its own behind.
        KLDatabaseFiler::PrefsDatabase(db);
        // The order of the CREATE statements matters, since it sets the catalogue order and with
        // it the order of the digits. CodeID is a plain INTEGER PRIMARY KEY: with AUTOINCREMENT,
        // SQLite would add its sqlite_sequence table to the catalogue and one more count to the
        // digits.
        ASSERT_EQ(db->executeScript(QStringLiteral(
                      "CREATE TABLE Preferences (DatabaseVersion, UserField, Signature, NextID);"
                      "INSERT INTO Preferences VALUES (22, '23', NULL, 10);"
                      "CREATE TABLE Individus (CodeID INTEGER PRIMARY KEY, Nom);"
                      "INSERT INTO Individus VALUES (1, 'Martin');"
                      "INSERT INTO Individus VALUES (2, 'Durand');")),
            0);
    }

    // Writes the signature into the settings row without going through the signing code, so that
    // CheckSignature is tested on a value the test chose. A failed assertion ends this helper, not
    // the test that called it.
    void store(const QString &signature)
    {
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("UPDATE Preferences SET Signature = ?"), { signature }));
    }

    // Opened and filled in SetUp. The data lives as long as this connection, as there is no file
    // behind it.
    std::shared_ptr<KLDatabase> db;
};

TEST_F(KLSignatureTest, IsTheDigestOfRowCountsThenSchemaVersionThenConstant)
{
    // Computed before the schema version is read below. The two agree because computing a
    // signature must itself leave the schema unchanged.
    const QString signature = KLDatabaseFiler::ComputeSignature(db);
    // Tables in catalogue order: Preferences (1 row), Individus (2 rows).
    auto rs = db->executeQuery(QStringLiteral("PRAGMA schema_version"));
    ASSERT_TRUE(rs && rs->next());
    const int schemaVersion = rs->intForColumnIndex(0);
    rs.reset();
    // The version is padded with zeros to four digits in base 16 and then raised to upper case: 26
    // would give "001A". The digest is compared in the case md5HexDeChaine writes it.
    EXPECT_EQ(signature,
        md5HexDeChaine(QStringLiteral("12"))
            + QStringLiteral("%1").arg(schemaVersion, 4, 16, QLatin1Char('0')).toUpper()
            + QStringLiteral("4B4C4D57"));
}

TEST_F(KLSignatureTest, StableWithoutChangesAndChangedByRowsAndIndexes)
{
    // Signature is still NULL at this point, which must count as a mismatch and not as a match
    // with nothing.
    const QString first = KLDatabaseFiler::ComputeSignature(db);
    EXPECT_FALSE(KLDatabaseFiler::CheckSignature(db)) << "no stored signature yet";
    store(first);
    EXPECT_EQ(KLDatabaseFiler::ComputeSignature(db), first) << "writing the signature changes no count";
    EXPECT_TRUE(KLDatabaseFiler::CheckSignature(db));

    // Changing a value without adding a row keeps the signature.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("UPDATE Individus SET Nom = 'Petit' WHERE CodeID = 1")));
    // The digest sees how many rows there are, not what they hold: Individus still has two, so the
    // digits stay "12".
    EXPECT_EQ(KLDatabaseFiler::ComputeSignature(db), first);

    // Individus goes from two rows to three and the digits from "12" to "13". The stored signature
    // is still the first one, so the check must now fail.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus VALUES (3, 'Leroy')")));
    const QString withRow = KLDatabaseFiler::ComputeSignature(db);
    EXPECT_NE(withRow, first);
    EXPECT_FALSE(KLDatabaseFiler::CheckSignature(db));

    // An index is no table and adds no digit, so the digits stay "13". SQLite raises the schema
    // version when the index is made, and that part alone changes the signature.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE INDEX IndexNom ON Individus (Nom)")));
    EXPECT_NE(KLDatabaseFiler::ComputeSignature(db), withRow);
}

TEST_F(KLSignatureTest, OddTableNamesAreCountedNotRun)
{
    const QString before = KLDatabaseFiler::ComputeSignature(db);
    // A table name from a foreign file that would close a quoted literal.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE \"x' ; DELETE FROM Individus; --\" (a)")));
    // Inside a quoted name a doubled quote stands for one, so this table is called q"q. It is
    // given a row because a count of 0 could also come from a query that failed, while a 1 shows
    // that the name was quoted rightly.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE \"q\"\"q\" (a)")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO \"q\"\"q\" VALUES (1)")));
    const QString after = KLDatabaseFiler::ComputeSignature(db);
    EXPECT_NE(after, before);
    // The first 32 characters are the digest, without the schema version that the two new tables
    // have raised. The digits are Preferences 1, Individus 2, the empty table 0 and q"q 1.
    EXPECT_EQ(after.left(32), md5HexDeChaine(QStringLiteral("1201")))
        << "each table counted under its own name";
    // Both rows are still there, so the DELETE inside the table name was treated as part of a
    // name.
    auto rs = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM Individus"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->intForColumnIndex(0), 2);
}

// The signature as every earlier program computed it: each table of the
// catalogue counted by COUNT(*) on itself, a count that fails taken as 0.
QString signatureCountingEachTableItself(const std::shared_ptr<KLDatabase> &db)
{
    // The names are gathered first, so the catalogue query is finished before the counting queries
    // start.
    QStringList tables;
    // Full-text tables are listed here too, and so are the tables SQLite keeps behind them, such
    // as IndividusFullText_content. Each adds its own count. The digits follow the order of this
    // query, so sorting the names would give another digest.
    if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        while (rs->next())
            tables.append(rs->stringForColumnIndex(0));
    }
    QString digits;
    for (const QString &table : std::as_const(tables)) {
        // Stays 0 when the query cannot be prepared or gives no row, as with a damaged full-text
        // table. The table still adds its "0" to the digits and is not skipped.
        int count = 0;
        if (auto rs = db->executeQuery(
                QStringLiteral("SELECT COUNT(*) FROM %1").arg(KLDatabaseSchema::quotedIdentifier(table)));
            rs && rs->next())
            count = rs->intForColumnIndex(0);
        // Counts are joined without a separator: 40 followed by 3 gives "403". Adding one would
        // change the digest and no longer match signatures already stored.
        digits += QString::number(count);
    }
    auto rs = db->executeQuery(QStringLiteral("PRAGMA schema_version"));
    const int schemaVersion = rs && rs->next() ? rs->intForColumnIndex(0) : 0;
    return md5HexDeChaine(digits) + QStringLiteral("%1").arg(schemaVersion, 4, 16, QLatin1Char('0')).toUpper()
        + QStringLiteral("4B4C4D57");
}

// Adds nothing to the family file fixture; it gives these cases a suite name of their own.
class KLFullTextSignatureTest : public KLShippedFamilyFileFixture
{
};

// The full-text rows are counted through their content table on a family
// file; files whose full-text table or content table are not what the
// schema scripts make are counted as they always were. Either way the
// signature is the one earlier programs computed and stored.
TEST_F(KLFullTextSignatureTest, SignatureIsTheOneEveryTableCountedItselfGives)
{
    struct Case {
        const char *name;
        const char *sql; // run after the persons and their full-text rows
    };
    // The first three cases change rows alone and leave 30, 20 and 0 of the 40 seeded full-text
    // rows. The others change the tables themselves, so that the content table may not speak for
    // the full-text table. Where the full-text table reads Individus, for instance, it has 40 rows
    // while the content table made beside it has 3; for the plain table it is 2 against 3. Taking
    // the content count there would give other digits.
    const Case cases[] = {
        { "full-text rows deleted", "DELETE FROM IndividusFullText WHERE docid % 4 = 0;" },
        { "full-text index merged",
            "DELETE FROM IndividusFullText WHERE docid > 20;"
            "INSERT INTO IndividusFullText (IndividusFullText) VALUES ('optimize');" },
        { "no full-text rows", "DELETE FROM IndividusFullText;" },
        { "content table missing", "DROP TABLE IndividusFullText_content;" },
        { "content table of another make",
            "ALTER TABLE IndividusFullText_content RENAME TO Ancien;"
            "CREATE TABLE IndividusFullText_content (docid INTEGER PRIMARY KEY, a);"
            "INSERT INTO IndividusFullText_content VALUES (1, 1), (2, 2);" },
        { "content table made by another statement",
            "ALTER TABLE IndividusFullText_content RENAME TO Ancien;"
            "CREATE TABLE IndividusFullText_content "
            "(docid INTEGER PRIMARY KEY, c0XrefIndividu, c1PrenomsUCD, c2ProfessionUCD);"
            "INSERT INTO IndividusFullText_content SELECT * FROM Ancien WHERE docid < 5;" },
        { "full-text table reading another table",
            "DROP TABLE IndividusFullText;"
            "CREATE VIRTUAL TABLE IndividusFullText USING fts4(content=\"Individus\", PrenomsUCD);"
            "CREATE TABLE 'IndividusFullText_content'(docid INTEGER PRIMARY KEY, 'c0XrefIndividu', "
            "'c1PrenomsUCD', 'c2ProfessionUCD');"
            "INSERT INTO IndividusFullText_content (docid) VALUES (1), (2), (3);" },
        { "full-text table declared otherwise",
            "DROP TABLE IndividusFullText;"
            "CREATE VIRTUAL TABLE IndividusFullText USING fts4(XrefIndividu, PrenomsUCD, ProfessionUCD);"
            "INSERT INTO IndividusFullText (docid, PrenomsUCD) VALUES (1, 'JEAN'), (2, 'ANNE');" },
        { "a plain table of that name",
            "DROP TABLE IndividusFullText;"
            "CREATE TABLE IndividusFullText (a);"
            "INSERT INTO IndividusFullText VALUES (1), (2);"
            "CREATE TABLE 'IndividusFullText_content'(docid INTEGER PRIMARY KEY, 'c0XrefIndividu', "
            "'c1PrenomsUCD', 'c2ProfessionUCD');"
            "INSERT INTO IndividusFullText_content (docid) VALUES (1), (2), (3);" },
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new file, f1.kinloom, f2.kinloom and so on, because the scripts drop
        // and rename tables that the next case needs whole.
        const Database db = newFamilyDatabase(root.filePath(QStringLiteral("f%1.kinloom").arg(++n)));
        // The case's own statements are appended to the same script, so they find 40 persons and
        // their full-text rows in place.
        seed(db,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                           "INSERT INTO Individus (CodeID, NomTri, PrenomsUCD) "
                           "SELECT i, 'NOM' || i, 'PRENOM' || i FROM n;"
                           "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                           "SELECT CodeID, CodeID, PrenomsUCD, 'LABOUREUR' FROM Individus;")
                + QString::fromLatin1(c.sql));
        // Taken before signing and compared again with the stored value below. That holds because
        // signing must change neither a row count nor the schema.
        const QString expected = signatureCountingEachTableItself(db);
        EXPECT_EQ(KLDatabaseFiler::ComputeSignature(db), expected);
        ASSERT_TRUE(KLDatabaseFiler::SignDatabaseWithBase(db));
        EXPECT_TRUE(KLDatabaseFiler::CheckSignature(db));
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT Signature FROM Preferences")), expected)
            << "stored as an earlier program stores it";
        db->close();
    }
}

TEST(KLDatabaseFilerVersion, ReadsVersionAndTheVersion23Marker)
{
    // One settings row and what the three ways of reading its version must give.
    struct VersionCase {
        const char *rows;
        int expected; // what GetDatabaseVersion gives
        bool readable;
        int check; // CheckVersion against this program's 23
    };
    // UserField '23' lifts a stored 22 to 23, but does not help when DatabaseVersion itself is
    // NULL. Text is read by its leading number, so ' 7 (beta)' gives 7.
    const VersionCase cases[] = {
        { "INSERT INTO Preferences VALUES (22, '23');", 23, true, 0 },
        { "INSERT INTO Preferences VALUES (22, '');", 22, true, 1 },
        { "INSERT INTO Preferences VALUES (22, NULL);", 22, true, 1 },
        { "INSERT INTO Preferences VALUES ('15', NULL);", 15, true, 1 },
        { "INSERT INTO Preferences VALUES (' 7 (beta)', NULL);", 7, true, 1 },
        { "INSERT INTO Preferences VALUES (0, NULL);", 0, true, 1 },
        { "INSERT INTO Preferences VALUES (24, NULL);", 24, true, -1 },
        { "INSERT INTO Preferences VALUES (101, NULL);", 101, true, -1 },
        // No version to read: no row, or a value that is no number.
        { "", 0, false, 1 },
        { "INSERT INTO Preferences VALUES (NULL, '23');", 0, false, 1 },
        { "INSERT INTO Preferences VALUES ('beta', NULL);", 0, false, 1 },
        { "INSERT INTO Preferences VALUES (X'17', NULL);", 0, false, 1 },
    };
    for (const VersionCase &c : cases) {
        SCOPED_TRACE(c.rows);
        auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
        ASSERT_TRUE(db->open());
        db->executeScript(QStringLiteral("CREATE TABLE Preferences (DatabaseVersion, UserField);")
            + QString::fromLatin1(c.rows));
        EXPECT_EQ(KLDatabaseFiler::GetDatabaseVersion(db), c.expected);
        // Tells a stored version 0 from one that cannot be read: GetDatabaseVersion gives 0 for
        // both, while this result is empty for the second alone. CheckVersion answers 1 for
        // either, as for an older file.
        EXPECT_EQ(KLDatabaseFiler::readDatabaseVersion(db).has_value(), c.readable);
        EXPECT_EQ(KLDatabaseFiler::CheckVersion(db), c.check);
    }
    auto foreign = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(foreign->open());
    foreign->executeScript(
        QStringLiteral("CREATE TABLE Preferences (Theme); INSERT INTO Preferences VALUES (1);"));
    EXPECT_FALSE(KLDatabaseFiler::readDatabaseVersion(foreign)) << "a settings row without a version column";
    EXPECT_EQ(KLDatabaseFiler::CheckVersion(nullptr), 0) << "the reference against itself";
    auto empty = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(empty->open());
    EXPECT_EQ(KLDatabaseFiler::GetDatabaseVersion(empty), 0) << "no settings table";
    EXPECT_EQ(KLDatabaseFiler::GetDatabaseVersion(nullptr), 23);

    // Starts from a row that reads as 22. Recording 22 must not set off the reading of 23, and
    // recording 23 must do so. The test looks at the version read back, not at the column that
    // holds it.
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    db->executeScript(QStringLiteral("CREATE TABLE Preferences (DatabaseVersion, UserField);"
                                     "INSERT INTO Preferences VALUES (22, '');"));
    KLDatabaseFiler::_enregistreEtatMoulinette(db, 22);
    EXPECT_EQ(KLDatabaseFiler::GetDatabaseVersion(db), 22);
    KLDatabaseFiler::_enregistreEtatMoulinette(db, 23);
    EXPECT_EQ(KLDatabaseFiler::GetDatabaseVersion(db), 23);
}

TEST(KLDatabaseFilerVersion, GetVersionNamesTheProgramThatSignedLast)
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    db->executeScript(QStringLiteral(
        "CREATE TABLE Preferences (DatabaseVersion, Signature, LastModifier, DateModification);"));
    // Comparing with QString() accepts a null and an empty string alike, as Qt treats them as
    // equal.
    EXPECT_EQ(KLDatabaseFiler::GetVersion(db), QString()) << "no settings row";
    db->executeScript(QStringLiteral("INSERT INTO Preferences VALUES (22, '', 'KINLOOM_OSX 3.1', '');"
                                     "INSERT INTO Preferences VALUES (22, '', 'KINLOOM_OSX 9.9', '');"));
    EXPECT_EQ(KLDatabaseFiler::GetVersion(db), QStringLiteral("KINLOOM_OSX 3.1")) << "the first row";
    // Signing also replaces the program name in the first row, so the name read next is this
    // program's own with its current version.
    ASSERT_TRUE(KLDatabaseFiler::SignDatabaseWithBase(db));
    EXPECT_EQ(KLDatabaseFiler::GetVersion(db),
        QStringLiteral("KINLOOM_OSX ") + KLVersion::currentVersionApplication());

    // A settings table with a row but no LastModifier column must give an empty name, just as a
    // table without rows does.
    auto without = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(without->open());
    without->executeScript(
        QStringLiteral("CREATE TABLE Preferences (DatabaseVersion); INSERT INTO Preferences VALUES (5);"));
    EXPECT_EQ(KLDatabaseFiler::GetVersion(without), QString()) << "no such column";
    // The reference database is never signed.
    EXPECT_EQ(KLDatabaseFiler::GetVersion(nullptr), QString());
}

} // namespace
