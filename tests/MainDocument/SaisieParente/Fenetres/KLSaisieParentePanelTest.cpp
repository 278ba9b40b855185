// The family entry panel as the user drives it: keys and clicks on its real
// tables, over the test family, with the panel installed in its document.

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"
#include "MainDocument/KLDocumentWindowMakers.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/KLNewIndiWindowFakes.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteFamily.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/KLSaisieFormatter.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include "KLSaisieParenteWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace
{

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

class KLSaisieParentePanelTest : public KLSaisieParenteWindowFixture
{
protected:
    QString sql(const QString &query) { return scalar(familyConnection(), query); }
    // Types into the open editor of the table, then ends with that key.
    void typeAndEnd(Table table, const QString &text, Qt::Key end = Qt::Key_Return)
    {
        QLineEdit *line = editor(table);
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, end);
        // Return ends the edit at the next turn of the event loop.
        klEndTurn();
    }
    // The focus goes to the identity area: the table is left.
    void leaveTables()
    {
        panel->outlets().textFieldSurnom->setFocus();
        klEndTurn();
    }
};

} // namespace

TEST_F(KLSaisieParentePanelTest, ASurnameTypedIntoTheEmptyMotherRowCreatesTheMotherInOneUndoStep)
{
    const qint64 before = persons();
    goTo(Table::parents, 1, Col::nom);
    // The first key starts the mother's row and is its first letter.
    QTest::keyClick(view(Table::parents), 'D');
    ASSERT_TRUE(panel->etat().creationParentEnCours);
    EXPECT_FALSE(panel->etat().creationPereEnCours);
    ASSERT_NE(editor(Table::parents), nullptr);
    EXPECT_EQ(editor(Table::parents)->text(), QStringLiteral("D"));
    typeAndEnd(Table::parents, QStringLiteral("UBOIS"));
    EXPECT_EQ(persons(), before);
    leaveTables();

    ASSERT_TRUE(klWaitFor(
        [&] { return number(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = 1")) > 0; }));
    const qint64 mother = number(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = 1"));
    EXPECT_EQ(persons(), before + 1);
    EXPECT_EQ(sql(QStringLiteral(
                  "SELECT n.Nom || '/' || i.Sexe FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom "
                  "WHERE i.CodeID = %1")
                      .arg(mother)),
        QStringLiteral("DUBOIS/102"));
    EXPECT_FALSE(panel->etat().creationEnCours());
    ASSERT_TRUE(klWaitFor([&] {
        return panel->model(Table::parents)
                   ->index(1, cell(Table::parents, 1, Col::nom).column())
                   .data()
                   .toString()
            == QStringLiteral("DUBOIS");
    }));

    // One undo takes the whole mother back.
    undo().undo();
    klEndTurn();
    EXPECT_EQ(persons(), before);
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = 1")), 0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParentePanelTest, ALetterTypedIntoTheEmptyFatherRowStartsTheFatherWithTheSurname)
{
    // Marie has no parents: the father's row is preset with her surname.
    centreOn(3);
    goTo(Table::parents, 0, Col::nom);
    QTest::keyClick(view(Table::parents), 'B');
    EXPECT_TRUE(panel->etat().creationParentEnCours);
    EXPECT_TRUE(panel->etat().creationPereEnCours);
    ASSERT_NE(editor(Table::parents), nullptr);
    EXPECT_EQ(editor(Table::parents)->text(), QStringLiteral("B"));
    EXPECT_EQ(panel->etat().tempParams.value(Col::nom).toString(), QStringLiteral("DURAND"));
}

TEST_F(KLSaisieParentePanelTest, AChildsBirthDateEditedInItsCellIsSavedAsOneUndoStep)
{
    // Luc (6), third child, has no birth yet.
    goTo(Table::enfants, 2, Col::dateNaissance);
    ASSERT_NE(openEditor(Table::enfants), nullptr);
    QSignalSpy reset(panel->model(Table::enfants), &QAbstractItemModel::modelReset);
    QSignalSpy redrawn(panel->model(Table::enfants), &QAbstractItemModel::dataChanged);
    typeAndEnd(Table::enfants, QStringLiteral("3 MAR 1860"));
    EXPECT_FALSE(view(Table::enfants)->isEditing());
    EXPECT_EQ(sql(QStringLiteral("SELECT e.DateGed FROM Individus i JOIN Evenements e ON e.CodeID = "
                                 "i.CodeMainEventNaissance WHERE i.CodeID = 6")),
        QStringLiteral("3 MAR 1860"));
    // The tables are read again with the new date: Luc's row alone is drawn
    // again, the table keeps its rows, its selection and its other tables.
    ASSERT_TRUE(
        klWaitFor([&] { return !cell(Table::enfants, 2, Col::dateNaissance).data().toString().isEmpty(); }));
    EXPECT_EQ(reset.count(), 0);
    ASSERT_GT(redrawn.count(), 0);
    for (const QList<QVariant> &signal : std::as_const(redrawn)) {
        EXPECT_EQ(signal.at(0).toModelIndex().row(), 2);
        EXPECT_EQ(signal.at(1).toModelIndex().row(), 2);
    }
    EXPECT_EQ(panel->selectedRow(Table::enfants), 2);

    undo().undo();
    klEndTurn();
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 6")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 6")), 0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParentePanelTest, ASpouseRowAddedWithTheAddButtonAndFinishedCreatesTheUnion)
{
    const qint64 before = persons();
    // Marie's row only: the union without spouse is no row.
    const int rows = panel->model(Table::conjoints)->rowCount();
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::conjoints)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    EXPECT_TRUE(panel->etat().creationUnionEnCours);
    EXPECT_EQ(view(Table::conjoints)->editedRow(), rows);
    // Surname, then Tab to the first names.
    typeAndEnd(Table::conjoints, QStringLiteral("BERNARD"), Qt::Key_Tab);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    EXPECT_EQ(view(Table::conjoints)->editedColumn(), panel->model(Table::conjoints)->columnOf(Col::prenoms));
    typeAndEnd(Table::conjoints, QStringLiteral("Rose"));
    leaveTables();

    ASSERT_TRUE(klWaitFor([&] { return persons() == before + 1; }));
    // The new spouse is the wife of a union of the centre person.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT n.Nom || '/' || i.Prenoms || '/' || i.Sexe || '/' || COUNT(u.CodeID) "
                           "FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom JOIN Unions u ON "
                           "u.Epouse = i.CodeID AND u.Epoux = 1 WHERE i.CodeID = (SELECT MAX(CodeID) FROM "
                           "Individus)")),
        QStringLiteral("BERNARD/Rose/102/1"));
    EXPECT_FALSE(panel->etat().creationUnionEnCours);
    ASSERT_TRUE(klWaitFor([&] { return panel->model(Table::conjoints)->rowCount() == rows + 1; }));
}

