#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// Runs of a benchmark in child processes of their own, so that the peak
// memory of each (the resident set that wait4 reports) is its own.
//
// The program starts itself again with the arguments; the child writes
// "seconds N" (and any other "name value" lines) to the result file.
struct KLBenchChildRun {
    double seconds = 0;
    double peakMB = 0;
    // Every "name value" line of the result file, "seconds" included.
    std::map<QByteArray, double> values;
    // The named value, 0 when the child wrote none.
    double value(const char *name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? 0 : found->second;
    }
};
KLBenchChildRun klBenchRunChild(const QStringList &arguments, const QString &resultFile);
// What a child writes for its parent; with the rows it made ("rows").
void klBenchWriteChildResult(const QString &resultFile, double seconds);
void klBenchWriteChildResult(const QString &resultFile, double seconds, qint64 rows);

// Runs of a measure ("liste") and of its floor ("floor"), each in a child
// of its own through run: one of each first, not counted, then reps rounds
// in alternating order.
struct KLBenchAlternatedRuns {
    std::vector<double> seconds, peakMB, floorSeconds, floorPeakMB;
};
KLBenchAlternatedRuns klBenchAlternateChildren(
    const std::function<KLBenchChildRun(const char *kind)> &run, int reps);

// A "VmRSS" or "VmHWM" line of /proc/self/status, in MB; 0 when unread.
double klBenchStatusMB(const char *field);
// The process's peak resident set reset to what it holds now, so that the
// peak read later ("VmHWM") is that of the work between; gives the resident
// set now.
double klBenchResetPeak();

// The value of "--name=value" among the arguments, empty when absent.
QString klBenchArgument(int argc, char **argv, const char *prefix);
double klBenchMedian(std::vector<double> values);
// One line of the table: a measure beside its floor, their ratio and the goal.
void klBenchPrintLine(
    const char *title, const char *floorTitle, double measure, double floor, const char *unit, double goal);
