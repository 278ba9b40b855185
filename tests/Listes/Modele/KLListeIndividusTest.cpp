/*
 * Runs searches of the list of individuals over one small family and compares rows, counts,
 * captions and sort keys with known identifiers or with SQL run on the same document. The tests
 * set the preferences, and search() rebuilds the filters from them, runs the query and returns the
 * rows as text. In that text "#12" is a surname group, "[...]" a caption and a bare number a
 * person. The list keeps its last result, so shown(), mNbElement() and the cell calls describe the
 * latest search and have to come after it.
 */
#include "Listes/ListeIndividus/KLListeIndividus.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "KLListeFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QSet>

#include <sqlite3.h>

namespace
{

// Six persons: two Durand, three Martin and one without surname; births in
// 1853, 1858 and 1871, three undated; Jean Martin has two unions.
class KLListeIndividusTest : public KLListeFixture
{
protected:
    // The base class comes first because names, persons and unions are written into its document.
    // The list is created last, over a family that is already complete.
    void SetUp() override
    {
        KLListeFixture::SetUp();
        durand = nom(QStringLiteral("Durand"));
        martin = nom(QStringLiteral("Martin"));
        jean = personne(
            martin, QStringLiteral("Jean"), KLIndividu::kSexeMasculin, QStringLiteral("12 MAR 1853"));
        anne = personne(martin, QStringLiteral("Anne"), KLIndividu::kSexeFeminin, QStringLiteral("1871"));
        camille = personne(martin, QStringLiteral("Camille"), KLIndividu::kSexeIndetermine);
        paul
            = personne(durand, QStringLiteral("Paul"), KLIndividu::kSexeMasculin, QStringLiteral("ABT 1858"));
        zoe = personne(durand, QStringLiteral("Zoé"), KLIndividu::kSexeFeminin);
        // Surname 0 means no surname. Léa is the person who shows whether a grouping drops such
        // records.
        lea = personne(0, QStringLiteral("Léa"), KLIndividu::kSexeFeminin);
        // Jean's two unions give him two rows once column 11 is shown; Anne and Zoé each get one
        // from the same unions.
        mariage(jean, anne);
        mariage(jean, zoe);
        liste = KLListe::create<KLListeIndividus>(&doc(), jean);
    }
    void TearDown() override
    {
        // The list was created over the fixture's document, so it is released before the base
        // class tears that document down.
        liste->free();
        liste.reset();
        KLListeFixture::TearDown();
    }
    // Searches with the grouping and the sort order; the rows shown for the
    // columns, described.
    QStringList search(
        qint64 groupement, const QList<KLListeTri> &tri = {}, const QList<int> &colonnes = { 3 })
    {
        // The groupings used here are 0 for surnames, 1 for birth periods and 2 for none.
        prefs->setFiltreIndividuGroupement(groupement);
        liste->initialiseFiltresWithPreferences(*prefs);
        const auto done = liste->executeRecherche(tri, *prefs);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a QStringList cannot do.
        EXPECT_TRUE(done.ok()) << qPrintable(done.error().detail);
        return liste->arrayOfResultats(colonnes).description();
    }
    static QString id(qint64 codeID) { return QString::number(codeID); }
    static QString group(qint64 codeNom) { return QLatin1Char('#') + QString::number(codeNom); }
    // Comparing as sets ignores order and repeats, for checks where the order of the rows is not
    // fixed.
    static QSet<qint64> set(const QList<qint64> &ids) { return QSet<qint64>(ids.begin(), ids.end()); }
    QSet<qint64> shown() { return set(liste->mArrayCodesIdResultats().recordIds()); }

    qint64 durand = 0, martin = 0, jean = 0, anne = 0, camille = 0, paul = 0, zoe = 0, lea = 0;
    std::unique_ptr<KLListeIndividus> liste;
};

} // namespace

