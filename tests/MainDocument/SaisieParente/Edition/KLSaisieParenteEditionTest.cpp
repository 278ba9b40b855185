#include "KLSaisieParenteEditionFixture.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

using Table = KLSaisieParenteTable;

// Adds nothing to the fixture; it gives the tests their suite name.
class KLSaisieParenteEditionTest : public KLSaisieParenteEditionFixture
{
};

// --- Identity fields -------------------------------------------------------------------

TEST_F(KLSaisieParenteEditionTest, AFieldLeftUnchangedSavesNothing)
{
    // Comparing counters catches a save of identical text, which the database check further down
    // could not show.
    const qint64 compteur = undo().compteur();
    // Entered and left without typing.
    host().fields[Champ::prenoms] = QStringLiteral("Paul");
    // No begin call came before, so there is no start text and the end saves nothing.
    edition().controlTextDidEndEditing(Champ::prenoms);
    // Typed in and restored (spaces around do not count).
    edition().controlTextDidBeginEditing(Champ::naisDate, QStringLiteral("1 janvier 1950"));
    // The comparison ignores the outer spaces, so this equals the start text.
    host().fields[Champ::naisDate] = QStringLiteral(" 1 janvier 1950 ");
    edition().controlTextDidEndEditing(Champ::naisDate);
    // Left again after another field was restored: the earlier start is gone.
    host().fields[Champ::prenoms] = QStringLiteral("Paul Henri");
    // "Paul Henri" differs from the stored "Paul", yet nothing is saved: the start text of the
    // date was used up by its own end call, and no begin call followed.
    edition().controlTextDidEndEditing(Champ::prenoms);
    settle();
    EXPECT_EQ(undo().compteur(), compteur);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(individu(paul, "Prenoms"), QStringLiteral("Paul"));
    // The completion is told of the end of an edit when something changed, not in these three
    // cases.
    EXPECT_TRUE(host().calls.filter(QStringLiteral("engineEnded")).isEmpty());
}

TEST_F(KLSaisieParenteEditionTest, ARestoredProfessionShowsTheStoredOneAgain)
{
    edition().controlTextDidBeginEditing(Champ::profession, QStringLiteral("menuisier"));
    host().fields[Champ::profession] = QStringLiteral("menuisier");
    edition().controlTextDidEndEditing(Champ::profession);
    // The log entry is the real proof that the field was written again; the text alone would be
    // equal anyway, as the test typed the stored word.
    EXPECT_TRUE(host().calls.contains(QStringLiteral("setAttributedText textFieldProfession")));
    EXPECT_EQ(host().fields[Champ::profession], QStringLiteral("menuisier"));
}

