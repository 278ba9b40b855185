// The father and mother rows: their presets, their completion in one undo
// step, cancelling and the remove menu.
#include "MainDocument/SaisieParente/Lignes/KLLignesFixture.h"
#include "support/KLCoherenceRulesDouble.h"
#include "support/KLScriptedWarningPresenter.h"

#include <gtest/gtest.h>

namespace
{

// Adds nothing to the fixture, so a test that doesn't call centreOn works on Jean, whose father is
// Henri and whose mother is unknown. That is why most tests add a mother, while those that need
// both rows free centre on Marie first.
class KLLignesParentsTest : public KLLignesFixture
{
};

// Follows the presets in tempParams through two rows in succession. The father's surname is preset
// from the child, while the mother's row must not even hold a "nom" key, so nothing left over from
// the father's row may reach it.
TEST_F(KLLignesParentsTest, AFatherRowStartsWithTheSurnameAndAMotherRowWithout)
{
    centreOn(marie); // no parents
    lignes().ajoutPere();
    EXPECT_TRUE(lignes().isCreatingPere());
    EXPECT_EQ(etat().tempParams.value(QStringLiteral("nom")).toString(), QStringLiteral("DURAND"));
    EXPECT_EQ(etat().tempParams.value(QStringLiteral("type")).toString(), text("KL_LOC_ABREVIATION_PERE"));
    EXPECT_EQ(etat().tempParams.value(QStringLiteral("sexe")).toString(),
        KLIndividu::stringBySexe(KLIndividu::kSexeMasculin));
    EXPECT_EQ(host().selectedRow(KLSaisieParenteTable::parents), 0);
    EXPECT_TRUE(host().calls.contains(QStringLiteral("expandParents")));
    EXPECT_TRUE(host().calls.contains(QStringLiteral("edit 0 0 nom")));
    // cptDicBool identifies the row being typed and is the key of its entry in
    // dicBoolNewIndiAfterNewLine. It has to be read now, because starting the mother's row moves
    // it on by one.
    const quint64 first = etat().cptDicBool;

    // Starting the mother completes the father row first (abandoned here).
    etat().tempParams.insert(QStringLiteral("nom"), QString());
    lignes().ajoutMere();
    EXPECT_TRUE(lignes().isCreatingMere());
    EXPECT_EQ(etat().cptDicBool, first + 1);
    // The default is true on purpose: an absent entry would fail the check, so this proves that
    // the abandoned row was explicitly recorded as having created nobody.
    EXPECT_FALSE(etat().dicBoolNewIndiAfterNewLine.value(first, true));
    EXPECT_FALSE(etat().tempParams.contains(QStringLiteral("nom")));
    EXPECT_EQ(etat().tempParams.value(QStringLiteral("sexe")).toString(),
        KLIndividu::stringBySexe(KLIndividu::kSexeFeminin));
    // The numbers are the table and the row: parents is table 0, the father has row 0 and the
    // mother row 1.
    EXPECT_TRUE(host().calls.contains(QStringLiteral("edit 0 1 nom")));
}

// The preferences are 1 when the row starts and 0 by the time it is completed. Kinds 8 and 6 at
// the end therefore show that they were read by ajoutMere and kept with the row; reading them on
// completion would give the kinds of preference 0.
TEST_F(KLLignesParentsTest, TheDefaultEventKindsAreThoseOfTheStartOfTheRow)
{
    KLUserDefaults::standardUserDefaults().setInteger(1, QStringLiteral("KLPrefsDefaultEventNaissance"));
    KLUserDefaults::standardUserDefaults().setInteger(1, QStringLiteral("KLPrefsDefaultEventDeces"));
    lignes().ajoutMere();
    KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsDefaultEventNaissance"));
    KLUserDefaults::standardUserDefaults().setInteger(0, QStringLiteral("KLPrefsDefaultEventDeces"));
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    typed(QStringLiteral("dateNaissance"), QStringLiteral("1890"));
    typed(QStringLiteral("dateDeces"), QStringLiteral("1950"));
    leaveRow();
    // A baptism (8) and a burial (6).
    EXPECT_EQ(eventsOf(newest()), QStringLiteral("6:1950:0 8:1890:0"));
}

// Takes one mother's row from typing to the database: the person, both events, the link from Jean
// and the state left behind. The surname is typed with blanks around it and in mixed case, and
// comes back as ROUX.
TEST_F(KLLignesParentsTest, CompletingARowCreatesThePersonItsEventsAndTheLink)
{
    const qint64 before = persons();
    lignes().ajoutMere();
    typed(QStringLiteral("nom"), QStringLiteral("  Roux "));
    typed(QStringLiteral("prenoms"), QStringLiteral("Louise"));
    typed(QStringLiteral("lieuNaissance"), lyon);
    typed(QStringLiteral("dateDeces"), QStringLiteral("12 MAR 1950"));
    // Kept before leaveRow, as the check below needs the key under which this row's outcome is
    // filed.
    const quint64 creation = etat().cptDicBool;
    leaveRow();

    // Stops the test if nobody was created, since newest() would then return a seeded person and
    // the checks after it would describe the wrong row.
    ASSERT_EQ(persons(), before + 1);
    const qint64 mere = newest();
    EXPECT_EQ(etat().lastCreatedIndiID, mere);
    EXPECT_TRUE(etat().dicBoolNewIndiAfterNewLine.value(creation));
    EXPECT_FALSE(etat().creationParentEnCours);
    EXPECT_TRUE(etat().tempParams.isEmpty());
    EXPECT_EQ(column(mere, QStringLiteral("Prenoms")), QStringLiteral("Louise"));
    EXPECT_EQ(column(mere, QStringLiteral("Sexe")), QStringLiteral("102"));
    EXPECT_EQ(KLIndividu(mere, &doc()).strNom(), QStringLiteral("ROUX"));
    EXPECT_EQ(column(jean, QStringLiteral("CodeMere")), QString::number(mere));
    EXPECT_EQ(column(jean, QStringLiteral("CodePere")), QString::number(henri)) << "the father stays";
    // A place alone gives a birth without a date.
    EXPECT_EQ(eventsOf(mere), QStringLiteral("4::70 12:12 MAR 1950:0"));
    // A value other than 0 means that the person points to the event as the main one. The birth
    // has to be linked as well, although it has a place and no date.
    EXPECT_NE(column(mere, QStringLiteral("CodeMainEventNaissance")), QStringLiteral("0"));
    EXPECT_NE(column(mere, QStringLiteral("CodeMainEventDeces")), QStringLiteral("0"));
    EXPECT_TRUE(host().errors.isEmpty());
}

// Sosa numbers give the father of person n the number 2n and the mother 2n + 1. Jean holds number
// 1 and his father 2, so the new mother must receive 2 * 1 + 1 = 3.
TEST_F(KLLignesParentsTest, TheNewParentOfASosaHolderIsNumbered)
{
    seed(QStringLiteral(
        "UPDATE Preferences SET Num1Sosa = 1;"
        "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (1, 1, 1), (2, 2, 1);"));
    centreOn(jean);
    lignes().ajoutMere();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    leaveRow();
    // The number comes from a calculation that runs apart from the row's completion. The turn is
    // ended first and the calculation awaited next; a query made before that could find no number
    // yet.
    klEndTurn();
    doc().WaitUntilCalculSosaFinish();
    EXPECT_EQ(number(QStringLiteral("SELECT SosaNum FROM NumerosSosa WHERE CodeIndi = %1").arg(newest())), 3);
}

// The rules double makes Jean's mother group fail whatever is typed, so the test doesn't depend on
// real dates. A failed rule produces a warning and doesn't undo the link.
TEST_F(KLLignesParentsTest, AnInconsistentNewParentBringsANoticeAndStays)
{
    KLCoherenceRulesDouble rules;
    KLScriptedWarningPresenter warnings;
    rules.setFailing(jean, KLCoherenceRulesDouble::Group::Mere);
    lignes().ajoutMere();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    leaveRow();
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, text("KLLOC_COHERENCE_GROWL_ERREUR_MERE"));
    EXPECT_EQ(column(jean, QStringLiteral("CodeMere")), QString::number(newest()));
}

