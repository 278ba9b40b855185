// The candidates of the quick entry of a person on the file of 100,000
// persons: the list loaded with an empty filter, one letter of a surname,
// and a full surname with a first name, each through the window's own path
// to its first rows shown (the filters to the first page of identifiers,
// the identifiers into the list's model, the texts of the first rows read;
// the rest comes after them, on the document's worker) against the whole
// candidates query run directly.
//
// Painted, in the program's main window: the quick entry of a person opened
// as its command opens it, a surname and a first name typed into its
// fields, to the end of the paint of the first rows of the candidates for
// them (the search's pause after the last keystroke taken out, with the
// paint of the typed text that the program does during it), against the
// same candidates query run directly and the same window painted again,
// timed in the same iterations (after each typed search has settled), as
// the runs of this window come on a machine that is faster or slower for
// seconds at a time.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"
#include "Saisie/NewIndi/KLNewIndiModel.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// The rows the list shows at once.
constexpr int kFirstRows = 20;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

struct Filtre {
    QString nom;
    QString prenoms;
};

// A person of the file, for the full filter.
const Filtre &personne()
{
    static const Filtre found = [] {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT n.Nom, i.Prenoms FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom "
                           "WHERE i.CodeID % 97 = 0 AND i.Prenoms <> '' ORDER BY i.CodeID LIMIT 1"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no person"));
        return Filtre { rs->stringForColumnIndex(0),
            rs->stringForColumnIndex(1).section(QLatin1Char(' '), 0, 0) };
    }();
    return found;
}

Filtre filtre(int kind)
{
    if (kind == 0)
        return {};
    if (kind == 1)
        return { personne().nom.left(1), {} };
    return personne();
}

qint64 s_found = 0;

