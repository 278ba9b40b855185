// The GEDCOM import as a whole: one transaction, cancel and failure leaving
// the family file as it was, identifiers, the announcement, media paths that
// read nothing, and the run on a worker thread.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomImportDump.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace
{

// The folder is joined at compile time from the KINLOOM_TEST_DATA_DIR macro. It must keep its
// final slash, because path() appends the bare file name to it.
const QString goldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/GEDCOM/golden/");

// Records every step and cancels at the one it is told.
class RecordingProgress : public KLProgressMonitor
{
public:
    // Steps are counted from 1, so the default of -1 matches none of them and the run goes to its
    // end. A test that wants a cancel sets this before it calls import().
    qint64 cancelAt = -1;
    qint64 steps = 0;
    int begins = 0;
    int ends = 0;

protected:
    void didBegin() override { ++begins; }
    void didStep() override
    {
        // The count goes up before the comparison, so cancelAt = 1 cancels inside the very first
        // step and cancelAt = 9 inside the ninth, when steps already reads 9.
        if (++steps == cancelAt)
            cancel();
    }
    void didEnd() override { ++ends; }
};

// Gives each test a new family document and counts the KLDatabaseHasChanged notifications sent
// while it runs. The tests judge a run by comparing everything() and nextID() before and after it,
// and by the value of posts.
class KLImportGedcomRunTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The Sosa numbering that follows a commit announces its own work.
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            QStringLiteral("KLDatabaseHasChanged"), nullptr, [this](const KLNotification &notification) {
                // Without this filter a committed import that also numbers the ancestors could add
                // to the count, and the check for exactly one announcement would no longer speak
                // of the import alone.
                if (notification.sender != familyDocument().sosaMaker())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The observer goes first: its lambda holds this fixture and calls familyDocument(), so it
        // must not be reached by a notification sent while the base class takes the document down.
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        KLShippedFamilyFileFixture::TearDown();
    }
    // A textual copy of the family file's content. Two copies taken around a run are equal when
    // the run left no trace in what the dump covers.
    QStringList everything() { return dump(familyConnection()); }
    // The counter as stored in the database. It is not the same thing as nextIdForImport() of the
    // document, which the tests expect to be 0 whenever no import is under way.
    qint64 nextID()
    {
        return scalar(familyConnection(), QStringLiteral("SELECT NextID FROM Preferences")).toLongLong();
    }
    QString path(const char *name) { return goldenDir + QString::fromLatin1(name); }

    // Counts over the whole test, not per run: a test with several runs that expects 0 at its end
    // states that none of them announced anything.
    int posts = 0;

private:
    KLNotificationCenter::Token m_token {};
};