TEST_F(KLListeIndividusTest, SurnameGroupsLeaveOutPersonsWithoutSurname)
{
    const QStringList rows = search(0);
    // Two captions, two Durand and three Martin make seven; Léa gets no row.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(0), group(durand));
    EXPECT_EQ(rows.at(3), group(martin));
    // No sort order was given, so the order of Paul and Zoé inside their group is left open.
    EXPECT_EQ(QSet<QString>({ rows.at(1), rows.at(2) }), QSet<QString>({ id(paul), id(zoe) }));
    EXPECT_FALSE(rows.contains(id(lea)));
    EXPECT_EQ(
        liste->mNbElement(), hand(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeNom > 0")).at(0));
    EXPECT_TRUE(liste->isGroupRow(0, { 3 }));
    EXPECT_FALSE(liste->isGroupRow(1, { 3 }));
    EXPECT_EQ(liste->intituleGroupe(0, { 3 }, *prefs), KLNom(durand, &doc()).strNom());

    // Without grouping they are listed.
    search(2);
    EXPECT_TRUE(shown().contains(lea));
    EXPECT_EQ(liste->mNbElement(), hand(QStringLiteral("SELECT COUNT(*) FROM Individus")).at(0));
}

// Telling group rows from person rows, as the window does for every row it
// paints, runs no statement: the rows carry their kind.
TEST_F(KLListeIndividusTest, TellingGroupRowsApartRunsNoSql)
{
    const QStringList rows = search(0);
    ASSERT_EQ(rows.size(), 7);
    int statements = 0;
    sqlite3 *handle = doc().connection()->sqliteHandle();
    // SQLite takes a plain C callback, so the lambda captures nothing and reaches the counter
    // through the context pointer. The handle keeps that pointer until the trace is removed below;
    // a fatal assertion in between would return early and leave it pointing at a dead local.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void *count, void *, void *) {
            ++*static_cast<int *>(count);
            return 0;
        },
        &statements);
    int groups = 0;
    for (int row = 0; row < rows.size(); ++row)
        groups += liste->isGroupRow(row, { 3 }) ? 1 : 0;
    // Copied now because loading the surname below adds to the same counter.
    const int whileTelling = statements;
    // The trace does see the document's statements.
    EXPECT_FALSE(KLNom(durand, &doc()).strNom().isEmpty());
    const int afterLoading = statements;
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    EXPECT_EQ(groups, 2);
    EXPECT_EQ(whileTelling, 0);
    EXPECT_GT(afterLoading, 0);
}

TEST_F(KLListeIndividusTest, ADescendingSortOrdersTheFirstNamesInsideAscendingSurnameGroups)
{
    // Only the first names turn round: Zoé, Paul and then Jean, Camille, Anne. Durand stays before
    // Martin in both directions.
    EXPECT_EQ(search(0, { { QStringLiteral("3"), false } }),
        QStringList({ group(durand), id(zoe), id(paul), group(martin), id(jean), id(camille), id(anne) }));
    EXPECT_EQ(search(0, { { QStringLiteral("3"), true } }),
        QStringList({ group(durand), id(paul), id(zoe), group(martin), id(anne), id(camille), id(jean) }));
}

TEST_F(KLListeIndividusTest, BirthPeriodsComeInOrderWithTheUndatedLast)
{
    prefs->setFiltreGroupementDate(2);
    // Both directions expect the same rows. With this grouping a sort on column 4 leaves only the
    // ascending period key, so Jean (1853) stays before Paul (1858) even when descending is asked.
    for (bool ascending : { true, false }) {
        SCOPED_TRACE(ascending);
        const QStringList rows = search(1, { { QStringLiteral("4"), ascending } });
        // Three captions and six persons: unlike the surname grouping, this one keeps Léa.
        ASSERT_EQ(rows.size(), 9);
        EXPECT_EQ(rows.mid(0, 5),
            QStringList({ "[1850 to 1859]", id(jean), id(paul), "[1870 to 1879]", id(anne) }));
        EXPECT_EQ(rows.at(5), QStringLiteral("[Unknown dates]"));
        EXPECT_EQ(QSet<QString>({ rows.at(6), rows.at(7), rows.at(8) }),
            QSet<QString>({ id(camille), id(zoe), id(lea) }));
    }
    // A period caption is a group row whose caption the row holds.
    EXPECT_TRUE(liste->isGroupRow(0, { 3 }));
    // The brackets belong to description() only; the caption itself is the bare text.
    EXPECT_EQ(liste->intituleGroupe(0, { 3 }, *prefs), QStringLiteral("1850 to 1859"));
    EXPECT_EQ(
        liste->stringForCol(0, 0, 0, 0, { 3 }, *prefs, QFont()).string(), QStringLiteral("1850 to 1859"));
}

TEST_F(KLListeIndividusTest, TheSexFilterKeepsOnlyTheSexAsked)
{
    // Filters 1 and 2 each narrow the list to one sex. 0 and 5, a value with no sex attached, both
    // leave the list whole.
    struct Case {
        qint64 filtreSexe;
        QString sql;
    } cases[] = {
        { 1, QStringLiteral("SELECT CodeID FROM Individus WHERE Sexe = 109") },
        { 2, QStringLiteral("SELECT CodeID FROM Individus WHERE Sexe = 102") },
        { 0, QStringLiteral("SELECT CodeID FROM Individus") },
        { 5, QStringLiteral("SELECT CodeID FROM Individus") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filtreSexe);
        prefs->setFiltreSexe(c.filtreSexe);
        search(2);
        EXPECT_EQ(shown(), set(hand(c.sql)));
        EXPECT_EQ(liste->mNbElement(), hand(c.sql).size());
    }
    prefs->setFiltreSexe(1);
    search(2);
    // A person of undetermined sex is not counted among the men by the filter, although the styled
    // texts give her their style.
    EXPECT_FALSE(shown().contains(camille));
}

