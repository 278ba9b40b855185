/*
 * Checks what KLSaisieParenteMenus builds for the family entry tables: context menus, the usual
 * first name menu and tooltips. The tests put the fixture in a given state through nav(), etat and
 * seeded SQL, ask for a menu, then compare its shape() with a list of strings. The menus object is
 * built once per test on the same etat that the test goes on changing, so flags set later count in
 * the next call. Texts come from the same localisation keys and name formatter as the expected
 * titles, which keeps the comparison independent of the language.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteMenus.h"
#include "MainDocument/SaisieParente/Edition/KLSaisieParenteEditionFixture.h"

#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Outils/Categories/KLStringCat.h"

using Table = KLSaisieParenteTable;
using Kind = KLMenuItemDescription::Kind;

namespace
{

// "title" per item, "-" for a separator, "*" before a checked title and "~"
// before a grey one.
QStringList shape(const KLMenuDescription &menu)
{
    QStringList items;
    // An item with an empty title gives an empty string, which is why several expected lists start
    // with QString(). When both marks apply, the star comes before the tilde.
    for (const KLMenuItemDescription &item : menu) {
        if (item.kind == Kind::Separator)
            items << QStringLiteral("-");
        else
            items << (item.checked ? QStringLiteral("*") : QString())
                    + (item.greyTitle ? QStringLiteral("~") : QString()) + item.title;
    }
    return items;
}

} // namespace

class KLSaisieParenteMenusTest : public KLSaisieParenteEditionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because doc() and etat are handed to the constructor below.
        KLSaisieParenteEditionFixture::SetUp();
        m_menus = std::make_unique<KLSaisieParenteMenus>(doc(), etat);
    }
    void TearDown() override
    {
        // Released before the base tears down, so that the menus do not outlive the document they
        // were built on.
        m_menus.reset();
        KLSaisieParenteEditionFixture::TearDown();
    }
    KLSaisieParenteMenus &menus() { return *m_menus; }
    // Formats a person as the menus do, so an expected title follows the name order in use instead
    // of a fixed text.
    QString name(qint64 codeID) { return KLIndividu(codeID, &doc()).strNomPrenomsWithPrefsOrder(true); }
    // Compared before and after a call to prove that building a menu or picking a name inserts no
    // first name.
    QString prenomsCount() { return sql(QStringLiteral("SELECT COUNT(*) FROM Prenoms")); }
    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }

private:
    std::unique_ptr<KLSaisieParenteMenus> m_menus;
};

TEST_F(KLSaisieParenteMenusTest, TheUnionMenuOfAChildListsTheUnknownParentThenEachSpouse)
{
    // Stops here if the fixture changes, since at(0) and at(1) below need two unions.
    ASSERT_EQ(nav().unions().size(), 2);
    const std::optional<KLMenuDescription> menu = menus().menuLits();
    ASSERT_TRUE(menu);
    // An empty title holds position 0 and the unknown parent position 1, so the union at index i
    // sits at position i + 2 and shows the number i + 1.
    const QStringList expected = { QString(), QStringLiteral("0 - ") + text("KLLOC_MENU_ITEM_PARENT_INCONNU"),
        QStringLiteral("1 - ") + nav().unions().at(0).conjoint().strNomPrenomsWithPrefsOrder(true),
        QStringLiteral("2 - ") + nav().unions().at(1).conjoint().strNomPrenomsWithPrefsOrder(true) };
    EXPECT_EQ(shape(*menu), expected);
    // The tag is the number shown, not the position: the second spouse is item 3, reads "2 - " and
    // has tag 2.
    EXPECT_EQ(menu->at(3).tag, 2);

    // With no centre person the result is an empty optional, not an empty menu.
    centreOn(0);
    EXPECT_FALSE(menus().menuLits());
}

TEST_F(KLSaisieParenteMenusTest, TheSpousesMenuOfAChildHasASeparatorOnlyAfterSpouses)
{
    const QString nouveau = text("KLLOC_UNDO_NEW_CONJOINT");
    struct Case {
        const char *name;
        // Without a value, the menu is asked for with a null child, which is how the row being
        // created is expressed.
        std::optional<qint64> child;
        QStringList expected;
    };
    const QList<Case> cases = {
        { "the row being created", std::nullopt, { QString(), nouveau } },
        { "a child without spouse", louis, { QString(), nouveau } },
        { "a child with one spouse", emma,
            { QString(), QStringLiteral("~") + name(marc), QStringLiteral("-"), nouveau } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the if because the call below takes its address; the person has to live
        // until the menu is built.
        std::optional<KLIndividu> child;
        if (c.child)
            child = KLIndividu(*c.child, &doc());
        const std::optional<KLMenuDescription> menu = menus().menuConjoints(child ? &*child : nullptr);
        ASSERT_TRUE(menu);
        EXPECT_EQ(shape(*menu), c.expected);
        // The entry for a new spouse closes the menu in all three cases, with or without the
        // separator before it.
        EXPECT_EQ(menu->last().action, KLSaisieParenteMenus::actionNouveauConjoint());
    }
}

TEST_F(KLSaisieParenteMenusTest, ARowMenuIsThatOfTheRowsPersonAndNoneOnAnEmptyOrNewRow)
{
    EXPECT_TRUE(menus().menuForRow(Table::parents, 0));
    EXPECT_FALSE(menus().menuForRow(Table::parents, 1)); // no mother
    // The row is looked up by union ID, so the test does not depend on the order of the unions.
    EXPECT_TRUE(menus().menuForRow(Table::conjoints, nav().indexOfUnionWithUnionID(10)));
    nav().selectChildByIndex(childRow(louis));
    EXPECT_TRUE(menus().menuForRow(Table::enfants, childRow(louis)));

    // Row 3 stands for the child being created. Each flag is cleared before the next one is set,
    // so that a refusal can be put down to a single creation.
    etat.creationEnfantEnCours = true;
    EXPECT_FALSE(menus().menuForRow(Table::enfants, 3));
    etat.creationEnfantEnCours = false;
    etat.creationUnionEnCours = true;
    EXPECT_FALSE(menus().menuForRow(Table::conjoints, 2));
    etat.creationUnionEnCours = false;
    etat.creationParentEnCours = true;
    // Row 0 had a menu at the start of the test; marking the father as the parent being created is
    // enough to take it away.
    etat.creationPereEnCours = true;
    EXPECT_FALSE(menus().menuForRow(Table::parents, 0));
    etat.creationParentEnCours = false;

    centreOn(0);
    EXPECT_FALSE(menus().menuForRow(Table::parents, 0));
}

TEST_F(KLSaisieParenteMenusTest, TooltipsShowPlacesAndWhatTheQuickEntryButtonsDo)
{
    const QString paris = KLLieu(2, &doc()).strLieuComplet();
    const QString lyon = KLLieu(1, &doc()).strLieuComplet();
    // Other cases expect an empty tooltip, so an empty place name would make the first case pass
    // for the wrong reason.
    ASSERT_FALSE(paris.isEmpty());
    const QString flash = text("KLLOC_TOOLTIP_OUVERTURE_SAISIE_FLASH");
    const QString navigation = text("KLLOC_TOOLTIP_NAVIGATION_SAISIE_INDI");
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu) VALUES (101, 6, 4, 1);"
        "UPDATE Individus SET CodeMainEventNaissance = 101 WHERE CodeID = 6;"));
    settle();
    // Centred again after the seed, so that the children are taken with the birth event just added
    // for Louis.
    centreOn(paul);
    // The mother being created, her birth place typed.
    etat.creationParentEnCours = true;
    etat.creationPereEnCours = false;
    // For a row being created the place is kept as its ID under the column's identifier: 2 here,
    // shown as the full name of place 2.
    etat.tempParams[Col::lieuNaissance] = 2;
    nav().selectChildByIndex(childRow(emma));

    struct Case {
        const char *name;
        Table table;
        int row;
        QString identifier;
        // Quick entry buttons answer on the selected row alone, whereas places ignore the
        // selection: the mother's place in row 1 is shown with row 0 selected.
        int selectedRow;
        QString expected;
    };
    const QList<Case> cases = {
        { "the typed place of the mother's row", Table::parents, 1, Col::lieuNaissance, 0, paris },
        { "no typed death place", Table::parents, 1, Col::lieuDeces, 0, QString() },
        { "the father's row has his own place", Table::parents, 0, Col::lieuNaissance, 0, QString() },
        { "the row being created, selected", Table::parents, 1, Col::saisieFlash, 1, flash },
        { "an existing parent, selected", Table::parents, 0, Col::saisieFlash, 0, navigation },
        { "a button of a row not selected", Table::parents, 0, Col::saisieFlash, 1, QString() },
        { "a child with a spouse", Table::enfants, childRow(emma), Col::saisieConjoint, childRow(emma),
            navigation },
        { "a child's quick entry", Table::enfants, childRow(emma), Col::saisieFlash, childRow(emma),
            navigation },
        { "a child's birth place", Table::enfants, childRow(louis), Col::lieuNaissance, 0, lyon },
        { "a child's empty death place", Table::enfants, childRow(louis), Col::lieuDeces, 0, QString() },
        { "another column", Table::enfants, 0, Col::nom, 0, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menus().toolTip(c.table, c.row, c.identifier, c.selectedRow), c.expected);
    }

    // Louis has no spouse, so the spouse button that gave the navigation text for Emma now gives
    // the quick entry text.
    nav().selectChildByIndex(childRow(louis));
    EXPECT_EQ(menus().toolTip(Table::enfants, childRow(louis), Col::saisieConjoint, childRow(louis)), flash);
    etat.creationParentEnCours = false;
    etat.creationEnfantEnCours = true;
    // A child not yet saved cannot be given a spouse from here, hence no text, while its own quick
    // entry button keeps one.
    EXPECT_EQ(menus().toolTip(Table::enfants, 3, Col::saisieConjoint, 3), QString());
    EXPECT_EQ(menus().toolTip(Table::enfants, 3, Col::saisieFlash, 3), flash);

    EXPECT_FALSE(KLSaisieParenteMenus::shouldShowCellExpansion(Col::lieuDeces));
    EXPECT_FALSE(KLSaisieParenteMenus::shouldShowCellExpansion(Col::prenomsConjoint));
    EXPECT_TRUE(KLSaisieParenteMenus::shouldShowCellExpansion(Col::nom));
}

TEST_F(KLSaisieParenteMenusTest, TheUsualNameMenuOfARowBeingCreatedFollowsTheTypedNames)
{
    const QString prenoms = prenomsCount();
    // The call takes a row but no table; the table is read from etat, so it has to be set first.
    etat.currentTable = Table::enfants;
    etat.creationEnfantEnCours = true;
    const QString prompt = text("KLLOC__PRENOM_USUEL_PROMPT");

    // Even a single name gets a menu, its name checked.
    EXPECT_EQ(shape(menus().menuPrenomUsuel(3, 0, QStringLiteral("Zoé"))),
        (QStringList { prompt, QStringLiteral("-"), QStringLiteral("*Zoé") }));

    // The typed text is split at the space, one item per name after the prompt and the separator.
    // With nothing chosen yet, the first name is checked.
    const KLMenuDescription menu = menus().menuPrenomUsuel(3, 0, QStringLiteral("Ysaline Odette"));
    EXPECT_EQ(shape(menu),
        (QStringList { prompt, QStringLiteral("-"), QStringLiteral("*Ysaline"), QStringLiteral("Odette") }));
    EXPECT_FALSE(menu.at(0).enabled);
    EXPECT_TRUE(menu.at(3).enabled);

    // The prompt is not a choice; a name is, and is kept for the row.
    const int before = posts;
    // Picking the prompt, passed with tag -1, must leave no entry at all in tempParams.
    menus().didSelectPrenomUsuel(-1, prompt);
    EXPECT_FALSE(etat.tempParams.contains(QStringLiteral("prenomUsuel")));
    menus().didSelectPrenomUsuel(menu.at(3).tag, QStringLiteral("Odette"));
    settle();
    EXPECT_EQ(etat.tempParams.value(QStringLiteral("prenomUsuel")).toString(), QStringLiteral("Odette"));
    // The choice is announced although nothing reaches the database.
    EXPECT_GT(posts, before);
    EXPECT_EQ(shape(menus().menuPrenomUsuel(3, 0, QStringLiteral("Ysaline Odette"))).at(3),
        QStringLiteral("*Odette"));

    // The chosen name no longer typed: the mark goes back to the first.
    EXPECT_EQ(shape(menus().menuPrenomUsuel(3, 0, QStringLiteral("Ysaline Rose"))),
        (QStringList { prompt, QStringLiteral("-"), QStringLiteral("*Ysaline"), QStringLiteral("Rose") }));
    // The row has no person yet, so the choice lives in tempParams alone: no dictionary entry and
    // nothing to undo.
    EXPECT_EQ(prenomsCount(), prenoms);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteMenusTest, TheUsualNameMenuOfAPersonChangesItAndAddsNoFirstName)
{
    // Louis has a first name of the dictionary and one that is not in it.
    seed(QStringLiteral(
        "UPDATE Individus SET Prenoms = 'Louis Camille Norbert' WHERE CodeID = 6;"
        "INSERT INTO LiensPrenoms (XrefIndividu, XrefPrenom, Usuel) VALUES (6, 6, 0), (6, 9, 0);"));
    // Both links were seeded with Usuel at 0, so no name is marked as the usual one when the menu
    // is first built.
    settle();
    centreOn(paul);
    const QString prenoms = prenomsCount();
    etat.currentTable = Table::enfants;
    nav().selectChildByIndex(childRow(louis));

    const KLMenuDescription menu = menus().menuPrenomUsuel(childRow(louis), 0, QString());
    EXPECT_EQ(prenomsCount(), prenoms);
    ASSERT_EQ(shape(menu).mid(2),
        (QStringList { QStringLiteral("*Louis"), QStringLiteral("Camille"), QStringLiteral("Norbert") }));
    // For a saved person the tag is the ID of the dictionary entry, here 9 for Camille. Norbert
    // has no entry, so his item is listed but disabled.
    EXPECT_EQ(menu.at(3).tag, 9);
    EXPECT_TRUE(menu.at(3).enabled);
    EXPECT_FALSE(menu.at(4).enabled);

    menus().didSelectPrenomUsuel(menu.at(3).tag, QStringLiteral("Camille"));
    settle();
    // The choice is read back by ID through the name query, then seen as the moved check mark in a
    // rebuilt menu.
    EXPECT_EQ(KLRequeteNoms(&doc()).prenomUsuelIdForIndiId(louis), 9);
    EXPECT_EQ(
        shape(menus().menuPrenomUsuel(childRow(louis), 0, QString())).at(3), QStringLiteral("*Camille"));
    EXPECT_EQ(prenomsCount(), prenoms);

    // A single first name leaves nothing to choose.
    etat.currentTable = Table::parents;
    // An empty menu, unlike the row being created, where a single typed name still gets one.
    EXPECT_TRUE(menus().menuPrenomUsuel(0, 0, QString()).isEmpty());
    EXPECT_EQ(prenomsCount(), prenoms);
}
