// The tree window's box parameters on the grouped descendancy the tree
// benchmarks build from the file of 100,000 persons (a little over 7,000
// boxes; the count is printed), every box selected:
// the refresh of every palette and sheet, against the values the selected
// boxes share read alone; and one box command (the fill colour) from the
// window, against the tree's own parameter change.
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "MainDocument/MyDocument.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>

#include <cstdio>

namespace
{

using namespace KLBenchArbres;

// Shared by the measures and the floors, so both sides of a pair work on the same window and
// selection. The QPointer turns null by itself if the window is destroyed.
QPointer<KLArbreWindowController> s_window;
// Sums the sizes of the maps floorRefresh reads; its parity is printed at the end of main, so
// those reads have an observable result.
qint64 s_seen = 0;

// Opens the window on the first call and hands back the same one afterwards. Every box is selected
// only at that first call, so a measure that changed the selection would change the load of those
// run after it.
KLArbreWindowController &window()
{
    if (!s_window) {
        s_window = KLArbreWindowController::openForDocument(document(), treeOptions(17));
        // Handling events can destroy the window, so the pointer is tested again on each turn
        // before the tree is asked for.
        while (s_window && !(s_window->arbre() && s_window->arbre()->isLoaded()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!s_window)
            klBenchFail(QStringLiteral("the tree window closed before its tree was built"));
        QCoreApplication::processEvents();
        s_window->arbre()->undoer()->setGroupsByEvent(false);
        s_window->arbre()->selection()->selectAllCases();
    }
    return *s_window;
}

// The window is fetched before the clock starts, so opening it never counts as a refresh.
void measureRefresh(benchmark::State &state)
{
    KLArbreWindowController &w = window();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        w.updateInterface();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void floorRefresh(benchmark::State &state)
{
    KLArbreSelection &selection = *window().arbre()->selection();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QHash<int, QVariant> valeurs = selection.dicValeursCommunes();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += valeurs.size();
    }
}

void measureCommand(benchmark::State &state)
{
    KLArbreWindowController &w = window();
    int i = 0;
    for (auto _ : state) {
        // The red component runs 0, 1, up to 255, then 0 again, so two successive steps never ask
        // for the same colour.
        const QColor couleur(i++ % 256, 40, 80);
        const auto start = KLBenchClock::now();
        w.changeColorCaseUnie(couleur);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // Emptied after the time is taken: undo records neither pile up from step to step nor
        // count in the measure.
        w.arbre()->undoer()->removeAllActions();
    }
}

void floorCommand(benchmark::State &state)
{
    KLArbre &arbre = *window().arbre();
    int i = 0;
    for (auto _ : state) {
        const QColor couleur(i++ % 256, 40, 80);
        const auto start = KLBenchClock::now();
        // Same colour sequence and same untimed emptying as in measureCommand, so the pair differs
        // only in the call being timed.
        arbre.changeParametreCase(2, couleur);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        arbre.undoer()->removeAllActions();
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
    // The first call to window() happens here, after the centre person and the timings are set.
    std::printf("tree window of %lld boxes, %lld selected\n",
        static_cast<long long>(window().arbre()->arrayCases().size()),
        static_cast<long long>(window().arbre()->selection()->selectedCasesCount()));

    KLBenchPair refresh;
    refresh.title
        = "tree window, every box of a grouped descendancy selected: every palette and sheet refreshed";
    refresh.floorTitle = "the values the selected boxes share, read alone";
    refresh.goal = 1.5;
    refresh.measure = measureRefresh;
    refresh.floor = floorRefresh;
    refresh.unit = "/refresh";

    KLBenchPair command;
    command.title = "tree window, every box of a grouped descendancy selected: the fill colour command";
    command.floorTitle = "the tree's parameter change alone";
    command.goal = 1.5;
    command.measure = measureCommand;
    command.floor = floorCommand;
    command.unit = "/change";

    const int status = klBenchRun(argc, argv, { refresh, command });
    // The qualified name calls this class's close directly, without virtual dispatch.
    if (s_window)
        s_window->KLWindowController::close();
    // Deferred deletions normally wait for an event loop, and none runs after this point, so they
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document().setCentrePersonNavigation(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
