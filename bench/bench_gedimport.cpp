// GEDCOM import: a generated file of 100,000 persons read into a new family
// file by KLImportGedcom (preparation and import, on the calling thread),
// against a floor of the same work done the plainest way: the file read,
// decoded and cut into lines (kept to the end, as the import keeps them),
// then, in one transaction, a prepared INSERT loop writing as many rows per
// table as the import wrote (the import's own rows, read back in chunks
// outside the time) into a database with the same tables and indexes but no
// triggers. The floor inserts each table's rows in ascending key order, as
// the import does.
//
// Each run is a child process of its own, so that its peak memory (the
// resident set that wait4 reports) is its own; the runs of the import and
// of the floor alternate. Two lines are printed: time and peak memory, each
// beside its floor, with the goals. The longest wait between two progress
// reports of the import is printed too (goal: under a second).
//
// Both are measured on two generated files, the plain one in UTF-8 and the
// rich one in ANSEL (media, witnesses, citations of persons and families),
// each with a fixed time zone and without TZ, as on most desktops.
//
// When Gramps is installed, the import of a generated file of 11,718
// persons is set beside Gramps's own command-line import of the same file
// ("gramps -y -C tree -i file.ged", its HOME in a folder of its own, so
// that each run makes a new tree), the runs alternating: the goal is ten
// times faster.
//
// Usage: bench_gedimport [--reps=N] [--persons=N] [--only=TEXT] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchGedcom.h"
#include "support/KLBenchRawInserts.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

constexpr double kTimeGoal = 2.0;
constexpr double kMemoryGoal = 3.0;
// The engine's time over Gramps's.
constexpr double kGrampsGoal = 0.1;
constexpr int kGrampsPersons = 11718;

// --- Child: the import ---------------------------------------------------------------------

// The longest time without any sign of progress, from the start of the
// preparation to the end of the import.
class ProgressClock
{
public:
    void tick()
    {
        const auto now = KLBenchClock::now();
        if (m_last != KLBenchClock::time_point {})
            m_longest = std::max(m_longest, klBenchSeconds(now - m_last));
        m_last = now;
    }
    double longest() const { return m_longest; }

private:
    KLBenchClock::time_point m_last {};
    double m_longest = 0;
};

class ClockedProgress : public KLProgressMonitor
{
public:
    explicit ClockedProgress(ProgressClock &clock)
        : m_clock(clock)
    {
    }

protected:
    void didBegin() override { m_clock.tick(); }
    void didStep() override { m_clock.tick(); }
    void didEnd() override { m_clock.tick(); }

private:
    ProgressClock &m_clock;
};

// What a window would hear: every report of the import counts.
class ClockedDelegate : public KLImportGedcomDelegate
{
public:
    explicit ClockedDelegate(ProgressClock &clock)
        : m_clock(clock)
    {
    }
    void prepareImportEnCours() override { m_clock.tick(); }
    void progressGedcom(double) override { m_clock.tick(); }
    void changeProgressionIndividu(double) override { m_clock.tick(); }
    void changeProgressionUnion(double) override { m_clock.tick(); }
    void changeProgressionSource(double) override { m_clock.tick(); }
    void importDidStop() override { m_clock.tick(); }

private:
    ProgressClock &m_clock;
};

int importChild(const QString &ged, const QString &out, const QString &keep)
{
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("import"));
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(folder + QStringLiteral("/Import.kmw"))))
        klBenchFail(QStringLiteral("cannot create a family file in ") + folder);
    const auto before = KLBenchRawInserts::tableCounts(document.connection());

    ProgressClock clock;
    ClockedProgress progress(clock);
    ClockedDelegate delegate(clock);
    const auto start = KLBenchClock::now();
    qint64 persons = 0;
    {
        KLImportGedcom importer(ged, &document, &delegate, &progress);
        clock.tick();
        if (const auto prepared = importer.prepareImport(); !prepared)
            klBenchFail(QStringLiteral("preparation failed: ") + prepared.error().detail);
        const auto report = importer.import();
        if (!report)
            klBenchFail(QStringLiteral("import failed: ") + report.error().detail);
        clock.tick();
        persons = report.value().individus;
    }
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);

    // The rows the import wrote, for the floor to write as many.
    const auto after = KLBenchRawInserts::tableCounts(document.connection());
    QFile result(out);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + out);
    result.write(QStringLiteral("seconds %1\nprogress %2\npersons %3\n")
                     .arg(seconds, 0, 'g', 9)
                     .arg(clock.longest(), 0, 'g', 9)
                     .arg(persons)
                     .toUtf8());
    result.write(KLBenchRawInserts::madeRows(before, after));
    result.close();
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        if (!document.connection()->executeUpdate(QStringLiteral("VACUUM INTO ?"), { keep }))
            klBenchFail(QStringLiteral("cannot keep the imported rows: ")
                + document.connection()->lastErrorMessage());
    }
    document.close();
    return 0;
}

