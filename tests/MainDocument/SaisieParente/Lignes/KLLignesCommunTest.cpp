// What all new rows share: ending the edit in progress, the hand-over to the
// quick-entry window and its return, the checks while a name is typed, and
// a write that fails.
#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/SaisieParente/Lignes/KLLignesFixture.h"

#include <gtest/gtest.h>

namespace
{

// Each test starts a row through lignes(), fills its values with typed(), and ends it by leaving
// it, undoing it or handing it to the window. The outcome is then read in several places: the
// creation flags and typed values in etat(), the person count, the undo stack, and the calls and
// errors recorded by the fakes. An open row or window carries over into the next step, so loops
// that start several rows must end each one first. klEndTurn() runs wherever a later check or step
// depends on work left for the end of the turn.
class KLLignesCommunTest : public KLLignesFixture
{
};

// The states of the row being created, for each kind of row: from being
// created, through each event, to the state it ends in.
TEST_F(KLLignesCommunTest, EachEventTakesTheRowToItsState)
{
    // One way to start a row. undoName is the text key of the row's own undo step, resolved by
    // text() before it is compared.
    struct Kind {
        const char *name;
        std::function<void(KLSaisieParenteLignes &)> start;
        const char *undoName;
    };
    const QList<Kind> kinds {
        { "mother", [](KLSaisieParenteLignes &l) { l.ajoutMere(); }, "KLLOC_UNDO_NEW_MERE" },
        { "spouse", [](KLSaisieParenteLignes &l) { l.ajoutLigneUnion(); }, "KLLOC_UNDO_NEW_CONJOINT" },
        { "child", [](KLSaisieParenteLignes &l) { l.ajoutLigneEnfant(); }, "KLLOC_UNDO_NEW_ENFANT" },
    };
    // What dicBoolNewIndiAfterNewLine must hold for the row: none means no entry at all, while yes
    // and no mean an entry with that value.
    enum Record { none, yes, no };
    // One thing that can happen to an open row, with the state expected after it. newPersons
    // counts the persons added by the event itself.
    struct Event {
        const char *name;
        std::function<void()> apply;
        bool stillCreated;
        Record record;
        int newPersons;
        // The row leaves its own step on the undo stack.
        bool ownStep;
    };
    // Only a surname typed in the row adds a person here. The person handed back from the window,
    // camille, already exists, so that event records yes with 0 new persons. A cancelled window
    // decides nothing: the row stays open and no entry is recorded.
    const QList<Event> events {
        { "completed with a surname",
            [this] {
                typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
                leaveRow();
            },
            false, yes, 1, true },
        { "completed without one",
            [this] {
                // The empty text is typed on purpose, because a child row can open with a surname
                // already in place.
                typed(QStringLiteral("nom"), QString());
                leaveRow();
            },
            false, no, 0, true },
        { "undone while typed", [this] { undo().undo(); }, false, no, 0, false },
        { "handed over, a person back",
            [this] {
                lignes().openSaisieFlash();
                // The document must let go of its window before the person comes back; while it
                // holds one it opens no other, and the next hand-over in this loop would be
                // refused.
                doc().forgetNewIndiWinController();
                lignes().retourSaisieFlash(camille);
            },
            false, yes, 0, false },
        { "handed over, window cancelled",
            [this] {
                lignes().openSaisieFlash();
                doc().didChooseNewIndi(0, 0, false);
            },
            true, none, 0, true },
    };
    for (const Kind &kind : kinds) {
        for (const Event &event : events) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(kind.name, event.name).toStdString());
            // A man of his own, without parents and without family.
            centreOn(klNewPerson(doc(), QStringLiteral("Yves"), KLIndividu::kSexeMasculin));
            // Creating the centre person may leave steps of its own. With the stack emptied, the
            // name read at the end can only come from this row.
            undo().removeAllActions();
            const qint64 before = persons();
            kind.start(lignes());
            klEndTurn();
            ASSERT_TRUE(etat().creationEnCours());
            // The counter is the key under which this row's outcome is recorded, so it is read
            // while the row is still open.
            const quint64 creation = etat().cptDicBool;
            event.apply();
            klEndTurn();
            EXPECT_EQ(etat().creationEnCours(), event.stillCreated);
            EXPECT_FALSE(etat().creationFlashEnCours);
            // Two checks are needed because value() gives false both for a missing entry and for a
            // recorded no. After a cancelled window contains() is false; after an empty surname it
            // is true with the value false.
            EXPECT_EQ(etat().dicBoolNewIndiAfterNewLine.contains(creation), event.record != none);
            EXPECT_EQ(etat().dicBoolNewIndiAfterNewLine.value(creation, false), event.record == yes);
            EXPECT_EQ(persons(), before + event.newPersons);
            EXPECT_EQ(undo().undoActionName() == text(kind.undoName), event.ownStep);
            // Only the cancelled window gets here. Leaving the row without a surname ends it with
            // no person created, so the next round starts with no row open.
            if (etat().creationEnCours()) {
                typed(QStringLiteral("nom"), QString());
                leaveRow();
            }
        }
    }
}

