// Reading a stored date phrase into its sort value: KLDate::sdnFromGedcom
// against the date engine's parse and sort value of the same phrases
// (CV5Date::Analyse, then ValeurTri), which must give the same values.
#include "support/KLBenchDates.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

#include <cstdio>

namespace
{

constexpr int kPhrases = 200000;

const std::vector<KLBenchDates::Phrase> &phrases()
{
    static const std::vector<KLBenchDates::Phrase> stored = KLBenchDates::storedPhrases(kPhrases, 20240614);
    return stored;
}

// The sort value straight from the engine: parse the phrase, read the time
// into its start (a time that does not parse counts as none), sort value of
// the start. A range sorts as its first date.
double engineSortValue(const KLBenchDates::Phrase &p)
{
    CV5Date d;
    if (!d.Analyse(p.dateGed, true))
        return 0;
    if (!p.timeGed.isEmpty() && !d.AnalyseHeure(p.timeGed)) {
        d.Record().moitie[0].heure = 0;
        d.Record().moitie[0].minute = 0;
    }
    return d.ValeurTri(0);
}

// Both ways must agree on every phrase before either is timed.
void checkSameSortValues()
{
    int differences = 0;
    for (const KLBenchDates::Phrase &p : phrases()) {
        const double program = KLDate::sdnFromGedcom(p.dateGed, p.timeGed);
        const double engine = engineSortValue(p);
        if (program != engine && ++differences <= 10) {
            std::fprintf(stderr, "different sort values for \"%s\" \"%s\": KLDate %.1f, engine %.1f\n",
                qPrintable(p.dateGed), qPrintable(p.timeGed), program, engine);
        }
    }
    if (differences > 0)
        klBenchFail(
            QStringLiteral("%1 of %2 phrases get different sort values").arg(differences).arg(kPhrases));
}

template <typename F> void timePhrases(benchmark::State &state, F sortValue)
{
    const auto &all = phrases();
    for (auto _ : state) {
        double sum = 0;
        const auto start = KLBenchClock::now();
        for (const KLBenchDates::Phrase &p : all)
            sum += sortValue(p);
        const auto end = KLBenchClock::now();
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    checkSameSortValues();

    KLBenchPair dates;
    dates.title = "stored date -> sort value (KLDate), 200k";
    dates.floorTitle = "CV5Date Analyse + ValeurTri, same values";
    dates.goal = 1.3;
    dates.measure = [](benchmark::State &state) {
        timePhrases(
            state, [](const KLBenchDates::Phrase &p) { return KLDate::sdnFromGedcom(p.dateGed, p.timeGed); });
    };
    dates.floor = [](benchmark::State &state) { timePhrases(state, engineSortValue); };
    dates.repetitions = 3;
    dates.iterations = 1;
    dates.unitsPerIteration = kPhrases;
    dates.unit = "/phrase";
    return klBenchRun(argc, argv, { dates });
}
