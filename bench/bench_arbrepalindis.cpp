// The tree window's persons palette on the grouped descendancy the tree
// benchmarks build from the file of 100,000 persons (about 10,000 rows; the
// counts are printed): filling the palette from the tree (rows made,
// sorted, listed and counted), against the same person snapshots collected
// and sorted in a plain loop; and a surname search (the rows filtered, the
// list reset, the chart's selection and the count shown again), against
// the same snapshots filtered by the same prefix in a plain loop. Goals:
// within 2x of the floor, and a search under 50 ms once the list is laid
// out and painted again (printed at the end).
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/KLPaletteArbreIndividusModel.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using namespace KLBenchArbres;

// Null until the first window() call, and null again once the window is destroyed: a QPointer
// follows its object, which lets window() notice a window that closes while it is still loading.
QPointer<KLArbreWindowController> s_window;
// Sums the results of the runs and is printed at the end of main, so the work timed has a visible
// use and cannot be dropped by the compiler.
qint64 s_seen = 0;
// The surname searched: the first letters of the ancestor's surname.
QString s_nom;
// One time per search iteration, from the start of the search until the events it caused have been
// handled; longer than the time given to the benchmark state.
std::vector<double> s_searchSeconds;
constexpr double kSearchGoalSeconds = 0.05;

// Opens the window on the first call and returns the same one afterwards. The document's centre
// person must be set before that first call, as main does.
KLArbreWindowController &window()
{
    if (!s_window) {
        s_window = KLArbreWindowController::openForDocument(document(), treeOptions(17));
        // The tree is loaded while events are handled, so they are run in slices of at most 5 ms
        // until it reports itself loaded. The pointer is tested again on each turn because
        // handling events may destroy the window.
        while (s_window && !(s_window->arbre() && s_window->arbre()->isLoaded()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!s_window)
            klBenchFail(QStringLiteral("the tree window closed before its tree was built"));
        // Runs what the load left queued, so that it does not fall into the first measure.
        QCoreApplication::processEvents();
    }
    return *s_window;
}

KLPaletteArbreIndividusController &palette()
{
    // The cast gives null both for a missing palette and for one of another class; either stops
    // the benchmark.
    auto *found = qobject_cast<KLPaletteArbreIndividusController *>(window().paletteIndividus());
    if (!found)
        klBenchFail(QStringLiteral("the tree window has no persons palette"));
    return *found;
}

// The floor's rows: the snapshot and its box, nothing made from them.
struct Snapshot {
    // Not owned: valid only while the tree keeps the person, so a snapshot must not outlive the
    // tree it was taken from.
    const KLIndividuArbre *individu;
    qint64 caseID;
};

// Gives one row per person frame and not per box: a box with two such frames gives two rows with
// the same caseID. Frames without a person, or whose person has a codeID of 0 or less, give none.
std::vector<Snapshot> snapshots()
{
    std::vector<Snapshot> out;
    for (const auto &box : window().arbre()->arrCasesIndi())
        for (const auto &frame : box->arrayFrames())
            if (const auto *texte = dynamic_cast<const KLArbreFrameIndividu *>(frame.get()))
                if (texte->individu() && texte->individu()->codeID() > 0)
                    out.push_back({ texte->individu().get(), box->caseID() });
    return out;
}

const QString &nomTri(const Snapshot &s)
{
    // Something lasting to refer to when a person has no name, since the function returns a
    // reference. Such persons sort ahead of the named ones.
    static const QString none;
    return s.individu->nomArbre() ? s.individu->nomArbre()->nomTri() : none;
}

// Orders by surname, then given names, then person, then box. The last key settles a person
// present several times: in boxes 4 and 9, the row of box 4 comes first.
void sortSnapshots(std::vector<Snapshot> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Snapshot &a, const Snapshot &b) {
        if (const int c = nomTri(a).compare(nomTri(b)); c != 0)
            return c < 0;
        if (const int c = a.individu->prenoms().compare(b.individu->prenoms()); c != 0)
            return c < 0;
        if (a.individu->codeID() != b.individu->codeID())
            return a.individu->codeID() < b.individu->codeID();
        return a.caseID < b.caseID;
    });
}

void measureFill(benchmark::State &state)
{
    // Fetched before the loop, so that finding the palette, or opening its window, is never timed.
    KLPaletteArbreIndividusController &p = palette();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        p.loadContenu();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += p.model()->rowCount();
        // Handles the events the fill has queued outside the time, so the next iteration does not
        // start with them pending.
        QCoreApplication::processEvents();
    }
}

void floorFill(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        // The walk through the tree's boxes is inside the time, because the palette's fill starts
        // from the tree too.
        std::vector<Snapshot> rows = snapshots();
        sortSnapshots(rows);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += qint64(rows.size());
    }
}

// Takes two times per iteration: the search alone goes to the benchmark state and is compared with
// the floor, the search with its events goes to s_searchSeconds for the 50 ms goal.
void measureSearch(benchmark::State &state)
{
    KLPaletteArbreIndividusController &p = palette();
    p.loadContenu();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // The text is entered before the clock starts, so the time holds the search and not the
        // field's own update.
        p.outlets().nom->setText(s_nom);
        const auto start = KLBenchClock::now();
        // Called directly instead of waiting for the event loop: the rows are already filtered
        // when it returns, as main relies on when it reads rowsShown() straight after.
        p.delayedLoadListeIndis();
        const auto searched = KLBenchClock::now();
        // The list laid out and painted again, for the search as the user sees it.
        QCoreApplication::processEvents();
        state.SetIterationTime(klBenchSeconds(searched - start));
        s_searchSeconds.push_back(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += p.model()->rowCount();
        // Clears the search outside both times, so that each iteration filters the whole list
        // again and not the rows left by the previous one.
        p.effacerCriteres();
        QCoreApplication::processEvents();
    }
}

