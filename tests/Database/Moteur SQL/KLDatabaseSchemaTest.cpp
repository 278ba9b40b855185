// Running the schema scripts through the program's own splitter, reading and
// comparing schemas, and rebuilding a family database whose tables differ.
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "KLSchemaTestDb.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace
{

using Database = KLDatabaseSchema::Database;
using KLSchemaTest::expectedTables;
using KLSchemaTest::SqliteDb;

// Tests keep their files under root through path(), and compare two dump() texts to prove that an
// operation changed nothing.
class KLDatabaseSchemaTest : public KLShippedFamilyFileFixture
{
protected:
    // Everything a database holds, as text: its catalogue and every row of
    // every table, to tell whether anything changed.
    static QString dump(const Database &db)
    {
        // The catalogue lines come first, then the row lines of the base fixture. The base call is
        // qualified because a plain dump(db) would name this same function again.
        return (dumpCatalogue(db) + KLShippedFamilyFileFixture::dump(db)).join(QLatin1Char('\n'));
    }

    QString path(const QString &name) const { return root.filePath(name); }
};

// One database is made by the program and one by running each script whole; their sqlite_master
// rows are then compared one by one as text.
TEST_F(KLDatabaseSchemaTest, SplitScriptsBuildTheSameSchemaAsTheWholeScripts)
{
    // The program splits the scripts itself (quotes, trigger bodies); what it
    // builds must be exactly what the library builds from each whole script.
    Database db = newFamilyDatabase(path(QStringLiteral("split.kinloom")), false);
    // The file is read back through a separate connection, so the program's own is closed first.
    db->close();
    SqliteDb split(path(QStringLiteral("split.kinloom")));
    SqliteDb whole;
    // Tables come before indexes and triggers, because SQLite refuses an index or a trigger whose
    // table does not exist yet.
    whole.runScript(QStringLiteral(":/data/Schema/createTables.txt"));
    whole.runScript(QStringLiteral(":/data/Schema/createIndexes.txt"));
    whole.runScript(QStringLiteral(":/data/Schema/createTriggers.txt"));
    // Indexes that SQLite makes for keys have a NULL sql. Without ifnull() the whole concatenation
    // would be NULL, read as empty text and end the loop below too early. The ORDER BY gives both
    // databases the same row at the same offset.
    const QString catalogue
        = QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                         "ORDER BY type, name");
    QStringList fromSplit, fromWhole;
    // The loop has no bound of its own: it stops at the first offset where the split database
    // gives no text, which is one past its last row.
    for (int i = 0;; ++i) {
        const QString row = split.text(catalogue + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i));
        if (row.isEmpty())
            break;
        fromSplit << row;
        fromWhole << whole.text(catalogue + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i));
    }
    // The loop stops at the end of the split database, so extra rows in the other one would go
    // unseen. Comparing the number read with the full count of the other catalogue catches them.
    EXPECT_EQ(fromSplit.size(), whole.integer(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")));
    EXPECT_EQ(fromSplit, fromWhole);
    // Both databases come from the same scripts, so a trigger lost from the scripts would leave
    // them equal. The fixed number catches that, and has to change whenever a trigger is added or
    // removed.
    EXPECT_EQ(split.integer(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")), 15);
}

// Each language gets its own file. It is checked first through the program's connection and then,
// once closed, through a separate one for its table layout.
TEST_F(KLDatabaseSchemaTest, NewFileInEitherLanguageHasTheSettingsRow)
{
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        SCOPED_TRACE(language.toStdString());
        // The language has to be set before the file is made, because the titles of the user
        // fields are written into it at creation.
        KLScopedLanguage scoped(language);
        const QString file = path(language + QStringLiteral(".kinloom"));
        Database db = newFamilyDatabase(file);

        EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Preferences")), QStringLiteral("1"));
        EXPECT_EQ(
            scalar(db, QStringLiteral("SELECT DatabaseVersion FROM Preferences")), QStringLiteral("22"));
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")), QStringLiteral("1"));
        // The pattern is anchored at both ends and takes capital hexadecimal digits in groups of
        // 8, 4, 4, 4 and 12; small letters or surrounding braces fail.
        EXPECT_TRUE(QRegularExpression(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(scalar(db, QStringLiteral("SELECT GUID FROM Preferences")))
                        .hasMatch());
        EXPECT_TRUE(scalar(db, QStringLiteral("SELECT VersionText FROM Preferences"))
                        .startsWith(QLatin1String("KINLOOM_OSX ")));
        // The time zone is a sign and four digits without a colon: +0100 passes, +01:00 and Z do
        // not.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"))
                .match(scalar(db, QStringLiteral("SELECT DateCreation FROM Preferences")))
                .hasMatch());
        // NumOrdre counts from 0 and the titles from 1, so the row at 4 carries the number 5.
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = 4")),
            language == QLatin1String("fr") ? QStringLiteral("Champ 5") : QStringLiteral("Field 5"));
        EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        db->close();

        SqliteDb check(file);
        // The column lists are compared in order, so two swapped columns fail even though the same
        // names are there.
        for (auto it = expectedTables().cbegin(); it != expectedTables().cend(); ++it)
            EXPECT_EQ(check.columns(it.key()), it.value()) << it.key().toStdString();
        // The loop above looks up the expected tables alone; an additional table would pass it and
        // is caught by this count.
        EXPECT_EQ(check.userTables().size(), expectedTables().size());
    }
    // Two files never share an identity.
    EXPECT_NE(KLDatabaseSchema::UUIDString(), KLDatabaseSchema::UUIDString());
}

// Reads the description of a new file, tables first and then indexes, and ends by comparing the
// file with its reference and dropping its triggers.
TEST_F(KLDatabaseSchemaTest, SchemaDescriptionLeavesOutStorageTablesAndKeyIndexes)
{
    Database db = newFamilyDatabase(path(QStringLiteral("f.kinloom")));
    const auto tables
        = KLDatabaseSchema::GetCurrentDatabaseSchema(db, QStringLiteral("table"), QStringLiteral("column"));
    ASSERT_TRUE(tables);
    QStringList names;
    for (const auto &entry : *tables)
        names << entry.name;
    // The full-text table keeps its data in storage tables of its own, such as
    // IndividusFullText_content. Listing them would make this count too high.
    EXPECT_EQ(names.size(), expectedTables().size()) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("IndividusFullText_content")));
    // The list is not alphabetical, or ChampsUtilisateur would come before Preferences.
    EXPECT_EQ(names.first(), QStringLiteral("Preferences"));
    // names was filled in the order of *tables, so a position found in one is valid in the other.
    EXPECT_EQ(tables->at(names.indexOf(QStringLiteral("IndividusFullText"))).columns,
        expectedTables().value(QStringLiteral("IndividusFullText")));

    const auto indexes = KLDatabaseSchema::GetCurrentDatabaseSchema(db, QStringLiteral("index"), QString());
    ASSERT_TRUE(indexes);
    for (const auto &entry : *indexes) {
        // An index that SQLite makes for a key has no text in the catalogue, so it could not be
        // created again from its entry. It comes back with its table instead.
        EXPECT_TRUE(entry.sql.startsWith(QLatin1String("CREATE INDEX"))) << entry.name.toStdString();
        EXPECT_FALSE(entry.name.startsWith(QLatin1String("sqlite_autoindex")));
    }

    // The comparison gives back an empty result when nothing differs, so false here means a match.
    // It runs before DropTriggers(), which would make the file differ.
    EXPECT_FALSE(KLDatabaseSchema::CompareDataBaseSchema(db)) << "a new file matches its reference";
    KLDatabaseSchema::DropTriggers(db);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")),
        QStringLiteral("0"));
}

