/*
 * Runs the place picker's model against a real family file, from the search text to the rows, the
 * counter and the selected place. The text enters as the town of the place given to the
 * constructor, or later by setSearchText(), and recherche() then fills the rows. The menu, header
 * and database calls refresh the rows without a further recherche(). The selection follows the
 * place's id, not its row number, so the tests check leLieu() after the list has changed. Expected
 * counts rest on the five places of the fixture, or six once the second Saint-Malo is added.
 */
#include "Saisie/KLPickLieuModel.h"

#include "KLPlacesFixture.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

class KLPickLieuModelTest : public KLPlacesFixture
{
protected:
    // This place is not saved and has no id. It just carries the search text in its town, which is
    // why a model that has listed nothing answers 0 in leLieu().
    KLLieu typed(const QString &ville)
    {
        KLLieu lieu(&familyDocument());
        lieu.setVille(ville);
        return lieu;
    }
    // The code follows the town because two places may share a name: "Saint-Malo 35400" and
    // "Saint-Malo 56000" would otherwise look the same, and their order could not be checked.
    QStringList towns(const KLPickLieuModel &model)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, KLPickLieuModel::ColumnVille)).toString() + QLatin1Char(' ')
                    + model.data(model.index(r, KLPickLieuModel::ColumnCodeLieu)).toString();
        return out;
    }
};

TEST_F(KLPickLieuModelTest, ContainsSearchOverEveryPartSortedByTownWithCounter)
{
    // Added before the search, it makes six places in the file, hence the 6 after the slash in the
    // counter. The 2 before it is the number of rows listed.
    const qint64 second = secondSaintMalo();
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("saint malo")));
    model.recherche();
    EXPECT_FALSE(model.searchBeginsWith());
    EXPECT_EQ(towns(model),
        (QStringList { QStringLiteral("Saint-Malo 35400"), QStringLiteral("Saint-Malo 56000") }));
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.leLieu().codeID(), saintMalo);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("2/6"));
    (void)second;

    // "Bretagne" is a region: the contains search looks at every part.
    model.setSearchText(QStringLiteral("bret"));
    model.recherche();
    // Brest, Saint-Brieuc and both Saint-Malos lie in Bretagne, which gives 4. Nantes and Paris
    // have no part that contains "bret".
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("4/6"));
    // An empty text lists every place.
    model.setSearchText(QString());
    model.recherche();
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("6/6"));
}

TEST_F(KLPickLieuModelTest, ModesSwapAndKeepTheSelectionWhileListed)
{
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("lo")));
    model.recherche();
    // Contains: Nantes (its department) and Saint-Malo (its town).
    EXPECT_EQ(
        towns(model), (QStringList { QStringLiteral("Nantes 44000"), QStringLiteral("Saint-Malo 35400") }));
    EXPECT_TRUE(model.isMenuItemChecked(KLPickLieuModel::MenuContains));
    // Row 1 is chosen so that the mode change below removes the selected place and the model has
    // to find another.
    model.selectRow(1);
    EXPECT_EQ(model.leLieu().codeID(), saintMalo);

    // Begins with: Saint-Malo goes, so row 0 is selected.
    model.searchFieldMenu(KLPickLieuModel::MenuBeginsWith);
    EXPECT_TRUE(model.searchBeginsWith());
    EXPECT_TRUE(model.isMenuItemChecked(KLPickLieuModel::MenuBeginsWith));
    EXPECT_FALSE(model.isMenuItemChecked(KLPickLieuModel::MenuContains));
    // Nantes stays because its department, Loire-Atlantique, begins with "lo". In Saint-Malo the
    // letters stand at the end of the town, so it matches in the contains mode alone.
    EXPECT_EQ(towns(model), QStringList { QStringLiteral("Nantes 44000") });
    EXPECT_EQ(model.leLieu().codeID(), nantes);

    // Choosing the checked item swaps again; the kept place stays selected.
    model.searchFieldMenu(KLPickLieuModel::MenuBeginsWith);
    EXPECT_FALSE(model.searchBeginsWith());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.leLieu().codeID(), nantes);
    EXPECT_EQ(model.selectedRow(), 0);
}

TEST_F(KLPickLieuModelTest, UnusedFilterAppliesWithASearchText)
{
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("saint")));
    model.recherche();
    EXPECT_EQ(model.rowCount(), 2);
    // The menu call sets the filter and lists again by itself: of the two towns with "saint", the
    // one used by the fixture's event goes.
    model.searchFieldMenu(KLPickLieuModel::MenuOnlyNonUsed);
    EXPECT_TRUE(model.isMenuItemChecked(KLPickLieuModel::MenuOnlyNonUsed));
    // Saint-Malo has an event.
    EXPECT_EQ(towns(model), QStringList { QStringLiteral("Saint-Brieuc 22000") });
    // Without a text the filter is shown as set but every place is listed.
    model.setSearchText(QString());
    model.recherche();
    // All five are listed, Saint-Malo included, so the filter has no effect while the text is
    // empty.
    EXPECT_EQ(model.rowCount(), 5);
}

