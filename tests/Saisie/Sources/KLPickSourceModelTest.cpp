/*
 * Checks how the picker's model searches, sorts and selects among the five sources of the
 * fixture's document. A search rebuilds the list of source ids, and the count text, the selected
 * row and the loaded source follow from that list. The search mode lives in the user defaults
 * rather than in one model, so models share it. Changes to the document reach a model through
 * databaseChanged(), which the last test calls directly.
 */
#include "Saisie/Sources/KLPickSourceModel.h"

#include "KLSourcesFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

namespace
{

class KLPickSourceModelTest : public KLSourcesFixture
{
protected:
    // Sets the text, runs the search and returns the ids in display order. Each call replaces the
    // result of the one before, so cases in a loop do not narrow each other.
    QList<qint64> search(KLPickSourceModel &model, const QString &text)
    {
        model.setSearchText(text);
        model.recherche();
        return model.arraySources();
    }
    // Writes the stored preference behind the model's back. A model that already exists follows it
    // at its next search, which the wildcard test relies on.
    static void setBeginsWith(bool on)
    {
        KLUserDefaults::standardUserDefaults().setBool(
            on, QStringLiteral("KLPrefsRechercheBeginDicoPickSources"));
    }
};

TEST_F(KLPickSourceModelTest, EmptySearchListsEverySourceByTitle)
{
    KLPickSourceModel model(&familyDocument());
    model.recherche();
    // By title, accents folded: "État" sorts as "ETAT".
    EXPECT_EQ(model.arraySources(), (QList<qint64> { etatCivil, livre, abbe, recensement, registre }));
    // Listed sources over all sources of the document. Later tests use it to tell a filtered list
    // (first number) from a changed document (second number).
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("5/5"));
    // A search selects the first row by itself and loads its source.
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.laSource().codeID(), etatCivil);
    EXPECT_EQ(model.data(model.index(0, KLPickSourceModel::ColumnTitre)).toString(),
        QStringLiteral("État civil de Nantes"));
    EXPECT_EQ(model.data(model.index(4, KLPickSourceModel::ColumnCote)).toString(), QStringLiteral("GG 12"));
    // In the note column UserRole gives a flag, whether the source has a note, instead of text.
    // Row 2 is the one source that has one.
    EXPECT_EQ(model.data(model.index(2, KLPickSourceModel::ColumnNote), Qt::UserRole).toBool(), true);
    EXPECT_EQ(model.data(model.index(0, KLPickSourceModel::ColumnNote), Qt::UserRole).toBool(), false);
}

TEST_F(KLPickSourceModelTest, FoldedSearchLooksAtEachOfTheSevenFields)
{
    KLPickSourceModel model(&familyDocument());
    // One text per field, found only there, typed in lower case without accents.
    const QList<std::pair<QString, qint64>> cases = {
        { QStringLiteral("paroissial"), registre }, // title
        { QStringLiteral("baptemes"), registre }, // document
        { QStringLiteral("gg 1"), registre }, // call number
        { QStringLiteral("mairie"), etatCivil }, // archive
        { QStringLiteral("releve"), recensement }, // number
        { QStringLiteral("cure leb"), registre }, // author
        { QStringLiteral("ad 35"), registre }, // repository
        { QStringLiteral("ÉTAT"), etatCivil },
    };
    // Folding works on both sides: "releve" and "baptemes" are typed without accents, while the
    // last case is typed with an accent and in capitals. The "1/5" proves that no other source
    // matched through another field.
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_EQ(search(model, text), QList<qint64> { expected });
        EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/5"));
    }
}

