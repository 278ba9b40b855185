/*
 * Runs place searches against a small set of hand-written rows and compares the ids found with
 * known answers. The rows link places to persons directly through events and indirectly through
 * the events of their unions, and the filters are tried alone, combined, and in both AND and OR
 * mode. One test takes sets without regard to order, one compares a variant search with equivalent
 * SQL, and the last checks sort order and the error codes of refused requests. Changing a row can
 * therefore alter expected results in all three tests.
 */
#include "Database/Requetes/Requester/KLRequesterLieu.h"

#include "KLSearchFixture.h"

namespace
{

// Seven places: Paris and Lutèce form a variant group, Parisot stands
// alone, three are used by no event, one has no town; person 1 uses Paris
// and Parisot and marries in Paris, person 3 marries in Brest.
class KLRequesterLieuTest : public KLSearchFixture
{
protected:
    QString records() const override
    {
        // The rows bypass the records' saves, so the UCD columns must be written here already
        // folded: capitals, no accents. Rattachement holds the id of the group's principal, which
        // points to itself (501), and 0 means no group. Event 203 belongs to union 301 and not to
        // a person, so person 1 reaches place 501 twice, by event 201 and by that union.
        return QStringLiteral(
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, DepartementUCD, RegionUCD, PaysUCD, CodeLieuUCD, "
            "Rattachement) VALUES "
            "(501, 'Paris', 'PARIS', 'SEINE', 'ILE DE FRANCE', 'FRANCE', '75056', 501), "
            "(502, 'Lutèce', 'LUTECE', '', '', 'GAULE', '', 501), "
            "(503, 'Parisot', 'PARISOT', 'TARN', 'OCCITANIE', 'FRANCE', '81', 0), "
            "(504, 'L''Haÿ-les-Roses', 'LHAY LES ROSES', 'VAL DE MARNE', 'ILE DE FRANCE', 'FRANCE', '94', "
            "0), "
            "(505, '', '', '', '', 'ESPAGNE', 'E''1', 0), "
            "(506, 'Saint-Brieuc', 'SAINT BRIEUC', 'COTES D ARMOR', 'BRETAGNE', 'FRANCE', '22', 0), "
            "(507, 'Brest', 'BREST', 'FINISTERE', 'BRETAGNE', 'FRANCE', '29', 0);"
            "INSERT INTO Individus (CodeID) VALUES (1), (2), (3), (4);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (301, 1, 2), (302, 3, 2);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu) VALUES "
            "(201, 1, 4, 501), (202, 1, 12, 503), (203, 301, 59, 501), (204, 2, 4, 506), (205, 302, 59, "
            "507);");
    }
    // champ selects the column tested: 1 town, 2 department, 3 region, 4 country, 5 place code,
    // and 0 any of the five.
    static KLFiltre text(const QString &value, int comparison, int champ, bool variantes = false)
    {
        return { 500, comparison, value,
            { { QStringLiteral("champRecherche"), champ }, { QStringLiteral("withVariantes"), variantes } } };
    }
};

TEST_F(KLRequesterLieuTest, FiltersGiveTheirSets)
{
    // Some sets need tracing. Person 2 reaches 506 by her own event, 501 by union 301 and 507 by
    // union 302. "paris" with variants gives 501 and 503 by their text and 502 by its group; ANDed
    // with the unused places 502, 504 and 505, only 502 remains. In the apostrophe case, a quote
    // that closed the literal would leave a condition true for every row, and all seven places
    // would come back instead of none.
    const KLSearchCase cases[] = {
        { "no filter", {}, true, { 501, 502, 503, 504, 505, 506, 507 } },
        { "no options: every field, no variants", { { 500, 5, QStringLiteral("paris") } }, true,
            { 501, 503 } },
        { "town is Paris, not Parisot", { text(QStringLiteral("paris"), 2, 1) }, true, { 501 } },
        { "region begins", { text(QStringLiteral("Île"), 4, 3) }, true, { 501, 504 } },
        { "place code with an apostrophe", { text(QStringLiteral("e'1"), 2, 5) }, true, { 505 } },
        { "an apostrophe stays inside the literal", { text(QStringLiteral("x' OR 'a'='a"), 5, 0) }, true,
            {} },
        { "underscore stays a wildcard", { text(QStringLiteral("par_s"), 4, 1) }, true, { 501, 503 } },
        { "percent stays a wildcard", { text(QStringLiteral("s%b"), 5, 0) }, true, { 506 } },
        { "a variant brings its group", { text(QStringLiteral("Lutèce"), 2, 1, true) }, true, { 501, 502 } },
        { "the principal brings its group", { text(QStringLiteral("gaule"), 5, 4, true) }, true,
            { 501, 502 } },
        { "a place alone brings nothing more", { text(QStringLiteral("parisot"), 2, 1, true) }, true,
            { 503 } },
        { "department", { text(QStringLiteral("tarn"), 2, 2) }, true, { 503 } },
        { "places of person 1, each once", { { 501, 2, 1 } }, true, { 501, 503 } },
        { "places of a wife through both unions", { { 501, 2, 2 } }, true, { 501, 506, 507 } },
        { "a person without events", { { 501, 2, 4 } }, true, {} },
        { "another comparison adds nothing", { { 501, 0, 4 }, { 502, 0, 0 } }, true,
            { 501, 502, 503, 504, 505, 506, 507 } },
        { "unused places", { { 502, 2, 0 } }, true, { 502, 504, 505 } },
        { "unused places that match", { text(QStringLiteral("paris"), 5, 0, true), { 502, 2, 0 } }, true,
            { 502 } },
        { "places of person 3 or unused, OR mode", { { 501, 2, 3 }, { 502, 2, 0 } }, false,
            { 502, 504, 505, 507 } },
    };
    for (const KLSearchCase &c : cases)
        EXPECT_EQ(idSet<KLRequesterLieu>(c.filtres, c.andMode), sorted(c.ids)) << c.what;
}

TEST_F(KLRequesterLieuTest, VariantSearchEqualsHandWrittenSql)
{
    auto found = searchWith<KLRequesterLieu>(
        { text(QStringLiteral("Saint"), 5, 0, true) }, true, { { 401, true } }, { { 401, true } });
    ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
    // %1 stands for the table alias, so one text serves both the outer query and the subquery.
    // QString::arg replaces only a % followed by a digit, which leaves the LIKE wildcards
    // untouched.
    const QString any
        = QStringLiteral("(%1.VilleUCD LIKE '%SAINT%' OR %1.DepartementUCD LIKE '%SAINT%' OR "
                         "%1.RegionUCD LIKE '%SAINT%' OR %1.PaysUCD LIKE '%SAINT%' OR %1.CodeLieuUCD "
                         "LIKE '%SAINT%')");
    // The test v.Rattachement > 0 is essential: 506 matches with Rattachement 0, and without it
    // the subquery would return 0 and bring in the other ungrouped places 503, 504, 505 and 507.
    EXPECT_EQ(found.value(),
        expected(QStringLiteral(
            "SELECT l.CodeID FROM Lieux l WHERE %1 OR l.Rattachement IN (SELECT v.Rattachement "
            "FROM Lieux v WHERE %2 AND v.Rattachement > 0) ORDER BY l.VilleUCD")
                     .arg(any.arg(QStringLiteral("l")), any.arg(QStringLiteral("v")))));
    // Fixes the answer itself, since two queries that both returned nothing would also be equal.
    EXPECT_EQ(found.value(), (QList<qint64> { 506 }));
}

TEST_F(KLRequesterLieuTest, SortsAndRefusals)
{
    KLRequesterLieu requester(&familyDocument(), true);
    requester.addColonne({ 401, true });
    auto ascending = requester.resultIDs({ { 401, true } });
    ASSERT_TRUE(ascending.ok()) << qPrintable(ascending.error().detail);
    // The order follows VilleUCD: the empty town first, then BREST, LHAY LES ROSES, LUTECE, PARIS,
    // PARISOT, SAINT BRIEUC.
    EXPECT_EQ(ascending.value(), (QList<qint64> { 505, 507, 504, 502, 501, 503, 506 }));
    auto rows = requester.resultRows({ { 400, false } });
    ASSERT_TRUE(rows.ok());
    // Fatal on purpose: the next lines call first(), which must not be used on an empty list. With
    // false, the sort on 400 starts at the highest id, 507.
    ASSERT_EQ(rows.value().size(), 7);
    EXPECT_EQ(rows.value().first().value(QStringLiteral("CodeID")).toString(), QStringLiteral("507"));
    EXPECT_EQ(rows.value().first().value(QStringLiteral("Ville")).toString(), QStringLiteral("Brest"));
    requester.free();

    // The town sort needs its sort form.
    EXPECT_EQ(searchWith<KLRequesterLieu>({}, true, { { 401, true } }, { { 401, false } }).code(),
        KLErrorCode::SearchFailed);
    // A field outside 0 to 5 is refused instead of writing an empty test.
    for (int champ : { -1, 6 })
        EXPECT_EQ(searchWith<KLRequesterLieu>({ text(QStringLiteral("paris"), 5, champ) }, true).code(),
            KLErrorCode::SearchInvalidFilter)
            << champ;
    // Called directly, the builder answers a field out of range with an empty string; the search
    // above turns such a field into an error.
    EXPECT_TRUE(
        KLRequesterLieu::strSQLRechercheAlphabetiqueSurChampLieu(6, QStringLiteral("x"), 5, false).isEmpty());
    // A filter code this requester doesn't take gives SearchNotAccepted, distinct from the
    // SearchInvalidFilter of a known filter with a bad option. The codes 402 and 101 below, passed
    // in the other two lists, get the same answer.
    EXPECT_EQ(searchWith<KLRequesterLieu>({ { 206, 2, QStringLiteral("paris") } }, true).code(),
        KLErrorCode::SearchNotAccepted);
    EXPECT_EQ(
        searchWith<KLRequesterLieu>({}, true, {}, { { 402, false } }).code(), KLErrorCode::SearchNotAccepted);
    EXPECT_EQ(
        searchWith<KLRequesterLieu>({}, true, { { 101, true } }).code(), KLErrorCode::SearchNotAccepted);
}

} // namespace