TEST_F(KLPickLieuModelTest, HeaderSortsThroughTheDatabase)
{
    KLPickLieuModel model(&familyDocument(), typed(QString()));
    model.recherche();
    EXPECT_EQ(model.data(model.index(0, KLPickLieuModel::ColumnVille)).toString(), QStringLiteral("Brest"));

    // By code, ascending then descending on the second click.
    model.clickHeader(KLPickLieuModel::ColumnCodeLieu);
    EXPECT_EQ(model.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(towns(model).first(), QStringLiteral("Saint-Brieuc 22000"));
    model.clickHeader(KLPickLieuModel::ColumnCodeLieu);
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(towns(model).first(), QStringLiteral("Paris 75056"));

    // The same order as the database gives for the department's search column.
    model.clickHeader(KLPickLieuModel::ColumnDepartement);
    // The expected town comes from the file's own sort columns, so the model is held to the
    // database's order and not to a string comparison in the test. Côtes-d'Armor comes first,
    // which gives Saint-Brieuc.
    const QString expected = scalar(familyConnection(),
        QStringLiteral("SELECT Ville FROM Lieux ORDER BY DepartementUCD ASC, VilleUCD ASC LIMIT 1"));
    EXPECT_EQ(model.data(model.index(0, KLPickLieuModel::ColumnVille)).toString(), expected);
    EXPECT_EQ(expected, QStringLiteral("Saint-Brieuc"));

    // Icon columns do not sort.
    model.clickHeader(KLPickLieuModel::ColumnNote);
    EXPECT_EQ(model.sortColumn(), KLPickLieuModel::ColumnDepartement);
}

TEST_F(KLPickLieuModelTest, OkAnswersWhatWasSelectedLast)
{
    // Nothing ever listed: the empty place of the start, 0.
    KLPickLieuModel none(&familyDocument(), typed(QStringLiteral("Quimper")));
    none.recherche();
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.leLieu().codeID(), 0);
    EXPECT_EQ(none.strXxxOnXxx(), QStringLiteral("0/5"));

    // A search that empties the list keeps the place selected before.
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("Nantes")));
    model.recherche();
    EXPECT_EQ(model.leLieu().codeID(), nantes);
    // The new search finds nothing, so no row can replace the selection and Nantes remains the
    // answer.
    model.setSearchText(QStringLiteral("Quimper"));
    model.recherche();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.leLieu().codeID(), nantes);
}

TEST_F(KLPickLieuModelTest, DatabaseChangesOfThisDocumentOnlyReload)
{
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("saint")));
    model.recherche();
    model.selectRow(1);
    const qint64 selected = model.leLieu().codeID();
    // The new place is in the file, but the model has not been told. A change announced for
    // another file's URL leaves its two rows alone, and the document's own URL brings in the
    // third.
    secondSaintMalo();
    model.databaseChanged(QUrl::fromLocalFile(QStringLiteral("/elsewhere/Other.kmw")));
    EXPECT_EQ(model.rowCount(), 2);
    model.databaseChanged(familyDocument().fileURL());
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.leLieu().codeID(), selected);
    // arrayLieux() holds the ids in row order, so the selected row must still point at the
    // selected id after the reload.
    EXPECT_EQ(model.arrayLieux().at(model.selectedRow()), selected);

    // A row is read once when first drawn and kept until the file changes:
    // then it shows what the file holds.
    const int row = int(model.arrayLieux().indexOf(saintMalo));
    // indexOf() gives -1 for an id that is not listed, and a row of -1 would make the index below
    // invalid.
    ASSERT_GE(row, 0);
    const QModelIndex town = model.index(row, KLPickLieuModel::ColumnVille);
    // This first read is what puts the row in the model's memory. Without it the check after the
    // rename would read the new name from the file.
    EXPECT_EQ(model.data(town).toString(), QStringLiteral("Saint-Malo"));
    KLLieu renamed(saintMalo, &familyDocument());
    renamed.setVille(QStringLiteral("Saint-Malo intra-muros"));
    ASSERT_TRUE(renamed.saveLieu().ok());
    EXPECT_EQ(model.data(town).toString(), QStringLiteral("Saint-Malo"));
    model.databaseChanged(familyDocument().fileURL());
    // The row is looked up again by id, since a reload sorts afresh and may move a renamed town.
    EXPECT_EQ(
        model.data(model.index(int(model.arrayLieux().indexOf(saintMalo)), KLPickLieuModel::ColumnVille))
            .toString(),
        QStringLiteral("Saint-Malo intra-muros"));
}

TEST_F(KLPickLieuModelTest, RowsShowMarkersAndStoredTexts)
{
    KLPickLieuModel model(&familyDocument(), typed(QStringLiteral("Paris")));
    model.recherche();
    ASSERT_EQ(model.rowCount(), 1);
    // The icon columns answer Qt::UserRole with true or false, here true for the note the fixture
    // gives Paris. A text column answers it with a null value, so the two kinds can be told apart.
    EXPECT_TRUE(model.data(model.index(0, KLPickLieuModel::ColumnNote), Qt::UserRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, KLPickLieuModel::ColumnMedia), Qt::UserRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, KLPickLieuModel::ColumnVariante), Qt::UserRole).toBool());
    EXPECT_TRUE(model.data(model.index(0, KLPickLieuModel::ColumnVille), Qt::UserRole).isNull());
    EXPECT_EQ(model.data(model.index(0, KLPickLieuModel::ColumnRegion)).toString(),
        QStringLiteral("Île-de-France"));
    EXPECT_EQ(
        KLPickLieuModel::columnIdentifier(KLPickLieuModel::ColumnDepartement), QStringLiteral("departement"));
}

} // namespace