TEST_F(KLSaisieParenteEditionTest, FirstNamesAreSavedInOneUndoStepAndOnePost)
{
    edition().controlTextDidBeginEditing(Champ::prenoms, QStringLiteral("Paul"));
    // The outer spaces are dropped before saving; the one between the two names is kept.
    host().fields[Champ::prenoms] = QStringLiteral("  Paul Ysaline ");
    edition().controlTextDidEndEditing(Champ::prenoms);
    settle();
    EXPECT_EQ(individu(paul, "Prenoms"), QStringLiteral("Paul Ysaline"));
    // Links to first names are made along with the text. Paul is 1 and Ysaline is 10 in the seeded
    // names, so "1,10" shows that both existing records were reused, in the order typed.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT group_concat(XrefPrenom) FROM "
                           "(SELECT XrefPrenom FROM LiensPrenoms WHERE XrefIndividu = 1 ORDER BY CodeID)")),
        QStringLiteral("1,10"));
    // The person and the name links change together but are announced once.
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(host().calls.contains(QStringLiteral("engineEnded")));

    undo().undo();
    settle();
    EXPECT_EQ(individu(paul, "Prenoms"), QStringLiteral("Paul"));
    // SetUp() emptied the undo stack, so an empty stack after one undo proves that text and links
    // formed a single step.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteEditionTest, ADateTypedForAPersonWithoutBirthCreatesTheKindShown)
{
    // Sophie has no birth event, so the handler must create one and take its kind from the pop-up.
    centreOn(sophie);
    host().popNaissance = 1; // baptism
    edition().controlTextDidBeginEditing(Champ::naisDate, QString());
    host().fields[Champ::naisDate] = QStringLiteral("4/3/1952");
    edition().controlTextDidEndEditing(Champ::naisDate);
    settle();
    // Dates are read month first here: 4/3/1952 becomes 3 APR 1952. Type 8 comes from pop-up index
    // 1, and the final 0 means no place.
    EXPECT_EQ(mainEvent(sophie), QStringLiteral("8|3 APR 1952|0"));

    undo().undo();
    settle();
    EXPECT_EQ(mainEvent(sophie), QString());
    // Undo has to remove the event row itself; an empty main event alone would also fit a row left
    // behind without its link.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 3")),
        QStringLiteral("0"));
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteEditionTest, ADateTypedForAPersonWithBirthChangesThatEvent)
{
    edition().controlTextDidBeginEditing(Champ::naisDate, QStringLiteral("1 janvier 1950"));
    host().fields[Champ::naisDate] = QStringLiteral("1/2/1950");
    edition().controlTextDidEndEditing(Champ::naisDate);
    settle();
    // The date alone changes, again read month first. Type 4 and place 1 stay as seeded, which
    // shows that the existing event was edited and the pop-up was not consulted.
    EXPECT_EQ(mainEvent(paul), QStringLiteral("4|2 JAN 1950|1"));
}

TEST_F(KLSaisieParenteEditionTest, AnEmptiedDateMakesNoEvent)
{
    centreOn(sophie);
    // The start text is arbitrary but not blank, so the edit counts as a change and the test
    // reaches the handling of the empty date.
    edition().controlTextDidBeginEditing(Champ::decesDate, QStringLiteral("x"));
    host().fields[Champ::decesDate] = QStringLiteral("  ");
    edition().controlTextDidEndEditing(Champ::decesDate);
    settle();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 3")),
        QStringLiteral("0"));
}

TEST_F(KLSaisieParenteEditionTest, APlaceChosenForAPersonWithoutBirthCreatesTheKindShown)
{
    centreOn(sophie);
    // Holds delayed calls until runAll(), so the test does not wait for real time. It has to exist
    // before the choice that schedules one.
    KLFakeDeferredCalls deferred;
    host().popNaissance = 1;
    // The field after the birth place in this list is the one expected to receive the focus.
    host().tabulation = { Champ::nom, Champ::naisLieu, Champ::decesDate };
    edition().completionDidChangeField(Champ::naisLieu, 2);
    // Read without settling: a chosen place is saved during the call itself, with an empty date in
    // the middle of the result.
    EXPECT_EQ(mainEvent(sophie), QStringLiteral("8||2"));
    EXPECT_TRUE(host().calls.contains(QStringLiteral("focus textFieldDecesDate")));
    // Announced 0.1 s later only, once however many places come meanwhile.
    EXPECT_EQ(posts, 0);
    klEndTurn();
    // Sophie now has a birth, so this choice changes that event. Such a save is announced at once,
    // as for Paul in the next test, and brings the count to 1.
    edition().completionDidChangeField(Champ::naisLieu, 1);
    EXPECT_EQ(mainEvent(sophie), QStringLiteral("8||1"));
    EXPECT_EQ(posts, 1);
    // Two choices, but one waiting call: the second did not schedule another.
    EXPECT_EQ(deferred.delays(), QList<int> { 100 });
    deferred.runAll();
    EXPECT_EQ(posts, 2);

    klEndTurn();
    // Takes back the second choice alone, so the place returns from Lyon to Paris and the birth
    // remains.
    undo().undo();
    settle();
    EXPECT_EQ(mainEvent(sophie), QStringLiteral("8||2"));
}

