// The individuals list of the generated 100,000-person file, grouped by
// surname, against a floor made in the same run.
//
// First rows: from the request to the first page of cells built. The
// search runs as the window runs it (on a worker of the document with its
// own read-only connection, the rows handed back queued), the rows are
// grouped, then the cells of the first page are built. The floor reads the
// identifiers of the same search (one row per union with a known partner,
// one for an individual without, sorted by surname) with the surname
// identifier by a raw SQLite loop on a read-only connection and keeps them.
// Each run is a child process of its own that opens the family file first
// (outside the time), so that its peak memory (the resident set that wait4
// reports) is its own; the runs of the list and of the floor alternate.
//
// A new page: with the list searched, the cells of a page of rows further
// down built afresh (the cache dropped), against a raw read of the same
// rows' names by one prepared statement.
//
// Usage: bench_listes [--reps=N] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{

constexpr double kTimeGoal = 2.0;
constexpr double kMemoryGoal = 2.0;
constexpr double kFirstRowsSeconds = 1.5;
constexpr double kPageSeconds = 0.050;
// The rows a list window shows at once, and the columns of the default
// preset of the individuals list.
constexpr int kPageRows = 40;
const QList<int> kColonnes = { 3, 4, 5, 6, 7 };

// The same search as the list's, in plain SQL.
const char *const kFloorSql = "SELECT CodeID, CodeNom FROM ("
                              "SELECT i.CodeID, i.CodeNom, i.NomTri FROM Individus i "
                              "JOIN Unions u ON u.Epoux = i.CodeID AND u.Epouse > 0 "
                              "UNION ALL SELECT i.CodeID, i.CodeNom, i.NomTri FROM Individus i "
                              "JOIN Unions u ON u.Epouse = i.CodeID AND u.Epoux > 0 "
                              "UNION ALL SELECT i.CodeID, i.CodeNom, i.NomTri FROM Individus i "
                              "WHERE NOT EXISTS (SELECT 1 FROM Unions u WHERE (u.Epoux = i.CodeID AND "
                              "u.Epouse > 0) OR (u.Epouse = i.CodeID AND u.Epoux > 0))) "
                              "WHERE CodeNom > 0 ORDER BY NomTri";

std::unique_ptr<KLListePreferences> preferences()
{
    auto prefs = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    prefs->setFiltreIndividuGroupement(0);
    return prefs;
}

int listeChild(const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const auto prefs = preferences();
    const auto start = KLBenchClock::now();
    auto liste = KLListe::create<KLListeIndividus>(document.get(), 0);
    liste->initialiseFiltresWithPreferences(*prefs);
    klBenchSearchList(*liste, *prefs);
    const qint64 characters = klBenchListPage(*liste, kColonnes, 0, kPageRows, *prefs);
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    benchmark::DoNotOptimize(characters);
    klBenchWriteChildResult(result, seconds, liste->arrayOfResultats(kColonnes).size());
    liste->free();
    document->close();
    return 0;
}

