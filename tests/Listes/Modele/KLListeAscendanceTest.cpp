/*
 * Checks the ancestors and descendants lists on one small family whose links are written straight
 * into the database. The helpers ascendance() and descendance() each build a new list on a root,
 * initialise its filters from the shared preferences, run the search and return its rows as text:
 * "#-2" for the heading of generation 2, a plain identifier for a person. Preferences and family
 * links must therefore be set before the helper is called. The tests then read number cells,
 * styles and counts from the list the helper left in asc or desc. Sosa numbers also depend on
 * numerote(), which has to run again once the links above the root person change.
 */
#include "Listes/ListeAscendance/KLListeAscendance.h"
#include "Listes/ListeAscendance/KLListeDescendance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "KLListeFixture.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

// Three complete generations above Rémi, the root person: his parents
// Pierre and Claire, their parents Henri, Julie (Pierre's) and Louis,
// Rose (Claire's); Rémi has a son, Théo, and Théo a daughter, Lou.
class KLListeAscendanceTest : public KLListeFixture
{
protected:
    // Numbering comes after the links, because the Sosa numbers follow from them. The limit of
    // three generations holds for each test that doesn't set another.
    void SetUp() override
    {
        KLListeFixture::SetUp();
        const qint64 martin = nom(QStringLiteral("Martin"));
        const qint64 leroy = nom(QStringLiteral("Leroy"));
        remi = personne(martin, QStringLiteral("Rémi"), KLIndividu::kSexeMasculin);
        pierre = personne(martin, QStringLiteral("Pierre"), KLIndividu::kSexeMasculin);
        claire = personne(leroy, QStringLiteral("Claire"), KLIndividu::kSexeFeminin);
        henri = personne(martin, QStringLiteral("Henri"), KLIndividu::kSexeMasculin);
        julie = personne(martin, QStringLiteral("Julie"), KLIndividu::kSexeFeminin);
        louis = personne(leroy, QStringLiteral("Louis"), KLIndividu::kSexeMasculin);
        rose = personne(leroy, QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
        theo = personne(martin, QStringLiteral("Théo"), KLIndividu::kSexeMasculin);
        lou = personne(martin, QStringLiteral("Lou"), KLIndividu::kSexeFeminin);
        parents(remi, pierre, claire);
        parents(pierre, henri, julie);
        parents(claire, louis, rose);
        // A mother of 0 stands for no known mother.
        parents(theo, remi, 0);
        parents(lou, theo, 0);
        numerote();
        prefs->setFiltreNombreGenerations(3);
    }
    // A test may build one list, both or neither, hence the null checks. Both go before the
    // fixture's document, on which they were built.
    void TearDown() override
    {
        if (asc)
            asc->free();
        if (desc)
            desc->free();
        asc.reset();
        desc.reset();
        KLListeFixture::TearDown();
    }
    // Replaces both parents of a child, so a second call for the same child drops the earlier
    // links. It doesn't renumber anyone.
    void parents(qint64 enfant, qint64 pere, qint64 mere)
    {
        sql(QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
            { pere, mere, enfant });
    }
    void numerote()
    {
        doc().calculSosaWithDeCujusID(remi);
        // The calculation has to be over before the root is checked and before a list reads the
        // numbers.
        doc().WaitUntilCalculSosaFinish();
        // A failed assertion here leaves only this helper; the calling test still goes on.
        ASSERT_EQ(doc().deCujusID(), remi);
    }
    // The rows of the ancestors list of a root, described.
    QStringList ascendance(qint64 racine)
    {
        asc = KLListe::create<KLListeAscendance>(&doc(), racine);
        // The filters are a reading of the preferences at this moment, so a preference changed
        // afterwards needs another call.
        asc->initialiseFiltresWithPreferences(*prefs);
        const auto done = asc->executeRecherche({}, *prefs);
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return asc->mArrayCodesIdResultats().description();
    }
    // The same steps for the descendants, kept in desc, so a test can hold a list of each kind at
    // once.
    QStringList descendance(qint64 racine)
    {
        desc = KLListe::create<KLListeDescendance>(&doc(), racine);
        desc->initialiseFiltresWithPreferences(*prefs);
        const auto done = desc->executeRecherche({}, *prefs);
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return desc->mArrayCodesIdResultats().description();
    }
    // The number column's texts of the ordinary rows, in order.
    QStringList numeros(KLListe &liste, int colonne)
    {
        QStringList out;
        const KLListeLignes &lignes = liste.mArrayCodesIdResultats();
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            // Generation headings are left out, so a position in the returned list is not a row
            // number: with three headings, the fourth number of the full tree belongs to row 6.
            if (!lignes.isGroupRow(row))
                out << liste.cellule(row, colonne, {}, *prefs, QFont()).texte.string();
        }
        return out;
    }
    static QString id(qint64 codeID) { return QString::number(codeID); }
    // The heading of generation g carries the identifier -g, which keeps it apart from the
    // persons' positive ones.
    static QString gen(int g) { return QStringLiteral("#-%1").arg(g); }

