/*
 * Runs the family file export on a seeded document and inspects the package it writes, both its
 * database and its media files. Nearly every test goes through run(), which ties the options to
 * the open document and to a destination in an otherwise empty folder; exported() then opens the
 * result read-only. expectSound() holds the rules that any export must keep whatever its options:
 * unique new identifiers, pointers that lead somewhere and a counter above them all. The failure
 * tests instead compare the destination, its neighbours and the open file with what they were
 * before, since a run that fails must leave no trace.
 */
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

// Everything goes, private data included.
KLExportKinloomPrefs everything()
{
    KLExportKinloomPrefs p;
    // A generation limit well beyond the depth of the seeded family, so that it never cuts a
    // branch.
    p.nbGenAsc = p.nbGenDesc = 99;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exportAgeMaxiAns = 75;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    p.donneesPrivees = true;
    return p;
}

// Cancels the run when the report reaches the given step.
class CancelAtStep final : public KLProgressMonitor
{
public:
    // The step is a count of steps done: 1 cancels as soon as the first one is reported.
    explicit CancelAtStep(qint64 step)
        : m_step(step)
    {
    }

protected:
    void didStep() override
    {
        // Equality and not "at least": the cancel is asked for once, at a precise point of the
        // run.
        if (stepsDone() == m_step)
            cancel();
    }

private:
    qint64 m_step;
};

// The record tables and what points from them to records: table, column.
const QList<std::pair<QString, QString>> &pointers()
{
    // Built once, on the first call. CodeUnionParents is left out on purpose: without person 2,
    // children 3 and 4 still name union 100, which does not go.
    static const QList<std::pair<QString, QString>> list {
        { QStringLiteral("Individus"), QStringLiteral("CodeNom") },
        { QStringLiteral("Individus"), QStringLiteral("CodePere") },
        { QStringLiteral("Individus"), QStringLiteral("CodeMere") },
        { QStringLiteral("Individus"), QStringLiteral("CodeMainEventNaissance") },
        { QStringLiteral("Individus"), QStringLiteral("CodeMainEventDeces") },
        { QStringLiteral("Individus"), QStringLiteral("CodeNote") },
        { QStringLiteral("Unions"), QStringLiteral("Epoux") },
        { QStringLiteral("Unions"), QStringLiteral("Epouse") },
        { QStringLiteral("Unions"), QStringLiteral("CodeMainEventMariage") },
        { QStringLiteral("Unions"), QStringLiteral("CodeNote") },
        { QStringLiteral("Evenements"), QStringLiteral("CodeProprietaire") },
        { QStringLiteral("Evenements"), QStringLiteral("CodeLieu") },
        { QStringLiteral("Evenements"), QStringLiteral("CodeNote") },
        { QStringLiteral("LiensPrenoms"), QStringLiteral("XrefIndividu") },
        { QStringLiteral("LiensPrenoms"), QStringLiteral("XrefPrenom") },
        { QStringLiteral("LiensProfessionsIndi"), QStringLiteral("IndiPtr") },
        { QStringLiteral("LiensProfessionsIndi"), QStringLiteral("ProfessionPtr") },
        { QStringLiteral("LiensSources"), QStringLiteral("XrefSource") },
        { QStringLiteral("LiensSources"), QStringLiteral("XrefProprietaire") },
        { QStringLiteral("LiensIndividus"), QStringLiteral("XrefOrigine") },
        { QStringLiteral("LiensIndividus"), QStringLiteral("XrefDestination") },
        { QStringLiteral("LiensMedias"), QStringLiteral("XrefMedia") },
        { QStringLiteral("LiensMedias"), QStringLiteral("XrefProprietaire") },
        { QStringLiteral("Notes"), QStringLiteral("CodeProprietaire") },
        { QStringLiteral("LiensAdresses"), QStringLiteral("IndiPtr") },
        { QStringLiteral("LiensAdresses"), QStringLiteral("AdressePtr") },
    };
    return list;
}

