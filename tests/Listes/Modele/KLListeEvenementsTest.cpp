/*
 * Runs the event list's searches on a small seeded database and compares the rows with
 * hand-written SQL, literal row descriptions or a second search path. The fixture seeds names,
 * places, persons and events, then creates the list; the tests change preferences and call
 * search(), which rebuilds the filters, runs the query and leaves its rows in the list. found()
 * and text() read those stored rows, so they show the last search and need one before them. Rows
 * are described as "[text]" for a caption, "#-id" for a group tied to a record, and a bare number
 * for an event.
 */
#include "Listes/ListeEvenements/KLListeEvenements.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "KLListeFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Three persons and their events:
//   Jean Martin, born 1 May 1820 in Paris (department 75), died 1 January
//     1890 in Paris (another town of the name, department Texas);
//   Marie Durand, born 10 March 1830, undated residence (type 16);
//   Luc Durant (a variant of Durand), private baptism 1 January 1860;
//   the union of Jean and Marie, a marriage 1 May 1850 in Paris (75).
class KLListeEvenementsTest : public KLListeFixture
{
protected:
    // The order matters: persons need the name codes, events need their owner's code, and the list
    // comes last, on a document that already holds the data.
    void SetUp() override
    {
        KLListeFixture::SetUp();
        martin = nom(QStringLiteral("Martin"));
        durand = nom(QStringLiteral("Durand"));
        durant = nom(QStringLiteral("Durant"));
        // Giving Durand and Durant the same Rattachement makes them variants of each other; Martin
        // stays outside. The surname case of the filter test looks for this 900.
        sql(QStringLiteral("UPDATE Noms SET Rattachement = 900 WHERE CodeID IN (?, ?)"), { durand, durant });
        // Same town name, different departments: grouping by town must keep 501 and 502 apart, and
        // one department is numeric text so that it can be confused with a record code.
        sql(QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Departement, DepartementUCD, Pays, PaysUCD) VALUES "
            "(501, 'Paris', 'PARIS', '75', '75', 'France', 'FRANCE'), "
            "(502, 'Paris', 'PARIS', 'Texas', 'TEXAS', 'USA', 'USA')"));
        jean = personne(
            martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("1 MAY 1820"));
        marie = personne(
            durand, QStringLiteral("Marie"), KLIndividu::kSexeFeminin, QStringLiteral("10 MAR 1830"));
        // Without a date Luc gets no birth event, so the fixture holds six events in all and his
        // age at the baptism cannot be worked out.
        luc = personne(durant, QStringLiteral("Luc"), KLIndividu::kSexeMasculin);
        // personne() has already created the birth events; only their codes are looked up here.
        naissanceJean = naissance(jean);
        naissanceMarie = naissance(marie);
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 501 WHERE CodeID = ?"), { naissanceJean });
        deces = evenement(jean, KLEvenement::kDeces, QStringLiteral("1 JAN 1890"));
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 502 WHERE CodeID = ?"), { deces });
        // The empty date makes this the one undated event, which date sorting must put last.
        residence = evenement(marie, 16, QString());
        // The final true marks the event private, the only one that the private-data filter can
        // remove.
        bapteme = evenement(luc, KLEvenement::kBapteme, QStringLiteral("1 JAN 1860"), true);
        u1 = mariage(jean, marie);
        // The owner is the union, not a person, so any check by person has to reach this event
        // through Epoux and Epouse.
        noces = evenement(u1, KLEvenement::kMariageCivil, QStringLiteral("1 MAY 1850"));
        sql(QStringLiteral("UPDATE Evenements SET CodeLieu = 501 WHERE CodeID = ?"), { noces });
        // Private events are let in, otherwise the baptism would be missing from the expected six.
        prefs->setFiltreDonneesPrivees(true);
        liste = KLListe::create<KLListeEvenements>(&doc(), 0);
    }
    // The list is released before the base class tears down the document on which it was created.
    void TearDown() override
    {
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    // Runs one search and returns its rows as text. In groupement, 0 groups by type, 1 by place, 2
    // by person, and 9 gives a flat list; lieu is the place level used with 1. The default sort is
    // column 1, the date, ascending.
    QStringList search(
        qint64 groupement, const QList<KLListeTri> &tri = { { QStringLiteral("1"), true } }, qint64 lieu = 0)
    {
        prefs->setFiltreEvenementGroupement(groupement);
        prefs->setFiltreGroupementLieu(lieu);
        // The filters are derived from the preferences, so they must be rebuilt after each change
        // and before the query runs.
        liste->initialiseFiltresWithPreferences(*prefs);
        const auto done = liste->executeRecherche(tri, *prefs);
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return liste->mArrayCodesIdResultats().description();
    }
    // Reads the birth event's code from the person's row; value(0) yields 0 when the query returns
    // nothing.
    qint64 naissance(qint64 personne)
    {
        return hand(
            QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = %1").arg(personne))
            .value(0);
    }
    // Sorted copy of the event codes, for comparisons that ignore row order. Duplicates stay, so a
    // marriage listed under both spouses counts twice.
    QList<qint64> found()
    {
        QList<qint64> ids = liste->mArrayCodesIdResultats().recordIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    QList<qint64> sorted(QList<qint64> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QString id(qint64 codeID) { return QString::number(codeID); }
    static QString caption(const QString &text) { return QLatin1Char('[') + text + QLatin1Char(']'); }
    // Text of one column for an event, found by its code in the current rows. The event must have
    // been listed by the last search.
    QString text(qint64 codeID, int type)
    {
        const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(codeID);
        EXPECT_GE(row, 0);
        return liste->stringForCol(type, codeID, 0, row, {}, *prefs, QFont()).string();
    }
    // Picks the event-type filter, recognised by its number 204, from those built by the last
    // search; nullopt means that the type ticks produced none.
    std::optional<KLFiltre> filtreType() const
    {
        for (const KLFiltre &f : liste->filtres()) {
            if (f.getTypeFiltre() == 204)
                return f;
        }
        return std::nullopt;
    }

    qint64 martin = 0, durand = 0, durant = 0;
    qint64 jean = 0, marie = 0, luc = 0, u1 = 0;
    qint64 naissanceJean = 0, naissanceMarie = 0, deces = 0, residence = 0, bapteme = 0, noces = 0;
    std::unique_ptr<KLListeEvenements> liste;
};

} // namespace

TEST_F(KLListeEvenementsTest, KindPanesAndCatalogue)
{
    EXPECT_EQ(liste->typeListe(), 4);
    EXPECT_EQ(liste->typeOptions(), 1);
    EXPECT_EQ(liste->mArrayFiltresGauche(), QList<qint64>({ 100, 101, 103, 5, 106 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 1, 3, 102, 104 }));
    // The loop runs from -1 to 12, one step beyond each end of the column types 0 to 11, so that
    // unknown types are shown to be unsortable too.
    const QSet<int> triables = { 0, 1, 2, 3, 7, 8, 9, 10 };
    for (int type = -1; type <= 12; ++type)
        EXPECT_EQ(liste->canDoTriOnTableColumn(type), triables.contains(type)) << type;
    // Cut down to 32 bits this value would become 0, which is a sortable column; the refusal shows
    // that the whole 64-bit number is examined.
    EXPECT_FALSE(liste->canDoTriOnTableColumn(qint64(1) << 32));
    for (int type = 0; type <= 11; ++type) {
        EXPECT_FALSE(liste->intituleForTypeColonne(type).startsWith(QStringLiteral("xxx"))) << type;
        EXPECT_FALSE(liste->intituleCourtForTypeColonne(type).startsWith(QStringLiteral("xxx"))) << type;
        EXPECT_FALSE(liste->intituleCourtForTypeColonne(type).isEmpty()) << type;
    }
    EXPECT_TRUE(liste->intituleForTypeColonne(12).isEmpty());
    EXPECT_TRUE(liste->intituleCourtForTypeColonne(-1).isEmpty());
    QList<int> colonnes;
    QStringList titres;
    // Entries that are neither columns nor titles are passed over.
    for (const KLListeColonneMenu &item : liste->listeColonneToShow()) {
        if (item.sorte == KLListeColonneMenu::Sorte::Colonne)
            colonnes << item.typeColonne;
        else if (item.sorte == KLListeColonneMenu::Sorte::Titre)
            titres << item.titre;
    }
    // The menu order is not numeric, and column 11 is absent although it has titles.
    EXPECT_EQ(colonnes, QList<int>({ 0, 1, 2, 3, 7, 8, 9, 10, 4, 5, 6 }));
    // Stops the test here if the count is wrong, because at(1) below needs two titles.
    ASSERT_EQ(titres.size(), 2);
    EXPECT_FALSE(titres.at(1).startsWith(QStringLiteral("xxx")));
}

// The ticks of the type families give one filter (or none), and the events
// found are those of the hand-written statement.
TEST_F(KLListeEvenementsTest, TypeFilterTable)
{
    // Comparison 2 means IN and 3 means NOT IN. With "autre" ticked the filter excludes the
    // unticked families: all but births ticked gives NOT IN (4, 8). Without it the filter names
    // the ticked families: births alone gives IN (4, 8). With nothing ticked there is still a
    // filter, on 53, since no filter would list everything. The strings are compared exactly, so
    // the order marriage, birth, death matters.
    const struct {
        bool autre, mariage, naissance, deces;
        int comparaison; // 0: no filter
        QString types;
    } cases[] = {
        { true, true, true, true, 0, {} },
        { true, true, false, true, 3, "4, 8" },
        { true, false, false, false, 3, "61, 68, 59, 69, 4, 8, 12, 6" },
        { false, true, false, true, 2, "61, 68, 59, 69, 12, 6" },
        { false, true, true, true, 2, "61, 68, 59, 69, 4, 8, 12, 6" },
        { false, false, true, false, 2, "4, 8" },
        { false, false, false, false, 2, "53" },
    };
    for (const auto &c : cases) {
        // All four ticks are set in each round because the preferences object is shared by the
        // rounds.
        prefs->setIsTypeEvenementAutre(c.autre);
        prefs->setIsTypeEvenementMariage(c.mariage);
        prefs->setIsTypeEvenementNaissance(c.naissance);
        prefs->setIsTypeEvenementDece(c.deces);
        search(9);
        const auto f = filtreType();
        // Label for failures, one digit per tick: the second case reads "1101".
        const QString what
            = QStringLiteral("%1%2%3%4").arg(c.autre).arg(c.mariage).arg(c.naissance).arg(c.deces);
        QString statement = QStringLiteral("SELECT CodeID FROM Evenements");
        if (c.comparaison == 0) {
            EXPECT_FALSE(f) << qPrintable(what);
        } else {
            // Must be an ASSERT: the lines below dereference the optional.
            ASSERT_TRUE(f) << qPrintable(what);
            EXPECT_EQ(f->getTypeComparaison(), c.comparaison) << qPrintable(what);
            EXPECT_EQ(f->getValeurFiltre().toString(), c.types) << qPrintable(what);
            statement
                += QStringLiteral(" WHERE EventType %1 (%2)")
                       .arg(c.comparaison == 2 ? QStringLiteral("IN") : QStringLiteral("NOT IN"), c.types);
        }
        EXPECT_EQ(found(), sorted(hand(statement))) << qPrintable(what);
        EXPECT_EQ(liste->mNbElement(), hand(statement).size()) << qPrintable(what);
    }
}

// The people filter keeps a union's event when either spouse passes; the
// private and records-to-search filters bear on the event; the surname
// limitation counts the surname's variants.
TEST_F(KLListeEvenementsTest, FiltersEqualHandWrittenSql)
{
    // With Jean confidential, his birth and death must go while the marriage stays, since Marie
    // still passes.
    sql(QStringLiteral("UPDATE Individus SET Confidentiel = 1 WHERE CodeID = ?"), { jean });
    sql(QStringLiteral("UPDATE Evenements SET RechercheActe = 1 WHERE CodeID IN (?, ?)"), { deces, noces });
    // The first half takes events owned by a person, the second those owned by a union through
    // either spouse. arg() fills both %1 with the same condition, and UNION, unlike UNION ALL,
    // keeps the marriage once when both spouses pass.
    const QString owners = QStringLiteral(
        "SELECT e.CodeID FROM Evenements e JOIN Individus i ON i.CodeID = e.CodeProprietaire WHERE %1 "
        "UNION SELECT e.CodeID FROM Evenements e JOIN Unions u ON u.CodeID = e.CodeProprietaire JOIN "
        "Individus i ON i.CodeID IN (u.Epoux, u.Epouse) WHERE %1");
    const struct {
        const char *what;
        std::function<void(KLListePreferences &, KLIndividusAExporter &)> reglage;
        QString sql;
    } cases[] = {
        { "no confidential persons",
            [](KLListePreferences &, KLIndividusAExporter &f) { f.withIndiConfidentiels = false; },
            owners.arg(QStringLiteral("i.Confidentiel = 0")) },
        { "no private events",
            [](KLListePreferences &p, KLIndividusAExporter &) { p.setFiltreDonneesPrivees(false); },
            QStringLiteral("SELECT CodeID FROM Evenements WHERE Prive = 0") },
        { "records to search",
            [](KLListePreferences &p, KLIndividusAExporter &) { p.setIsOnlyActeARechercher(true); },
            QStringLiteral("SELECT CodeID FROM Evenements WHERE RechercheActe = 1") },
        { "Durand and its variants",
            [this](KLListePreferences &p, KLIndividusAExporter &) {
                // Only Durand is chosen, yet Luc Durant's baptism is expected as well, through the
                // shared Rattachement, and so is the marriage, through Marie.
                p.setIsLimitationPatronyme(true);
                p.setFiltreLimitationPatronymeCodeID(durand);
            },
            owners.arg(QStringLiteral("i.CodeNom IN (SELECT CodeID FROM Noms WHERE Rattachement = 900)")) },
        { "placed only", [](KLListePreferences &p, KLIndividusAExporter &) { p.setIsOnlyLieuConnu(true); },
            QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeLieu != 0") },
    };
    for (const auto &c : cases) {
        // Each case starts from new preferences, so that a setting from one case cannot narrow the
        // next.
        prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 4, 1);
        prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        c.reglage(*prefs, filtre());
        search(9);
        const QList<qint64> expected = sorted(hand(c.sql));
        EXPECT_EQ(found(), expected) << c.what;
        // Together with the next check this proves that the case removes some events but not all;
        // an expected set of none or of all six would say little about the filter.
        EXPECT_FALSE(expected.isEmpty()) << c.what;
        EXPECT_LT(expected.size(), 6) << c.what;
    }
    // The limitation without a chosen surname adds no filter.
    prefs->setIsOnlyLieuConnu(false);
    prefs->setIsLimitationPatronyme(true);
    prefs->setFiltreLimitationPatronymeCodeID(0);
    search(9);
    // All six are back, the placed-only setting left by the last case having been lifted above.
    EXPECT_EQ(found().size(), 6);
    // The count alone is not enough: a surname filter, type 211, that let everything through would
    // also give six rows.
    for (const KLFiltre &f : liste->filtres())
        EXPECT_NE(f.getTypeFiltre(), 211);
}

// Every grouping with every sortable column runs, and lists every event
// once, but a union's event under both spouses when grouped by person.
TEST_F(KLListeEvenementsTest, EveryGroupingAndSortListsTheEvents)
{
    const QList<qint64> tous = sorted(hand(QStringLiteral("SELECT CodeID FROM Evenements")));
    // The expected counts below rest on these six events, so a change in the fixture stops the
    // test here.
    ASSERT_EQ(tous.size(), 6);
    // The place level varies only with grouping 1. The eight pairs, eight columns and two
    // directions make 128 searches.
    const struct {
        qint64 groupement, lieu;
    } groupings[] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 1, 3 }, { 2, 0 }, { 3, 0 }, { 9, 0 } };
    for (const auto &g : groupings) {
        for (const char *type : { "0", "1", "2", "3", "7", "8", "9", "10" }) {
            for (bool asc : { true, false }) {
                search(g.groupement, { { QString::fromLatin1(type), asc } }, g.lieu);
                QList<qint64> expected = tous;
                // Grouping by person lists the marriage once for Jean and once for Marie, so seven
                // events are expected instead of six.
                if (g.groupement == 2)
                    expected = sorted(expected + QList<qint64>({ noces }));
                EXPECT_EQ(found(), expected) << g.groupement << " " << g.lieu << " " << type << " " << asc;
                EXPECT_EQ(liste->mNbElement(), expected.size()) << g.groupement << " " << type;
            }
        }
    }
    // A place level outside 0 to 3 lists nothing.
    EXPECT_TRUE(search(1, { { QStringLiteral("1"), true } }, 4).isEmpty());
    EXPECT_EQ(liste->mNbElement(), 0);
}

