// The lists built over the event rows of a family file, on the generated
// 100,000-person file brought to about 400,000 events, each against a floor
// made in the same run: the same event rows (an event with its person, a
// union's event with each spouse, the surname and place columns) read
// directly by a raw SQLite loop on a read-only connection and kept (for
// the quick list, the keys it counts by: event, type, date, place and its
// variant group, person, surname and its variant group).
//
// Cases (cases() below):
//   eclair     the quick list grouped by department, surname and place
//              variants grouped: the search on a worker of the document as
//              the window runs it, the counting, the sort and the layout,
//              then the first page of cells.
//   evenements the events list grouped by place (town), every type and the
//              private events shown, in the default order (by date): the
//              search on a worker as the window runs it, the grouping,
//              then the first page of cells. Its floor reads each event
//              once with its date, type and the town columns it groups by.
// A new case is one more entry of cases(): a name, a title, its floor's
// title and statement (the event rows with the columns that list reads),
// its time goal, the function that builds the list in a child, and the
// preset its command opens in the program.
//
// Each case has a painted line too, in the program's own windows (after
// the lines above, on the same file): the list opened from its command of
// the Document menu (the preset of its sub-menu) in the running program,
// as the list window opens it (its waiting overlay, the search on the
// document's worker, the rows laid out in the table), to the end of the
// paint of its first rows; against the same rows read by the floor's
// statement and the same widgets painted again.
//
// The file: the cached 100,000-person file (about 225,000 events) copied,
// then given a baptism beside each birth, a burial beside each death and
// residences until it holds 400,000 events, by plain SQL, outside the time.
// Each run is a child process of its own that opens the file first
// (outside the time), so that its peak memory is its own; the runs of a
// case and of its floor alternate.
//
// Usage: bench_listes_evenements [--reps=N] [--verbose] [--only=CASE]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeEvenement.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "MainDocument/MyDocument.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTreeView>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr double kRatioGoal = 2.0;
constexpr double kMemoryGoal = 2.0;
constexpr qint64 kEvents = 400000;
constexpr int kPageRows = 40;

// The event rows the quick list reads, in plain SQL: every event with its
// person, a union's event with each spouse, with the keys of the surname
// and of the place and their variant groups.
QByteArray eventRowsSql()
{
    const QString rows = QStringLiteral(
        "SELECT e.CodeID, e.EventType, e.DateGed, e.CodeLieu, l.Rattachement, i.CodeID, n.CodeID, "
        "n.Rattachement FROM Evenements e %1 LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu "
        "LEFT JOIN Noms n ON n.CodeID = i.CodeNom");
    const QString spouse = QStringLiteral(
        "JOIN Unions u ON u.CodeID = e.CodeProprietaire JOIN Individus i ON i.CodeID = u.%1");
    return (rows.arg(QStringLiteral("JOIN Individus i ON i.CodeID = e.CodeProprietaire"))
        + QStringLiteral(" UNION ALL ") + rows.arg(spouse.arg(QStringLiteral("Epoux")))
        + QStringLiteral(" UNION ALL ") + rows.arg(spouse.arg(QStringLiteral("Epouse"))))
        .toUtf8();
}
const QByteArray kEventRowsSql = eventRowsSql();

// The rows the events list grouped by town reads, in plain SQL: each event
// once, with its type, date and the town of its place.
const QByteArray kEventPlaceRowsSql
    = QByteArrayLiteral("SELECT e.CodeID, e.EventType, e.DateGed, e.DateTri, e.CodeLieu, l.Ville, l.VilleUCD "
                        "FROM Evenements e LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu");

// One list to measure: it builds the list in a child, on the opened
// document, and answers the number of rows it shows.
struct Case {
    const char *name;
    const char *title;
    const char *floorTitle;
    QByteArray floorSql;
    double secondsGoal; // 0: the ratio is the only goal
    std::function<qint64(MyDocument &)> build;
    // The list's command and the file name of the preset of its sub-menu.
    const char *command;
    const char *preset;
};

qint64 buildEclair(MyDocument &document)
{
    auto prefs = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 7, 0);
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    prefs->setFiltreEclairGroupement(0);
    prefs->setFiltreGroupementLieu(0);
    auto liste = KLListe::create<KLListeEclair>(&document, 0);
    liste->initialiseFiltresWithPreferences(*prefs);
    klBenchSearchList(*liste, *prefs);
    const QList<int> colonnes = { 2, 1, 3, 4, 7, 10, 17, 16 };
    benchmark::DoNotOptimize(klBenchListPage(*liste, colonnes, 0, kPageRows, *prefs));
    const qint64 rows = liste->mArrayCodesIdResultats().size();
    liste->free();
    return rows;
}

