// A tree file opened in the program as the executable wires it: the
// application controller's opening ends in a tree window, a second opening
// brings that window forward, and a quit stops at its unsaved changes.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Fenetres/KLArbreFeuilleFormats.h"
#include "Arbres/Fenetres/KLArbreFeuilleModele.h"
#include "Arbres/Fenetres/KLArbreFeuilleThemes.h"
#include "Arbres/Fenetres/KLArbreWindowMenus.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QTableWidget>
#include <QUrl>

#include <memory>

namespace
{

// Runs tree windows inside a complete program started by the test, from the opening of a saved
// file to the closing of its window. Each test saves a tree with the fixture, closes the windows
// and the family file, starts the program, then opens the file through the application controller.
// From there it drives the window's menus, sheets and palettes and reads the result from the tree,
// the window list and the recorded alerts. Alerts and file panels are scripted, so an answer has
// to be queued before the action that asks for it.
class KLArbreWindowProgramTest : public KLArbreWindowFixture
{
protected:
    void TearDown() override
    {
        // The windows go first, with their deferred deletions delivered, while the program that
        // opened them still exists. The program goes next, and the fixture's own teardown last;
        // its second closing of the windows then finds none left.
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    void start()
    {
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch({}, [&launched] { launched = true; });
        // Launching reports its end through the callback, so the helper waits for the flag. A
        // failed wait leaves only this helper, not the calling test.
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kWaitMs));
    }

    void expectNoUnderDevelopmentNotice() const
    {
        const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
        // Looks through every alert recorded since the list was last cleared, so a test that
        // clears the list narrows what this check covers.
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
    }

    // The palette names of a block of the window's palette set, column after column.
    static QStringList namesInBlock(const KLArbreWindowController &window, int index)
    {
        QStringList names;
        const QList<KLMultiPalettesController *> blocks = window.gestionPalettes()->multiPalettesArr();
        // An index outside the blocks gives an empty list, so a missing block shows up as a failed
        // comparison rather than an access out of range.
        if (index < 0 || index >= blocks.size())
            return names;
        for (KLListePalettesController *column : blocks.at(index)->arrListesCtrl()) {
            for (KLExpandablePaletteController *palette : column->arrPalettesController())
                names << palette->controllerName();
        }
        return names;
    }

    // Null until start() has run; resetting it in the teardown is harmless when a test ends
    // earlier.
    std::unique_ptr<KLProgramServices> program;
};

TEST_F(KLArbreWindowProgramTest, ATreeFileOpensInATreeWindowThroughTheProgram)
{
    // The file is saved while the family file is open, since the tree is built from it. Everything
    // is then closed before the program starts, so the window found later can only come from the
    // program's opening.
    const QString path = savedTreeFile(QStringLiteral("Programme.kax"));
    closeTreeWindows();
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    start();
    alerts.requests.clear();

    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    // There is no wait between the opening and this check: the program was started without window
    // delays, and the tree must be loaded and visible when the call returns.
    ASSERT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().first();
    EXPECT_TRUE(window->arbre()->isLoaded());
    EXPECT_TRUE(window->window()->isVisible());
    // The title is the file's name without its extension.
    EXPECT_EQ(window->titre(), QStringLiteral("Programme"));
    // The canvas takes the mouse and keys through the tree's input overlay.
    EXPECT_TRUE(window->arbre()->overlayView());
    // The controller finds the window again by its path; the second opening below relies on the
    // same file not getting a second window.
    EXPECT_EQ(program->controller().isArbreOpenedWithPath(path), window);
    EXPECT_EQ(program->windows().treeWindows().size(), 1);
    expectNoUnderDevelopmentNotice();
    EXPECT_TRUE(alerts.requests.isEmpty());
    // Its palettes stand in the two columns of the stored layout.
    ASSERT_TRUE(window->gestionPalettes());
    // The comparison covers the order as well as the names: columns from first to last, and the
    // palettes inside each column in turn.
    EXPECT_EQ(namesInBlock(*window, 0),
        (QStringList {
            QStringLiteral("KLLOC_PALETTE_ARBRE_INDIVIDUS"), QStringLiteral("KLLOC_PALETTE_ARBRE_RESUME") }));
    EXPECT_EQ(namesInBlock(*window, 1).size(), 4);
    EXPECT_TRUE(window->paletteIndividus());
    EXPECT_TRUE(window->paletteVignette());

    // Opened again: the same window comes forward.
    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    EXPECT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);

    // A quit asks about the unsaved change; Cancel keeps the window and the program.
    change(*window);
    // Queued before the quit, because the request consumes the answer while it runs. In this alert
    // the Other button is Cancel.
    alerts.answer(KLAlertButton::Other);
    program->requestQuit();
    // Exactly one alert is expected, as the list was checked to be empty before the change was
    // made.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS"));
    EXPECT_FALSE(program->windows().isQuitting());
    // The window stays open with its unsaved change; the teardown closes it through the base
    // class's close, called by its qualified name.
    EXPECT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    expectNoUnderDevelopmentNotice();
}

