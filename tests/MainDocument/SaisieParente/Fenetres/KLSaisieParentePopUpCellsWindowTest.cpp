// The pop-up cells of the children table (the union a child comes from,
// the child's spouses) and the full text of cut cells, on the real tables.

#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include "KLSaisieParenteWindowFixture.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>

namespace
{

namespace Col = KLSaisieParenteColonnes;

// Clicks and help events go to the table's viewport, and the menu or tooltip that answers is read
// back from the application as a whole. So clickChildCell() and toolTipOver() first clear the
// previous answer.
class KLSaisieParentePopUpCellsWindowTest : public KLSaisieParenteWindowFixture
{
protected:
    // The menu and the tip go before the base class takes the window down, so neither is left for
    // the next test to find.
    void TearDown() override
    {
        if (QMenu *menu = popUp())
            menu->close();
        QToolTip::hideText();
        KLSaisieParenteWindowFixture::TearDown();
    }
    // Null when no popup is open, and also when the open popup is not a QMenu.
    static QMenu *popUp() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    // A click on the child's cell; the menu it opened, if any.
    QMenu *clickChildCell(int row, const QString &colonne)
    {
        // A menu left open by an earlier click would be returned below as if this click had opened
        // it.
        if (QMenu *open = popUp())
            open->close();
        klEndTurn();
        // centreOf() gives viewport coordinates: a cell scrolled out of sight would have its
        // centre outside the viewport and the click would miss it.
        view(Table::enfants)->scrollTo(cell(Table::enfants, row, colonne));
        QTest::mouseClick(
            view(Table::enfants)->viewport(), Qt::LeftButton, {}, centreOf(Table::enfants, row, colonne));
        klEndTurn();
        return popUp();
    }
    static QStringList titles(const QMenu *menu)
    {
        QStringList list;
        for (const QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("--") : action->text());
        return list;
    }
    qint64 firstNames() { return countOf(QStringLiteral("Prenoms")); }
    // The tooltip the table shows over the cell.
    QString toolTipOver(Table table, int row, const QString &colonne)
    {
        // The tip of the last question goes first (it fades out).
        QToolTip::hideText();
        // The text returned when the old tip stays is not empty and matches no expectation, so a
        // test that expects no tooltip fails as well as one that expects some text.
        if (!klWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("<a tooltip that stays>");
        QWidget *viewport = view(table)->viewport();
        const QPoint at = centreOf(table, row, colonne);
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

} // namespace

TEST_F(KLSaisieParentePopUpCellsWindowTest, TheUnionMenuOfAChildOfTwoUnionsHasFourItemsAndMovesTheChild)
{
    // Jean's second wife, Berthe LEROY.
    seed(QStringLiteral(
        "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (3, 'LEROY', 'LEROY', 'LEROY');"
        "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, SexeDefaut) VALUES (312, 'Berthe', 'BERTHE', 102);"
        "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, CodeUnionParents, "
        "CodeMainEventNaissance, CodeMainEventDeces) VALUES (11, 3, 102, 'Berthe', 0, 0, 0, 0, 0);"
        "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom, Usuel) VALUES (412, 11, 312, 0);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, CodeMainEventMariage) VALUES (40, 1, 11, 0);"));
    // The seed wrote behind the navigation, so the family is read again. This also empties the
    // undo stack, which leaves the move below as what undo() takes back.
    centreOn(1);
    // Luc's own union, the one without a spouse, is not among these two.
    ASSERT_EQ(nav().unions().size(), 2);
    const qint64 names = firstNames();

    // Luc comes from the union without a spouse: the unknown parent.
    QMenu *menu = clickChildCell(2, Col::lit);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("menuLits"));
    EXPECT_EQ(panel->selectedRow(Table::enfants), 2);
    const QList<QAction *> items = menu->actions();
    // An item without text, the unknown parent as 0, then the two spouses as 1 and 2.
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items.at(0)->text().isEmpty());
    EXPECT_TRUE(items.at(1)->text().startsWith(QStringLiteral("0 - ")));
    EXPECT_TRUE(items.at(1)->isChecked());
    QAction *berthe = nullptr;
    for (QAction *item : items) {
        if (item->text().contains(QStringLiteral("LEROY")))
            berthe = item;
    }
    ASSERT_NE(berthe, nullptr);
    EXPECT_TRUE(items.at(2)->text().startsWith(QStringLiteral("1 - ")));
    EXPECT_TRUE(items.at(3)->text().startsWith(QStringLiteral("2 - ")));
    EXPECT_FALSE(berthe->isChecked());
    berthe->trigger();
    menu->close();
    // The move may end in a later turn of the event loop, so the database is polled until Luc's
    // mother is Berthe (11).
    ASSERT_TRUE(klWaitFor(
        [&] { return number(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = 6")) == 11; }));
    EXPECT_EQ(number(QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = 6")), 1);
    EXPECT_EQ(firstNames(), names);
    // One undo gives Luc back to the unknown mother.
    ASSERT_TRUE(undo().canUndo());
    undo().undo();
    klEndTurn();
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = 6")), 0);
}

TEST_F(KLSaisieParentePopUpCellsWindowTest, TheSpousesMenuOfAChildListsItsSpousesThenTheNewSpouse)
{
    struct Case {
        const char *name;
        int row;
        QStringList expected; // "--" for a separator, "*" for the new spouse
    };
    // Anne has to stay the last case: her menu is still open after the loop and the end of the
    // test uses it.
    const Case cases[] = {
        { "Louis, husband of Rose", 1,
            { QString(), QStringLiteral("DURAND Rose"), QStringLiteral("--"), QStringLiteral("*") } },
        { "Anne, without spouse", 0, { QString(), QStringLiteral("*") } },
    };
    const qint64 names = firstNames();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QMenu *menu = clickChildCell(c.row, Col::nombreUnions);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("menuConjoints"));
        QStringList shown = titles(menu);
        ASSERT_EQ(shown.size(), c.expected.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // The new-spouse title is only required to have some text; the others are compared
            // with their runs of spaces folded.
            if (c.expected.at(i) == QStringLiteral("*"))
                EXPECT_FALSE(shown.at(i).isEmpty());
            else
                EXPECT_EQ(shown.at(i).simplified(), c.expected.at(i)) << i;
        }
    }
    EXPECT_EQ(firstNames(), names);

    // Anne's new-spouse item starts her spouse's entry.
    QMenu *menu = popUp();
    ASSERT_NE(menu, nullptr);
    menu->actions().last()->trigger();
    menu->close();
    ASSERT_TRUE(klWaitFor([&] { return panel->etat().creationConjointEnfantEnCours; }));
    // The entry happens in Anne's own row, so the selection stays on row 0.
    EXPECT_EQ(panel->selectedRow(Table::enfants), 0);
}

TEST_F(KLSaisieParentePopUpCellsWindowTest, NoMenuOpensOnAnEmptyRowOrOnTheRowBeingCreated)
{
    // A child row being typed: its cells keep their own editing.
    const int rows = panel->model(Table::enfants)->rowCount();
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::enfants)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::enfants)->isEditing(); }));
    ASSERT_EQ(panel->model(Table::enfants)->rowCount(), rows + 1);
    // Rows count from 0, so the old row count is the index of the row just added.
    QMenu *menu = clickChildCell(rows, Col::nombreUnions);
    // Another menu may open on this row; the spouses menu alone is excluded.
    EXPECT_TRUE(menu == nullptr || menu->objectName() != QStringLiteral("menuConjoints"));
    QTest::keyClick(view(Table::enfants), Qt::Key_Escape, Qt::ControlModifier);
    klEndTurn();

