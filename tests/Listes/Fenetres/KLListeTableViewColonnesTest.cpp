/*
 * Checks how the columns of a live tree view become a list of strings and come back. Each string
 * holds a column type and its share of the width in percent, such as "12-25.000000", so a saved
 * layout fits a table of another width. A catalogue of callbacks says which types a list can show,
 * which can be sorted and what they are called. The fixture fixes the viewport width exactly,
 * because the expected widths and percentages depend on it. Other tests cover the sort state, the
 * check box columns and the adding or removing of a type by the column chooser.
 */
#include "Listes/Fenetres/KLListeTableViewColonnes.h"
#include "Outils/Categories/Fenetres/KLTableViewCat.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeView>

namespace
{

// The least model that can carry columns: two rows of empty cells, since the tests look at the
// columns and their header.
class Colonnes : public KLTableColumnsModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A valid parent has no rows, which keeps the tree flat.
        return parent.isValid() ? 0 : 2;
    }

protected:
    QVariant cellData(int, const KLTableColumn &, int) const override { return {}; }
};

// The individuals list: types 0 to 36, sortable except 1 and 9 to 15.
KLListeColonnesCatalogue individus()
{
    KLListeColonnesCatalogue catalogue;
    catalogue.typeListe = 1;
    // Loading drops a type refused here, such as 99.
    catalogue.peutAfficher = [](qint64 type) { return type >= 0 && type <= 36; };
    catalogue.peutTrier = [](qint64 type) { return type != 1 && (type < 9 || type > 15); };
    // The short and long titles differ so that the tests can tell the column title from its hint.
    catalogue.intituleCourt = [](qint64 type) { return QStringLiteral("C%1").arg(type); };
    catalogue.intitule = [](qint64 type) { return QStringLiteral("Long %1").arg(type); };
    return catalogue;
}

class KLListeTableViewColonnesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.setModel(&model);
        // With columns wider than the view, a scroll bar could appear and take space from the
        // viewport, which would upset the widths set by largeur.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A stretched last section would take up the free space and hide the width the code gave
        // it.
        view.header()->setStretchLastSection(false);
        view.show();
        largeur(800);
    }

    // Sets the width of the viewport, not of the widget: the difference between the two, taken by
    // the frame, is added to the request.
    void largeur(int points)
    {
        view.resize(points + view.width() - view.viewport()->width(), 200);
        ASSERT_EQ(view.viewport()->width(), points);
    }

    // Declared before the view so that it is destroyed after the view that uses it.
    Colonnes model;
    QTreeView view;
};

} // namespace

TEST_F(KLListeTableViewColonnesTest, TheColumnListOfATableAndBackInAnotherWidth)
{
    // The viewport is 800 wide, so 200 gives 25 percent and 600 gives 75.
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 12, QStringLiteral("D"), {}, 200, {});
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 3, QStringLiteral("N"), {}, 600, {});
    EXPECT_EQ(KLListeTableViewColonnes::getArrayColonnesForTableView(&view),
        (QStringList { QStringLiteral("12-25.000000"), QStringLiteral("3-75.000000") }));

    // The display order is the header's.
    view.header()->moveSection(1, 0);
    EXPECT_EQ(KLListeTableViewColonnes::getArrayColonnesForTableView(&view),
        (QStringList { QStringLiteral("3-75.000000"), QStringLiteral("12-25.000000") }));
    // Undoes the move, so the list saved below has type 12 first again.
    view.header()->moveSection(0, 1);

    const QStringList liste = KLListeTableViewColonnes::getArrayColonnesForTableView(&view);
    KLTableViewCat::deleteAllColumn(&view);
    // The new width must be in place before loading, since the percentages are turned into pixels
    // then: 25 percent of 400 is 100 and 75 percent is 300.
    largeur(400);
    KLListeTableViewColonnes::loadColonnesWithArray(&view, liste, individus());
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(view.header()->sectionSize(0), 100);
    EXPECT_EQ(view.header()->sectionSize(1), 300);
    EXPECT_EQ(model.tableColumns().at(0).identifier, QStringLiteral("12"));
    EXPECT_EQ(model.tableColumns().at(0).title, QStringLiteral("C12"));
    EXPECT_EQ(model.tableColumns().at(0).hint, QStringLiteral("Long 12"));
    // Type 12 (union date) cannot be sorted; type 3 sorts ascending by its type.
    EXPECT_FALSE(model.tableColumns().at(0).sortDescriptorPrototype.has_value());
    EXPECT_EQ(
        model.tableColumns().at(1).sortDescriptorPrototype, (KLSortDescriptor { QStringLiteral("3"), true }));
}

TEST_F(KLListeTableViewColonnesTest, EntriesThatDoNotReadOrThatTheListCannotShowAddNoColumn)
{
    // This column is here to be replaced: its type 4 is absent from the loaded list and must not
    // survive.
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 4, QStringLiteral("B"), {}, 100, {});
    // "7" has no width, 99 is outside the catalogue's range and "x-10" has no numeric type, so
    // only the last entry adds a column.
    KLListeTableViewColonnes::loadColonnesWithArray(&view,
        { QStringLiteral("7"), QStringLiteral("99-10.000000"), QStringLiteral("x-10"),
            QStringLiteral("5-50.000000") },
        individus());
    // The former columns went first.
    ASSERT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.tableColumns().at(0).identifier, QStringLiteral("5"));
    // Half of 800: the surviving column keeps its own share and is not widened to make up for the
    // rejected entries.
    EXPECT_EQ(view.header()->sectionSize(0), 400);
}