TEST_F(KLListeIndividusTest, AListOverASetShowsExactlyThoseIndividuals)
{
    liste->makeListeWithIndiInArray({ anne, lea, camille });
    EXPECT_TRUE(liste->isListeMakeWithIndiArray());
    EXPECT_EQ(liste->mArrayFiltresGauche(), QList<qint64>({ 4 }));
    EXPECT_EQ(liste->mArrayFiltresDroite(), QList<qint64>({ 3 }));
    // Neither the sex, the Sosa carriers nor the people filter apply.
    prefs->setFiltreSexe(1);
    prefs->setFiltreUniquementSosa(true);
    filtre().withIndiConfidentiels = false;
    // Each setting would remove someone if it applied: none of the three is masculine, none was
    // given a Sosa number, and Anne is now confidential.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Confidentiel = 1 WHERE CodeID = ?"), { anne }));
    search(2);
    EXPECT_EQ(shown(), QSet<qint64>({ anne, lea, camille }));
    QList<int> types;
    for (const KLFiltre &f : liste->filtres())
        types.append(f.getTypeFiltre());
    EXPECT_EQ(types, QList<int>({ 10, 102 }));
    // The surname grouping still applies to a given set, so Léa drops out here too.
    search(0);
    EXPECT_EQ(shown(), QSet<qint64>({ anne, camille }));

    // The whole list's panes.
    auto entiere = KLListe::create<KLListeIndividus>(&doc(), jean);
    EXPECT_EQ(entiere->mArrayFiltresGauche(), QList<qint64>({ 4, 2, 5 }));
    EXPECT_EQ(entiere->mArrayFiltresDroite(), QList<qint64>({ 1, 3 }));
    entiere->free();
}

TEST_F(KLListeIndividusTest, CountsAndRowsPerUnionMatchHandWrittenSql)
{
    // Column 11 asks for one row per union. The LEFT JOIN below keeps persons without a union
    // once: Jean 2, the five others 1 each, seven rows for six persons.
    const QStringList rows = search(2, {}, { 3, 11 });
    const qint64 perUnion = hand(
        QStringLiteral(
            "SELECT COUNT(*) FROM Individus i LEFT JOIN Unions u ON (u.Epoux = i.CodeID AND u.Epouse > 0) "
            "OR (u.Epouse = i.CodeID AND u.Epoux > 0)"))
                                .at(0);
    EXPECT_EQ(rows.size(), perUnion);
    EXPECT_EQ(rows.count(id(jean)), 2);
    EXPECT_EQ(liste->mNbElement(), hand(QStringLiteral("SELECT COUNT(*) FROM Individus")).at(0));
    // The same search answers for other columns: without column 11 the repeated rows collapse to
    // one per person.
    EXPECT_EQ(liste->arrayOfResultats({ 3 }).size(), liste->mNbElement());
    EXPECT_EQ(liste->mArrayCodesIdResultatsWithDuplicationConjoints().size(), perUnion);

    // An empty search leaves no row and no caption.
    auto vide = KLListe::create<KLListeIndividus>(&doc(), jean);
    // No person has this identifier. The calls are spelled out because search() works on the
    // fixture's own list.
    vide->makeListeWithIndiInArray({ 999999 });
    prefs->setFiltreIndividuGroupement(1);
    vide->initialiseFiltresWithPreferences(*prefs);
    ASSERT_TRUE(vide->executeRecherche({}, *prefs).ok());
    EXPECT_TRUE(vide->mArrayCodesIdResultats().isEmpty());
    EXPECT_TRUE(vide->mArrayCodesIdResultatsWithDuplicationConjoints().isEmpty());
    EXPECT_EQ(vide->mNbElement(), 0);
    vide->free();
}

