// The keys, focus moves, clicks and selection changes of the family entry
// panel's tables, and the panel's commands: event kinds, note and
// make-centre buttons.
#include "MainDocument/SaisieParente/KLSaisieParenteClavier.h"
#include "MainDocument/KLNotesWindowContract.h"
#include "MainDocument/SaisieParente/Edition/KLSaisieParenteEditionFixture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCommandes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Table = KLSaisieParenteTable;
using Touche = KLSaisieParenteTouche;

// Checks the decision alone: toucheAction is static and gets the key, the modifiers, the context
// and the state as arguments, so neither a window nor a document is needed. The result fenetre
// means that the panel has no use for the key.
TEST(KLSaisieParenteClavier, KeysAddOrAbandonRowsOfTheFocusedTable)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    // keyWindow comes last and has a default, so that a case names it just when another window is
    // in front. hasPere and hasMere say whether the centre person's parents are known, which
    // matters for the parents table.
    struct Case {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        Table table;
        std::function<void(KLSaisieParenteEtat &)> etat;
        bool hasPere, hasMere;
        Touche expected;
        bool keyWindow = true;
    };
    const auto none = [](KLSaisieParenteEtat &) {};
    const auto union_ = [](KLSaisieParenteEtat &e) { e.creationUnionEnCours = true; };
    const auto enfant = [](KLSaisieParenteEtat &e) { e.creationEnfantEnCours = true; };
    // A parent row is told apart by two flags: the father's sets both, the mother's sets
    // creationParentEnCours and leaves creationPereEnCours false.
    const auto pere = [](KLSaisieParenteEtat &e) { e.creationParentEnCours = e.creationPereEnCours = true; };
    const auto mere = [](KLSaisieParenteEtat &e) { e.creationParentEnCours = true; };
    // In the parents table, Ctrl+Return goes to the first parent who is neither known nor being
    // typed. With no parents and the father's row open it gives ajoutMere; with the mother's row
    // open it gives ajoutPere; with both known nothing is left to add. Shift changes nothing, and
    // keypad Enter arrives with KeypadModifier as well, so the modifiers cannot be compared for
    // equality with Ctrl. Abandoning needs a row of the focused table itself: a child's spouse
    // being typed is not abandoned from here.
    const Case cases[] = {
        { "Ctrl+Return, spouses", Qt::Key_Return, ctrl, Table::conjoints, none, true, true,
            Touche::ajoutUnion },
        { "Ctrl+Shift+Return, spouses", Qt::Key_Return, ctrlShift, Table::conjoints, none, true, true,
            Touche::ajoutUnion },
        { "Ctrl+keypad Enter, spouses", Qt::Key_Enter, ctrlKeypad, Table::conjoints, none, true, true,
            Touche::ajoutUnion },
        { "Ctrl+Return, children", Qt::Key_Return, ctrl, Table::enfants, none, true, true,
            Touche::ajoutEnfant },
        { "Ctrl+Shift+Return, children", Qt::Key_Return, ctrlShift, Table::enfants, none, true, true,
            Touche::ajoutEnfant },
        { "Ctrl+keypad Enter, children", Qt::Key_Enter, ctrlKeypad, Table::enfants, none, true, true,
            Touche::ajoutEnfant },
        { "parents without father", Qt::Key_Return, ctrl, Table::parents, none, false, false,
            Touche::ajoutPere },
        { "parents with father only", Qt::Key_Enter, ctrlKeypad, Table::parents, none, true, false,
            Touche::ajoutMere },
        { "father row already being typed", Qt::Key_Return, ctrlShift, Table::parents, pere, false, false,
            Touche::ajoutMere },
        { "both parents known", Qt::Key_Return, ctrl, Table::parents, none, true, true, Touche::fenetre },
        { "no father, mother row being typed", Qt::Key_Return, ctrl, Table::parents, mere, false, false,
            Touche::ajoutPere },
        { "Return alone", Qt::Key_Return, Qt::NoModifier, Table::enfants, none, true, true, Touche::fenetre },
        { "keypad Enter alone", Qt::Key_Enter, Qt::KeypadModifier, Table::conjoints, none, true, true,
            Touche::fenetre },
        { "no table", Qt::Key_Return, ctrl, Table::aucune, none, true, true, Touche::fenetre },
        { "another window is the key window", Qt::Key_Return, ctrl, Table::enfants, none, true, true,
            Touche::fenetre, false },
        { "Ctrl+Escape, spouse row", Qt::Key_Escape, ctrl, Table::conjoints, union_, true, true,
            Touche::abandonLigne },
        { "Ctrl+Escape, child row", Qt::Key_Escape, ctrl, Table::enfants, enfant, true, true,
            Touche::abandonLigne },
        { "Ctrl+Period, child row", Qt::Key_Period, ctrl, Table::enfants, enfant, true, true,
            Touche::abandonLigne },
        { "Ctrl+Escape, parent row", Qt::Key_Escape, ctrlShift, Table::parents, mere, true, false,
            Touche::abandonParent },
        { "Ctrl+Period, parent row", Qt::Key_Period, ctrl, Table::parents, pere, false, false,
            Touche::abandonParent },
        { "Ctrl+Escape, nothing being typed", Qt::Key_Escape, ctrl, Table::enfants, none, true, true,
            Touche::fenetre },
        { "Ctrl+Escape, a child's spouse being typed", Qt::Key_Escape, ctrl, Table::enfants,
            [](KLSaisieParenteEtat &e) { e.creationConjointEnfantEnCours = true; }, true, true,
            Touche::fenetre },
        { "Escape alone, spouse row", Qt::Key_Escape, Qt::NoModifier, Table::conjoints, union_, true, true,
            Touche::fenetre },
        { "Period alone, child row", Qt::Key_Period, Qt::NoModifier, Table::enfants, enfant, true, true,
            Touche::fenetre },
    };
    // Each case starts from a new state, so a flag set by one cannot leak into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KLSaisieParenteEtat etat;
        c.etat(etat);
        KLSaisieParenteToucheContexte contexte { c.table, c.keyWindow, c.hasPere, c.hasMere };
        EXPECT_EQ(KLSaisieParenteClavier::toucheAction(c.key, c.modifiers, contexte, etat), c.expected);
    }
}

