// Picture of the navigation menu of a person, open on the person entry of
// the main window with the children's group unfolded.
#include "KLScreensMainWindowSupport.h"
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTabWidget>

namespace
{
using namespace KLScreenShots;

// Photographs the navigation menu of a person over the main window, with one of its sub-menus
// unfolded, in English and then in French. Each pass creates its own family file, seeds three
// generations around Jeanne, opens the main window on her, and pops the menu up over the person
// entry. The window factory must be installed before the main window is built, and the menu must
// be gone before the document closes.
TEST_F(KLScreens, NavigationMenu)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // Lives through both passes, and so outlasts each document and window made in the loop.
    KLScreensWindowFactory factory;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        MyDocument document;
        // The language is part of the file name, for example Famille-nav-en, so the second pass
        // does not meet the file of the first.
        ASSERT_TRUE(document.createFamilyFile(
            url(packagePath(QStringLiteral("Famille-nav-%1").arg(QLatin1String(language))))));
        const qint64 pere = klNewPerson(document, QStringLiteral("Pierre"), KLIndividu::kSexeMasculin, 10);
        const qint64 mere = klNewPerson(document, QStringLiteral("Marie"), KLIndividu::kSexeFeminin, 11);
        const qint64 jeanne = klNewPerson(document, QStringLiteral("Jeanne"), KLIndividu::kSexeFeminin, 20);
        const qint64 anne = klNewPerson(document, QStringLiteral("Anne"), KLIndividu::kSexeFeminin, 21);
        const qint64 louis = klNewPerson(document, QStringLiteral("Louis"), KLIndividu::kSexeMasculin, 20);
        const qint64 paul = klNewPerson(document, QStringLiteral("Paul"), KLIndividu::kSexeMasculin, 30);
        const qint64 claire = klNewPerson(document, QStringLiteral("Claire"), KLIndividu::kSexeFeminin, 31);
        // Each arg() fills the lowest marker left, so the order of the calls matters. Pierre and
        // Marie (%1, %2) become the parents of Jeanne and Anne (%3, %4); Louis (%5) and Jeanne
        // become those of Paul and Claire (%6, %7). Unions 900 and 901 join the two couples, and
        // Jeanne is also set as Num1Sosa.
        seed(document.connection(),
            QStringLiteral("UPDATE Individus SET CodePere = %1, CodeMere = %2 WHERE CodeID IN (%3, %4);"
                           "UPDATE Individus SET CodePere = %5, CodeMere = %3 WHERE CodeID IN (%6, %7);"
                           "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (900, %1, %2), (901, %5, %3);"
                           "UPDATE Preferences SET Num1Sosa = %3;")
                .arg(pere)
                .arg(mere)
                .arg(jeanne)
                .arg(anne)
                .arg(louis)
                .arg(paul)
                .arg(claire));
        // The family is seeded before this call, so the window is built on complete data.
        MyDocumentWindowController *controller = openMainWindow(document);
        ASSERT_NE(controller, nullptr);
        KLWindow *window = controller->window();
        document.navigation()->loadPCWithCodeID(jeanne, false);
        auto *tabs = controller->content()->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        tabs->setCurrentIndex(1);
        // Found by its object name; the menu is placed relative to it, so a renamed widget stops
        // the test here.
        auto *block = controller->content()->findChild<QWidget *>(QStringLiteral("vueSaisieIndiInfosIndi"));
        ASSERT_NE(block, nullptr);

        std::unique_ptr<QMenu> menu(
            MyDocumentNavigationMenuBuilder::menuNavigation(document, jeanne, true, true, window));
        ASSERT_TRUE(menu);
        menu->popup(block->mapToGlobal(QPoint(40, 30)));
        ASSERT_TRUE(klWaitFor([&] { return exposed(menu.get()); }));
        // value() gives null when the menu has fewer than eight actions, where at() would not
        // allow it. A change in the order of the menu's entries must be followed here.
        QAction *children = menu->actions().value(7);
        ASSERT_TRUE(children && children->menu());
        menu->setActiveAction(children);
        children->menu()->popup(menu->mapToGlobal(menu->actionGeometry(children).topRight()));
        ASSERT_TRUE(klWaitFor([&] { return exposed(children->menu()); }));
        writeScreenWithMenus(
            window, { menu.get(), children->menu() }, folder, QStringLiteral("navigation-menu"));
        children->menu()->hide();
        menu->hide();
        // Destroyed by hand, since the menu was built on the document and would otherwise outlive
        // close().
        menu.reset();
        document.close();
    }
}

} // namespace