// The triggers of an owner's insert as files made before carry them: they
// rewrite every new row, whatever it holds.
const char *const earlierOwnerTriggers[][2] = {
    { "trg_Individus_insert",
        "CREATE TRIGGER trg_Individus_insert AFTER INSERT ON Individus BEGIN "
        "UPDATE Individus SET NombreMedias = (SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = "
        "NEW.CodeID), "
        "CodeNote = ifnull((SELECT CodeID FROM Notes WHERE CodeProprietaire = NEW.CodeID ORDER BY CodeID "
        "LIMIT 1), 0) "
        "WHERE CodeID = NEW.CodeID; END" },
    { "trg_Unions_insert",
        "CREATE TRIGGER trg_Unions_insert AFTER INSERT ON Unions BEGIN "
        "UPDATE Unions SET NombreMedias = (SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = "
        "NEW.CodeID), "
        "CodeNote = ifnull((SELECT CodeID FROM Notes WHERE CodeProprietaire = NEW.CodeID ORDER BY CodeID "
        "LIMIT 1), 0) "
        "WHERE CodeID = NEW.CodeID; END" },
    { "trg_Evenements_insert",
        "CREATE TRIGGER trg_Evenements_insert AFTER INSERT ON Evenements BEGIN "
        "UPDATE Evenements SET NombreMedias = (SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = "
        "NEW.CodeID), "
        "NombreSources = (SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire = NEW.CodeID), "
        "NombreTemoins = (SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine = NEW.CodeID AND "
        "TypeLienIndividu > 100), "
        "CodeNote = ifnull((SELECT CodeID FROM Notes WHERE CodeProprietaire = NEW.CodeID ORDER BY CodeID "
        "LIMIT 1), 0) "
        "WHERE CodeID = NEW.CodeID; END" },
};