TEST_F(KLPickSourceModelTest, BeginsWithAndContainsModesAreStored)
{
    KLPickSourceModel model(&familyDocument());
    EXPECT_FALSE(KLPickSourceModel::searchBeginsWith());
    EXPECT_TRUE(model.isMenuItemChecked(KLPickSourceModel::MenuContains));
    // "martin" begins the author of the abbé's notes and ends their title.
    EXPECT_EQ(search(model, QStringLiteral("martin")), QList<qint64> { abbe });
    // "civil" is inside a title only.
    EXPECT_EQ(search(model, QStringLiteral("civil")), QList<qint64> { etatCivil });

    model.searchFieldMenu(KLPickSourceModel::MenuBeginsWith);
    EXPECT_TRUE(KLPickSourceModel::searchBeginsWith());
    EXPECT_TRUE(model.isMenuItemChecked(KLPickSourceModel::MenuBeginsWith));
    EXPECT_FALSE(model.isMenuItemChecked(KLPickSourceModel::MenuContains));
    // The menu command runs the search again without a call to recherche(). The text is still
    // "civil" from the search above; no field begins with it, so the list becomes empty and the
    // selection -1.
    EXPECT_TRUE(model.arraySources().isEmpty());
    EXPECT_EQ(model.selectedRow(), -1);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("0/5"));
    EXPECT_EQ(search(model, QStringLiteral("martin")), QList<qint64> { abbe });
    EXPECT_EQ(search(model, QStringLiteral("etat")), QList<qint64> { etatCivil });

    // A second picker starts in the stored mode.
    KLPickSourceModel next(&familyDocument());
    EXPECT_TRUE(next.isMenuItemChecked(KLPickSourceModel::MenuBeginsWith));
    // Changing the mode through the second model changes the shared stored value, which the static
    // searchBeginsWith() reads.
    next.searchFieldMenu(KLPickSourceModel::MenuContains);
    EXPECT_FALSE(KLPickSourceModel::searchBeginsWith());
}

TEST_F(KLPickSourceModelTest, WildcardsAndApostrophesAreTakenLiterally)
{
    KLPickSourceModel model(&familyDocument());
    const QList<std::pair<QString, QList<qint64>>> cases = {
        { QStringLiteral("100%"), { recensement } },
        { QStringLiteral("%"), { recensement } },
        { QStringLiteral("6m_1"), { recensement } },
        // "_" would match the space of "GG 12" as a wildcard.
        { QStringLiteral("gg_1"), {} },
        { QStringLiteral("l'abbe"), { abbe } },
        { QStringLiteral("'"), { abbe } },
        { QStringLiteral("\\"), {} },
    };
    // Read as a wildcard, "%" alone would list all five sources; read literally, it finds just the
    // one holding "100%". A lone apostrophe or backslash must neither break the search nor match
    // too much.
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_EQ(search(model, text), expected);
    }
    setBeginsWith(true);
    // In this mode a field has to start with the text: "%" stands at the end of "100%" and no
    // longer matches, while "100%" itself still does.
    EXPECT_EQ(search(model, QStringLiteral("%")), QList<qint64> {});
    EXPECT_EQ(search(model, QStringLiteral("100%")), QList<qint64> { recensement });
}