    qint64 remi = 0, pierre = 0, claire = 0, henri = 0, julie = 0, louis = 0, rose = 0, theo = 0, lou = 0;
    // Null until the matching helper has run; each call of the helper puts a new list here.
    std::unique_ptr<KLListeAscendance> asc;
    std::unique_ptr<KLListeDescendance> desc;
};

} // namespace

// The father of number n bears 2n and the mother 2n + 1: Claire is 3, so Louis is 6 and Rose 7.
// Rows come generation by generation in that order.
TEST_F(KLListeAscendanceTest, ThreeGenerationsOfOneTwoAndFourRowsNumberedOneToSeven)
{
    const QStringList rows = ascendance(remi);
    EXPECT_EQ(rows,
        QStringList({ gen(1), id(remi), gen(2), id(pierre), id(claire), gen(3), id(henri), id(julie),
            id(louis), id(rose) }));
    EXPECT_EQ(numeros(*asc, 0), QStringList({ "1", "2", "3", "4", "5", "6", "7" }));
    // The count takes persons only: ten rows less three headings.
    EXPECT_EQ(asc->mNbElement(), 7);
    EXPECT_EQ(asc->mNbElement(),
        hand(QStringLiteral("SELECT COUNT(*) FROM NumerosSosa WHERE CodeDeCujus = %1 AND Generation <= 3")
                 .arg(remi))
            .at(0));
    const QString generation
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LISTES_DIVERS_GENERATION"));
    // Row 5 is the third heading, after heading, Rémi, heading, Pierre and Claire. Row 2, with
    // identifier -2, is the second one.
    EXPECT_EQ(asc->intituleGroupe(5, {}, *prefs), generation + QStringLiteral(" 3"));
    EXPECT_EQ(
        asc->stringForCol(3, -2, 0, 2, {}, *prefs, QFont()).string(), generation + QStringLiteral(" 2"));
    const KLAttributedString numero = asc->cellule(1, 0, {}, *prefs, QFont()).texte;
    EXPECT_EQ(KLListe::styleIdAt(numero, 0), QStringLiteral("styleSosa"));
    // The list keeps the engine's order and offers no sort.
    for (int type = 0; type <= 36; ++type)
        EXPECT_FALSE(asc->canDoTriOnTableColumn(type));
    // A second search on the same root must give the same rows in the same order.
    EXPECT_EQ(ascendance(remi), rows);
    EXPECT_EQ(asc->typeListe(), 2);
    EXPECT_EQ(asc->mArrayFiltresGauche().mid(asc->mArrayFiltresGauche().size() - 2), QList<qint64>({ 7, 6 }));
}

