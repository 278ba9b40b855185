// The exchanges between family files, each beside its floor in the same run:
// - the selection export of the generated 100,000-person file, whole, every
//   option on, against the same rows copied into a new family file by
//   INSERT … SELECT over ATTACH, saved into its package the same way;
// - the import of that file into a copy of the generated 10,000-person one,
//   against the same rows copied by raw prepared inserts with their
//   identifiers moved above the target's.
// Each run is a child process of its own that opens its family file first
// (outside the time); runs alternate. Time and peak memory, with the goals.
//
// Usage: bench_kinexch [--reps=N] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"
#include "Imports-Exports/Exports/Kinloom/KLKinloomRows.h"
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// One program plays two parts: without --child, main prepares the packages, starts the runs and
// prints the medians; with --child, it does a single timed job and returns. The two sides meet
// through the command line and one result file, into which the child writes its seconds. The child
// functions share one course: open the document, start the clock, work, write the result, close
// the document. The export comes before the import, because the package it leaves is what the
// import and its floor read.
constexpr double kExportTimeGoal = 3.0;
constexpr double kImportTimeGoal = 4.0;
// Like the two above, a multiple of the floor's median and not an absolute amount: with a floor of
// 200 MB, 3.0 allows 600 MB.
constexpr double kMemoryGoal = 3.0;

// Both floors walk this list, so a table left out makes them do less work than the engines they
// stand beside. The names go unquoted into the export floor's SQL and have to stay plain
// identifiers.
const char *const kTables[] = { "Noms", "Prenoms", "Professions", "Lieux", "Sources", "Medias",
    "MediasVignette", "Adresses", "Individus", "IndividusFullText", "Unions", "Evenements", "LiensPrenoms",
    "LiensProfessionsIndi", "LiensSources", "LiensIndividus", "LiensMedias", "Notes", "LiensAdresses",
    "OrdreEnfants", "OrdreUnions" };

// The preferences keep the bare document pointer, so the document has to outlive them and the
// engine built from them.
KLExportKinloomPrefs everything(MyDocument *document)
{
    KLExportKinloomPrefs p;
    p.nbGenAsc = p.nbGenDesc = 99;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    p.donneesPrivees = true;
    p.sourceDocument = document;
    return p;
}

// Callers go straight on to use what failed (takeValue() after a failed creation, for one), so
// they count on this call not coming back.
void fail(const QString &what)
{
    klBenchFail(what);
}

int exportChild(const QString &package, const QString &out, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    // The previous run's package is cleared before the clock starts, so that deleting it is not
    // charged to the export.
    QDir(out).removeRecursively();
    const auto start = KLBenchClock::now();
    KLExportKinloom engine(everything(document.get()));
    engine.setKinloomFilePath(out);
    engine.setScope(0, 0);
    const auto exported = engine.exportKinloom();
    // Read before the outcome is tested, so the time covers the engine's work alone.
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    if (!exported)
        fail(QStringLiteral("the export failed: ") + exported.error().detail);
    klBenchWriteChildResult(result, seconds);
    document->close();
    return 0;
}

int exportFloorChild(const QString &package, const QString &out, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    QDir(out).removeRecursively();
    // For Floor.kmw this gives Floor.kmw.working, beside the package and not inside it; SaveFiler
    // then carries it into the package.
    const QString working = out + QStringLiteral(".working");
    const auto start = KLBenchClock::now();
    auto created = KLDatabaseFiler::CreateNewFamilyFile(out, working);
    if (!created)
        fail(QStringLiteral("cannot create ") + out);
    auto db = created.takeValue();
    // The path is bound as a value, so a quote in it needs no escaping. The single transaction
    // spans the tables; without it SQLite would commit after each INSERT and the floor would be
    // slower for no useful reason.
    if (!db->executeUpdate(QStringLiteral("ATTACH DATABASE ? AS src"), { document->workingCopyPath() })
        || !db->executeUpdate(QStringLiteral("BEGIN")))
        fail(db->lastErrorMessage());
    for (const char *table : kTables) {
        // The new file is passed as both sides, so the attached one is not asked for its columns:
        // src must have every column listed here, or the INSERT below fails.
        const QString columns
            = KLKinloomRows::commonColumns(*db, *db, QString::fromLatin1(table)).join(QLatin1Char(','));
        // The same list fills both places, which pairs the columns by name whatever their order in
        // src, as in INSERT INTO main.Noms (CodeID,Nom) SELECT CodeID,Nom FROM src.Noms. The
        // prefixes matter: a bare table name would resolve to main on both sides.
        if (!db->executeUpdate(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM src.%1")
                                   .arg(QLatin1String(table), columns)))
            fail(db->lastErrorMessage());
    }
    // COMMIT comes first, since SQLite will not detach a database that the open transaction is
    // still reading.
    if (!db->executeUpdate(QStringLiteral("COMMIT"))
        || !db->executeUpdate(QStringLiteral("DETACH DATABASE src")))
        fail(db->lastErrorMessage());
    if (!KLDatabaseFiler::SaveFiler(out, working, db))
        fail(QStringLiteral("cannot save ") + out);
    db->close();
    QFile::remove(working);
    // The save, the closing and the removal of the working file count in the floor's time; closing
    // the source document does not.
    klBenchWriteChildResult(result, klBenchSeconds(KLBenchClock::now() - start));
    document->close();
    return 0;
}

