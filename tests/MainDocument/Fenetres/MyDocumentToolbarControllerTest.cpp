// The toolbar of a document's main window: its four pull-downs, the states
// their items take when a menu opens, the options menu of a palette column,
// the switching of the window's controls around a fake-modal window, and the
// document as the target of the window's menus.
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLFauxModal.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Two blocks of palette columns with menus of their own; records what the
// manager is told.
class FakePalettes : public MyDocumentToolbarPalettes
{
public:
    // One item on the left and two on the right, so a test that got the wrong column's menu would
    // see a different list.
    FakePalettes()
    {
        left.addAction(QStringLiteral("left one"));
        right.addAction(QStringLiteral("right one"));
        right.addAction(QStringLiteral("right two"));
    }
    // Index 0 is the left column and any other index the right one. The cast is needed because the
    // method is const while callers receive a menu they may change.
    QMenu *menuOptionsPalettes(int index) const override
    {
        return index == 0 ? const_cast<QMenu *>(&left) : const_cast<QMenu *>(&right);
    }
    // Keeps the calls in order, so a repeated call shows up as an extra entry.
    void activationPourFauxModal(bool activate) override { told << activate; }

    QMenu left;
    QMenu right;
    QList<bool> told;
};

// The enabled states of a menu's items, "title" or "title (off)".
QStringList states(const QMenu *menu)
{
    // Follows the order of the menu, which lets the tests pick items by position with mid().
    QStringList result;
    for (const QAction *action : menu->actions())
        result << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return result;
}

class MyDocumentToolbarControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Must come before the document is created, so that its window is made by this factory.
        // The previous one is kept because the current factory is shared beyond this test.
        previous = KLDocumentWindowFactory::setCurrent(&factory);
        menus = std::make_unique<KLMenuFactory>(nullptr, appWindows);
        ASSERT_TRUE(createFamilyDocument());
        // Set before the load call: with a hidden main window the content is ready when that call
        // returns, so the toolbar can be checked on the next line without waiting for a turn.
        familyDocument().setHiddenMainWindow(true);
        familyDocument().windowControllerDidLoadNib();
        ASSERT_TRUE(windowController() && toolbar());
    }
    void TearDown() override
    {
        // The toolbar must let go of the palettes, which belong to the test, before the document
        // is torn down. The check covers a setup that stopped before the window existed.
        if (windowController() && toolbar())
            toolbar()->setPalettes(nullptr);
        // The fake-modal state is not held by the fixture, so a window left set by one test would
        // carry over into the next.
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
        menus.reset();
        // Comes last, because the document and its window, made through this factory, must be gone
        // before another becomes current.
        KLDocumentWindowFactory::setCurrent(previous);
    }
    MyDocumentWindowController *windowController()
    {
        // The cast holds only because SetUp made MyDocumentWindowFactory the current factory; with
        // a fake factory it would be wrong.
        return static_cast<MyDocumentWindowController *>(familyDocument().documentWindow());
    }
    MyDocumentToolbarController *toolbar() { return windowController()->toolbarController(); }
    KLWindow *window() { return windowController()->window(); }
    // Emits the signal by hand, so the items are refreshed as on a real opening but no popup
    // appears. The button must exist and have a menu, since neither is checked.
    QMenu *opened(const char *button)
    {
        QMenu *menu = toolbar()->button(QLatin1String(button))->menu();
        emit menu->aboutToShow();
        return menu;
    }
    // 1 and 2 are the parents of 3; 4 has no parents; 3 and 5 (union 20)
    // have the child 6.
    void seedFamily()
    {
        // The rows are written by SQL and not through the document, so a test calls
        // loadPCWithCodeID afterwards to make one of them the centre person.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere) VALUES "
                            "(1, 1, 109, 0, 0), (2, 1, 102, 0, 0), (3, 1, 109, 1, 2), (4, 1, 102, 0, 0), "
                            "(5, 1, 102, 0, 0), (6, 1, 109, 3, 5);"
                            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (20, 3, 5);"));
    }

    MyDocumentWindowFactory factory;
    KLDocumentWindowFactory *previous = nullptr;
    KLAppWindows appWindows;
    std::unique_ptr<KLMenuFactory> menus;
    FakePalettes palettes;
};

