// The keyboard, focus and selection of the family entry panel in the real
// main window of its document: the keys reach the panel through the
// window's own key gate and the document, as the user types them.

#include "Application/KLUndoManager.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteSubsystemFactory.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include "KLSaisieParenteWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace
{

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

// Sends real key and mouse events to the shown window, then checks the panel's state, its table
// models and the database. Keys go to the widget that holds the focus, so a test places the focus
// with goTo before it calls type. What the panel does in a later turn of the event loop is awaited
// with klWaitFor or klEndTurn before it is checked. An observer held for the length of the test
// gathers the person codes that selection notifications announce.
class KLSaisieParenteKeyboardWindowTest : public KLSaisieParenteWindowFixture
{
protected:
    void SetUp() override
    {
        KLSaisieParenteWindowFixture::SetUp();
        // A fatal assertion leaves only the function it stands in, so the base set-up can fail and
        // still return here; without this check the rest would run on a window that was not built.
        if (HasFatalFailure())
            return;
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            KLSelectionIndiHasChanged, nullptr, [this](const KLNotification &notification) {
                // A notification without the key would add 0, as an invalid QVariant converts to
                // 0. An empty list therefore means that no notification came at all.
                summaries << notification.userInfo.value(QStringLiteral("CodeID")).toLongLong();
            });
    }
    void TearDown() override
    {
        // The observer goes first: its lambda writes to summaries through this, so it must not be
        // called while the base class tears down, nor after the test object is gone.
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        KLSaisieParenteWindowFixture::TearDown();
    }

    // The focused widget of the window gets the key, as typed.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        // The assertion leaves this helper alone: the calling test runs on with the failure
        // recorded.
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    // Codes in order of arrival. Tests that look at one action clear the list just before it.
    QList<qint64> summaries;

private:
    // Value-initialised because gtest runs TearDown even when SetUp stopped early, and TearDown
    // reads this token.
    KLNotificationCenter::Token m_token {};
};

} // namespace

TEST_F(KLSaisieParenteKeyboardWindowTest, CtrlReturnStartsTheRowOfEachTableAndItsCancelAbandonsIt)
{
    struct Case {
        const char *name;
        Table table;
        Qt::Key add;
        Qt::KeyboardModifiers addModifiers;
        Qt::Key cancel;
        int editedRow; // -1: the new last row
    };
    const Case cases[] = {
        { "Ctrl+Return in the parents: the missing mother", Table::parents, Qt::Key_Return,
            Qt::ControlModifier, Qt::Key_Escape, 1 },
        { "Ctrl+Shift+Return in the spouses, Ctrl+Period", Table::conjoints, Qt::Key_Return,
            Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Period, -1 },
        { "keypad Enter with Ctrl in the children", Table::enfants, Qt::Key_Enter,
            Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Escape, -1 },
        { "Ctrl+Return in the children, Ctrl+Period", Table::enfants, Qt::Key_Return, Qt::ControlModifier,
            Qt::Key_Period, -1 },
    };
    // Compared after each cancel, to show that an abandoned row left no person in the database.
    const qint64 before = persons();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = panel->model(c.table)->rowCount();
        goTo(c.table, 0, Col::nom);
        KeyRecorder recorder;
        // The filter is set after goTo and taken off before the next keys, so the recorder holds
        // only what the add key sent to the table itself.
        view(c.table)->installEventFilter(&recorder);
        type(c.add, c.addModifiers);
        view(c.table)->removeEventFilter(&recorder);
        // Fatal, because the typing below needs an open editor.
        ASSERT_TRUE(klWaitFor([&] { return view(c.table)->isEditing(); }));
        EXPECT_TRUE(panel->etat().creationEnCours());
        // The last index of the lengthened table equals its former count: with 4 children, -1
        // stands for row 4 and the model grows to 5 rows. The parents table keeps its count, since
        // the missing mother's row 1 is there before the key.
        EXPECT_EQ(view(c.table)->editedRow(), c.editedRow < 0 ? rows : c.editedRow);
        // Handed once: one row more, or the parent's own row.
        EXPECT_EQ(panel->model(c.table)->rowCount(), c.editedRow < 0 ? rows + 1 : rows);
        // The window handed the key to the panel: the table never saw it.
        EXPECT_TRUE(recorder.keys.isEmpty());

        ASSERT_NE(editor(c.table), nullptr);
        // Some text is typed first, so the cancel has to drop an edit in progress and not just an
        // empty row.
        QTest::keyClicks(editor(c.table), QStringLiteral("MARTINEAU"));
        type(c.cancel, Qt::ControlModifier);
        // The flag and the row are awaited apart, so the test does not depend on both changing in
        // the same turn.
        ASSERT_TRUE(klWaitFor([&] { return !panel->etat().creationEnCours(); }));
        ASSERT_TRUE(klWaitFor([&] { return panel->model(c.table)->rowCount() == rows; }));
        EXPECT_EQ(persons(), before);
    }
}