// The chain visits spouses before children and ends at the surname field. A table without rows is
// named nowhere in it: with children but no spouses, Tab goes to tableViewEnfants and then to
// textFieldNom.
TEST(KLSaisieParenteClavier, TheTabChainRunsThroughTheTablesWithRowsToTheSurname)
{
    using Chain = KLSaisieParenteTabChain;
    struct Case {
        bool enfants, conjoints;
        Chain expected;
    };
    const Case cases[] = {
        { true, true, Chain { "tableViewConjoints", "tableViewEnfants", "textFieldNom" } },
        { true, false, Chain { "tableViewEnfants", "", "textFieldNom" } },
        { false, true, Chain { "tableViewConjoints", "textFieldNom", "" } },
        { false, false, Chain { "textFieldNom", "", "" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSaisieParenteClavier::tabChain(c.enfants, c.conjoints), c.expected)
            << "children " << c.enfants << ", spouses " << c.conjoints;
}

// The window as the keyboard and the commands see it.
class FakeWindow : public KLSaisieParenteClavierHost, public KLSaisieParenteCommandesHost
{
public:
    // Keeps references, so the navigation and the state must outlive the window. Tests that build
    // a second window declare its state first for that reason.
    FakeWindow(KLIndiNavigation &nav, KLSaisieParenteEtat &etat)
        : m_nav(nav)
        , m_etat(etat)
    {
    }

    KLSaisieParenteTable focusedTable() const override { return focused; }
    bool windowHoldsFocus() const override { return windowFocus; }
    // Constant here; the case of another window in front is covered by the table of keys above.
    bool isKeyWindow() const override { return true; }
    // Follows the navigation and adds one row while a child or a union is being created, so the
    // new row's index equals the number of existing entries. The parents table has two rows
    // whether the parents are known or not.
    int numberOfRows(KLSaisieParenteTable table) const override
    {
        if (table == Table::enfants)
            return int(m_nav.enfants().size()) + (m_etat.creationEnfantEnCours ? 1 : 0);
        if (table == Table::conjoints)
            return int(m_nav.unions().size()) + (m_etat.creationUnionEnCours ? 1 : 0);
        return 2;
    }
    // The children's columns serve for every table, so a column number means the same thing
    // throughout these tests.
    int numberOfColumns(KLSaisieParenteTable) const override { return int(enfantsColumns.size()); }
    QString columnIdentifier(KLSaisieParenteTable, int column) const override
    {
        // value() returns an empty string for a column out of range, where indexing would be an
        // error.
        return enfantsColumns.value(column);
    }
    int selectedRow(KLSaisieParenteTable table) const override { return selected.value(table, -1); }
    // Records the selection and stores it, but notifies nobody. A test that wants the effects of a
    // selection change must call tableViewSelectionDidChange itself.
    void selectRow(KLSaisieParenteTable table, int row) override
    {
        selected[table] = row;
        calls << QStringLiteral("select %1 %2").arg(int(table)).arg(row);
    }
    void setEditedCellText(KLSaisieParenteTable, const QString &text) override
    {
        calls << QStringLiteral("cellText '%1'").arg(text);
    }
    void editCell(KLSaisieParenteTable table, int row, int column) override
    {
        // Writes the column by name, so an expected call stays readable and doesn't depend on the
        // column's position.
        calls << QStringLiteral("edit %1 %2 %3").arg(int(table)).arg(row).arg(enfantsColumns.value(column));
    }
    void focusTable(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("focus %1").arg(int(table));
    }
    void redrawLater(KLSaisieParenteTable table) override
    {
        calls << QStringLiteral("redraw %1").arg(int(table));
    }
    // The add commands are recorded and change no state. A test that needs a row in creation sets
    // the flags in the state by hand.
    void ajoutLigneUnion() override { calls << "ajoutLigneUnion"; }
    void ajoutLigneEnfant() override { calls << "ajoutLigneEnfant"; }
    void ajoutPere() override { calls << "ajoutPere"; }
    void ajoutMere() override { calls << "ajoutMere"; }
    void ajoutConjointEnfant() override { calls << "ajoutConjointEnfant"; }
    // Records the call first, then lets the test act through onEndEdition as the real end of an
    // edit would, and finally answers with editEnds. False stands for an edit that refuses to end.
    bool endEditionAndCreationIfNeeded() override
    {
        calls << "endEdition";
        if (onEndEdition)
            onEndEdition();
        return editEnds;
    }
    void finAjoutParentByUndo(bool undo) override { calls << (undo ? "finParent undo" : "finParent"); }
    void updateInterface() override { calls << "updateInterface"; }
    void endEditingAndFocus() override { calls << "endEditing"; }
    void focusWindow() override { calls << "focusWindow"; }

    KLSaisieParenteTable focused = Table::aucune;
    bool windowFocus = false;
    bool editEnds = true;
    std::function<void()> onEndEdition;
    // The order matters: several tests pass plain column numbers, 0 for nom and 1 for prenoms, and
    // the spouse's columns begin at index 4 with nomConjoint.
    QStringList enfantsColumns { "nom", "prenoms", "sexe", "dateNaissance", "nomConjoint", "prenomsConjoint",
        "saisieConjoint", "nombreUnions" };
    QMap<KLSaisieParenteTable, int> selected;
    QStringList calls;

private:
    KLIndiNavigation &m_nav;
    KLSaisieParenteEtat &m_etat;
};

class KLSaisieParenteClavierTest : public KLSaisieParenteEditionFixture
{
protected:
    // The base comes first because the window needs its navigation and its document. Keyboard and
    // commands then share one state and one window, so the calls of both end up in the same list.
    void SetUp() override
    {
        KLSaisieParenteEditionFixture::SetUp();
        window = std::make_unique<FakeWindow>(nav(), etat);
        clavier = std::make_unique<KLSaisieParenteClavier>(doc(), etat, *window);
        commandes = std::make_unique<KLSaisieParenteCommandes>(doc(), etat, *window);
        // Collects the person named in each selection notice, in order, which tells the tests
        // whose summary the panel asked for.
        m_summaries = KLNotificationCenter::defaultCenter().addObserver(
            KLSelectionIndiHasChanged, nullptr, [this](const KLNotification &notice) {
                summaries << notice.userInfo.value(QStringLiteral("CodeID")).toLongLong();
            });
    }
    // The observer goes first, since its lambda captures this fixture. Keyboard and commands are
    // destroyed before the window they refer to, and the base comes last because they also use its
    // document.
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(m_summaries);
        commandes.reset();
        clavier.reset();
        window.reset();
        KLSaisieParenteEditionFixture::TearDown();
    }

    // A union's position in the navigation is also its row in the spouses table.
    int unionRow(qint64 conjointID) { return nav().indexOfUnionWithConjointID(conjointID); }

    std::unique_ptr<FakeWindow> window;
    std::unique_ptr<KLSaisieParenteClavier> clavier;
    std::unique_ptr<KLSaisieParenteCommandes> commandes;
    QList<qint64> summaries;

private:
    KLNotificationCenter::Token m_summaries;
};

// When the window itself holds the focus, the table comes from currentTable, so the children get
// the row although focused says spouses. Otherwise the focused table decides. The return value
// tells the caller whether to pass the key on: false when a command took it, true when the window
// should still handle it.
TEST_F(KLSaisieParenteClavierTest, KeysGoToTheTableEditedLastWhileTheWindowHoldsTheFocus)
{
    window->windowFocus = true;
    window->focused = Table::conjoints;
    etat.currentTable = Table::enfants;
    EXPECT_FALSE(clavier->transfertKeydown(Qt::Key_Return, Qt::ControlModifier));
    EXPECT_EQ(window->calls, QStringList { "ajoutLigneEnfant" });

    // Jacques is Paul's father; the mother is missing.
    window->windowFocus = false;
    window->focused = Table::parents;
    window->calls.clear();
    EXPECT_FALSE(clavier->transfertKeydown(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_EQ(window->calls, QStringList { "ajoutMere" });
    EXPECT_TRUE(clavier->transfertKeydown(Qt::Key_Return, Qt::NoModifier));
    EXPECT_TRUE(clavier->transfertKeydown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(clavier->transfertKeydown(Qt::Key_Escape, Qt::ControlModifier)) << "nothing being typed";
    // The one call is still the ajoutMere from before: the three keys passed on left no trace.
    EXPECT_EQ(window->calls.size(), 1);
}

// A row is abandoned by emptying its surname and then ending it in the normal way, since a row
// without a surname creates nobody.
TEST_F(KLSaisieParenteClavierTest, AbandoningARowLeavesNoSurnameToWrite)
{
    etat.creationUnionEnCours = true;
    etat.currentTable = Table::conjoints;
    etat.tempParams.insert(QStringLiteral("nom"), QStringLiteral("DUPONT"));
    window->focused = Table::conjoints;
    EXPECT_FALSE(clavier->transfertKeydown(Qt::Key_Escape, Qt::ControlModifier));
    EXPECT_EQ(etat.tempParams.value(QStringLiteral("nom")).toString(), QString());
    // The order is the point of this check. Were the edit ended before the cell is emptied, the
    // surname still in the editor could be written to the row. The focus then returns to table 1,
    // the spouses.
    EXPECT_EQ(window->calls, (QStringList { "cellText ''", "endEdition", "focus 1" }));

    // A parent's row takes another path: it ends through finAjoutParentByUndo, called with false,
    // and no cell text is set. A separate state and window keep it apart from the spouse row
    // above.
    KLSaisieParenteEtat parent;
    parent.creationParentEnCours = true;
    parent.currentTable = Table::parents;
    parent.tempParams.insert(QStringLiteral("nom"), QStringLiteral("MARTIN"));
    FakeWindow other(nav(), parent);
    other.focused = Table::parents;
    KLSaisieParenteClavier keys(doc(), parent, other);
    EXPECT_FALSE(keys.transfertKeydown(Qt::Key_Period, Qt::ControlModifier));
    EXPECT_EQ(parent.tempParams.value(QStringLiteral("nom")).toString(), QString());
    EXPECT_EQ(other.calls, (QStringList { "finParent", "focus 0" }));
}

// The row is finished when shouldEndCreation is set, the table that lost the focus owns the row,
// the window didn't take the focus itself, and no quick entry is running. The last four cases each
// break one of these conditions and expect no call at all.
TEST_F(KLSaisieParenteClavierTest, LeavingATableFinishesItsRowOnceACellEnded)
{
    struct Case {
        const char *what;
        std::function<void(KLSaisieParenteEtat &)> etat;
        Table table;
        bool windowFocus;
        QStringList expected;
    };
    // Wraps a case's setter so that shouldEndCreation is set as well. The inner lambda copies the
    // setter, because the parameter is gone by the time the case runs.
    const auto ended = [](auto more) {
        return [more](KLSaisieParenteEtat &e) {
            e.shouldEndCreation = true;
            more(e);
        };
    };
    const Case cases[] = {
        { "a spouse row left", ended([](auto &e) { e.creationUnionEnCours = true; }), Table::conjoints, false,
            { "endEdition", "redraw 1" } },
        { "a child row left", ended([](auto &e) { e.creationEnfantEnCours = true; }), Table::enfants, false,
            { "endEdition", "redraw 2" } },
        { "a child's spouse left", ended([](auto &e) { e.creationConjointEnfantEnCours = true; }),
            Table::enfants, false, { "endEdition", "redraw 2" } },
        { "a parent row left", ended([](auto &e) { e.creationParentEnCours = true; }), Table::parents, false,
            { "finParent" } },
        { "another table than the row's", ended([](auto &e) { e.creationUnionEnCours = true; }),
            Table::enfants, false, {} },
        { "the window itself took the focus", ended([](auto &e) { e.creationUnionEnCours = true; }),
            Table::conjoints, true, {} },
        { "no cell ended yet", [](auto &e) { e.creationUnionEnCours = true; }, Table::conjoints, false, {} },
        { "in the quick-entry window", ended([](auto &e) {
             e.creationUnionEnCours = true;
             e.creationFlashEnCours = true;
         }),
            Table::conjoints, false, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        KLSaisieParenteEtat state;
        c.etat(state);
        FakeWindow host(nav(), state);
        host.windowFocus = c.windowFocus;
        // A temporary is enough, because it lives until the end of the statement and the calls are
        // recorded in the host.
        KLSaisieParenteClavier(doc(), state, host).tableViewLostFocus(c.table);
        EXPECT_EQ(host.calls, c.expected);
    }
}

// The spouse belongs to a child who must exist first. Entering the spouse's columns therefore ends
// the child's row, starts the spouse entry and reopens the very cell that was entered.
TEST_F(KLSaisieParenteClavierTest, TabIntoTheSpouseColumnsOfANewChildCreatesTheChildFirst)
{
    etat.creationEnfantEnCours = true;
    // The row being created comes after the existing children; with three children it would be row
    // 3. The flag set above makes the fake count it, so it lies within the table.
    const int newRow = int(nav().enfants().size());
    const int nomConjoint = int(window->enfantsColumns.indexOf("nomConjoint"));
    clavier->cellDidTakeFocus(Table::enfants, newRow, 1);
    EXPECT_TRUE(window->calls.isEmpty()) << "within the child's own columns";
    clavier->cellDidTakeFocus(Table::enfants, newRow, nomConjoint);
    EXPECT_EQ(window->calls,
        (QStringList {
            "endEdition", "ajoutConjointEnfant", QStringLiteral("edit 2 %1 nomConjoint").arg(newRow) }));

    window->calls.clear();
    // The three calls go wrong in one respect at a time: the column past the last, the row past
    // the last, and a negative row.
    clavier->cellDidTakeFocus(Table::enfants, newRow, 99);
    clavier->cellDidTakeFocus(Table::enfants, newRow + 1, 0);
    clavier->cellDidTakeFocus(Table::enfants, -1, 0);
    EXPECT_TRUE(window->calls.isEmpty()) << "outside the table";

    // Leaving the spouse columns of a child's row finishes the spouse entry,
    // by Tab or by a click; the edit button and the unions count do not.
    KLSaisieParenteEtat spouse;
    spouse.creationConjointEnfantEnCours = true;
    FakeWindow host(nav(), spouse);
    KLSaisieParenteClavier keys(doc(), spouse, host);
    keys.cellDidTakeFocus(Table::enfants, 0, int(host.enfantsColumns.indexOf("saisieConjoint")));
    keys.cellDidTakeFocus(Table::enfants, 0, int(host.enfantsColumns.indexOf("nombreUnions")));
    keys.cellDidTakeFocus(Table::enfants, 0, int(host.enfantsColumns.indexOf("prenomsConjoint")));
    EXPECT_TRUE(host.calls.isEmpty());
    // dateNaissance belongs to the child, so the click leaves the spouse's part. The row is the
    // same throughout; what ends the entry is the change of columns.
    keys.didClickInTableView(Table::enfants, 0, int(host.enfantsColumns.indexOf("dateNaissance")));
    EXPECT_EQ(host.calls, QStringList { "endEdition" });
}

// Rows without a person must stay silent: the unknown mother, the row just past the last union,
// and -1. Of six clicks three name somebody, and the list keeps their order.
TEST_F(KLSaisieParenteClavierTest, AClickOnAPersonsRowShowsThatPersonsSummary)
{
    clavier->didClickInTableView(Table::parents, 0, 1);
    clavier->didClickInTableView(Table::parents, 1, 1);
    clavier->didClickInTableView(Table::enfants, childRow(louis), 0);
    clavier->didClickInTableView(Table::conjoints, unionRow(julie), 0);
    clavier->didClickInTableView(Table::conjoints, int(nav().unions().size()), 0);
    clavier->didClickInTableView(Table::enfants, -1, 0);
    EXPECT_EQ(summaries, (QList<qint64> { jacques, louis, julie })) << "the empty mother row shows nothing";
}

// Walks through one continuous session, so each part relies on the selections left by the one
// before. Louis selects the union with Julie, Hugo leaves it alone, and so do a new row and no
// row.
TEST_F(KLSaisieParenteClavierTest, ASelectedChildSelectsItsUnion)
{
    window->selected[Table::enfants] = childRow(louis);
    clavier->tableViewSelectionDidChange(Table::enfants);
    EXPECT_EQ(nav().indexOfSelectedChild(), childRow(louis));
    EXPECT_EQ(nav().indexOfSelectedUnion(), unionRow(julie)) << "the union with the child's other parent";
    EXPECT_EQ(window->selected.value(Table::conjoints), unionRow(julie));
    // Marks the next selection change of the spouses table as the panel's own doing. The fake's
    // selectRow doesn't notify, so the flag is still up here and the call below consumes it.
    EXPECT_TRUE(etat.isChangingUnionSelectionByKVC);
    EXPECT_FALSE(summaries.isEmpty());
    EXPECT_EQ(summaries.last(), louis);

    // The spouses table follows the panel's own selection without telling
    // the navigation again.
    window->calls.clear();
    clavier->tableViewSelectionDidChange(Table::conjoints);
    EXPECT_EQ(window->calls, QStringList { "updateInterface" });
    // The flag covers a single change. If it stayed up, the user's next choice of a spouse would
    // be taken for the panel's own.
    EXPECT_FALSE(etat.isChangingUnionSelectionByKVC);

    // A child without another parent leaves the union selection as it was.
    window->calls.clear();
    window->selected[Table::enfants] = childRow(hugo);
    clavier->tableViewSelectionDidChange(Table::enfants);
    EXPECT_EQ(nav().indexOfSelectedChild(), childRow(hugo));
    EXPECT_EQ(nav().indexOfSelectedUnion(), unionRow(julie));
    EXPECT_TRUE(window->calls.isEmpty());

    // The row being created, or no row, in the spouses table tells the navigation nothing.
    etat.creationUnionEnCours = true;
    // While a row is being added its own selection arrives here too. Without this flag it would
    // look like a move to another row and could finish the row at once.
    etat.isAddingLineUnion = true;
    window->selected[Table::conjoints] = int(nav().unions().size());
    clavier->tableViewSelectionDidChange(Table::conjoints);
    window->selected[Table::conjoints] = -1;
    clavier->tableViewSelectionDidChange(Table::conjoints);
    EXPECT_EQ(nav().indexOfSelectedUnion(), unionRow(julie));
    EXPECT_TRUE(window->calls.isEmpty()) << "a row being set up is not finished";
}

// Covers both ways of finishing: a child's row through endEditionAndCreationIfNeeded, a parent's
// through finAjoutParentByUndo.
TEST_F(KLSaisieParenteClavierTest, SelectingAnotherRowFinishesTheRowBeingCreated)
{
    etat.creationEnfantEnCours = true;
    window->selected[Table::enfants] = childRow(emma);
    clavier->tableViewSelectionDidChange(Table::enfants);
    // Looks at the first call alone: the row must be ended before the new selection is dealt with,
    // and whatever follows is checked elsewhere.
    EXPECT_EQ(window->calls.first(), "endEdition");

    window->calls.clear();
    etat.creationEnfantEnCours = false;
    etat.creationParentEnCours = true;
    clavier->tableViewSelectionDidChange(Table::parents);
    EXPECT_EQ(window->calls, (QStringList { "finParent", "updateInterface" }));

    window->calls.clear();
    // The parent's row is still marked as being created from the step above, so the absence of
    // finParent comes from this flag.
    etat.isLoadingData = true;
    clavier->tableViewSelectionDidChange(Table::parents);
    EXPECT_EQ(window->calls, QStringList { "updateInterface" }) << "while loading, the buttons only";
}

// --- Commands -------------------------------------------------------------------------------------

TEST_F(KLSaisieParenteClavierTest, ChoosingThePopUpsCurrentItemChangesNothing)
{
    // Opening the pop-up ends the edit in progress and hands over the index it currently shows.
    // changeTypeEvent then takes the chosen index, with false for the birth pop-up and true for
    // the death one.
    commandes->popUpWillOpen(0);
    EXPECT_EQ(window->calls, QStringList { "endEdition" });
    // Drops whatever was announced before, so that the check below sees just the notice sent by
    // the choice itself.
    summaries.clear();
    commandes->changeTypeEvent(false, 0);
    EXPECT_EQ(mainEvent(paul), "4|1 JAN 1950|1");
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(undo().canUndo());
    EXPECT_EQ(summaries, QList<qint64> { paul }) << "the summary shows the centre person";
}

// Index 1 of the birth pop-up turns kind 4 into 8. Date and place come through untouched, and the
// retyping is announced once and undone in one step.
TEST_F(KLSaisieParenteClavierTest, AnotherKindRetypesTheMainEventInOneUndoStep)
{
    commandes->popUpWillOpen(0);
    commandes->changeTypeEvent(false, 1);
    settle();
    EXPECT_EQ(mainEvent(paul), "8|1 JAN 1950|1") << "only the kind changes";
    EXPECT_EQ(posts, 1);
    undo().undo();
    settle();
    EXPECT_EQ(mainEvent(paul), "4|1 JAN 1950|1");
}

// Sophie has no main birth event, so choosing a kind has to create the event and link it to her.
// Two changes are saved, but one undo must take back both.
TEST_F(KLSaisieParenteClavierTest, BaptismForAPersonWithoutBirthIsOneUndoStep)
{
    centreOn(sophie);
    // Clears the steps left by the preparation, so that canUndo and the undo below can refer to
    // nothing but the command.
    undo().removeAllActions();
    // Only the command's own group may join its saves.
    undo().setGroupsByEvent(false);
    const QString events = sql("SELECT COUNT(*) FROM Evenements");
    commandes->popUpWillOpen(0);
    commandes->changeTypeEvent(false, 1);
    settle();
    // The join goes through the person's main birth event, so the result 8|3 shows that the event
    // has the right kind, belongs to person 3 and is the one she points to.
    EXPECT_EQ(sql("SELECT e.EventType || '|' || e.CodeProprietaire FROM Individus i JOIN Evenements e "
                  "ON e.CodeID = i.CodeMainEventNaissance WHERE i.CodeID = 3"),
        "8|3");
    EXPECT_EQ(posts, 1);
    ASSERT_TRUE(undo().canUndo());
    undo().undo();
    settle();
    EXPECT_EQ(individu(sophie, "CodeMainEventNaissance"), "0");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Evenements"), events) << "one undo removes both";

    // The burial on the death pop-up.
    commandes->popUpWillOpen(0);
    commandes->changeTypeEvent(true, 1);
    settle();
    EXPECT_EQ(sql("SELECT e.EventType FROM Individus i JOIN Evenements e ON e.CodeID = i.CodeMainEventDeces "
                  "WHERE i.CodeID = 3"),
        "6");
    // Restores the grouping by turn that was switched off for this test.
    undo().setGroupsByEvent(true);
}

// The target is determined after the edit has ended, because ending it may create the person whose
// row is selected. For a row that showed nobody at the click, lastCreatedIndiID supplies that
// person.
TEST_F(KLSaisieParenteClavierTest, MakeCentreReachesThePersonThePanelCreatedLast)
{
    // Sophie has no father: the father row being typed is created by the
    // end of the edit.
    centreOn(sophie);
    window->selected[Table::parents] = 0;
    // Plays the part of the completed father's row: the ID appears during
    // endEditionAndCreationIfNeeded and not before.
    window->onEndEdition = [this] { etat.lastCreatedIndiID = marc; };
    commandes->navigateToPC(Table::parents);
    settle();
    EXPECT_EQ(nav().indiCentralID(), marc);

    // An edit that cannot end stops everything.
    window->onEndEdition = nullptr;
    // An edit that refuses to end must cancel the move even though a row is selected; the centre
    // stays on Marc.
    window->editEnds = false;
    window->selected[Table::enfants] = childRow(emma);
    commandes->navigateToPC(Table::enfants);
    settle();
    EXPECT_EQ(nav().indiCentralID(), marc);

    // unionRow looks among the unions of the centre person, so Paul has to be in the centre again.
    // Marc's ID was never reset by this test, and the selected spouse must still win over it.
    centreOn(paul);
    window->editEnds = true;
    window->selected[Table::conjoints] = unionRow(julie);
    commandes->navigateToPC(Table::conjoints);
    settle();
    EXPECT_EQ(nav().indiCentralID(), julie);
}

// With no row selected and nobody created there is no target, but the edit is ended all the same.
// The second half shows that a selected child is enough to move the centre.
TEST_F(KLSaisieParenteClavierTest, MakeCentreWithoutSelectionNorCreatedPersonDoesNothing)
{
    window->selected[Table::enfants] = -1;
    commandes->navigateToPC(Table::enfants);
    settle();
    EXPECT_EQ(nav().indiCentralID(), paul);
    EXPECT_EQ(window->calls, QStringList { "endEdition" });

    window->selected[Table::enfants] = childRow(hugo);
    commandes->navigateToPC(Table::enfants);
    settle();
    EXPECT_EQ(nav().indiCentralID(), hugo);
}

// The test checks that a notes window is requested and for which union, so this one has nothing to
// do when opened or closed.
class NotesWindow : public KLNotesWindow
{
public:
    void openModalFirstLevel() override { }
    void closeModalFirstLevel() override { }
    void close() override { }
};

class NotesMaker : public KLNotesWindowMaker
{
public:
    // Notes the union index asked for and gives the caller ownership of the new window.
    std::unique_ptr<KLNotesWindow> make(MyDocument &, int selectedUnion) override
    {
        unions << selectedUnion;
        return std::make_unique<NotesWindow>();
    }
    QList<int> unions;
};

// A mouse-down in the panel must not leave a cell half edited, and the kind of ending depends on
// the view that was hit: endEditing or the fuller endEdition. The centre person's summary is asked
// for once during these clicks.
TEST_F(KLSaisieParenteClavierTest, MouseDownsEndTheEditInProgress)
{
    summaries.clear();
    commandes->didMouseDownInView(KLSaisieParenteCommandes::Vue::identite);
    commandes->didMouseDownInView(KLSaisieParenteCommandes::Vue::parente);
    commandes->didMouseDownInView(KLSaisieParenteCommandes::Vue::autre);
    commandes->mouseDownInMediaViewer();
    EXPECT_EQ(window->calls, (QStringList { "endEditing", "endEdition", "endEditing" }));
    EXPECT_EQ(summaries, QList<qint64> { paul });

    window->calls.clear();
    NotesMaker maker;
    // Holds a pointer to the maker and is declared after it, so it is destroyed first and never
    // points to a maker that is gone.
    KLInstalledWindowMaker<KLNotesWindowMaker> installed { &maker };
    commandes->editNote();
    EXPECT_EQ(window->calls, (QStringList { "endEditing", "focusWindow" }));
    EXPECT_EQ(maker.unions, QList<int> { -1 }) << "the centre person's notes, no union selected";
    doc().retourSaisieNotes();
}

} // namespace
