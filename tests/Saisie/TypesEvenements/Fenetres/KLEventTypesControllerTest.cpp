// The event panel's type menus and type windows driven offscreen: the
// add-event menu brought up to date when it opens, the type-management window and the
// override panel, window-modal over the panel, answering through callbacks.
#include "Saisie/TypesEvenements/Fenetres/KLEventTypesController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/TypesEvenements/Fenetres/KLGestionEvenementsController.h"
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"
#include "Saisie/TypesEvenements/KLTypesEvenementsFamily.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace
{

// Stands in for the event panel: it keeps each entry the controller asks to add and counts the
// reload notices, so a test can check what came back through the interface.
class Owner : public KLEventTypesOwner
{
public:
    void addEventOfType(const KLEventCoupleTypeSurcharge &entry) override { added << entry; }
    void eventTypesDidChange() override { ++reloads; }
    QList<KLEventCoupleTypeSurcharge> added;
    int reloads = 0;
};

// Each test gets a shown host window, a recording owner and a controller on the family document.
// The host and owner are members, so they outlive the controller, which TearDown deletes by hand.
class KLEventTypesControllerTest : public KLTypesEvenementsFamily
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the document and the record helpers used below are
        // inherited from it.
        KLTypesEvenementsFamily::SetUp();
        host.resize(800, 600);
        host.show();
        // A QMainWindow that was given no central widget returns null here, so the controller gets
        // the window itself.
        types
            = new KLEventTypesController(&doc(), host.centralWidget() ? host.centralWidget() : &host, &owner);
        anne = person(QStringLiteral("Anne"));
        paul = person(QStringLiteral("Paul"));
        // Three shown events of type 7: one label in two spellings on two persons, and one event
        // without a label. Tests on folded labels, on other persons' events and on the unlabelled
        // row all lean on this trio.
        census = event(anne, 7, QStringLiteral("service"), true);
        censusPaul = event(paul, 7, QStringLiteral("Service"), true);
        plain = event(anne, 7, {}, true);
        klEndTurn();
    }
    void TearDown() override
    {
        // The controller was handed a pointer to the document, so it goes before the base class
        // takes its set-up down.
        delete types;
        KLTypesEvenementsFamily::TearDown();
    }
    // Compares trimmed texts, so an indented line is found by its bare title. It looks at one
    // level: to reach a label, pass the type's submenu. Callers must test the result, which is
    // null when no line matches.
    QAction *find(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text().trimmed() == text)
                return action;
        return nullptr;
    }
    // Lets queued work run, then carries out the pending deleteLater() calls, which Qt would
    // otherwise leave until an event loop takes over. The turn ends first so that deletions
    // requested during it are included. Checks that a window or panel is gone come after this
    // call.
    void flush()
    {
        klEndTurn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMainWindow host;
    Owner owner;
    KLEventTypesController *types = nullptr;
    qint64 anne = 0, paul = 0, census = 0, censusPaul = 0, plain = 0;
};