TEST_F(KLListeIndividusTest, UnderSurnamesTheNameColumnShowsTheFirstNamesOnce)
{
    const QList<int> colonnes = { 3, 11 };
    search(0, {}, colonnes);
    const KLListeLignes &rows = liste->arrayOfResultats(colonnes);
    const qsizetype first = rows.indexOfRecord(jean);
    // Jean's two rows must be adjacent, as the checks below read first + 1 as his second union;
    // hence the fatal assertion.
    ASSERT_EQ(rows.codeIdAt(first + 1), jean);
    const KLListeCellule cell = liste->cellule(first, 3, colonnes, *prefs, QFont());
    // The group row above already gives the surname, so the cell holds the first name alone.
    EXPECT_EQ(cell.texte.string(), QStringLiteral("Jean"));
    EXPECT_EQ(KLListe::styleIdAt(cell.texte, 0), QStringLiteral("styleHomme"));
    EXPECT_TRUE(cell.texte.formatAt(0).font().bold());
    EXPECT_EQ(cell.hintCodeID, jean);
    // The window shows the union caption on the repeated row; printing gets no text.
    EXPECT_EQ(liste->cellule(first + 1, 3, colonnes, *prefs, QFont()).texte.string(),
        QStringLiteral("     Union 2"));
    // The third argument is the repetition: 0 for the person's first row, which prints the name, 1
    // for the second, which prints nothing.
    EXPECT_TRUE(liste->stringForCol(3, jean, 1, first + 1, colonnes, *prefs, QFont()).isEmpty());
    EXPECT_EQ(
        liste->stringForCol(3, jean, 0, first, colonnes, *prefs, QFont()).string(), QStringLiteral("Jean"));
    // The group row's caption comes for printing too.
    EXPECT_EQ(
        liste->stringForCol(0, martin, 0, rows.indexOfGroupe(martin), colonnes, *prefs, QFont()).string(),
        KLNom(martin, &doc()).strNom());
    EXPECT_EQ(liste->modifIntituleColonneApresRecherche(colonnes, *prefs).value(3), QStringLiteral("Name"));
}

TEST_F(KLListeIndividusTest, TheWorkerSearchMatchesTheDirectOne)
{
    const QStringList direct = search(0, { { QStringLiteral("3"), false } }, { 3, 11 });
    const qint64 count = liste->mNbElement();
    // Emptied so that the comparison below cannot succeed on rows left by the direct search. The
    // filters set by search() stay in place and serve the worker as well.
    liste->setMArrayCodesIdResultats({});
    int ends = 0;
    QObject::connect(liste.get(), &KLListe::rechercheDidEnd, liste.get(), [&ends] { ++ends; });
    liste->lanceRecherche({ { QStringLiteral("3"), false } }, *prefs);
    ASSERT_TRUE(klWaitFor([&] { return ends > 0; }, 10000));
    EXPECT_EQ(liste->arrayOfResultats({ 3, 11 }).description(), direct);
    EXPECT_EQ(liste->mNbElement(), count);
}

TEST_F(KLListeIndividusTest, SortableColumnsAndTheSortKeysOfTheGroupings)
{
    QList<qint64> sortable;
    // The range runs past both ends, so -1, 37 and 38 must be refused, as must 1 and 9 to 15 in
    // the middle.
    for (qint64 type = -1; type <= 38; ++type) {
        if (liste->canDoTriOnTableColumn(type))
            sortable.append(type);
    }
    QList<qint64> expected = { 0, 2, 3, 4, 5, 6, 7, 8 };
    for (qint64 type = 16; type <= 36; ++type)
        expected.append(type);
    EXPECT_EQ(sortable, expected);

    // The grouping key comes first, ascending, whatever the user's order;
    // the surname identifier is always delivered, without a sort key.
    QList<KLColonne> colonnes;
    // Both lists are reused by the three calls. The sizes 2, 1 and 1 show that each call starts
    // them afresh instead of appending.
    QList<KLColonneTri> tri;
    prefs->setFiltreIndividuGroupement(0);
    liste->recupereArrayColonne(colonnes, tri, *prefs, { { QStringLiteral("3"), false } });
    ASSERT_EQ(tri.size(), 2);
    // Key 11 is the surname grouping and 12 the user's column 3, which alone keeps the descending
    // order.
    EXPECT_EQ(tri[0].mTypeColonne(), 11);
    EXPECT_TRUE(tri[0].mTriAsc());
    EXPECT_EQ(tri[1].mTypeColonne(), 12);
    EXPECT_FALSE(tri[1].mTriAsc());
    EXPECT_EQ(colonnes.last().getTypeColonne(), 10);
    EXPECT_FALSE(colonnes.last().isIndexed());
    prefs->setFiltreIndividuGroupement(1);
    liste->recupereArrayColonne(colonnes, tri, *prefs, { { QStringLiteral("4"), false } });
    ASSERT_EQ(tri.size(), 1);
    EXPECT_EQ(tri[0].mTypeColonne(), 13);
    EXPECT_TRUE(tri[0].mTriAsc());
    prefs->setFiltreIndividuGroupement(2);
    liste->recupereArrayColonne(colonnes, tri, *prefs, { { QStringLiteral("20"), true } });
    // Without grouping only the user's column is left: column 20 becomes key 21.
    ASSERT_EQ(tri.size(), 1);
    EXPECT_EQ(tri[0].mTypeColonne(), 21);
}