// Runs once with an empty surname and once with three blanks, which must count as empty too. The
// birth date typed along with it must not save the row: no person and no event may appear.
TEST_F(KLLignesParentsTest, ABlankSurnameCreatesNothingAndItsRedoStartsANewRow)
{
    for (const QString &nom : { QString(), QStringLiteral("   ") }) {
        SCOPED_TRACE(nom.size());
        const qint64 before = persons();
        lignes().ajoutMere();
        // Ends the turn in which the row was started, so that starting and completing it fall in
        // different turns and still have to form one undo step.
        klEndTurn();
        const quint64 creation = etat().cptDicBool;
        typed(QStringLiteral("nom"), nom);
        typed(QStringLiteral("dateNaissance"), QStringLiteral("1890"));
        leaveRow();
        klEndTurn();
        EXPECT_EQ(persons(), before);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Evenements")), 0);
        EXPECT_FALSE(etat().dicBoolNewIndiAfterNewLine.value(creation, true));

        // The row stays one step: its undo changes nothing, its redo starts
        // a new empty mother row.
        EXPECT_EQ(undo().undoActionName(), text("KLLOC_UNDO_NEW_MERE"));
        undo().undo();
        EXPECT_EQ(persons(), before);
        EXPECT_FALSE(etat().creationEnCours());
        // Nothing was created that a redo could bring back, so it opens a fresh row, which takes
        // the next number: creation + 1.
        undo().redo();
        EXPECT_TRUE(lignes().isCreatingMere());
        EXPECT_EQ(etat().cptDicBool, creation + 1);
        // On a row still being typed, removeMere cancels the entry and opens no menu. Without it
        // the second pass would begin with a row already open.
        lignes().removeMere(); // cancels it
        EXPECT_FALSE(etat().creationEnCours());
        klEndTurn();
    }
}

