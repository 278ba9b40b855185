/*
 * Runs pairs of benchmarks, a measure and its floor, and prints one comparison line for each.
 * klBenchRun takes its own flags out of the command line, registers the selected bodies with
 * Google Benchmark under generated names, then runs them one at a time by name filter. Every run
 * ends in KLPairReporter, which files the seconds per iteration under that name; the names are
 * thus the link between registration, filter and results. Lists of runs stay in run order, since
 * entry i of the measure is compared with entry i of the floor.
 */
#include "support/KLBenchRunner.h"

#include "support/KLBenchEnvironment.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace
{

// Key of the counter that carries a floor time out of a measure: klBenchPairedFloor writes it, the
// reporter looks it up.
const char kPairedFloor[] = "paired_floor";

// Collects the time per iteration of every run, by benchmark name.
class KLPairReporter : public benchmark::BenchmarkReporter
{
public:
    explicit KLPairReporter(bool verbose)
        : m_verbose(verbose)
    {
    }

    bool ReportContext(const Context &) override { return true; }

    // Called by the library as runs end. Aggregate rows are skipped, as they would count the same
    // run twice. An accumulated 0.6 s over 200 iterations is stored as 0.003 s.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // function_name is the bare registered name, without suffixes such as "/manual_time",
            // so it equals what benchmarkName gave.
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                klBenchFail(QString::fromStdString(name + ": " + run.error_message));
            if (run.iterations <= 0)
                klBenchFail(QString::fromStdString(name + ": no iteration ran"));
            const double seconds = run.real_accumulated_time / double(run.iterations);
            m_seconds[name].push_back(seconds);
            const auto paired = run.counters.find(kPairedFloor);
            // The library has already divided the counter by the iterations, so the value is
            // seconds per iteration like the measure's. Pushing it here keeps both lists in step.
            if (paired != run.counters.end())
                m_seconds[floorOf(name)].push_back(paired->second.value);
            if (m_verbose)
                std::fprintf(stderr, "  %-20s %12.6f ms over %lld iterations\n", name.c_str(), seconds * 1e3,
                    static_cast<long long>(run.iterations));
        }
    }

    // An unknown name gives an empty list, which median turns into 0. The reference stays valid
    // while other names are added, but not after forget on the same name.
    const std::vector<double> &seconds(const std::string &name) { return m_seconds[name]; }
    void forget(const std::string &name) { m_seconds.erase(name); }

private:
    // The name must end in "_measure": "pair3_measure" gives "pair3_floor".
    static std::string floorOf(const std::string &measure)
    {
        const std::string suffix = "_measure";
        return measure.substr(0, measure.size() - suffix.size()) + "_floor";
    }

    bool m_verbose;
    std::map<std::string, std::vector<double>> m_seconds;
};

// Sorts its own copy, as the caller still needs the run order. An even count takes the mean of the
// middle two: 1, 2, 4, 9 gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string formatTime(double seconds)
{
    struct Scale {
        double factor;
        const char *unit;
    };
    static const Scale scales[] = { { 1, "s" }, { 1e3, "ms" }, { 1e6, "us" }, { 1e9, "ns" } };
    const Scale *chosen = &scales[3];
    for (const Scale &scale : scales) {
        if (seconds * scale.factor >= 1) {
            chosen = &scale;
            break;
        }
    }
    const double value = seconds * chosen->factor;
    char text[32];
    std::snprintf(text, sizeof text,
        value >= 100      ? "%.0f %s"
            : value >= 10 ? "%.1f %s"
                          : "%.2f %s",
        value, chosen->unit);
    return text;
}

bool hasPrefix(const char *argument, const char *prefix)
{
    return std::strncmp(argument, prefix, std::strlen(prefix)) == 0;
}

std::string benchmarkName(size_t pair, const char *side)
{
    return "pair" + std::to_string(pair) + "_" + side;
}

} // namespace

void klBenchPairedFloor(benchmark::State &state, double seconds)
{
    benchmark::Counter &counter = state.counters[kPairedFloor];
    // Several calls within one iteration add up; the flag below makes the library divide the sum
    // by the iteration count.
    counter.value += seconds;
    counter.flags = benchmark::Counter::kAvgIterations;
}