qint64 buildEvenements(MyDocument &document)
{
    auto prefs = KLListePreferences::create(
        nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 4, 1);
    prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
    prefs->setFiltreEvenementGroupement(1);
    prefs->setFiltreGroupementLieu(0);
    prefs->setFiltreDonneesPrivees(true);
    prefs->setIsTypeEvenementMariage(true);
    prefs->setIsTypeEvenementNaissance(true);
    prefs->setIsTypeEvenementDece(true);
    prefs->setIsTypeEvenementAutre(true);
    auto liste = KLListe::create<KLListeEvenements>(&document, 0);
    liste->initialiseFiltresWithPreferences(*prefs);
    klBenchSearchList(*liste, *prefs);
    const QList<int> colonnes = { KLListeEvenement::kType, KLListeEvenement::kDate, KLListeEvenement::kLieu,
        KLListeEvenement::kIndividu, KLListeEvenement::kAge };
    benchmark::DoNotOptimize(klBenchListPage(*liste, colonnes, 0, kPageRows, *prefs));
    const qint64 rows = liste->mArrayCodesIdResultats().size();
    liste->free();
    return rows;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        { "eclair", "quick list by department, 100k/400k", "the same event rows read and kept", kEventRowsSql,
            2.0, buildEclair, "showListeEclair", "EclairLieux.kdx" },
        { "evenements", "events list by town, 100k/400k", "the same events read with their towns",
            kEventPlaceRowsSql, 0.0, buildEvenements, "showListeEvenements", "EvenementsParCommunes.kdx" },
    };
    return all;
}

const Case &caseNamed(const QString &name)
{
    for (const Case &c : cases()) {
        if (name == QLatin1String(c.name))
            return c;
    }
    klBenchFail(QStringLiteral("no case ") + name);
    return cases().front();
}

int listeChild(const Case &c, const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const auto start = KLBenchClock::now();
    const qint64 rows = c.build(*document);
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    klBenchWriteChildResult(result, seconds, rows);
    document->close();
    return 0;
}

// The floor's rows read by a raw SQLite loop on a read-only connection of
// the database, and kept; the number of rows.
qint64 readFloorRows(const QByteArray &database, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open the working copy"));
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        klBenchFail(QString::fromUtf8(sqlite3_errmsg(db)));
    // Every column read, the numbers kept, the texts' bytes touched.
    std::vector<qint64> numbers;
    qint64 bytes = 0;
    const int columns = sqlite3_column_count(statement);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int col = 0; col < columns; ++col) {
            if (sqlite3_column_type(statement, col) == SQLITE_TEXT)
                bytes += sqlite3_column_bytes(statement, col) + *sqlite3_column_text(statement, col);
            else
                numbers.push_back(sqlite3_column_int64(statement, col));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    benchmark::DoNotOptimize(numbers.data());
    benchmark::DoNotOptimize(bytes);
    return rows;
}

int floorChild(const Case &c, const QString &package, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    const QByteArray database = QFile::encodeName(document->workingCopyPath());
    const auto start = KLBenchClock::now();
    const qint64 rows = readFloorRows(database, c.floorSql);
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    klBenchWriteChildResult(result, seconds, rows);
    document->close();
    return 0;
}

// --- Painted, in the program -------------------------------------------------------------

// The item of the list command's sub-menu that opens the preset.
QAction &presetItem(const Case &c)
{
    KLMenuFactory *menus = KLMenuFactory::current();
    QAction *command = menus ? menus->actions().action(QLatin1String(c.command)) : nullptr;
    if (command && command->menu()) {
        for (QAction *item : command->menu()->actions()) {
            if (item->property("representedObject").toString().endsWith(QLatin1String(c.preset)))
                return *item;
        }
    }
    klBenchFail(QStringLiteral("the command %1 has no preset %2")
                    .arg(QLatin1String(c.command), QLatin1String(c.preset)));
}

// The list window the last painted measure left open, for the floor to
// paint again; the next measure closes it first.
QPointer<QWidget> s_listWindow;

QWidget *listWindow(MyDocument &document)
{
    return KLBenchProgram::otherWindow(document, "KLWindow", QStringLiteral("Listes"));
}

void closeListWindow(MyDocument &document)
{
    if (!s_listWindow)
        return;
    s_listWindow->close();
    // The document forgets a closed list a little later.
    KLBenchProgram::settleWhen(
        [&] { return !listWindow(document) && document.controllerListe().isEmpty(); }, "the list to close");
    s_listWindow = nullptr;
}