// The counterpart of the blank surname: here a person was created, so the redo must restore that
// same person and leave cptDicBool alone, where the blank row's redo counted one further.
TEST_F(KLLignesParentsTest, OneUndoTakesTheWholeRowAwayAndRedoBringsItBackWithoutANewRow)
{
    // Joins everyone's ID, father and mother into one string, such as 7:2:0 for a person 7 with
    // father 2 and no mother. One comparison then covers both the person's removal and the link
    // taken back from the child.
    const QString family
        = QStringLiteral("SELECT group_concat(CodeID || ':' || CodePere || ':' || CodeMere, ' ') "
                         "FROM Individus");
    const QString before = sql(family);
    const qint64 eventsBefore = number(QStringLiteral("SELECT COUNT(*) FROM Evenements"));
    const qint64 counted = undo().compteur();
    lignes().ajoutMere();
    klEndTurn();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    typed(QStringLiteral("dateNaissance"), QStringLiteral("1890"));
    leaveRow();
    klEndTurn();
    // Read before the undo, because newest() would return somebody else once the person is gone.
    // The same ID is expected after the redo.
    const qint64 mere = newest();
    const quint64 creation = etat().cptDicBool;

    EXPECT_EQ(undo().undoActionName(), text("KLLOC_UNDO_NEW_MERE"));
    undo().undo();
    klEndTurn();
    EXPECT_EQ(sql(family), before);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Evenements")), eventsBefore);
    EXPECT_FALSE(undo().canUndo()) << "the row was the only step";
    EXPECT_EQ(undo().compteur(), counted) << "back at the state of the start";

    undo().redo();
    klEndTurn();
    EXPECT_EQ(column(jean, QStringLiteral("CodeMere")), QString::number(mere));
    EXPECT_EQ(eventsOf(mere), QStringLiteral("4:1890:0"));
    EXPECT_FALSE(etat().creationEnCours()) << "no new row";
    EXPECT_EQ(etat().cptDicBool, creation);
}

// Two undo steps exist while the row is open: the start of the row, and the foreign change above
// it. They must come off one at a time, latest first.
TEST_F(KLLignesParentsTest, UndoWhileTypingEndsTheRowAndAChangeMadeMeanwhileStaysItsOwnStep)
{
    lignes().ajoutMere();
    klEndTurn();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    // Another change while the row is typed (a favourite dropped, say).
    int reverted = 0;
    // Stands for the other change and merely counts its calls. It registers no counterpart, so the
    // redo at the end concerns the row.
    undo().registerUndoWithTarget(this, [&reverted] { ++reverted; });
    klEndTurn();

    undo().undo();
    EXPECT_EQ(reverted, 1);
    EXPECT_TRUE(lignes().isCreatingMere()) << "the row is still typed";

    // The second undo reaches the start of the row itself. The entry ends without creating
    // anybody, the cell editor is emptied and the focus returns to the parents table.
    undo().undo();
    EXPECT_FALSE(etat().creationEnCours());
    EXPECT_TRUE(host().calls.contains(QStringLiteral("clearEditor")));
    EXPECT_TRUE(host().calls.contains(QStringLiteral("focus 0")));
    EXPECT_EQ(persons(), seeded);

    undo().redo();
    EXPECT_TRUE(lignes().isCreatingMere());
    EXPECT_FALSE(etat().tempParams.contains(QStringLiteral("nom"))) << "a new empty row";
}