TEST_F(KLSaisieParentePanelTest, ARefusedEndOfEditKeepsTheEditorAndWritesNothing)
{
    goTo(Table::enfants, 0, Col::dateNaissance);
    ASSERT_NE(openEditor(Table::enfants), nullptr);
    const QString stored = sql(QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = 101"));
    typeAndEnd(Table::enfants, QStringLiteral("45 XYZ 18"));
    // The alert tells why; the cell is still edited with what was typed.
    EXPECT_EQ(alerts.requests.size(), 1);
    ASSERT_TRUE(view(Table::enfants)->isEditing());
    EXPECT_EQ(editor(Table::enfants)->text(), QStringLiteral("45 XYZ 18"));
    // Leaving the row is refused the same way.
    view(Table::enfants)->setCurrentIndex(cell(Table::enfants, 1, Col::nom));
    EXPECT_TRUE(view(Table::enfants)->isEditing());
    EXPECT_EQ(view(Table::enfants)->editedRow(), 0);
    EXPECT_EQ(sql(QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = 101")), stored);
    EXPECT_FALSE(undo().canUndo());

    // Given up with Escape, the cell shows the stored date again.
    QTest::keyClick(editor(Table::enfants), Qt::Key_Escape);
    EXPECT_FALSE(view(Table::enfants)->isEditing());
}

TEST_F(KLSaisieParentePanelTest, UndoWhileAChildRowIsTypedCancelsTheRow)
{
    const qint64 before = persons();
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::enfants)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    ASSERT_TRUE(panel->etat().creationEnfantEnCours);
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 5);
    QTest::keyClicks(editor(Table::enfants), QStringLiteral("MARTINEAU"));
    ASSERT_TRUE(undo().canUndo());

    undo().undo();
    klEndTurn();
    EXPECT_FALSE(panel->etat().creationEnfantEnCours);
    EXPECT_FALSE(view(Table::enfants)->isEditing());
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), 4);
    EXPECT_EQ(persons(), before);
    // Nothing is created once the table is left.
    leaveTables();
    klEndTurn();
    EXPECT_EQ(persons(), before);
}