int importChild(const QString &package, const QString &source, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const auto start = KLBenchClock::now();
    // The engine takes the package's path, whereas the import floor is given the .kinloom file
    // inside it. The import changes the opened target, so each run needs a fresh one.
    KLImportKinloom engine(document.get(), source);
    if (const auto opened = engine.beginConnection(); !opened)
        fail(QStringLiteral("cannot open ") + source);
    KLImportKinloomOptions options;
    engine.setOptions(options);
    const auto imported = engine.importKinloom();
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    if (!imported)
        fail(QStringLiteral("the import failed: ") + imported.error().detail);
    klBenchWriteChildResult(result, seconds);
    document->close();
    return 0;
}

// The same rows by raw prepared inserts, identifiers moved above the
// target's, in one transaction.
int importFloorChild(const QString &package, const QString &source, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const auto start = KLBenchClock::now();
    auto target = document->connection();
    auto from = KLDatabase::databaseWithPath(source);
    if (!from->openReadOnly())
        fail(QStringLiteral("cannot open ") + source);
    // Read before any insert, and one value for all tables, so that a row and the references to it
    // move by the same amount. If the target's highest identifier is 500000, the offset is 500001
    // and source identifier 1 becomes 500002, clear of the target's rows.
    const qint64 offset = KLRequete::maxCodeIDToutesTables(*target) + 1;
    KLKinloomRows rows(from);
    if (!target->executeUpdate(QStringLiteral("BEGIN")))
        fail(target->lastErrorMessage());
    // Zero and negative values stay as they are, so a link that points to nobody does not become a
    // link to some row.
    const KLKinloomRows::Translate moved = [offset](qint64 id) { return id > 0 ? id + offset : id; };
    for (const char *table : kTables) {
        KLKinloomRows::Copy copy { QString::fromLatin1(table), {}, {}, {}, {} };
        // A column that only one of the two files has is left out of the copy.
        for (const QString &column : KLKinloomRows::commonColumns(*from, *target, copy.table)) {
            // Picks the columns that hold identifiers by their names; the last three follow no
            // pattern and are named in full. With an offset of 500001, a CodeNom of 12 becomes
            // 500013, as does the CodeID of that surname in Noms. A reference missed here would
            // point at one of the target's own rows.
            if (column.compare(QLatin1String("CodeID"), Qt::CaseInsensitive) == 0
                || column.startsWith(QLatin1String("Xref")) || column.startsWith(QLatin1String("Code"))
                || column.endsWith(QLatin1String("Ptr")) || column.startsWith(QLatin1String("id"))
                || column == QLatin1String("Epoux") || column == QLatin1String("Epouse")
                || column == QLatin1String("Rattachement"))
                copy.translate.insert(column, moved);
        }
        if (!rows.copy(*target, copy))
            fail(target->lastErrorMessage());
    }
    if (!target->executeUpdate(QStringLiteral("COMMIT")))
        fail(target->lastErrorMessage());
    from->close();
    klBenchWriteChildResult(result, klBenchSeconds(KLBenchClock::now() - start));
    document->close();
    return 0;
}