TEST_F(KLSaisieParenteEditionTest, APlaceChosenForAnExistingBirthSavesTheEventAlone)
{
    KLFakeDeferredCalls deferred;
    // Paul's birth already exists: its type and date stay and the place goes from 1 to 2.
    edition().completionDidChangeField(Champ::naisLieu, 2);
    EXPECT_EQ(mainEvent(paul), QStringLiteral("4|1 JAN 1950|2"));
    EXPECT_EQ(posts, 1);
    deferred.runAll();
    // The immediate announcement does not replace the delayed one; both are made.
    EXPECT_EQ(posts, 2);
    // The same place again changes nothing.
    const qint64 compteur = undo().compteur();
    // The counter shows that choosing the stored place again adds no undo step.
    edition().completionDidChangeField(Champ::naisLieu, 2);
    EXPECT_EQ(undo().compteur(), compteur);
}

TEST_F(KLSaisieParenteEditionTest, AChoiceMovesTheFocusOn)
{
    host().tabulation = { Champ::nom, Champ::prenoms, Champ::titre };
    struct Case {
        QString field;
        const char *focus;
    };
    // The name passes the focus to the next field, and the title, last in the list, wraps round to
    // the first. First names keep the focus with the caret at the end. The profession is not in
    // the list, so no field is focused.
    const Case cases[] = {
        { Champ::nom, "focus textFieldPrenoms" },
        { Champ::titre, "focus textFieldNom" },
        { Champ::prenoms, "focus textFieldPrenoms end" },
        { Champ::profession, "" },
    };
    for (const Case &c : cases) {
        // The log grows from case to case; without this, focus calls of earlier cases would be
        // joined to the later ones.
        host().calls.clear();
        edition().completionDidChangeField(c.field, 0);
        EXPECT_EQ(host().calls.filter(QStringLiteral("focus")).join(','), QLatin1String(c.focus))
            << c.field.toStdString();
    }
}

TEST_F(KLSaisieParenteEditionTest, EveryChangeOfAFieldStartsItsCompletion)
{
    struct Case {
        QString field;
        int kind;
    };
    // The numbers are the completion kinds handed to the window. Birth and death places share kind
    // 10, while dates and sex get 0.
    const Case cases[] = { { Champ::prefixe, 1 }, { Champ::nom, 2 }, { Champ::suffixe, 3 },
        { Champ::prenoms, 4 }, { Champ::surnom, 5 }, { Champ::profession, 6 }, { Champ::titre, 7 },
        { Champ::naisLieu, 10 }, { Champ::decesLieu, 10 }, { Champ::naisDate, 0 }, { Champ::sexe, 0 } };
    for (const Case &c : cases) {
        host().calls.clear();
        edition().controlTextDidChange(c.field);
        // Looks at the last entry, so other calls may come before the completion but none after
        // it.
        EXPECT_EQ(host().calls.last(), QStringLiteral("complete %1 %2").arg(c.field).arg(c.kind));
    }
    // The birth place is typed for Paul's birth; his death is a new event of
    // the kind its pop-up shows.
    edition().controlTextDidChange(Champ::naisLieu);
    // Event 100 is Paul's seeded birth and its place, Lyon, is offered as the starting point.
    EXPECT_EQ(host().lieuEventID, 100);
    EXPECT_EQ(host().initialLieuId, 1);
    host().popDeces = 1;
    edition().controlTextDidChange(Champ::decesLieu);
    // Code 0 stands for an event not yet stored. Its type follows the death pop-up, where index 1
    // gives a burial, and there is no earlier place to start from.
    EXPECT_EQ(host().lieuEventID, 0);
    EXPECT_EQ(host().lieuEventType, KLEvenement::kInhumation);
    EXPECT_EQ(host().initialLieuId, 0);
}