TEST_F(KLLignesCommunTest, AnEditThatCannotEndStopsTheCommandAndKeepsTheRow)
{
    lignes().ajoutMere();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    // cell says whether the edit in progress is in a table cell or in a field of the panel, and
    // field names that field. refocused is expected only when there is a field name to go back to.
    struct Case {
        bool cell;
        const char *field;
        bool refocused;
    };
    const QList<Case> cases {
        { true, "", false },
        { false, "textFieldPrenoms", true },
        { false, "", false },
    };
    for (const Case &c : cases) {
        host().calls.clear();
        host().refuseEnd = true;
        host().editingCell = c.cell;
        etat().currentEditedField = QString::fromLatin1(c.field);
        // The flag starts at the opposite of the expected answer, so the check after the call
        // proves that it was written: a cell edit turns false into true, a field edit true into
        // false.
        bool editing = !c.cell;
        // True means that the edit could not end and the caller must give up its command.
        EXPECT_TRUE(lignes().endEditionAndCreationIfNeeded(&editing));
        EXPECT_EQ(editing, c.cell);
        EXPECT_EQ(host().calls.contains(QStringLiteral("refocus")), c.refocused);
        EXPECT_TRUE(lignes().isCreatingMere());
        // Every command stops there too.
        lignes().addUnion();
        EXPECT_FALSE(etat().creationUnionEnCours);
    }
    EXPECT_EQ(persons(), seeded);

    host().refuseEnd = false;
    // Delayed calls are held here until runAll(), so the test can look at the moment between the
    // end of the mother row and the start of the union row.
    KLFakeDeferredCalls deferred;
    host().editingCell = true;
    // After a cell edit the new row waits for the delayed steps of that edit.
    lignes().addUnion();
    EXPECT_EQ(persons(), seeded + 1) << "the mother row was completed";
    EXPECT_TRUE(deferred.delays().contains(500));
    EXPECT_FALSE(etat().creationUnionEnCours);
    deferred.runAll();
    EXPECT_TRUE(etat().creationUnionEnCours);
}