// Follows one successful run through all it leaves behind: the stored counter, the single
// announcement, the progress calls, the root person and the totals of the report.
TEST_F(KLImportGedcomRunTest, CommitSetsTheNextIdentifierAndAnnouncesOnce)
{
    RecordingProgress progress;
    KLImportGedcom importer(path("families.ged"), &familyDocument(), nullptr, &progress);
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    // An empty table gives NULL for its max(CodeID), which the outer max() ignores, so tables
    // without rows do not disturb the result. UNION may drop equal values, which changes nothing
    // for a maximum.
    const qint64 highest = scalar(familyConnection(),
        QStringLiteral(
            "SELECT max(m) FROM (SELECT max(CodeID) m FROM Individus UNION SELECT max(CodeID) FROM "
            "Evenements "
            "UNION SELECT max(CodeID) FROM LiensIndividus UNION SELECT max(CodeID) FROM Notes UNION SELECT "
            "max(CodeID) FROM LiensSources UNION SELECT max(CodeID) FROM LiensMedias UNION SELECT "
            "max(CodeID) "
            "FROM Lieux UNION SELECT max(CodeID) FROM Prenoms UNION SELECT max(CodeID) FROM LiensPrenoms "
            "UNION SELECT max(CodeID) FROM Professions UNION SELECT max(CodeID) FROM LiensProfessionsIndi)"))
                               .toLongLong();
    // The counter holds the next free identifier, not the last one used: if the highest row is
    // 120, it must read 121.
    EXPECT_EQ(nextID(), highest + 1);
    // Back to 0 once the run is over, so that identifiers are taken from the stored counter again
    // and not from one left by the import.
    EXPECT_EQ(familyDocument().nextIdForImport(), 0);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.ends, 1);
    // One step for each of the nine records of families.ged is the least expected. It is a lower
    // bound because the work after the records makes steps of its own.
    EXPECT_GE(progress.steps, 9);
    // REFN B1 names the root person; it is stored with the records and
    // numbered before the import returns: her children are not her ancestors.
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral("SELECT i.Prenoms FROM Individus i, Preferences p WHERE i.CodeID = p.Num1Sosa")),
        QStringLiteral("Marie Lili Louise"));
    // The report and the document must agree on the root person, since the import sets it while
    // the document is already open.
    EXPECT_EQ(report.value().deCujusID, familyDocument().deCujusID());
    // The concatenation has no ORDER BY. That is enough here because a single row is expected, and
    // a second numbered person would change the text in any order.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT group_concat(i.Prenoms || '=' || s.SosaNum) FROM NumerosSosa s "
                                 "JOIN Individus i ON i.CodeID = s.CodeIndi")),
        QStringLiteral("Marie Lili Louise=1"));
    EXPECT_EQ(report.value().individus, 4);
    EXPECT_EQ(report.value().unions, 1);
}

// Repeats the same import with the cancel placed one record later each time, so that the rollback
// is tried with nothing written yet as well as with nearly all records written.
TEST_F(KLImportGedcomRunTest, CancelAtAnyRecordLeavesTheFileAsItWas)
{
    const QStringList before = everything();
    const qint64 nextBefore = nextID();
    // families.ged has 9 records (note, repository, source, media, four
    // persons, one union): a cancel at each of them, and before the first.
    for (qint64 at = 1; at <= 9; ++at) {
        SCOPED_TRACE(at);
        // A new monitor for each round: the step count and the cancelled state of the last one
        // would otherwise carry over and stop the next run at the wrong place.
        RecordingProgress progress;
        progress.cancelAt = at;
        KLImportGedcom importer(path("families.ged"), &familyDocument(), nullptr, &progress);
        ASSERT_TRUE(importer.prepareImport().ok());
        const auto result = importer.import();
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.code(), KLErrorCode::ImportCancelled);
        // Rows and counter are compared separately from the error code: a run could report the
        // cancel correctly and still leave rows behind.
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(nextID(), nextBefore);
        EXPECT_EQ(familyDocument().nextIdForImport(), 0);
    }
    // Here the cancel comes between prepareImport() and import(), with no monitor at all. The
    // request must be remembered until import() starts and then end it with the same code as a
    // cancel during the run.
    KLImportGedcom early(path("families.ged"), &familyDocument());
    ASSERT_TRUE(early.prepareImport().ok());
    early.cancelImportGedcom();
    EXPECT_EQ(early.import().code(), KLErrorCode::ImportCancelled);
    EXPECT_EQ(everything(), before);
    // Covers all ten runs above, the nine stopped at a record and the one stopped before it began:
    // a run that is rolled back has nothing to announce.
    EXPECT_EQ(posts, 0);
}