TEST_F(KLSaisieParenteEditionTest, DateFieldsAreCheckedBeforeTheyAreLeft)
{
    KLScriptedWarningPresenter warnings;
    host().fields[Champ::naisDate] = QStringLiteral("45/45/45x");
    EXPECT_FALSE(edition().controlTextShouldEndEditing(Champ::naisDate));
    EXPECT_TRUE(etat.endEditingFailed);
    ASSERT_EQ(host().alerts.size(), 1);
    // The alert quotes the refused text.
    EXPECT_TRUE(host().alerts[0].informativeText.contains(QStringLiteral("45/45/45x")));
    // Must be answered before the checks go on, because an open alert changes how the next refusal
    // behaves.
    host().answerAlert();

    host().fields[Champ::naisDate] = QString();
    EXPECT_TRUE(edition().controlTextShouldEndEditing(Champ::naisDate));
    // A readable date far in the future is accepted with a warning: the presenter gets one, and
    // the alert count stays at 1.
    host().fields[Champ::decesDate] = QStringLiteral("1/1/2999");
    EXPECT_TRUE(edition().controlTextShouldEndEditing(Champ::decesDate));
    EXPECT_EQ(warnings.warnings.size(), 1);
    EXPECT_EQ(host().alerts.size(), 1);

    // A place field asks the completion; a refusal sets the chosen place aside.
    etat.idLieu = 2;
    host().engineAccepts = false;
    EXPECT_FALSE(edition().controlTextShouldEndEditing(Champ::naisLieu));
    EXPECT_EQ(etat.idLieu, -1);
    host().engineAccepts = true;
    EXPECT_TRUE(edition().controlTextShouldEndEditing(Champ::nom));
    // An accepted end leaves the failure flag clear, so an old refusal does not mark a later
    // field.
    EXPECT_FALSE(etat.endEditingFailed);

    // Besides raising the flag, the handler records which field could not be left.
    edition().controlDidNotEndEditing(Champ::decesDate);
    EXPECT_TRUE(etat.endEditingFailed);
    EXPECT_EQ(etat.currentEditedField, QString(Champ::decesDate));
}

// --- Table cells --------------------------------------------------------------------------

TEST_F(KLSaisieParenteEditionTest, DateCellsAreCheckedWithTheirComment)
{
    struct Case {
        const char *text;
        bool accepted;
    };
    // The part in brackets is a comment and is set apart before the date is checked: "12/03/1850
    // (vu)" passes, and so does "(vu)" alone. A comment does not save an unreadable date, and the
    // alert then quotes the cell with its comment.
    const Case cases[] = {
        { "", true },
        { "12/03/1850 (vu)", true },
        { "(vu)", true },
        { "  1850  ", true },
        { "45/45/45x", false },
        { "45/45/45x (vu)", false },
    };
    for (const Case &c : cases) {
        // Cleared by hand so that a refusal in one case cannot satisfy the check of the next.
        etat.endEditingFailed = false;
        host().alerts.clear();
        host().pendingAlerts.clear();
        // A fresh editor for each case (the previous alert was answered).
        host().editCellText(Table::enfants, 0, Col::dateNaissance, QString::fromUtf8(c.text));
        EXPECT_EQ(edition().textCellShouldEndEditing(Table::enfants), c.accepted) << c.text;
        EXPECT_EQ(etat.endEditingFailed, !c.accepted) << c.text;
        EXPECT_EQ(host().alerts.size(), c.accepted ? 0 : 1) << c.text;
        if (!c.accepted) {
            EXPECT_TRUE(host().alerts[0].informativeText.contains(QString::fromUtf8(c.text)));
            host().answerAlert();
        }
    }
}

TEST_F(KLSaisieParenteEditionTest, TheAlertOfARefusedDateIsNotShownTwice)
{
    host().editCellText(Table::enfants, 0, Col::dateDeces, QStringLiteral("45/45/45x"));
    EXPECT_FALSE(edition().textCellShouldEndEditing(Table::enfants));
    // The alert takes the focus from the editor, which asks again.
    EXPECT_TRUE(edition().isAlertOpen());
    // Still refused, but silently: as long as the alert is open, a second refusal adds no other.
    EXPECT_FALSE(edition().textCellShouldEndEditing(Table::enfants));
    host().fields[Champ::naisDate] = QStringLiteral("45/45/45x");
    // Fields and cells share this guard, so an alert raised by a cell also keeps a field from
    // raising its own.
    EXPECT_FALSE(edition().controlTextShouldEndEditing(Champ::naisDate));
    EXPECT_EQ(host().alerts.size(), 1);
    host().answerAlert();
    EXPECT_FALSE(edition().isAlertOpen());
    EXPECT_FALSE(edition().textCellShouldEndEditing(Table::enfants));
    // Once answered, the same text raises an alert again. Answered alerts stay in the list, hence
    // 2.
    EXPECT_EQ(host().alerts.size(), 2);
}

