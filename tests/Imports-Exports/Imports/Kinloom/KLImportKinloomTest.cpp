/*
 * Merges a seeded family file, Other.kmw, into the open family document and compares the resulting
 * rows, media files and counters with what a sound import gives. SetUp builds the source package,
 * a test may then seed the open file, and run() notes the identifier offset before it imports. The
 * helpers id() and expectSound() rest on that offset, so they speak of the latest run. The tests
 * cover an empty target, a target with matching entries, a repeated import, the options, a cancel
 * at successive passes, and source files of an older and a newer database version. Throughout, the
 * source package must keep its bytes.
 */
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

// Cancels from inside the run, at a chosen point: didStep() compares the count of finished steps
// with the given one. The test for equality makes the request at that one step, and a number the
// run does not reach leaves it uncancelled.
class CancelAtStep final : public KLProgressMonitor
{
public:
    explicit CancelAtStep(qint64 step)
        : m_step(step)
    {
    }

protected:
    void didStep() override
    {
        if (stepsDone() == m_step)
            cancel();
    }

private:
    qint64 m_step;
};

// The tables whose CodeID values share one numbering. expectSound() reads the list twice: to look
// for an identifier used by two records, and to collect the identifiers a pointer may name. A
// table left out here would make valid pointers to its records look broken.
const QStringList kRecordTables { QStringLiteral("Adresses"), QStringLiteral("Evenements"),
    QStringLiteral("Individus"), QStringLiteral("LiensIndividus"), QStringLiteral("Lieux"),
    QStringLiteral("Medias"), QStringLiteral("LiensMedias"), QStringLiteral("Notes"), QStringLiteral("Noms"),
    QStringLiteral("Prenoms"), QStringLiteral("LiensPrenoms"), QStringLiteral("Favoris"),
    QStringLiteral("Sources"), QStringLiteral("LiensSources"), QStringLiteral("Taches"),
    QStringLiteral("Unions"), QStringLiteral("Professions"), QStringLiteral("LiensProfessionsIndi") };

// What the open file holds before the import: entries equal to some of
// the other file's (a surname with a note, a first name in another case, a
// place, a source, a media without date, an address) and a favourite.
const char *const kTarget = R"SQL(
INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (10, 'MORVAN', 'MORVAN');
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note, NoteRTF) VALUES (11, 10, 4, 'Famille bretonne', '{\rtf1 x}');
INSERT INTO Prenoms (CodeID, Prenom) VALUES (12, 'LUCIEN');
INSERT INTO Lieux (CodeID, Ville, CodeLieu, Departement, Region, Pays)
  VALUES (13, 'brest', '29200', 'Finistère', 'bretagne, ouest', 'france');
INSERT INTO Sources (CodeID, Document, Titre, TypeSource, NatureActe, Certitude, Repository, Cote, Auteur,
  Archivage) VALUES (14, 'Registre paroissial de Brest', 'BMS Brest', 0, 2, 3, 'Archives du Finistère',
  '3 E 12', 'Le curé', 'Boîte 4');
INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (15, 14, 7, 'Registre
en deux lignes');
INSERT INTO Medias (CodeID, FileName, FilePath) VALUES (16, 'a.jpg', '/photos/one/a.jpg');
INSERT INTO Adresses (CodeID, NomsIndividus, Adresse1, Adresse2, CodePostal, Ville, Departement, Pays, Tel,
  Email, Private) VALUES (17, 'Lucien Morvan', '2 rue B', 'Bât. C', '29200', 'Brest', 'Finistère', 'France',
  '02 98 00 00 00', 'lucien@example.org', 0);
INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (18, 10, 'Anna', 102);
INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (19, 18, 'Anna');
UPDATE Preferences SET NextID = 20;
)SQL";

class KLImportKinloomTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        sourcePackage = root.path() + QStringLiteral("/Other.kmw");
        const QString working = root.path() + QStringLiteral("/other-working.kinloom");
        auto created = KLDatabaseFiler::CreateNewFamilyFile(sourcePackage, working);
        ASSERT_TRUE(created.ok());
        Database db = created.takeValue();
        // The common records come first, because the statements after them change and point to
        // those rows: the surname shift, for instance, turns surname 1 into 3001 and moves CodeNom
        // in Individus by the same 3000, so each person keeps its surname.
        seed(db, KLExportGedcomFamily::sql());
        seed(db,
            QStringLiteral(
                "INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (1990, 1, 'Lucien'), "
                "(1991, -1, '---'); INSERT INTO Taches (CodeID, Titre) VALUES (1992, 'Archives');"
                "INSERT INTO LiensTachesIndis (TachePtr, IndisPtr) VALUES (1992, 3);"
                "INSERT INTO LiensTachesAdresses (TachePtr, AdressesPtr) VALUES (1992, 901);"
                "UPDATE Preferences SET Num1Sosa = 1;"
                // Identifiers unique across tables, as the
                // program gives them, and a note on a surname.
                "UPDATE Noms SET CodeID = CodeID + 3000; UPDATE Individus SET CodeNom = CodeNom + 3000;"
                "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (1995, 3001, 4, "
                "'Venus de Brest');"
                // Variants of a surname the target holds and of one it does not.
                "UPDATE Noms SET Rattachement = 3001 WHERE CodeID = 3002;"
                "UPDATE Noms SET Rattachement = 3004 WHERE CodeID = 3003;"
                "UPDATE ChampsUtilisateur SET Tag = 'RELI', InUse = 1 WHERE NumOrdre = 3;"));
        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(sourcePackage, working, db).ok());
        db->close();
        QFile::remove(working);
        // The folder name carries the media's identifier. Both files are called a.jpg but differ
        // in content, so a copy that lands under the wrong identifier shows in the bytes. They are
        // written after SaveFiler, straight into the finished package.
        ASSERT_TRUE(QDir().mkpath(sourcePackage + QStringLiteral("/Media/#700")));
        writeFile(sourcePackage + QStringLiteral("/Media/#700/a.jpg"), "one");
        ASSERT_TRUE(QDir().mkpath(sourcePackage + QStringLiteral("/Media/#701")));
        writeFile(sourcePackage + QStringLiteral("/Media/#701/a.jpg"), "two");
        // Taken last, once the database is saved and closed: this is the state that later checks
        // compare with to see that the import wrote nothing to its source.
        sourceBytes = readFile(KLVTL_URL::pathDatabaseFromPathFile(sourcePackage));
    }

    // Imports sourcePackage into the open document and returns the report, or the error of the
    // step that failed. Options are set between beginConnection() and importKinloom(). With a null
    // progress the run has no monitor and cannot be cancelled from a test.
    KLResult<KLImportKinloomReport> run(
        const KLImportKinloomOptions &options = {}, KLProgressMonitor *progress = nullptr)
    {
        Database db = familyConnection();
        // Computed before the import, which moves NextID on. After kTarget the counter is 20, so
        // if no record has a higher identifier the offset is 20, and source person 1 becomes 21
        // and media 700 becomes 720. A second run() overwrites the value.
        lastOffset = std::max(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(),
            KLRequete::maxCodeIDToutesTables(*db) + 1);
        KLImportKinloom engine(&familyDocument(), sourcePackage, progress);
        if (auto opened = engine.beginConnection(); !opened)
            return opened.error();
        engine.setOptions(options);
        return engine.importKinloom();
    }

    qint64 offset() const { return lastOffset; }
    // The identifier a source record gets when it is written as a new one. An entry matched with
    // one the file already holds keeps that one's identifier instead, as surname 3001 becomes 10
    // after kTarget.
    QString id(qint64 source) const { return QString::number(source + lastOffset); }
    qint64 lastOffset = 0;

    QStringList rows(const QString &sql) { return dumpRows(familyConnection(), sql); }
    // Reads the first column of the result, which is why the queries join several fields with ||.
    // When executeQuery() gives no result set the list stays empty, just as for a query without
    // rows.
    static QStringList dumpRows(const Database &db, const QString &sql)
    {
        QStringList out;
        if (auto rs = db->executeQuery(sql)) {
            while (rs->next())
                out << rs->stringForColumnIndex(0);
        }
        return out;
    }

    // Identifiers unique across the record tables, pointers 0 or to a
    // record, the counter one above the highest identifier.
    void expectSound()
    {
        Database db = familyConnection();
        QStringList all;
        // The lower bound restricts the check to records of the latest import. Rows seeded before
        // it lie below the offset and are not compared.
        for (const QString &table : kRecordTables)
            all << dumpRows(
                db, QStringLiteral("SELECT CodeID FROM %1 WHERE CodeID >= %2").arg(table).arg(offset()));
        QStringList unique = all;
        unique.removeDuplicates();
        EXPECT_EQ(unique.size(), all.size());
        // Builds one UNION over the record tables, used below as the set of identifiers that
        // exist. It does not tell the tables apart: a pointer passes when its number belongs to a
        // record of some listed table.
        QString every = QStringLiteral("SELECT CodeID FROM Individus");
        for (const QString &table : kRecordTables)
            every += QStringLiteral(" UNION SELECT CodeID FROM ") + table;
        for (const auto &[table, column] : QList<std::pair<QString, QString>> {
                 { QStringLiteral("Individus"), QStringLiteral("CodeNom") },
                 { QStringLiteral("Individus"), QStringLiteral("CodePere") },
                 { QStringLiteral("Unions"), QStringLiteral("Epoux") },
                 { QStringLiteral("Evenements"), QStringLiteral("CodeProprietaire") },
                 { QStringLiteral("Evenements"), QStringLiteral("CodeLieu") },
                 { QStringLiteral("LiensPrenoms"), QStringLiteral("XrefPrenom") },
                 { QStringLiteral("LiensSources"), QStringLiteral("XrefSource") },
                 { QStringLiteral("LiensSources"), QStringLiteral("XrefProprietaire") },
                 { QStringLiteral("LiensMedias"), QStringLiteral("XrefMedia") },
                 { QStringLiteral("LiensMedias"), QStringLiteral("XrefProprietaire") },
                 { QStringLiteral("Notes"), QStringLiteral("CodeProprietaire") },
                 { QStringLiteral("LiensAdresses"), QStringLiteral("AdressePtr") },
                 { QStringLiteral("LiensTachesAdresses"), QStringLiteral("AdressesPtr") },
                 { QStringLiteral("LiensTachesIndis"), QStringLiteral("IndisPtr") },
             }) {
            // Values of 0 and below point to no record and are skipped. The three-argument form of
            // arg() replaces the markers in a single pass, so the inserted SQL is not searched for
            // markers again.
            EXPECT_EQ(rows(QStringLiteral("SELECT %2 FROM %1 WHERE %2 > 0 AND %2 NOT IN (%3)")
                               .arg(table, column, every)),
                QStringList())
                << table.toStdString() << "." << column.toStdString();
        }
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(),
            KLRequete::maxCodeIDToutesTables(*db) + 1);
        // The other file is only read.
        EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(sourcePackage)), sourceBytes);
        // Hidden entries are listed too, so a journal or working file left beside the database
        // would show. The names are those of the package made in SetUp, so a test that sets
        // another sourcePackage has to compare its own listing.
        EXPECT_EQ(QDir(sourcePackage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList { QStringLiteral("Media"), QStringLiteral("Other.kinloom") }));
    }

    QString sourcePackage;
    QByteArray sourceBytes;
};