TEST_F(KLLignesCommunTest, ACancelledQuickEntryWindowLeavesTheRowWithItsValues)
{
    lignes().ajoutLigneUnion();
    typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
    typed(QStringLiteral("date"), QStringLiteral("1920"));
    lignes().openSaisieFlash();
    ASSERT_EQ(maker.made.size(), 1);
    // The type tells the window which role the new person takes: 10 for a spouse, 5 for a mother,
    // 11 for a child, 12 for the spouse of a child.
    EXPECT_EQ(maker.made[0].type, 10);
    EXPECT_TRUE(maker.log.first().contains(QStringLiteral("creationUnion")));
    EXPECT_TRUE(etat().creationFlashEnCours);
    // While the window has the row, ending edits does not complete it.
    leaveRow();
    EXPECT_EQ(persons(), seeded);

    // The cancel goes through the document, as it would from the window, and the document has to
    // give the row back to the panel.
    doc().didChooseNewIndi(0, 0, false);
    klEndTurn();
    EXPECT_FALSE(etat().creationFlashEnCours);
    EXPECT_TRUE(etat().creationUnionEnCours);
    EXPECT_EQ(etat().tempParams.value(QStringLiteral("nom")).toString(), QStringLiteral("Blanc"));
    EXPECT_EQ(etat().currentTable, KLSaisieParenteTable::conjoints);

    // Leaving the row afterwards completes it normally.
    leaveRow();
    klEndTurn();
    EXPECT_EQ(persons(), seeded + 1);
    // The date typed before the hand-over outlived the cancelled window and was written as an
    // event of the new union.
    EXPECT_EQ(eventsOf(etat().lastCreatedUnionID), QStringLiteral("61:1920:0"));
}

TEST_F(KLLignesCommunTest, AReturnWithAPersonEndsTheRowHandedOver)
{
    // role is the type the window must be opened with, and table the one that must be current once
    // the person is back.
    struct Case {
        std::function<void(KLSaisieParenteLignes &)> start;
        int role;
        KLSaisieParenteTable table;
    };
    const QList<Case> cases {
        { [](KLSaisieParenteLignes &l) { l.ajoutMere(); }, 5, KLSaisieParenteTable::parents },
        { [](KLSaisieParenteLignes &l) { l.ajoutLigneUnion(); }, 10, KLSaisieParenteTable::conjoints },
        { [](KLSaisieParenteLignes &l) { l.ajoutLigneEnfant(); }, 11, KLSaisieParenteTable::enfants },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        c.start(lignes());
        klEndTurn();
        typed(QStringLiteral("nom"), QStringLiteral("Blanc"));
        const quint64 creation = etat().cptDicBool;
        lignes().openSaisieFlash();
        ASSERT_FALSE(maker.made.isEmpty());
        EXPECT_EQ(maker.made.last().type, c.role);
        doc().forgetNewIndiWinController();
        lignes().retourSaisieFlash(camille);
        // No turn ends between the return and these checks: the row must be closed by the time
        // retourSaisieFlash() comes back.
        EXPECT_FALSE(etat().creationEnCours());
        EXPECT_FALSE(etat().creationFlashEnCours);
        EXPECT_TRUE(etat().dicBoolNewIndiAfterNewLine.value(creation));
        EXPECT_EQ(etat().currentTable, c.table);
        // The window's own step holds the person: the row leaves none.
        EXPECT_FALSE(undo().canUndo());
    }
}

TEST_F(KLLignesCommunTest, AfterAChildMadeInTheWindowEditingGoesOnWithItsSpouse)
{
    lignes().ajoutLigneEnfant();
    typed(QStringLiteral("prenoms"), QStringLiteral("Sacha"));
    lignes().openSaisieFlash();
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made[0].type, 11);
    doc().forgetNewIndiWinController();
    // The document tells the panel first, then hands the person back.
    lignes().documentDidCreateEnfant();
    // The first call alone closes the child row. The return that follows finds no row open and
    // only has to move the editing on.
    EXPECT_FALSE(etat().creationEnfantEnCours);
    EXPECT_TRUE(host().calls.contains(QStringLiteral("reloadData")));
    // The return edits the spouse of the selected child, so the selection must be set before it.
    // Row 1 here gives "edit 2 1 nomConjoint", where 2 is the children's table.
    host().selected[int(KLSaisieParenteTable::enfants)] = 1;
    lignes().retourSaisieFlash(camille);
    EXPECT_TRUE(host().calls.contains(QStringLiteral("edit 2 1 nomConjoint")));
    EXPECT_EQ(etat().columnIndexForNextCellToEdit, -1);
}