void floorSearch(benchmark::State &state)
{
    // Collected and sorted once, outside the time: a search filters rows that already exist. The
    // pointers in kept refer into this vector, which must not change during the loop.
    std::vector<Snapshot> rows = snapshots();
    sortSnapshots(rows);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        // Converted inside the time, as part of a search. startsWith is case-sensitive, so "Dup"
        // left as typed would not find the sort name "DUPONT".
        const QString prefixe = KLStringCat::upperCaseNoDiacritic(s_nom);
        std::vector<const Snapshot *> kept;
        // Room for the case where every row matches, so push_back never has to move the vector.
        kept.reserve(rows.size());
        for (const Snapshot &s : rows)
            if (nomTri(s).startsWith(prefixe))
                kept.push_back(&s);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += qint64(kept.size());
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    // The application database holds the palette layout of tree windows.
    KLAppSupport support(
        environment.newScratchFolder(QStringLiteral("appdb")) + QStringLiteral("/internalDb.sqlite"));
    // The controller class is given the address of a local object, so it is cleared again before
    // main returns.
    KLAppController::setAppSupport(&support);
    if (!support.connectDbPreferencesApplication(false))
        klBenchFail(QStringLiteral("no application database"));
    KLAppControllerServices services;
    auto controller = std::make_unique<KLAppController>(services, KLUserDefaults::standardUserDefaults());
    document();
    subjects();
    // The window starts from the options stored for its kind.
    treeOptions(17).saveOptionsArbre(*controller);
    document().setCentrePersonNavigation(&centre());
    // Set before palette() opens the window, because the descendancy is built from this person.
    centre().id = subjects().ancestor;
    // Must come before the window is opened, which happens in the palette() call below.
    KLArbreWindowController::setDefaultTimings({ 0, 0, 0, 0, 0, 0 });
    KLPaletteArbreIndividusController &p = palette();
    p.loadContenu();
    if (p.model()->rowsTotal() == 0)
        klBenchFail(QStringLiteral("the persons palette lists no one"));
    // The person of the first row listed, whoever that is, used only as a fallback for the
    // searched letters. The reference is last used before the search below changes the list.
    const KLIndividuArbre &ancestor = *p.model()->liste().lignes().first().individu;
    for (const auto &ligne : p.model()->liste().lignes())
        if (ligne.codeID == subjects().ancestor) {
            // "DUPONT" gives "DUP". A person without a name leaves the string empty, which the
            // fallback below then fills.
            s_nom = ligne.individu->nomArbre() ? ligne.individu->nomArbre()->nom().left(3) : QString();
            break;
        }
    if (s_nom.isEmpty())
        s_nom = ancestor.nomArbre() ? ancestor.nomArbre()->nom().left(3) : QStringLiteral("A");
    // One search outside the measures, to print how many rows the letters keep; the criteria are
    // cleared again before the benchmarks start.
    p.outlets().nom->setText(s_nom);
    p.delayedLoadListeIndis();
    std::printf("persons palette of a tree of %lld boxes: %lld rows; \"%s\" lists %lld\n",
        static_cast<long long>(window().arbre()->arrCasesIndi().size()),
        static_cast<long long>(p.model()->rowsTotal()), qPrintable(s_nom),
        static_cast<long long>(p.model()->rowsShown()));
    p.effacerCriteres();

    KLBenchPair fill;
    fill.title = "tree window's persons palette, grouped descendancy: filled from the tree";
    fill.floorTitle = "the same snapshots collected and sorted in a plain loop";
    fill.goal = 2;
    fill.measure = measureFill;
    fill.floor = floorFill;
    fill.unit = "/fill";

    KLBenchPair search;
    search.title = "tree window's persons palette, grouped descendancy: a surname search";
    search.floorTitle = "the same snapshots filtered by the prefix in a plain loop";
    search.goal = 2;
    search.measure = measureSearch;
    search.floor = floorSearch;
    search.unit = "/search";

    const int status = klBenchRun(argc, argv, { fill, search });
    if (!s_searchSeconds.empty()) {
        std::sort(s_searchSeconds.begin(), s_searchSeconds.end());
        // The middle of the sorted times: the third of 5, and with an even count the upper of the
        // two middle ones, such as the third of 4.
        const double median = s_searchSeconds.at(s_searchSeconds.size() / 2);
        std::printf("search with the list painted: median %.2f ms over %zu, goal under %.0f ms: %s\n",
            median * 1000, s_searchSeconds.size(), kSearchGoalSeconds * 1000,
            median < kSearchGoalSeconds ? "met" : "MISSED");
    }
    // The qualified call runs the base class's close() even if the tree window's class overrides
    // it.
    if (s_window)
        s_window->KLWindowController::close();
    // Objects given to deleteLater() are destroyed here, while the document, the controller and
    // the application database still exist. The lines below then take these down, the controller
    // before the database it may use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document().setCentrePersonNavigation(nullptr);
    controller.reset();
    KLAppController::setAppSupport(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
