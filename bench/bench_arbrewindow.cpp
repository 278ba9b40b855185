// The tree window on the file of 100,000 persons: a grouped descendancy of
// about 10,000 boxes built from the family file in a window (its palettes,
// layout, zoom to fit and first selection), against the engine building the
// same chart headless; and its saved tree file opened in a window to its
// first paint, against the file's bytes decoded alone. In the window of the
// tree file, each timed to the canvas painted against the canvas's visible
// part painted again: a scroll step at 100 %, a zoom step, and every box
// selected (the times are held to their goals in the lines after the
// table).
#include "support/KLBenchArbres.h"
#include "support/KLBenchCanvas.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <vector>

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

// Every time taken, in seconds, for the lines of the goals.
std::vector<double> s_opens;
std::vector<double> s_scrolls;
std::vector<double> s_zooms;
std::vector<double> s_selections;

void measureFileWindow(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        QPointer<KLArbreWindowController> window = KLArbreWindowController::openWithData(s_data, kPath);
        waitLoaded(window);
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_opens.push_back(seconds);
        closed(window);
    }
}

// --- The window of the tree file, kept open ------------------------------------------------

QPointer<KLArbreWindowController> s_shown;

KLArbreWindowController &shown()
{
    if (!s_shown) {
        s_shown = KLArbreWindowController::openWithData(s_data, kPath);
        waitLoaded(s_shown);
        KLBenchProgram::settle();
    }
    return *s_shown;
}

QWidget &shownWindow()
{
    return *shown().window();
}

// The canvas's visible part, in the window.
QRect canvasRect()
{
    QWidget *viewport = shown().scrollArbre()->viewport();
    return QRect(viewport->mapTo(&shownWindow(), QPoint(0, 0)), viewport->size());
}

// A change made, then the event loop turned until the canvas is painted.
double paintedAfter(const std::function<void()> &change)
{
    QWidget &window = shownWindow();
    KLBenchProgram::settle();
    KLBenchProgram::beginPaints();
    const auto start = KLBenchClock::now();
    change();
    KLBenchProgram::settleWhen(
        [&] { return KLBenchProgram::paintedRegion(&window).intersects(canvasRect()); }, "the canvas painted",
        10000);
    return klBenchSeconds(KLBenchClock::now() - start);
}

// The floor of the three: the canvas's visible part painted again.
void floorPainted(benchmark::State &state)
{
    QWidget *viewport = shown().scrollArbre()->viewport();
    KLBenchProgram::settle();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        viewport->repaint();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureScroll(benchmark::State &state)
{
    KLArbreWindowController &w = shown();
    w.changeZoomValue(1.0);
    KLBenchProgram::settle();
    QScrollBar *bar = w.scrollArbre()->verticalScrollBar();
    if (bar->maximum() <= 0)
        klBenchFail(QStringLiteral("the chart has nothing to scroll at 100 %"));
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) {
            bar->setValue(0);
            KLBenchProgram::settle();
        }
        const double seconds
            = paintedAfter([bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
        state.SetIterationTime(seconds);
        s_scrolls.push_back(seconds);
    }
}

// A step in, then a step out, so that the zoom stays where it was: the
// turn carries over from one run to the next, whose number of steps may be
// odd, so that the zoom never climbs to its greatest, where the step in does
// nothing.
bool s_zoomPlus = true;

void measureZoom(benchmark::State &state)
{
    KLArbreWindowController &w = shown();
    bool &plus = s_zoomPlus;
    for (auto _ : state) {
        QToolButton *button = plus ? w.btnZoomPlus() : w.btnZoomMoins();
        plus = !plus;
        const double seconds = paintedAfter([button] { button->click(); });
        state.SetIterationTime(seconds);
        s_zooms.push_back(seconds);
    }
}

// Every box selected; between two, a click on the background, untimed,
// and the canvas painted again.
void measureSelection(benchmark::State &state)
{
    KLArbre &arbre = *shown().arbre();
    KLArbreSelection &selection = *arbre.selection();
    for (auto _ : state) {
        selection.mouseUpInArbreView();
        arbre.vueArbre()->setNeedsDisplay();
        KLBenchProgram::settle();
        const double seconds = paintedAfter([&selection] { selection.selectAllCases(); });
        state.SetIterationTime(seconds);
        s_selections.push_back(seconds);
    }
}

// The median of the times against a goal in milliseconds.
void printGoal(const char *what, std::vector<double> times, double goalMs)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    const double ms = times[times.size() / 2] * 1000;
    std::printf("tree window of the tree file, %s: median %.1f ms of %zu | goal <= %.0f ms %s\n", what, ms,
        times.size(), goalMs, ms <= goalMs ? "met" : "MISSED");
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

    KLBenchPair scroll;
    scroll.title = "tree window of the tree file at 100 %: a scroll step painted (goal 16 ms)";
    scroll.floorTitle = "the canvas's visible part painted again";
    // The goals of the window's steps are their times (the lines after the
    // table).
    scroll.goal = 0;
    scroll.measure = measureScroll;
    scroll.floor = floorPainted;
    scroll.unit = "/step";

    KLBenchPair zoom = scroll;
    zoom.title = "tree window of the tree file: a zoom step painted (goal 16 ms)";
    zoom.measure = measureZoom;

    KLBenchPair selection = scroll;
    selection.title
        = "tree window of the tree file: every box (a little over 7,000) selected and painted (goal 50 ms)";
    selection.measure = measureSelection;

    const int status = klBenchRun(argc, argv, { built, file, scroll, zoom, selection });
    printGoal("opened to its first paint", s_opens, 1000);
    printGoal("a scroll step painted", s_scrolls, 16);
    printGoal("a zoom step painted", s_zooms, 16);
    printGoal("every box selected and painted", s_selections, 50);
    if (s_shown)
        closed(s_shown);
    document().setCentrePersonNavigation(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