TEST_F(KLSaisieParenteKeyboardWindowTest, ReturnAndEscapeAloneGoOnToTheFocusedControl)
{
    const int rows = panel->model(Table::enfants)->rowCount();
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
        SCOPED_TRACE(key);
        goTo(Table::enfants, 0, Col::nom);
        KeyRecorder recorder;
        view(Table::enfants)->installEventFilter(&recorder);
        type(key);
        // The checks below expect nothing to happen, so there is no condition to wait for; a turn
        // of the event loop gives a creation the chance to show itself.
        klEndTurn();
        view(Table::enfants)->removeEventFilter(&recorder);
        // The same recorder stays empty for the Ctrl keys: here the gate lets the key through, and
        // exactly once.
        EXPECT_EQ(recorder.keys, QList<int> { key });
        EXPECT_FALSE(panel->etat().creationEnCours());
        EXPECT_EQ(panel->model(Table::enfants)->rowCount(), rows);
    }
}

TEST_F(KLSaisieParenteKeyboardWindowTest, TheKeysReachThePanelOnlyWhileItsTabIsShown)
{
    goTo(Table::enfants, 0, Col::nom);
    ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletNoyau));
    klEndTurn();
    // The table the keys went to last is hidden with its tab.
    QWidget *focus = QApplication::focusWidget();
    // Hiding the focused table can leave the application without a focus widget; the window then
    // takes the key itself.
    QTest::keyClick(focus ? focus : window, Qt::Key_Return, Qt::ControlModifier);
    klEndTurn();
    EXPECT_FALSE(panel->etat().creationEnCours());
    // The 4 children of the seeded family, with no row added.
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 4);
}

// While another tab is shown the panel reads nothing at a move; it shows
// the centre person of the moment when its tab comes back.
TEST_F(KLSaisieParenteKeyboardWindowTest, AMoveBehindAnotherTabIsReadWhenTheTabComesBack)
{
    ASSERT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Jean Pierre"));
    ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletNoyau));
    klEndTurn();
    nav().loadPCWithCodeID(4, false);
    klEndTurn();
    EXPECT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Jean Pierre")) << "not read yet";

    ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
    klEndTurn();
    EXPECT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Anne Claire"));

    // Shown, it follows each move at once.
    nav().loadPCWithCodeID(1, false);
    klEndTurn();
    EXPECT_EQ(panel->outlets().textFieldPrenoms->text(), QStringLiteral("Jean Pierre"));
    // The table is checked as well as the text field, so the reload is known to cover the children
    // and not the identity alone.
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 4);
}

TEST_F(KLSaisieParenteKeyboardWindowTest, TabMovesTheEditAlongAChildsCellsAndShiftTabBack)
{
    goTo(Table::enfants, 0, Col::nom);
    // F2 is sent to the table, which opens the editor on the current cell within the call; no wait
    // is needed before the check.
    QTest::keyClick(view(Table::enfants), Qt::Key_F2);
    ASSERT_TRUE(view(Table::enfants)->isEditing());
    const int nom = panel->model(Table::enfants)->columnOf(Col::nom);
    type(Qt::Key_Tab);
    // Waits for any column past the surname and leaves the exact one to the check below, so a
    // wrong landing is reported with its column number and not as a timeout.
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->editedColumn() > nom; }));
    EXPECT_EQ(view(Table::enfants)->editedRow(), 0);
    EXPECT_EQ(view(Table::enfants)->editedColumn(), panel->model(Table::enfants)->columnOf(Col::prenoms));
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->editedColumn() == nom; }));
    EXPECT_EQ(view(Table::enfants)->editedRow(), 0);
    // Nothing was changed on the way.
    EXPECT_EQ(
        scalar(familyConnection(),
            QStringLiteral("SELECT n.Nom || '/' || i.Prenoms FROM Individus i JOIN Noms n ON n.CodeID = "
                           "i.CodeNom WHERE i.CodeID = 4")),
        QStringLiteral("MARTIN/Anne Claire"));
}