TEST_F(KLListeAscendanceTest, FathersLineAndGenerationLimit)
{
    // Type 1 follows fathers only, numbers 1, 2 and 4. Type 2 follows mothers only, numbers 1, 3
    // and 7, so it ends with Claire's mother and not with Julie. Type 0 brings back both sides.
    prefs->setFiltreTypeAscendance(1);
    EXPECT_EQ(ascendance(remi), QStringList({ gen(1), id(remi), gen(2), id(pierre), gen(3), id(henri) }));
    prefs->setFiltreTypeAscendance(2);
    EXPECT_EQ(ascendance(remi), QStringList({ gen(1), id(remi), gen(2), id(claire), gen(3), id(rose) }));
    prefs->setFiltreTypeAscendance(0);
    prefs->setFiltreNombreGenerations(2);
    EXPECT_EQ(ascendance(remi), QStringList({ gen(1), id(remi), gen(2), id(pierre), id(claire) }));
}

// Henri is also Claire's father: his rows numbered 4 and 6 show "4++" and
// "6(4)" in the implex style, and each counts.
TEST_F(KLListeAscendanceTest, AnImplexAncestorShowsItsLowestNumberOnEveryRow)
{
    // Henri is now reached as Pierre's father, 2 × 2 = 4, and as Claire's father, 2 × 3 = 6. Louis
    // drops out of the tree.
    parents(claire, henri, rose);
    numerote();
    const QStringList rows = ascendance(remi);
    EXPECT_EQ(rows,
        QStringList({ gen(1), id(remi), gen(2), id(pierre), id(claire), gen(3), id(henri), id(julie),
            id(henri), id(rose) }));
    EXPECT_EQ(numeros(*asc, 0), QStringList({ "1", "2", "3", "4++", "5", "6(4)", "7" }));
    // Seven rows for six different persons.
    EXPECT_EQ(asc->mNbElement(), 7);
    // Rows 6 and 8 are Henri's and row 7, between them, is Julie's: the implex style must mark his
    // two rows without spilling onto hers.
    EXPECT_EQ(
        KLListe::styleIdAt(asc->cellule(6, 0, {}, *prefs, QFont()).texte, 0), QStringLiteral("styleImplexe"));
    EXPECT_EQ(
        KLListe::styleIdAt(asc->cellule(8, 0, {}, *prefs, QFont()).texte, 0), QStringLiteral("styleImplexe"));
    EXPECT_EQ(
        KLListe::styleIdAt(asc->cellule(7, 0, {}, *prefs, QFont()).texte, 0), QStringLiteral("styleSosa"));
}

TEST_F(KLListeAscendanceTest, SosaNumberTexts)
{
    // The digits are grouped by threes from the right. With the multiple flag set, a number equal
    // to the first one gets "++" (24 and 24), another shows the first in brackets (40 and 24).
    // Zero gives an empty text and -1 a wording in place of a number. The last value is 2^62,
    // which must come out whole, with no digit lost to a narrower integer.
    const struct {
        QVariantMap valeur;
        QString texte;
        const char *style;
    } cases[] = {
        { { { "SosaAscNum", "12" } }, "12", "styleSosa" },
        { { { "SosaAscNum", "1234567" } }, "1 234 567", "styleSosa" },
        { { { "SosaAscNum", "24" }, { "FirstSosaNumAsc", "24" }, { "SosaMultipleAsc", "1" } }, "24++",
            "styleImplexe" },
        { { { "SosaAscNum", "40" }, { "FirstSosaNumAsc", "24" }, { "SosaMultipleAsc", "1" } }, "40(24)",
            "styleImplexe" },
        { { { "SosaAscNum", "0" } }, "", "styleSosa" },
        { { { "SosaAscNum", "-1" } }, KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIGNEE_SOSA")),
            "styleSosa" },
        { { { "SosaAscNum", "4611686018427387904" } }, "4 611 686 018 427 387 904", "styleSosa" },
    };
    for (const auto &c : cases) {
        const KLAttributedString texte = KLListeAscendance::formateAffichageSosa(c.valeur, *prefs);
        EXPECT_EQ(texte.string(), c.texte);
        // An empty text has no character at position 0 whose style could be read.
        if (!c.texte.isEmpty()) {
            EXPECT_EQ(KLListe::styleIdAt(texte, 0), QLatin1String(c.style)) << qPrintable(c.texte);
        }
    }
    // Here the flag alone puts "+" before the number, and a first number turns it into the
    // bracketed form instead.
    const struct {
        QVariantMap valeur;
        QString texte;
    } descendants[] = {
        { { { "numDesc", "1.2.3" } }, "1.2.3" },
        { { { "numDesc", "1.2.3" }, { "multipleDesc", "1" } }, "+1.2.3" },
        { { { "numDesc", "1.4.1" }, { "multipleDesc", "1" }, { "firstNumDesc", "1.2.3" } }, "1.4.1(1.2.3)" },
        { { { "numDesc", "" } }, "" },
    };
    for (const auto &c : descendants)
        EXPECT_EQ(KLListeDescendance::formateAffichageNumero(c.valeur, *prefs).string(), c.texte);
}

