/*
 * Exercises the part common to the individual lists: rows, cell texts, filters and column chooser,
 * over people created in a family file. A test either runs the search and reads cells by row, or
 * skips it and asks for a person's cell by identifier. Both ways end in the same list object and
 * read the shared preferences at each call, so a test changes a setting and simply asks again.
 * Expected texts come mostly from the person's own formatting methods rather than from literals.
 */
#include "Listes/KLListeIndividu.h"

#include "Database/Requetes/Requester/KLRequester.h"
#include "KLListeFixture.h"

#include <gtest/gtest.h>

namespace
{

// The individual lists' common part, searched in the engine's order.
class KLListeIndividuEssai : public KLListeIndividu
{
public:
    KLListeIndividuEssai(MyDocument *document, qint64 racine)
        : KLListeIndividu(document, racine)
    {
    }
    int typeListe() const override { return 2; }
};

// Holds one list over the fixture's document, made anew for each test with 0 as its root.
class KLListeIndividuTest : public KLListeFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the list is built on the document that it creates.
        KLListeFixture::SetUp();
        liste = KLListe::create<KLListeIndividuEssai>(&doc(), 0);
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the list is freed while its pointer is still set, and is
        // gone before the base takes down the document it was built on.
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    // Reads by row, so the search must have run; the columns shown matter because they decide how
    // many rows a person takes.
    QString text(int type, qsizetype row, const QList<int> &colonnes)
    {
        return liste->cellule(row, type, colonnes, *prefs, QFont()).texte.string();
    }
    // Reads by person with repeat index 0 and the asked column as the only one shown. It needs no
    // search, so it also works for people added or changed since.
    QString textOf(int type, qint64 codeID)
    {
        return liste->stringForCol(type, codeID, 0, 0, { type }, *prefs, QFont()).string();
    }
    std::unique_ptr<KLListeIndividuEssai> liste;
};

} // namespace

// With a union column shown, Jean takes three rows and each wife one, 3 + 1 + 1 + 1 = 6; without
// it, the four persons take four rows.
TEST_F(KLListeIndividuTest, ThreeUnionsGiveThreeRowsOnlyWhileAUnionColumnIsShown)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 jean = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
    const qint64 anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
    const qint64 rose = personne(martin, QStringLiteral("Rose"), KLIndividu::kSexeFeminin);
    const qint64 lise = personne(martin, QStringLiteral("Lise"), KLIndividu::kSexeFeminin);
    mariage(jean, anne);
    mariage(jean, rose);
    mariage(jean, lise);
    // The filters are set up from the preferences before the search runs.
    liste->initialiseFiltresWithPreferences(*prefs);
    ASSERT_TRUE(liste->executeRecherche({}, *prefs).ok());
    EXPECT_EQ(liste->mNbElement(), 4);

    const QList<int> sansUnion = { 3, 4, 32 };
    const QList<int> avecConjoint = { 3, 11, 32 };
    // Counted after the search, so that any statement added by the two layouts below would show as
    // a difference.
    const qsizetype statements = liste->getRequester()->executedStatements().size();
    const KLListeLignes &courtes = liste->arrayOfResultats(sansUnion);
    EXPECT_EQ(courtes.recordIds().count(jean), 1);
    EXPECT_EQ(courtes.size(), 4);
    const KLListeLignes &longues = liste->arrayOfResultats(avecConjoint);
    ASSERT_EQ(longues.recordIds().count(jean), 3);
    EXPECT_EQ(longues.size(), 6);
    // Switching between the two needed no new search.
    EXPECT_EQ(liste->getRequester()->executedStatements().size(), statements);

    // As Jean has exactly three rows and the two after this one are his, his rows are adjacent and
    // this is the first, which the loop below relies on.
    const qsizetype first = longues.indexOfRecord(jean);
    EXPECT_EQ(longues.codeIdAt(first + 1), jean);
    EXPECT_EQ(longues.codeIdAt(first + 2), jean);
    KLIndividu j(jean, &doc());
    EXPECT_EQ(text(3, first, avecConjoint), liste->attributedStringForIndividu(&j, *prefs, QFont()).string());
    // Later rows carry the union's number in place of the name: the offset counts from 0 and the
    // label from 1, so offset 1 gives Union 2.
    EXPECT_EQ(text(3, first + 1, avecConjoint), QStringLiteral("     Union 2"));
    EXPECT_EQ(text(3, first + 2, avecConjoint), QStringLiteral("     Union 3"));
    // The order of this list fixes which spouse each of the rows must show.
    const QList<qint64> conjoints = j.conjoints();
    ASSERT_EQ(conjoints.size(), 3);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        KLIndividu conjoint(conjoints.at(r), &doc());
        const KLListeCellule cell = liste->cellule(first + r, 11, avecConjoint, *prefs, QFont());
        EXPECT_EQ(
            cell.texte.string(), liste->attributedStringForIndividu(&conjoint, *prefs, QFont()).string());
        // The hint must lead to the spouse shown in the cell, not to Jean, whose row it is.
        EXPECT_EQ(cell.hintCodeID, conjoints.at(r));
        // The note image on the first row only.
        EXPECT_EQ(liste->cellule(first + r, 32, avecConjoint, *prefs, QFont()).showImage, r == 0);
    }
    // Printing asks for the spouse of each repeat index.
    KLIndividu second(conjoints.at(1), &doc());
    EXPECT_EQ(liste->stringForCol(11, jean, 1, 0, { 11 }, *prefs, QFont()).string(),
        liste->attributedStringForIndividu(&second, *prefs, QFont()).string());
    // Three spouses have indexes 0 to 2, so 3 is just past the end and must give an empty text.
    EXPECT_TRUE(liste->stringForCol(11, jean, 3, 0, { 11 }, *prefs, QFont()).isEmpty());
    // A person without union has one row and empty union cells.
    const qint64 seul = personne(martin, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
    // Paul was created after the search and is in none of its rows, hence the reading by
    // identifier.
    EXPECT_TRUE(textOf(11, seul).isEmpty());
    EXPECT_TRUE(textOf(12, seul).isEmpty());
}