TEST_F(KLSaisieParenteEditionTest, PlaceCellsWaitForTheirPlace)
{
    host().editCellText(Table::enfants, 0, Col::lieuNaissance, QStringLiteral("Ly"));
    etat.idLieu = 2;
    host().engineAccepts = false;
    EXPECT_FALSE(edition().textCellShouldEndEditing(Table::enfants));
    // A refusal drops the place chosen earlier, so it cannot be written with text that no longer
    // matches it.
    EXPECT_EQ(etat.idLieu, -1);
    EXPECT_TRUE(etat.endEditingFailed);

    // The cell of the child row being created shows the place it keeps.
    host().engineAccepts = true;
    etat.creationEnfantEnCours = true;
    etat.currentTable = Table::enfants;
    // A row being created has no record yet; its place waits here under the column identifier, 1
    // being Lyon.
    etat.tempParams.insert(Col::lieuNaissance, 1);
    // The new row follows the saved children, so its index equals their number.
    const int newRow = int(nav().enfants().size());
    host().editCellText(Table::enfants, newRow, Col::lieuNaissance, QStringLiteral("Ly"));
    EXPECT_TRUE(edition().textCellShouldEndEditing(Table::enfants));
    // The typed "Ly" is replaced by the name of the place kept for the row. The beginning alone is
    // compared, so text after the town does not matter.
    EXPECT_TRUE(host().cellTexts[Table::enfants].startsWith(QStringLiteral("Lyon")));
}

TEST_F(KLSaisieParenteEditionTest, EveryChangeOfACellStartsItsCompletion)
{
    struct Case {
        Table table;
        int row;
        QString identifier;
        const char *completion;
        qint64 lieuType;
        bool prevent;
        const char *check;
    };
    // The event type cells count differently from the pop-ups: baptism is 2 here but index 1 in
    // the birth pop-up. The death types are left unset, read as 0 and give kDeces.
    host().cellValues[QStringLiteral("2/0/typeEventNaissance")] = 2;
    host().cellValues[QStringLiteral("1/0/typeEventUnion")] = 2;
    // Cells without a place come after cells with one, so the type 0 and the false flag they
    // expect show that the previous place context was cleared. Tabulation is held back for the
    // last place cell of the parents and of the unions, not for the children.
    const Case cases[] = {
        { Table::enfants, 0, Col::nom, "completeCell 2 2", 0, false, "doublons nom x" },
        { Table::enfants, 0, Col::sexe, "completeCell 2 0", 0, false, "doublons sexe x" },
        { Table::enfants, 0, Col::lieuNaissance, "completeCell 2 10", KLEvenement::kBapteme, false, "" },
        { Table::enfants, 0, Col::lieuDeces, "completeCell 2 10", KLEvenement::kDeces, false, "" },
        { Table::parents, 0, Col::lieuDeces, "completeCell 0 10", KLEvenement::kDeces, true, "" },
        { Table::conjoints, 0, Col::lieu, "completeCell 1 10", KLEvenement::kMariageReligieux, true, "" },
        { Table::conjoints, 0, Col::date, "completeCell 1 0", 0, false, "" },
        { Table::enfants, 0, Col::nomConjoint, "completeCell 2 2", 0, false,
            "doublonsConjoint nomConjoint x" },
    };
    for (const Case &c : cases) {
        host().calls.clear();
        host().editCellText(c.table, c.row, c.identifier, QStringLiteral("x"));
        edition().controlTextDidChange(c.table);
        // The completion comes last, after a possible duplicate check.
        EXPECT_EQ(host().calls.last(), QLatin1String(c.completion)) << c.identifier.toStdString();
        EXPECT_EQ(host().lieuEventType, c.lieuType) << c.identifier.toStdString();
        EXPECT_EQ(host().preventTabulation, c.prevent) << c.identifier.toStdString();
        EXPECT_EQ(host().calls.filter(QStringLiteral("doublons")).join(','), QLatin1String(c.check))
            << c.identifier.toStdString();
        // These three are kept so that a place resolved after the editor has closed can still find
        // its cell.
        EXPECT_EQ(etat.currentTable, c.table);
        EXPECT_EQ(etat.currentEditedColumn, c.identifier);
        EXPECT_EQ(etat.currentEditedRow, c.row);
    }
}

