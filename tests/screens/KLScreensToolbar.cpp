// Pictures of the toolbar of a document's main window, each of its four
// pull-down menus open, for a centre person who has a father but no mother.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// A widget has no window handle until its native window is created, so the handle is tested first;
// this lets klWaitFor poll from the moment of the call.
bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, DocumentToolbar)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    // Person 2 names person 1 as father and 0 as mother: this is the half-filled family that the
    // menus are to show.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere) VALUES "
                        "(1, 1, 109, 0, 0), (2, 1, 109, 1, 0);"));
    // The centre person is loaded before any toolbar is installed, and stays the same for both
    // languages.
    familyDocument().navigation()->loadPCWithCodeID(2, false);

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);

        // Declared after the scoped language, so the window is gone before the former language
        // comes back.
        KLWindow window;
        window.setCentralWidget(new QLabel);
        window.resize(520, 360);
        MyDocumentToolbarController *toolbar
            = MyDocumentToolbarController::install(&window, familyDocument());
        window.show();
        ASSERT_TRUE(klWaitFor([&] { return exposed(&window); }));
        for (const char *name :
            { "popAjouterIndi", "popSuprimerIndi", "popDictionnaires", "popRechercher" }) {
            QToolButton *button = toolbar->button(QLatin1String(name));
            ASSERT_TRUE(button);
            QMenu *menu = button->menu();
            // The menu's corner goes to the bottom left of its button, in screen coordinates.
            // popup() returns at once where exec() would block the test until the menu closed.
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
            ASSERT_TRUE(klWaitFor([&] { return exposed(menu); }));
            writeScreenWithMenus(&window, { menu }, folder, QStringLiteral("toolbar-") + QLatin1String(name));
            // Hidden before the next name, so that each picture has a single menu open.
            menu->hide();
        }
    }
}

} // namespace
