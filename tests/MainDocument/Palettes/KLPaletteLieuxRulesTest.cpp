// The places palette's search, count label, button states and the deletion
// of a place with its undo.
#include "MainDocument/Palettes/KLPaletteLieuxRules.h"

#include "KLPaletteLieuxFixture.h"

#include "Application/KLUndoManager.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLPaletteLieuxRules;

// Needs no family file: the filters are built from the three arguments alone. The text's filter
// comes before the scope's, and the comparison below depends on that order.
TEST(KLPaletteLieuxRulesFilters, TextAndScopeGiveTheirFilters)
{
    // The options expected with a text filter (type 500). The scope filters, 501 and 502, must
    // carry an empty map.
    const QVariantMap allFieldsWithVariants { { QStringLiteral("champRecherche"), 0 },
        { QStringLiteral("withVariantes"), 1 } };
    struct Case {
        const char *what;
        QString texte;
        int scope;
        qint64 centre;
        // Type, comparison and value of each filter, in order.
        QList<std::tuple<int, int, QVariant>> expected;
    };
    // Blank text gives no filter, and a centre person is ignored unless the scope asks for it (7
    // in the first case, 42 in the last). The typed text is trimmed, "ste" becomes "sainte", a
    // hyphen becomes a space and an apostrophe is dropped, while case and accents stay: "
    // ste-croix " gives "sainte croix", "l'Haÿ" gives "lHaÿ". A centre of 0 still makes a filter;
    // leaving it out would list all places instead of none.
    const Case cases[] = {
        { "nothing typed, all places", QStringLiteral("  \t"), ScopeTous, 7, {} },
        { "the text in its search form", QStringLiteral(" ste-croix "), ScopeTous, 0,
            { { 500, 5, QStringLiteral("sainte croix") } } },
        { "an apostrophe goes", QStringLiteral("l'Haÿ"), ScopeTous, 0,
            { { 500, 5, QStringLiteral("lHaÿ") } } },
        { "the centre person", {}, ScopeIndiCentral, 42, { { 501, 2, qint64(42) } } },
        { "no centre person lists nothing", {}, ScopeIndiCentral, 0, { { 501, 2, qint64(0) } } },
        { "text, then unused places", QStringLiteral("ly"), ScopeNonUtilises, 42,
            { { 500, 5, QStringLiteral("ly") }, { 502, 2, QVariant() } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<KLFiltre> got = filtres(c.texte, c.scope, c.centre);
        // Fatal, since the loop below indexes the expected list by the position in the list
        // received.
        ASSERT_EQ(got.size(), c.expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            const auto &[type, comparison, value] = c.expected.at(i);
            EXPECT_EQ(got.at(i).getTypeFiltre(), type);
            EXPECT_EQ(got.at(i).getTypeComparaison(), comparison);
            EXPECT_EQ(got.at(i).getValeurFiltre(), value);
            EXPECT_EQ(got.at(i).getOption(), type == 500 ? allFieldsWithVariants : QVariantMap());
        }
    }
}

// With 0 shown out of 2 the noun is plural, and with a total of 0 it is singular.
TEST(KLPaletteLieuxRulesLabel, TheNounFollowsTheTotalNotTheRowsShown)
{
    KLScopedLanguage english(QStringLiteral("en"));
    const QString one = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU"));
    const QString many = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEU_PL"));
    // If both keys gave the same text, the expectations below could not tell singular from plural.
    ASSERT_NE(one, many);
    EXPECT_EQ(labelNombreLieux(0, 0), QStringLiteral("0/0 ") + one);
    EXPECT_EQ(labelNombreLieux(1, 1), QStringLiteral("1/1 ") + one);
    EXPECT_EQ(labelNombreLieux(0, 2), QStringLiteral("0/2 ") + many);
    EXPECT_EQ(labelNombreLieux(3, 120), QStringLiteral("3/120 places"));
}

// The fake modal state overrides the rest and turns all five buttons off. Otherwise add and
// dictionary stay on, edit and map need a selection, and delete needs a selection that is not in
// use.
TEST(KLPaletteLieuxRulesButtons, StatesFollowTheFakeModalTheSelectionAndTheUse)
{
    struct Case {
        bool fauxModal, selection, used;
        Buttons expected; // add, edit, delete, map, dictionary
    };
    const Case cases[] = {
        { false, false, false, { true, false, false, false, true } },
        { false, true, false, { true, true, true, true, true } },
        { false, true, true, { true, true, false, true, true } },
        { true, true, false, { false, false, false, false, false } },
        { true, false, false, { false, false, false, false, false } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(buttons(c.fauxModal, c.selection, c.used), c.expected)
            << c.fauxModal << c.selection << c.used;
}

class KLPaletteLieuxRulesTest : public KLPaletteLieuxFixture
{
protected:
    // A failed search returns a list holding -1, so it cannot pass for the empty list that some
    // cases expect.
    QList<qint64> search(const QString &texte, int scope = ScopeTous, qint64 centre = 0)
    {
        auto found = codesLieux(&doc(), texte, scope, centre);
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        return found.ok() ? found.value() : QList<qint64> { -1 };
    }
    // The rows of the four tables a deletion may touch, as one list: comparing two of them shows a
    // lost, added or altered row in any of the four.
    QStringList placeRows()
    {
        return dumpTable(QStringLiteral("Lieux")) + dumpTable(QStringLiteral("Notes"))
            + dumpTable(QStringLiteral("LiensMedias")) + dumpTable(QStringLiteral("Evenements"));
    }
};

TEST_F(KLPaletteLieuxRulesTest, SearchesListPlacesByTown)
{
    struct Case {
        const char *what;
        QString texte;
        int scope;
        qint64 centre;
        QList<qint64> expected;
    };
    // Lutèce counts as unused although its principal, Paris, has a birth: use is judged by the
    // place's own events. Searched by name, however, it brings Paris along. Anne and Paul share
    // Brest through their union, and each adds their own place of birth. Text and scope combine:
    // "ly" keeps Lyon out of the three unused places.
    const Case cases[] = {
        { "every place, by town", {}, ScopeTous, 0,
            { annecy, brest, lhay, lutece, lyon, nantes, paris, sainteCroix } },
        { "st and a hyphen", QStringLiteral("ste-croix"), ScopeTous, 0, { sainteCroix } },
        { "an apostrophe searched", QStringLiteral("L'Haÿ"), ScopeTous, 0, { lhay } },
        { "an apostrophe cannot break out", QStringLiteral("x' OR 'a'='a"), ScopeTous, 0, {} },
        { "any field: a place code", QStringLiteral("2920"), ScopeTous, 0, { brest } },
        { "any field: a department, accents folded", QStringLiteral("finistere"), ScopeTous, 0, { brest } },
        { "a variant brings its group", QStringLiteral("lutèce"), ScopeTous, 0, { lutece, paris } },
        { "no centre person lists nothing", {}, ScopeIndiCentral, 0, {} },
        { "the centre person's birth and marriage", {}, ScopeIndiCentral, anne, { brest, paris } },
        { "the other spouse's", {}, ScopeIndiCentral, paul, { brest, sainteCroix } },
        { "unused places", {}, ScopeNonUtilises, 0, { annecy, lutece, lyon } },
        { "unused places that match", QStringLiteral("ly"), ScopeNonUtilises, 0, { lyon } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(search(c.texte, c.scope, c.centre), c.expected) << c.what;
}

// Deleting Lutèce also removes its note and media link and changes Paris, so one undo has to
// restore rows in several tables.
TEST_F(KLPaletteLieuxRulesTest, ADeletionIsUndoneAndRedoneWhole)
{
    KLUndoManager *undo = doc().undoManager();
    ASSERT_NE(undo, nullptr);
    // Taken before the deletion, and compared after both undos.
    const QStringList before = placeRows();
    const qint64 counter = undo->compteur();

    ASSERT_TRUE(deleteLieuWithUndo(&doc(), lutece).ok());
    klEndTurn();
    EXPECT_FALSE(KLLieu(lutece, &doc()).isStored());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Notes WHERE CodeID = 9001")),
        QStringLiteral("0"));
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE CodeID = 9002")),
        QStringLiteral("0"));
    // A group of two is dissolved.
    EXPECT_EQ(KLLieu(paris, &doc()).rattachement(), 0);
    // The undo counts as the document's change.
    EXPECT_EQ(undo->compteur(), counter + 1);

    ASSERT_TRUE(undo->canUndo());
    undo->undo();
    klEndTurn();
    // Compares whole rows, so Paris's rattachement, the note and the media link must be back with
    // their old values and identifiers.
    EXPECT_EQ(placeRows(), before);
    EXPECT_EQ(undo->compteur(), counter);

    // A second round shows that the redo leaves an undo able to restore the same rows again.
    ASSERT_TRUE(undo->canRedo());
    undo->redo();
    klEndTurn();
    EXPECT_FALSE(KLLieu(lutece, &doc()).isStored());
    undo->undo();
    klEndTurn();
    EXPECT_EQ(placeRows(), before);
}

// An identifier with no row and a null document each give their own error code, and neither may
// leave an undo step or move the counter. Nothing can be undone at the end, so the fixture's own
// saves have registered nothing either.
TEST_F(KLPaletteLieuxRulesTest, AFailedDeletionRegistersNothing)
{
    KLUndoManager *undo = doc().undoManager();
    const qint64 counter = undo->compteur();
    EXPECT_EQ(deleteLieuWithUndo(&doc(), 987654).code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(deleteLieuWithUndo(nullptr, lyon).code(), KLErrorCode::RecordNoDocument);
    klEndTurn();
    EXPECT_FALSE(undo->canUndo());
    EXPECT_EQ(undo->compteur(), counter);
    EXPECT_TRUE(KLLieu(lyon, &doc()).isStored());
}

} // namespace