// Two new files differ only in the text of three triggers. The same writes go into both, and the
// resulting rows must be equal.
TEST_F(KLDatabaseSchemaTest, FilesWithTheEarlierOwnerTriggersNeedNoRebuildAndCountTheSame)
{
    Database current = newFamilyDatabase(path(QStringLiteral("current.kinloom")));
    Database earlier = newFamilyDatabase(path(QStringLiteral("earlier.kinloom")));
    for (const auto &[name, sql] : earlierOwnerTriggers) {
        // The earlier trigger has the same name as the current one, and SQLite refuses a second
        // trigger of one name, so the drop must come first.
        ASSERT_TRUE(earlier->executeUpdate(QStringLiteral("DROP TRIGGER %1").arg(QString::fromLatin1(name))));
        ASSERT_TRUE(earlier->executeUpdate(QString::fromLatin1(sql)));
    }
    // Shows that the two files really differ. Without this the next check could pass on two
    // identical catalogues and prove nothing.
    EXPECT_NE(dumpCatalogue(current), dumpCatalogue(earlier)) << "the trigger texts differ";
    EXPECT_FALSE(KLDatabaseSchema::CompareDataBaseSchema(earlier)) << "triggers are compared by name";

    // Owners with and without links and notes written before them, holding
    // right, stale or oddly typed values.
    const QString writes = QStringLiteral(
        "INSERT INTO Individus (CodeID, Prenoms) VALUES (1, 'Jean');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (10, 9, 1);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (13, 9, 60);"
        "INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (22, 60);"
        "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (31, 8, 60);"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
        "VALUES (42, 60, 1, 101);"
        "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
        "VALUES (43, 60, 1, 100);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, NombreMedias, NombreTemoins) VALUES (60, 1, 7, 5);"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, NombreSources) VALUES (61, 1, '0');"
        "INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (23, 70);"
        "INSERT INTO Individus (CodeID, CodeNote) VALUES (70, 5);"
        "INSERT INTO Individus (CodeID, NombreMedias) VALUES (71, 2.5);"
        "INSERT INTO Individus (CodeID, NombreMedias) VALUES (72, 'x');"
        "INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (25, 73);"
        "INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (24, 73);"
        "INSERT INTO Individus (CodeID, CodeNote) VALUES (73, 25);"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (15, 9, 80);"
        "INSERT INTO Unions (CodeID, NombreMedias) VALUES (80, 1);"
        "INSERT INTO Unions (CodeID, CodeNote) VALUES (81, -3);");
    // The order of the writes is part of the test. Person 1 exists before its media link, while
    // event 60 comes after its links and its note, so its counts can come only from the trigger on
    // its own insert.
    seed(current, writes);
    seed(earlier, writes);
    for (const QString &table :
        { QStringLiteral("Individus"), QStringLiteral("Unions"), QStringLiteral("Evenements") })
        EXPECT_EQ(dumpTable(current, table), dumpTable(earlier, table)) << table.toStdString();
    // Each entry reads CodeID:NombreMedias/CodeNote. Person 70 was written with note 5 but owns
    // note 23; 71 and 72 held 2.5 and 'x' and have no links, hence 0; 73 was written with note 25
    // but also owns 24, and the lowest CodeID wins.
    EXPECT_EQ(scalar(current,
                  QStringLiteral("SELECT group_concat(CodeID || ':' || NombreMedias || '/' || CodeNote, ' ') "
                                 "FROM Individus")),
        QStringLiteral("1:1/0 70:0/23 71:0/0 72:0/0 73:0/24"));
    // Event 60 was written with 7 media and 5 witnesses, and ends with the one media link, note
    // 22, one source and one witness. Link 42 of type 101 counts as a witness; link 43 of type 100
    // does not, since the test is greater than 100.
    EXPECT_EQ(
        scalar(current,
            QStringLiteral("SELECT group_concat(CodeID || ':' || NombreMedias || '/' || CodeNote || '/' || "
                           "NombreSources || '/' || NombreTemoins, ' ') FROM Evenements")),
        QStringLiteral("60:1/22/1/1 61:0/0/0/0"));
    // Union 80 already held the right count of 1 and keeps it; union 81 held note -3 and owns
    // none, so it falls back to 0.
    EXPECT_EQ(scalar(current,
                  QStringLiteral("SELECT group_concat(CodeID || ':' || NombreMedias || '/' || CodeNote, ' ') "
                                 "FROM Unions")),
        QStringLiteral("80:1/0 81:0/0"));
}

