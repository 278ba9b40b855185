// The individuals palette's load on the file of 100,000 persons: the
// unfiltered list by name and one quick-search keystroke (a surname
// prefix). Painted lines time them in the program's main window, from the
// click on the clearing button to the paint of the first rows, and from a
// keystroke in the quick-search field to the paint of the list with its new
// rows, against the same search run directly and the same widgets painted
// again. The data-side lines time the palette's path without widgets
// (criteria to identifiers, the identifiers into the list's model, the
// texts of the first rows shown read) against the same search run directly.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "MainDocument/Palettes/KLIndividusFiltres.h"
#include "MainDocument/Palettes/KLListeIndisModel.h"
#include "MainDocument/Palettes/KLPaletteListeIndis.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// The rows a palette shows at once.
constexpr int kFirstRows = 30;

// Every timed fill of the painted line, for its goal in milliseconds: the
// first rows of the whole file painted within 100 ms of the click.
std::vector<double> s_paintedFillSeconds;
constexpr double kFillGoalSeconds = 0.1;

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

KLPaletteListeIndisController &palette()
{
    static KLPaletteListeIndisController *found = [] {
        auto *shown = dynamic_cast<KLPaletteListeIndisController *>(
            document().documentWindow()->paletteWithName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS")));
        if (!shown || !shown->isPaletteVisible())
            klBenchFail(QStringLiteral("the main window shows no individuals palette"));
        return shown;
    }();
    return *found;
}

const QString &prefix()
{
    static const QString text = [] {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT NomUCD FROM Noms WHERE CodeID % 97 = 0 ORDER BY CodeID LIMIT 1"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no surname"));
        return rs->stringForColumnIndex(0).left(3);
    }();
    return text;
}

KLIndividusCriteresValues criteres(bool keystroke)
{
    KLIndividusCriteresValues values;
    if (keystroke)
        values.nom = prefix();
    return values;
}

qint64 s_found = 0;