TEST_F(KLListeTableViewColonnesTest, NoteColumnsAreCheckBoxes)
{
    // A type number has a meaning only within its list: 32 is a check box in lists 1 to 3 but not
    // in 4 or 6, and 10 is one in lists 4 and 5 but not in 7.
    const struct {
        int typeListe;
        qint64 type;
        bool checkBox;
    } cases[] = { { 1, 32, true }, { 2, 32, true }, { 3, 32, true }, { 6, 5, true }, { 4, 10, true },
        { 5, 10, true }, { 1, 5, false }, { 6, 32, false }, { 4, 32, false }, { 7, 10, false } };
    for (const auto &c : cases) {
        // Clearing first makes index 0 the column just added in each round.
        KLTableViewCat::deleteAllColumn(&view);
        KLListeTableViewColonnes::addTableColumnWithTypeColonne(
            &view, c.typeListe, c.type, QStringLiteral("T"), {}, 50, {});
        ASSERT_EQ(model.columnCount(), 1);
        EXPECT_EQ(model.tableColumns().at(0).checkBox, c.checkBox) << c.typeListe << " " << c.type;
        EXPECT_EQ(model.tableColumns().at(0).identifier, QString::number(c.type));
    }
}

TEST_F(KLListeTableViewColonnesTest, ThePresetStateOfATable)
{
    KLListeTableState state { { QStringLiteral("3-50.000000"), QStringLiteral("4-50.000000") },
        QStringLiteral("4"), false };
    KLListeTableViewColonnes::loadTableState(&view, state, individus());
    // The state names the sorted column by its type, not its position: type 4 is the second
    // column, hence section 1.
    EXPECT_EQ(view.header()->sortIndicatorSection(), 1);
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    const KLListeTableState back = KLListeTableViewColonnes::tableStateForTableView(&view);
    EXPECT_EQ(back.colonnes, state.colonnes);
    EXPECT_EQ(back.colonneTriee, QStringLiteral("4"));
    EXPECT_FALSE(back.triAsc);

    // A preset without sort order clears the table's.
    KLListeTableViewColonnes::loadTableState(
        &view, { { QStringLiteral("3-100.000000") }, {}, true }, individus());
    // The order has to go from both the model and the header, where -1 means that no section
    // carries the indicator.
    EXPECT_TRUE(model.sortDescriptors().isEmpty());
    EXPECT_EQ(view.header()->sortIndicatorSection(), -1);
    EXPECT_TRUE(KLListeTableViewColonnes::tableStateForTableView(&view).colonneTriee.isEmpty());
}

TEST_F(KLListeTableViewColonnesTest, ColumnsWiderThanTheTableShareTheirOwnWidth)
{
    // The widths add up to 1000 in a viewport of 800. The shares are taken of the 1000, giving 60
    // and 40; taken of 800 they would be 75 and 50 and exceed 100 together.
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 3, QStringLiteral("N"), {}, 600, {});
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 4, QStringLiteral("B"), {}, 400, {});
    EXPECT_EQ(KLListeTableViewColonnes::getArrayColonnesForTableView(&view),
        (QStringList { QStringLiteral("3-60.000000"), QStringLiteral("4-40.000000") }));
}

TEST_F(KLListeTableViewColonnesTest, ChoosingATypeInTheColumnChooser)
{
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 3, QStringLiteral("N"), {}, 400, {});
    KLListeTableViewColonnes::addTableColumnWithTypeColonne(&view, 1, 4, QStringLiteral("B"), {}, 300, {});
    EXPECT_TRUE(KLListeTableViewColonnes::estColonneAffichee(&view, 4));
    EXPECT_FALSE(KLListeTableViewColonnes::estColonneAffichee(&view, 5));

    // Added at the end, a third of the width, sortable as the list says.
    EXPECT_TRUE(KLListeTableViewColonnes::didChooseTypeColonne(&view, 5, individus()));
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.tableColumns().at(2).identifier, QStringLiteral("5"));
    EXPECT_EQ(model.tableColumns().at(2).title, QStringLiteral("C5"));
    // The count includes the new column and the base is the viewport, as the first two columns
    // total only 700: 800 / 3 is cut to 266.
    EXPECT_EQ(view.header()->sectionSize(2), 266);
    EXPECT_EQ(
        model.tableColumns().at(2).sortDescriptorPrototype, (KLSortDescriptor { QStringLiteral("5"), true }));
    EXPECT_TRUE(KLListeTableViewColonnes::didChooseTypeColonne(&view, 11, individus()));
    EXPECT_FALSE(model.tableColumns().at(3).sortDescriptorPrototype.has_value());
    // The three columns now total 400 + 300 + 266 = 966, more than the viewport, so that total is
    // the base and the fourth column gets 241.
    EXPECT_EQ(view.header()->sectionSize(3), 966 / 4);

    // A shown column goes, but never the last one.
    for (qint64 type : { 3, 4, 5 })
        EXPECT_TRUE(KLListeTableViewColonnes::didChooseTypeColonne(&view, type, individus()));
    // The result tells whether the columns changed: type 11 is the one left, so the request is
    // turned down and the column stays.
    EXPECT_FALSE(KLListeTableViewColonnes::didChooseTypeColonne(&view, 11, individus()));
    ASSERT_EQ(model.columnCount(), 1);
    EXPECT_TRUE(KLListeTableViewColonnes::estColonneAffichee(&view, 11));
}