TEST_F(MyDocumentToolbarControllerTest, TheToolbarHoldsFourImagePullDownsAndTwoIndicators)
{
    QToolBar *bar = toolbar()->toolBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(window()->toolBarArea(bar), Qt::TopToolBarArea);
    QStringList names;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        ASSERT_TRUE(button);
        names << button->objectName();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->iconSize(), QSize(33, 33));
        EXPECT_FALSE(button->icon().isNull()) << qPrintable(button->objectName());
        EXPECT_FALSE(button->toolTip().isEmpty());
        // The pull-downs open their menus; the indicators run one command.
        const bool pullDown = button->objectName().startsWith(QLatin1String("pop"));
        // Comparing two booleans checks both directions: a "pop" button must open a menu at once,
        // and any other button must not.
        EXPECT_EQ(button->popupMode() == QToolButton::InstantPopup, pullDown);
        EXPECT_EQ(button->menu() != nullptr, pullDown);
        if (pullDown) {
            EXPECT_FALSE(button->menu()->isEmpty());
        }
    }
    // The order on the bar counts as well as the set of names.
    EXPECT_EQ(names,
        QStringList({ "popAjouterIndi", "popSuprimerIndi", "popDictionnaires", "popRechercher",
            "btnCoherence", "btnNote" }));
    // A missing resource yields a null pixmap and no error, so a wrong path would otherwise show
    // only as an empty button.
    for (const char *image : { "Ajouter", "supprimer", "Dictionnaires", "recherche", "coherentOui",
             "coherentNon", "notesRemplies", "noteAucune" })
        EXPECT_FALSE(QPixmap(QStringLiteral(":/data/Images/%1.png").arg(image)).isNull()) << image;
}

TEST_F(MyDocumentToolbarControllerTest, MenuItemsTakeTheDocumentsStatesWhenTheyOpen)
{
    EXPECT_EQ(states(opened("popAjouterIndi")),
        QStringList({ "New Father… (off)", "New Mother… (off)", "New Spouse… (off)", "New Child… (off)" }))
        << "an empty file has no centre person";
    // The filter keeps just the disabled items; an empty list means the dictionaries can be opened
    // even in an empty file.
    EXPECT_EQ(states(opened("popDictionnaires")).filter(QStringLiteral("(off)")), QStringList());

    seedFamily();
    KLIndiNavigation &nav = *familyDocument().navigation();
    // Person 3 has father 1 and mother 2, so neither can be added again, while a spouse and a
    // child still can.
    nav.loadPCWithCodeID(3, false);
    EXPECT_EQ(states(opened("popAjouterIndi")),
        QStringList({ "New Father… (off)", "New Mother… (off)", "New Spouse…", "New Child…" }));
    // Whether loading selects a union or a child is left to the navigation, so the expected text
    // is derived from it: index 0 expects "Remove the Selected Union", a negative index the same
    // with " (off)".
    const QString union_ = nav.indexOfSelectedUnion() >= 0 ? "" : " (off)";
    const QString child = nav.indexOfSelectedChild() >= 0 ? "" : " (off)";
    EXPECT_EQ(states(opened("popSuprimerIndi")),
        QStringList({ "Delete the Centre Person…", "Remove the Father", "Remove the Mother",
            "Remove the Selected Union" + union_, "Remove the Selected Child" + child }));

    // Person 4 has no parents, which turns both menus round: father and mother can be added but
    // not removed. The mid() calls pick just those two items from each menu.
    nav.loadPCWithCodeID(4, false);
    EXPECT_EQ(states(opened("popAjouterIndi")).mid(0, 2), QStringList({ "New Father…", "New Mother…" }));
    EXPECT_EQ(states(opened("popSuprimerIndi")).mid(1, 2),
        QStringList({ "Remove the Father (off)", "Remove the Mother (off)" }));
}