TEST_F(KLArbreWindowProgramTest, EveryItemOfATreeWindowsMenusRunsInTheProgram)
{
    const QString path = savedTreeFile(QStringLiteral("Menus.kax"));
    closeTreeWindows();
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    start();
    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    ASSERT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().first();
    alerts.requests.clear();

    // The program's menus around the window's own: Edit and Window among them.
    QStringList titles;
    for (QAction *top : window->window()->menuBar()->actions())
        titles << top->text();
    for (const char *key : { "KLLOC_MENU_FICHIER", "KLLOC_MENU_EDITION", "KLLOC_ARBRE_MENU_AFFICHAGE",
             "KLLOC_ARBRE_MENU_SELECTION", "KLLOC_MENU_FENETRE" })
        EXPECT_TRUE(titles.contains(text(key))) << key;
    // The File menu is the window's: no second one.
    EXPECT_EQ(titles.count(text("KLLOC_MENU_FICHIER")), 1);

    // Each item the window enables runs; its dialogs open and are closed,
    // its panels are cancelled. Close comes last.
    QStringList ran;
    for (const QStringList *commands : { &KLArbreWindowMenus::fileCommands(),
             &KLArbreWindowMenus::viewCommands(), &KLArbreWindowMenus::selectionCommands() }) {
        for (const QString &command : *commands) {
            // Closing would take away the window that the remaining commands need, so that command
            // is left for the end of the test.
            if (command.isEmpty() || command == QStringLiteral("fermer"))
                continue;
            // Refreshed for every command, because the one that ran just before may have changed
            // what is enabled.
            window->menus()->validateItems();
            QAction *action = window->menus()->action(command);
            ASSERT_TRUE(action) << command.toStdString();
            if (!action->isEnabled())
                continue;
            // An empty list of paths stands for a cancelled panel. It is queued anew for each
            // command, whether or not that command opens a panel.
            chooser.answer(QStringList());
            action->trigger();
            ran << command;
            // The search covers dialogs at any depth under the window. Rejecting them and then
            // delivering the deferred deletions keeps a dialog of one command from being met again
            // by the next.
            for (QDialog *dialog : window->window()->findChildren<QDialog *>())
                dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Disabled commands are skipped silently in the loop, so without this list the test could pass
    // with nothing run at all.
    for (const char *command : { "ouvrir", "enregistrerSous", "runPageLayout", "zoomFit", "zoomPlus",
             "selectAllCases", "selectHommes", "selectFemmes" })
        EXPECT_TRUE(ran.contains(QLatin1String(command))) << command;
    // A tree file's window makes no new tree.
    EXPECT_FALSE(ran.contains(QStringLiteral("nouveau")));
    expectNoUnderDevelopmentNotice();

    // The Edit menu's Undo acts on the tree.
    change(*window);
    EXPECT_EQ(window->menus()->undoManager(), window->arbre()->undoer());
    EXPECT_TRUE(window->arbre()->undoer()->canUndo());

    // A changed tree asks first; Don't Save closes it.
    alerts.answer(KLAlertButton::Alternate);
    window->menus()->validateItems();
    window->menus()->action(QStringLiteral("fermer"))->trigger();
    // The commands run above may have left alerts of their own in the list, so the last one is
    // examined and the count is not checked.
    ASSERT_FALSE(alerts.requests.isEmpty());
    EXPECT_EQ(alerts.requests.last().messageText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS"));
    // The window may leave the list only after the trigger has returned, hence the wait.
    EXPECT_TRUE(klWaitFor([] { return KLArbreWindowController::openTreeWindows().isEmpty(); }, kWaitMs));
}

TEST_F(KLArbreWindowProgramTest, TheSheetsOfATreeWindowOfTheProgramOpenOnItAndAValidatedOneChangesTheTree)
{
    const QString path = savedTreeFile(QStringLiteral("Feuilles.kax"));
    closeTreeWindows();
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    start();
    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    ASSERT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().first();
    ASSERT_TRUE(window->arbre()->isLoaded());
    // The format and frame results are read below as the values common to the selected cases, so a
    // selection has to exist before the sheets are opened.
    window->arbre()->selection()->selectAllCases();
    ASSERT_GT(window->arbre()->selection()->selectedCasesCount(), 0);

    using F = KLArbreFeuillesRules::Feuille;
    using W = KLArbreWindowController;
    // Pairs each sheet's identifier with the member function that shows it, so that one loop can
    // open, check and cancel all four in the same way.
    const std::pair<F, void (W::*)()> sheets[]
        = { { F::ImageCase, &W::showSheetImageCase }, { F::CadreCase, &W::showSheetCadreCase },
              { F::Contenu, &W::showSheetContenu }, { F::CadrePhoto, &W::showSheetCadrePhoto } };
    for (const auto &[feuille, show] : sheets) {
        (window->*show)();
        KLArbreFeuilleModele *sheet = window->sheetModele(feuille);
        ASSERT_TRUE(sheet && sheet->isVisible()) << int(feuille);
        EXPECT_EQ(sheet->parentWidget(), window->window());
        EXPECT_GT(sheet->table()->rowCount(), 0);
        sheet->reject();
        EXPECT_FALSE(sheet->isVisible());
    }
    window->showSheetThemesWithParams(false);
    ASSERT_TRUE(window->sheetThemes() && window->sheetThemes()->isVisible());
    window->cancelSheetThemes();
    // Checked once for all the sheets cancelled so far: none of them may leave an undo step. It
    // also makes the later check meaningful, since an undo step found there can only come from the
    // validated format sheet.
    EXPECT_FALSE(window->arbre()->undoer()->canUndo());

    // The format sheet validated with another date format changes the tree.
    window->showSheetFormats();
    KLArbreFeuilleFormats *formats = window->sheetFormats();
    ASSERT_TRUE(formats && formats->isVisible());
    const int date = formats->popFormatDate()->currentIndex();
    // Picks an entry that differs from the current one, whatever that is: 3 when the current index
    // is 2, otherwise 2. Choosing the same entry again would prove no change.
    formats->popFormatDate()->setCurrentIndex(date == 2 ? 3 : 2);
    window->validateSheetFormats();
    // The stored format counts from 1 while the pop-up counts from 0. With index 0 current, entry
    // 2 is picked and 3 is expected; with index 2 current, entry 3 is picked and 4 is expected.
    EXPECT_EQ(window->arbre()
                  ->selection()
                  ->dicValeursCommunes()
                  .value(KLArbreCasesRequete::kFormatDate)
                  .toLongLong(),
        (date == 2 ? 3 : 2) + 1);
    EXPECT_TRUE(window->arbre()->undoer()->canUndo());

    // So does the frame sheet with a row picked.
    window->showSheetCadreCase();
    KLArbreFeuilleModele *cadres = window->sheetModele(F::CadreCase);
    ASSERT_TRUE(cadres && cadres->isVisible());
    const KLArbreModelList &list = window->arrayCadreCasesDisponibles();
    const QString avant = window->arbre()
                              ->selection()
                              ->dicValeursCommunes()
                              .value(KLArbreCasesRequete::kModeleCadreVectoriel)
                              .toString();
    // Takes the first frame unless the cases already have it, then the second. A list holding only
    // the current frame stops the test at the next line, since no other row could show a change.
    const qsizetype row = list.names.first() == avant ? 1 : 0;
    ASSERT_LT(row, list.names.size());
    // The name is copied before the sheet is validated, so the comparison does not depend on the
    // list staying as it was. Rows of the table are taken to follow the order of the names.
    const QString cadre = list.names.at(row);
    cadres->table()->selectRow(int(row));
    window->validateSheetCadreCase();
    EXPECT_EQ(window->arbre()
                  ->selection()
                  ->dicValeursCommunes()
                  .value(KLArbreCasesRequete::kModeleCadreVectoriel)
                  .toString(),
        cadre);
    expectNoUnderDevelopmentNotice();
}

} // namespace