int floorChild(const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const QByteArray database = QFile::encodeName(document->workingCopyPath());
    const auto start = KLBenchClock::now();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open the working copy"));
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, kFloorSql, -1, &statement, nullptr) != SQLITE_OK)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(db)));
    std::vector<qint64> ids;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(statement, 0));
        ids.push_back(sqlite3_column_int64(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    benchmark::DoNotOptimize(ids.data());
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    klBenchWriteChildResult(result, seconds, qint64(ids.size() / 2));
    document->close();
    return 0;
}

// --- A new page, in process -------------------------------------------------------------------

struct PageState {
    std::unique_ptr<KLListeIndividus> liste;
    std::unique_ptr<KLListePreferences> prefs;
    qsizetype rows = 0;
    qsizetype next = 0;
};

PageState &pageState()
{
    static PageState state = [] {
        PageState s;
        MyDocument &document = KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
        s.prefs = preferences();
        s.liste = KLListe::create<KLListeIndividus>(&document, 0);
        s.liste->initialiseFiltresWithPreferences(*s.prefs);
        if (!s.liste->executeRecherche({}, *s.prefs))
            klBenchFail(QStringLiteral("the list's search failed"));
        s.rows = s.liste->arrayOfResultats(kColonnes).size();
        KLBenchEnvironment::instance().atExit([] { pageState().liste->free(); });
        return s;
    }();
    return state;
}

// The first row of the next page: pages spread over the whole list.
qsizetype nextPage(PageState &s)
{
    s.next = (s.next + 7919 * kPageRows) % std::max<qsizetype>(1, s.rows - kPageRows);
    return s.next;
}

qint64 s_characters = 0;

// The median time of building pages afresh, in seconds.
double pageSeconds(int pages)
{
    PageState &s = pageState();
    std::vector<double> times;
    for (int i = 0; i < pages; ++i) {
        const qsizetype first = nextPage(s);
        s.liste->viderCache();
        const auto start = KLBenchClock::now();
        s_characters += klBenchListPage(*s.liste, kColonnes, first, kPageRows, *s.prefs);
        times.push_back(klBenchSeconds(KLBenchClock::now() - start));
    }
    return klBenchMedian(times);
}

double pageFloorSeconds(int pages)
{
    PageState &s = pageState();
    MyDocument &document = KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
    sqlite3 *db = document.connection()->sqliteHandle();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db,
            "SELECT i.Prenoms, ifnull(n.Nom, ''), i.Sexe, i.MainEventNaissanceTri, i.MainEventDecesTri "
            "FROM Individus i LEFT JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.CodeID = ?",
            -1, &statement, nullptr)
        != SQLITE_OK)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(db)));
    const KLListeLignes &lignes = s.liste->arrayOfResultats(kColonnes);
    std::vector<double> times;
    for (int i = 0; i < pages; ++i) {
        const qsizetype first = nextPage(s);
        const auto start = KLBenchClock::now();
        for (qsizetype row = first; row < first + kPageRows && row < lignes.size(); ++row) {
            sqlite3_bind_int64(statement, 1, lignes.codeIdAt(row));
            if (sqlite3_step(statement) == SQLITE_ROW)
                s_characters += sqlite3_column_bytes(statement, 0) + sqlite3_column_bytes(statement, 1);
            sqlite3_reset(statement);
        }
        times.push_back(klBenchSeconds(KLBenchClock::now() - start));
    }
    sqlite3_finalize(statement);
    return klBenchMedian(times);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString package = klBenchArgument(argc, argv, "--package=");
    const QString result = klBenchArgument(argc, argv, "--result=");
    if (child == QLatin1String("liste"))
        return listeChild(package, result);
    if (child == QLatin1String("floor"))
        return floorChild(package, result);

    const int reps = std::max(1,
        klBenchArgument(argc, argv, "--reps=").toInt() > 0 ? klBenchArgument(argc, argv, "--reps=").toInt()
                                                           : 5);
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    const QString folder = environment.newScratchFolder(QStringLiteral("listes"));
    const QString results = folder + QStringLiteral("/result.txt");
    const QString copy = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    const auto run = [&](const char *kind) {
        const KLBenchChildRun r = klBenchRunChild(
            { QStringLiteral("--child=") + QLatin1String(kind), QStringLiteral("--package=") + copy,
                QStringLiteral("--result=") + results },
            results);
        if (verbose)
            std::fprintf(
                stderr, "  %-6s %8.3f s %8.1f MB %8.0f rows\n", kind, r.seconds, r.peakMB, r.value("rows"));
        return r;
    };
    const KLBenchAlternatedRuns runs = klBenchAlternateChildren(run, reps);
    const char *floorTitle = "raw identifiers of the same search kept";
    const double firstRows = klBenchMedian(runs.seconds);
    klBenchPrintLine("individuals list by surname, 100k, first rows", floorTitle, firstRows,
        klBenchMedian(runs.floorSeconds), "s", kTimeGoal);
    klBenchPrintLine("individuals list by surname, 100k, peak memory", floorTitle, klBenchMedian(runs.peakMB),
        klBenchMedian(runs.floorPeakMB), "MB", kMemoryGoal);
    std::printf("individuals list by surname, 100k: first rows in %.3f s (goal <= %.1f s) %s\n", firstRows,
        kFirstRowsSeconds, firstRows <= kFirstRowsSeconds ? "met" : "MISSED");
    std::fflush(stdout);

    // A new page: one round of each not counted, then rounds alternating.
    pageSeconds(3);
    pageFloorSeconds(3);
    std::vector<double> pages, floors;
    for (int r = 0; r < reps; ++r) {
        if (r % 2 == 0) {
            pages.push_back(pageSeconds(20));
            floors.push_back(pageFloorSeconds(20));
        } else {
            floors.push_back(pageFloorSeconds(20));
            pages.push_back(pageSeconds(20));
        }
    }
    const double page = klBenchMedian(pages);
    const double floor = klBenchMedian(floors);
    std::printf("individuals list, a new page of %d rows: %.2f ms | floor: the same rows' names read by one "
                "statement %.3f ms | ratio %.1fx | goal <= %.0f ms %s\n",
        kPageRows, page * 1000, floor * 1000, floor > 0 ? page / floor : 0, kPageSeconds * 1000,
        page <= kPageSeconds ? "met" : "MISSED");
    benchmark::DoNotOptimize(s_characters);
    return 0;
}
