#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCoreApplication;
class QTemporaryDir;

// The process of a benchmark program: a Qt application (without windows
// unless a maker of another one is given), in English, whose settings, data and temporary folders (working
// copies included) lie in a scratch folder beside the cache of generated family files, so that every file a
// benchmark copies stays on one file system. The scratch folder goes when the program ends; the cache stays.
class KLBenchEnvironment
{
public:
    // Makes the application of the process once the folders are set: a
    // plain QCoreApplication when none is given.
    using ApplicationMaker = std::function<std::unique_ptr<QCoreApplication>(int &argc, char **argv)>;

    KLBenchEnvironment(int &argc, char **argv, const ApplicationMaker &makeApplication = {});
    ~KLBenchEnvironment();
    KLBenchEnvironment(const KLBenchEnvironment &) = delete;
    KLBenchEnvironment &operator=(const KLBenchEnvironment &) = delete;

    static KLBenchEnvironment &instance();
    // A maker of a plain QGuiApplication, for the benchmarks whose work
    // measures or draws text without the program's windows.
    static ApplicationMaker guiApplication();

    // The cache of generated family files: KINLOOM_BENCH_DATA when set, else
    // the "data" folder of the benchmarks' build folder.
    static QString dataFolder();
    // A new empty folder inside the scratch folder.
    QString newScratchFolder(const QString &prefix);
    // Runs before the application goes, last registered first: documents
    // the benchmarks keep open between runs close there.
    void atExit(std::function<void()> cleanup);

    // The time zone of the child runs started from now on: the fixed zone
    // every program has by default ("Europe/Paris"), or no TZ at all, as on
    // most desktops (the child runs then read the system's zone file).
    static void setTimeZoneForChildren(bool set);

    // Removes the scratch folder at once: for a program that stops early.
    void removeScratch();

private:
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QCoreApplication> m_application;
    std::vector<std::function<void()>> m_cleanups;
    int m_folders = 0;
};

// Stops the program with a message on the standard error: a benchmark whose
// set-up failed measures nothing worth printing.
[[noreturn]] void klBenchFail(const QString &message);