TEST_F(KLListeEvenementsTest, GroupedByPersonAMarriageComesUnderBothSpouses)
{
    // Marie's undated residence closes her group, after the dated marriage.
    const QStringList rows = search(2);
    // Durand Marie, then Durant Luc, then Martin Jean, each person's events by date.
    EXPECT_EQ(rows,
        QStringList({ "#-" + id(marie), id(naissanceMarie), id(noces), id(residence), "#-" + id(luc),
            id(bapteme), "#-" + id(jean), id(naissanceJean), id(noces), id(deces) }));
    // Ten rows less three group rows; the marriage counts twice.
    EXPECT_EQ(liste->mNbElement(), 7);
    // A person's identifier may also be a place's: the caption is the person's.
    sql(QStringLiteral("INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (?, 'Nantes', 'NANTES')"),
        { jean });
    // Empties the cache so that the caption is worked out with the new place row present, not
    // taken from an earlier reading.
    liste->viderCache();
    const QString intitule = liste->intituleGroupe(rows.indexOf("#-" + id(jean)), {}, *prefs);
    EXPECT_TRUE(intitule.contains(QStringLiteral("Jean"))) << qPrintable(intitule);
    EXPECT_TRUE(liste->isGroupRow(0, {}));
}

// Two persons of one name: their events come mixed by date from the
// engine, and still each person has one group.
TEST_F(KLListeEvenementsTest, GroupedByPersonHomonymsKeepOneGroupEach)
{
    // Same surname and first name as the father, so sorting by name cannot separate them. By date
    // the events alternate: father 1820, son January 1850, father May 1850 and 1890, son 1900.
    // Opening a group at every change of person would give four group rows instead of two.
    const qint64 fils
        = personne(martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("1 JAN 1850"));
    const qint64 decesFils = evenement(fils, KLEvenement::kDeces, QStringLiteral("1 JAN 1900"));
    const QStringList rows = search(2);
    const qsizetype pere = rows.indexOf("#-" + id(jean));
    const qsizetype enfant = rows.indexOf("#-" + id(fils));
    // A position of -1 would make the mid() calls below meaningless, so the test stops first.
    ASSERT_GE(pere, 0);
    ASSERT_GE(enfant, 0);
    EXPECT_EQ(rows.count("#-" + id(jean)), 1);
    EXPECT_EQ(rows.count("#-" + id(fils)), 1);
    const QStringList groupePere = { "#-" + id(jean), id(naissanceJean), id(noces), id(deces) };
    const QStringList groupeFils = { "#-" + id(fils), id(naissance(fils)), id(decesFils) };
    // Which of the two comes first is left open; only the content of each block is checked, four
    // rows for the father and three for the son.
    EXPECT_TRUE(rows.mid(pere, 4) == groupePere && rows.mid(enfant, 3) == groupeFils)
        << qPrintable(rows.join(' '));
    // The seven of the basic fixture plus the son's birth and death.
    EXPECT_EQ(liste->mNbElement(), 9);

    // The rows as they stand are kept; only a group met again is merged.
    KLListeLignes lignes;
    // Record 1 stands under a plain caption, before any group row, and must stay there.
    lignes.appendIntitule(QStringLiteral("a"));
    lignes.appendRecord(1);
    lignes.appendGroupe(-5);
    lignes.appendRecord(2);
    lignes.appendGroupe(-6);
    lignes.appendRecord(3);
    // Group -5 is met again after -6: record 4 must move up behind 2, the second "#-5" row must
    // vanish, and -6 keeps its place with 3.
    lignes.appendGroupe(-5);
    lignes.appendRecord(4);
    EXPECT_EQ(KLListeEvenement::regroupeParIndividu(lignes).description(),
        QStringList({ "[a]", "1", "#-5", "2", "4", "#-6", "3" }));
}

