// The tree window on the file of 100,000 persons: a grouped descendancy of
// about 10,000 boxes built from the family file in a window (its palettes,
// layout, zoom to fit and first selection), against the engine building the
// same chart headless; and its saved tree file opened in a window, against
// the file's bytes decoded alone.
#include "support/KLBenchArbres.h"
#include "support/KLBenchCanvas.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <memory>

namespace
{

using namespace KLBenchArbres;

qint64 s_seen = 0;
QByteArray s_data;
const QString kPath = QStringLiteral("/nonexistent/Descendance.kax");

// Runs the event loop until the window's tree is loaded.
void waitLoaded(const QPointer<KLArbreWindowController> &window)
{
    while (window && !(window->arbre() && window->arbre()->isLoaded()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!window)
        klBenchFail(QStringLiteral("the tree window closed before its tree was built"));
    // Its first paint.
    QCoreApplication::processEvents();
}

void closed(const QPointer<KLArbreWindowController> &window)
{
    if (window) {
        s_seen += window->arbre()->arrCasesIndi().size();
        window->KLWindowController::close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void measureWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        QPointer<KLArbreWindowController> window
            = KLArbreWindowController::openForDocument(document(), treeOptions(17));
        waitLoaded(window);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        closed(window);
    }
}

void floorBuild(benchmark::State &state)
{
    for (auto _ : state) {
        KLBenchCanvas canvas;
        const auto start = KLBenchClock::now();
        std::unique_ptr<KLArbre> arbre = KLArbre::arbreForType(nullptr, &canvas, treeOptions(17));
        if (const KLResult<bool> loaded = arbre->loadArbreFromDocument(); !loaded)
            klBenchFail(QStringLiteral("the tree was not loaded: ") + loaded.error().detail);
        arbre->setIsLoaded(true);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += arbre->arrCasesIndi().size();
        arbre->invalidate();
    }
}

void measureFileWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openWithData(s_data, kPath);
        waitLoaded(window);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        closed(window);
    }
}

void floorDecode(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(s_data);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!read)
            klBenchFail(QStringLiteral("the tree was not read: ") + read.error().detail);
        s_seen += read.value()->arrCasesIndi().size();
        read.value()->invalidate();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    subjects();
    document().setCentrePersonNavigation(&centre());
    centre().id = subjects().ancestor;
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    {
        KLBenchCanvas canvas;
        std::unique_ptr<KLArbre> chart = KLArbre::arbreForType(nullptr, &canvas, treeOptions(17));
        if (const KLResult<bool> loaded = chart->loadArbreFromDocument(); !loaded)
            klBenchFail(QStringLiteral("the tree was not loaded: ") + loaded.error().detail);
        chart->setIsLoaded(true);
        KLResult<QByteArray> data = chart->dataArbre();
        if (!data)
            klBenchFail(QStringLiteral("the tree was not written: ") + data.error().detail);
        s_data = data.value();
        std::printf("chart of %lld boxes, file of %.1f MB\n",
            static_cast<long long>(chart->arrCasesIndi().size()), double(s_data.size()) / 1e6);
        chart->invalidate();
    }

    KLBenchPair built;
    built.title = "tree window of a grouped descendancy of about 10,000 boxes built from the family file, "
                  "100k persons";
    built.floorTitle = "the engine building the same chart headless";
    built.goal = 1.3;
    built.measure = measureWindow;
    built.floor = floorBuild;
    built.repetitions = 3;
    built.iterations = 1;
    built.unit = "/tree";

    KLBenchPair file;
    file.title = "tree window of the same chart's tree file";
    file.floorTitle = "the file's bytes decoded alone";
    file.goal = 1.3;
    file.measure = measureFileWindow;
    file.floor = floorDecode;
    file.repetitions = 3;
    file.iterations = 1;
    file.unit = "/tree";

    const int status = klBenchRun(argc, argv, { built, file });
    document().setCentrePersonNavigation(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
