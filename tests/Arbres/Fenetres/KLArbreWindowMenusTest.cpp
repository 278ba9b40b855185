// The tree window's own menus: what each item does to the window's tree,
// and when it is enabled.
#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Fenetres/KLArbreWindowMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QToolButton>

namespace
{

// Exercises the commands of a tree window's menus against a real tree built from the fixture's
// family, or read back from a saved file. A command is named by its string: the helpers refresh
// the menu state, look up the action, and read its enabled flag or trigger it. The tests then
// compare the effect on the tree, its selection, its zoom controls and its undo manager with what
// the menus report. The menu state is a snapshot, so it has to be refreshed after a change before
// it is read. Undo and redo go through the menus' own validate and perform calls instead of an
// action.
class KLArbreWindowMenusTest : public KLArbreWindowFixture
{
protected:
    static bool enabled(KLArbreWindowController &window, const QString &command)
    {
        window.menus()->validateItems();
        return window.menus()->action(command)->isEnabled();
    }
    static void run(KLArbreWindowController &window, const QString &command)
    {
        // A fatal assertion leaves only this helper, not the test that called it, so the test goes
        // on with its next line after a refusal. Callers that depend on the effect check it
        // themselves.
        ASSERT_TRUE(enabled(window, command)) << command.toStdString();
        window.menus()->action(command)->trigger();
    }
};

TEST_F(KLArbreWindowMenusTest, TheWindowHasItsFileViewAndSelectionMenus)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    QStringList titles;
    for (QAction *top : window->window()->menuBar()->actions())
        titles << top->text();
    EXPECT_TRUE(titles.contains(text("KLLOC_MENU_FICHIER")));
    EXPECT_TRUE(titles.contains(text("KLLOC_ARBRE_MENU_AFFICHAGE")));
    EXPECT_TRUE(titles.contains(text("KLLOC_ARBRE_MENU_SELECTION")));
    for (const QStringList *commands : { &KLArbreWindowMenus::fileCommands(),
             &KLArbreWindowMenus::viewCommands(), &KLArbreWindowMenus::selectionCommands() }) {
        for (const QString &command : *commands) {
            // The command lists may hold empty entries, which name no action, so they are passed
            // over before the lookup.
            if (command.isEmpty())
                continue;
            QAction *action = window->menus()->action(command);
            ASSERT_TRUE(action) << command.toStdString();
            EXPECT_FALSE(action->text().startsWith(QStringLiteral("xxx"))) << command.toStdString();
        }
    }
}

TEST_F(KLArbreWindowMenusTest, ZoomCommandsAndControlsFollowTheTreesZoom)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    run(*window, QStringLiteral("zoom100PerCent"));
    EXPECT_DOUBLE_EQ(window->currentZoom(), 1.0);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("100 %"));

    run(*window, QStringLiteral("zoomMoins"));
    // The label and the slider must show the same whole percentage after one step down from 100.
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("83 %"));
    EXPECT_EQ(window->sliderZoom()->value(), 83);

    // A pop-up item whose title reads 150.
    const int index = window->popZoom()->findData(QStringLiteral("150"));
    ASSERT_GE(index, 0);
    // Setting the index of a combo box from code does not emit this signal, so the test emits it
    // as a user's pick would.
    window->popZoom()->activated(index);
    EXPECT_DOUBLE_EQ(window->currentZoom(), 1.5);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("150 %"));
    // The pop-up keeps no current item after a pick; the label alone shows the zoom reached.
    EXPECT_EQ(window->popZoom()->currentIndex(), -1);

    // 4 and 0.1 are the two ends of the zoom range: at each end the button that would go further
    // is disabled while the other stays enabled.
    window->changeZoomValue(4);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("400 %"));
    EXPECT_FALSE(window->btnZoomPlus()->isEnabled());
    EXPECT_TRUE(window->btnZoomMoins()->isEnabled());
    window->changeZoomValue(0.1);
    EXPECT_EQ(window->labelZoom()->text(), QStringLiteral("10 %"));
    EXPECT_TRUE(window->btnZoomPlus()->isEnabled());
    EXPECT_FALSE(window->btnZoomMoins()->isEnabled());

    run(*window, QStringLiteral("zoomFit"));
    // The percentage is cut down, not rounded. The tiny term keeps a product that falls just under
    // a whole number from losing one: 0.29 * 100 is 28.999999999999996 in a double and would show
    // 28 instead of 29.
    EXPECT_EQ(window->labelZoom()->text(),
        QStringLiteral("%1 %").arg(int(window->arbre()->centrageZoom()->scale() * 100 + 1e-9)));
}