TEST_F(MyDocumentToolbarControllerTest, AnItemWhoseWorkIsNotBuiltSaysSoAndARefusedOneDoesNothing)
{
    // The menu is taken without opening it, so no refresh of the item states comes first, and a
    // command that is not allowed must still do nothing when triggered.
    QMenu *add = toolbar()->button(QStringLiteral("popAjouterIndi"))->menu();
    add->actions().at(2)->trigger(); // a new spouse without a centre person
    EXPECT_TRUE(alerts.requests.isEmpty());

    seedFamily();
    familyDocument().navigation()->loadPCWithCodeID(3, false);
    add->actions().at(0)->trigger(); // a new father for a person who has one
    EXPECT_TRUE(alerts.requests.isEmpty());
    // A spouse is allowed for person 3, so this command goes through and raises the one alert. The
    // refused ones before it added none.
    add->actions().at(2)->trigger();
    EXPECT_EQ(alerts.requests.size(), 1);

    QList<int> tags;
    // Replaces the command's handler with one that records the tag. Removing the father runs the
    // same command, creerPere, as a distinct case marked by -1.
    toolbar()->commands().setHandler(
        QStringLiteral("creerPere"), [&](const QVariant &tag) { tags << tag.toInt(); });
    toolbar()->button(QStringLiteral("popSuprimerIndi"))->menu()->actions().at(1)->trigger();
    EXPECT_EQ(tags, QList<int> { -1 }) << "the removal of the father carries its tag";
}

TEST_F(MyDocumentToolbarControllerTest, AFakeModalWindowSwitchesTheSelectedTabOffAndBackExactly)
{
    // The window's selected tab holds an enabled field, a button that is
    // already off and an editable note; the other tab a field.
    auto *tabs = new QTabWidget;
    // The name has to be set before the fake-modal window opens, since the selected tab is to be
    // found in the window then.
    tabs->setObjectName(QStringLiteral("mainTabView"));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *field = new QLineEdit;
    auto *alreadyOff = new QPushButton(QStringLiteral("off"));
    alreadyOff->setEnabled(false);
    auto *note = new QTextEdit;
    layout->addWidget(field);
    layout->addWidget(alreadyOff);
    layout->addWidget(note);
    auto *otherField = new QLineEdit;
    tabs->addTab(page, QStringLiteral("one"));
    tabs->addTab(otherField, QStringLiteral("two"));
    // The window takes ownership of the tabs and everything in them, so nothing is deleted here.
    window()->setCentralWidget(tabs);
    toolbar()->setPalettes(&palettes);
    window()->show();
    QAction *addItem = toolbar()->toolBar()->actions().at(0);
    // Toolbar items differ from the controls on the page: they are all switched on at the close,
    // while a page control returns to its earlier state.
    addItem->setEnabled(false); // a toolbar item comes back whatever its state before

    QObject entryWindow;
    // The window and its toolbar must be showing before the fake-modal window is set; the test
    // stops here if they are not.
    ASSERT_TRUE(window()->isVisible());
    ASSERT_TRUE(toolbar()->toolBar()->isVisible());
    KLFauxModal::setModalWindow(&entryWindow);
    EXPECT_FALSE(field->isEnabled());
    // The note is made read-only where the line field is disabled, so the two need different
    // checks.
    EXPECT_TRUE(note->isReadOnly());
    EXPECT_TRUE(otherField->isEnabled()) << "only the selected tab is walked";
    for (QAction *item : toolbar()->toolBar()->actions()) {
        if (item->isSeparator())
            continue;
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(toolbar()->toolBar()->widgetForAction(item)->isEnabled());
    }
    // The two are the field and the note. The button that was already off is not recorded, which
    // is why the close leaves it off.
    EXPECT_EQ(toolbar()->disabledControls().size(), 2);
    // Opening again before the close keeps what the first opening switched off.
    QObject otherEntry;
    // If this second opening walked the tab again, it would find the field already off and forget
    // to switch it back on.
    KLFauxModal::setModalWindow(&otherEntry);

    KLFauxModal::setModalWindow(nullptr);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_FALSE(note->isReadOnly());
    EXPECT_FALSE(alreadyOff->isEnabled()) << "a control off before stays off";
    for (QAction *item : toolbar()->toolBar()->actions()) {
        if (!item->isSeparator()) {
            EXPECT_TRUE(item->isEnabled());
        }
    }
    // Two openings and one close give a single false and a single true, so the palettes hear only
    // of real changes.
    EXPECT_EQ(palettes.told, QList<bool>({ false, true }));
}