TEST_F(KLListeAscendanceTest, DescendantsByGenerationWithTheirNumbers)
{
    const QStringList rows = descendance(remi);
    EXPECT_EQ(rows, QStringList({ gen(1), id(remi), gen(2), id(theo), gen(3), id(lou) }));
    EXPECT_EQ(desc->mNbElement(), 3);
    // The root bears no descendant number; dotted numbers below it.
    EXPECT_EQ(numeros(*desc, 1), QStringList({ "", "1", "1.1" }));
    // Row 3 is Théo's, after the first heading, Rémi and the second heading.
    EXPECT_EQ(
        KLListe::styleIdAt(desc->cellule(3, 1, {}, *prefs, QFont()).texte, 0), QStringLiteral("styleSosa"));
    // Column 0 of the descendants list is the individuals' Sosa column.
    EXPECT_EQ(desc->cellule(1, 0, {}, *prefs, QFont()).texte.string(), KLIndividu(remi, &doc()).strSosa());
    EXPECT_EQ(desc->typeListe(), 3);
    const QList<KLListeColonneMenu> menu = desc->listeColonneToShow();
    // Stops the test before at(1) is read on a menu that is too short.
    ASSERT_GE(menu.size(), 2);
    EXPECT_EQ(menu.at(1).sorte, KLListeColonneMenu::Sorte::Colonne);
    EXPECT_EQ(menu.at(1).typeColonne, int(KLListeIndividu::kDescendance));
    // Two generations count the root's own, so Théo stays and Lou goes.
    prefs->setFiltreNombreGenerations(2);
    EXPECT_EQ(descendance(remi), QStringList({ gen(1), id(remi), gen(2), id(theo) }));
}

// Laid out for these columns, a person with two unions takes two rows that follow each other. Only
// the first bears the Sosa number, and the count stays at seven because the added row is no
// further ancestor.
TEST_F(KLListeAscendanceTest, TheNumberShowsOnceForAnAncestorWithTwoUnions)
{
    const qint64 autre = personne(0, QStringLiteral("Odile"), KLIndividu::kSexeFeminin);
    mariage(pierre, claire);
    mariage(pierre, autre);
    ascendance(remi);
    const QList<int> colonnes = { 0, 3, 11 };
    const KLListeLignes &lignes = asc->arrayOfResultats(colonnes);
    const qsizetype first = lignes.indexOfRecord(pierre);
    // Both assertions must hold before the cells are read: Pierre is found, and the row after his
    // first is his too.
    ASSERT_GE(first, 0);
    ASSERT_EQ(lignes.codeIdAt(first + 1), pierre);
    EXPECT_EQ(asc->cellule(first, 0, colonnes, *prefs, QFont()).texte.string(), QStringLiteral("2"));
    EXPECT_TRUE(asc->cellule(first + 1, 0, colonnes, *prefs, QFont()).texte.string().isEmpty());
    EXPECT_EQ(asc->mNbElement(), 7);
}