TEST_F(KLListeIndividuTest, ConfidentialPersonsFollowTheFourDisplays)
{
    const qint64 martin = nom(QStringLiteral("Martin"));
    const qint64 id = personne(
        martin, QStringLiteral("Jean Pierre"), KLIndividu::kSexeMasculin, QStringLiteral("12 MAR 1873"));
    // Set directly in the row before the person is loaded below; the assertion on confidentiel
    // confirms that it was read back.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Confidentiel = 1, Profession = 'Tailor' WHERE CodeID = ?"),
        { id }));
    KLIndividu p(id, &doc());
    ASSERT_TRUE(p.confidentiel());
    const QString label = QStringLiteral("Confidential");
    struct Case {
        int parametre;
        QString name;
        bool details;
    } cases[] = {
        { 0,
            p.attStrNomWithFontSize(10, prefs->formatNomPrenom(), false, false, prefs->formatPrenom(), false)
                .string(),
            true },
        { 1, p.strNom() + QLatin1Char(' ') + label, false },
        { 2, p.strNom() + QLatin1Char(' ') + p.strPrenomWithFormat(1, false), false },
        { 3, label, false },
    };
    // Only setting 0 keeps columns 4, 16 and 30; the other three empty them, whatever they leave
    // of the name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parametre);
        filtre().parametreIndiConfidentiels = c.parametre;
        EXPECT_EQ(textOf(3, id), c.name);
        EXPECT_EQ(textOf(4, id).isEmpty(), !c.details);
        EXPECT_EQ(textOf(16, id).isEmpty(), !c.details);
        EXPECT_EQ(textOf(30, id).isEmpty(), !c.details);
        // The sex and the note stay.
        EXPECT_EQ(textOf(2, id), QStringLiteral("M"));
        // Empty in all four cases, since the note is shown by an image and not by text.
        EXPECT_EQ(textOf(32, id), QString());
    }
}