// A family database as an older program left it: some tables laid out
// differently, one table, one index and one trigger missing, rows in place.
Database olderFamilyDatabase(const QString &file)
{
    // Starts from a complete new file and takes it apart, so whatever the statements below do not
    // touch still matches the reference.
    Database db = KLFamilyFileFixture::newFamilyDatabase(file);
    // Each string is one statement, because executeUpdate() refuses a second one in the same text.
    // Dropping a table also drops its indexes and its own triggers, so Individus loses
    // trg_Individus_insert and idx_Individus_CodePere without their being named here.
    const char *statements[] = {
        // Individus: columns reordered, NomTri and Numero missing, an extra
        // column in the middle (its data must survive).
        "DROP TABLE Individus",
        "CREATE TABLE Individus (Prenoms TEXT, CodeID INTEGER PRIMARY KEY, Ancien TEXT DEFAULT 'x', CodeNom "
        "INTEGER, "
        "CodePere INTEGER, Sexe INTEGER, MainEventNaissanceTri REAL)",
        "INSERT INTO Individus (CodeID, Prenoms, Ancien, CodeNom, CodePere, Sexe, MainEventNaissanceTri) "
        "VALUES "
        "(9007199254740993, 'Jean-Marie d''Aubigné', 'garder; ceci', 9007199254740995, 4, 109, 2451545.5)",
        "INSERT INTO Individus (CodeID, Prenoms, CodeNom) VALUES (7, NULL, 3)",
        // Unions: only an extra column at the end, which matches.
        "ALTER TABLE Unions ADD COLUMN Divers TEXT",
        "INSERT INTO Unions (CodeID, Epoux, Divers) VALUES (11, 7, 'reste')",
        // Noms gone with its indexes, one index and one trigger dropped.
        "DROP TABLE Noms",
        "DROP INDEX idx_Evenements_DateTri",
        "DROP TRIGGER trg_Notes_insert",
        // Rows whose order or row id matters.
        "INSERT INTO OrdreEnfants VALUES (30)",
        "INSERT INTO OrdreEnfants VALUES (10)",
        "INSERT INTO OrdreEnfants VALUES (20)",
        "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD) VALUES (7, 7, 'PAUL')",
        // A work table of a search, unknown to the reference.
        "CREATE TABLE Recherche_Array3 (CodeID integer PRIMARY KEY)",
    };
    // The function returns a value, so the ASSERT macros cannot be used in it; a failing statement
    // is reported with its text and the rest still run. The texts hold an accented letter, so they
    // are read as UTF-8.
    for (const char *sql : statements)
        EXPECT_TRUE(db->executeUpdate(QString::fromUtf8(sql))) << sql;
    return db;
}

