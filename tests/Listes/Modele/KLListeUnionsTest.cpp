/*
 * Runs the union list against a small database whose rows are known, and checks its searches,
 * groups, sort orders, cells and filters. The fixture inserts persons, places and unions by SQL
 * and then creates the list; search() puts the grouping into the preferences, sets up the filters
 * from them, runs the search directly and returns the result rows as text. In that text a bare
 * number is a union, "#-501" the group row of place 501 and "[text]" a group row with a caption.
 * Cells are asked for by row, so a search has to come before them. Expected values are either
 * written out or read from the same database by hand-written SQL.
 */
#include "Listes/ListeUnions/KLListeUnions.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLLieu.h"
#include "KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

// Five unions of six persons:
//   u1 Jean Martin & Marie Durand, 1 May 1850, Paris (Seine), a marriage
//   u2 Luc Durand & Eve Leroy, 1 June 1899, Paris (Lamar), a marriage
//   u3 Jean Martin & Eve Leroy, undated, Lyon, another union type
//   u4 Luc Durand & Anne Leroy, 1 January 1900, no place, a marriage
//   u5 Paul Leroy & nobody, 1 January 1880, Lyon
// Jean carries two Sosa numbers of the root person (an implex ancestor).
class KLListeUnionsTest : public KLListeFixture
{
protected:
    // The order matters: the base fixture comes first because the helpers write into its document,
    // the persons come before the unions that take their ids, and the list is created once the
    // rows are in place.
    void SetUp() override
    {
        KLListeFixture::SetUp();
        const qint64 martin = nom(QStringLiteral("Martin"));
        const qint64 durand = nom(QStringLiteral("Durand"));
        const qint64 leroy = nom(QStringLiteral("Leroy"));
        jean = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = personne(durand, QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        luc = personne(durand, QStringLiteral("Luc"), KLIndividu::kSexeMasculin);
        eve = personne(leroy, QStringLiteral("Eve"), KLIndividu::kSexeFeminin);
        anne = personne(leroy, QStringLiteral("Anne"), KLIndividu::kSexeFeminin);
        paul = personne(leroy, QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        // The place ids are fixed so that tests can name group rows such as "#-501" directly. The
        // two Paris rows share the same town in both columns and differ only by department and
        // country; the UCD columns hold the text in capitals without accents, as in Rhône and
        // RHONE.
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Departement, DepartementUCD, Pays, PaysUCD) VALUES "
            "(501, 'Paris', 'PARIS', 'Seine', 'SEINE', 'France', 'FRANCE'), "
            "(502, 'Paris', 'PARIS', 'Lamar', 'LAMAR', 'USA', 'USA'), "
            "(503, 'Lyon', 'LYON', 'Rhône', 'RHONE', 'France', 'FRANCE')"));
        u1 = couple(jean, marie, QStringLiteral("1 MAY 1850"), 501, 1);
        u2 = couple(luc, eve, QStringLiteral("1 JUN 1899"), 502, 1);
        // The empty date gives this union a sort key of 0, which is how the undated case is told
        // apart in the queries below.
        u3 = couple(jean, eve, QString(), 503, 2);
        u4 = couple(luc, anne, QStringLiteral("1 JAN 1900"), 0, 1);
        // With 0 as the wife, this union fails the condition Epouse > 0 and so must stay out of
        // the results, although it has a date and a place.
        u5 = couple(paul, 0, QStringLiteral("1 JAN 1880"), 503, 1);
        // Two rows for one person mean that a plain join on NumerosSosa would return u1 and u3
        // twice, which the tests on sorting and grouping would notice.
        sql(QStringLiteral("INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (%1, 2, %2), "
                           "(%1, 6, %2)")
                .arg(jean)
                .arg(doc().deCujusID()));
        liste = KLListe::create<KLListeUnions>(&doc(), 0);
    }
    // The list was created on the fixture's document, so it is released and destroyed before the
    // base class takes that document down.
    void TearDown() override
    {
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    // A union with its main marriage event (dated or not, at a place or
    // not) and its type.
    qint64 couple(qint64 epoux, qint64 epouse, const QString &date, qint64 lieu, int type)
    {
        const qint64 u = mariage(epoux, epouse);
        const qint64 e = evenement(u, KLEvenement::kMariageCivil, date);
        // Dated events are keyed by their serial day number, undated ones by 0.0. The tests count
        // on 0 meaning "no date", both for the undated group and for the undated row that comes
        // last.
        const double tri = date.isEmpty() ? 0.0 : double(KLDate::sdnFromGedcom(date, QString()));
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = ?, DateTri = ? WHERE CodeID = ?"),
            { lieu, tri, e });
        // The sort key is stored twice, on the event and on the union. The hand-written queries
        // read dates from Unions and places from Evenements, so both rows have to describe the
        // same marriage.
        sql(QStringLiteral(
                "UPDATE Unions SET CodeMainEventMariage = ?, MainEventMariageTri = ?, TypeUnion = ?, "
                "TypeUnionUCD = ? WHERE CodeID = ?"),
            { e, tri, type, KLStringCat::stringUCD(KLUnion::strAdjForTypeUnion(type)), u });
        return u;
    }
    // The grouping is 0 for the union type, 1 for the place, 2 for the date and 3 for no groups at
    // all. The place level in lieu matters for grouping 1: 0 groups by the whole place and 1 by
    // department. Sort keys are column numbers written as text, each with true for ascending.
    QStringList search(qint64 groupement, const QList<KLListeTri> &tri = {}, qint64 lieu = 0)
    {
        prefs->setFiltreUnionGroupement(groupement);
        prefs->setFiltreGroupementLieu(lieu);
        // The filters are set from the preferences before the search is run, so a preference
        // changed by a test must be in place when search() is called.
        liste->initialiseFiltresWithPreferences(*prefs);
        const auto done = liste->executeRecherche(tri, *prefs);
        // A failed search is reported with its detail but does not stop the helper, so callers
        // that index into the rows assert the size first.
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return liste->mArrayCodesIdResultats().description();
    }
    static QString id(qint64 codeID) { return QString::number(codeID); }
    static QString caption(const QString &text) { return QLatin1Char('[') + text + QLatin1Char(']'); }
    QStringList ids(const QList<qint64> &codeIDs)
    {
        QStringList out;
        for (qint64 codeID : codeIDs)
            out << id(codeID);
        return out;
    }

    qint64 jean = 0, marie = 0, luc = 0, eve = 0, anne = 0, paul = 0;
    qint64 u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0;
    std::unique_ptr<KLListeUnions> liste;
};

} // namespace