// Only the birth event is private here, not the person. Column 8 must be hidden with it, as an age
// beside a death date would give the birth away.
TEST_F(KLListeIndividuTest, APrivateBirthIsHiddenUnlessPrivateDataAreShown)
{
    const qint64 id = personne(nom(QStringLiteral("Martin")), QStringLiteral("Jean"),
        KLIndividu::kSexeMasculin, QStringLiteral("1 JAN 1850"), true);
    const qint64 deces = evenement(id, KLEvenement::kDeces, QStringLiteral("1 JAN 1900"));
    // The helper links only the birth as a main event, so the death has to be linked by hand.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET CodeMainEventDeces = ? WHERE CodeID = ?"), { deces, id }));
    prefs->setFiltreDonneesPrivees(false);
    EXPECT_TRUE(textOf(4, id).isEmpty());
    EXPECT_TRUE(textOf(5, id).isEmpty());
    EXPECT_TRUE(textOf(8, id).isEmpty());
    EXPECT_FALSE(textOf(6, id).isEmpty());
    prefs->setFiltreDonneesPrivees(true);
    EXPECT_FALSE(textOf(4, id).isEmpty());
    // From 1 January 1850 to 1 January 1900 makes 50.
    EXPECT_EQ(textOf(8, id), QStringLiteral("50"));
}

TEST_F(KLListeIndividuTest, DatesTakeTheSymbolStyleOfTheSettings)
{
    struct Case {
        bool withSymbole;
        qint64 format;
        // Format 5 gives the same style as 0. Without symbols the style is 3, even with format 1,
        // which would give 6 with them.
        int style;
    } cases[] = { { true, 0, 2 }, { true, 1, 6 }, { true, 5, 2 }, { false, 1, 3 } };
    const qint64 id
        = personne(0, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("ABT 1850"));
    KLIndividu p(id, &doc());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        prefs->setOptionDateWithSymbole(c.withSymbole);
        prefs->setOptionFormatSymboleGenealogique(c.format);
        EXPECT_EQ(KLListeIndividu::symboleDate(*prefs), c.style);
        // The approximate date is formatted by the person with the expected style, so the cell
        // must pass on both that style and the date format of the preferences.
        EXPECT_EQ(textOf(4, id), p.strDateNaissanceWithFormat(prefs->formatDate(), true, false, c.style));
    }
}

TEST_F(KLListeIndividuTest, FiltersAndPanesOfAListOverASetLeaveThePeopleFilterOut)
{
    // With all four switches off the full list has five filters; the same settings stay in force
    // for the list over a set, so what disappears there is due to the set alone.
    filtre().withIndiSecondaires = false;
    filtre().withIndiMarques = false;
    filtre().withIndiConfidentiels = false;
    filtre().withMoinsDeXAns = false;
    liste->initialiseFiltresWithPreferences(*prefs);
    QList<int> types;
    for (const KLFiltre &f : liste->filtres())
        types.append(f.getTypeFiltre());
    EXPECT_EQ(types, QList<int>({ 10, 5, 3, 4, 9 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 1, 3 }));

    // No person is created and no search runs: the identifiers only turn this into a list over a
    // set. The filters are then initialised again, leaving type 10 alone and pane 3 without pane
    // 1.
    liste->makeListeWithIndiInArray({ 1, 2 });
    liste->initialiseFiltresWithPreferences(*prefs);
    ASSERT_EQ(liste->filtres().size(), 1);
    EXPECT_EQ(liste->filtres().at(0).getTypeFiltre(), 10);
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 3 }));
}

TEST_F(KLListeIndividuTest, TheColumnChooserListsTheFieldsInUse)
{
    const QList<KLListeColonneMenu> menu = liste->listeColonneToShow();
    QList<int> types;
    int titres = 0;
    for (const KLListeColonneMenu &item : menu) {
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            types.append(item.typeColonne);
        titres += item.sorte == KLListeColonneMenu::Sorte::Titre;
    }
    EXPECT_EQ(titres, 5);
    // Only the first ten columns are pinned, in order; later ones may change without failing here,
    // except that column 1 must not appear anywhere.
    EXPECT_EQ(types.mid(0, 10), QList<int>({ 0, 17, 2, 3, 16, 18, 29, 30, 31, 32 }));
    EXPECT_FALSE(types.contains(1));
    EXPECT_EQ(liste->intituleCourtForTypeColonne(3), QStringLiteral("Name"));
    EXPECT_EQ(liste->intituleForTypeColonne(4), QStringLiteral("Date of birth"));
    // A type without a title gives an empty text.
    EXPECT_TRUE(liste->intituleForTypeColonne(37).isEmpty());
}