// The command chosen in the Document menu's sub-menu, to the end of the
// paint of the list's first rows.
void measurePaintedList(benchmark::State &state, const Case &c, const QString &package)
{
    MyDocument &document = KLBenchProgram::openedDocument(package);
    for (auto _ : state) {
        closeListWindow(document);
        // The Document menu of the main window shown (the window active, as
        // a click in its menu bar makes it): its commands validated. A list
        // that closes may rebuild the sub-menus of presets.
        KLWindow &main = KLBenchProgram::mainWindow(document);
        main.activateWindow();
        KLBenchProgram::settleWhen([&] { return QApplication::activeWindow() == &main; }, "the main window");
        KLMenuFactory::current()->validateWindow(&main);
        QAction &item = presetItem(c);
        if (!item.isEnabled())
            klBenchFail(QStringLiteral("the list's command is disabled"));
        KLBenchProgram::settle();
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        item.trigger();
        QWidget *window = nullptr;
        QTreeView *table = nullptr;
        KLBenchProgram::settleWhen(
            [&] {
                // Looked for once: the command opens it at once.
                if (!table) {
                    window = listWindow(document);
                    table = window ? window->findChild<QTreeView *>(QStringLiteral("tableViewResultats"))
                                   : nullptr;
                }
                // The window shows once its first search has ended.
                return table && window->windowOpacity() == 1.0 && table->model()->rowCount() > 0;
            },
            "the list's rows");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        const QRect rows = table->viewport()->rect().translated(table->viewport()->mapTo(window, QPoint()));
        if (!KLBenchProgram::paintedRegion(window).intersects(rows))
            klBenchFail(QStringLiteral("the list's rows were not painted"));
        s_listWindow = window;
        state.counters["rows"] = double(table->model()->rowCount());
    }
}

// The same rows read by the floor's statement, and the same widgets
// painted again.
void measurePaintedFloor(benchmark::State &state, const Case &c, const QString &package)
{
    MyDocument &document = KLBenchProgram::openedDocument(package);
    const QByteArray database = QFile::encodeName(document.workingCopyPath());
    if (!s_listWindow)
        klBenchFail(QStringLiteral("no list window to paint again"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        benchmark::DoNotOptimize(readFloorRows(database, c.floorSql));
        KLBenchProgram::repaintLast(s_listWindow);
        KLBenchProgram::repaintLast(document);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

int runPainted(int argc, char **argv, const QString &only, const QString &package)
{
    std::vector<KLBenchPair> pairs;
    for (const Case &c : cases()) {
        KLBenchPair pair;
        pair.title = std::string(c.title).insert(std::string(c.title).find(','), ", painted");
        if (!only.isEmpty() && !QString::fromStdString(pair.title).contains(only)
            && only != QLatin1String(c.name))
            continue;
        pair.floorTitle = std::string(c.floorTitle) + ", the same widgets painted";
        pair.goal = kRatioGoal;
        pair.measure = [&c, package](benchmark::State &state) { measurePaintedList(state, c, package); };
        pair.floor = [&c, package](benchmark::State &state) { measurePaintedFloor(state, c, package); };
        pair.iterations = 1;
        pairs.push_back(std::move(pair));
    }
    if (pairs.empty())
        return 0;
    // The cases are chosen above: the runner runs them all.
    std::vector<char *> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) != 0)
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    const int status = klBenchRun(count, arguments.data(), std::move(pairs));
    if (MyDocument *document = s_listWindow ? &KLBenchProgram::openedDocument(package) : nullptr)
        closeListWindow(*document);
    return status;
}

// --- The file -----------------------------------------------------------------------------

void exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "?");
        sqlite3_free(error);
        klBenchFail(message + QStringLiteral(": ") + sql);
    }
}

qint64 count(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    qint64 n = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        n = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return n;
}

// Copies the events of a type as events of another type, with new
// identifiers above any of the file (offset), at most limit of them.
QString copyEvents(int fromType, int toType, const char *key, qint64 offset, qint64 limit)
{
    return QStringLiteral(
        "INSERT INTO Evenements (CodeID, DateCreation, DateModification, CodeProprietaire, EventType, "
        "CodeLieu, DateTri, DateGed, TimeGed, JourDeLAnnee, TriTypeUCD, TriTitreUCD) "
        "SELECT CodeID + %1, DateCreation, DateModification, CodeProprietaire, %2, CodeLieu, DateTri, "
        "DateGed, TimeGed, JourDeLAnnee, '%3', '%3' FROM Evenements WHERE EventType = %4 AND CodeID < %5 "
        "ORDER BY CodeID LIMIT %6")
        .arg(offset)
        .arg(toType)
        .arg(QLatin1String(key))
        .arg(fromType)
        .arg(qint64(1) << 40)
        .arg(limit);
}