TEST_F(KLSaisieParentePanelTest, IdentityFieldsLeftChangedSaveTheCentrePersonOneUndoStepEach)
{
    struct Case {
        KLTextField *field;
        const char *typed;
        const char *stored; // the SQL of what is stored for Jean (1)
        const char *expected;
    };
    const KLSaisieParenteOutlets &o = panel->outlets();
    const Case cases[] = {
        { o.textFieldSurnom, "Le Grand", "SELECT Surnom FROM Individus WHERE CodeID = 1", "Le Grand" },
        { o.textFieldTitre, "Comte", "SELECT Titre FROM Individus WHERE CodeID = 1", "Comte" },
        { o.textFieldNom, "DUPONT",
            "SELECT n.Nom FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom WHERE i.CodeID = 1",
            "DUPONT" },
        { o.textFieldPrenoms, "Jean Paul", "SELECT Prenoms FROM Individus WHERE CodeID = 1", "Jean Paul" },
        { o.textFieldNaisDate, "2 FEB 1820",
            "SELECT e.DateGed FROM Individus i JOIN Evenements e ON e.CodeID = i.CodeMainEventNaissance "
            "WHERE i.CodeID = 1",
            "2 FEB 1820" },
    };
    for (const Case &c : cases) {
        const QString query = QLatin1String(c.stored);
        const QString before = sql(query);
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, QLatin1String(c.typed));
        // Leaving the field ends its edit.
        o.textFieldProfession->setFocus();
        klEndTurn();
        EXPECT_EQ(sql(query), QLatin1String(c.expected)) << c.typed;
        ASSERT_TRUE(undo().canUndo()) << c.typed;
        undo().undo();
        klEndTurn();
        EXPECT_EQ(sql(query), before) << c.typed;
        EXPECT_FALSE(undo().canUndo()) << c.typed;
    }
}