// --- Child: the floor -------------------------------------------------------------------------

int floorChild(const QString &ged, const QString &out, const QString &rows, const QString &tablesFile)
{
    // Reading, decoding and cutting into lines, kept to the end.
    QString text;
    std::vector<qint64> lineStarts;
    const double seconds = KLBenchRawInserts::writeFloor(rows, tablesFile, [&] {
        QFile file(ged);
        if (!file.open(QIODevice::ReadOnly))
            klBenchFail(QStringLiteral("cannot read ") + ged);
        QByteArray bytes = file.readAll();
        file.close();
        // An ANSEL file is read a byte a character, the plainest decoding.
        const bool ansel = bytes.left(1024).contains("1 CHAR ANSEL");
        QStringDecoder decoder(ansel ? QStringDecoder::Latin1 : QStringDecoder::Utf8);
        text = decoder.decode(bytes);
        bytes = QByteArray();
        const QChar *c = text.constData();
        const qsizetype n = text.size();
        bool atStart = true;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = c[i].unicode();
            if (u == u'\r' || u == u'\n') {
                atStart = true;
            } else if (atStart) {
                lineStarts.push_back(i);
                atStart = false;
            }
        }
    });
    if (lineStarts.empty() || text.isEmpty())
        klBenchFail(QStringLiteral("the file has no lines"));

    QFile result(out);
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + out);
    result.write(
        QStringLiteral("seconds %1\nlines %2\n").arg(seconds, 0, 'g', 9).arg(lineStarts.size()).toUtf8());
    return 0;
}

