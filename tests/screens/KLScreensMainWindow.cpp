// Pictures of a family file's main window: the family-core tab and the
// person-entry tab with their palette columns, with the other parts'
// controllers still empty.
#include "KLScreensMainWindowSupport.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QTabWidget>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, MainWindow)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLScreensWindowFactory factory;
    // The application database and controller of the program: the stored
    // palette layout decides which palettes the window shows.
    KLUserDefaults defaults(root.filePath(QStringLiteral("settings.ini")));
    defaults.registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
    KLAppSupport support(root.filePath(QStringLiteral("internalDb.sqlite")));
    KLAppController::setAppSupport(&support);
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    KLAppControllerServices services;
    KLAppController controller(services, defaults);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Famille-%1").arg(QLatin1String(language))))));
        const qint64 root = klNewPerson(document, QStringLiteral("Jeanne"));
        seed(document.connection(), QStringLiteral("UPDATE Preferences SET Num1Sosa = %1;").arg(root));
        // Two user-defined fields in use, one of them filled.
        seed(document.connection(),
            QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 1 WHERE NumOrdre IN (0, 3);"
                           "UPDATE Individus SET Champ0 = 'Saint-Malo' WHERE CodeID = %1;")
                .arg(root));
        MyDocumentWindowController *controller = openMainWindow(document);
        ASSERT_NE(controller, nullptr);
        KLWindow *window = controller->window();
        auto *tabs = controller->content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        tabs->setCurrentIndex(0);
        writeScreen(window, folder, QStringLiteral("main-window-family-core"));
        tabs->setCurrentIndex(1);
        writeScreen(window, folder, QStringLiteral("main-window-person-entry"));
        document.close();
    }
    KLAppController::setAppSupport(nullptr);
}

} // namespace
