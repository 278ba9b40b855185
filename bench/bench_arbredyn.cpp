// Loads of the six-generation dynamic tree around random persons of the file
// of 100,000 persons: each load reads the centre person and, box by box, the
// ancestors of the next five generations; against a floor of the same 63
// boxes read by direct indexed statements of one person each. The painted
// line moves the centre person with the tree's tab shown in the program's
// main window, to the end of the paint of the tree and of the summary
// palette shown beside it (the floor reads the summary's rows too, and
// paints the same widgets again); the data side loads a tree of its own.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"
#include "support/KLBenchSummaryFloor.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/ArbreDyn/KLGestionArbreDyn.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <array>
#include <vector>

namespace
{

MyDocument &document()
{
    static const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    return KLBenchProgram::openedDocument(package);
}

const std::vector<qint64> &persons()
{
    return KLBenchProgram::openedPersons(document());
}

qint64 s_seen = 0;

// A move of the centre person as a click on a box of the shown tree makes
// it, to the end of the paint.
void measurePaintedMove(benchmark::State &state)
{
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLArbreDynNbGen"));
    document().afficheAscendanceDynamique();
    KLBenchProgram::settle();
    KLBenchProgram::measurePaintedMoves(
        state, document(), 49, [](KLIndiNavigation &navigation) { s_seen += navigation.indiCentralID(); });
}

void measureLoad(benchmark::State &state)
{
    KLUserDefaults::standardUserDefaults().setInteger(2, QStringLiteral("KLArbreDynNbGen"));
    KLIndiNavigation &navigation = *document().navigation();
    KLBenchRandom random(49);
    for (auto _ : state) {
        const qint64 target = persons()[size_t(random.below(int(persons().size())))];
        navigation.loadPCWithCodeID(target, false);
        // A tree of its own, not following the navigation: only the timed
        // load reads the boxes.
        KLGestionArbreDyn tree(document());
        tree.invalidate();
        const auto start = KLBenchClock::now();
        tree.changePC();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        for (int j = 0; j < KLGestionArbreDyn::nbCases; ++j)
            s_seen += tree.indi(j) ? tree.indi(j)->codeID() : 0;
    }
}

// The same boxes by their index: one statement per present person, the
// parents of each box taken from the row of its child. Painted, the move
// also shows the centre person's summary when its palette is open.
void measureFloor(benchmark::State &state, bool painted)
{
    KLDatabase &db = *document().connection();
    const bool summary = painted && KLBenchProgram::summaryShown(document());
    const QString sql = QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?");
    KLBenchRandom random(49);
    std::size_t moves = 0;
    for (auto _ : state) {
        // Painted, the persons and the paints of the measured moves.
        const qint64 replayed = painted ? KLBenchProgram::replayMove(moves++) : 0;
        const qint64 target
            = replayed > 0 ? replayed : persons()[size_t(random.below(int(persons().size())))];
        const auto start = KLBenchClock::now();
        std::array<qint64, 127> ids {};
        ids[0] = target;
        for (int j = 0; j < KLGestionArbreDyn::nbCases; ++j) {
            if (ids[j] <= 0)
                continue;
            auto rs = db.executeQuery(sql, { ids[j] });
            if (rs && rs->next()) {
                ids[2 * j + 1] = rs->longLongIntForColumn(QStringLiteral("CodePere"));
                ids[2 * j + 2] = rs->longLongIntForColumn(QStringLiteral("CodeMere"));
                s_seen += rs->stringForColumn(QStringLiteral("Prenoms")).size();
            }
        }
        if (summary)
            s_seen += KLBenchSummaryFloor::read(db, target);
        if (painted)
            KLBenchProgram::repaintLast(document());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    document();
    persons();

    KLBenchPair painted;
    painted.title = "dynamic tree shown, move to a random person, painted, 100k persons";
    painted.floorTitle
        = "the same 63 boxes and the summary's rows read by statements, the same widgets painted";
    painted.goal = 2;
    painted.measure = measurePaintedMove;
    painted.floor = [](benchmark::State &state) { measureFloor(state, true); };
    painted.repetitions = 5;
    painted.unit = "/move";

    KLBenchPair load = painted;
    load.title = "dynamic tree, six generations around a random person, data side, 100k persons";
    load.floorTitle = "the same 63 boxes read by indexed statements";
    load.measure = measureLoad;
    load.floor = [](benchmark::State &state) { measureFloor(state, false); };
    load.unit = "/load";
    return klBenchRun(argc, argv, { painted, load });
}