int klBenchRun(int argc, char **argv, std::vector<KLBenchPair> pairs)
{
    int repetitionsOverride = 0;
    std::string only;
    bool verbose = false;
    std::vector<char *> forwarded { argv[0] };
    for (int i = 1; i < argc; ++i) {
        // Both prefixes are 7 characters long, hence the + 7. Zero, a negative number or text that
        // is no number gives one repetition.
        if (hasPrefix(argv[i], "--reps="))
            repetitionsOverride = std::max(1, std::atoi(argv[i] + 7));
        else if (hasPrefix(argv[i], "--only="))
            only = argv[i] + 7;
        else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
        else
            forwarded.push_back(argv[i]);
    }
    int forwardedCount = int(forwarded.size());
    // The closing null comes after the count is taken, as in a real argv.
    forwarded.push_back(nullptr);
    benchmark::Initialize(&forwardedCount, forwarded.data());
    if (benchmark::ReportUnrecognizedArguments(forwardedCount, forwarded.data()))
        return 2;

    std::vector<size_t> selected;
    for (size_t p = 0; p < pairs.size(); ++p) {
        if (!only.empty() && pairs[p].title.find(only) == std::string::npos)
            continue;
        selected.push_back(p);
        for (const char *side : { "measure", "floor" }) {
            if (pairs[p].floorInMeasure && std::strcmp(side, "floor") == 0)
                continue;
            auto body = std::strcmp(side, "measure") == 0 ? pairs[p].measure : pairs[p].floor;
            benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(
                benchmarkName(p, side).c_str(), [body](benchmark::State &state) { body(state); });
            // One repetition per call, because the loop below does the repeating to be able to
            // alternate the sides.
            b->UseManualTime()->Repetitions(1)->Unit(benchmark::kMillisecond);
            if (pairs[p].iterations > 0)
                b->Iterations(pairs[p].iterations);
            else
                b->MinTime(pairs[p].minTime);
        }
    }

    KLPairReporter reporter(verbose);
    for (size_t p : selected) {
        const KLBenchPair &pair = pairs[p];
        const int repetitions = repetitionsOverride > 0 ? repetitionsOverride : pair.repetitions;
        const std::string measure = benchmarkName(p, "measure");
        const std::string floor = benchmarkName(p, "floor");
        const auto runOnce = [&](const std::string &name) {
            // The full name may carry a suffix after a slash, so the filter accepts either a slash
            // or the end. Any count of matches other than one stops the program.
            if (benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "(/|$)") != 1)
                klBenchFail(QString::fromStdString(name + " did not run"));
        };
        if (pair.warmUp) {
            runOnce(measure);
            if (!pair.floorInMeasure)
                runOnce(floor);
            // Drops the warm-up times of both sides, including a floor that came through the
            // counter.
            reporter.forget(measure);
            reporter.forget(floor);
        }
        for (int r = 0; r < repetitions; ++r) {
            if (pair.floorInMeasure) {
                runOnce(measure);
                continue;
            }
            const bool measureFirst = r % 2 == 0;
            runOnce(measureFirst ? measure : floor);
            runOnce(measureFirst ? floor : measure);
        }

        const std::vector<double> &m = reporter.seconds(measure);
        const std::vector<double> &f = reporter.seconds(floor);
        const double units = pair.unitsPerIteration > 0 ? pair.unitsPerIteration : 1;
        const double medianMeasure = median(m) / units;
        const double medianFloor = median(f) / units;
        const double ratio = medianFloor > 0 ? medianMeasure / medianFloor : 0;
        // Starting from the ratio of the medians keeps it inside the printed range. Measures 2, 3,
        // 9 over floors 1, 2, 2 have medians 3 and 2: the ratio is 1.50, the runs give 2, 1.5 and
        // 4.5, and the line shows "1.50x (1.50-4.50)". Units per iteration cancel out here.
        double lowest = ratio, highest = ratio;
        for (size_t i = 0; i < std::min(m.size(), f.size()); ++i) {
            if (f[i] > 0) {
                lowest = std::min(lowest, m[i] / f[i]);
                highest = std::max(highest, m[i] / f[i]);
            }
        }
        char range[48];
        std::snprintf(range, sizeof range, "%.2fx (%.2f-%.2f)", ratio, lowest, highest);
        // A pair whose goal is a time of its own prints that goal itself.
        char goal[32];
        if (pair.goal > 0)
            std::snprintf(
                goal, sizeof goal, "goal <= %.3gx %s", pair.goal, ratio <= pair.goal ? "met" : "MISSED");
        else
            std::snprintf(goal, sizeof goal, "no ratio goal");
        std::printf("%-40s %9s%-7s | floor: %-40s %9s%-7s | ratio %-21s | %s\n", pair.title.c_str(),
            formatTime(medianMeasure).c_str(), pair.unit.c_str(), pair.floorTitle.c_str(),
            formatTime(medianFloor).c_str(), pair.unit.c_str(), range, goal);
        std::fflush(stdout);
    }
    benchmark::Shutdown();
    return 0;
}