    // Luc has no child: the table shows one empty row.
    centreOn(6);
    ASSERT_EQ(panel->model(Table::enfants)->rowCount(), 0);
    // With no row in the model there is no cell to take the centre of, so the click goes to a
    // fixed point near the top left corner.
    QTest::mouseClick(view(Table::enfants)->viewport(), Qt::LeftButton, {}, QPoint(12, 6));
    klEndTurn();
    EXPECT_EQ(popUp(), nullptr);
}

TEST_F(KLSaisieParentePopUpCellsWindowTest, ACutCellShowsItsFullTextExceptPlacesAndFirstNames)
{
    KLSaisieParenteTableView *children = view(Table::enfants);
    const auto narrow = [&](const QString &colonne, int width) {
        const int column = panel->model(Table::enfants)->columnOf(colonne);
        // A section that stretches or fits its contents does not keep a width set by code, so it
        // is made interactive first.
        children->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
        children->setColumnWidth(column, width);
    };
    narrow(Col::nom, 200);
    // At 200 pixels MARTIN fits and needs no tip; at 16 it is cut and the tip gives it whole.
    EXPECT_TRUE(toolTipOver(Table::enfants, 0, Col::nom).isEmpty());
    narrow(Col::nom, 16);
    EXPECT_EQ(toolTipOver(Table::enfants, 0, Col::nom), QStringLiteral("MARTIN"));
    // First names and places have tooltips of their own.
    narrow(Col::prenoms, 16);
    EXPECT_TRUE(toolTipOver(Table::enfants, 0, Col::prenoms).isEmpty());
    narrow(Col::lieuNaissance, 16);
    // Row 1 has no birth place, so even its narrow cell shows nothing. The tip of row 0 may hold
    // more than the town, hence contains().
    EXPECT_TRUE(toolTipOver(Table::enfants, 1, Col::lieuNaissance).isEmpty());
    EXPECT_TRUE(toolTipOver(Table::enfants, 0, Col::lieuNaissance).contains(QStringLiteral("Lyon")));
}