// --- Parent -----------------------------------------------------------------------------------

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString ged = klBenchArgument(argc, argv, "--ged=");
    const QString out = klBenchArgument(argc, argv, "--out=");
    if (child == QLatin1String("import"))
        return importChild(ged, out, klBenchArgument(argc, argv, "--keep="));
    if (child == QLatin1String("floor"))
        return floorChild(
            ged, out, klBenchArgument(argc, argv, "--rows="), klBenchArgument(argc, argv, "--tables="));

    const int reps = std::max(1,
        klBenchArgument(argc, argv, "--reps=").toInt() > 0 ? klBenchArgument(argc, argv, "--reps=").toInt()
                                                           : 3);
    const int persons = klBenchArgument(argc, argv, "--persons=").toInt() > 0
        ? klBenchArgument(argc, argv, "--persons=").toInt()
        : 100000;
    const QString only = klBenchArgument(argc, argv, "--only=");
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    // The plain file and the rich one in ANSEL, each with the fixed zone and
    // without TZ.
    struct Case {
        KLBenchGedcom::Kind kind;
        bool timeZoneSet;
    };
    const Case cases[] = { { KLBenchGedcom::Kind::Plain, true }, { KLBenchGedcom::Kind::Plain, false },
        { KLBenchGedcom::Kind::AnselRich, true }, { KLBenchGedcom::Kind::AnselRich, false } };
    bool progressMet = true;
    double longestGap = 0;
    for (const Case &c : cases) {
        const std::string title = "GEDCOM import, " + std::to_string(persons / 1000) + "k persons"
            + (c.kind == KLBenchGedcom::Kind::AnselRich ? ", ANSEL+media" : "")
            + (c.timeZoneSet ? ", TZ set" : ", TZ unset");
        if (!only.isEmpty() && !QString::fromStdString(title).contains(only, Qt::CaseInsensitive))
            continue;
        KLBenchEnvironment::setTimeZoneForChildren(c.timeZoneSet);
        const QString file = KLBenchGedcom::cachedFile(persons, c.kind);
        const QString folder = environment.newScratchFolder(QStringLiteral("runs"));
        const QString rows = folder + QStringLiteral("/imported.sqlite");
        const QString tables = folder + QStringLiteral("/tables.txt");
        const auto importRun = [&](bool keep) {
            const QString result = keep ? tables : folder + QStringLiteral("/import.txt");
            QStringList arguments { QStringLiteral("--child=import"), QStringLiteral("--ged=") + file,
                QStringLiteral("--out=") + result };
            if (keep)
                arguments << QStringLiteral("--keep=") + rows;
            const KLBenchChildRun run = klBenchRunChild(arguments, result);
            if (verbose)
                std::fprintf(stderr, "  import %8.2f s %8.1f MB, longest wait for progress %.3f s\n",
                    run.seconds, run.peakMB, run.value("progress"));
            return run;
        };
        const auto floorRun = [&] {
            const QString result = folder + QStringLiteral("/floor.txt");
            const KLBenchChildRun run
                = klBenchRunChild({ QStringLiteral("--child=floor"), QStringLiteral("--ged=") + file,
                                      QStringLiteral("--out=") + result, QStringLiteral("--rows=") + rows,
                                      QStringLiteral("--tables=") + tables },
                    result);
            if (verbose)
                std::fprintf(stderr, "  floor  %8.2f s %8.1f MB\n", run.seconds, run.peakMB);
            return run;
        };

        // The first import, not counted, leaves the rows the floors write.
        importRun(true);
        std::vector<double> importSeconds, importMB, floorSeconds, floorMB, gaps;
        for (int r = 0; r < reps; ++r) {
            const bool importFirst = r % 2 == 0;
            KLBenchChildRun a, b;
            if (importFirst) {
                a = importRun(false);
                b = floorRun();
            } else {
                b = floorRun();
                a = importRun(false);
            }
            importSeconds.push_back(a.seconds);
            importMB.push_back(a.peakMB);
            gaps.push_back(a.value("progress"));
            floorSeconds.push_back(b.seconds);
            floorMB.push_back(b.peakMB);
        }
        klBenchPrintLine((title + ", time").c_str(), "read+decode+split, raw INSERTs",
            klBenchMedian(importSeconds), klBenchMedian(floorSeconds), "s", kTimeGoal);
        klBenchPrintLine((title + ", peak memory").c_str(), "read+decode+split, raw INSERTs",
            klBenchMedian(importMB), klBenchMedian(floorMB), "MB", kMemoryGoal);
        const double gap = *std::max_element(gaps.begin(), gaps.end());
        longestGap = std::max(longestGap, gap);
        progressMet = progressMet && gap < 1.0;
    }
    if (only.isEmpty() || QStringLiteral("progress").contains(only, Qt::CaseInsensitive))
        std::printf("%-40s %12.3f s | longest wait between progress reports | goal < 1 s %s\n",
            "GEDCOM import, progress", longestGap, progressMet ? "met" : "MISSED");

    const QString gramps = QStandardPaths::findExecutable(QStringLiteral("gramps"));
    const char *grampsTitle = "GEDCOM import, 11,718 persons, against Gramps";
    if (!only.isEmpty() && !QString::fromLatin1(grampsTitle).contains(only, Qt::CaseInsensitive))
        return 0;
    if (gramps.isEmpty()) {
        std::printf("%-40s | Gramps is not installed: not measured\n", grampsTitle);
        return 0;
    }
    KLBenchEnvironment::setTimeZoneForChildren(true);
    const QString file = KLBenchGedcom::cachedFile(kGrampsPersons);
    const QString folder = environment.newScratchFolder(QStringLiteral("gramps"));
    const auto engineRun = [&] {
        const QString result = folder + QStringLiteral("/import.txt");
        const KLBenchChildRun run
            = klBenchRunChild({ QStringLiteral("--child=import"), QStringLiteral("--ged=") + file,
                                  QStringLiteral("--out=") + result },
                result);
        if (verbose)
            std::fprintf(stderr, "  import %8.2f s\n", run.seconds);
        return run.seconds;
    };
    int grampsRuns = 0;
    const auto grampsRun = [&] {
        // A new home each run: Gramps makes the tree there.
        const QString home = folder + QStringLiteral("/home-%1").arg(++grampsRuns);
        const double seconds = KLBenchGedcom::runGramps(home,
            { QStringLiteral("-y"), QStringLiteral("-C"), QStringLiteral("tree"), QStringLiteral("-i"),
                file });
        QDir(home).removeRecursively();
        if (verbose)
            std::fprintf(stderr, "  gramps %8.2f s\n", seconds);
        return seconds;
    };
    std::vector<double> engineSeconds, grampsSeconds;
    for (int r = 0; r < reps; ++r) {
        if (r % 2 == 0) {
            engineSeconds.push_back(engineRun());
            grampsSeconds.push_back(grampsRun());
        } else {
            grampsSeconds.push_back(grampsRun());
            engineSeconds.push_back(engineRun());
        }
    }
    const double engine = klBenchMedian(engineSeconds);
    const double other = klBenchMedian(grampsSeconds);
    klBenchPrintLine(grampsTitle, "gramps -y -C tree -i file.ged", engine, other, "s", kGrampsGoal);
    std::printf("%-40s %12.1fx faster than Gramps | goal >= %.0fx %s\n", "GEDCOM import, against Gramps",
        engine > 0 ? other / engine : 0.0, 1 / kGrampsGoal, engine * 10 <= other ? "met" : "MISSED");
    return 0;
}