TEST_F(KLLignesCommunTest, ARefusedQuickEntryWindowGivesTheRowBack)
{
    lignes().ajoutMere();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    // A window is open already: the document opens no other.
    doc().newPersonnageOfType(0, {});
    ASSERT_NE(doc().newIndiWinController(), nullptr);
    // The window opened just above may already be counted, so the check compares with this number
    // and not with zero.
    const int made = int(maker.made.size());
    lignes().openSaisieFlash();
    EXPECT_EQ(maker.made.size(), made);
    doc().forgetNewIndiWinController();
    // If this flag stayed set, leaving the row would not complete it and the typed surname would
    // be stuck.
    EXPECT_FALSE(etat().creationFlashEnCours);
    EXPECT_TRUE(lignes().isCreatingMere());
    leaveRow();
    EXPECT_EQ(persons(), seeded + 1);
}

TEST_F(KLLignesCommunTest, TheQuickEntryButtonTurnsRedOnAnExistingName)
{
    lignes().ajoutLigneEnfant(); // surname Martin, unknown sex
    // The existing children fill rows 0 to size - 1, so the new row has the index size.
    const int row = int(nav().enfants().size());
    struct Case {
        const char *key;
        const char *text;
        bool doublon;
    };
    // The text passed in replaces the stored value of its own key, and the rest comes from the
    // row. "Pa" is enough to find Paul Martin, an empty first name matches nobody even though Paul
    // is stored, and the surname Durand is tried together with the stored Paul.
    const QList<Case> cases {
        { "prenoms", "Pa", true },
        { "prenoms", "Pierre", false },
        { "prenoms", "", false },
        { "nom", "Durand", false },
    };
    typed(QStringLiteral("prenoms"), QStringLiteral("Paul"));
    for (const Case &c : cases) {
        host().calls.clear();
        lignes().checkDoublonsWithString(QString::fromLatin1(c.text), QString::fromLatin1(c.key));
        EXPECT_EQ(etat().newIndiHasDoublons, c.doublon) << c.key << " " << c.text;
        // One redraw of the button is expected at each check, even when the answer stays the same,
        // as it does over the last three cases.
        EXPECT_EQ(host().calls, QStringList { QStringLiteral("redraw 2 %1 saisieFlash").arg(row) });
    }
    // A sex other than Paul's rules him out.
    typed(QStringLiteral("sexe"), KLIndividu::stringBySexe(KLIndividu::kSexeFeminin));
    lignes().checkDoublonsWithString(QStringLiteral("Paul"), QStringLiteral("prenoms"));
    EXPECT_FALSE(etat().newIndiHasDoublons);

    // The same for the new spouse of a child.
    lignes().removeEnfant();
    nav().selectChildById(luc);
    lignes().ajoutConjointEnfant();
    typed(QStringLiteral("nomConjoint"), QStringLiteral("Martin"));
    lignes().checkDoublonsConjointEnfantWithString(
        QStringLiteral("Alice"), QStringLiteral("prenomsConjoint"));
    EXPECT_TRUE(etat().newConjointHasDoublons);
    lignes().checkDoublonsConjointEnfantWithString(QStringLiteral("Paul"), QStringLiteral("prenomsConjoint"));
    EXPECT_FALSE(etat().newConjointHasDoublons) << "a man is no wife for Luc";
}

