// Picture of the Window menu of the home window, with the items that hide
// and show the palette columns of a document window.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/KLAppController.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// A widget has no window handle until its native window is created, so the null test must come
// first.
bool isExposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

// No family document is made here: the home window and its controller are enough. The folder is
// asked for inside the loop, so an unset variable skips the test on the first pass, before a
// window is made.
TEST_F(KLScreens, WindowMenuOfPaletteColumns)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        const QString folder = screensFolder(language);
        if (folder.isEmpty())
            GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // The settings live in a file under the test's own folder, and the second pass opens the
        // same one.
        KLUserDefaults defaults(root.filePath(QStringLiteral("sides.ini")));
        KLAppWindows windows;
        KLAppController controller(windows, defaults);
        // The controller is built on the windows and then handed back to them, before the home
        // page is created.
        windows.setController(&controller);
        windows.createHomePage();
        KLHomePageController *home = windows.homePage();
        home->show();
        ASSERT_TRUE(klWaitFor([&] { return isExposed(home); }));
        QMenuBar *bar = home->menuBar();
        // Found by object name, which doesn't change with the language as the title does.
        QMenu *menu = bar->findChild<QMenu *>(QLatin1String(KLMenuFactory::windowMenuName));
        ASSERT_NE(menu, nullptr);
        // Opens the menu under its title in the bar. popup() returns at once, where exec() would
        // block the test until the menu closed.
        menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
        ASSERT_TRUE(klWaitFor([&] { return isExposed(menu); }));
        writeScreenWithMenus(home, { menu }, folder, QStringLiteral("menu-window"));
        menu->hide();
    }
}

} // namespace
