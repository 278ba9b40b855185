// Loads of the six-generation dynamic tree around random persons of the file
// of 100,000 persons: each load reads the centre person and, box by box, the
// ancestors of the next five generations; against a floor of the same 63
// boxes read by direct indexed statements of one person each.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRandom.h"
#include "support/KLBenchRunner.h"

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
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

const std::vector<qint64> &persons()
{
    return KLBenchFamily::openedPackagePersons(KLBenchFamily::kLarge);
}

qint64 s_seen = 0;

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
// parents of each box taken from the row of its child.
void measureFloor(benchmark::State &state)
{
    KLDatabase &db = *document().connection();
    const QString sql = QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?");
    KLBenchRandom random(49);
    for (auto _ : state) {
        const qint64 target = persons()[size_t(random.below(int(persons().size())))];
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
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();
    persons();

    KLBenchPair load;
    load.title = "dynamic tree, six generations around a random person, 100k persons";
    load.floorTitle = "the same 63 boxes read by indexed statements";
    load.goal = 2;
    load.measure = measureLoad;
    load.floor = measureFloor;
    load.repetitions = 5;
    load.unit = "/load";
    return klBenchRun(argc, argv, { load });
}