TEST_F(KLArbreWindowMenusTest, SelectionCommandsSelectWithoutUndoAndFamilyOnesNeedOnePerson)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    KLArbreSelection *selection = window->arbre()->selection();
    // The selection asks this reader for the modifier keys; a fixed answer keeps the result
    // independent of the real keyboard.
    selection->setModifiersReader([] { return Qt::NoModifier; });
    KLUndoManager *undoer = window->arbre()->undoer();
    // Both values are taken before the first selection command, to show that selecting neither
    // adds an undo step nor marks the window as modified.
    const qint64 compteur = undoer->compteur();
    const bool modified = window->window()->isWindowModified();

    run(*window, QStringLiteral("selectHommes"));
    const qsizetype hommes = selection->selectedIndisCount();
    EXPECT_GT(hommes, 1);
    EXPECT_EQ(undoer->compteur(), compteur);
    EXPECT_EQ(window->window()->isWindowModified(), modified);
    // Several men are selected here, and a command that starts from one person has no single
    // start, so all three are refused.
    EXPECT_FALSE(enabled(*window, QStringLiteral("selectAscendance")));
    EXPECT_FALSE(enabled(*window, QStringLiteral("selectDescendance")));
    EXPECT_FALSE(enabled(*window, QStringLiteral("selectGeneration")));

    run(*window, QStringLiteral("selectFemmes"));
    EXPECT_GT(selection->selectedIndisCount(), 1);
    run(*window, QStringLiteral("selectAllCases"));
    EXPECT_GT(selection->selectedIndisCount(), hommes);

    // One person: the root's ancestry is the whole tree.
    selection->deselectAllCases();
    // An empty selection is refused too: the command needs exactly one person, not at most one.
    EXPECT_FALSE(enabled(*window, QStringLiteral("selectAscendance")));
    // Generation 0 starts with the root's case. The generation keeps ownership; the selection is
    // handed a plain pointer.
    selection->selectCases({ window->arbre()->generationByNumber(0)->arrayCases().first().get() });
    ASSERT_EQ(selection->selectedIndisCount(), 1);
    run(*window, QStringLiteral("selectAscendance"));
    EXPECT_EQ(selection->selectedIndisCount(), window->arbre()->arrCasesIndi().size());
}

TEST_F(KLArbreWindowMenusTest, ItemsFollowTheDocumentTheFileAndTheUndoManager)
{
    KLArbreWindowController *window = built(KLArbre::kTypeAscendanceComplet, 3);
    ASSERT_TRUE(window);
    EXPECT_TRUE(enabled(*window, QStringLiteral("nouveau")));
    // Never saved: Save is enabled.
    EXPECT_TRUE(enabled(*window, QStringLiteral("enregistrer")));
    EXPECT_FALSE(window->menus()->validateCommand(QStringLiteral("undo")));

    change(*window);
    // The menus must offer Undo after a single change, then Redo once that change has been undone.
    EXPECT_TRUE(window->menus()->validateCommand(QStringLiteral("undo")));
    window->menus()->performCommand(QStringLiteral("undo"), {});
    EXPECT_TRUE(window->menus()->validateCommand(QStringLiteral("redo")));
    EXPECT_EQ(window->menus()->undoManager(), window->arbre()->undoer());

    // Saved and unchanged: Save waits for a change.
    chooser.answer(root.filePath(QStringLiteral("Menus.kax")));
    ASSERT_TRUE(window->enregistrer());
    EXPECT_FALSE(enabled(*window, QStringLiteral("enregistrer")));
    change(*window, 52);
    EXPECT_TRUE(enabled(*window, QStringLiteral("enregistrer")));

    // Every item waits under a fake-modal window.
    QObject modal;
    // The modal window is state shared by the whole program. Only non-fatal checks stand between
    // here and the reset to null, so a failure among them cannot skip the reset and leave later
    // tests with disabled menus.
    KLFauxModal::setModalWindow(&modal);
    for (const QString &command : { QStringLiteral("nouveau"), QStringLiteral("enregistrer"),
             QStringLiteral("zoomPlus"), QStringLiteral("selectHommes") })
        EXPECT_FALSE(enabled(*window, command)) << command.toStdString();
    EXPECT_FALSE(window->menus()->validateCommand(QStringLiteral("undo")));
    KLFauxModal::setModalWindow(nullptr);

    // Once the family file is closed, New waits; the rest still works.
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    EXPECT_FALSE(enabled(*window, QStringLiteral("nouveau")));
    EXPECT_TRUE(enabled(*window, QStringLiteral("selectHommes")));
}

TEST_F(KLArbreWindowMenusTest, ATreeFileWindowCannotMakeANewTree)
{
    const QString path = savedTreeFile();
    closeTreeWindows();
    KLArbreWindowController *window = opened(path);
    ASSERT_TRUE(window);
    // The family file is still open here, so New is refused because the window came from a tree
    // file, not for want of a document.
    EXPECT_FALSE(enabled(*window, QStringLiteral("nouveau")));
    EXPECT_TRUE(enabled(*window, QStringLiteral("zoomFit")));
}

} // namespace