TEST_F(KLImportKinloomTest, IntoAnEmptyFileEveryRecordComesAboveTheOffsetAndTheNumberingStartsFromItsRoot)
{
    // A field of the same tag comes into use; one of a tag the file does
    // not define changes nothing.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0; UPDATE ChampsUtilisateur SET Tag = 'RELI' "
                        "WHERE NumOrdre = 5;"));
    const auto result = run();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    // The source's Num1Sosa is 1, and the report gives that person under its new identifier.
    EXPECT_EQ(result.value().sosaRoot, 1 + offset());
    const QString parents = id(1) + QLatin1Char('/') + id(2) + QLatin1Char('/') + id(100);
    EXPECT_EQ(rows(QStringLiteral("SELECT CodePere || '/' || CodeMere || '/' || CodeUnionParents "
                                  "FROM Individus WHERE CodeID IN (%1, %2)")
                       .arg(id(3), id(4))),
        (QStringList { parents, parents }));
    // The favourite with -1 names no person, so its value must come through without the offset,
    // while the one for person 1 is shifted.
    EXPECT_EQ(rows(QStringLiteral("SELECT XrefIndividu || ' ' || Titre FROM Favoris ORDER BY rowid")),
        (QStringList { id(1) + QStringLiteral(" Lucien"), QStringLiteral("-1 ---") }));
    EXPECT_EQ(readFile(familyDocument().packagePath() + QStringLiteral("/Media/#") + id(700)
                  + QStringLiteral("/a.jpg")),
        QByteArray("one"));
    // The source uses the tag RELI in field 3, the open file has it in field 5. Field 5 comes into
    // use, so fields are matched by tag and not by their order number.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT NumOrdre FROM ChampsUtilisateur WHERE InUse != 0 ORDER BY NumOrdre")),
        (QStringList { QStringLiteral("5") }));
    expectSound();
}