TEST_F(KLPickSourceModelTest, SortsByNoteAndMediaGroupsThenTitleAndByOtherColumns)
{
    KLPickSourceModel model(&familyDocument());
    model.sort(KLPickSourceModel::ColumnNote, Qt::AscendingOrder);
    // Ascending puts the source with a note first and the others after it, by title.
    EXPECT_EQ(model.arraySources(), (QList<qint64> { abbe, etatCivil, livre, recensement, registre }));
    // Clicking the header of the current sort column reverses the order; clicking another column,
    // as further down, starts ascending.
    model.clickHeader(KLPickSourceModel::ColumnNote);
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(model.arraySources().last(), abbe);
    model.sort(KLPickSourceModel::ColumnMedia, Qt::AscendingOrder);
    EXPECT_EQ(model.arraySources().first(), livre);

    // Other columns: by that column, then the title.
    model.clickHeader(KLPickSourceModel::ColumnAuteur);
    EXPECT_EQ(model.sortColumn(), KLPickSourceModel::ColumnAuteur);
    EXPECT_EQ(model.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(model.arraySources(), (QList<qint64> { etatCivil, recensement, livre, registre, abbe }));
    // "GG 12" after "6M_140".
    model.sort(KLPickSourceModel::ColumnCote, Qt::DescendingOrder);
    // Descending, so "GG 12" comes before "6M_140".
    EXPECT_EQ(model.arraySources().mid(0, 2), (QList<qint64> { registre, recensement }));
    model.sort(KLPickSourceModel::ColumnDocument, Qt::AscendingOrder);
    EXPECT_EQ(model.arraySources().mid(3), (QList<qint64> { registre, etatCivil }));
}

TEST_F(KLPickSourceModelTest, SelectionSurvivesASearchWhileListedAndFallsBackToTheFirstRow)
{
    KLPickSourceModel model(&familyDocument());
    model.recherche();
    ASSERT_TRUE(model.selectSource(recensement));
    EXPECT_EQ(model.laSource().titre(), QStringLiteral("Recensement 1851"));
    // "e" occurs in "Recensement", so the source stays listed and selected. The selection follows
    // the source's id and not its row number.
    EXPECT_EQ(search(model, QStringLiteral("e")).contains(recensement), true);
    EXPECT_EQ(model.laSource().codeID(), recensement);

    search(model, QStringLiteral("livre"));
    EXPECT_EQ(model.selectedRow(), 0);
    EXPECT_EQ(model.laSource().codeID(), livre);

    // No match: nothing selected, the last source stays loaded.
    search(model, QStringLiteral("zzz"));
    EXPECT_EQ(model.selectedRow(), -1);
    EXPECT_EQ(model.laSource().codeID(), livre);
    // Selecting works on listed rows only: it fails here although this very source is still the
    // loaded one.
    EXPECT_FALSE(model.selectSource(livre));
}

TEST_F(KLPickSourceModelTest, UnusedFilterAndChangesOfTheFile)
{
    cite(naissance, registre, QString());
    KLPickSourceModel model(&familyDocument());
    // The command is a toggle. Switched on, it leaves out the source cited just above, giving 4
    // listed out of an unchanged total of 5; the second call lists it again.
    model.searchFieldMenu(KLPickSourceModel::MenuOnlyNonUsed);
    EXPECT_TRUE(model.isMenuItemChecked(KLPickSourceModel::MenuOnlyNonUsed));
    EXPECT_FALSE(model.arraySources().contains(registre));
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("4/5"));
    model.searchFieldMenu(KLPickSourceModel::MenuOnlyNonUsed);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("5/5"));

    // A new source: another document's change is ignored, this one's is not.
    source([](KLSource &s) { s.setTitre(QStringLiteral("Acte notarié")); });
    // The document already holds six sources, so the unchanged "5/5" shows that the URL is
    // compared before anything is reloaded.
    model.databaseChanged(QUrl::fromLocalFile(QStringLiteral("/elsewhere/Autre.kmw")));
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("5/5"));
    model.databaseChanged(familyDocument().fileURL());
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("6/6"));

    // A row is read once when first drawn and kept until the file changes:
    // then it shows what the file holds.
    const auto titleOf = [&model](qint64 codeID) {
        return model
            .data(model.index(int(model.arraySources().indexOf(codeID)), KLPickSourceModel::ColumnTitre))
            .toString();
    };
    // This first read fills the row's cache. Without it the check after the update would read the
    // new title from the file and fail.
    const QString before = titleOf(registre);
    ASSERT_FALSE(before.isEmpty());
    // Written straight to the table with SQL, so the model hears nothing of it until
    // databaseChanged() is called.
    seed(QStringLiteral("UPDATE Sources SET Titre = 'Registre paroissial' WHERE CodeID = %1").arg(registre));
    EXPECT_EQ(titleOf(registre), before);
    model.databaseChanged(familyDocument().fileURL());
    EXPECT_EQ(titleOf(registre), QStringLiteral("Registre paroissial"));
}

} // namespace