TEST_F(KLListeEvenementsTest, PlaceGroupsTownsApartAndNumericDepartments)
{
    // Two towns named Paris are two groups; the events without a place last.
    const QStringList villes = search(1, { { QStringLiteral("1"), true } }, 0);
    // Town groups carry the place's code, which tells the two Paris rows apart where a text
    // caption would show the same word twice.
    EXPECT_EQ(villes.mid(0, 4), QStringList({ "#-501", id(naissanceJean), id(noces), "#-502" }));
    EXPECT_EQ(villes.at(4), id(deces));
    EXPECT_EQ(villes.at(5), caption(QString()));

    // Department "75" is a caption, a group row and never an event.
    const QStringList departements = search(1, { { QStringLiteral("1"), true } }, 1);
    EXPECT_EQ(departements.mid(0, 6),
        QStringList({ caption("75"), id(naissanceJean), id(noces), caption("Texas"), id(deces),
            caption(QString()) }));
    EXPECT_TRUE(liste->isGroupRow(0, {}));
    // A caption row has no record: its code is 0, not the 75 that its text would give if read as a
    // number.
    EXPECT_EQ(liste->codeIdAt(0, {}), 0);
    EXPECT_EQ(liste->intituleGroupe(0, {}, *prefs), QStringLiteral("75"));
    // On a group row, column 4 returns the caption itself.
    EXPECT_EQ(liste->stringForCol(4, 0, 0, 0, {}, *prefs, QFont()).string(), QStringLiteral("75"));
    EXPECT_EQ(liste->cellule(0, 2, {}, *prefs, QFont()).hintCodeID, 0);
    EXPECT_FALSE(liste->mArrayCodesIdResultats().recordIds().contains(75));
}