TEST_F(MyDocumentToolbarControllerTest, ThePaletteColumnButtonShowsItsOwnColumnsOptionsOverItself)
{
    // A bare window with the two buttons of the palette columns.
    KLWindow bare;
    auto *content = new QWidget;
    auto *left = new QToolButton(content);
    // Both buttons get their names before the controller is installed, because the click further
    // down works without any other connection being made here.
    left->setObjectName(QStringLiteral("popUpPalettesGauche"));
    left->setGeometry(10, 200, 24, 24);
    auto *right = new QToolButton(content);
    right->setObjectName(QStringLiteral("popUpPalettesDroite"));
    right->setGeometry(300, 200, 24, 24);
    bare.setCentralWidget(content);
    bare.setGeometry(50, 50, 400, 300);
    MyDocumentToolbarController *controller = MyDocumentToolbarController::install(&bare, familyDocument());
    controller->setPalettes(&palettes);
    // Shown before the click so that the button has a real place on the screen to position the
    // menu by.
    bare.show();

    right->click();
    auto *shown = bare.findChild<QMenu *>(QStringLiteral("menuOptionsPalettesCopy"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    // The lists hold pointers, so equality means the menu shown shares the palette's own actions
    // and does not hold copies of them.
    EXPECT_EQ(shown->actions(), palettes.right.actions());
    const QRect button(right->mapToGlobal(QPoint(0, 0)), right->size());
    EXPECT_EQ(shown->geometry().left(), button.left());
    // The menu grows upwards over the button. In the content's coordinates the button spans 200 to
    // 223, so a menu 60 pixels high would start at 164.
    EXPECT_EQ(shown->geometry().bottom(), button.bottom()) << "the menu ends on the button's bottom";

    QMenu *fromLeft = controller->showMenuPalettes(left);
    ASSERT_TRUE(fromLeft);
    EXPECT_EQ(fromLeft->actions(), palettes.left.actions());
    fromLeft->close();
    // Without palettes there is no menu to show, and the call returns null instead of an empty
    // menu.
    controller->setPalettes(nullptr);
    EXPECT_EQ(controller->showMenuPalettes(left), nullptr);
}

TEST_F(MyDocumentToolbarControllerTest, TheWindowsMenusAskTheDocument)
{
    ASSERT_TRUE(window()->menuBar());
    EXPECT_FALSE(window()->menuBar()->actions().isEmpty());
    KLCommandRouter &router = menus->router();
    // Names the window directly, so the routing does not depend on which window the desktop has
    // made active during the test.
    router.setActiveWindowSource([this] { return window(); });
    EXPECT_EQ(router.targetFor(QStringLiteral("creerUnion")), &toolbar()->commands());
    EXPECT_EQ(router.targetFor(QStringLiteral("showListeIndividus")), &toolbar()->commands());
    EXPECT_NE(router.targetFor(QStringLiteral("preferences")), &toolbar()->commands());
    // Having a target is not enough: the document receives the command but refuses it while there
    // is no centre person.
    EXPECT_FALSE(router.validate(QStringLiteral("creerUnion")));
    seedFamily();
    familyDocument().navigation()->loadPCWithCodeID(3, false);
    EXPECT_TRUE(router.validate(QStringLiteral("creerUnion")));
    QObject entryWindow;
    KLFauxModal::setModalWindow(&entryWindow);
    // The centre person is still loaded, so the refusal comes from the fake-modal window alone.
    EXPECT_FALSE(router.validate(QStringLiteral("creerUnion")));
}

} // namespace