TEST_F(KLLignesCommunTest, AChildOfUnknownSexGetsNoSpouse)
{
    // Row -1 stands for no child, which gives no reason to refuse and raises no alert.
    EXPECT_TRUE(lignes().checkSexeEnfantAndAlertInRow(-1));
    EXPECT_TRUE(lignes().checkSexeEnfantAndAlertInRow(nav().indexOfChildById(paul)));
    EXPECT_TRUE(alerts.requests.isEmpty());
    KLIndividu child(paul, &doc());
    child.setSexe(KLIndividu::kSexeIndetermine);
    ASSERT_TRUE(child.saveIndividu().ok());
    // Centring again after the save makes the panel work from the sex just written.
    centreOn(jean);
    EXPECT_FALSE(lignes().checkSexeEnfantAndAlertInRow(nav().indexOfChildById(paul)));
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLLignesCommunTest, AFailedWriteLeavesTheFileAsItWasAndTheRowAsTyped)
{
    struct Case {
        std::function<void(KLSaisieParenteLignes &)> start;
        const char *undoName;
    };
    const QList<Case> cases {
        { [](KLSaisieParenteLignes &l) { l.ajoutMere(); }, "KLLOC_UNDO_NEW_MERE" },
        { [](KLSaisieParenteLignes &l) { l.ajoutLigneUnion(); }, "KLLOC_UNDO_NEW_CONJOINT" },
        { [](KLSaisieParenteLignes &l) { l.ajoutLigneEnfant(); }, "KLLOC_UNDO_NEW_ENFANT" },
    };
    // The last write of every row fails.
    seed(QStringLiteral(
        "CREATE TRIGGER failing BEFORE INSERT ON Evenements BEGIN SELECT RAISE(ABORT, 'disk'); END;"));
    // In SQLite, ABORT backs out only the statement that failed. Persons, unions and surnames
    // written earlier for the same row disappear only if the whole write is rolled back, which is
    // what comparing with these dumps proves.
    const QStringList individus = dumpTable(QStringLiteral("Individus"));
    const QStringList unions = dumpTable(QStringLiteral("Unions"));
    const QStringList noms = dumpTable(QStringLiteral("Noms"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.undoName);
        host().errors.clear();
        c.start(lignes());
        klEndTurn();
        typed(QStringLiteral("nom"), QStringLiteral("Nouveau"));
        typed(QStringLiteral("prenoms"), QStringLiteral("Paulin"));
        // Both date keys are typed for every kind of row, so that each has an event to write and
        // runs into the trigger.
        typed(QStringLiteral("dateNaissance"), QStringLiteral("1900"));
        typed(QStringLiteral("date"), QStringLiteral("1920"));
        // Copied before the row is left, to show that the failure gives back every typed value and
        // not just the surname.
        const QVariantMap values = etat().tempParams;
        leaveRow();
        klEndTurn();
        EXPECT_EQ(host().errors.size(), 1);
        EXPECT_EQ(dumpTable(QStringLiteral("Individus")), individus);
        EXPECT_EQ(dumpTable(QStringLiteral("Unions")), unions);
        EXPECT_EQ(dumpTable(QStringLiteral("Noms")), noms);
        EXPECT_TRUE(etat().creationEnCours()) << "the row is still being created";
        EXPECT_EQ(etat().tempParams, values);
        // The only step is the row's own: its undo ends the row.
        EXPECT_EQ(undo().undoActionName(), text(c.undoName));
        undo().undo();
        EXPECT_FALSE(etat().creationEnCours());
        EXPECT_FALSE(undo().canUndo());
    }
}

TEST_F(KLLignesCommunTest, AFailedUnionLeavesTheSpouseOfAChildUnwritten)
{
    seed(QStringLiteral(
        "CREATE TRIGGER failing BEFORE INSERT ON Unions BEGIN SELECT RAISE(ABORT, 'disk'); END;"));
    // The spouse row belongs to the selected child, so the selection comes first.
    nav().selectChildById(paul);
    lignes().ajoutConjointEnfant();
    typed(QStringLiteral("nomConjoint"), QStringLiteral("Nouveau"));
    leaveRow();
    EXPECT_EQ(host().errors.size(), 1);
    // The new spouse must not stay behind as a person without a union.
    EXPECT_EQ(persons(), seeded);
    EXPECT_TRUE(etat().creationConjointEnfantEnCours) << "the names stay typed";
    // Unlike the mother, spouse and child rows, this one leaves no undo step of its own when its
    // write fails.
    EXPECT_FALSE(undo().canUndo());
}

} // namespace

