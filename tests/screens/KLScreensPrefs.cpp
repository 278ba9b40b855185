// Pictures of the preferences window: each of its panels, in each language.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLPrefsWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLReferenceData.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Opens the preferences window once per language and steps through its panels, writing a picture
// of each. The application database is connected and registered before any controller is built,
// and it serves both passes. Settings, controller and window are made anew in each pass, with that
// language's defaults. The registered pointer is cleared before the database object goes away.
TEST_F(KLScreens, PreferencesPanels)
{
    const QString screens = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (screens.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScopedReferenceData reference;
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppController::setAppSupport(&support);

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        ASSERT_FALSE(folder.isEmpty());
        // Each language has its own file, prefs-en.ini or prefs-fr.ini, so nothing stored in the
        // first pass can hide the defaults of the second.
        KLUserDefaults defaults(root.filePath(QStringLiteral("prefs-%1.ini").arg(QLatin1String(language))));
        defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QString::fromLatin1(language)));
        KLAppControllerServices services;
        KLAppController controller(services, defaults);
        KLPrefsWinController prefs(controller, defaults);
        prefs.window()->move(40, 40);
        prefs.window()->show();
        ASSERT_TRUE(klWaitFor([&] { return prefs.window()->windowHandle()->isExposed(); }));
        // Steps through the enumeration by number, so the panels between these two must keep
        // consecutive values.
        for (int p = KLPrefsState::panelGeneral; p <= KLPrefsState::panelSaisie; ++p) {
            const auto panel = KLPrefsState::Panel(p);
            prefs.changePanel(KLPrefsState::tagForPanel(panel));
            // Lets the queued layout and paint events of the new panel run before the picture is
            // taken.
            QCoreApplication::processEvents();
            // The file name ends in the toolbar item's object name in lower case. Those names have
            // to differ, or one panel's picture would overwrite another's.
            writeScreen(prefs.window(), folder,
                QStringLiteral("preferences-") + prefs.toolbarItem(panel)->objectName().toLower());
        }
        prefs.close();
    }
    KLAppController::setAppSupport(nullptr);
}

} // namespace