// A root of 0 or an identifier that matches nobody is no error: the search succeeds and gives no
// rows, not even a heading.
TEST_F(KLListeAscendanceTest, AListWithoutRootIndividualIsEmpty)
{
    EXPECT_TRUE(ascendance(0).isEmpty());
    EXPECT_TRUE(descendance(987654321).isEmpty());
}

// Only descendants bearing their parent's surname: a child of another
// surname is left out with its own descendants.
TEST_F(KLListeAscendanceTest, TheSurnameLineLeavesOutAChildOfAnotherSurname)
{
    const qint64 autre
        = personne(nom(QStringLiteral("Leroy")), QStringLiteral("Anna"), KLIndividu::kSexeFeminin);
    // Max has no surname and descends from Rémi through Anna only, so he can disappear only along
    // with her.
    const qint64 petit = personne(0, QStringLiteral("Max"), KLIndividu::kSexeMasculin);
    parents(autre, remi, 0);
    parents(petit, autre, 0);
    // With 0 the generations are not cut: Rémi, Théo, Anna, Lou and Max make the five expected
    // below.
    prefs->setFiltreNombreGenerations(0);
    QStringList rows = descendance(remi);
    EXPECT_TRUE(rows.contains(id(autre)));
    EXPECT_TRUE(rows.contains(id(petit)));
    EXPECT_EQ(desc->mNbElement(), 5);
    // Type 1 keeps to the surname: Anna Leroy goes, and Max with her, while Théo and Lou, both
    // Martin, stay.
    prefs->setFiltreTypeDescendance(1);
    rows = descendance(remi);
    EXPECT_EQ(rows, QStringList({ gen(1), id(remi), gen(2), id(theo), gen(3), id(lou) }));
}