namespace
{

// Openings that start from a person already shown in a table: the window for a child's spouse, and
// the person entry tab on a double click.
class KLLignesOuvertureTest : public KLLignesFixture
{
};

TEST_F(KLLignesOuvertureTest, TheSpouseOfTheSelectedChildIsHandedOverToTheWindow)
{
    host().selected[int(KLSaisieParenteTable::enfants)] = nav().indexOfChildById(paul);
    lignes().addConjointEnfant();
    // The command goes straight to the window, with nothing typed in the row first. The reference
    // passed along is the child whose spouse is being created.
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made[0].type, 12);
    EXPECT_EQ(maker.made[0].reference, paul);
    EXPECT_TRUE(etat().creationConjointEnfantEnCours);
    EXPECT_TRUE(etat().creationFlashEnCours);
    const quint64 creations = etat().cptDicBool;
    doc().forgetNewIndiWinController();
    lignes().retourSaisieFlash(camille);
    EXPECT_FALSE(etat().creationEnCours());
    EXPECT_TRUE(host().calls.contains(QStringLiteral("reload 2")));
    EXPECT_FALSE(etat().dicBoolNewIndiAfterNewLine.contains(creations)) << "a child's spouse records nothing";

    // A child of unknown sex: the document refuses and the row is the panel's.
    KLIndividu child(luc, &doc());
    child.setSexe(KLIndividu::kSexeIndetermine);
    ASSERT_TRUE(child.saveIndividu().ok());
    centreOn(jean);
    host().selected[int(KLSaisieParenteTable::enfants)] = nav().indexOfChildById(luc);
    lignes().addConjointEnfant();
    // The count is still the 1 of the first half: no second window was made, and the alert took
    // its place.
    EXPECT_EQ(maker.made.size(), 1);
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_FALSE(etat().creationFlashEnCours);
}

TEST_F(KLLignesOuvertureTest, ADoubleClickOnColumnZeroOpensThePersonOfTheRow)
{
    struct Case {
        KLSaisieParenteTable table;
        int row;
        // The centre person afterwards, in the person entry tab; 0: nothing opens.
        qint64 opened;
    };
    const QList<Case> cases {
        { KLSaisieParenteTable::parents, 0, henri }, { KLSaisieParenteTable::parents, 1, 0 }, // no mother
        { KLSaisieParenteTable::conjoints, 0, marie },
        { KLSaisieParenteTable::conjoints, 1, 0 }, // not the selected union
        { KLSaisieParenteTable::enfants, 0, paul }, { KLSaisieParenteTable::enfants, 4, 0 }, // the extra row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.table)).arg(c.row).toStdString());
        // A case that opens a person leaves the document on the person entry tab and centred on
        // that person, so each round goes back to the group tab and to Jean.
        ASSERT_TRUE(doc().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        centreOn(jean);
        // Union 0 is the selected one, which is why spouse row 0 opens Marie and row 1 opens
        // nothing.
        nav().selectUnionByIndex(0);
        nav().selectChildByIndex(0);
        host().selected[int(c.table)] = c.row;
        lignes().doubleClic(c.table, c.row, 0);
        klEndTurn();
        EXPECT_EQ(doc().isOngletSaisieIndiSelected(), c.opened != 0);
        EXPECT_EQ(nav().indiCentralID(), c.opened ? c.opened : jean);
    }
    // Another column edits the cell; a click under the rows does nothing.
    host().calls.clear();
    lignes().doubleClic(KLSaisieParenteTable::enfants, 1, 2);
    lignes().doubleClic(KLSaisieParenteTable::enfants, -1, 2);
    // Comparing the whole list shows both results at once: column 2 of row 1 starts one edit, and
    // row -1 adds no call.
    EXPECT_EQ(host().calls, QStringList { QStringLiteral("edit 2 1 prenoms") });
}

} // namespace