TEST_F(KLEventTypesControllerTest, AddMenuIsRebuiltEachTimeItOpens)
{
    // The menu is handed over empty and is filled by its aboutToShow signal. Emitting that signal
    // by hand runs the same slots as a real opening, without popping anything up.
    QMenu *menu = types->addEventMenu(true, &host);
    ASSERT_TRUE(menu->actions().isEmpty());
    emit menu->aboutToShow();
    const QString residence = KLEvenement::strTypeEvenement(7, true);
    QAction *type = find(menu, residence);
    ASSERT_TRUE(type && type->menu()) << "a labelled type is a submenu";
    QAction *label = find(type->menu(), QStringLiteral("Service"));
    ASSERT_TRUE(label);
    label->trigger();
    ASSERT_EQ(owner.added.size(), 1);
    EXPECT_EQ(owner.added.first().eventType(), 7);
    // Lower-cased before comparing, since the file holds both "service" and "Service" and either
    // spelling may stand for the entry.
    EXPECT_EQ(owner.added.first().surcharge().toLower(), QStringLiteral("service"));

    // Headings are disabled; the customise line is there.
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    const QString customiseText
        = KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_EVENEMENTS_PERSONNALISER"));
    ASSERT_TRUE(find(menu, customiseText));

    // A new label shows at the next opening.
    event(paul, 9, QStringLiteral("Ordination"), true, true);
    emit menu->aboutToShow();
    // Type 9 had no event in the set-up, so both its submenu and the label in it come from the
    // event just written.
    QAction *ordination = find(menu, KLEvenement::strTypeEvenement(9, true));
    ASSERT_TRUE(ordination && ordination->menu());
    EXPECT_TRUE(find(ordination->menu(), QStringLiteral("Ordination")));

    // The customise line opens the window once the menu has gone.
    QAction *customise = find(menu, customiseText);
    ASSERT_TRUE(customise);
    // Triggering must not open the window at once: the pointer is still null right after the call,
    // and the window is there after one flush.
    customise->trigger();
    EXPECT_FALSE(types->gestionWindow());
    flush();
    ASSERT_TRUE(types->gestionWindow());
    EXPECT_EQ(types->gestionWindow()->window()->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(types->gestionWindow()->window()->isVisible());
}

TEST_F(KLEventTypesControllerTest, AddMenuKeepsItsItemsUntilTheTypesChange)
{
    QMenu *menu = types->addEventMenu(true, &host);
    emit menu->aboutToShow();
    const QString residence = KLEvenement::strTypeEvenement(7, true);
    // A QPointer turns null when its action is deleted. A rebuilt menu could hold an item that
    // looks the same, so text alone would not prove that the item was kept.
    QPointer<QAction> kept = find(menu, residence);
    ASSERT_TRUE(kept && kept->menu());
    // Texts of the top-level lines in order, taken before the second opening to be compared with
    // those after it.
    const QStringList lines = [menu] {
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        return texts;
    }();

    // Opened again with the same types: the same items.
    emit menu->aboutToShow();
    EXPECT_TRUE(kept);
    EXPECT_EQ(find(menu, residence), kept.data());
    QStringList again;
    for (QAction *action : menu->actions())
        again << action->text();
    EXPECT_EQ(again, lines);
    // The first line of the submenu adds an event of type 7. Triggering it through the old pointer
    // shows that its connection outlived the second opening.
    kept->menu()->actions().first()->trigger();
    ASSERT_EQ(owner.added.size(), 1) << "a kept item still adds its event";
    EXPECT_EQ(owner.added.first().eventType(), 7);

    // A new label of that type, saved as the panel saves: the menu shows it
    // at its next opening.
    event(paul, 7, QStringLiteral("Garrison"), true, true);
    emit menu->aboutToShow();
    // Looked up afresh, because the change of types lets the menu replace its items and the
    // earlier pointer may no longer hold.
    QAction *type = find(menu, residence);
    ASSERT_TRUE(type && type->menu());
    EXPECT_TRUE(find(type->menu(), QStringLiteral("Garrison")));
}

// The item is built by a static call that needs neither controller nor owner: the choice comes
// back through the callback given with it.
TEST_F(KLEventTypesControllerTest, ItemOfOneTypeForOtherMenus)
{
    // Declared before the menu, so it is destroyed after it; the callback holds a reference to
    // this list.
    QList<KLEventCoupleTypeSurcharge> chosen;
    QMenu menu;
    QAction *item = KLEventTypesController::menuItemForEventTypesArray(
        { KLEventCoupleTypeSurcharge(7, QString()), KLEventCoupleTypeSurcharge(7, QStringLiteral("census")) },
        [&](const KLEventCoupleTypeSurcharge &entry) { chosen << entry; }, 0, true, &menu);
    menu.addAction(item);
    ASSERT_TRUE(item->menu());
    const QList<QAction *> lines = item->menu()->actions();
    // Two entries make four lines: the all-labels line, a separator, the bare type and "census".
    // The first line answers with an empty label, the last with its own.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(1)->isSeparator());
    lines.first()->trigger();
    lines.last()->trigger();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_TRUE(chosen.first().surcharge().isEmpty());
    EXPECT_EQ(chosen.last().surcharge(), QStringLiteral("census"));
}

TEST_F(KLEventTypesControllerTest, TypeWindowSavesFlagsOnOKOnly)
{
    types->gestionEvents(true);
    KLGestionEvenementsController *window = types->gestionWindow();
    ASSERT_TRUE(window);
    // In fatal mode the tester aborts the run as soon as the model breaks the rules of Qt's item
    // models. It follows this first window's model through the edits below; the window opened
    // later has its own.
    QAbstractItemModelTester tester(
        window->tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Row 0 is a heading, which cannot be selected, so the selection starts at row 1. That row has
    // no label to edit, hence the disabled button.
    EXPECT_EQ(window->selectedRow(), 1) << "the first row under the first heading";
    EXPECT_FALSE(window->btnEditTypeFromWindow()->isEnabled());
    EXPECT_TRUE(window->window()->windowTitle().size() > 0);

    // Unchecking the residence type row hides all its entries.
    KLGestionEvenementsModel &rows = window->rows();
    // The first index returned for a type is its type row; the rows of its entries follow.
    const int typeRow = rows.rowIndexesForEventType(7).first();
    const QModelIndex box = window->tableModel()->index(typeRow, KLGestionEvenementsTableModel::ShowInList);
    EXPECT_TRUE(window->tableModel()->setData(box, Qt::Unchecked, Qt::CheckStateRole));
    for (const int row : rows.rowIndexesForEventType(7))
        EXPECT_FALSE(rows.showInList(row));
    // The major unlabelled rows cannot be unchecked.
    const QModelIndex birth = window->tableModel()->index(1, KLGestionEvenementsTableModel::ShowInList);
    // Refused twice: the flags keep a view from offering the edit, and setData turns down a direct
    // call.
    EXPECT_FALSE(window->tableModel()->flags(birth) & Qt::ItemIsEnabled);
    EXPECT_FALSE(window->tableModel()->setData(birth, Qt::Unchecked, Qt::CheckStateRole));

    // The model already holds the unchecked flags at this point, so the file can stay unchanged
    // only if edits wait in the model until OK.
    window->btnCancel()->click();
    flush();
    EXPECT_FALSE(types->gestionWindow());
    EXPECT_TRUE(shownInMenus(census)) << "cancel saves nothing";

    types->gestionEvents(true);
    // The cancelled window is gone after the flush, so the pointer and the row are both asked for
    // again.
    window = types->gestionWindow();
    ASSERT_TRUE(window);
    const int again = window->rows().rowIndexesForEventType(7).first();
    window->tableModel()->setData(
        window->tableModel()->index(again, KLGestionEvenementsTableModel::ShowInList), Qt::Unchecked,
        Qt::CheckStateRole);
    window->btnOK()->click();
    flush();
    EXPECT_FALSE(types->gestionWindow());
    // One click on the type row reaches all three events: both spellings of the label and the
    // unlabelled one.
    EXPECT_FALSE(shownInMenus(census));
    EXPECT_FALSE(shownInMenus(censusPaul));
    EXPECT_FALSE(shownInMenus(plain));
}

TEST_F(KLEventTypesControllerTest, RelabelFromTheTypeWindow)
{
    types->gestionEvents(true);
    KLGestionEvenementsController *window = types->gestionWindow();
    ASSERT_TRUE(window);
    const int row = window->rows().rowForEntry(7, QStringLiteral("service"));
    ASSERT_GE(row, 0);
    // The edit button follows the selection and needs a row with a label, so the row is selected
    // before the click.
    window->selectRow(row);
    ASSERT_TRUE(window->btnEditTypeFromWindow()->isEnabled());
    window->btnEditTypeFromWindow()->click();
    KLSurchargeEventController *panel = types->surchargePanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gestion1Evenement());
    // Asks whether the box would show once its window is shown, so the answer does not depend on
    // the window's own state.
    EXPECT_FALSE(panel->checkBoxTypeInList()->isVisibleTo(panel->window())) << "single-event mode only";
    EXPECT_EQ(panel->window()->windowModality(), Qt::WindowModal);
    // A widget has no window handle until its native window is created, and the next check
    // dereferences this one.
    ASSERT_TRUE(panel->window()->windowHandle());
    EXPECT_EQ(panel->window()->windowHandle()->transientParent(), window->window()->windowHandle())
        << "over the type window";
    // No second panel while one is open.
    window->btnEditTypeFromWindow()->click();
    EXPECT_EQ(types->surchargePanel(), panel);

    panel->textFieldSurcharge()->setText(QStringLiteral("Recensement"));
    panel->btnOK()->click();
    flush();
    EXPECT_FALSE(types->surchargePanel());
    EXPECT_EQ(typeAndLabel(census), QStringLiteral("7:Recensement"));
    EXPECT_EQ(typeAndLabel(censusPaul), QStringLiteral("7:Recensement"))
        << "other persons' events, case variants";
    EXPECT_EQ(typeAndLabel(plain), QStringLiteral("7:"));
    // Two events were relabelled but the owner is told once.
    EXPECT_EQ(owner.reloads, 1);
    // The window shows the entry under its new label, selected.
    ASSERT_TRUE(types->gestionWindow());
    const int selected = window->selectedRow();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(window->rows().rows().at(selected).entry.surcharge(), QStringLiteral("Recensement"));

    // One undo step takes the relabelling back.
    undo().undo();
    klEndTurn();
    // Each event gets back its own spelling, "service" and "Service", so the undo step has to keep
    // the old label of each event, not one for the group.
    EXPECT_EQ(typeAndLabel(census), QStringLiteral("7:service"));
    EXPECT_EQ(typeAndLabel(censusPaul), QStringLiteral("7:Service"));
    window->btnCancel()->click();
    flush();
}

TEST_F(KLEventTypesControllerTest, OverridePanelOnTheCurrentEvent)
{
    // An id of 0 stands for no current event, and nothing opens.
    types->editEventTypeFromListe(0);
    EXPECT_FALSE(types->surchargePanel()) << "no current event";

    types->editEventTypeFromListe(plain);
    KLSurchargeEventController *panel = types->surchargePanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gestion1Evenement());
    EXPECT_TRUE(panel->checkBoxTypeInList()->isVisibleTo(panel->window()));
    EXPECT_EQ(panel->chosenType(), 7);
    EXPECT_TRUE(panel->window()->windowTitle().contains(KLEvenement::strTypeEvenement(7, true)));

    // Cancel changes nothing.
    panel->btnCancel()->click();
    flush();
    EXPECT_FALSE(types->surchargePanel());
    EXPECT_EQ(typeAndLabel(plain), QStringLiteral("7:"));
    EXPECT_EQ(owner.reloads, 0);

    types->editEventTypeFromListe(plain);
    panel = types->surchargePanel();
    ASSERT_TRUE(panel);
    // findData gives -1 for a type that is not in the list. The check below stops that value from
    // reaching setCurrentIndex, where it would clear the choice.
    const int nine = panel->popUpEventType()->findData(QVariant::fromValue(qint64(9)));
    ASSERT_GE(nine, 0);
    EXPECT_EQ(panel->popUpEventType()->findData(QVariant::fromValue(qint64(61))), -1) << "person types only";
    panel->popUpEventType()->setCurrentIndex(nine);
    // Typing the type's own name in capitals keeps no label.
    QTest::keyClicks(panel->textFieldSurcharge(), KLEvenement::strTypeEvenement(9, false).toUpper());
    EXPECT_TRUE(panel->checkBoxTypeInList()->isEnabled());
    panel->btnOK()->click();
    flush();
    // The type changed from 7 to 9 and the typed name was dropped, so nothing follows the colon.
    EXPECT_EQ(typeAndLabel(plain), QStringLiteral("9:"));
    EXPECT_EQ(owner.reloads, 1);
    // A single undo is enough to bring back type 7.
    undo().undo();
    klEndTurn();
    EXPECT_EQ(typeAndLabel(plain), QStringLiteral("7:"));
}

} // namespace