// Compares the schema text around a cancelled run and two committed ones. Any index or trigger
// that a run takes away must come back with the same statement and in the same place.
TEST_F(KLImportGedcomRunTest, TheSchemaIsTheSameAfterAnImportIntoANewFileAsBefore)
{
    // The statements of every table, index and trigger in the order of the
    // schema, without the pages that hold them.
    const auto schema = [this] {
        // Sorting by rowid makes the order of creation part of the comparison: an index dropped
        // and created again in another order gives a different list even when each statement is
        // the same. The rootpage column is left out since pages may move.
        return KLGedcomImportDump::rows(familyConnection(),
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"), 4);
    };
    const QStringList before = schema();
    // A precondition, not a result: if the table had few indexes, equal schemas would prove
    // little. Indexes that SQLite makes by itself for a constraint have no sql text and are not
    // counted.
    ASSERT_GT(scalar(familyConnection(),
                  QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                 "'Individus' AND sql IS NOT NULL"))
                  .toInt(),
        10);
    // A cancel after the records rolls back to the file as it was.
    {
        RecordingProgress progress;
        // Nine is the last record of families.ged, so nearly all rows have been written when the
        // run is stopped.
        progress.cancelAt = 9;
        KLImportGedcom importer(path("families.ged"), &familyDocument(), nullptr, &progress);
        ASSERT_TRUE(importer.prepareImport().ok());
        ASSERT_EQ(importer.import().code(), KLErrorCode::ImportCancelled);
        EXPECT_EQ(schema(), before);
    }
    // Into the new file, then into the file that now holds persons.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        KLImportGedcom importer(path("families.ged"), &familyDocument());
        ASSERT_TRUE(importer.prepareImport().ok());
        const auto report = importer.import();
        ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
        // Both rounds are held to the schema taken at the start, so a difference made by the first
        // import cannot become the standard for the second.
        EXPECT_EQ(schema(), before);
    }
    // Equal statements do not show that an index holds the right entries. SQLite's own check
    // compares tables with their indexes and answers with the single word ok.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // INDEXED BY makes the query fail if SQLite cannot use that index, and the condition is true
    // for every row, so the count is read through the index. Two committed imports of four persons
    // give 8; the cancelled one adds none.
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral("SELECT count(*) FROM Individus INDEXED BY idx_Individus_NomTri WHERE NomTri "
                           "IS NOT NULL OR NomTri IS NULL"))
            .toInt(),
        8);
}

// A trigger makes one table after another refuse its inserts, so the import fails at a different
// point of its work each time and must undo what it had already written to the other tables.
TEST_F(KLImportGedcomRunTest, AFailedWriteRollsBackAndReturnsItsError)
{
    // Every table the import writes, one at a time, refuses its rows.
    for (const char *table : { "Individus", "Unions", "Evenements", "Notes", "Lieux", "LiensSources",
             "Medias", "LiensMedias", "LiensIndividus", "Sources" }) {
        SCOPED_TRACE(table);
        seed(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                 .arg(QLatin1String(table)));
        // The reference is taken anew in each round, after the trigger is in place, so the trigger
        // itself cannot count as a difference left by the import.
        const QStringList before = everything();
        const qint64 nextBefore = nextID();
        KLImportGedcom importer(path("families.ged"), &familyDocument());
        ASSERT_TRUE(importer.prepareImport().ok());
        const auto result = importer.import();
        ASSERT_FALSE(result.ok());
        // The refusal is raised inside SQLite. It has to reach the caller as a failed record
        // write, with the detail printed here when another code comes back.
        EXPECT_EQ(result.code(), KLErrorCode::RecordWriteFailed) << qPrintable(result.error().detail);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(nextID(), nextBefore);
        // Each round creates a trigger with this same name, so the old one must be gone first. It
        // would also keep its table refusing rows while the next table is tried.
        seed(QStringLiteral("DROP TRIGGER refuse;"));
    }
    EXPECT_EQ(posts, 0);
}

