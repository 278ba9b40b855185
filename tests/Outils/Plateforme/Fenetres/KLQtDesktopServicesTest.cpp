#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"
#include "support/KLFakeDesktop.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>

namespace
{

// The desktop's opener answers by its end: once it has ended well nothing is
// said; when it says nothing took the item, the user is told where it is, in
// words of their language.
TEST(KLQtDesktopServices, WhatTheOpenerSaysAtItsEndIsWhatTheUserIsTold)
{
    struct Case {
        const char *language;
        int exitCode;
        const char *message; // none: nothing is said
        const char *informative; // "%1" stands for the folder
    };
    const Case cases[] = {
        { "en", 0, nullptr, nullptr },
        { "en", 3, "Nothing could open “Liste d’ascendance & co.docx”.",
            "No application of this computer opens it. You will find it here: %1" },
        { "fr", 4, "Rien n’a pu ouvrir « Liste d’ascendance & co.docx ».",
            "Aucune application de cet ordinateur ne l’ouvre. Vous le trouverez ici : %1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.exitCode));
        const KLScopedLanguage language(QString::fromLatin1(c.language));
        KLFakeDesktop desktop;
        KLScriptedAlertService alerts;
        desktop.addProgram(QStringLiteral("xdg-open"), c.exitCode);
        const QString file = desktop.addFile(QStringLiteral("Impressions/Liste d’ascendance & co.docx"));
        KLQtDesktopServices services;

        ASSERT_TRUE(services.openUrl(QUrl::fromLocalFile(file))) << "the opener started";
        ASSERT_TRUE(klWaitFor([&] { return services.openersRunning() == 0; }));
        EXPECT_EQ(desktop.argumentsOf(QStringLiteral("xdg-open")), QStringList { file });
        if (!c.message) {
            EXPECT_TRUE(alerts.requests.isEmpty());
            continue;
        }
        ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].messageText, QString::fromUtf8(c.message));
        EXPECT_EQ(alerts.requests[0].informativeText,
            QString::fromUtf8(c.informative).arg(desktop.path(QStringLiteral("Impressions"))));
    }
}

// With nothing to open it, the service says so at once, and the caller tells
// the user; an opener that cannot start is the same.
TEST(KLQtDesktopServices, NothingToOpenTheItemAnswersFalse)
{
    KLFakeDesktop desktop;
    KLScriptedAlertService alerts;
    const QString folder = desktop.path(QStringLiteral("Impressions"));
    ASSERT_TRUE(QDir().mkpath(folder));
    KLQtDesktopServices services;
    EXPECT_FALSE(services.openUrl(QUrl::fromLocalFile(folder)));
    EXPECT_FALSE(services.openUrl(QUrl(QStringLiteral("https://example.org"))));

    // An opener that is there but cannot be run (no interpreter).
    desktop.addFile(QStringLiteral("bin/xdg-open"), "#!/nowhere/sh\n");
    QFile::setPermissions(QDir(desktop.bin()).filePath(QStringLiteral("xdg-open")),
        QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(services.openUrl(QUrl::fromLocalFile(folder)));
    EXPECT_EQ(services.openersRunning(), 0);
    EXPECT_TRUE(alerts.requests.isEmpty()) << "the caller tells";
}

// Without a file manager on the session bus, the folder is opened; when
// nothing takes it, the user is told of the file that was to be shown.
TEST(KLQtDesktopServices, RevealingWithoutFileManagerOpensTheFolderAndTellsOfTheFile)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.FileManager1")).value())
        GTEST_SKIP() << "a file manager runs on this session";
    const KLScopedLanguage language(QStringLiteral("en"));
    KLFakeDesktop desktop;
    KLScriptedAlertService alerts;
    desktop.addProgram(QStringLiteral("xdg-open"), 4);
    const QString file = desktop.addFile(QStringLiteral("Impressions/Liste.docx"));
    KLQtDesktopServices services;
    ASSERT_TRUE(services.revealInFileBrowser(file));
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(desktop.argumentsOf(QStringLiteral("xdg-open")),
        QStringList { desktop.path(QStringLiteral("Impressions")) });
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("Nothing could open “Liste.docx”."));
    EXPECT_TRUE(alerts.requests[0].informativeText.endsWith(desktop.path(QStringLiteral("Impressions"))));
}

} // namespace