TEST_F(KLImportKinloomTest, EntriesTheFileHoldsAreReusedAndTheirNotesJoined)
{
    // Seeded before run(), since the offset depends on the identifiers and the counter set here.
    seed(QString::fromUtf8(kTarget));
    const auto result = run();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    // Unlike in the empty file, the report gives no root here, where the open file already has a
    // person.
    EXPECT_EQ(result.value().sosaRoot, 0);
    // Pairs of a query and its expected rows. A bare number is a record of kTarget that was
    // reused, id() a record newly written. Source addresses 900 and 901 show both: 901 is matched
    // with 17, so the task that pointed to 901 now points to 17, while 900 arrives as a new
    // record. The same holds inside Noms, where variant 3002 hangs on the reused surname 10 and
    // variant 3003 on the new id(3004).
    const QList<std::pair<QString, QStringList>> expected {
        // The surname is the file's, its note joined (formatting dropped).
        { QStringLiteral("SELECT CodeID FROM Noms WHERE NomTri = 'MORVAN'"), { QStringLiteral("10") } },
        { QStringLiteral("SELECT CodeNom FROM Individus WHERE CodeID = ") + id(1), { QStringLiteral("10") } },
        { QStringLiteral("SELECT CodeID FROM Prenoms WHERE Prenom LIKE 'lucien'"), { QStringLiteral("12") } },
        { QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = ") + id(3002),
            { QStringLiteral("10") } },
        { QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = ") + id(3003), { id(3004) } },
        { QStringLiteral("SELECT XrefPrenom FROM LiensPrenoms WHERE XrefIndividu = ") + id(1),
            { QStringLiteral("12") } },
        { QStringLiteral("SELECT CodeLieu FROM Evenements WHERE CodeID = ") + id(200),
            { QStringLiteral("13") } },
        { QStringLiteral("SELECT count(*) FROM Lieux"), { QStringLiteral("1") } },
        { QStringLiteral("SELECT XrefSource FROM LiensSources WHERE CodeID = ") + id(400),
            { QStringLiteral("14") } },
        { QStringLiteral("SELECT CodeID FROM Sources ORDER BY CodeID"),
            { QStringLiteral("14"), id(501), id(502) } },
        // Equal texts are not repeated.
        { QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = 14"),
            { QStringLiteral("Registre\nen deux lignes") } },
        // The media the file holds takes the other's date.
        { QStringLiteral("SELECT CodeID || ' ' || DateGed FROM Medias WHERE FilePath = '/photos/one/a.jpg'"),
            { QStringLiteral("16 1900") } },
        { QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE CodeID = ") + id(800),
            { QStringLiteral("16") } },
        { QStringLiteral("SELECT AdressePtr FROM LiensAdresses WHERE IndiPtr = ") + id(1)
                + QStringLiteral(" ORDER BY 1"),
            { QStringLiteral("17"), id(900) } },
        { QStringLiteral("SELECT AdressesPtr FROM LiensTachesAdresses"), { QStringLiteral("17") } },
        { QStringLiteral("SELECT XrefIndividu FROM Favoris ORDER BY rowid"),
            { QStringLiteral("18"), id(1), QStringLiteral("-1") } },
    };
    for (const auto &[sql, want] : expected)
        EXPECT_EQ(rows(sql), want) << sql.toStdString();
    // The two texts are joined with a blank line between them. The closing bar with nothing after
    // it means that NoteRTF is an empty text; a NULL there would make the whole value NULL.
    EXPECT_EQ(rows(QStringLiteral("SELECT Note || '|' || NoteRTF FROM Notes WHERE CodeID = 11")),
        QStringList { QStringLiteral("Famille bretonne\n\nVenus de Brest|") });
    // Media files of reused media are not copied again.
    EXPECT_FALSE(QFileInfo::exists(familyDocument().packagePath() + QStringLiteral("/Media/#") + id(700)));
    EXPECT_EQ(readFile(familyDocument().packagePath() + QStringLiteral("/Media/#") + id(701)
                  + QStringLiteral("/a.jpg")),
        QByteArray("two"));
    expectSound();
}

TEST_F(KLImportKinloomTest, ASecondImportWritesThePersonsAgainAndReusesTheEntries)
{
    ASSERT_TRUE(run().ok());
    // Counted after the first import, so that the second has to add no surname and no source to
    // match.
    const QString noms = scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Noms"));
    const QString sources = scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Sources"));
    ASSERT_TRUE(run().ok());
    // Persons are not matched with those present: two imports of eight give 16.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("16"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Noms")), noms);
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Sources")), sources);
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("3"));
    expectSound();
}