// Checks each list of the comparison against what olderFamilyDatabase() did to the file.
TEST_F(KLDatabaseSchemaTest, ComparisonFindsWhatDiffersPositionByPosition)
{
    Database db = olderFamilyDatabase(path(QStringLiteral("old.kinloom")));
    const auto difference = KLDatabaseSchema::CompareDataBaseSchema(db);
    ASSERT_TRUE(difference);

    // Unions, with its additional last column, and the unknown Recherche_Array3 are not listed:
    // neither keeps the reference columns from being found at their positions.
    ASSERT_EQ(difference->tablesToRebuild.size(), 1);
    EXPECT_EQ(difference->tablesToRebuild.first().first, QStringLiteral("Individus"));
    // These are the columns that the old table and the reference share, in the order of the
    // reference: the old table began with Prenoms, the list begins with CodeID. Ancien is left out
    // because the reference does not have it.
    EXPECT_EQ(difference->tablesToRebuild.first().second,
        QStringList({ QStringLiteral("CodeID"), QStringLiteral("CodeNom"), QStringLiteral("CodePere"),
            QStringLiteral("Sexe"), QStringLiteral("Prenoms"), QStringLiteral("MainEventNaissanceTri") }));
    const QStringList missing = difference->missingColumns.value(QStringLiteral("Individus"));
    EXPECT_TRUE(missing.contains(QStringLiteral("NomTri")));
    EXPECT_TRUE(missing.contains(QStringLiteral("Numero")));
    EXPECT_FALSE(missing.contains(QStringLiteral("Prenoms")));
    EXPECT_EQ(difference->missingTables, QStringList(QStringLiteral("Noms")));

    QStringList missingIndexes;
    for (const auto &[name, sql] : difference->missingIndexes)
        missingIndexes << name;
    EXPECT_TRUE(missingIndexes.contains(QStringLiteral("idx_Evenements_DateTri")));
    EXPECT_TRUE(missingIndexes.contains(QStringLiteral("idx_Noms_NomUCD")));
    // The old Individus has a CodePere column, but its index went when the table was dropped and
    // made again.
    EXPECT_TRUE(missingIndexes.contains(QStringLiteral("idx_Individus_CodePere")));
    QStringList missingTriggers;
    for (const auto &[name, sql] : difference->missingTriggers)
        missingTriggers << name;
    // Sorting makes the check independent of the order in which the comparison lists the triggers.
    missingTriggers.sort();
    // The dropped trigger, and the one that went with the old Individus.
    EXPECT_EQ(missingTriggers,
        QStringList({ QStringLiteral("trg_Individus_insert"), QStringLiteral("trg_Notes_insert") }));
}