TEST_F(KLSaisieParentePanelTest, TheFirstNamesAndProfessionHaveThePersonEntrysFormattersAndButtons)
{
    const KLSaisieParenteOutlets &o = panel->outlets();
    // The entry formatters of the person-entry tab, each serving its field.
    const std::pair<KLTextField *, int> kinds[]
        = { { o.textFieldPrenoms, KLSaisieFormatterInterface::typePrenom },
              { o.textFieldProfession, KLSaisieFormatterInterface::typeProfession } };
    for (const auto &[field, kind] : kinds) {
        SCOPED_TRACE(field->objectName().toStdString());
        const auto *formatter = qobject_cast<const KLSaisieFormatter *>(field->validator());
        ASSERT_TRUE(formatter);
        EXPECT_EQ(formatter->typeSaisie(), kind);
        EXPECT_EQ(formatter->owner(), field);
        EXPECT_EQ(formatter->mainDocument(), &familyDocument());
        ASSERT_TRUE(field->innerButton());
    }

    // Typed first names end as the person-entry tab ends them: the accent
    // pairs composed, in the field and in the file.
    o.textFieldPrenoms->setFocus();
    o.textFieldPrenoms->selectAll();
    QTest::keyClicks(o.textFieldPrenoms, QStringLiteral("Jos^e Pierre"));
    leaveTables();
    const QString composed = QStringLiteral("Jos\u00EA Pierre");
    EXPECT_EQ(o.textFieldPrenoms->text(), composed);
    EXPECT_EQ(sql(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 1")), composed);

    // The inner button of two first names opens the usual-first-name menu,
    // whose item makes that name the usual one.
    QToolButton *usual = o.textFieldPrenoms->innerButton();
    EXPECT_TRUE(usual->isVisible());
    usual->click();
    QMenu *menu = panel->entryFields()->prenomUsuelMenu();
    ASSERT_TRUE(menu);
    QAction *pierre = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Pierre"))
            pierre = action;
    ASSERT_TRUE(pierre);
    pierre->trigger();
    klEndTurn();
    EXPECT_EQ(KLIndividu(1, &familyDocument()).loadedPrenomUsuelID(), pierre->data().toLongLong());
    menu->close();

    // The profession's inner button adds the selected word to the dictionary.
    const QString known
        = QStringLiteral("SELECT COUNT(*) FROM Professions WHERE NomProfessionUCD = 'TISSERAND'");
    ASSERT_EQ(sql(known), QStringLiteral("0"));
    o.textFieldProfession->setFocus();
    o.textFieldProfession->setText(QStringLiteral("tisserand"));
    o.textFieldProfession->selectAll();
    alerts.answer(KLAlertButton::Default);
    o.textFieldProfession->innerButton()->click();
    klEndTurn();
    EXPECT_EQ(sql(known), QStringLiteral("1"));
}

TEST_F(KLSaisieParentePanelTest, AnIdentityFieldLeftUnchangedOrWithAnInvalidDateSavesNothing)
{
    KLTextField *nom = panel->outlets().textFieldNom;
    nom->setFocus();
    QTest::keyClick(nom, Qt::Key_End);
    QTest::keyClick(nom, 'X');
    QTest::keyClick(nom, Qt::Key_Backspace);
    leaveTables();
    EXPECT_FALSE(undo().canUndo());

    KLTextField *date = panel->outlets().textFieldNaisDate;
    date->setFocus();
    QTest::keyClicks(date, QStringLiteral("45 XYZ 18"));
    leaveTables();
    // The date is told wrong and the field keeps the focus and its text.
    EXPECT_EQ(alerts.requests.size(), 1);
    ASSERT_TRUE(klWaitFor([&] { return date->hasFocus(); }));
    EXPECT_EQ(date->text(), QStringLiteral("45 XYZ 18"));
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 1")), 0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParentePanelTest, TheBarButtonsActOnTheSelectedRow)
{
    const KLSaisieParenteOutlets &o = panel->outlets();
    const qint64 before = persons();
    // The add button of the parents offers the missing mother only.
    QTest::mouseClick(o.btnAdd[int(Table::parents)], Qt::LeftButton);
    QMenu *menu = nullptr;
    ASSERT_TRUE(klWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    const QList<QAction *> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_FALSE(actions.at(0)->isEnabled());
    ASSERT_TRUE(actions.at(1)->isEnabled());
    actions.at(1)->trigger();
    menu->close();
    ASSERT_TRUE(klWaitFor([&] { return view(Table::parents)->isEditing(); }));
    EXPECT_TRUE(panel->etat().creationParentEnCours);
    EXPECT_FALSE(panel->etat().creationPereEnCours);
    EXPECT_EQ(view(Table::parents)->editedRow(), 1);
    // Its remove button gives the row up.
    QTest::mouseClick(o.btnSuppr[int(Table::parents)], Qt::LeftButton);
    klEndTurn();
    EXPECT_FALSE(panel->etat().creationParentEnCours);
    EXPECT_EQ(persons(), before);

    // The last button makes the selected child the centre person.
    panel->selectRow(Table::enfants, 2);
    ASSERT_TRUE(o.btnToPC[int(Table::enfants)]->isEnabled());
    QTest::mouseClick(o.btnToPC[int(Table::enfants)], Qt::LeftButton);
    klEndTurn();
    ASSERT_TRUE(nav().indiCentral());
    EXPECT_EQ(nav().indiCentral()->codeID(), 6);
    // Luc has no union, no child: nothing to act on in those tables.
    EXPECT_FALSE(o.btnToPC[int(Table::enfants)]->isEnabled());
    EXPECT_FALSE(o.btnEdit[int(Table::conjoints)]->isEnabled());
}

TEST_F(KLSaisieParentePanelTest, TheQuickEntryCellHandsTheNewRowToTheQuickEntryWindowAndUndoWaitsForIt)
{
    KLScriptedNewIndiMaker maker;
    const KLInstalledWindowMaker<KLNewIndiWindowMaker> installed(&maker);
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::conjoints)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    const int row = view(Table::conjoints)->editedRow();
    typeAndEnd(Table::conjoints, QStringLiteral("BLANC"));
    const QModelIndex button = cell(Table::conjoints, row, Col::saisieFlash);
    QTest::mouseClick(view(Table::conjoints)->viewport(), Qt::LeftButton, {},
        view(Table::conjoints)->visualRect(button).center());
    klEndTurn();
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made[0].type, 10);
    EXPECT_TRUE(panel->etat().creationFlashEnCours);
    ASSERT_TRUE(familyDocument().saisieFlashEnCours());

    // While the window has the row, undo is refused and the row stays.
    const int told = alerts.requests.size();
    undo().undo();
    klEndTurn();
    EXPECT_TRUE(panel->etat().creationUnionEnCours);
    EXPECT_GT(alerts.requests.size(), told);
}

namespace
{

// A panel that only counts what the document tells it before undoing.
class KLUndoCountingPanel : public KLSaisieParenteInterface
{
public:
    void willUndo() override { ++undos; }
    int undos = 0;
};
TEST_F(KLSaisieParentePanelTest, CtrlReturnInTheChildrenTableStartsAChildRowThatCtrlEscapeAbandons)
{
    const qint64 before = persons();
    const int rows = panel->model(Table::enfants)->rowCount();
    goTo(Table::enfants, 0, Col::nom);
    KeyRecorder recorder;
    view(Table::enfants)->installEventFilter(&recorder);
    QTest::keyClick(view(Table::enfants), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    EXPECT_TRUE(panel->etat().creationEnfantEnCours);
    EXPECT_EQ(panel->model(Table::enfants)->rowCount(), rows + 1);
    EXPECT_EQ(view(Table::enfants)->editedRow(), rows);
    // The panel took the key: the table never saw it.
    EXPECT_TRUE(recorder.keys.isEmpty());

    QTest::keyClicks(editor(Table::enfants), QStringLiteral("MARTINEAU"));
    QTest::keyClick(editor(Table::enfants), Qt::Key_Escape, Qt::ControlModifier);
    klEndTurn();
    EXPECT_FALSE(panel->etat().creationEnfantEnCours);
    ASSERT_TRUE(klWaitFor([&] { return panel->model(Table::enfants)->rowCount() == rows; }));
    leaveTables();
    klEndTurn();
    EXPECT_EQ(persons(), before);
}

TEST_F(KLSaisieParentePanelTest, KeysThePanelDoesNotTakeGoOnToTheFocusedControl)
{
    struct Case {
        const char *name;
        bool inTable;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        { "Return in the children table", true, Qt::Key_Return, Qt::NoModifier },
        { "Escape in the children table", true, Qt::Key_Escape, Qt::NoModifier },
        { "Ctrl+Escape with no row being created", true, Qt::Key_Escape, Qt::ControlModifier },
        { "Ctrl+Return in an identity field", false, Qt::Key_Return, Qt::ControlModifier },
    };
    const int rows = panel->model(Table::enfants)->rowCount();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *target = c.inTable ? static_cast<QWidget *>(view(Table::enfants))
                                    : static_cast<QWidget *>(panel->outlets().textFieldSurnom);
        if (c.inTable)
            goTo(Table::enfants, 0, Col::nom);
        else
            target->setFocus();
        KeyRecorder recorder;
        target->installEventFilter(&recorder);
        QTest::keyClick(target, c.key, c.modifiers);
        klEndTurn();
        target->removeEventFilter(&recorder);
        EXPECT_EQ(recorder.keys, QList<int> { c.key });
        EXPECT_FALSE(panel->etat().creationEnCours());
        EXPECT_EQ(panel->model(Table::enfants)->rowCount(), rows);
    }
}

TEST_F(KLSaisieParentePanelTest, ARightClickOnASavedRowOffersItsPersonsMenuAndAnEmptyRowNone)
{
    const auto rightClick = [&](Table table, int row) {
        const QRect rect = view(table)->visualRect(cell(table, row, Col::nom));
        QWidget *viewport = view(table)->viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, rect.center());
        // The offscreen platform sends no context menu event of its own.
        QContextMenuEvent request(
            QContextMenuEvent::Mouse, rect.center(), viewport->mapToGlobal(rect.center()));
        QApplication::sendEvent(viewport, &request);
        klEndTurn();
        return view(table)->findChild<QMenu *>(QStringLiteral("contextMenu"));
    };
    // The centre person has no mother: her row is empty.
    EXPECT_EQ(rightClick(Table::parents, 1), nullptr);

    QMenu *menu = rightClick(Table::enfants, 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(panel->selectedRow(Table::enfants), 1);
    // Its persons are the child's relatives: choosing one makes it the centre.
    QAction *relative = nullptr;
    QList<QAction *> actions = menu->actions();
    while (!actions.isEmpty() && !relative) {
        QAction *action = actions.takeFirst();
        if (action->menu())
            actions << action->menu()->actions();
        else if (action->property(KLDescribedMenu::kCodeIDProperty).toLongLong() > 0 && action->isEnabled())
            relative = action;
    }
    ASSERT_NE(relative, nullptr);
    const qint64 chosen = relative->property(KLDescribedMenu::kCodeIDProperty).toLongLong();
    relative->trigger();
    menu->close();
    ASSERT_TRUE(klWaitFor([&] { return nav().indiCentral() && nav().indiCentral()->codeID() == chosen; }));
}

TEST_F(KLSaisieParentePanelTest, TheCellsTooltipsNameTheFullPlaceAndTheSelectedRowsSpouseButton)
{
    panel->selectRow(Table::enfants, 1);
    const auto tip = [&](int row, const QString &colonne) {
        return cell(Table::enfants, row, colonne).data(Qt::ToolTipRole).toString();
    };
    // Anne was born in Lyon, Louis has no birth place.
    EXPECT_TRUE(tip(0, Col::lieuNaissance).contains(QStringLiteral("Lyon")));
    EXPECT_TRUE(tip(1, Col::lieuNaissance).isEmpty());
    // The spouse button tells what it does on the selected row only.
    EXPECT_FALSE(tip(1, Col::saisieConjoint).isEmpty());
    EXPECT_TRUE(tip(0, Col::saisieConjoint).isEmpty());
}
TEST_F(KLSaisieParentePanelTest, TheUsualFirstNameMenuOfAChildMakesTheChosenNameTheUsualOne)
{
    // Anne Claire goes by Claire; she is to go by Anne.
    panel->openMenuPrenomUsuel(Table::enfants, 0, Col::prenoms);
    auto *menu = view(Table::enfants)->findChild<QMenu *>(QStringLiteral("menuPrenomUsuel"));
    ASSERT_NE(menu, nullptr);
    QAction *anne = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().trimmed() == QStringLiteral("Anne"))
            anne = action;
    }
    ASSERT_NE(anne, nullptr);
    anne->trigger();
    menu->close();
    // The first name is the usual one by default: no name is marked then.
    ASSERT_TRUE(klWaitFor([&] {
        return number(
                   QStringLiteral("SELECT COUNT(*) FROM LiensPrenoms WHERE XrefIndividu = 4 AND Usuel = 1"))
            == 0;
    }));

    // A single first name leaves nothing to choose: no menu.
    delete menu;
    panel->openMenuPrenomUsuel(Table::enfants, 1, Col::prenoms);
    EXPECT_EQ(view(Table::enfants)->findChild<QMenu *>(QStringLiteral("menuPrenomUsuel")), nullptr);
}
TEST_F(KLSaisieParentePanelTest, AnotherBirthKindChosenMakesTheCentresBirthEventInOneUndoStep)
{
    QComboBox *pop = panel->outlets().popTypeNaissance;
    ASSERT_GE(pop->count(), 2);
    const qint64 events = countOf(QStringLiteral("Evenements"));
    // The item next to the one shown, by the keyboard.
    const int shown = pop->currentIndex();
    const int chosen = shown > 0 ? shown - 1 : shown + 1;
    pop->setFocus();
    QTest::keyClick(pop, shown > 0 ? Qt::Key_Up : Qt::Key_Down);
    klEndTurn();
    const qint64 birth
        = number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 1"));
    ASSERT_GT(birth, 0);
    EXPECT_EQ(countOf(QStringLiteral("Evenements")), events + 1);
    EXPECT_EQ(number(QStringLiteral("SELECT EventType FROM Evenements WHERE CodeID = %1").arg(birth)),
        KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(chosen == 1 ? 1 : 0));

    undo().undo();
    klEndTurn();
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 1")), 0);
    EXPECT_EQ(countOf(QStringLiteral("Evenements")), events);
}
TEST_F(KLSaisieParentePanelTest, EditingTheSpouseOfANewChildCreatesTheChildFirst)
{
    const qint64 before = persons();
    const int rows = panel->model(Table::enfants)->rowCount();
    goTo(Table::enfants, 0, Col::nom);
    QTest::keyClick(view(Table::enfants), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    QTest::keyClicks(editor(Table::enfants), QStringLiteral("MARTIN"));
    ASSERT_TRUE(panel->editCell(Table::enfants, rows, Col::nomConjoint));
    ASSERT_TRUE(klWaitFor([&] { return persons() == before + 1; }));
    EXPECT_FALSE(panel->etat().creationEnfantEnCours);
    EXPECT_TRUE(panel->etat().creationConjointEnfantEnCours);
}

class KLSaisieParenteUndoNoticeTest : public KLSaisieParenteFamilyFixture
{
};

} // namespace

TEST_F(KLSaisieParenteUndoNoticeTest, ThePanelIsToldBeforeEachUndoOnly)
{
    auto owned = std::make_unique<KLUndoCountingPanel>();
    KLUndoCountingPanel *counting = owned.get();
    familyDocument().subsystems().saisieParenteCtrl = std::move(owned);
    KLUndoManager &undo = *familyDocument().undoManager();
    int undone = 0;
    undo.registerUndoWithTarget(this, [&undone] { ++undone; });
    klEndTurn();

    undo.undo();
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(counting->undos, 1);
    undo.redo();
    EXPECT_EQ(counting->undos, 1);
    familyDocument().subsystems().saisieParenteCtrl.reset();
}

TEST_F(KLSaisieParentePanelTest, TheTabShownAgainKeepsItsRowsOrShowsWhatChangedWhileItWasHidden)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString fontSize = QStringLiteral("KLAppFontSizeListes");
    const QVariant storedSize = defaults.objectForKey(fontSize);
    // The size of the underlined usual first name of Anne Claire (4), first child.
    const auto sizeOfFirstNames = [&] {
        const auto prenoms = cell(Table::enfants, 0, Col::prenoms)
                                 .data(KLSaisieParenteTableModel::PrenomsRole)
                                 .value<KLAttributedString>();
        return prenoms.formatAt(prenoms.length() - 1).font().pointSizeF();
    };
    const auto showAgain = [&](const std::function<void()> &whileHidden) {
        ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi));
        klEndTurn();
        whileHidden();
        klEndTurn();
        ASSERT_TRUE(familyDocument().navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe));
        klEndTurn();
    };

    // Nothing changed: the rows stand, the selected child stays selected.
    panel->selectRow(Table::enfants, 1);
    QSignalSpy reset(panel->model(Table::enfants), &QAbstractItemModel::modelReset);
    QSignalSpy redrawn(panel->model(Table::enfants), &QAbstractItemModel::dataChanged);
    showAgain([] {});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(redrawn.count(), 0);
    EXPECT_EQ(panel->selectedRow(Table::enfants), 1);

    // The lists' font size changed while hidden: the first names are formatted again.
    const double before = sizeOfFirstNames();
    ASSERT_GT(before, 0);
    showAgain([&] { defaults.setFloat(float(before + 4), fontSize); });
    EXPECT_DOUBLE_EQ(sizeOfFirstNames(), before + 4);

    // The file changed while hidden: the tables show it.
    showAgain([&] {
        KLEvenement birth(101, &familyDocument());
        ASSERT_TRUE(birth.setBDateSave(QStringLiteral("1853")).ok());
    });
    ASSERT_TRUE(klWaitFor([&] {
        return cell(Table::enfants, 0, Col::dateNaissance).data().toString().contains(QLatin1String("1853"));
    }));

    if (storedSize.isValid())
        defaults.setObject(storedSize, fontSize);
    else
        defaults.removeObjectForKey(fontSize);
}
