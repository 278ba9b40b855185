// Entry point of every test executable: a headless application with its own
// settings, data, cache and temporary folders in a temporary directory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef KL_TEST_WITH_WIDGETS
#include <QApplication>
using KLTestApplication = QApplication;
#else
#include <QGuiApplication>
using KLTestApplication = QGuiApplication;
#endif

#include <memory>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KINLOOM_LANG"))
        qputenv("KINLOOM_LANG", "en");

    auto home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kinloom-test-XXXXXX"));
    if (!home->isValid())
        return 2;
    for (const char *var : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QString path = home->path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(path);
        qputenv(var, QFile::encodeName(path));
    }
    const QString runtime = home->path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The temporary folder too (working copies, the tests' own temporary
    // directories), before anything asks for it.
    const QString temporary = home->path() + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    qputenv("TMPDIR", QFile::encodeName(temporary));

    KLTestApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    home.reset();
    return result;
}