TEST_F(KLSaisieParenteEditionTest, FirstNamesOfACellAreFormattedForTheirRowPerson)
{
    struct Case {
        Table table;
        int row;
        qint64 person;
    };
    // No person is passed for the unknown mother in row 1 or for union row 5, which is past the
    // end; neither may read outside the list. The first spouse is taken from the navigation, as
    // the order of the unions is its business.
    const Case cases[] = {
        { Table::parents, 0, jacques },
        { Table::parents, 1, 0 },
        { Table::conjoints, 0, nav().unions().at(0).conjoint().codeID() },
        { Table::conjoints, 5, 0 },
        { Table::enfants, childRow(hugo), hugo },
    };
    for (const Case &c : cases) {
        host().editCellText(c.table, c.row, Col::prenoms, QStringLiteral("jean"));
        edition().controlTextDidChange(c.table);
        EXPECT_EQ(host().formattedFor, c.person) << int(c.table) << " " << c.row;
        EXPECT_EQ(host().cellTexts[c.table], QStringLiteral("JEAN"));
    }
}

TEST_F(KLSaisieParenteEditionTest, ASpouseNameForAChildOfUnknownSexIsEmptied)
{
    // The window reports that the child's sex is not known, which has to be settled before a
    // spouse can be named.
    host().sexeEnfantKnown = false;
    host().editCellText(Table::enfants, 0, Col::prenomsConjoint, QStringLiteral("Jean"));
    edition().controlTextDidChange(Table::enfants);
    EXPECT_EQ(host().cellTexts[Table::enfants], QString());
    // The handler stops after emptying the cell; no completion is started for the discarded text.
    EXPECT_TRUE(host().calls.filter(QStringLiteral("completeCell")).isEmpty());
}

TEST_F(KLSaisieParenteEditionTest, APlaceChosenInTheLastCellOfANewRowIsEditedAgain)
{
    KLFakeDeferredCalls deferred;
    struct Case {
        Table table;
        QString identifier;
        bool parent;
        bool editedAgain;
    };
    // The place ends the row for a union and for a parent, and there the cell is opened again. The
    // child table has further columns after the place of death, so its cell is not.
    const Case cases[] = {
        { Table::conjoints, Col::lieu, false, true },
        { Table::parents, Col::lieuDeces, true, true },
        { Table::enfants, Col::lieuDeces, false, false },
    };
    for (const Case &c : cases) {
        // Assigned in place, because the window and the editing were built on this very object.
        etat = KLSaisieParenteEtat();
        etat.creationParentEnCours = c.parent;
        etat.creationPereEnCours = false;
        etat.creationUnionEnCours = c.table == Table::conjoints;
        etat.creationEnfantEnCours = c.table == Table::enfants;
        // Has to follow the creation flags, since numberOfRows() adds the new row when its flag is
        // set. The mother is row 1, matching creationPereEnCours being false.
        const int row = c.parent ? 1 : host().numberOfRows(c.table) - 1;
        host().editCellText(c.table, row, c.identifier, QStringLiteral("Par"));
        etat.currentTable = c.table;
        etat.currentEditedColumn = c.identifier;
        host().calls.clear();
        edition().completionDidChangeField(c.table, 2);
        // Nothing can be written for an unsaved row, so the place is kept under its column and
        // idLieu goes to 0.
        EXPECT_EQ(etat.tempParams.value(c.identifier).toLongLong(), 2) << c.identifier.toStdString();
        EXPECT_EQ(etat.idLieu, 0);
        EXPECT_TRUE(host().cellTexts[c.table].startsWith(QStringLiteral("Paris")));
        // The cell is opened again after 100 ms rather than during the call. The exact list also
        // shows that no delayed call is left from the case before.
        EXPECT_EQ(deferred.delays(), c.editedAgain ? QList<int> { 100 } : QList<int> {});
        deferred.runAll();
        const QStringList edits = host().calls.filter(QStringLiteral("editCell"));
        EXPECT_EQ(edits.join(','),
            c.editedAgain ? QStringLiteral("editCell %1 %2 %3").arg(int(c.table)).arg(row).arg(c.identifier)
                          : QString());
    }
}

