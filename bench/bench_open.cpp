// Opening a family file: MyDocument::readFromURL (the close that follows is
// not timed), against an in-process copy of the same database file by the
// system (copy_file_range).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchFiles.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "MainDocument/MyDocument.h"

#include <QUrl>

namespace
{

void measureOpen(benchmark::State &state, const QString &package)
{
    const QUrl url = QUrl::fromLocalFile(package);
    for (auto _ : state) {
        MyDocument document;
        const auto start = KLBenchClock::now();
        if (!document.readFromURL(url))
            klBenchFail(QStringLiteral("cannot open ") + package);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // The close, and the removal of the working copy it leaves to a
        // thread of its own, end before the next open, as the floor removes
        // its copy before the next one.
        document.close();
        KLBackgroundRemoval::waitForPendingRemovals();
    }
}

void copyDatabase(benchmark::State &state, const QString &database, const QString &folder)
{
    const QString copy = folder + QStringLiteral("/copy.kinloom");
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLBenchFiles::copyFile(database, copy);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        KLBenchFiles::removeFile(copy);
    }
}

KLBenchPair openPair(const char *title, int persons, double goal, int repetitions, double minTime)
{
    MyDocument probe;
    const QString package = KLBenchFamily::scratchCopy(persons);
    probe.setFileURL(QUrl::fromLocalFile(package));
    const QString database = probe.databasePath();
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("open-floor"));

    KLBenchPair pair;
    pair.title = title;
    pair.floorTitle = "in-process copy_file_range of the file";
    pair.goal = goal;
    pair.measure = [package](benchmark::State &state) { measureOpen(state, package); };
    pair.floor = [database, folder](benchmark::State &state) { copyDatabase(state, database, folder); };
    pair.repetitions = repetitions;
    pair.minTime = minTime;
    return pair;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    return klBenchRun(argc, argv,
        { openPair("open, 10k persons", KLBenchFamily::kSmall, 1.1, 7, 0.3),
            openPair("open, 100k persons", KLBenchFamily::kLarge, 1.1, 5, 0.6) });
}