// The media records name a file outside the GEDCOM folder, an endless device, a path that climbs
// out, a folder, a web address and a Windows path. Each must become a plain row, with nothing
// opened, copied or turned into a thumbnail.
TEST_F(KLImportGedcomRunTest, HostileMediaPathsReadNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A key in the home and a folder, named by the file.
    QDir(folder.path()).mkpath(QStringLiteral("home/.ssh"));
    // The folder really exists under the name the GEDCOM file gives, so the path leads to
    // something that is there but is not a file.
    QDir(folder.path()).mkpath(QStringLiteral("gedcom/folder"));
    const QString key = folder.filePath(QStringLiteral("home/.ssh/id_rsa"));
    writeFile(key, "SECRET");
    QByteArray text = readFile(path("media-hostile.ged"));
    // The temporary folder has a new name at each run, so the test data holds placeholders that
    // are filled in here. The replacement is done on bytes, before the file is written for the
    // import.
    text.replace("HOMEKEY", key.toUtf8());
    text.replace("FOLDER", "folder");
    const QString ged = folder.filePath(QStringLiteral("gedcom/hostile.ged"));
    writeFile(ged, text);

    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    // The report lists the paths exactly as the file writes them, in file order. The database
    // check below expects the resolved forms instead.
    EXPECT_EQ(report.value().mediaPaths,
        QStringList(
            { key, "/dev/zero", "../../x.jpg", "folder", "http://example.org/a.jpg", "C:\\Photos\\b.jpg" }));
    // One row for each of the six media: a path that leads nowhere useful does not cost the
    // record.
    EXPECT_EQ(dumpTable(QStringLiteral("Medias")).size(), 6);
    // Relative paths are resolved from the folder of the GEDCOM file: ../../x.jpg goes up from
    // gedcom to the temporary folder, then to its parent. Absolute paths and the web address stay
    // as they are, and C:\Photos\b.jpg becomes /C/Photos/b.jpg.
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral(
                "SELECT group_concat(FilePath, ';') FROM (SELECT FilePath FROM Medias ORDER BY CodeID)")),
        QStringList(
            { key, "/dev/zero", QDir::cleanPath(folder.filePath(QStringLiteral("gedcom/../../x.jpg"))),
                folder.filePath(QStringLiteral("gedcom/folder")), "http://example.org/a.jpg",
                "/C/Photos/b.jpg" })
            .join(QLatin1Char(';')));
    // Nothing was copied into the package, and no thumbnail made.
    EXPECT_FALSE(QDir(familyDocument().packagePath() + QStringLiteral("/Media")).exists()
        && !QDir(familyDocument().packagePath() + QStringLiteral("/Media"))
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    // A thumbnail row would mean that a media file had been opened and decoded during the import.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM MediasVignette")),
        QStringLiteral("0"));
}

// Separates two kinds of failure: a path that cannot be read as a file, such as a folder, a
// missing file or a device, and a file that can be read but holds no GEDCOM.
TEST_F(KLImportGedcomRunTest, UnreadableFilesGiveTheirErrorAndTouchNothing)
{
    const QStringList before = everything();
    const qint64 nextBefore = nextID();
    struct Case {
        QString path;
        KLErrorCode code;
    };
    QTemporaryDir folder;
    for (const Case &c : { Case { folder.path(), KLErrorCode::GedcomUnreadable },
             Case { folder.filePath(QStringLiteral("missing.ged")), KLErrorCode::GedcomUnreadable },
             Case { QStringLiteral("/dev/zero"), KLErrorCode::GedcomUnreadable },
             Case { path("empty.ged"), KLErrorCode::GedcomInvalid },
             Case { path("binary.ged"), KLErrorCode::GedcomInvalid } }) {
        SCOPED_TRACE(qPrintable(c.path));
        KLImportGedcom importer(c.path, &familyDocument());
        const auto prepared = importer.prepareImport();
        EXPECT_EQ(prepared.code(), c.code);
        EXPECT_FALSE(prepared.error().messageKey.isEmpty());
        EXPECT_EQ(familyDocument().nextIdForImport(), 0);
        // Calling import() after a failed prepareImport() must return an error as well; it may not
        // take the unprepared state for a file with no records.
        EXPECT_FALSE(importer.import().ok());
    }
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(nextID(), nextBefore);
    EXPECT_EQ(familyDocument().nextIdForImport(), 0);
}

