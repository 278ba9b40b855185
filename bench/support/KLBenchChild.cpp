/*
 * Runs the benchmark program again as a child process and brings its figures back through a small
 * text file of "name value" lines. The parent spawns the child, waits for it, takes the peak
 * memory from the kernel and the rest from the file. Other functions read or reset the memory
 * figures of the current process, alternate the runs of a measure and its floor, and print the
 * comparison.
 */
#include "support/KLBenchChild.h"

#include "support/KLBenchEnvironment.h"

#include <QCoreApplication>
#include <QFile>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern char **environ;

KLBenchChildRun klBenchRunChild(const QStringList &arguments, const QString &resultFile)
{
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    std::vector<QByteArray> bytes { self };
    for (const QString &a : arguments)
        bytes.push_back(a.toLocal8Bit());
    // argv only points into bytes, so its pointers are taken once every string is in, and bytes
    // must stay untouched until the spawn has returned.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // A file left by an earlier run would otherwise be read as the result of this one if the child
    // wrote nothing.
    QFile::remove(resultFile);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        klBenchFail(QStringLiteral("cannot start ") + QString::fromLocal8Bit(self));
    int status = 0;
    struct rusage usage {
    };
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        klBenchFail(QStringLiteral("a run failed: ") + arguments.join(QLatin1Char(' ')));
    KLBenchChildRun run;
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
    run.peakMB = double(usage.ru_maxrss) / 1024.0;
    QFile in(resultFile);
    if (!in.open(QIODevice::ReadOnly))
        klBenchFail(QStringLiteral("a run left no result: ") + resultFile);
    for (const QByteArray &line : in.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // The empty piece after the last line break has one word only and is passed over here. A
        // name written twice keeps its last value.
        if (words.size() == 2)
            run.values[words[0]] = words[1].toDouble();
    }
    run.seconds = run.values["seconds"];
    return run;
}

namespace
{

// The file is truncated on each call, so a child must report all its values in one go.
void writeChildResult(const QString &resultFile, const QByteArray &lines)
{
    QFile out(resultFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        klBenchFail(QStringLiteral("cannot write ") + resultFile);
    out.write(lines);
}

} // namespace

void klBenchWriteChildResult(const QString &resultFile, double seconds)
{
    writeChildResult(resultFile, "seconds " + QByteArray::number(seconds, 'f', 6) + "\n");
}

void klBenchWriteChildResult(const QString &resultFile, double seconds, qint64 rows)
{
    writeChildResult(resultFile,
        "seconds " + QByteArray::number(seconds, 'f', 6) + "\nrows " + QByteArray::number(rows) + "\n");
}

double klBenchStatusMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The number must follow the field directly, so the field is passed with its colon: "VmRSS:
    // 204800 kB" leaves "204800 kB", of which the first word gives 200 MB.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double klBenchResetPeak()
{
    // Writing 5 to clear_refs resets the peak. The byte is buffered and goes out when the file
    // closes on return, after the resident set has been read.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return klBenchStatusMB("VmRSS:");
}

QString klBenchArgument(int argc, char **argv, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, n) == 0)
            return QString::fromLocal8Bit(argv[i] + n);
    }
    return {};
}

KLBenchAlternatedRuns klBenchAlternateChildren(
    const std::function<KLBenchChildRun(const char *kind)> &run, int reps)
{
    run("liste");
    run("floor");
    KLBenchAlternatedRuns runs;
    for (int r = 0; r < reps; ++r) {
        KLBenchChildRun a, b;
        // Three rounds run as liste floor, floor liste, liste floor, so neither kind is always the
        // one that goes first. The same index in the four vectors belongs to the same round.
        if (r % 2 == 0) {
            a = run("liste");
            b = run("floor");
        } else {
            b = run("floor");
            a = run("liste");
        }
        runs.seconds.push_back(a.seconds);
        runs.peakMB.push_back(a.peakMB);
        runs.floorSeconds.push_back(b.seconds);
        runs.floorPeakMB.push_back(b.peakMB);
    }
    return runs;
}

// Sorts its own copy, so the caller's order is kept. An even count gives the mean of the middle
// two: 1, 2, 3, 4 gives 2.5; no values give 0.
double klBenchMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void klBenchPrintLine(
    const char *title, const char *floorTitle, double measure, double floor, const char *unit, double goal)
{
    const double ratio = floor > 0 ? measure / floor : 0;
    std::printf("%-40s %9.2f %-2s | floor: %-52s %9.2f %-2s | ratio %6.2fx | goal <= %.1fx %s\n", title,
        measure, unit, floorTitle, floor, unit, ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}
