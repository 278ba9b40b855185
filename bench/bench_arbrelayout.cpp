// The layout of tree charts loaded from the file of 100,000 persons: a
// grouped descendancy of about 10,000 boxes and an ascendancy of 14
// generations, each laid out by the tree builder (rows sorted, boxes sized,
// the first pass, the centring) against the plainest layout of the same
// boxes: each row's boxes side by side, the rows one under the other. The
// builder's growth is measured too: each chart against a chart of about
// half its boxes (one generation less).
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreDescendance.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "MainDocument/MyDocument.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

using namespace KLBenchArbres;

constexpr double kMarge = 20;
constexpr double kEspaceCases = 10;
constexpr double kEspaceGenerations = 30;

qint64 s_seen = 0;

// A tree loaded once through the loader, kept for every run.
struct Chart {
    std::unique_ptr<KLArbre> arbre;
    bool ascendance = false;
    qint64 boxes() const { return arbre->arrCasesIndi().size(); }
};

Chart load(bool ascendance, bool half)
{
    const Subjects &s = subjects();
    document().setCentrePersonNavigation(&centre());
    centre().id = ascendance ? s.deepest : s.ancestor;
    KLArbreInfo infos = ascendance
        ? treeOptions(0, half ? kAscendanceGenerations - 1 : kAscendanceGenerations)
        : treeOptions(
            17, kAscendanceGenerations, half ? s.descendanceGenerations - 1 : s.descendanceGenerations);
    infos.setMargeFenetre(kMarge);
    infos.setEspaceEntreCases(kEspaceCases);
    infos.setEspaceEntreGenerations(kEspaceGenerations);
    Chart chart;
    chart.ascendance = ascendance;
    if (ascendance)
        chart.arbre = std::make_unique<KLArbreAscendanceComplet>(nullptr, nullptr, infos);
    else
        chart.arbre = std::make_unique<KLArbreDescendanceGroupe>(nullptr, nullptr, infos);
    const auto loaded = ascendance ? chart.arbre->indisLoader()->loadCasesIndividusAscendance()
                                   : chart.arbre->indisLoader()->loadCasesIndividusDescendance();
    if (!loaded.ok())
        klBenchFail(QStringLiteral("the load failed: ") + loaded.error().detail);
    document().setCentrePersonNavigation(nullptr);
    std::fprintf(stderr, "%s%s: %lld boxes in %lld rows\n", ascendance ? "ascendancy" : "descendancy",
        half ? " (one generation less)" : "", static_cast<long long>(chart.boxes()),
        static_cast<long long>(chart.arbre->arrayGenerations().size()));
    return chart;
}

Chart &chart(bool ascendance, bool half)
{
    static Chart charts[2][2]
        = { { load(false, false), load(false, true) }, { load(true, false), load(true, true) } };
    return charts[ascendance][half];
}

void layOut(Chart &c)
{
    if (c.ascendance)
        c.arbre->builder()->construireArbreAscendance();
    else
        c.arbre->builder()->construireArbreDescendance();
}

void measureLayout(benchmark::State &state, bool ascendance, bool half)
{
    Chart &c = chart(ascendance, half);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        layOut(c);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(c.arbre->arrCasesIndi().last()->tempFrame().x());
    }
}

// The floor: every row's boxes side by side from the margin, the rows one
// under the other, each as high as its highest box.
void floorLayout(benchmark::State &state, bool ascendance)
{
    Chart &c = chart(ascendance, false);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        double y = kMarge;
        for (const auto &row : c.arbre->arrayGenerations()) {
            double x = kMarge;
            double hauteur = 0;
            for (const auto &box : row->arrayCases()) {
                QRectF frame = box->tempFrame();
                frame.moveTo(x, y);
                box->setTempFrame(frame);
                x += frame.width() + kEspaceCases;
                hauteur = std::max(hauteur, frame.height());
            }
            y += hauteur + kEspaceGenerations;
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(y);
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();
    for (const bool ascendance : { false, true })
        for (const bool half : { false, true })
            chart(ascendance, half);

    KLBenchPair descendance;
    descendance.title = "grouped descendancy of about 10,000 boxes laid out, 100k persons";
    descendance.floorTitle = "each row packed side by side, rows one under the other";
    descendance.goal = 20;
    descendance.measure = [](benchmark::State &state) { measureLayout(state, false, false); };
    descendance.floor = [](benchmark::State &state) { floorLayout(state, false); };
    descendance.unit = "/tree";

    KLBenchPair ascendance = descendance;
    ascendance.title = "ascendancy of 14 generations laid out, 100k persons";
    ascendance.measure = [](benchmark::State &state) { measureLayout(state, true, false); };
    ascendance.floor = [](benchmark::State &state) { floorLayout(state, true); };

    KLBenchPair descendanceGrowth = descendance;
    descendanceGrowth.title = "grouped descendancy laid out, against one generation less";
    descendanceGrowth.floorTitle = "the same layout of the smaller chart";
    descendanceGrowth.goal = 2.5;
    descendanceGrowth.floor = [](benchmark::State &state) { measureLayout(state, false, true); };

    KLBenchPair ascendanceGrowth = ascendance;
    ascendanceGrowth.title = "ascendancy laid out, against one generation less";
    ascendanceGrowth.floorTitle = "the same layout of the smaller chart";
    ascendanceGrowth.goal = 2.5;
    ascendanceGrowth.floor = [](benchmark::State &state) { measureLayout(state, true, true); };

    const int status
        = klBenchRun(argc, argv, { descendance, ascendance, descendanceGrowth, ascendanceGrowth });
    for (const bool a : { false, true })
        for (const bool h : { false, true })
            chart(a, h).arbre->invalidate();
    std::fprintf(stderr, "%lld\n", static_cast<long long>(s_seen % 10));
    return status;
}