TEST_F(KLImportGedcomRunTest, AnOverLongLineIsLeftOutAndLogged)
{
    QByteArray text = "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Anne /Roux/\r\n1 NOTE ";
    // The text alone is ten characters over the limit, before the level and tag are counted. The
    // SEX line after it shows whether reading picks up again at the right line.
    text.append(QByteArray(KLGedcomLines::kMaxLineLength + 10, 'x'));
    text.append("\r\n1 SEX F\r\n0 TRLR\r\n");
    const QString ged = root.filePath(QStringLiteral("long.ged"));
    writeFile(ged, text);
    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    ASSERT_TRUE(importer.import().ok());
    // Sexe holds a character code, not a letter. SQLite's char() turns it back into text, so the
    // stored 102 reads as f.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT char(Sexe) FROM Individus")), QStringLiteral("f"));
    // The long note is left out whole. A shortened one would look complete to the user.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Notes")), QStringLiteral("0"));
    bool logged = false;
    // The note is the fifth line of the file, after HEAD, CHAR, INDI and NAME. The log numbers
    // lines from 1.
    for (const KLGedcomLogEntry &entry : importer.log())
        logged = logged || (entry.line == 5 && entry.key == QLatin1String("KLLOC_GEDCOM_LOG_LINE_TOO_LONG"));
    EXPECT_TRUE(logged);
}

// Mixes known and unknown tags at several levels and checks the exact list of log entries, then
// that the parts around the dropped lines did reach the database.
TEST_F(KLImportGedcomRunTest, WhatIsLeftOutIsLoggedByLineAndCounted)
{
    const QString ged = root.filePath(QStringLiteral("dropped.ged"));
    writeFile(ged,
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Anne /Roux/\n1 SOUR @S1@\n2 PAGE p. 3\n1 _CUSTOM value\n2 CONC more\n"
        "1 BIRT\n2 PLAC Paris\n3 MAP\n4 LATI N48.85\n4 LONG E2.35\n2 _WEIRD x\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 SOUR @S1@\n1 CHAN\n2 DATE 1 JAN 2000\n"
        "0 @S1@ SOUR\n1 TITL Registre\n1 PUBL Paris\n2 CONC , 1850\n"
        "0 @X1@ _LOC\n1 NAME somewhere\n"
        "0 @U1@ SUBM\n1 NAME Someone\n"
        "0 TRLR\n");
    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    QStringList logged;
    for (const KLGedcomLogEntry &entry : report.value().log) {
        // The seventeen characters cut off are the common prefix KLLOC_GEDCOM_LOG_, which leaves
        // names such as TAG_DROPPED. The entry about decoding is skipped as it is no dropped line.
        if (entry.key != QLatin1String("KLLOC_GEDCOM_LOG_DECODING"))
            logged << QStringLiteral("%1 %2 %3").arg(entry.line).arg(entry.key.mid(17), entry.argument);
    }
    EXPECT_EQ(logged,
        QStringList({ "24 TAG_DROPPED _LOC", "25 UNDER_DROPPED NAME", "11 COORDINATES_DROPPED MAP",
            "12 UNDER_DROPPED LATI", "13 UNDER_DROPPED LONG", "14 TAG_DROPPED _WEIRD", "18 TAG_DROPPED CHAN",
            "19 UNDER_DROPPED DATE", "0 LINES_DROPPED 8" }))
        << qPrintable(logged.join(QLatin1Char('\n')));
    // Another program's tag with a value is an event of its own, read
    // whole: neither named nor counted.
    EXPECT_EQ(report.value().droppedLines, 8);
    EXPECT_EQ(report.value().log.last().text(),
        QStringLiteral("8 lines of the file not imported, or not whole: each is listed above"));
    // CONC joins its text without a space, so value and more become valuemore. The tag's name goes
    // to the title of the event and its value to the event's note.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT e.Titre || ': ' || n.Note FROM Notes n JOIN Evenements e "
                                 "ON e.CodeID = n.CodeProprietaire WHERE n.TypeNote = 3")),
        QStringLiteral("_CUSTOM: valuemore"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Notes WHERE TypeNote = 1")),
        QStringLiteral("0"));
    // The rest of those records is imported.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT Titre FROM Sources")), QStringLiteral("Registre"));
    // Two events: the birth and the one made from _CUSTOM. The coordinates and the _WEIRD tag
    // dropped under the birth do not take the birth with them.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Evenements")), QStringLiteral("2"));
    // The citations of the person and of the union are theirs.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT group_concat(TypeProprietaire || ':' || Citation, ' ') FROM "
                                 "(SELECT * FROM LiensSources ORDER BY TypeProprietaire)")),
        QStringLiteral("1:p. 3 2:"));
}

