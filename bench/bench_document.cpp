// A family file of 100,000 persons opened as a user opens it, through the
// program: the working copy, the root person, the main window built with
// its palettes, the navigation ready and the first centre person painted;
// the close that follows (the window closed, the document gone, its working
// copy removed) is not timed. Against the core's open and close of the same
// file (MyDocument::readFromURL and close). A second line gives the same
// open without the window's building: the program's open request, from the
// user's command until it returns (the working copy made, the file open,
// the window started), against the same floor. A third gives the window's
// own part: from the program's open request returned to the centre person
// painted; its goal is 300 ms.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Every timed building of a window, for the line against its goal.
std::vector<double> s_buildSeconds;
constexpr double kBuildGoalSeconds = 0.3;

// Which part of the open as a user a run times.
enum class OpenPart { Whole, WithoutBuilding };

void openAsUser(benchmark::State &state, const QString &package, OpenPart part)
{
    for (auto _ : state) {
        KLBenchProgram::settle();
        std::chrono::steady_clock::time_point opened;
        const auto start = KLBenchClock::now();
        MyDocument &document = KLBenchProgram::openAsUser(package, &opened);
        const auto end = KLBenchClock::now();
        state.SetIterationTime(klBenchSeconds((part == OpenPart::Whole ? end : opened) - start));
        s_buildSeconds.push_back(klBenchSeconds(end - opened));
        benchmark::DoNotOptimize(document.navigation()->indiCentralID());
        KLBenchProgram::closeAsUser(document);
    }
}

// The core's open and close, the removal of the working copy waited for
// outside the time.
void openAndCloseCore(benchmark::State &state, const QString &package)
{
    const QUrl url = QUrl::fromLocalFile(package);
    for (auto _ : state) {
        MyDocument document;
        const auto start = KLBenchClock::now();
        const bool opened = document.readFromURL(url);
        document.close();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!opened)
            klBenchFail(QStringLiteral("cannot open ") + package);
        KLBackgroundRemoval::waitForPendingRemovals();
    }
}

void printBuildLine()
{
    // The first open is the warm-up run's: the one that writes the file's
    // event keys in the running language, once.
    if (s_buildSeconds.size() < 2)
        return;
    std::vector<double> sorted(s_buildSeconds.begin() + 1, s_buildSeconds.end());
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::printf("document open, the window's building to the centre person painted, 100k persons: median "
                "%.1f ms (%.1f-%.1f, %zu opens) goal <= %.0f ms: %s\n",
        median * 1000, sorted.front() * 1000, sorted.back() * 1000, sorted.size(), kBuildGoalSeconds * 1000,
        median <= kBuildGoalSeconds ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    KLBenchProgram::program();

    KLBenchPair pair;
    pair.title = "document open as a user, to the centre person painted, 100k persons";
    pair.floorTitle = "the core's open and close of the file";
    // The whole open's goal is the sum of its parts': the open within 1.5x
    // the core's (the second line) plus the window's building within 300 ms
    // (the third); its ratio is shown beside them.
    pair.goal = 0;
    pair.measure = [package](benchmark::State &state) { openAsUser(state, package, OpenPart::Whole); };
    pair.floor = [package](benchmark::State &state) { openAndCloseCore(state, package); };
    pair.minTime = 0.6;
    KLBenchPair withoutBuilding = pair;
    withoutBuilding.title = "document open as a user without the window's building, 100k persons";
    withoutBuilding.measure
        = [package](benchmark::State &state) { openAsUser(state, package, OpenPart::WithoutBuilding); };
    withoutBuilding.goal = 1.5;
    const int status = klBenchRun(argc, argv, { pair, withoutBuilding });
    printBuildLine();
    return status;
}