TEST_F(KLListeEvenementsTest, WithoutSortOrderEventsComeByDateUndatedLast)
{
    // The first sort key is 0 for dated events and 1 for those whose DateTri is null or 0, which
    // puts the undated ones last. The fixture's dates all differ, so the order is unambiguous.
    QStringList expected;
    for (qint64 e :
        hand(QStringLiteral("SELECT CodeID FROM Evenements ORDER BY ifnull(DateTri, 0) = 0, DateTri")))
        expected << id(e);
    EXPECT_EQ(search(9, {}), expected);
    EXPECT_EQ(expected.last(), id(residence));
    // Grouped by type, the types ascending and the dates inside them.
    const QStringList types = search(0, {});
    EXPECT_EQ(liste->mNbElement(), 6);
    // Six events but five captions, because the two births share one type.
    EXPECT_EQ(types.filter(QStringLiteral("[")).size(), 5);
    EXPECT_TRUE(types.contains(caption(KLEvenement::strTypeEvenement(KLEvenement::kDeces, true))));
}

TEST_F(KLListeEvenementsTest, CellsAgesAndExcludedSpouses)
{
    // Gives Jean number 2 and Marie number 3 relative to the document's de cujus, the numbers
    // expected in column 5.
    sql(QStringLiteral(
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (?, 2, ?), (?, 3, ?)"),
        { jean, doc().deCujusID(), marie, doc().deCujusID() });
    search(9);
    const QString lui = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LUI_CAP_2PTS"));
    const QString elle = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ELLE_CAP_2PTS"));
    // Column 6 gives ages in full years: Jean from 1 May 1820 to 1 May 1850 is 30, Marie from 10
    // March 1830 is 20. A union's event shows both spouses, each after a label.
    EXPECT_EQ(text(noces, 6), QStringLiteral("%1 30, %2 20").arg(lui, elle));
    EXPECT_EQ(text(noces, 5), QStringLiteral("%1 2, %2 3").arg(lui, elle));
    // Born 1 May 1820 and died 1 January 1890: the birthday of that year is not reached, hence 69
    // and not 70.
    EXPECT_EQ(text(deces, 6), QStringLiteral("69"));
    // A person's own birth shows no age, and the next check covers an owner whose birth date is
    // unknown.
    EXPECT_TRUE(text(naissanceJean, 6).isEmpty());
    EXPECT_TRUE(text(bapteme, 6).isEmpty());
    EXPECT_EQ(text(deces, 5), QStringLiteral("2"));
    // Today is 15 June 2024: the anniversaries of the coming year.
    EXPECT_EQ(KLListeEvenement::dateReferenceAnniversaire(QDate(2024, 6, 15)), QStringLiteral("13 JUN 2025"));
    // Full years up to the reference date of 13 June 2025: from 1 January 1890 that makes 135, and
    // from 1 May 1850 it makes 175.
    EXPECT_EQ(text(deces, 11), QStringLiteral("135"));
    EXPECT_EQ(text(noces, 11), QStringLiteral("175"));
    EXPECT_EQ(text(deces, 0), KLEvenement::strTypeEvenement(KLEvenement::kDeces, true));
    EXPECT_TRUE(text(deces, 2).contains(QStringLiteral("Paris")));
    EXPECT_EQ(text(deces, 7), QStringLiteral("0"));
    EXPECT_EQ(text(deces, 8), QStringLiteral("0"));
    EXPECT_EQ(text(deces, 9), QStringLiteral("0"));
    EXPECT_TRUE(text(deces, 10).isEmpty());
    EXPECT_TRUE(text(deces, 12).isEmpty());
    const QString couple = text(noces, 4);
    EXPECT_TRUE(couple.contains(QStringLiteral("Jean")) && couple.contains(QStringLiteral(" & "))
        && couple.contains(QStringLiteral("Marie")))
        << qPrintable(couple);

    const qsizetype row = liste->mArrayCodesIdResultats().indexOfRecord(noces);
    // In column 4 the hint points to the event's owner: the union for a marriage, the person for a
    // death.
    EXPECT_EQ(liste->cellule(row, 4, {}, *prefs, QFont()).hintCodeID, u1);
    EXPECT_EQ(liste->cellule(liste->mArrayCodesIdResultats().indexOfRecord(deces), 4, {}, *prefs, QFont())
                  .hintCodeID,
        jean);
    // Column 10 has no text; its state shows as an image, present even when the state is false.
    const KLListeCellule note = liste->cellule(row, 10, {}, *prefs, QFont());
    EXPECT_TRUE(note.showImage);
    EXPECT_FALSE(note.etat);

    // The husband left out by the people filter: only the wife's age and
    // number, without a separator, and no anniversary; both left out: empty.
    sql(QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = ?"), { jean });
    filtre().withIndiMarques = false;
    // The search is run again so that the list reflects the changed filter. The marriage stays
    // through Marie, while Jean's death leaves the list.
    search(9);
    EXPECT_EQ(text(noces, 6), QStringLiteral("%1 20").arg(elle));
    EXPECT_EQ(text(noces, 5), QStringLiteral("%1 3").arg(elle));
    EXPECT_TRUE(text(noces, 11).isEmpty());
    EXPECT_FALSE(liste->mArrayCodesIdResultats().recordIds().contains(deces));
    sql(QStringLiteral("UPDATE Individus SET Marque = 1 WHERE CodeID = ?"), { marie });
    // With both spouses marked the filter would drop the marriage itself, and text() needs its
    // row. The search therefore lets marked persons in, and the filter is restored before the
    // cells are read, since they apply it when they are asked for.
    filtre().withIndiMarques = true;
    search(9);
    filtre().withIndiMarques = false;
    EXPECT_TRUE(text(noces, 6).isEmpty());
    EXPECT_TRUE(text(noces, 5).isEmpty());
}

TEST_F(KLListeEvenementsTest, TheWorkerSearchMatchesTheDirectOne)
{
    for (qint64 groupement : { 0, 1, 2 }) {
        const QStringList direct = search(groupement);
        // Clears the rows of the direct search, which would otherwise satisfy the comparison even
        // if the worker delivered nothing.
        liste->setMArrayCodesIdResultats({});
        int ends = 0;
        // Connected before the launch, so that the end signal cannot be missed.
        const auto connexion
            = QObject::connect(liste.get(), &KLListe::rechercheDidEnd, liste.get(), [&ends] { ++ends; });
        // Uses the filters that search() has just set up, so both searches start from the same
        // state.
        liste->lanceRecherche({ { QStringLiteral("1"), true } }, *prefs);
        ASSERT_TRUE(klWaitFor([&] { return ends > 0; }, 10000));
        // The lambda holds a reference to this round's counter, so the connection must not outlive
        // the round.
        QObject::disconnect(connexion);
        EXPECT_EQ(liste->mArrayCodesIdResultats().description(), direct) << groupement;
    }
}

// Grouped by town and sorted by date, the list puts the rows in order
// itself: the same rows as the engine's ordering gives, for towns sorted by
// the bytes of their text (an accented one after Z), two places of one
// town, a place without a town, a missing place, events without a place,
// undated events and equal dates (in the order read), in both directions.
TEST_F(KLListeEvenementsTest, TownGroupsInTheEngineOrder)
{
    sql(QStringLiteral(
        "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (503, 'Étampes', 'ÉTAMPES'), "
        "(504, 'Zurich', 'ZURICH'), (505, '', ''), (506, 'Rien', NULL), (507, 'Paris', 'PARIS')"));
    // Pairs of place and date. 999 has no row in Lieux, 0 leaves the event without a place, and an
    // empty date makes it undated. The two identical 503 entries, and the 501 entry matching
    // Jean's birth in place and date, create the ties.
    const QList<std::pair<qint64, QString>> ajouts = { { 503, QStringLiteral("2 FEB 1801") },
        { 504, QStringLiteral("2 FEB 1801") }, { 505, QStringLiteral("3 MAR 1802") }, { 506, QString() },
        { 507, QStringLiteral("2 FEB 1801") }, { 999, QStringLiteral("4 APR 1803") },
        { 503, QStringLiteral("2 FEB 1801") }, { 504, QString() }, { 0, QStringLiteral("2 FEB 1801") },
        { 501, QStringLiteral("1 MAY 1820") } };
    for (const auto &[lieu, date] : ajouts) {
        const qint64 e = evenement(marie, 16, date);
        if (lieu > 0)
            sql(QStringLiteral("UPDATE Evenements SET CodeLieu = ? WHERE CodeID = ?"), { lieu, e });
    }
    // Set by hand because the reference plan is prepared before search() is called.
    prefs->setFiltreEvenementGroupement(1);
    prefs->setFiltreGroupementLieu(0);
    liste->initialiseFiltresWithPreferences(*prefs);
    for (bool asc : { true, false }) {
        const QList<KLListeTri> tri = { { QStringLiteral("1"), asc } };
        // The engine's ordering and the fold of its rows.
        KLListeRecherche reference = liste->preparerRecherche(tri, *prefs);
        // Marks every sort key as ordered so that the statement does the sorting, in place of the
        // list's own ordering.
        for (KLColonneTri &cle : reference.tri)
            cle.setOrdonne(true);
        reference.setConstructeurLigne([] {
            return KLListeEvenement::constructeurLignePourGroupement(1, 0, 0, KLListeIntitulesDates());
        });
        // Emptying acheve leaves the rows as the row builder above folded them, so the reference
        // does not depend on the ordering under test.
        reference.acheve = {};
        const auto requester = reference.requester(doc().connection());
        const auto attendu = KLListe::executePlan(reference, *requester);
        // Freed before the ASSERT, which would leave the function on failure and skip the release.
        requester->free();
        ASSERT_TRUE(attendu.ok());
        const QStringList rows = search(1, tri, 0);
        // Compares the whole sequence, captions, groups and events, so a tie resolved differently
        // would also show up.
        EXPECT_EQ(rows, attendu.value().lignes.description()) << asc;
        EXPECT_EQ(liste->mNbElement(), attendu.value().nbElement);
        // The accented town after Zurich, the places without a town last.
        EXPECT_LT(rows.indexOf("#-504"), rows.indexOf("#-503")) << qPrintable(rows.join(' '));
        // Holds for both directions: the sort direction applies to the dates inside the groups,
        // not to the order of the towns.
        EXPECT_LT(rows.indexOf("#-503"), rows.indexOf("#-505"));
        // The empty caption must appear once, not be opened again further down.
        EXPECT_EQ(rows.count(caption(QString())), 1);
    }
}