TEST_F(KLImportGedcomRunTest, EveryLineNotReadIsNamedOnceAndCounted)
{
    KLImportGedcom importer(path("unread-lines.ged"), &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    // Maps a line number to how often the log names it. A count, not a set, is needed to catch a
    // line that is named twice.
    QMap<qint64, int> named;
    for (const KLGedcomLogEntry &entry : report.value().log) {
        for (qint64 line = entry.line; line > 0 && line < entry.line + entry.lineCount; ++line)
            ++named[line];
    }
    // The lines of the file that the import reads: the header, the trailer,
    // the names, the birth and its place, the union's spouses and marriage,
    // the tags of other programs, which are events of their own, with the
    // date and place of one (the tag that points to a person, an event whose
    // linked person it is). A line kept in its event's note is named, but
    // not counted among the lines left out.
    const QSet<qint64> read { 1, 2, 3, 4, 5, 8, 9, 15, 16, 17, 21, 24, 25, 27, 28, 29, 30, 31, 39 };
    const QSet<qint64> kept { 6 };
    for (qint64 line = 1; line <= 39; ++line)
        EXPECT_EQ(named.value(line), read.contains(line) ? 0 : 1) << "line " << line;
    // With the sets above this is 39 - 19 - 1 = 19. When the test file changes, both sets and the
    // number 39 have to follow it.
    EXPECT_EQ(report.value().droppedLines, 39 - read.size() - kept.size());
}

TEST_F(KLImportGedcomRunTest, TheTextsAfterTheTrailerAreOneStretchOfTheLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ged = folder.filePath(QStringLiteral("page.ged"));
    writeFile(
        ged, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anne /Roux/\n0 TRLR\n<html>\n\n<p>x</p>\n</html>\n");
    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok());
    const KLGedcomLogEntry after { 6, QStringLiteral("KLLOC_GEDCOM_LOG_AFTER_TRAILER"), QStringLiteral("4"),
        4 };
    EXPECT_TRUE(report.value().log.contains(after));
    EXPECT_EQ(after.text(),
        QStringLiteral(
            "6: The 4 lines from here to the end come after the end of the file (0 TRLR): not read"));
    EXPECT_EQ(report.value().droppedLines, 4);
}

// The trailer's text, which some programs write, is ignored: the file is
// read whole. A tag that only begins as the trailer's is no trailer.
TEST_F(KLImportGedcomRunTest, ATrailerWithATextEndsTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char *last;
        bool valid;
    } cases[] = {
        { "0 TRLR x", true },
        { "0 TRLR end of file", true },
        { "0 TRLR \t", true },
        { "0 TRLRX", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        const QString ged = folder.filePath(QStringLiteral("trailer.ged"));
        writeFile(ged, QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anne /Roux/\n") + c.last + "\n");
        KLImportGedcom importer(ged, &familyDocument());
        const KLResult<void> prepared = importer.prepareImport();
        // The detail is read only when preparation failed, since a successful result has no error
        // to ask for.
        EXPECT_EQ(prepared.ok(), c.valid)
            << (prepared.ok() ? std::string() : prepared.error().detail.toStdString());
        // The tag TRLRX leaves the file without a trailer, and that already fails in
        // prepareImport(). There is nothing to import, so the loop goes on to the next case.
        if (!c.valid) {
            EXPECT_EQ(prepared.error().code, KLErrorCode::GedcomInvalid);
            continue;
        }
        const auto report = importer.import();
        ASSERT_TRUE(report.ok());
        // The text behind the trailer tag is ignored without being counted as a line left out.
        EXPECT_EQ(report.value().droppedLines, 0);
    }
}

// The slashes of an alias or a nickname written as a GEDCOM name mark its
// surname: they are no text of the nickname it becomes.
TEST_F(KLImportGedcomRunTest, AnAliasKeepsNoSlashes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ged = folder.filePath(QStringLiteral("alias.ged"));
    // The cases are a name made of a surname alone, one with text on both sides of the surname,
    // one without slashes, and a person with both NICK and ALIA, whose two texts are joined by a
    // space with NICK first.
    writeFile(ged,
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Dieudonnée /Roux/\n1 ALIA /Didi/\n"
        "0 @I2@ INDI\n1 NAME Jean /Morel/\n1 ALIA Jean /Dupont/ le Grand\n"
        "0 @I3@ INDI\n1 NAME Paul /Morel/\n1 ALIA Paulo\n"
        "0 @I4@ INDI\n1 NAME Marie /Morel/\n2 NICK /Mimi/\n1 ALIA Didi/Dédé\n"
        "0 TRLR\n");
    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    ASSERT_TRUE(importer.import().ok());
    // Finds the person by given name, which works because each given name occurs once in this
    // file.
    const auto nickname = [this](const char *given) {
        return scalar(familyConnection(),
            QStringLiteral("SELECT Surnom FROM Individus WHERE Prenoms = '%1'")
                .arg(QString::fromUtf8(given)));
    };
    EXPECT_EQ(nickname("Dieudonnée"), QStringLiteral("Didi"));
    EXPECT_EQ(nickname("Jean"), QStringLiteral("Jean Dupont le Grand"));
    EXPECT_EQ(nickname("Paul"), QStringLiteral("Paulo"));
    // A nickname written as a name loses its slashes too; a lone slash is
    // the text's own.
    EXPECT_EQ(nickname("Marie"), QStringLiteral("Mimi Didi/Dédé"));
}

TEST_F(KLImportGedcomRunTest, TheLogIsATextFileNamedAfterTheGedcomFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ged = folder.filePath(QStringLiteral("Famille Dupré.ged"));
    writeFile(ged,
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anne /Roux/\n1 _FIL ENFANT_TROUVÉ\n1 _CUSTOM x\n"
        "0 TRLR\n");
    KLImportGedcom importer(ged, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok());
    const QString logPath = report.value().logPath;
    ASSERT_FALSE(logPath.isEmpty());
    EXPECT_EQ(QFileInfo(logPath).fileName(), QStringLiteral("Famille Dupré - import log.txt"));
    // The log goes to the application's support folder, not beside the GEDCOM file. Both sides
    // pass through QFileInfo so that they are compared as absolute paths of the same form.
    EXPECT_EQ(QFileInfo(logPath).absolutePath(),
        QFileInfo(KLVTL_URL::urlDirUserAppSupportKinloom().toLocalFile()).absoluteFilePath());
    QStringList expected;
    for (const KLGedcomLogEntry &entry : report.value().log)
        expected << entry.text();
    // Decoding, the value not known, count: the other program's tag with a
    // value is an event, not a line left out.
    EXPECT_EQ(expected.size(), 3);
    // The file must hold the same entries as the report, in the same order, one on each line and
    // with a line break after the last one.
    EXPECT_EQ(QString::fromUtf8(readFile(logPath)), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(
        QString::fromUtf8(readFile(logPath)).contains(QStringLiteral("5: Value “ENFANT_TROUVÉ” not known")));
}

TEST_F(KLImportGedcomRunTest, TheWorkerImportsWithoutTheCallerWaiting)
{
    KLImportGedcom importer(path("families.ged"), &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    // Atomic because the callback may run on the worker thread while the test thread owns the
    // variable. It starts as false, so a callback that is never called fails the test too.
    std::atomic<bool> ok { false };
    importer.startImport([&](const KLResult<KLImportGedcomReport> &result) { ok = result.ok(); });
    // The result and the database may be looked at only after this returns; before that the worker
    // may still be writing.
    ASSERT_TRUE(importer.waitForImport(120000));
    EXPECT_TRUE(ok.load());
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("4"));
}

// Counts the messages that tell the window the run stopped.
class StopCountingDelegate : public KLImportGedcomDelegate
{
public:
    int stops = 0;
    int aborts = 0;
    void progressGedcom(double value) override
    {
        // The same function carries percentages and signals: -5 is not progress but the message
        // that the run stopped.
        if (value == -5)
            ++stops;
    }
    void appShouldAbortImportGedcom() override { ++aborts; }
};

// Checks what the importer sends while it is destroyed: after a finished run, on the calling
// thread or on a worker, the window must not be told that the import stopped or should abort.
TEST_F(KLImportGedcomRunTest, AFinishedImportSaysNothingMoreWhenItGoes)
{
    StopCountingDelegate delegate;
    for (const bool onWorker : { false, true }) {
        SCOPED_TRACE(onWorker);
        // One delegate outlives both rounds, so its counts are cleared before each importer is
        // made.
        delegate.stops = delegate.aborts = 0;
        {
            KLImportGedcom importer(path("names-utf8.ged"), &familyDocument(), &delegate);
            ASSERT_TRUE(importer.prepareImport().ok());
            if (onWorker) {
                importer.startImport();
                ASSERT_TRUE(importer.waitForImport(120000));
            } else {
                ASSERT_TRUE(importer.import().ok());
            }
        }
        // Read after the inner block on purpose: the importer is gone by now, and a message sent
        // by its destructor has been counted.
        EXPECT_EQ(delegate.stops, 0);
        EXPECT_EQ(delegate.aborts, 0);
    }
}

// Every percentage the window is sent during a run.
class PercentDelegate : public KLImportGedcomDelegate
{
public:
    QList<double> percents;
    void progressGedcom(double value) override
    {
        // Leaves out zero and the negative values that are signals, such as -5, which would break
        // the check that the list rises.
        if (value > 0)
            percents << value;
    }
};

// The records take the bar to 90 %; the steps after them (index, clean-ups,
// derived columns, commit, numbering, log) each move it on, and the engine
// never fills it: the window does, once it has the finished file.
TEST_F(KLImportGedcomRunTest, TheBarKeepsItsEndForTheStepsAfterTheRecords)
{
    QByteArray text = "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 60; ++i)
        text += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Jean /Martin/\n";
    text += "0 TRLR\n";
    const QString ged = root.filePath(QStringLiteral("steps.ged"));
    QFile file(ged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    PercentDelegate delegate;
    RecordingProgress progress;
    KLImportGedcom importer(ged, &familyDocument(), &delegate, &progress);
    ASSERT_TRUE(importer.prepareImport().ok());
    // Drops whatever preparation sent, so that the checks below speak of import() alone.
    delegate.percents.clear();
    ASSERT_TRUE(importer.import().ok());
    ASSERT_FALSE(delegate.percents.isEmpty());
    // Equal neighbours are accepted: the bar may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(delegate.percents.begin(), delegate.percents.end()));
    EXPECT_LT(delegate.percents.last(), 100) << "the engine never fills the bar";
    QList<double> afterRecords;
    for (const double percent : std::as_const(delegate.percents)) {
        // The records end at exactly 90, so the comparison is strict and 90 itself does not count
        // as a later step. A value sent twice is taken once.
        if (percent > 90 && !afterRecords.contains(percent))
            afterRecords << percent;
    }
    EXPECT_EQ(afterRecords.size(), 6) << "one part of the bar for each step after the records";
    // One step for each of the 60 persons and one for each of the six steps after them. The header
    // and the trailer are not counted.
    EXPECT_EQ(progress.steps, 60 + 6);
    EXPECT_EQ(progress.ends, 1);
}

TEST_F(KLImportGedcomRunTest, LogTextsAreInTheUsersLanguage)
{
    // The line number becomes the prefix 12: and the argument @S1@ is put into the sentence found
    // under the key. No import is needed, since an entry builds its text by itself.
    const KLGedcomLogEntry entry { 12, QStringLiteral("KLLOC_GEDCOM_LOG_WRONG_KIND"),
        QStringLiteral("@S1@") };
    EXPECT_EQ(entry.text(), QStringLiteral("12: Pointer @S1@ names a record of another kind: no link made"));
}

} // namespace
