// Tree files of a chart from the file of 100,000 persons: a grouped
// descendancy of about 10,000 boxes written to its file's bytes and read
// back (decoded, attached to a canvas and rebuilt, laid out to the same
// frames), against building the same chart from the family file (the
// search, the boxes, the rows, the links and the layout), which a tree file
// stands in for.
#include "support/KLBenchArbres.h"
#include "support/KLBenchCanvas.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "MainDocument/MyDocument.h"

#include <cstdio>
#include <memory>

namespace
{

using namespace KLBenchArbres;

qint64 s_seen = 0;

// The chart built from the family file.
std::unique_ptr<KLArbre> built(KLBenchCanvas &canvas)
{
    std::unique_ptr<KLArbre> arbre = KLArbre::arbreForType(nullptr, &canvas, treeOptions(17));
    if (const KLResult<bool> loaded = arbre->loadArbreFromDocument(); !loaded)
        klBenchFail(QStringLiteral("the tree was not loaded: ") + loaded.error().detail);
    arbre->setIsLoaded(true);
    return arbre;
}

void measureFile(benchmark::State &state)
{
    KLBenchCanvas canvas;
    std::unique_ptr<KLArbre> chart = built(canvas);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLResult<QByteArray> data = chart->dataArbre();
        if (!data)
            klBenchFail(QStringLiteral("the tree was not written: ") + data.error().detail);
        KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data.value());
        if (!read)
            klBenchFail(QStringLiteral("the tree was not read: ") + read.error().detail);
        KLBenchCanvas other;
        std::unique_ptr<KLArbre> arbre = read.takeValue();
        arbre->setVueArbre(&other);
        arbre->loadArbreAfterLoadingFile();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (arbre->arrCasesIndi().size() != chart->arrCasesIndi().size())
            klBenchFail(QStringLiteral("the tree read has other boxes"));
        s_seen += arbre->arrCasesIndi().size() + data.value().size();
        arbre->invalidate();
    }
    chart->invalidate();
}

void floorBuild(benchmark::State &state)
{
    for (auto _ : state) {
        KLBenchCanvas canvas;
        const auto start = KLBenchClock::now();
        std::unique_ptr<KLArbre> arbre = built(canvas);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += arbre->arrCasesIndi().size();
        arbre->invalidate();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    document();
    subjects();
    document().setCentrePersonNavigation(&centre());
    centre().id = subjects().ancestor;
    {
        KLBenchCanvas canvas;
        std::unique_ptr<KLArbre> chart = built(canvas);
        const KLResult<QByteArray> data = chart->dataArbre();
        std::printf("chart of %lld boxes, file of %.1f MB\n",
            static_cast<long long>(chart->arrCasesIndi().size()),
            data ? double(data.value().size()) / 1e6 : 0.0);
        // Where the time goes: writing, reading and rebuilding.
        const auto t0 = KLBenchClock::now();
        (void)chart->dataArbre();
        const auto t1 = KLBenchClock::now();
        KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data.value());
        const auto t2 = KLBenchClock::now();
        if (!read)
            klBenchFail(QStringLiteral("the tree was not read: ") + read.error().detail);
        KLBenchCanvas other;
        read.value()->setVueArbre(&other);
        read.value()->loadArbreAfterLoadingFile();
        const auto t3 = KLBenchClock::now();
        std::printf("write %.2f s, read %.2f s, rebuild %.2f s\n", klBenchSeconds(t1 - t0),
            klBenchSeconds(t2 - t1), klBenchSeconds(t3 - t2));
        read.value()->invalidate();
        chart->invalidate();
    }

    KLBenchPair fichier;
    fichier.title
        = "tree file of a grouped descendancy of about 10,000 boxes written and read back, 100k persons";
    fichier.floorTitle = "the same chart built from the family file";
    fichier.goal = 1.5;
    fichier.measure = measureFile;
    fichier.floor = floorBuild;
    fichier.repetitions = 3;
    fichier.iterations = 1;
    fichier.unit = "/tree";
    const int status = klBenchRun(argc, argv, { fichier });
    document().setCentrePersonNavigation(nullptr);
    std::printf("%lld\n", static_cast<long long>(s_seen % 2));
    return status;
}
