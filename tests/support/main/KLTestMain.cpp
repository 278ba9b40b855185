// Entry point of every test executable: a headless application with its own
// settings, data, cache and temporary folders in a temporary directory, and
// its own network for the discovery of synchronisation services.
#include "support/KLPrivateHome.h"

#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"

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

#include <time.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KINLOOM_LANG"))
        qputenv("KINLOOM_LANG", "en");
    // Dates and times read in one fixed zone, texts in one locale, whatever
    // the machine's.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Paris");
        tzset();
    }
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_ALL", "C.UTF-8");

    std::unique_ptr<QTemporaryDir> home = klMakePrivateHome(QStringLiteral("kinloom-test"));
    if (!home)
        return 2;

    KLTestApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kinloom"));

    // The programs that tests launch publish their synchronisation service
    // on an in-process network, never on the machine's: test processes
    // running side by side do not find one another.
    KLSynchronisation::setDefaultDiscoveryFactory(KLServiceDiscoveryFakeNetwork::create()->factory());

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    home.reset();
    return result;
}