TEST_F(KLImportKinloomTest, TheSettingsLeaveMediaAndSourcesOutOrCiteOneSharedSource)
{
    KLImportKinloomOptions off;
    off.images = off.sources = false;
    ASSERT_TRUE(run(off).ok());
    for (const char *table : { "Medias", "LiensMedias", "MediasVignette", "Sources", "LiensSources" })
        EXPECT_EQ(
            scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))),
            QStringLiteral("0"))
            << table;
    // Leaving the images out must also keep their files from being copied, not just their rows. An
    // absent Media folder gives the same empty list.
    EXPECT_EQ(QDir(familyDocument().packagePath() + QStringLiteral("/Media"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    expectSound();

    // A new options object, so images and sources are back at their defaults for this second
    // import into the same file.
    KLImportKinloomOptions shared;
    shared.sharedSource = true;
    shared.sharedSourceName = QStringLiteral("Import famille");
    ASSERT_TRUE(run(shared).ok());
    const QString source = scalar(familyConnection(),
        QStringLiteral("SELECT CodeID FROM Sources WHERE Titre = 'Import famille' "
                       "AND TypeSource = 6 AND NatureActe = 0"));
    // One citation for each event of this import. The offset is now the second run's, so events
    // written by the first run, which had no sources, are left out of the count.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT count(*) FROM LiensSources WHERE XrefSource = ") + source),
        scalar(familyConnection(),
            QStringLiteral("SELECT count(*) FROM Evenements WHERE CodeID > %1").arg(offset())));
    expectSound();
}

TEST_F(KLImportKinloomTest, ACancelAtAnyPassLeavesTheFileAsItWas)
{
    seed(QString::fromUtf8(kTarget));
    const QStringList before = dump(familyConnection());
    // The runs share one document, so each starts from what the cancelled one before it left; a
    // trace that remained would show in the comparison with the first dump. The loop ends at
    // passCount - 1, so a cancel at the last step is not tried.
    for (qint64 step = 1; step < KLImportKinloom::passCount; ++step) {
        SCOPED_TRACE(step);
        // A new monitor for each round, because the count of steps and the cancelled state belong
        // to it.
        CancelAtStep progress(step);
        const auto result = run({}, &progress);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, KLErrorCode::ImportCancelled);
        EXPECT_EQ(dump(familyConnection()), before);
        // Files are not part of the database's rollback, so the folder is checked apart from the
        // dump.
        EXPECT_EQ(QDir(familyDocument().packagePath() + QStringLiteral("/Media"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    }
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(sourcePackage)), sourceBytes);
}

TEST_F(KLImportKinloomTest, AnOlderFileIsUpgradedInItsPrivateCopyAndLeftAsItWas)
{
    const auto script = [](const char *name) {
        return QString::fromUtf8(readFile(
            QStringLiteral(KINLOOM_TEST_DATA_DIR "/Database/Requetes/upgrade/") + QString::fromLatin1(name)));
    };
    // Replaces the package from SetUp, so run() reads this one. The tables are created before
    // data.sql fills them, and the version is set to 10 last, so that it holds whatever the
    // scripts before it wrote.
    sourcePackage = makePackage(QStringLiteral("V10"),
        script("tables-v0.sql") + script("favoris-v2.sql") + script("fulltext-v1.sql")
            + script("doublons-v10.sql") + script("data.sql")
            + QStringLiteral("UPDATE Preferences SET DatabaseVersion = 10;"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(sourcePackage);
    const QByteArray bytes = readFile(database);
    // Taken before the import together with the bytes: an upgrade made in place would change the
    // bytes, and a copy left in the package would add an entry to the listing.
    const QStringList listing
        = QDir(sourcePackage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QString persons = scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus"));
    const auto result = run();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();
    EXPECT_GT(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus")).toInt(),
        persons.toInt());
    EXPECT_EQ(readFile(database), bytes);
    EXPECT_EQ(QDir(sourcePackage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), listing);
}

TEST_F(KLImportKinloomTest, AFileOfANewerProgramIsRefusedAndLeftAlone)
{
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(sourcePackage);
    {
        Database db = KLDatabase::databaseWithPath(database);
        // The version is changed in the finished package, so sourceBytes no longer describes it.
        // The database is closed before its bytes are read again, so that the change is in the
        // file and no connection of the test holds it open.
        ASSERT_TRUE(db->open());
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("UPDATE Preferences SET DatabaseVersion = 500")));
        db->close();
    }
    const QByteArray bytes = readFile(database);
    KLImportKinloom engine(&familyDocument(), sourcePackage);
    // Called directly and not through run(), to show that the refusal comes from opening the file,
    // before importKinloom() is reached.
    const auto opened = engine.beginConnection();
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().code, KLErrorCode::FileNewerVersion);
    EXPECT_EQ(readFile(database), bytes);
    EXPECT_EQ(QDir(sourcePackage).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList { QStringLiteral("Media"), QStringLiteral("Other.kinloom") }));
}

} // namespace