// Rebuilds the older file with an upgrade step that looks at the schema from inside, then checks
// the layout, the old rows and the working of the triggers.
TEST_F(KLDatabaseSchemaTest, RebuildReachesTheReferenceAndKeepsEveryRow)
{
    Database db = olderFamilyDatabase(path(QStringLiteral("old.kinloom")));
    const auto difference = KLDatabaseSchema::CompareDataBaseSchema(db);
    ASSERT_TRUE(difference);

    // The steps find the schema whole: the indexes and triggers the file
    // never had, and those that left with its rebuilt tables.
    bool upgradeRan = false;
    QString objectsSeen;
    QString countSeen;
    // The lambda is the upgrade step. It runs after the schema has been rebuilt, and its result
    // decides the outcome: true lets the rebuild stand, false undoes it, as the next test shows.
    ASSERT_TRUE(KLDatabaseSchema::ReportDataBaseSchema(db, *difference, [&] {
        upgradeRan = true;
        // The inner query sorts the names so that group_concat() joins them in a fixed order. A
        // missing object simply leaves its name out of the text.
        objectsSeen = scalar(db,
            QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name IN "
                           "('idx_Evenements_DateTri', 'idx_Individus_CodePere', 'trg_Individus_insert', "
                           "'trg_Notes_insert') ORDER BY name)"));
        // A note a step writes reaches its owner through the trigger the
        // file lacked.
        if (!db->executeUpdate(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (49, 7)")))
            return false;
        // Person 7 had no note, so 49 can come only from the trigger on Notes that the file
        // lacked.
        countSeen = scalar(db, QStringLiteral("SELECT CodeNote FROM Individus WHERE CodeID = 7"));
        // The note is removed again so that note 51, added further down, is the only one of person
        // 7.
        return db->executeUpdate(QStringLiteral("DELETE FROM Notes WHERE CodeID = 49"));
    }));
    EXPECT_TRUE(upgradeRan);
    EXPECT_EQ(objectsSeen,
        QStringLiteral("idx_Evenements_DateTri,idx_Individus_CodePere,trg_Individus_insert,"
                       "trg_Notes_insert"));
    EXPECT_EQ(countSeen, QStringLiteral("49"));
    EXPECT_FALSE(db->inTransaction());

    EXPECT_FALSE(KLDatabaseSchema::CompareDataBaseSchema(db)) << "the rebuilt file matches its reference";
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // Shared columns kept, new columns at their defaults, the extra column
    // kept after the reference columns.
    auto rs = db->executeQuery(QStringLiteral("SELECT * FROM Individus WHERE CodeID = 9007199254740993"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("Prenoms")), QStringLiteral("Jean-Marie d'Aubigné"));
    // The value is odd and above 2 to the power 53, so a double cannot hold it. A copy that passed
    // through floating point would give an even neighbour.
    EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("CodeNom")), Q_INT64_C(9007199254740995));
    EXPECT_EQ(rs->intForColumn(QStringLiteral("Sexe")), 109);
    EXPECT_EQ(rs->doubleForColumn(QStringLiteral("MainEventNaissanceTri")), 2451545.5);
    // The old table had no such column, so this number is the default that the reference gives it.
    EXPECT_EQ(rs->doubleForColumn(QStringLiteral("MainEventDecesTri")), 100000000000.0);
    // Comparing with QString() accepts both a null and an empty text, since Qt treats the two as
    // equal here.
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("NomTri")), QString());
    EXPECT_FALSE(rs->columnIsNull(QStringLiteral("Numero")));
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("Ancien")), QStringLiteral("garder; ceci"));
    rs->close();
    // Prenoms was NULL in the old row. typeof() would then say null, so text shows that the
    // rebuild replaced the NULL with a text value.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT typeof(Prenoms) FROM Individus WHERE CodeID = 7")),
        QStringLiteral("text"));
    // The lambda is called on the spot so that the second connection lives only while the columns
    // are read and is gone before the writes below.
    const QStringList columns = [&] {
        SqliteDb check(path(QStringLiteral("old.kinloom")));
        return check.columns(QStringLiteral("Individus"));
    }();
    EXPECT_EQ(columns.mid(0, columns.size() - 1), expectedTables().value(QStringLiteral("Individus")));
    EXPECT_EQ(columns.last(), QStringLiteral("Ancien"));

    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT Divers FROM Unions WHERE CodeID = 11")), QStringLiteral("reste"));
    // The rows were inserted as 30, 10, 20 without being sorted, so the same sequence shows that
    // their stored order survived.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT group_concat(idOrdreEnfants) FROM OrdreEnfants")),
        QStringLiteral("30,10,20"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT docid FROM IndividusFullText WHERE PrenomsUCD MATCH 'PAUL'")),
        QStringLiteral("7"));
    // A count of 0 means that the table is still there and empty; had it been dropped, the query
    // would fail and give no 0.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Recherche_Array3")), QStringLiteral("0"));

    // The rebuilt table has its indexes again, and the other tables'
    // triggers reach the new table.
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_Individus_CodePere'")),
        QStringLiteral("1"));
    ASSERT_TRUE(db->executeUpdate(
        QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (50, 1, 7)")));
    ASSERT_TRUE(
        db->executeUpdate(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire) VALUES (51, 7)")));
    // The triggers of LiensMedias and Notes name Individus in their bodies. Had renaming the
    // tables changed those references, the writes above would not reach the new row 7.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT NombreMedias || '/' || CodeNote FROM Individus WHERE CodeID = 7")),
        QStringLiteral("1/51"));
    EXPECT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Noms (CodeID, Nom) VALUES (3, 'Martin')")));
}

// Makes the rebuild fail in several ways on one file. Each time the dump must equal the first one,
// so each case also starts from an unchanged file.
TEST_F(KLDatabaseSchemaTest, FailedRebuildLeavesTheDatabaseAsItWas)
{
    Database db = olderFamilyDatabase(path(QStringLiteral("old.kinloom")));
    const QString before = dump(db);
    // Not const, because the reference text of Noms is replaced below to make chosen statements
    // fail.
    auto difference = KLDatabaseSchema::CompareDataBaseSchema(db);
    ASSERT_TRUE(difference);

    // An upgrade step fails after the tables were rebuilt.
    EXPECT_FALSE(KLDatabaseSchema::ReportDataBaseSchema(db, *difference, [] { return false; }));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(dump(db), before);

    // A statement of the rebuild itself fails halfway: the missing table's
    // text is broken, after Individus was already rebuilt.
    difference->referenceTables[QStringLiteral("Noms")] = QStringLiteral("CREATE TABLE Noms (");
    // The step returns true here, so the failure can come only from the broken statement.
    EXPECT_FALSE(KLDatabaseSchema::ReportDataBaseSchema(db, *difference, [] { return true; }));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(dump(db), before);

    // A step of the rebuild makes the library roll everything back: the
    // connection's rename setting is still put back.
    difference->referenceTables[QStringLiteral("Noms")]
        = QStringLiteral("INSERT OR ROLLBACK INTO Individus (CodeID) VALUES (7)");
    // Person 7 already exists, so the insert breaks the primary key, and OR ROLLBACK makes SQLite
    // end the whole transaction by itself.
    EXPECT_FALSE(KLDatabaseSchema::ReportDataBaseSchema(db, *difference, [] { return true; }));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA legacy_alter_table")), QStringLiteral("0"));
    EXPECT_EQ(dump(db), before);
    // Back to the text that merely fails to parse. The OR ROLLBACK insert would also end the
    // caller's transaction, which the next check needs open.
    difference->referenceTables[QStringLiteral("Noms")] = QStringLiteral("CREATE TABLE Noms (");

    // The caller's own transaction is left open for the caller.
    ASSERT_TRUE(db->beginTransaction());
    EXPECT_FALSE(KLDatabaseSchema::ReportDataBaseSchema(db, *difference, [] { return true; }));
    // A depth of 1 means that the rebuild ended its own inner level and left the caller's level
    // open.
    EXPECT_EQ(db->transactionDepth(), 1);
    EXPECT_TRUE(db->rollback());
    EXPECT_EQ(dump(db), before);
}

} // namespace