// The titles depend on the selected row alone: Jean has no mother, yet row 1 still brings the
// mother's items.
TEST_F(KLLignesParentsTest, TheRemoveMenuFollowsTheSelectedRow)
{
    struct Case {
        int row;
        QStringList titles;
    };
    // Row -1, no selection, is expected to bring the same menu as the mother's row.
    const QList<Case> cases {
        { 0, { text("KLLOC_MENU_SUPPR_LIEN_PERE"), text("KLLOC_MENU_SUPPR_PERE") } },
        { 1, { text("KLLOC_MENU_SUPPR_LIEN_MERE"), text("KLLOC_MENU_SUPPR_MERE") } },
        { -1, { text("KLLOC_MENU_SUPPR_LIEN_MERE"), text("KLLOC_MENU_SUPPR_MERE") } },
    };
    for (const Case &c : cases) {
        host().selected[int(KLSaisieParenteTable::parents)] = c.row;
        lignes().removeParent();
        EXPECT_EQ(host().menuTitles(), c.titles) << c.row;
    }
    // Removing the father's link goes through the document, without a question.
    host().selected[int(KLSaisieParenteTable::parents)] = 0;
    lignes().removeParent();
    // Item 0 removes the link and keeps the person, hence the unchanged number of persons below.
    host().menuChosen(0);
    EXPECT_EQ(column(jean, QStringLiteral("CodePere")), QStringLiteral("0"));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(persons(), seeded);
}

// The father is known, so his item appears in brackets. It still holds its place in the menu,
// which is why the mother is chosen with index 1.
TEST_F(KLLignesParentsTest, TheAddMenuOffersTheUnknownParentsOnly)
{
    // Pins one translated title, so that the comparisons below are made with real wording and
    // would not pass on two equal but untranslated keys.
    EXPECT_EQ(text("KLLOC_MENU_AJOUT_MERE"), QStringLiteral("Add the mother"));
    lignes().addParent();
    EXPECT_EQ(host().menuTitles(),
        (QStringList {
            QStringLiteral("(%1)").arg(text("KLLOC_MENU_AJOUT_PERE")), text("KLLOC_MENU_AJOUT_MERE") }));
    host().menuChosen(1);
    EXPECT_TRUE(lignes().isCreatingMere());
    // While the mother is being typed she is not offered again.
    typed(QStringLiteral("nom"), QString());
    // Makes the host report an open cell, as it would during typing. The surname was emptied just
    // before, so ending the row creates nobody.
    host().editingCell = true;
    lignes().addParent();
    EXPECT_FALSE(etat().creationEnCours()) << "the add button ended the row first";
}

// Uses the program's own rules instead of the double. The child is born in 1900: a father born in
// 1925 breaks the rule, while a mother born in 1870 is 30 years older and passes.
TEST_F(KLLignesParentsTest, WithTheProgramsRulesAFatherBornAfterTheChildBringsTheFathersNoticeOnce)
{
    // The sort date is formatted with 'f' and no decimals because Qt's default for a double keeps
    // six significant digits: 2415080 would be written as 2.41508e+06.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) "
                        "VALUES (90, %1, 4, '1 MAR 1900', %2);")
             .arg(marie)
             .arg(KLDate::sdnFromGedcom(QStringLiteral("1 MAR 1900"), QString()), 0, 'f', 0));
    KLScriptedWarningPresenter warnings;
    centreOn(marie);
    lignes().ajoutPere();
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    typed(QStringLiteral("dateNaissance"), QStringLiteral("1925"));
    lignes().ajoutMere(); // completes the father's row
    typed(QStringLiteral("nom"), QStringLiteral("Roux"));
    typed(QStringLiteral("dateNaissance"), QStringLiteral("1870"));
    leaveRow();
    // Exactly one notice for two completed rows: finishing the mother's row must not report the
    // father's inconsistency a second time.
    ASSERT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(warnings.warnings[0].message, text("KLLOC_COHERENCE_GROWL_ERREUR_PERE"));
    EXPECT_NE(column(marie, QStringLiteral("CodePere")), QStringLiteral("0")) << "the father stays";
    EXPECT_NE(column(marie, QStringLiteral("CodeMere")), QStringLiteral("0"));
}

} // namespace
