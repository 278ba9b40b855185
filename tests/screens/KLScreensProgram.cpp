// Pictures of the program as it starts on a family file of long names: the
// main window on its family core, and the File and Edit menus of the
// document, with an edit to take back and a field's text selected.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Runs the whole program on a prepared family file and writes pictures of its main window and two
// of its menus, once per language. Each pass first seeds, saves and closes a file through the
// test's own document, then launches a program that opens the same file. Start-up is asynchronous,
// so each stage is polled: launch finished, window built and exposed, window active. Only then
// does the test type an edit and open the menus.
constexpr int kPatienceMs = 20000;

// Tells whether a widget is really on screen. The handle may be null before the native window
// exists, so it is tested first; the waits below can then poll at any stage.
bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

TEST_F(KLScreens, ProgramOnLongNames)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // A name for each language, Royal-en and Royal-fr, so the second pass does not meet the
        // file of the first.
        const QString name = QStringLiteral("Royal-%1").arg(QLatin1String(language));

        // Four grandparents, two parents and a centre person with long
        // names as another program wrote them, a spouse and two children.
        ASSERT_TRUE(createFamilyDocument(name));
        // Parents are given by code: 210 has father 205 and mother 206, whose own parents are 201
        // to 204, while 212 and 213 descend from 211 and 210. In the unions, each Epoux has Sexe
        // 109 and each Epouse 102. All ten people start with CodeNom 1.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, Prenoms, Profession) VALUES "
            "(201, 1, 109, 0, 0, 'Francis Frederick Anthony', ''), "
            "(202, 1, 102, 0, 0, 'Augusta Caroline Sophie', ''), "
            "(203, 1, 109, 0, 0, 'Emich Carl', ''), (204, 1, 102, 0, 0, 'Henriette Reuss', ''), "
            "(205, 1, 109, 201, 202, 'Edward Augustus', ''), "
            "(206, 1, 102, 203, 204, 'Marie Louise Victoire', ''), "
            "(210, 1, 102, 205, 206, 'Alexandrina Victoria', 'Queen of the United Kingdom'), "
            "(211, 1, 109, 0, 0, 'Francis Albert Augustus Charles Emmanuel', ''), "
            "(212, 1, 102, 211, 210, 'Victoria Adelaide Mary Louisa', ''), "
            "(213, 1, 109, 211, 210, 'Albert Edward_VII', '');"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (220, 201, 202), (221, 203, 204), "
            "(222, 205, 206), (223, 211, 210);"
            "UPDATE Preferences SET Num1Sosa = 210;"));
        // Gives a family name to nine of the ten people. 202 is not in the list and keeps the name
        // code seeded above.
        for (const auto &[id, nom] : { std::pair { 201, "Of Saxe-Coburg-Saalfeld" }, { 203, "Of Leiningen" },
                 { 204, "Reuss-Ebersdorf" }, { 205, "Of Hanover" }, { 206, "Of Saxe-Coburg-Saalfeld" },
                 { 210, "Of Hanover" }, { 211, "Of Saxe-Coburg and Gotha" },
                 { 212, "Of Saxe-Coburg and Gotha" }, { 213, "Of Saxe-Coburg and Gotha" } })
            ASSERT_TRUE(KLIndividu(id, &familyDocument()).setBNomSave(QString::fromUtf8(nom)).ok());
        // The people were inserted with plain SQL, so a change is counted by hand before the file
        // is saved.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        ASSERT_TRUE(familyDocument().saveFiler());
        // Closed here because the program opens the same package below.
        familyDocument().close();

        KLScriptedFileChooser chooser;
        KLScriptedDesktopServices desktop;
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        auto program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch({ packagePath(name) }, [&launched] { launched = true; });
        // The callback only says that the launch has ended; the document's window may come later,
        // so a second wait follows.
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kPatienceMs));
        MyDocument *document = nullptr;
        // Each poll starts afresh: document stays null unless exactly one document is open and its
        // main window is built. The wait ends once that window is also exposed, so the same cast
        // can be used below without another null check.
        ASSERT_TRUE(klWaitFor(
            [&] {
                const QList<MyDocument *> open = program->controller().documents().documents();
                document = open.size() == 1 && open.first()->mainWindowBuilt() ? open.first() : nullptr;
                auto *controller
                    = document ? dynamic_cast<KLWindowController *>(document->documentWindow()) : nullptr;
                return controller && exposed(controller->window());
            },
            kPatienceMs));
        KLWindow *window = dynamic_cast<KLWindowController *>(document->documentWindow())->window();
        document->navigation()->loadPCWithCodeID(210, false);
        window->activateWindow();
        // Typing and text selection depend on keyboard focus, which needs the active window, and
        // activation is only a request to the window system.
        ASSERT_TRUE(klWaitFor([&] { return QApplication::activeWindow() == window; }, kPatienceMs));
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("mainTabView"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(0);
        // There is no single condition to poll for here, so a fixed pause lets pending events and
        // repaints run.
        QTest::qWait(300);
        writeScreen(window, folder, QStringLiteral("program-main-window-long-names"));

        // An edit of the first names to take back, then the profession's
        // text selected in its field.
        tabs->setCurrentIndex(1);
        auto *prenom = window->findChild<KLTextField *>(QStringLiteral("textFieldSaisiePrenom"));
        ASSERT_NE(prenom, nullptr);
        prenom->setFocus();
        prenom->selectAll();
        // The whole text is selected first, so the typing replaces the stored first names instead
        // of adding to them.
        QTest::keyClicks(prenom, QStringLiteral("Alexandrina Victoria Regina"));
        QTest::keyClick(prenom, Qt::Key_Return);
        // Focus and selection are set again on the first names field after Return, so that the
        // menus open with text selected.
        prenom->setFocus();
        prenom->selectAll();
        QMenuBar *bar = window->menuBar();
        for (const auto &[menuName, picture] :
            { std::pair { KLMenuFactory::fileMenuName, "program-menu-file" },
                std::pair { KLMenuFactory::editMenuName, "program-menu-edit" } }) {
            QMenu *menu = openMenu(bar, menuName);
            ASSERT_TRUE(klWaitFor([&] { return exposed(menu); }));
            // The menu is its own top-level window, so it is passed along to appear in the picture
            // with the main window. It is hidden afterwards, so the Edit picture does not show the
            // File menu too.
            writeScreenWithMenus(window, { menu }, folder, QLatin1String(picture));
            menu->hide();
        }
        // The launch callback refers to a flag declared after the program, which would be
        // destroyed before it. Ending the program here keeps that flag alive throughout, and the
        // language scope too.
        program.reset();
    }
}

} // namespace