// One measure and its floor, each as the arguments of a child; --result is added when the child is
// started.
struct Pair {
    const char *title;
    const char *floorTitle;
    QStringList measure;
    QStringList floor;
    double timeGoal;
    // Run before each measure and each floor (outside the child's time).
    std::function<void()> reset;
};

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString package = klBenchArgument(argc, argv, "--package=");
    const QString other = klBenchArgument(argc, argv, "--other=");
    const QString result = klBenchArgument(argc, argv, "--result=");
    if (child == QLatin1String("export"))
        return exportChild(package, other, result);
    if (child == QLatin1String("exportfloor"))
        return exportFloorChild(package, other, result);
    if (child == QLatin1String("import"))
        return importChild(package, other, result);
    if (child == QLatin1String("importfloor"))
        return importFloorChild(package, other, result);

    // Text that is no number reads as 0, so --reps=abc, --reps=0 and --reps=-2 all give 3 runs.
    const int reps = std::max(1,
        klBenchArgument(argc, argv, "--reps=").toInt() > 0 ? klBenchArgument(argc, argv, "--reps=").toInt()
                                                           : 3);
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    const QString folder = environment.newScratchFolder(QStringLiteral("kinexch"));
    // Every child writes to this same file, so the runs have to follow one another.
    const QString results = folder + QStringLiteral("/result.txt");
    const QString large = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    const QString small = KLBenchFamily::cachedPackage(KLBenchFamily::kSmall);
    const QString exported = folder + QStringLiteral("/Export.kmw");
    const QString target = folder + QStringLiteral("/Target.kmw");
    // Copies only the database, beside an empty Media folder. The cached small package is read
    // here and not opened as a target, so it stays at 10,000 persons. The lambda holds small and
    // target by reference, and both outlive the pairs that store it.
    const auto freshTarget = [&] {
        // Without this fresh start, a second import would meet 110,000 persons instead of 10,000.
        QDir(target).removeRecursively();
        if (!QDir().mkpath(target + QStringLiteral("/Media"))
            || !KLDatabaseFiler::CPItemAtPath(KLVTL_URL::pathDatabaseFromPathFile(small),
                KLVTL_URL::pathDatabaseFromPathFile(target), true, KLFileCopy::Durability::Disposable))
            fail(QStringLiteral("cannot copy the 10,000-person file"));
    };
    const QString importSource = exported + QStringLiteral("/Export.kinloom");

    // The export floor writes to Floor.kmw, not Export.kmw, so it leaves the import's source
    // alone.
    const Pair pairs[] = {
        { "Selection export, 100k persons whole, every option", "INSERT ... SELECT over ATTACH, saved",
            { QStringLiteral("--child=export"), QStringLiteral("--package=") + large,
                QStringLiteral("--other=") + exported },
            { QStringLiteral("--child=exportfloor"), QStringLiteral("--package=") + large,
                QStringLiteral("--other=") + folder + QStringLiteral("/Floor.kmw") },
            kExportTimeGoal, {} },
        { "Family-file import, 100k into 10k", "raw prepared inserts, identifiers moved",
            { QStringLiteral("--child=import"), QStringLiteral("--package=") + target,
                QStringLiteral("--other=") + exported },
            { QStringLiteral("--child=importfloor"), QStringLiteral("--package=") + target,
                QStringLiteral("--other=") + importSource },
            kImportTimeGoal, freshTarget },
    };
    // The export made once first: the import's source.
    klBenchRunChild(pairs[0].measure + QStringList { QStringLiteral("--result=") + results }, results);
    for (const Pair &pair : pairs) {
        const auto run = [&](const QStringList &arguments, const char *name) {
            // Runs before the floor as well as the measure, since both write into the same target.
            if (pair.reset)
                pair.reset();
            const KLBenchChildRun r
                = klBenchRunChild(arguments + QStringList { QStringLiteral("--result=") + results }, results);
            if (verbose)
                std::fprintf(stderr, "  %s %8.2f s %8.1f MB\n", name, r.seconds, r.peakMB);
            return r;
        };
        std::vector<double> seconds, mb, floorSeconds, floorMB;
        for (int r = 0; r < reps; ++r) {
            KLBenchChildRun a, b;
            // Swaps the order on odd rounds: three rounds run measure, floor, then floor, measure,
            // then measure, floor. A file cache warmed by one run, or a slow drift of the machine,
            // then does not favour the same side each time.
            if (r % 2 == 0) {
                a = run(pair.measure, "measure");
                b = run(pair.floor, "floor");
            } else {
                b = run(pair.floor, "floor");
                a = run(pair.measure, "measure");
            }
            seconds.push_back(a.seconds);
            mb.push_back(a.peakMB);
            floorSeconds.push_back(b.seconds);
            floorMB.push_back(b.peakMB);
        }
        klBenchPrintLine((std::string(pair.title) + ", time").c_str(), pair.floorTitle,
            klBenchMedian(seconds), klBenchMedian(floorSeconds), "s", pair.timeGoal);
        klBenchPrintLine((std::string(pair.title) + ", peak memory").c_str(), pair.floorTitle,
            klBenchMedian(mb), klBenchMedian(floorMB), "MB", kMemoryGoal);
    }
    QDir(folder).removeRecursively();
    return 0;
}
