// The search page of the merge window on the generated 100,000-person file:
// the centre person's potential duplicates (the one-person duplicate search
// and its sorted view) and the list of all the persons of the centre
// person's sex or of unknown sex, sorted by surname, first names, birth and
// death (the query engine). The centre person has no look-alike in that
// file, so that opening the page makes both lists, as the user's pop-up
// would otherwise. Against a floor made in the same run: the
// descriptor query that the duplicate search starts from and the same
// sorted identifiers, each read raw.
//
// Usage: bench_fusionrecherche [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Doublons/KLFusionRecherche.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

#include <cstdio>
#include <cstdlib>

namespace
{

constexpr double kGoal = 2;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

qint64 s_centre = 0;
qint64 s_sexe = 0;
qint64 s_seen = 0;

// The centre person: a man in the middle of the file.
void setCentre()
{
    if (s_centre)
        return;
    auto rs = document().connection()->executeQuery(QStringLiteral(
        "SELECT CodeID, Sexe FROM Individus WHERE Sexe = 109 ORDER BY CodeID LIMIT 1 OFFSET 20000"));
    if (!rs || !rs->next()) {
        std::fprintf(stderr, "bench_fusionrecherche: no centre person\n");
        std::exit(1);
    }
    s_centre = rs->longLongIntForColumnIndex(0);
    s_sexe = rs->longLongIntForColumnIndex(1);
    document().navigation()->loadPCWithCodeID(s_centre, false);
}

void measurePotentiels(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLFusionRecherche recherche(&document());
        recherche.showDoublonsPotentiels();
        benchmark::DoNotOptimize(recherche.arrayCodesIndi().size());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureTous(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLFusionRecherche recherche(&document());
        recherche.showAllIndi(QString(), QString());
        benchmark::DoNotOptimize(recherche.arrayCodesIndi().size());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measurePage(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLFusionRecherche recherche(&document());
        recherche.showDoublonsPotentiels();
        if (recherche.liste() != KLFusionRecherche::kTousLesIndividus)
            recherche.showAllIndi(QString(), QString());
        benchmark::DoNotOptimize(recherche.arrayCodesIndi().size());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The six columns of every person's descriptor, read raw.
void readDescripteurs()
{
    auto rs = document().connection()->executeQuery(QStringLiteral(
        "SELECT CodeID, CodePere, CodeMere, MainEventNaissanceTri, MainEventDecesTri, Sexe FROM Individus "
        "ORDER BY CodeID"));
    while (rs && rs->next()) {
        s_seen += rs->longLongIntForColumnIndex(0) + rs->longLongIntForColumnIndex(1)
            + rs->longLongIntForColumnIndex(2) + qint64(rs->doubleForColumnIndex(3))
            + qint64(rs->doubleForColumnIndex(4)) + rs->longLongIntForColumnIndex(5);
    }
}

// The identifiers of the same list in the same order, read raw.
void readIdentifiants()
{
    QList<qint64> ids;
    auto rs = document().connection()->executeQuery(
        QStringLiteral("SELECT CodeID FROM Individus WHERE Sexe = ? OR Sexe = 63 "
                       "ORDER BY NomTri, Prenoms, MainEventNaissanceTri, MainEventDecesTri"),
        { QVariant::fromValue(s_sexe) });
    while (rs && rs->next()) {
        const qint64 id = rs->longLongIntForColumnIndex(0);
        if (id != s_centre)
            ids << id;
    }
    s_seen += ids.size();
}

void floorPotentiels(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        readDescripteurs();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void floorTous(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        readIdentifiants();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void floorPage(benchmark::State &state)
{
    setCentre();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        readDescripteurs();
        readIdentifiants();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

KLBenchPair pair(const char *title, const char *floorTitle, void (*measure)(benchmark::State &),
    void (*floor)(benchmark::State &), double goal = kGoal)
{
    KLBenchPair p;
    p.title = title;
    p.floorTitle = floorTitle;
    p.goal = goal;
    p.measure = measure;
    p.floor = floor;
    p.repetitions = 5;
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const int status = klBenchRun(argc, argv,
        { pair("merge search page (both lists), 100k persons",
              "descriptor query and sorted identifiers read raw", measurePage, floorPage),
            // The parts, for the record: the duplicate search (with the list
            // it falls back on) does far more than read its descriptors.
            pair("potential duplicates (none: the fallback list), 100k persons", "descriptor query read raw",
                measurePotentiels, floorPotentiels, 0),
            pair("all persons of the centre person's sex, sorted, 100k persons",
                "sorted identifiers read raw", measureTous, floorTous) });
    std::printf("values read by the floors: %lld\n", static_cast<long long>(s_seen));
    return status;
}
