// Pictures of the menus of the home window: the File and Help menus open,
// and the Document menu with the sub-menu of a list command's presets.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/KLAppController.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Photographs the home window with its menus open, in English and then in French, into one folder
// per language under the folder named by KINLOOM_SCREENS_DIR. Two preset files are written before
// the first pass; each pass then builds its own windows and controller, loads the menu documents,
// shows the home page and opens one menu at a time. Each picture waits on this check, which is
// false until the widget has a native window that the platform has exposed, so polling can start
// right after a show or popup.
bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, HomeWindowMenus)
{
    const QString screensRoot = qEnvironmentVariable("KINLOOM_SCREENS_DIR");
    if (screensRoot.isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // Two presets of the user for the list of individuals.
    const QString presets = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1).toLocalFile();
    // The files must be there before loadMenuDocuments() runs in the passes below.
    writeFile(presets + QStringLiteral("/Famille Martin.kdx"), "preset");
    writeFile(presets + QStringLiteral("/Naissances:1900.kdx"), "preset");

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Declared before the windows, so the language is in force while they are built and is
        // released after they are gone.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensRoot + QLatin1Char('/') + QString::fromLatin1(language);
        ASSERT_TRUE(QDir().mkpath(folder));

        KLUserDefaults defaults(root.filePath(QStringLiteral("menus.ini")));
        KLWebAddresses::setAddressForKey(
            defaults, QStringLiteral("SiteKinloom"), QStringLiteral("https://example.org"));
        KLWebAddresses::setAddressForKey(
            defaults, QStringLiteral("LienAide"), QStringLiteral("https://example.org/help"));
        KLAppWindows windows;
        KLAppController controller(windows, defaults);
        // The controller takes the windows in its constructor, so the link back can only be set
        // afterwards.
        windows.setController(&controller);
        // The test creates no folder of this name, so the pictures do not depend on built-in
        // presets.
        controller.setBuiltInPresetsRoot(root.filePath(QStringLiteral("no built-in presets")));
        windows.createHomePage();
        controller.loadMenuDocuments();
        KLHomePageController *home = windows.homePage();
        home->show();
        ASSERT_TRUE(klWaitFor([&] { return exposed(home); }));
        QMenuBar *bar = home->menuBar();

        for (const auto &[name, picture] : { std::pair { KLMenuFactory::fileMenuName, "menu-file" },
                 std::pair { KLMenuFactory::personMenuName, "menu-person" },
                 std::pair { KLMenuFactory::helpMenuName, "menu-help" } }) {
            QMenu *menu = openMenu(bar, name);
            ASSERT_TRUE(klWaitFor([&] { return exposed(menu); }));
            writeScreenWithMenus(home, { menu }, folder, QLatin1String(picture));
            // Hidden before the next one opens, so each picture shows a single menu.
            menu->hide();
        }

        QMenu *document = openMenu(bar, KLMenuFactory::documentMenuName);
        ASSERT_TRUE(klWaitFor([&] { return exposed(document); }));
        QAction *individus = windows.menuFactory().actions().listActions().first();
        QMenu *presetsMenu = individus->menu();
        ASSERT_NE(presetsMenu, nullptr);
        document->setActiveAction(individus);
        const QRect item = document->actionGeometry(individus);
        // The sub-menu is opened by hand at the top right corner of its entry, with the menu's own
        // coordinates turned into screen ones.
        presetsMenu->popup(document->mapToGlobal(item.topRight()));
        ASSERT_TRUE(klWaitFor([&] { return exposed(presetsMenu); }));
        writeScreenWithMenus(home, { document, presetsMenu }, folder, QStringLiteral("menu-document"));
        presetsMenu->hide();
        document->hide();
    }
    // Removed only after the loop, as both passes show these presets.
    QDir(presets).removeRecursively();
}

} // namespace
