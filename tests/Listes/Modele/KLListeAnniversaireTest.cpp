/*
 * Checks the list that finds events by their day in the year, whatever their year. SetUp writes
 * three persons, a couple and dated events into the fixture's document, then builds the list on
 * it. Each search puts a day, a month and a precision into the shared preferences, initialises the
 * filters from them and runs the query. Expected identifiers come from direct SQL on the
 * JourDeLAnnee column, so the list is compared with the table and not with itself. Cell texts can
 * be read only after a search has given the event a row.
 */
#include "Listes/ListeEvenements/KLListeAnniversaire.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Events on the days around the turn of the year and of February, of
// three persons: Anne (born 1990, living), Paul (born 1800, no death date)
// and Rose (born 1950, died 2000); Paul and Anne are a couple.
class KLListeAnniversaireTest : public KLListeFixture
{
protected:
    // The three births fall on 3 March, day 31 + 29 + 3 = 63 of the year, which lies outside the
    // windows the tests search. Moving them into a window could change the expected counts.
    void SetUp() override
    {
        KLListeFixture::SetUp();
        const qint64 leroy = nom(QStringLiteral("Leroy"));
        anne
            = personne(leroy, QStringLiteral("Anne"), KLIndividu::kSexeFeminin, QStringLiteral("3 MAR 1990"));
        paul = personne(
            leroy, QStringLiteral("Paul"), KLIndividu::kSexeMasculin, QStringLiteral("3 MAR 1800"));
        rose
            = personne(leroy, QStringLiteral("Rose"), KLIndividu::kSexeFeminin, QStringLiteral("3 MAR 1950"));
        // The death date goes straight into Rose's own row, as a day number, so her death adds no
        // row to Evenements.
        sql(QStringLiteral("UPDATE Individus SET MainEventDecesTri = ? WHERE CodeID = ?"),
            { KLDate::sdnFromGedcom(QStringLiteral("1 JAN 2000"), QString()), rose });
        // The dates sit on both sides of each window's edges: 27 December and 5 January just miss
        // the week from 28 December, 31 January and 2 March just miss the month from 1 February.
        // Adding a date inside a window changes the sizes expected below.
        for (const char *date :
            { "27 DEC 1900", "28 DEC 1901", "31 DEC 1902", "1 JAN 1903", "4 JAN 1904", "5 JAN 1905",
                "31 JAN 1905", "1 FEB 1906", "29 FEB 1904", "1 MAR 1907", "2 MAR 1908", "1 MAY 1909" })
            evenement(paul, 16, QString::fromLatin1(date));
        // An event without a date is stored with day 0, so a window that wraps over the turn of
        // the year must start again at 1 to leave it out.
        evenement(paul, 16, QString());
        couple = mariage(paul, anne);
        // The wedding, Anne's event and Rose's event share 10 June in three different years, so
        // one search reaches a union, a living person and a dead one.
        noces = evenement(couple, KLEvenement::kMariageCivil, QStringLiteral("10 JUN 2010"));
        evenement(anne, 16, QStringLiteral("10 JUN 2011"));
        evenement(rose, 16, QStringLiteral("10 JUN 1990"));
        liste = KLListe::create<KLListeAnniversaire>(&doc(), 0);
    }
    void TearDown() override
    {
        // The list was built on the fixture's document, so it is released before the fixture is
        // torn down.
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    // The events found for a day (counted from 1), a month (1 to 12) and a
    // precision.
    QList<qint64> search(int jour, int mois, int precision, const QList<KLListeTri> &tri = {})
    {
        // The preferences count days and months from 0: 28 December is stored as 27 and 11.
        prefs->setFiltreDateJour(jour - 1);
        prefs->setFiltreDateMois(mois - 1);
        prefs->setFiltrePrecisionDate(precision);
        prefs->setFiltreEvenementGroupement(9);
        // The filters take their values from the preferences, so this comes after the setters and
        // before the search.
        liste->initialiseFiltresWithPreferences(*prefs);
        const auto done = liste->executeRecherche(tri, *prefs);
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        QList<qint64> ids = liste->mArrayCodesIdResultats().recordIds();
        // Sorting by identifier lets the result be compared with days() as a set. A test about the
        // order of rows has to read recordIds() from the list itself.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The expected events for a condition on Evenements, read without the list and sorted as
    // search() sorts its own.
    QList<qint64> days(const QString &where)
    {
        QList<qint64> ids = hand(QStringLiteral("SELECT CodeID FROM Evenements WHERE ") + where);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Text of one cell in the event's row. The last search must have found the event, otherwise
    // the row is negative and the expectation fails.
    QString text(qint64 codeID, int type)
    {
        const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(codeID);
        EXPECT_GE(row, 0);
        return liste->stringForCol(type, codeID, 0, row, {}, *prefs, QFont()).string();
    }

    // Identifiers filled by SetUp: three persons, then the union of Paul and Anne, then the
    // wedding event that belongs to that union.
    qint64 anne = 0, paul = 0, rose = 0, couple = 0, noces = 0;
    std::unique_ptr<KLListeAnniversaire> liste;
};

} // namespace

TEST_F(KLListeAnniversaireTest, KindPanesAndCatalogue)
{
    EXPECT_EQ(liste->typeListe(), 5);
    EXPECT_EQ(liste->typeOptions(), 1);
    EXPECT_EQ(liste->mArrayFiltresGauche(), QList<qint64>({ 100, 105 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 102, 5, 107 }));
    QList<int> colonnes;
    for (const KLListeColonneMenu &item : liste->listeColonneToShow()) {
        // Titles and separators of the menu are skipped, so only the order of the real columns is
        // compared.
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            colonnes << item.typeColonne;
    }
    EXPECT_EQ(colonnes, QList<int>({ 0, 1, 2, 3, 11, 4, 5 }));
    const QString prochain = liste->intituleForTypeColonne(11);
    EXPECT_FALSE(prochain.startsWith(QStringLiteral("xxx")));
    EXPECT_FALSE(liste->intituleCourtForTypeColonne(11).startsWith(QStringLiteral("xxx")));
    // Column 11 has a caption of its own in this list, while column 2 keeps the one of the events
    // list.
    EXPECT_NE(prochain, KLListeEvenement(&doc(), 0).intituleForTypeColonne(11));
    EXPECT_EQ(liste->intituleForTypeColonne(2), KLListeEvenement(&doc(), 0).intituleForTypeColonne(2));
}

// The windows of days: the day itself, a week over the turn of the year, a
// month from 1 February (29 days), and day 31 of a short month.
TEST_F(KLListeAnniversaireTest, WindowsOfDays)
{
    // Days are numbered as if every year had 29 February: 28 December is 335 + 28 = 363, even in
    // 1901. A window includes both ends, so 363 with a width of 7 runs to 370, which wraps to 370
    // - 366 = 4. A day past the end of its month runs on into the next: 31 February is 31 + 31 =
    // 62, the number of 2 March. Precision 9 gives a width of 0, like precision 0.
    const struct {
        int jour, mois, precision;
        int debut, largeur;
        QString where;
    } cases[] = {
        { 28, 12, 0, 363, 0, "JourDeLAnnee = 363" },
        { 28, 12, 1, 363, 7, "((JourDeLAnnee BETWEEN 363 AND 366) OR JourDeLAnnee BETWEEN 1 AND 4)" },
        { 1, 2, 2, 32, 29, "JourDeLAnnee BETWEEN 32 AND 61" },
        { 31, 2, 0, 62, 0, "JourDeLAnnee = 62" },
        { 31, 4, 0, 122, 0, "JourDeLAnnee = 122" },
        { 1, 1, 2, 1, 31, "JourDeLAnnee BETWEEN 1 AND 32" },
        { 27, 12, 9, 362, 0, "JourDeLAnnee = 362" },
    };
    for (const auto &c : cases) {
        // The search comes first because it sets the preferences from which the start and the
        // width are then computed.
        const QList<qint64> found = search(c.jour, c.mois, c.precision);
        EXPECT_EQ(KLListeAnniversaire::jourDansLAnnee(*prefs), c.debut) << c.jour << "/" << c.mois;
        EXPECT_EQ(KLListeAnniversaire::largeurFenetre(*prefs), c.largeur) << c.jour << "/" << c.mois;
        EXPECT_EQ(found, days(c.where)) << c.jour << "/" << c.mois << " " << c.precision;
        // Without this, a window that matched nothing on both sides would pass.
        EXPECT_FALSE(found.isEmpty()) << c.jour << "/" << c.mois;
    }
    // The week from 28 December: four days of December and four of January,
    // never the undated event.
    EXPECT_EQ(search(28, 12, 1).size(), 4);
    EXPECT_TRUE(days(QStringLiteral("JourDeLAnnee = 0")).size() == 1);
    // The month from 1 February: 1 February, 29 February and 1 March.
    EXPECT_EQ(search(1, 2, 2).size(), 3);
}

TEST_F(KLListeAnniversaireTest, SortsThroughTheYearWhateverTheYear)
{
    // The four events date from 1901 to 1904, with the December ones first. Sorting by full date
    // would give 363, 366, 1, 4; sorting by day of the year puts January first, even though the
    // window opens in December.
    search(28, 12, 1, { { QStringLiteral("1"), true } });
    QList<qint64> ordre;
    for (qint64 id : liste->mArrayCodesIdResultats().recordIds())
        ordre
            << hand(QStringLiteral("SELECT JourDeLAnnee FROM Evenements WHERE CodeID = %1").arg(id)).value(0);
    EXPECT_EQ(ordre, QList<qint64>({ 1, 4, 363, 366 }));
    search(28, 12, 1, { { QStringLiteral("1"), false } });
    EXPECT_EQ(hand(QStringLiteral("SELECT JourDeLAnnee FROM Evenements WHERE CodeID = %1")
                       .arg(liste->mArrayCodesIdResultats().recordIds().value(0)))
                  .value(0),
        366);
}

TEST_F(KLListeAnniversaireTest, LivingPersonsOnlyWhenAsked)
{
    // 10 June is day 31 + 29 + 31 + 30 + 31 + 10 = 162.
    const QList<qint64> juin = days(QStringLiteral("JourDeLAnnee = 162"));
    ASSERT_EQ(juin.size(), 3);
    EXPECT_EQ(search(10, 6, 0), juin);
    prefs->setIsOnlyIndiSupposesVivants(true);
    // Rose is dead and Paul too old to be alive: Anne's events remain, the
    // union's through her.
    EXPECT_EQ(search(10, 6, 0),
        days(QStringLiteral("JourDeLAnnee = 162 AND CodeProprietaire IN (%1, %2)").arg(anne).arg(couple)));
    EXPECT_EQ(search(10, 6, 0).size(), 2);
}

// The people filter of the settings changes nothing here, and a union's row
// shows both spouses.
TEST_F(KLListeAnniversaireTest, ThePeopleFilterIsIgnored)
{
    // Paul, who owns the events around the new year, is made confidential and marked, and the
    // settings below would leave him out if the list applied them. The Sosa numbers 2 and 3 serve
    // the cell texts further down.
    sql(QStringLiteral("UPDATE Individus SET Confidentiel = 1, Marque = 1 WHERE CodeID = ?"), { paul });
    sql(QStringLiteral(
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (?, 2, ?), (?, 3, ?)"),
        { paul, doc().deCujusID(), anne, doc().deCujusID() });
    filtre().withIndiConfidentiels = false;
    filtre().withIndiMarques = false;
    filtre().withMoinsDeXAns = false;
    prefs->setFiltreDonneesPrivees(false);
    prefs->setIsLimitationPatronyme(true);
    prefs->setFiltreLimitationPatronymeCodeID(999);
    EXPECT_EQ(search(28, 12, 1).size(), 4);
    for (const KLFiltre &f : liste->filtres())
        EXPECT_TRUE(f.getTypeFiltre() == 212 || f.getTypeFiltre() == 204) << f.getTypeFiltre();

    // Brings the wedding into the results, since text() needs its row.
    search(10, 6, 0);
    const QString lui = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LUI_CAP_2PTS"));
    const QString elle = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ELLE_CAP_2PTS"));
    EXPECT_EQ(text(noces, 5), QStringLiteral("%1 2, %2 3").arg(lui, elle));
    // Column 6 gives each spouse's age at the wedding: 2010 - 1800 = 210 for Paul and 2010 - 1990
    // = 20 for Anne, both birthdays in March having passed by June.
    EXPECT_EQ(text(noces, 6), QStringLiteral("%1 210, %2 20").arg(lui, elle));
    // Today is 15 June 2024: the wedding of 10 June 2010 turns 15 next year.
    EXPECT_EQ(text(noces, 11), QStringLiteral("15"));
    // On 8 June the anniversary is still to come this year, hence 2024 - 2010 = 14.
    KLDate::setAujourdhui(QDate(2024, 6, 8));
    EXPECT_EQ(text(noces, 11), QStringLiteral("14"));
}