void measurePalette(benchmark::State &state, bool keystroke)
{
    const KLIndividusCriteresValues values = criteres(keystroke);
    const KLIndividusFiltresContexte contexte
        = KLIndividusFiltresContexte::forDocument(document(), {}, 100000);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLListeIndisModel model;
        model.setDocument(&document());
        // The whole file comes by its first page, the rest later.
        const auto ids = keystroke ? KLPaletteListeIndis::identifiants(&document(), values, contexte)
                                   : KLResult<QList<qint64>>(KLPaletteListeIndis::premieresLignes(
                                       &document(), values, KLPaletteListeIndisController::kPremierePage));
        if (!ids || ids.value().isEmpty())
            klBenchFail(QStringLiteral("the palette's search failed"));
        model.setCodeIDs(ids.value());
        for (int row = 0; row < kFirstRows && row < model.rowCount(); ++row)
            s_found += model.data(model.index(row, KLListeIndisModel::ColumnDescription)).toString().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureSearch(benchmark::State &state, bool keystroke)
{
    const KLIndividusCriteresValues values = criteres(keystroke);
    const KLIndividusFiltresContexte contexte
        = KLIndividusFiltresContexte::forDocument(document(), {}, 100000);
    KLRequeteIndividus requete(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        if (keystroke) {
            const auto ids = KLIndividusFiltres::rechercher(&document(), values, contexte);
            s_found += ids ? ids.value().size() : 0;
        } else {
            s_found += requete.arrayCodeIDIndividusWithParams(KLPaletteListeIndis::paramsForTri(0)).size();
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The list as the palette's model holds it.
const QList<qint64> &listed()
{
    return palette().model()->codeIDs();
}

// The quick-search field holding text, its search done and painted.
void typeInField(const QString &text, const QList<qint64> &expected)
{
    QLineEdit *field = palette().widgets().txtFieldNom;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
    KLBenchProgram::settleWhen(
        [&] {
            return field->text() == text && !palette().timerRecherche()->isActive()
                && !palette().rechercheEnCours() && listed() == expected;
        },
        "the quick search's list");
}

QList<qint64> searched(const QString &nom)
{
    KLIndividusCriteresValues values = palette().criteres().values();
    values.nom = nom;
    const auto ids = KLPaletteListeIndis::identifiants(
        &document(), values, KLIndividusFiltresContexte::forDocument(document(), {}, 100000));
    if (!ids)
        klBenchFail(QStringLiteral("the search failed"));
    return ids.value();
}

// The keystroke that completes the surname prefix, to the paint of the list
// with its new rows. The quick search's pause after the last keystroke (a
// wait, no work) is taken out.
void measurePaintedKeystroke(benchmark::State &state)
{
    palette().timerRecherche()->setInterval(0);
    const QString before = prefix().left(prefix().size() - 1);
    const QList<qint64> shownBefore = searched(before);
    const QList<qint64> shownAfter = searched(prefix());
    QLineEdit *field = palette().widgets().txtFieldNom;
    for (auto _ : state) {
        typeInField(before, shownBefore);
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        QTest::keyClick(field, prefix().back().toLatin1());
        const QRegion painted = KLBenchProgram::settleWhen(
            [&] { return !palette().rechercheEnCours() && listed() == shownAfter; }, "the new rows");
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("a keystroke painted nothing"));
    }
    palette().timerRecherche()->setInterval(200);
}

void measurePaintedSearchFloor(benchmark::State &state)
{
    const KLIndividusCriteresValues values = criteres(true);
    const KLIndividusFiltresContexte contexte
        = KLIndividusFiltresContexte::forDocument(document(), {}, 100000);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const auto ids = KLIndividusFiltres::rechercher(&document(), values, contexte);
        s_found += ids ? ids.value().size() : 0;
        KLBenchProgram::repaintLast(document());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The click on the clearing button, from the list of a surname prefix to
// the paint of the first rows of the whole file by name; the rest is waited
// for outside the clock.
void measurePaintedFill(benchmark::State &state)
{
    palette().timerRecherche()->setInterval(0);
    const QList<qint64> shownBefore = searched(prefix());
    const QList<qint64> first = KLPaletteListeIndis::premieresLignes(
        &document(), criteres(false), KLPaletteListeIndisController::kPremierePage);
    QToolButton *clear = palette().widgets().boutonRazCriteres;
    for (auto _ : state) {
        typeInField(prefix(), shownBefore);
        KLBenchProgram::beginPaints();
        const auto start = KLBenchClock::now();
        QTest::mouseClick(clear, Qt::LeftButton);
        const QRegion painted = KLBenchProgram::settleWhen(
            [&] { return listed().size() >= first.size() && listed().mid(0, first.size()) == first; },
            "the first rows");
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_paintedFillSeconds.push_back(seconds);
        if (painted.isEmpty())
            klBenchFail(QStringLiteral("the fill painted nothing"));
        KLBenchProgram::settleWhen([&] { return !palette().rechercheEnCours(); }, "the whole list");
        if (listed().size() != palette().nombreIndisTotal())
            klBenchFail(QStringLiteral("the whole list did not come"));
    }
    palette().timerRecherche()->setInterval(200);
}

void measurePaintedFillFloor(benchmark::State &state)
{
    KLDatabase &db = *document().connection();
    const QString sql = QStringLiteral(
        "SELECT CodeID FROM Individus ORDER BY NomTri, PrenomsUCD, MainEventNaissanceTri, MainEventDecesTri, "
        "CodeID LIMIT ?");
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        auto rs = db.executeQuery(sql, { KLPaletteListeIndisController::kPremierePage });
        while (rs && rs->next())
            s_found += rs->longLongIntForColumnIndex(0);
        KLBenchProgram::repaintLast(document());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    palette();

    KLBenchPair paintedFill;
    paintedFill.title = "individuals palette filled by name, first rows painted, 100k persons";
    paintedFill.floorTitle = "the first page's query run directly, the same widgets painted";
    // Its goal is in milliseconds (below); the ratio is shown beside it.
    paintedFill.goal = 0;
    paintedFill.measure = measurePaintedFill;
    paintedFill.floor = measurePaintedFillFloor;
    paintedFill.repetitions = 5;
    paintedFill.unitsPerIteration = 1;
    paintedFill.unit = "/load";

    KLBenchPair paintedKeystroke = paintedFill;
    paintedKeystroke.title = "individuals palette, one quick-search keystroke, painted, 100k persons";
    paintedKeystroke.floorTitle = "the same search run directly, the same widgets painted";
    paintedKeystroke.goal = 1.5;
    paintedKeystroke.measure = measurePaintedKeystroke;
    paintedKeystroke.floor = measurePaintedSearchFloor;

    KLBenchPair fill;
    fill.title = "individuals palette filled by name, first rows shown, 100k persons";
    fill.floorTitle = "the whole list's query run directly";
    fill.goal = 1.5;
    fill.measure = [](benchmark::State &s) { measurePalette(s, false); };
    fill.floor = [](benchmark::State &s) { measureSearch(s, false); };
    fill.repetitions = 7;
    fill.unitsPerIteration = 1;
    fill.unit = "/load";

    KLBenchPair keystroke = fill;
    keystroke.title = "individuals palette, one quick-search keystroke, 100k persons";
    keystroke.floorTitle = "the same search run directly";
    keystroke.measure = [](benchmark::State &s) { measurePalette(s, true); };
    keystroke.floor = [](benchmark::State &s) { measureSearch(s, true); };
    const int status = klBenchRun(argc, argv, { paintedFill, paintedKeystroke, fill, keystroke });
    if (!s_paintedFillSeconds.empty()) {
        std::sort(s_paintedFillSeconds.begin(), s_paintedFillSeconds.end());
        const double median = s_paintedFillSeconds.at(s_paintedFillSeconds.size() / 2);
        std::printf("individuals palette filled by name, first rows painted: median %.1f ms over %zu fills, "
                    "goal <= %.0f ms: %s\n",
            median * 1000, s_paintedFillSeconds.size(), kFillGoalSeconds * 1000,
            median <= kFillGoalSeconds ? "met" : "MISSED");
    }
    return status;
}