TEST_F(KLSaisieParenteEditionTest, APlaceChosenForAnExistingRowIsWrittenAtOnce)
{
    const int row = childRow(hugo);
    host().editCellText(Table::enfants, row, Col::lieuNaissance, QStringLiteral("Pa"));
    edition().controlTextDidBeginEditing(Table::enfants);
    edition().controlTextDidChange(Table::enfants);
    // Hugo has no birth, so the choice creates one: type 4, no date, place 2.
    edition().completionDidChangeField(Table::enfants, 2);
    EXPECT_EQ(etat.idLieu, 2);
    settle();
    EXPECT_EQ(mainEvent(hugo), QStringLiteral("4||2"));
    // The editing ends: the table writes the cell again, which changes
    // nothing; the choice is then used up.
    const qint64 compteur = undo().compteur();
    // idLieu is still 2 at this point, so the write resolves to the place already stored and adds
    // no undo step.
    ecriture().setObjectValue(Table::enfants, QStringLiteral("Paris"), Col::lieuNaissance, row);
    EXPECT_EQ(undo().compteur(), compteur);
    edition().controlTextDidEndEditing(Table::enfants);
    // With the choice back at -1, the next place cell cannot inherit Paris.
    EXPECT_EQ(etat.idLieu, -1);
    EXPECT_TRUE(etat.shouldEndCreation);
    EXPECT_TRUE(host().calls.contains(QStringLiteral("renewTabChain")));
    // Another place cell left without a choice writes nothing.
    ecriture().setObjectValue(Table::enfants, QString(), Col::lieuNaissance, childRow(louis));
    settle();
    EXPECT_EQ(mainEvent(louis), QString());

    // A place resolved once the editor has closed goes to the row edited last.
    host().editCellText(Table::enfants, childRow(louis), Col::lieuNaissance, QStringLiteral("Ly"));
    edition().controlTextDidChange(Table::enfants);
    // Closes the editor, so the window reports row -1; the row recorded by the change call just
    // before is used instead.
    host().edited.remove(Table::enfants);
    edition().completionDidChangeField(Table::enfants, 1);
    settle();
    EXPECT_EQ(mainEvent(louis), QStringLiteral("4||1"));
}

TEST_F(KLSaisieParenteEditionTest, ANameChosenInACellRunsTheDuplicateCheck)
{
    struct Case {
        QString identifier;
        bool checked;
    };
    // The five columns that identify the child or the spouse run a check; a date does not.
    const Case cases[] = { { Col::nom, true }, { Col::prenoms, true }, { Col::sexe, true },
        { Col::nomConjoint, true }, { Col::prenomsConjoint, true }, { Col::dateNaissance, false } };
    for (const Case &c : cases) {
        host().calls.clear();
        host().editCellText(Table::enfants, 0, c.identifier, QStringLiteral("Lou"));
        // Set by hand because no change call has recorded the column here.
        etat.currentEditedColumn = c.identifier;
        edition().completionDidChangeField(Table::enfants, 6);
        // The filter also matches "doublonsConjoint", so a count of 1 means that the child check
        // or the spouse check ran, but not both.
        EXPECT_EQ(host().calls.filter(QStringLiteral("doublons")).size(), c.checked ? 1 : 0)
            << c.identifier.toStdString();
    }
}
