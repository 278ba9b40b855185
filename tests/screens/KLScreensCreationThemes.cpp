// Pictures of the three theme designers on a designer machine, opened from a
// tree window's canvas with Ctrl+Shift+T, G and E.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationContenuLignes.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// Saves a seeded three-generation family as a package, starts the program services on it, makes
// the host a designer machine and opens an ascending tree. Key events sent to the tree's view then
// open the designers one after another, and each is found again among the open controllers by its
// window's object name. The illustrated designer is pictured a second time in landscape, and the
// classic one leads on to its content sheet. The whole round, program included, is torn down and
// repeated for each language. This constant bounds the slower waits, in milliseconds.
constexpr int kPatienceMs = 20000;

// Walks the open controllers and returns the first designer that is not closed and whose window
// bears this object name, or null when there is none. Null is an ordinary answer while a designer
// is still opening, so callers poll it or test it. The match is on the object name, not the title,
// so it serves both languages.
KLArbreCreationBaseController *designerNamed(const QString &name)
{
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *found = qobject_cast<KLArbreCreationBaseController *>(controller);
            found && !found->isClosed() && found->window()->objectName() == name)
            return found;
    return nullptr;
}

TEST_F(KLScreens, ThemeDesigners)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The same string is given to the controller as the host's address and stored in the list of
    // designer machines; the two must agree for this host to be on the list.
    const QString machine = QStringLiteral("0a:1b:2c:3d:4e:5f");
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        // Each language gets a package of its own, Designers-en and then Designers-fr, so the
        // second round does not meet the document of the first.
        const QString name = QStringLiteral("Designers-%1").arg(QLatin1String(language));
        ASSERT_TRUE(createFamilyDocument(name));
        // Person 1 has parents 2 and 3, whose own parents are 4 and 5, and 6 and 7. Each couple
        // also has its row in Unions: 21, 22 and 23.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere) VALUES "
            "(1, 1, 'Jean', 109, 2, 3), (2, 1, 'Pierre', 109, 4, 5), (3, 1, 'Marie', 102, 6, 7),"
            "(4, 1, 'Louis', 109, 0, 0), (5, 1, 'Anne', 102, 0, 0), (6, 1, 'Paul', 109, 0, 0),"
            "(7, 1, 'Berthe', 102, 0, 0);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
            "(21, 2, 3, 1), (22, 4, 5, 1), (23, 6, 7, 1);"));
        // The rows were written by SQL, so the document is marked as changed by hand before it is
        // saved. It is then closed, and the program launched below opens the package itself.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        ASSERT_TRUE(familyDocument().saveFiler());
        familyDocument().close();

        KLScriptedAlertService alerts;
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        auto program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch({ packagePath(name) }, [&launched] { launched = true; });
        // The callback sets the flag through a reference, so the wait ends when the launch reports
        // back. The document and its main window are awaited separately below.
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kPatienceMs));
        MyDocument *document = nullptr;
        ASSERT_TRUE(klWaitFor(
            [&] {
                // Evaluated afresh at each poll: the pointer stays null until exactly one document
                // is open and its main window is built, so it is usable once the wait succeeds.
                const QList<MyDocument *> open = program->controller().documents().documents();
                document = open.size() == 1 && open.first()->mainWindowBuilt() ? open.first() : nullptr;
                return document != nullptr;
            },
            kPatienceMs));
        document->navigation()->loadPCWithCodeID(1, false);
        // The address and the list are both in place before the tree window opens and before a
        // shortcut is sent.
        program->controller().setHostMACAddress(machine);
        KLUserDefaults::standardUserDefaults().setObject(
            QStringList { machine }, QStringLiteral("KLDesignerMachines"));

        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setEtendue({ 3, 0 });
        // A QPointer turns null if the window controller is destroyed, so it never dangles during
        // the waits that follow.
        QPointer<KLArbreWindowController> tree = KLArbreWindowController::openForDocument(*document, infos);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(klWaitFor([&] { return tree->arbre() && tree->arbre()->isLoaded(); }, kPatienceMs));
        // Each entry ties a key to the object name of the window it must open and to the picture's
        // file name. The names have to match those set by the designers, or the wait below runs
        // out.
        for (const auto &[key, window, picture] :
            { std::tuple { Qt::Key_G, "CreationThemesArbreGraphique", "designer-illustre" },
                std::tuple { Qt::Key_E, "CreationThemesArbreEventail", "designer-eventail" },
                std::tuple { Qt::Key_T, "CreationThemesArbre", "designer-classique" } }) {
            KLArbreScrollView *view = tree->scrollArbre();
            view->setFocus();
            view->overlay()->setFocus();
            // The key press is built by hand and sent straight to the view, so it does not depend
            // on the desktop giving this window the keyboard. sendEvent delivers it before
            // returning, which lets the event live on the stack.
            QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(view, &event);
            KLArbreCreationBaseController *designer = nullptr;
            const QString name = QString::fromLatin1(window);
            ASSERT_TRUE(klWaitFor(
                [&] {
                    // The lookup is repeated at each poll because the designer may not exist yet.
                    // The exposure test comes last, behind the null checks that it needs.
                    designer = designerNamed(name);
                    return designer && designer->window()->windowHandle()
                        && designer->window()->windowHandle()->isExposed();
                },
                kPatienceMs))
                << window;
            QCoreApplication::processEvents();
            writeScreen(designer->window(), folder, QString::fromLatin1(picture));
            // The illustrated designer on a landscape page: its box tabs and
            // placement tools in a row above the sample tree.
            if (auto *graphique = qobject_cast<KLArbreGraphiqueCreationThemesController *>(designer)) {
                graphique->popFormat()->setCurrentIndex(1);
                // Selecting an index from code does not emit the combo box's activated signal, so
                // the handler is called directly with the box as its sender.
                graphique->changeOrientation(graphique->popFormat());
                // The landscape layout is taken as done once the women's tabs lie to the right of
                // the men's. Both corners are mapped to the window first, since x positions
                // compare only within one coordinate system.
                ASSERT_TRUE(klWaitFor(
                    [&] {
                        return graphique->tabViewCasesFemme()->mapTo(graphique->window(), QPoint()).x()
                            > graphique->tabViewCasesHomme()->mapTo(graphique->window(), QPoint()).x();
                    },
                    kPatienceMs));
                QCoreApplication::processEvents();
                writeScreen(designer->window(), folder, QStringLiteral("designer-illustre-paysage"));
            }
        }
        // The classic designer's box-content sheet, a line of the content selected.
        if (auto *classique = qobject_cast<KLArbreCreationThemesController *>(
                designerNamed(QStringLiteral("CreationThemesArbre")))) {
            classique->btnCreerContenu()->click();
            KLArbreCreationContenuController *sheet = classique->contenuController();
            ASSERT_TRUE(sheet);
            ASSERT_TRUE(klWaitFor(
                [&] {
                    return sheet->window()->windowHandle() && sheet->window()->windowHandle()->isExposed();
                },
                kPatienceMs));
            sheet->selectionnerLigne(0);
            QCoreApplication::processEvents();
            writeScreen(sheet->window(), folder, QStringLiteral("designer-contenu"));
            // The sheet is ended before the designer that owns it is validated below.
            sheet->validate();
        }
        if (KLArbreCreationBaseController *classique = designerNamed(QStringLiteral("CreationThemesArbre")))
            classique->validateWindow();
        // The standard defaults outlive this round, so the key is removed for the next language
        // and for later tests.
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLDesignerMachines"));
        // The qualified name calls the base class's close() directly, passing over an override in
        // the tree controller.
        tree->KLWindowController::close();
        // The program goes while the alert service, declared before it, is still alive, and before
        // the next round builds another.
        program.reset();
    }
}

} // namespace