// The tables whose rows carry a CodeID, all of which share one numbering. LiensAdresses is
// therefore not among them, and the whole-file test adds it by hand.
const QStringList kRecordTables { QStringLiteral("Adresses"), QStringLiteral("Evenements"),
    QStringLiteral("Individus"), QStringLiteral("LiensIndividus"), QStringLiteral("Lieux"),
    QStringLiteral("Medias"), QStringLiteral("LiensMedias"), QStringLiteral("Notes"), QStringLiteral("Noms"),
    QStringLiteral("Prenoms"), QStringLiteral("LiensPrenoms"), QStringLiteral("Favoris"),
    QStringLiteral("Sources"), QStringLiteral("LiensSources"), QStringLiteral("Taches"),
    QStringLiteral("Unions"), QStringLiteral("Professions"), QStringLiteral("LiensProfessionsIndi") };

class KLExportKinloomTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The family has to be there first, because the counters seeded next are computed from its
        // rows.
        seed(KLExportGedcomFamily::sql());
        // The counters as the program keeps them, so that a whole copy
        // gives the same rows.
        seed(QStringLiteral(
            "UPDATE Individus SET NombreEnfants = (SELECT count(*) FROM Individus c WHERE c.CodePere = "
            "Individus.CodeID OR c.CodeMere = Individus.CodeID), NombreUnions = (SELECT count(*) FROM Unions "
            "u "
            "WHERE u.Epoux != 0 AND u.Epouse != 0 AND (u.Epoux = Individus.CodeID OR u.Epouse = "
            "Individus.CodeID));"
            "UPDATE Unions SET NombreEnfants = (SELECT count(*) FROM Individus c WHERE c.CodeUnionParents = "
            "Unions.CodeID);"
            "INSERT INTO OrdreEnfants VALUES (4); INSERT INTO OrdreEnfants VALUES (3);"
            "INSERT INTO OrdreUnions VALUES (101); INSERT INTO OrdreUnions VALUES (100);"));
        // A folder that receives only what the run writes, so that leftovers() can compare its
        // whole listing. A test that puts something else there cannot rely on that comparison.
        outDir = root.path() + QStringLiteral("/out");
        ASSERT_TRUE(QDir().mkpath(outDir));
        destination = outDir + QStringLiteral("/Export.kmw");
    }

    // The options are taken by value, so setting the source document leaves the caller's copy
    // alone. By default the whole file goes, with person 1 as root and no progress monitor.
    KLResult<KLExportKinloomReport> run(KLExportKinloomPrefs prefs, int scope = 0, qint64 rootID = 1,
        KLProgressMonitor *progress = nullptr, KLExportKinloom::Rename rename = {})
    {
        prefs.sourceDocument = &familyDocument();
        KLExportKinloom engine(prefs, progress);
        engine.setKinloomFilePath(destination);
        engine.setScope(scope, rootID);
        // Tells the engine which package is in use. TheOpenFileIsNeverReplaced expects a
        // destination that leads to it to be refused.
        engine.setOpenPackages({ familyDocument().packagePath() });
        // An empty function is not passed on, so the engine keeps its own way of renaming. Only
        // the failure test gives another.
        if (rename)
            engine.setRename(rename);
        return engine.exportKinloom();
    }

    QString exportedDatabase() const
    {
        const QStringList found = QDir(destination).entryList({ QStringLiteral("*.kinloom") }, QDir::Files);
        // With no database, or with several, the path is empty rather than one picked at random,
        // and opening it is then reported by exported().
        return found.size() == 1 ? QDir(destination).filePath(found.first()) : QString();
    }

    Database exported()
    {
        Database db = KLDatabase::databaseWithPath(exportedDatabase());
        // A failure here is noted without ending the test, because a function that returns a value
        // cannot use ASSERT_TRUE.
        EXPECT_TRUE(db->openReadOnly()) << exportedDatabase().toStdString();
        return db;
    }

    // The values of the first column, in increasing order.
    static QStringList ids(const Database &db, const QString &sql)
    {
        QStringList out;
        if (auto rs = db->executeQuery(sql)) {
            while (rs->next())
                out << rs->stringForColumnIndex(0);
        }
        // Numbers are compared as numbers: as text, 1000 would come before 200. Values such as
        // "1/0/100" do not convert and are compared as text, which keeps the result independent of
        // the order in which the query gives its rows.
        std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
            bool na = false;
            bool nb = false;
            const qint64 x = a.toLongLong(&na);
            const qint64 y = b.toLongLong(&nb);
            return na && nb ? x < y : a < b;
        });
        return out;
    }

    // The identifiers the export gave unique across the record tables
    // (the others are the open file's), every pointer 0 or to a record of
    // the file (a person's parents' union may stay behind), and a counter
    // above both files' identifiers.
    void expectSound(const Database &db)
    {
        // The highest identifier of the open file separates the two kinds: what is above it in the
        // new file was numbered by the export, and what is not was copied.
        const qint64 highest = KLRequete::maxCodeIDToutesTables(*familyConnection());
        QStringList given;
        for (const QString &table : kRecordTables)
            given << ids(
                db, QStringLiteral("SELECT CodeID FROM %1 WHERE CodeID > %2").arg(table).arg(highest));
        // The lists of all the tables were put together first, so a number given to both a note
        // and a source, for example, counts as a duplicate even though each table alone is sound.
        QStringList unique = given;
        unique.removeDuplicates();
        EXPECT_EQ(unique.size(), given.size()) << given.join(QLatin1Char(' ')).toStdString();
        // One set for all the tables, because an owner can be of several kinds: CodeProprietaire
        // holds 2 for a person and 100 for a union. Individus comes twice, which UNION reduces to
        // one.
        QString everyID = QStringLiteral("SELECT CodeID FROM Individus");
        for (const QString &table : kRecordTables)
            everyID += QStringLiteral(" UNION SELECT CodeID FROM ") + table;
        for (const auto &[table, column] : pointers()) {
            // Selects the pointers that are neither 0 nor a known identifier, so a sound file
            // gives no row. The values themselves are compared with an empty list so that a
            // failure prints the lost ones.
            EXPECT_EQ(ids(db,
                          QStringLiteral("SELECT %2 FROM %1 WHERE %2 != 0 AND %2 NOT IN (%3)")
                              .arg(table, column, everyID)),
                QStringList())
                << table.toStdString() << "." << column.toStdString();
        }
        // The counter is the next identifier to be given, so it must be strictly greater than the
        // ones in use: a replacement name numbered 2000 needs a counter of at least 2001.
        const qint64 next = scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong();
        EXPECT_GT(next, KLRequete::maxCodeIDToutesTables(*db));
        EXPECT_GT(next, KLRequete::maxCodeIDToutesTables(*familyConnection()));
        // The export numbers from 2000 up, even when it had nothing to number: the whole copy
        // below ends with exactly 2000.
        EXPECT_GE(next, 2000);
    }

    // Nothing of a run beside the destination: no temporary folder.
    QStringList leftovers() const
    {
        // Hidden entries are listed too, since a temporary folder could have a name that starts
        // with a dot.
        return QDir(outDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString outDir;
    QString destination;
};

TEST_F(KLExportKinloomTest, WholeFileWithEveryOptionCopiesTheFileAsItIs)
{
    // Taken before the run and compared at the end, over the whole database, to show that
    // exporting writes nothing to its source.
    const QStringList before = dump(familyConnection());
    ASSERT_TRUE(run(everything()).ok());
    Database db = exported();
    expectSound(db);
    // Every table of records as in the open file, but for the union that no
    // one's parents are and has one spouse (with its event), and the older
    // address of a person, who takes the last one.
    for (const QString &table : kRecordTables
            + QStringList { QStringLiteral("MediasVignette"), QStringLiteral("LiensAdresses"),
                QStringLiteral("OrdreEnfants"), QStringLiteral("OrdreUnions"),
                QStringLiteral("ChampsUtilisateur"), QStringLiteral("IndividusFullText") }) {
        // The expected rows come from the open file and not from constants, so a change to the
        // seed needs no change here unless it touches the rows left out below.
        QStringList expected = dumpTable(familyConnection(), table);
        if (table == QLatin1String("Unions") || table == QLatin1String("Evenements")
            || table == QLatin1String("Adresses") || table == QLatin1String("LiensAdresses")) {
            // Rows are recognised by their beginning. The bar after the identifier matters: "103"
            // alone would also take out a row numbered 1030. For LiensAdresses the first two
            // columns are needed, person 1 and address 900, because person 1 keeps a link to
            // another address.
            const QString gone = table == QLatin1String("Unions") ? QStringLiteral("103|")
                : table == QLatin1String("Evenements")            ? QStringLiteral("209|")
                : table == QLatin1String("Adresses")              ? QStringLiteral("900|")
                                                                  : QStringLiteral("1|900");
            expected.removeIf([&gone](const QString &row) { return row.startsWith(gone); });
        }
        EXPECT_EQ(dumpTable(db, table), expected) << table.toStdString();
    }
    // Nothing is masked or replaced here, so no record needs a new identifier and the counter
    // stays at its lowest value.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")), QStringLiteral("2000"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Num1Sosa FROM Preferences")), QStringLiteral("1"));
    // The open file is only read.
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_EQ(leftovers(), QStringList { QStringLiteral("Export.kmw") });
}

struct OptionCase {
    const char *name;
    // Changes options that everything() has already turned on, so a case states only how it
    // departs from a full export.
    std::function<void(KLExportKinloomPrefs &)> set;
    int scope;
    qint64 root;
    // Queries on the new file and the rows they give.
    QList<std::pair<QString, QString>> expect;
};

// Inherits the seed, run() and the checks of the plain tests, and adds only the parameter.
class KLExportKinloomOptionsTest : public KLExportKinloomTest,
                                   public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(KLExportKinloomOptionsTest, ExportsWhatTheOptionsSay)
{
    KLExportKinloomPrefs prefs = everything();
    // The change is made on a local copy before the run, so the cases do not affect one another.
    GetParam().set(prefs);
    ASSERT_TRUE(run(prefs, GetParam().scope, GetParam().root).ok());
    Database db = exported();
    // The general rules are checked for every case, ahead of its own queries: leaving persons or
    // notes out is exactly what could strand a pointer.
    expectSound(db);
    // An expected row list that is empty means that the query must find nothing. The rows are
    // joined in the order ids() gives them, so the expectations are written in increasing order.
    for (const auto &[sql, rows] : GetParam().expect)
        EXPECT_EQ(ids(db, sql).join(QLatin1Char(' ')), rows) << sql.toStdString();
}

const QString kConfidentiel = QStringLiteral("(SELECT CodeID FROM Individus WHERE CodeID = 2)");

// Person 2 is the confidential one. Masking 3 replaces both her names, so she points to a new name
// numbered 2000 or more and name 2, now unused, does not go; masking 1 replaces the first names
// and keeps LE GALL. In the last case the root is 8 and the scope its ancestors, which are 1, 2
// and 3; persons 5 and 7 come in as witnesses or linked persons, and the root also becomes the
// file's Num1Sosa.
INSTANTIATE_TEST_SUITE_P(Cases, KLExportKinloomOptionsTest,
    ::testing::Values(
        OptionCase { "NoConfidential", [](KLExportKinloomPrefs &p) { p.exporteIndisConfidentiels = false; },
            0, 1,
            {
                { QStringLiteral("SELECT CodeID FROM Individus"), QStringLiteral("1 3 4 5 6 7 8") },
                // Her children keep their father and lose her; their
                // parents' union stays named though it does not go.
                { QStringLiteral(
                      "SELECT CodePere || '/' || CodeMere || '/' || CodeUnionParents FROM Individus "
                      "WHERE CodeID IN (3, 4)"),
                    QStringLiteral("1/0/100 1/0/100") },
                { QStringLiteral("SELECT CodeID FROM Unions"), QStringLiteral("101 102") },
                { QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeProprietaire = 100"), QString() },
            } },
        OptionCase { "MaskedNamesReplaced", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 3; }, 0,
            1,
            {
                { QStringLiteral(
                      "SELECT n.Nom || '|' || i.Prenoms || '|' || i.Profession || '|' || i.Sexe || '|' "
                      "|| i.Filiation FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.CodeID = "
                      "2"),
                    KLIndividusAExporter::texteConfidentiel() + QLatin1Char('|')
                        + KLIndividusAExporter::texteConfidentiel() + QStringLiteral("||102|0") },
                { QStringLiteral("SELECT CodeNom >= 2000 FROM Individus WHERE CodeID = 2"),
                    QStringLiteral("1") },
                { QStringLiteral("SELECT count(*) FROM Noms WHERE CodeID = 2"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM LiensPrenoms WHERE XrefIndividu = 2"),
                    QStringLiteral("1") },
                // Her union goes without its events, note or main event.
                { QStringLiteral(
                      "SELECT CodeMainEventMariage || '/' || CodeNote FROM Unions WHERE CodeID = 100"),
                    QStringLiteral("0/0") },
                { QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeProprietaire IN (2, 100)"),
                    QString() },
                { QStringLiteral("SELECT CodeID FROM Notes WHERE CodeProprietaire IN (2, 100)"), QString() },
            } },
        OptionCase { "MaskedFirstNamesOnly", [](KLExportKinloomPrefs &p) { p.popupIndisConfidentiels = 1; },
            0, 1,
            {
                { QStringLiteral(
                      "SELECT n.Nom FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.CodeID = 2"),
                    QStringLiteral("LE GALL") },
                { QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 2"),
                    KLIndividusAExporter::texteConfidentiel() },
            } },
        OptionCase { "NoPrivateData", [](KLExportKinloomPrefs &p) { p.donneesPrivees = false; }, 0, 1,
            {
                { QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeID = 203"), QString() },
                { QStringLiteral("SELECT CodeID FROM Sources"), QStringLiteral("500 502") },
                { QStringLiteral("SELECT CodeID FROM LiensSources"), QStringLiteral("400 401 402 405") },
                { QStringLiteral("SELECT CodeID FROM Notes WHERE CodeID = 1002"), QString() },
                { QStringLiteral("SELECT CodeID FROM Medias"), QStringLiteral("700 701") },
            } },
        OptionCase { "NothingAttached",
            [](KLExportKinloomPrefs &p) {
                // Sources, notes, media and addresses are each expected to be empty, and so are
                // the links to sources: a link without its source would be a stranded pointer.
                p.exporteSources = p.exporteNotes = p.exporteMedias = p.exporteAdresses = false;
                // Turning minor events off thins the events instead of emptying them: six stay.
                // Witnesses and linked persons are turned off together, and no row of
                // LiensIndividus is left.
                p.exporteMinorEvents = p.exporteIndisLies = p.exporteTemoins = false;
            },
            0, 1,
            {
                { QStringLiteral("SELECT count(*) FROM Sources"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM LiensSources"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM Notes"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM Medias"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM Adresses"), QStringLiteral("0") },
                { QStringLiteral("SELECT count(*) FROM LiensIndividus"), QStringLiteral("0") },
                { QStringLiteral("SELECT CodeID FROM Evenements"),
                    QStringLiteral("200 201 204 205 206 208") },
            } },
        OptionCase { "AncestorsOfAGrandchild", [](KLExportKinloomPrefs &) {}, 1, 8,
            {
                // With the witnesses and linked persons of the branch; the
                // union of a spouse who stays behind does not go.
                { QStringLiteral("SELECT CodeID FROM Individus"), QStringLiteral("1 2 3 5 7 8") },
                { QStringLiteral("SELECT CodeID FROM Unions"), QStringLiteral("100 102") },
                { QStringLiteral("SELECT XrefDestination FROM LiensIndividus"), QStringLiteral("5 5 7 7") },
                { QStringLiteral("SELECT Num1Sosa FROM Preferences"), QStringLiteral("8") },
            } }),
    [](const ::testing::TestParamInfo<OptionCase> &info) { return std::string(info.param.name); });

TEST_F(KLExportKinloomTest, CancelAtAnyPassLeavesNothingAndKeepsWhatWasThere)
{
    // A package already at the destination.
    ASSERT_TRUE(QDir().mkpath(destination + QStringLiteral("/Media")));
    // Recognisable contents, so that the checks can tell the earlier package from anything the run
    // might have written in its place.
    writeFile(destination + QStringLiteral("/Export.kinloom"), "previous");
    const QStringList before = dump(familyConnection());
    // Stops short of passCount, so that each run is cancelled while at least one pass is still to
    // come. The same destination serves every turn, which also shows that a cancelled run does not
    // disturb the next.
    for (qint64 step = 1; step < KLExportKinloom::passCount; ++step) {
        // Names the step in any failure reported from this turn of the loop.
        SCOPED_TRACE(step);
        // A new monitor each time, since the previous one has already been cancelled and has
        // counted its steps.
        CancelAtStep progress(step);
        const auto result = run(everything(), 0, 1, &progress);
        // Ends the test at once if a run succeeds: its export would have replaced the earlier
        // package, and the remaining turns would compare against the wrong contents.
        ASSERT_FALSE(result.ok());
        // A cancel has its own code, distinct from a failed write, so that a caller can tell a
        // choice of the user from an error.
        EXPECT_EQ(result.error().code, KLErrorCode::ExportCancelled);
        EXPECT_EQ(readFile(destination + QStringLiteral("/Export.kinloom")), QByteArray("previous"));
        EXPECT_EQ(leftovers(), QStringList { QStringLiteral("Export.kmw") });
        EXPECT_EQ(dump(familyConnection()), before);
    }
}

TEST_F(KLExportKinloomTest, AFailedRenameKeepsThePackageThatWasThere)
{
    ASSERT_TRUE(QDir().mkpath(destination));
    writeFile(destination + QStringLiteral("/Export.kinloom"), "previous");
    // Replaces the engine's rename with one that refuses every call, which reproduces a failure at
    // the moment the finished package is put in place, without depending on the disk.
    const auto result
        = run(everything(), 0, 1, nullptr, [](const QString &, const QString &) { return false; });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, KLErrorCode::ExportWriteFailed);
    EXPECT_EQ(readFile(destination + QStringLiteral("/Export.kinloom")), QByteArray("previous"));
    // The earlier package is still under its own name, and neither a temporary folder nor a copy
    // set aside remains next to it.
    EXPECT_EQ(leftovers(), QStringList { QStringLiteral("Export.kmw") });

    // Without a package there, nothing is left at all.
    QDir(destination).removeRecursively();
    // The destination is free this time, so the failure must not leave the new package there, even
    // in part.
    EXPECT_FALSE(
        run(everything(), 0, 1, nullptr, [](const QString &, const QString &) { return false; }).ok());
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(KLExportKinloomTest, TheOpenFileIsNeverReplaced)
{
    // Through a link to its package too.
    const QString link = outDir + QStringLiteral("/Link.kmw");
    // The link has another path but leads to the same package, so comparing the paths as text
    // would not be enough to recognise the open file.
    ASSERT_TRUE(QFile::link(familyDocument().packagePath(), link));
    for (const QString &path : { familyDocument().packagePath(), link }) {
        // run() reads the destination from the fixture. There is no need to put it back, as each
        // test has a fixture of its own.
        destination = path;
        const auto result = run(everything());
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, KLErrorCode::FileReplacesOpenDatabase);
    }
    // The refusal comes before anything is done at the destination: the link has not been removed
    // or replaced by a folder.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(KLExportKinloomTest, MediaFilesGoOnlyAsRegularFilesOfTheirMediaFolder)
{
    const QString media = familyDocument().packagePath() + QStringLiteral("/Media");
    // A medium's file is kept in a folder named after its CodeID, here #700 for medium 700.
    ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/#700")));
    ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/#701")));
    writeFile(media + QStringLiteral("/#700/a.jpg"), "picture");
    // This file is outside the Media folder, and the symbolic link made for medium 701 leads to
    // it. Following the link would copy its contents into the export.
    writeFile(outDir + QStringLiteral("/secret"), "not a media");
    ASSERT_TRUE(QFile::link(outDir + QStringLiteral("/secret"), media + QStringLiteral("/#701/a.jpg")));
    // A name that leaves its folder.
    seed(QStringLiteral("UPDATE Medias SET FileName = '../../secret' WHERE CodeID = 702"));
    ASSERT_TRUE(run(everything()).ok());
    // Medium 700 is an ordinary file in its own folder and shows that copying does work, without
    // which the two absences below would prove nothing.
    EXPECT_EQ(readFile(destination + QStringLiteral("/Media/#700/a.jpg")), QByteArray("picture"));
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/Media/#701/a.jpg")));
    // From Media/#702, the name ../../secret climbs to the package itself. Not even the folder of
    // that medium is created.
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/Media/#702")));
    // Only the files are held back. The three records still go, and a medium without its file does
    // not make the export fail.
    EXPECT_EQ(scalar(exported(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("3"));
}

} // namespace