void measureWindow(benchmark::State &state, int kind)
{
    const Filtre f = filtre(kind);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLNewIndiModel model(&document(), 0, nullptr);
        model.setFiltreNom(f.nom);
        model.setFiltrePrenoms(f.prenoms);
        // The window shows the first page of the candidates first, the rest
        // read after it on the document's worker, when no name is typed; a
        // typed name's candidates come whole.
        KLRequeteIndividus requete(&document());
        const int page = KLNewIndiModel::premierePageAPart(model.filtres())
            ? KLNewIndiWindowController::kPremierePage
            : 0;
        model.setCandidats(KLNewIndiModel::candidats(requete, model.filtres(), page));
        KLNewTemoinCandidatsModel list(&document());
        list.setCodesIndi(model.arrayCodesIndi());
        for (int row = 0; row < kFirstRows && row < list.rowCount(); ++row)
            s_found
                += list.data(list.index(row, KLNewTemoinCandidatsModel::ColumnDescription)).toString().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureQuery(benchmark::State &state, int kind)
{
    const Filtre f = filtre(kind);
    KLRequeteIndividus requete(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_found
            += requete.arrayDoublonsIDForName(f.nom, f.prenoms, KLIndividu::kSexeIndetermine, false).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// --- Painted, in the program's main window ----------------------------------------------

// The document in the program's main window, on a copy of its own.
MyDocument &shownDocument()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

// The quick entry of a person, opened once as the command "nouveauPersonnage"
// of the main window opens it.
KLNewIndiWindowController &entry()
{
    static KLNewIndiWindowController *found = [] {
        MyDocument &doc = shownDocument();
        KLBenchProgram::settle();
        doc.nouveauPersonnage();
        KLNewIndiWindowController *shown = nullptr;
        if (!KLBenchProgram::waitFor([&] { return doc.newIndiWinController() != nullptr; }, 10000))
            klBenchFail(QStringLiteral("the command opened no quick entry of a person"));
        // The window the command showed, and the controller that drives it.
        if (!KLBenchProgram::waitFor(
                [&] {
                    auto *window = qobject_cast<KLWindow *>(
                        KLBenchProgram::otherWindow(doc, "KLWindow", QStringLiteral("SaisieFlashWindow")));
                    shown = window ? qobject_cast<KLNewIndiWindowController *>(window->winController())
                                   : nullptr;
                    return shown != nullptr;
                },
                10000))
            klBenchFail(QStringLiteral("the quick entry of a person is not shown"));
        if (!KLBenchProgram::waitFor([&] { return !shown->isLoading() && !shown->isSearchPending(); }, 30000))
            klBenchFail(QStringLiteral("the quick entry's candidates never came (loading %1, pending %2)")
                            .arg(shown->isLoading())
                            .arg(shown->isSearchPending()));
        KLBenchProgram::settle();
        return shown;
    }();
    return *found;
}

QLineEdit &field(const char *name)
{
    static QHash<QString, QLineEdit *> fields;
    QLineEdit *&found = fields[QLatin1String(name)];
    if (!found)
        found = entry().window()->findChild<QLineEdit *>(QLatin1String(name));
    if (!found)
        klBenchFail(QStringLiteral("the quick entry has no field %1").arg(QLatin1String(name)));
    return *found;
}

// The search's pause after the last keystroke: the single-shot timer of the
// window's controller that waits 200 ms.
QTimer &pause()
{
    static QTimer *found = [] {
        for (QTimer *timer : entry().findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
            if (timer->isSingleShot() && timer->interval() == 200)
                return timer;
        klBenchFail(QStringLiteral("the quick entry has no search pause"));
        return static_cast<QTimer *>(nullptr);
    }();
    return *found;
}

QList<qint64> shownCodes()
{
    return entry().model()->arrayCodesIndi();
}

bool settled()
{
    return !entry().isSearchPending() && !entry().isLoading();
}

// Both fields emptied as a user empties them, the whole list back.
void clearFields()
{
    for (const char *name : { "textFieldPrenoms", "textFieldNom" }) {
        QLineEdit &f = field(name);
        if (f.text().isEmpty())
            continue;
        f.setFocus(Qt::OtherFocusReason);
        f.selectAll();
        QTest::keyClick(&f, Qt::Key_Backspace);
    }
    KLBenchProgram::settleWhen(
        [] {
            return field("textFieldNom").text().isEmpty() && field("textFieldPrenoms").text().isEmpty()
                && settled();
        },
        "the cleared filter");
    KLBenchProgram::settle();
}

void typeFilter(const Filtre &f)
{
    QLineEdit &nom = field("textFieldNom");
    nom.setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(&nom, f.nom);
    QLineEdit &prenoms = field("textFieldPrenoms");
    prenoms.setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(&prenoms, f.prenoms);
}

std::vector<double> s_paintedSeconds;
constexpr double kPaintedGoalSeconds = 0.15;

// The floor of the painted line: the same candidates query run directly,
// the texts of the rows shown read as the list reads them (a page), and the
// same window painted again.
double paintedFloorOnce(const Filtre &f)
{
    KLRequeteIndividus requete(&shownDocument());
    const auto start = KLBenchClock::now();
    const QList<qint64> ids
        = requete.arrayDoublonsIDForName(f.nom, f.prenoms, KLIndividu::kSexeIndetermine, false);
    s_found += requete.loadIndividusPourTextes(ids.mid(0, KLNewTemoinCandidatsModel::kPageRows)).size();
    KLBenchProgram::repaintLast(entry().window());
    return klBenchSeconds(KLBenchClock::now() - start);
}

void measurePainted(benchmark::State &state)
{
    const Filtre f = personne();
    // The first rows that filter shows, read once through the window itself.
    clearFields();
    typeFilter(f);
    KLBenchProgram::settleWhen(settled, "the candidates of the filter");
    const QList<qint64> expected = shownCodes().mid(0, kFirstRows);
    if (expected.isEmpty())
        klBenchFail(QStringLiteral("the filter shows no candidate"));
    QWidget *window = entry().window();
    for (auto _ : state) {
        clearFields();
        KLBenchProgram::beginPaints();
        // The keystrokes are timed; the pause after them is not: it is held
        // while the program does what it does during it (the fields painted
        // with the typed text), then ended at once.
        pause().setInterval(3600 * 1000);
        const auto start = KLBenchClock::now();
        typeFilter(f);
        const auto typed = KLBenchClock::now();
        KLBenchProgram::settle();
        if (!pause().isActive())
            klBenchFail(QStringLiteral("the typed filter started no search pause"));
        const auto searched = KLBenchClock::now();
        pause().setInterval(0);
        KLBenchClock::time_point shown {};
        KLBenchProgram::settleWhen(
            [&] {
                const bool there = !entry().isSearchPending()
                    && entry().candidats()->rowCount() >= expected.size()
                    && shownCodes().mid(0, expected.size()) == expected;
                if (there && shown == KLBenchClock::time_point {})
                    shown = KLBenchClock::now();
                return there;
            },
            "the first rows of the candidates");
        const auto end = KLBenchClock::now();
        const double seconds = klBenchSeconds(typed - start) + klBenchSeconds(end - searched);
        if (qEnvironmentVariableIsSet("KINLOOM_BENCH_NEWINDI_PHASES"))
            std::fprintf(stderr,
                "typed %.1f ms, first rows in the model %.1f ms, painted %.1f ms after the pause, loading "
                "%d, "
                "%d candidates\n",
                klBenchSeconds(typed - start) * 1000, klBenchSeconds(shown - searched) * 1000,
                klBenchSeconds(end - searched) * 1000, int(entry().isLoading()), int(shownCodes().size()));
        state.SetIterationTime(seconds);
        s_paintedSeconds.push_back(seconds);
        if (KLBenchProgram::paintedRegion(window).isEmpty())
            klBenchFail(QStringLiteral("the typed filter painted nothing"));
        KLBenchProgram::settleWhen(settled, "the whole candidates");
        klBenchPairedFloor(state, paintedFloorOnce(f));
    }
    pause().setInterval(200);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    entry();

    std::vector<KLBenchPair> pairs;
    KLBenchPair painted;
    painted.title = "quick-entry candidates, surname and first name typed, first rows painted, 100k persons";
    painted.floorTitle
        = "the whole candidates query and the shown rows' texts read directly, the same window painted";
    painted.goal = 1.5;
    painted.measure = measurePainted;
    painted.floorInMeasure = true;
    painted.repetitions = 5;
    painted.unit = "/load";
    pairs.push_back(painted);
    const char *titles[] = { "quick-entry candidates, empty filter, first rows shown, 100k persons",
        "quick-entry candidates, one letter of a surname, first rows shown, 100k persons",
        "quick-entry candidates, surname and first name, first rows shown, 100k persons" };
    for (int kind = 0; kind < 3; ++kind) {
        KLBenchPair pair;
        pair.title = titles[kind];
        pair.floorTitle = "the whole candidates query run directly";
        pair.goal = 1.5;
        pair.measure = [kind](benchmark::State &s) { measureWindow(s, kind); };
        pair.floor = [kind](benchmark::State &s) { measureQuery(s, kind); };
        pair.repetitions = 5;
        pair.unit = "/load";
        pairs.push_back(pair);
    }
    const int result = klBenchRun(argc, argv, pairs);
    if (!s_paintedSeconds.empty()) {
        std::sort(s_paintedSeconds.begin(), s_paintedSeconds.end());
        const double median = s_paintedSeconds[s_paintedSeconds.size() / 2];
        std::printf("quick-entry typed filter painted: median %.1f ms, worst %.1f ms, goal %.0f ms: %s\n",
            median * 1000, s_paintedSeconds.back() * 1000, kPaintedGoalSeconds * 1000,
            median <= kPaintedGoalSeconds ? "met" : "not met");
    }
    // The window goes as the user cancels it.
    if (QPushButton *cancel = entry().btnAnnuler()) {
        QTest::mouseClick(cancel, Qt::LeftButton);
        KLBenchProgram::waitFor([] { return !shownDocument().newIndiWinController(); }, 10000);
    }
    return result;
}
