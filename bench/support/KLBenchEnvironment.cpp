#include "support/KLBenchEnvironment.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace
{

KLBenchEnvironment *s_instance = nullptr;

} // namespace

void klBenchFail(const QString &message)
{
    std::fprintf(stderr, "benchmark stopped: %s\n", qPrintable(message));
    std::fflush(stderr);
    // Nothing else runs on the way out (the documents stay as they are), but
    // the scratch folder does not stay behind.
    if (s_instance)
        s_instance->removeScratch();
    std::_Exit(1);
}

QString KLBenchEnvironment::dataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("KINLOOM_BENCH_DATA");
    return QDir::cleanPath(
        fromEnvironment.isEmpty() ? QStringLiteral(KINLOOM_BENCH_DATA_DIR) : fromEnvironment);
}

KLBenchEnvironment::KLBenchEnvironment(int &argc, char **argv, const ApplicationMaker &makeApplication)
{
    if (s_instance)
        klBenchFail(QStringLiteral("one environment per program"));
    s_instance = this;

    const QString data = dataFolder();
    if (!QDir().mkpath(data))
        klBenchFail(QStringLiteral("cannot make the data folder ") + data);
    // The scratch folder sits beside the cache: same file system.
    const QString parent = QFileInfo(data).absolutePath();
    m_scratch = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/scratch-XXXXXX"));
    if (!m_scratch->isValid())
        klBenchFail(QStringLiteral("cannot make a scratch folder in ") + parent);
    const QString root = m_scratch->path();
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QString path = root + QLatin1Char('/') + QString::fromLatin1(variable).toLower();
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
    // The reference databases the build made, where an installed program
    // finds its own: a measure does the lookups a user's program does.
    const QString installed = root + QStringLiteral("/xdg_data_home/kinloom");
    QDir().mkpath(installed);
    for (const char *name : { "data_Kinloom.sqlite", "dataLieuxKinloom.sqlite" }) {
        const QString file = QStringLiteral(KINLOOM_REFDB_DIR "/") + QLatin1String(name);
        if (!QFileInfo(file).isFile()
            || !QFile::link(file, installed + QLatin1Char('/') + QLatin1String(name)))
            klBenchFail(QStringLiteral("missing reference database ") + file);
    }
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString temporary = root + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    qputenv("TMPDIR", QFile::encodeName(temporary));
    qputenv("KINLOOM_LANG", "en");
    // A fixed zone unless the parent run asked for none: a desktop session
    // usually has no TZ, and the C library then reads the zone file itself.
    if (qgetenv("KINLOOM_BENCH_TZ") == "unset")
        qunsetenv("TZ");
    else
        qputenv("TZ", "Europe/Paris");

    // The library is set up as the program sets it up, whichever opens a
    // database first: a measure or its floor.
    KLDatabase::prepareLibrary();
    m_application
        = makeApplication ? makeApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));
}

KLBenchEnvironment::~KLBenchEnvironment()
{
    for (auto it = m_cleanups.rbegin(); it != m_cleanups.rend(); ++it)
        (*it)();
    m_cleanups.clear();
    m_application.reset();
    m_scratch.reset();
    s_instance = nullptr;
}

KLBenchEnvironment &KLBenchEnvironment::instance()
{
    if (!s_instance)
        klBenchFail(QStringLiteral("no benchmark environment"));
    return *s_instance;
}

QString KLBenchEnvironment::newScratchFolder(const QString &prefix)
{
    const QString path
        = m_scratch->path() + QLatin1Char('/') + prefix + QLatin1Char('-') + QString::number(++m_folders);
    if (!QDir().mkpath(path))
        klBenchFail(QStringLiteral("cannot make ") + path);
    return path;
}

void KLBenchEnvironment::removeScratch()
{
    if (m_scratch)
        QDir(m_scratch->path()).removeRecursively();
}

void KLBenchEnvironment::setTimeZoneForChildren(bool set)
{
    if (set) {
        qunsetenv("KINLOOM_BENCH_TZ");
        qputenv("TZ", "Europe/Paris");
    } else {
        qputenv("KINLOOM_BENCH_TZ", "unset");
        qunsetenv("TZ");
    }
}

void KLBenchEnvironment::atExit(std::function<void()> cleanup)
{
    m_cleanups.push_back(std::move(cleanup));
}

KLBenchEnvironment::ApplicationMaker KLBenchEnvironment::guiApplication()
{
    return [](int &argc, char **argv) -> std::unique_ptr<QCoreApplication> {
        // Nothing is shown: without a platform of the caller's choice the
        // benchmark runs as well without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    };
}