// The copy of the cached file with about 400,000 events; its package path.
QString eventsPackage(bool verbose)
{
    const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    const QStringList files = QDir(package).entryList({ QStringLiteral("*.kinloom") }, QDir::Files);
    if (files.isEmpty())
        klBenchFail(QStringLiteral("no family file in ") + package);
    const QByteArray path = QFile::encodeName(package + QLatin1Char('/') + files.first());
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open ") + QFile::decodeName(path));
    exec(db, QStringLiteral("BEGIN"));
    // Far above any identifier of the file, and above 2^32.
    const qint64 base = qint64(1) << 40;
    const auto missing
        = [db] { return std::max<qint64>(0, kEvents - count(db, "SELECT COUNT(*) FROM Evenements")); };
    exec(db, copyEvents(4, 8, "BAPTEME", base, missing()));
    exec(db, copyEvents(12, 6, "INHUMATION", 2 * base, missing()));
    for (qint64 round = 0; missing() > 0; ++round)
        exec(db, copyEvents(4, 20, "RESIDENCE", 3 * base + (round << 36), missing()));
    exec(db, QStringLiteral("COMMIT"));
    if (verbose)
        std::fprintf(stderr, "  %lld events, %lld event rows\n", count(db, "SELECT COUNT(*) FROM Evenements"),
            count(db, (QByteArrayLiteral("SELECT COUNT(*) FROM (") + kEventRowsSql + ')').constData()));
    sqlite3_close(db);
    return package;
}

} // namespace

int main(int argc, char **argv)
{
    // The runs of the children need no windows; the painted lines run in
    // the program's own, in this process.
    const bool isChild = !klBenchArgument(argc, argv, "--child=").isEmpty();
    KLBenchEnvironment environment(
        argc, argv, isChild ? KLBenchEnvironment::ApplicationMaker() : KLBenchProgram::application());
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString package = klBenchArgument(argc, argv, "--package=");
    const QString result = klBenchArgument(argc, argv, "--result=");
    if (child == QLatin1String("liste"))
        return listeChild(caseNamed(klBenchArgument(argc, argv, "--case=")), package, result);
    if (child == QLatin1String("floor"))
        return floorChild(caseNamed(klBenchArgument(argc, argv, "--case=")), package, result);

    const int asked = klBenchArgument(argc, argv, "--reps=").toInt();
    const int reps = asked > 0 ? asked : 5;
    const QString only = klBenchArgument(argc, argv, "--only=");
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    const QString copy = eventsPackage(verbose);
    const QString results
        = environment.newScratchFolder(QStringLiteral("listes_evenements")) + QStringLiteral("/result.txt");
    for (const Case &c : cases()) {
        if (!only.isEmpty() && !QString::fromUtf8(c.title).contains(only) && only != QLatin1String(c.name))
            continue;
        const auto run = [&](const char *kind) {
            const KLBenchChildRun r = klBenchRunChild(
                { QStringLiteral("--child=") + QLatin1String(kind),
                    QStringLiteral("--case=") + QLatin1String(c.name), QStringLiteral("--package=") + copy,
                    QStringLiteral("--result=") + results },
                results);
            if (verbose)
                std::fprintf(stderr, "  %-8s %-6s %8.3f s %8.1f MB %8.0f rows\n", c.name, kind, r.seconds,
                    r.peakMB, r.value("rows"));
            return r;
        };
        const KLBenchAlternatedRuns runs = klBenchAlternateChildren(run, reps);
        const double time = klBenchMedian(runs.seconds);
        klBenchPrintLine(c.title, c.floorTitle, time, klBenchMedian(runs.floorSeconds), "s", kRatioGoal);
        klBenchPrintLine(c.title, c.floorTitle, klBenchMedian(runs.peakMB), klBenchMedian(runs.floorPeakMB),
            "MB", kMemoryGoal);
        if (c.secondsGoal > 0)
            std::printf("%s: built in %.3f s (goal <= %.1f s) %s\n", c.title, time, c.secondsGoal,
                time <= c.secondsGoal ? "met" : "MISSED");
        std::fflush(stdout);
    }
    return runPainted(argc, argv, only, copy);
}