// Pélissier numbering: the ranks as letters, small for a daughter, after
// the parent's number, with the bed of a parent of several spouses first;
// the dotted numbering of the same family for comparison.
TEST_F(KLListeAscendanceTest, PelissierNumbersOfTheDescendants)
{
    const qint64 anne
        = personne(nom(QStringLiteral("Martin")), QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    const qint64 odile = personne(0, QStringLiteral("Odile"), KLIndividu::kSexeFeminin);
    const qint64 zoe = personne(0, QStringLiteral("Zoé"), KLIndividu::kSexeFeminin);
    const qint64 paul = personne(0, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    parents(anne, remi, 0);
    // Théo's two unions give him two beds, Lou being of the first and Paul of the second. The call
    // for Lou replaces the link without a mother made in SetUp.
    mariage(theo, odile);
    mariage(theo, zoe);
    parents(lou, theo, odile);
    parents(paul, theo, zoe);
    prefs->setFiltreNombreGenerations(0);
    // Reads column 1 of whichever list desc holds when it is called, so it serves both numberings.
    // A person on two rows would keep only the last number; here each has one row.
    const auto numbers = [&] {
        QMap<qint64, QString> out;
        const KLListeLignes &lignes = desc->mArrayCodesIdResultats();
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            if (!lignes.isGroupRow(row))
                out.insert(lignes.codeIdAt(row), desc->cellule(row, 1, {}, *prefs, QFont()).texte.string());
        }
        return out;
    };
    prefs->setFiltreNumerotationDescendance(1);
    descendance(remi);
    QMap<qint64, QString> pelissier = numbers();
    EXPECT_EQ(pelissier.value(remi), QString());
    // A capital for a son and a small letter for a daughter: Théo, first child, is "A" and Anne,
    // second child, is "b".
    EXPECT_EQ(pelissier.value(theo), QStringLiteral("A"));
    EXPECT_EQ(pelissier.value(anne), QStringLiteral("b"));
    // "A1a" reads as Théo's "A", his union 1, then first child, a daughter. In Paul's "A2B" the
    // union is 2, but the rank goes on to B: children are counted across the unions, not afresh in
    // each.
    EXPECT_EQ(pelissier.value(lou), QStringLiteral("A1a"));
    EXPECT_EQ(pelissier.value(paul), QStringLiteral("A2B"));
    desc->free();
    desc.reset();
    prefs->setFiltreNumerotationDescendance(0);
    descendance(remi);
    const QMap<qint64, QString> pointee = numbers();
    EXPECT_EQ(pointee.value(theo), QStringLiteral("1"));
    EXPECT_EQ(pointee.value(anne), QStringLiteral("2"));
    // In the dotted form the bed comes last, as a letter: Lou is child 1 of the first union,
    // "1.1a", and Paul child 2 of the second, "1.2b".
    EXPECT_EQ(pointee.value(lou), QStringLiteral("1.1a"));
    EXPECT_EQ(pointee.value(paul), QStringLiteral("1.2b"));
}

// The window searches on a worker with a read-only connection of its own:
// the engine's numbering tables and the numbers kept beside the rows come
// back the same.
TEST_F(KLListeAscendanceTest, TheWorkerSearchMatchesTheDirectOne)
{
    // An ancestor with two numbers makes the comparison cover "4++" and "6(4)", which need more
    // than the row's identifier.
    parents(claire, henri, rose);
    numerote();
    const QStringList direct = ascendance(remi);
    const QStringList numbers = numeros(*asc, 0);
    // The rows are emptied so that the comparison below can't pass on what the direct search left
    // behind.
    asc->setMArrayCodesIdResultats({});
    int ends = 0;
    bool ok = false;
    // The handler only notes that the search ended and how. The checks wait until it has run,
    // because lanceRecherche() doesn't hand back the result itself.
    QObject::connect(asc.get(), &KLListe::rechercheDidEnd, asc.get(), [&](bool done) {
        ++ends;
        ok = done;
    });
    asc->lanceRecherche({}, *prefs);
    ASSERT_TRUE(klWaitFor([&] { return ends > 0; }, 10000));
    EXPECT_TRUE(ok) << qPrintable(asc->lastError().detail);
    EXPECT_EQ(asc->mArrayCodesIdResultats().description(), direct);
    EXPECT_EQ(numeros(*asc, 0), numbers);
}

// Pierre and his grandson Théo are confidential: whichever way the people
// filter shows a confidential person in part (1 to 3), his number is left
// out of the number columns of both lists while his row stays; at 0 he is
// numbered like anyone else.
TEST_F(KLListeAscendanceTest, AConfidentialPersonsNumbersAreHiddenWhenThePeopleFilterShowsHimInPart)
{
    sql(QStringLiteral("UPDATE Individus SET Confidentiel = 1 WHERE CodeID IN (?, ?)"), { pierre, theo });
    const QStringList ancetres = { gen(1), id(remi), gen(2), id(pierre), id(claire), gen(3), id(henri),
        id(julie), id(louis), id(rose) };
    // Pierre is the root here, so the confidential persons stand at both ends of his line and Rémi
    // between them shows that others keep their numbers.
    const QStringList descendants = { gen(1), id(pierre), gen(2), id(remi), gen(3), id(theo) };
    const struct {
        int parametre;
        QStringList sosa;
        QStringList sosaDescendants;
        // Théo's Sosa cell is empty even at 0, since he descends from the root person and is no
        // ancestor. His hiding shows in the descendant number instead, "1.1" at 0 and empty from 1
        // to 3. Pierre, as root of that list, has no descendant number in any case, so his hiding
        // shows in the Sosa column.
        QStringList numerosDescendants;
    } cases[] = {
        { 0, { "1", "2", "3", "4", "5", "6", "7" }, { "2", "1", "" }, { "", "1", "1.1" } },
        { 1, { "1", "", "3", "4", "5", "6", "7" }, { "", "1", "" }, { "", "1", "" } },
        { 2, { "1", "", "3", "4", "5", "6", "7" }, { "", "1", "" }, { "", "1", "" } },
        { 3, { "1", "", "3", "4", "5", "6", "7" }, { "", "1", "" }, { "", "1", "" } },
    };
    for (const auto &c : cases) {
        // Names the setting in the message of any failure inside the loop.
        SCOPED_TRACE(c.parametre);
        filtre().parametreIndiConfidentiels = c.parametre;
        EXPECT_EQ(ascendance(remi), ancetres);
        EXPECT_EQ(numeros(*asc, 0), c.sosa);
        EXPECT_EQ(descendance(pierre), descendants);
        EXPECT_EQ(numeros(*desc, 0), c.sosaDescendants);
        EXPECT_EQ(numeros(*desc, 1), c.numerosDescendants);
    }
}

// Claire is Henri's daughter too, so Rémi, the child of her and of Pierre,
// comes twice among Henri's descendants, with Marc, Pierre's other son,
// between his two rows: "+1.1" on the first, "2.1(1.1)" on the other, both
// in the implex style, and each row counts.
TEST_F(KLListeAscendanceTest, AnImplexDescendantShowsPlusOnItsFirstRowAndThatNumberOnTheOther)
{
    parents(claire, henri, rose);
    const qint64 marc = personne(0, QStringLiteral("Marc"), KLIndividu::kSexeMasculin);
    parents(marc, pierre, 0);
    // Rémi is child 1 of Pierre, "1.1", and child 1 of Claire, "2.1". The limit of three
    // generations keeps Théo and Lou, a fourth and a fifth, out of the rows.
    EXPECT_EQ(descendance(henri),
        QStringList(
            { gen(1), id(henri), gen(2), id(pierre), id(claire), gen(3), id(remi), id(marc), id(remi) }));
    EXPECT_EQ(numeros(*desc, 1), QStringList({ "", "1", "2", "+1.1", "1.2", "2.1(1.1)" }));
    // Six rows for five persons.
    EXPECT_EQ(desc->mNbElement(), 6);
    // Rows 6 and 8 are Rémi's, row 7 is Marc's and row 3 Pierre's, the last two appearing once
    // each.
    const struct {
        qsizetype row;
        const char *style;
    } styles[] = { { 6, "styleImplexe" }, { 7, "styleSosa" }, { 8, "styleImplexe" }, { 3, "styleSosa" } };
    for (const auto &s : styles) {
        EXPECT_EQ(
            KLListe::styleIdAt(desc->cellule(s.row, 1, {}, *prefs, QFont()).texte, 0), QLatin1String(s.style))
            << s.row;
    }
}

// The lists' other number column is the individuals' one: column 0 of the
// descendants list gives each person's Sosa number from the de cujus (Henri
// holds 4 and 6, hence "4++" in the implex style), never the descendant
// number; column 1 of the ancestors list stays empty. (Rémi's two rows
// among Henri's descendants are adjacent, so they make one.)
TEST_F(KLListeAscendanceTest, TheOtherNumberColumnOfEachListIsTheIndividualsOne)
{
    // The links change above the root person and this test reads Sosa numbers, so the numbering is
    // made again before the search.
    parents(claire, henri, rose);
    numerote();
    EXPECT_EQ(descendance(henri),
        QStringList({ gen(1), id(henri), gen(2), id(pierre), id(claire), gen(3), id(remi) }));
    EXPECT_EQ(numeros(*desc, 0), QStringList({ "4++", "2", "3", "1" }));
    EXPECT_EQ(KLListe::styleIdAt(desc->cellule(1, 0, {}, *prefs, QFont()).texte, 0),
        QStringLiteral("styleImplexe"));
    EXPECT_EQ(
        KLListe::styleIdAt(desc->cellule(3, 0, {}, *prefs, QFont()).texte, 0), QStringLiteral("styleSosa"));

    ascendance(remi);
    // Seven empty texts, one for each person's row, headings being skipped.
    EXPECT_EQ(numeros(*asc, 1), QStringList(7, QString()));
    EXPECT_EQ(numeros(*asc, 0), QStringList({ "1", "2", "3", "4++", "5", "6(4)", "7" }));
}