TEST_F(KLListeUnionsTest, KindPanesAndCatalogue)
{
    // The filter test creates its own preferences with the same two numbers, 6 and 1.
    EXPECT_EQ(liste->typeListe(), 6);
    EXPECT_EQ(liste->typeOptions(), 1);
    EXPECT_EQ(liste->mArrayFiltresGauche(), QList<qint64>({ 200, 5 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 101, 103 }));
    // Column types run from 0 to 11. The last check in the loop catches a title that comes back as
    // its raw localisation key instead of a text.
    for (int type = 0; type <= 11; ++type) {
        EXPECT_TRUE(liste->canDoTriOnTableColumn(type)) << type;
        EXPECT_FALSE(liste->intituleForTypeColonne(type).isEmpty()) << type;
        EXPECT_FALSE(liste->intituleCourtForTypeColonne(type).isEmpty()) << type;
        EXPECT_NE(liste->intituleForTypeColonne(type), QStringLiteral("KLLOC_LISTES_COLONNE_UNION_TYPE"));
    }
    // The values just outside the range on both sides must give a refusal and empty titles, not a
    // failure.
    for (int type : { -1, 12 }) {
        EXPECT_FALSE(liste->canDoTriOnTableColumn(type));
        EXPECT_TRUE(liste->intituleForTypeColonne(type).isEmpty());
        EXPECT_TRUE(liste->intituleCourtForTypeColonne(type).isEmpty());
    }
    // Entries that are neither a column nor a title are passed over. The columns must come in
    // numeric order without a gap or a repeat.
    QList<int> colonnes;
    QStringList titres;
    for (const KLListeColonneMenu &item : liste->listeColonneToShow()) {
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            colonnes << item.typeColonne;
        else if (item.sorte == KLListeColonneMenu::Sorte::Titre)
            titres << item.titre;
    }
    EXPECT_EQ(colonnes, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(titres.size(), 3);
}

// Whatever the grouping, a union with one spouse is never listed, every
// couple comes once (Jean's two Sosa numbers do not bring his unions back),
// and the count is of unions, not of group rows.
TEST_F(KLListeUnionsTest, EveryGroupingListsEachCoupleOnce)
{
    const qint64 couples
        = hand(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE Epoux > 0 AND Epouse > 0")).at(0);
    // This pins the data itself: five unions less u5 leave four. If the fixture gains a couple,
    // the test stops here and not in the middle of the cases.
    ASSERT_EQ(couples, 4);
    // Each case is a grouping, a place level and a sort column. Column 6, the husband's Sosa
    // number, is the delicate one, since Jean has two numbers to sort on.
    const struct {
        qint64 groupement, lieu;
        QString tri;
    } cases[] = { { 0, 0, "1" }, { 1, 0, "1" }, { 1, 1, "2" }, { 1, 2, "7" }, { 1, 3, "6" }, { 1, 7, "9" },
        { 2, 0, "6" }, { 3, 0, "9" }, { 3, 0, "7" } };
    for (const auto &c : cases) {
        search(c.groupement, { { c.tri, true } }, c.lieu);
        // recordIds() leaves out the group rows, and mNbElement() must do the same: grouped by
        // whole place the result has eight rows but still counts four unions.
        QList<qint64> found = liste->mArrayCodesIdResultats().recordIds();
        EXPECT_EQ(liste->mNbElement(), couples) << c.groupement << " " << c.lieu << " " << qPrintable(c.tri);
        // The order differs from case to case, so the ids are sorted before they are compared with
        // the ascending list u1 to u4.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, QList<qint64>({ u1, u2, u3, u4 })) << c.groupement << " " << qPrintable(c.tri);
    }
}

TEST_F(KLListeUnionsTest, WithoutSortOrderUnionsComeByDateUndatedLast)
{
    // In SQL the test "MainEventMariageTri = 0" yields 0 for a dated union and 1 for an undated
    // one. Sorting on it first sends u3 to the end, where its key of 0 alone would put it first.
    const QStringList expected
        = ids(hand(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux > 0 AND Epouse > 0 "
                                  "ORDER BY MainEventMariageTri = 0, MainEventMariageTri")));
    EXPECT_EQ(search(3), expected);
    // The order is also written out, so that the query and the list cannot agree on a wrong one:
    // 1850, 1899, 1900, then undated.
    EXPECT_EQ(expected, ids({ u1, u2, u4, u3 }));
    // Descending on the date column keeps the undated last.
    EXPECT_EQ(search(3, { { QStringLiteral("1"), false } }), ids({ u4, u2, u1, u3 }));
}

TEST_F(KLListeUnionsTest, TwoTownsOfOneNameGiveTwoGroups)
{
    const QStringList rows = search(1, { { QStringLiteral("1"), true } }, 0);
    // Lyon, then Paris (Seine) and Paris (Lamar) in place order, then the
    // union without a place under an empty caption.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.at(0), QStringLiteral("#-503"));
    EXPECT_EQ(rows.at(1), id(u3));
    // Which Paris comes first is left open, so the two group rows are compared as a set and each
    // union is then looked for just below its own group.
    EXPECT_EQ(QSet<QString>({ rows.at(2), rows.at(4) }), QSet<QString>({ "#-501", "#-502" }));
    EXPECT_EQ(rows.at(rows.indexOf(QStringLiteral("#-501")) + 1), id(u1));
    EXPECT_EQ(rows.at(rows.indexOf(QStringLiteral("#-502")) + 1), id(u2));
    EXPECT_EQ(rows.mid(6), QStringList({ caption(QString()), id(u4) }));
    const qsizetype groupe = rows.indexOf(QStringLiteral("#-501"));
    EXPECT_TRUE(liste->isGroupRow(groupe, {}));
    // A place group row holds only the place id; its caption is built on request, in the place
    // format of the preferences.
    EXPECT_EQ(liste->intituleGroupe(groupe, {}, *prefs),
        KLLieu(501, &doc()).strLieuWithFormat(prefs->formatLieu(), 0));
    EXPECT_EQ(liste->intituleGroupe(rows.indexOf(QStringLiteral("#-502")), {}, *prefs),
        KLLieu(502, &doc()).strLieuWithFormat(prefs->formatLieu(), 0));

    // By department, two captions for the two Paris.
    EXPECT_EQ(search(1, { { QStringLiteral("1"), true } }, 1),
        QStringList({ caption(QStringLiteral("Lamar")), id(u2), caption(QStringLiteral("Rhône")), id(u3),
            caption(QStringLiteral("Seine")), id(u1), caption(QString()), id(u4) }));
}

TEST_F(KLListeUnionsTest, TypeAndDateGroupsInsideWhichTheUserOrderApplies)
{
    // This local name hides the fixture's mariage() helper for the rest of the test.
    const QString mariage = KLUnion::strAdjForTypeUnion(1);
    const QString autre = KLUnion::strAdjForTypeUnion(2);
    // The descending date order works inside a group and does not mix the groups: u4 (1900), u2
    // (1899) and u1 (1850) stay together under their caption. Two captions and four unions make
    // six rows.
    const QStringList rows = search(0, { { QStringLiteral("1"), false } });
    ASSERT_EQ(rows.size(), 6);
    const QStringList groupeMariage = { caption(mariage), id(u4), id(u2), id(u1) };
    const QStringList groupeAutre = { caption(autre), id(u3) };
    // The test accepts either order of the two type groups, but the rows inside each are fixed.
    EXPECT_TRUE(rows == groupeMariage + groupeAutre || rows == groupeAutre + groupeMariage)
        << qPrintable(rows.join(' '));

    // Periods of 100 years, the undated under the last caption.
    prefs->setFiltreGroupementDate(4);
    const KLListeIntitulesDates intitules = KLListeIntitulesDates::localises();
    // u2 (June 1899) and u4 (January 1900) are only months apart but fall on either side of the
    // period limit. Column 10 is the wife's name, so inside the first period Durand Marie (u1)
    // comes before Leroy Eve (u2).
    EXPECT_EQ(search(2, { { QStringLiteral("10"), true } }),
        QStringList({ caption(intitules.intitulePeriode(1800, 1899)), id(u1), id(u2),
            caption(intitules.intitulePeriode(1900, 1999)), id(u4), caption(intitules.inconnues), id(u3) }));
}

TEST_F(KLListeUnionsTest, SortsOnTheHusbandsNameAndSosaNumber)
{
    // Husbands Durand Luc (u2, u4), Martin Jean (u1, u3); inside a name the
    // date order of the engine is not promised, so compare as sets.
    const QStringList rows = search(3, { { QStringLiteral("7"), true } });
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(QSet<QString>({ rows.at(0), rows.at(1) }), QSet<QString>({ id(u2), id(u4) }));
    const QStringList desc = search(3, { { QStringLiteral("7"), false } });
    EXPECT_EQ(QSet<QString>({ desc.at(0), desc.at(1) }), QSet<QString>({ id(u1), id(u3) }));
    // Jean's unions first on his Sosa number, each once.
    const QStringList sosa = search(3, { { QStringLiteral("6"), true } });
    EXPECT_EQ(QSet<QString>({ sosa.at(0), sosa.at(1) }), QSet<QString>({ id(u1), id(u3) }));
    // If each Sosa number brought its own row there would be six here: u1 and u3 twice, u2 and u4
    // once.
    EXPECT_EQ(sosa.size(), 4);
}

TEST_F(KLListeUnionsTest, CellsShowTheUnionAndItsSpouses)
{
    search(3, { { QStringLiteral("1"), true } });
    const QFont font;
    const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(u1);
    // The row is used as an index in the calls that follow, so the test stops here if u1 is not
    // among the results.
    ASSERT_GE(row, 0);
    EXPECT_EQ(liste->cellule(row, 0, {}, *prefs, font).texte.string(), KLUnion::strAdjForTypeUnion(1));
    EXPECT_TRUE(liste->cellule(row, 1, {}, *prefs, font).texte.string().contains(QStringLiteral("1850")));
    EXPECT_TRUE(liste->cellule(row, 2, {}, *prefs, font).texte.string().contains(QStringLiteral("Paris")));
    EXPECT_EQ(liste->cellule(row, 3, {}, *prefs, font).texte.string(), QStringLiteral("0"));
    const KLListeCellule epoux = liste->cellule(row, 7, {}, *prefs, font);
    EXPECT_TRUE(epoux.texte.string().contains(QStringLiteral("Jean")));
    // The cell carries the id of the spouse it shows, and the style at its first character follows
    // that person's sex.
    EXPECT_EQ(epoux.hintCodeID, jean);
    EXPECT_EQ(KLListe::styleIdAt(epoux.texte, 0), QStringLiteral("styleHomme"));
    const KLListeCellule epouse = liste->cellule(row, 10, {}, *prefs, font);
    EXPECT_EQ(epouse.hintCodeID, marie);
    EXPECT_EQ(KLListe::styleIdAt(epouse.texte, 0), QStringLiteral("styleFemme"));
    // The note column: a check box in the window, "x" in print.
    const KLListeCellule note = liste->cellule(row, 5, {}, *prefs, font);
    EXPECT_TRUE(note.showImage);
    EXPECT_FALSE(note.etat);
    // u1 has no note, so its printed text is empty. Column 12 lies past the last column and must
    // give an empty text as well.
    EXPECT_TRUE(liste->stringForCol(5, u1, 0, row, {}, *prefs, font).string().isEmpty());
    EXPECT_TRUE(liste->stringForCol(12, u1, 0, row, {}, *prefs, font).string().isEmpty());

    // A spouse the people filter would leave out still shows by name.
    sql(QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = ?"), { marie });
    filtre().withIndiMarques = false;
    // Marie's cell was already read above. The cache is emptied so that the next read goes by the
    // changed mark and filter.
    liste->viderCache();
    EXPECT_TRUE(liste->cellule(row, 10, {}, *prefs, font).texte.string().contains(QStringLiteral("Marie")));
}

TEST_F(KLListeUnionsTest, TheWorkerSearchMatchesTheDirectOne)
{
    const QStringList direct = search(1, { { QStringLiteral("7"), true } }, 0);
    // The direct result is cleared first; otherwise the comparison below could succeed on the old
    // rows without any work by the second search.
    liste->setMArrayCodesIdResultats({});
    int ends = 0;
    QObject::connect(liste.get(), &KLListe::rechercheDidEnd, liste.get(), [&ends] { ++ends; });
    // The filters are those left by search() above, since they are not initialised again here.
    // Only the way the search is run differs.
    liste->lanceRecherche({ { QStringLiteral("7"), true } }, *prefs);
    ASSERT_TRUE(klWaitFor([&] { return ends > 0; }, 10000));
    EXPECT_EQ(liste->mArrayCodesIdResultats().description(), direct);
    EXPECT_EQ(liste->mNbElement(), 4);
}

// A confidential spouse keeps the confidentiality rules of the names, and
// the ages are taken at the main marriage.
TEST_F(KLListeUnionsTest, ConfidentialSpouseAndAgeAtTheMarriage)
{
    // The birth falls exactly thirty years before u1's marriage of 1 May 1850, so the husband's
    // age in column 8 has to contain 30.
    const qint64 naissance = evenement(jean, KLEvenement::kNaissance, QStringLiteral("1 MAY 1820"));
    sql(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = ?, MainEventNaissanceTri = ?, "
                       "Confidentiel = 1 WHERE CodeID = ?"),
        { naissance, KLDate::sdnFromGedcom(QStringLiteral("1 MAY 1820"), QString()), jean });
    search(3, { { QStringLiteral("1"), true } });
    const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(u1);
    const QFont font;
    EXPECT_TRUE(liste->cellule(row, 8, {}, *prefs, font).texte.string().contains(QStringLiteral("30")));
    // Jean is already marked confidential at this point, and his name still shows. It gives way to
    // the label only once the filter's setting is 3 and the cache has been emptied.
    EXPECT_TRUE(liste->cellule(row, 7, {}, *prefs, font).texte.string().contains(QStringLiteral("Jean")));
    filtre().parametreIndiConfidentiels = 3;
    liste->viderCache();
    EXPECT_EQ(liste->cellule(row, 7, {}, *prefs, font).texte.string(),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INDIVIDUS_CONFIDENTIEL")));
    // The wife of an undated union has no age.
    const qsizetype sansDate = liste->mArrayCodesIdResultats().indexOfRecord(u3);
    EXPECT_TRUE(liste->cellule(sansDate, 11, {}, *prefs, font).texte.string().isEmpty());
}

// The filter panes bear on the main marriage and on the spouses; each set
// equals the hand-written statement.
TEST_F(KLListeUnionsTest, FiltersEqualHandWrittenSql)
{
    const QString couples = QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux > 0 AND Epouse > 0");
    // The place is stored on the event and not on the union, so the place case needs this join to
    // the main marriage.
    const QString evenement = QStringLiteral(
        "SELECT Unions.CodeID FROM Unions JOIN Evenements ON Evenements.CodeID = Unions.CodeMainEventMariage "
        "WHERE Epoux > 0 AND Epouse > 0");
    // Each case sets one filter and gives the SQL for the same set. Sosa carriers leave u1 and u3
    // through Jean, dated ones u1, u2 and u4, and placed ones u1, u2 and u3.
    const struct {
        const char *what;
        std::function<void(KLListePreferences &)> reglage;
        QString sql;
    } cases[] = {
        { "Sosa carriers only", [](KLListePreferences &p) { p.setFiltreUniquementSosa(true); },
            couples
                + QStringLiteral(" AND (Epoux IN (SELECT CodeIndi FROM NumerosSosa) OR Epouse IN (SELECT "
                                 "CodeIndi FROM NumerosSosa))") },
        { "dated only", [](KLListePreferences &p) { p.setIsOnlyDateConnue(true); },
            couples + QStringLiteral(" AND MainEventMariageTri != 0") },
        { "placed only", [](KLListePreferences &p) { p.setIsOnlyLieuConnu(true); },
            evenement + QStringLiteral(" AND Evenements.CodeLieu != 0") },
        { "1890 to 1950",
            [](KLListePreferences &p) {
                // The flag and both years are set together. The years count in full, from 1
                // January 1890 to 31 December 1950, which keeps u2 and u4 and drops u1 (1850) and
                // the undated u3, whose key of 0 is below the lower limit.
                p.setIsLimitationPeriode(true);
                p.setFiltreLimitationDateDebut(1890);
                p.setFiltreLimitationDateFin(1950);
            },
            couples
                + QStringLiteral(" AND MainEventMariageTri >= %1 AND MainEventMariageTri <= %2")
                      .arg(KLDate::sdnFromGedcom(QStringLiteral("1 JAN 1890"), QString()))
                      .arg(KLDate::sdnFromGedcom(QStringLiteral("31 DEC 1950"), QString())) },
    };
    for (const auto &c : cases) {
        // New preferences for each case keep the filter of one case from adding to that of the
        // next.
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 6, 1);
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        c.reglage(*prefs);
        search(3, { { QStringLiteral("1"), true } });
        QList<qint64> found = liste->mArrayCodesIdResultats().recordIds();
        QList<qint64> expected = hand(c.sql);
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << c.what;
        // Without this check a filter that lets nothing through would pass whenever the
        // hand-written query also came back empty.
        EXPECT_FALSE(found.isEmpty()) << c.what;
    }
}