TEST_F(KLSaisieParenteKeyboardWindowTest, TabIntoTheSpouseColumnsOfANewChildCreatesTheChildFirst)
{
    const qint64 before = persons();
    const int rows = panel->model(Table::enfants)->rowCount();
    goTo(Table::enfants, 0, Col::nom);
    type(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    QTest::keyClicks(editor(Table::enfants), QStringLiteral("MARTINEAU"));
    const int spouse = panel->model(Table::enfants)->columnOf(Col::nomConjoint);
    // Tab from cell to cell, as far as the spouse's surname.
    for (int presses = 0; presses < 20 && panel->etat().creationEnfantEnCours; ++presses) {
        type(Qt::Key_Tab);
        // Each step must finish before the next Tab, which goes to the editor that has the focus
        // by then.
        klEndTurn();
    }
    // One person more, not two: the child is written while the spouse is still only being entered.
    ASSERT_TRUE(klWaitFor([&] { return persons() == before + 1; }));
    EXPECT_FALSE(panel->etat().creationEnfantEnCours);
    EXPECT_TRUE(panel->etat().creationConjointEnfantEnCours);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    EXPECT_EQ(view(Table::enfants)->editedColumn(), spouse);
    // The written child keeps its place: with 4 children before, the edit goes on in row 4.
    EXPECT_EQ(view(Table::enfants)->editedRow(), rows);
}

TEST_F(KLSaisieParenteKeyboardWindowTest, AChildClickedSelectsItsUnionAndShowsItsSummary)
{
    struct Case {
        const char *name;
        int child;
        qint64 codeID;
        int unionRow; // the spouses table's row then
    };
    // Both are Marie's: her union is selected again each time.
    const Case cases[] = {
        { "Louis", 1, 5, 0 },
        { "Anne", 0, 4, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the union first; otherwise row 0 could still be selected from the case before and
        // the check would prove nothing.
        panel->selectRow(Table::conjoints, -1);
        summaries.clear();
        // An item view takes its mouse events on its viewport, so the click is sent there and not
        // to the table widget.
        QTest::mouseClick(view(Table::enfants)->viewport(), Qt::LeftButton, {},
            centreOf(Table::enfants, c.child, Col::nom));
        klEndTurn();
        EXPECT_EQ(panel->selectedRow(Table::enfants), c.child);
        ASSERT_TRUE(nav().selectedChild());
        EXPECT_EQ(nav().selectedChild()->codeID(), c.codeID);
        EXPECT_TRUE(summaries.contains(c.codeID));
        // The panel's table and the navigation each hold a selected union, and the two have to
        // agree.
        EXPECT_EQ(panel->selectedRow(Table::conjoints), c.unionRow);
        EXPECT_EQ(nav().indexOfSelectedUnion(), c.unionRow);
    }
}

TEST_F(KLSaisieParenteKeyboardWindowTest, AClickOnAParentsRowShowsThatPersonsSummaryAndAnEmptyRowNone)
{
    // Paul, the father; no mother.
    QTest::mouseClick(
        view(Table::parents)->viewport(), Qt::LeftButton, {}, centreOf(Table::parents, 0, Col::nom));
    klEndTurn();
    // The whole list is compared: one click gives one announcement, for code 2.
    EXPECT_EQ(summaries, QList<qint64> { 2 });
    summaries.clear();
    QTest::mouseClick(
        view(Table::parents)->viewport(), Qt::LeftButton, {}, centreOf(Table::parents, 1, Col::prenoms));
    klEndTurn();
    EXPECT_TRUE(summaries.isEmpty());
    // A click on the missing mother's row selects it without starting her creation.
    EXPECT_FALSE(panel->etat().creationEnCours());
}

TEST_F(KLSaisieParenteKeyboardWindowTest, TabOutOfATableGoesAlongTheTablesWithRowsThenToTheSurname)
{
    struct Case {
        const char *name;
        qint64 centre;
        Table from;
        const char *next; // the object name of the next key view
    };
    // Jean has parents, a spouse and children; Luc a father only.
    const Case cases[] = {
        { "Jean's parents", 1, Table::parents, "tableViewConjoints" },
        { "Jean's spouses", 1, Table::conjoints, "tableViewEnfants" },
        { "Jean's children", 1, Table::enfants, "textFieldNom" },
        { "Luc's parents", 6, Table::parents, "textFieldNom" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        centreOn(c.centre);
        goTo(c.from, 0, Col::nom);
        // The table itself has the focus, with no editor open, so Tab leaves the table; inside an
        // editor it would go to the next cell.
        ASSERT_TRUE(view(c.from)->hasFocus());
        type(Qt::Key_Tab);
        klEndTurn();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // For Luc the spouses and children tables have no rows, so Tab passes over both of them.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.next));
    }
}

TEST_F(KLSaisieParenteKeyboardWindowTest, ADateTypedAndReturnWriteOnceAndReadTheirRowAgainOnly)
{
    // The commits of the document's connection that wrote something while
    // the edit ends, and the rows each reload of the panel read.
    struct Writes {
        sqlite3 *handle = nullptr;
        sqlite3_int64 changes = 0;
        int commits = 0;
    } writes { familyConnection()->sqliteHandle(), 0, 0 };
    // The starting total, so that changes made before the edit are not taken for its own.
    writes.changes = sqlite3_total_changes64(writes.handle);
    // SQLite takes a plain C function here, so the lambda captures nothing and receives the
    // counters through the data pointer.
    sqlite3_commit_hook(
        writes.handle,
        [](void *data) {
            auto *w = static_cast<Writes *>(data);
            const sqlite3_int64 now = sqlite3_total_changes64(w->handle);
            // Counts a commit only if rows changed since the last one seen: with 120 as the last
            // total, a commit at 120 adds 0 and one at 123 adds 1, after which 123 is the new
            // base.
            w->commits += now != w->changes;
            w->changes = now;
            // Zero lets the commit go on; any other value would turn it into a rollback.
            return 0;
        },
        &writes);
    const int &commits = writes.commits;
    QList<int> reads;
    // Declared after reads and so destroyed before it, which ends the connection while the list it
    // fills still exists.
    const QObject context;
    QObject::connect(
        &nav(), &KLIndiNavigation::noyauLoaded, &context, [&] { reads << panel->contenu().lignesLues(); });
    goTo(Table::enfants, 1, Col::dateNaissance);
    QLineEdit *line = openEditor(Table::enfants);
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("3 MAR 1855"));
    QTest::keyClick(line, Qt::Key_Return);
    // Louis's birth, a new event linked to him, is written in one
    // transaction; the tables show it, his row alone read again.
    ASSERT_TRUE(
        klWaitFor([&] { return !cell(Table::enfants, 1, Col::dateNaissance).data().toString().isEmpty(); }));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(reads, QList<int>({ 1 }));
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT e.DateGed FROM Evenements e JOIN Individus i ON "
                                 "i.CodeMainEventNaissance = e.CodeID WHERE i.CodeID = 5")),
        QStringLiteral("3 MAR 1855"));
    const QString shown = cell(Table::enfants, 1, Col::dateNaissance).data().toString();
    // The change announced later reads nothing more and writes nothing.
    ASSERT_TRUE(klWaitFor([&] { return reads.size() >= 2; }));
    // However many reloads follow, each must have read no row: reads of 1, 0, 0 leave 0, 0 here,
    // equal to a list of two zeros.
    EXPECT_EQ(reads.mid(1), QList<int>(reads.size() - 1, 0));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(cell(Table::enfants, 1, Col::dateNaissance).data().toString(), shown);
    // The hook points at a local of this test, so it is taken off before that local goes out of
    // scope.
    sqlite3_commit_hook(writes.handle, nullptr, nullptr);
}
