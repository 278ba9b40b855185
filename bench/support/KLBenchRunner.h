#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The clock of every timed section, and its durations in seconds (what
// state.SetIterationTime takes).
using KLBenchClock = std::chrono::steady_clock;
inline double klBenchSeconds(KLBenchClock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// One line of the table: a measure of the program and its floor, the same
// work done the plainest way SQLite or the system allows, measured in the
// same process.
//
// Both bodies are Google Benchmark functions that time themselves
// (state.SetIterationTime): set-up that is no part of the work stays out
// of the time.
struct KLBenchPair {
    std::string title; // "open, 10k persons"
    std::string floorTitle; // "in-process copy"
    double goal = 0; // the ratio the measure should stay at or under; 0: none
    std::function<void(benchmark::State &)> measure;
    std::function<void(benchmark::State &)> floor;
    int repetitions = 5; // runs of each
    bool warmUp = true; // one run of each first, not counted
    double minTime = 0.3; // seconds per run when iterations is 0
    benchmark::IterationCount iterations = 0; // fixed iterations per run
    // Units of work per iteration: the line shows the time of one unit.
    double unitsPerIteration = 1;
    std::string unit; // the unit's name after the times ("/row"), may be empty
    // The floor is timed inside the measure's own iterations, right after
    // the measure's work (the measure calls klBenchPairedFloor), instead of
    // in runs of its own: for measures whose runs land on a machine that is
    // faster or slower for seconds at a time, both then meet the same one.
    // `floor` is not run then.
    bool floorInMeasure = false;
};

// Adds the time of one iteration's floor work to the run of a pair whose
// floor is timed inside its measure.
void klBenchPairedFloor(benchmark::State &state, double seconds);

// Runs the pairs. After a run of each that is not counted (unless the
// pair says otherwise), the runs of a measure and of its floor alternate, the
// order flipping at each repetition (measure, floor, floor, measure …), so
// that a drift of the machine weighs on both alike. Prints one line per
// pair: the median of the measure, the median of the floor, the ratio of
// the medians with the range of the ratios of the runs taken in pairs, and
// the goal.
//
// Flags of its own: --reps=N (every pair), --only=TEXT (the pairs whose
// title holds it), --verbose (every run as it ends); other flags go to
// Google Benchmark. Gives the exit status of the program.
int klBenchRun(int argc, char **argv, std::vector<KLBenchPair> pairs);
