/*
 * Runs union searches over a small seeded family file and compares the identifiers, rows and
 * orders with known results. A filter is a code, a comparison and a value; a column is a code and
 * whether its sort form is wanted; a sort is a code and whether it ascends. Set checks sort the
 * identifiers first, while order checks keep them as returned and hold them against a fixed list
 * or a hand-written query. A sort relies on its column having been added with its sort form. The
 * expected results all follow from the same records, so changing one record can alter several
 * tests.
 */
#include "Database/Requetes/Requester/KLRequesterUnion.h"

#include "KLSearchFixture.h"

namespace
{

// Six unions of six persons; husband 1 carries two Sosa numbers of root 9.
//   301 Jean Martin & Marie Durand, 1 May 1850, Paris, a note
//   302 (no first names) Martin & Anne Leroy, 1 June 1899, Parisot
//   303 Luc Durand & Eve Leroy, 31 December 1899, Saint-Malo
//   304 Jean Martin & nobody, no marriage
//   305 (no first names) Martin & Eve Leroy, undated, L'Haÿ-les-Roses
//   306 Luc Durand & Marie Durand, 1 January 1900, no place
class KLRequesterUnionTest : public KLSearchFixture
{
protected:
    // The sort value of each dated marriage goes through one marker into both the event's DateTri
    // and the union's MainEventMariageTri, so the two tables agree. Unions can be undated in two
    // ways here: 305 has an event whose sort value is 0, and 304 has no event at all.
    QString records() const override
    {
        // The sort form of missing first names is four U+00FF characters, which come after the
        // plain capitals of JEAN or LUC. An empty string would come before them.
        const QString noFirstName = KLSqlLiteral::text(QString(4, QChar(0xFF)));
        return QStringLiteral(
            "INSERT INTO Noms (CodeID, Nom, NomTri) VALUES (101, 'Martin', 'MARTIN'), (103, 'Durand', "
            "'DURAND'), "
            "(104, 'Leroy', 'LEROY');"
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, PrenomsUCD, Sexe) VALUES "
            "(1, 101, 'Jean', 'JEAN', 109), (2, 103, 'Marie', 'MARIE', 102), (3, 101, '', %1, 109), "
            "(4, 104, 'Anne', 'ANNE', 102), (5, 103, 'Luc', 'LUC', 109), (6, 104, 'Eve', 'EVE', 102);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, Departement, DepartementUCD, Pays, PaysUCD) VALUES "
            "(501, 'Paris', 'PARIS', 'Seine', 'SEINE', 'France', 'FRANCE'), "
            "(502, 'Parisot', 'PARISOT', 'Tarn', 'TARN', 'France', 'FRANCE'), "
            "(503, 'Saint-Malo', 'SAINT MALO', 'Ille-et-Vilaine', 'ILLE ET VILAINE', 'France', 'FRANCE'), "
            "(504, 'L''Haÿ-les-Roses', 'LHAY LES ROSES', '', '', '', '');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri, CodeLieu) VALUES "
            "(401, 301, 59, '1 MAY 1850', %2, 501), (402, 302, 59, '1 JUN 1899', %3, 502), "
            "(403, 303, 59, '31 DEC 1899', %4, 503), (405, 305, 59, '', 0, 504), "
            "(406, 306, 59, '1 JAN 1900', %5, 0);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, CodeMainEventMariage, MainEventMariageTri, "
            "TypeUnion, "
            "TypeUnionUCD, NombreEnfants, CodeNote, AgeUnionEpouxTri) VALUES "
            "(301, 1, 2, 401, %2, 1, 'MARIAGE', 2, 430, 30.5), (302, 3, 4, 402, %3, 2, 'UNION LIBRE', 0, 0, "
            "0), "
            "(303, 5, 6, 403, %4, 1, 'MARIAGE', 1, 0, 25.0), (304, 1, 0, 0, 0, 1, 'MARIAGE', 0, 0, 0), "
            "(305, 3, 6, 405, 0, 3, 'PACS', 0, 0, 0), (306, 5, 2, 406, %5, 1, 'MARIAGE', 3, 0, 40.0);"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES (1, 2, 9), (1, 6, 9), (6, 3, "
            "9), "
            "(5, 4, 7);")
            .arg(noFirstName, real(sortValue(QStringLiteral("1 MAY 1850"))),
                real(sortValue(QStringLiteral("1 JUN 1899"))), real(sortValue(QStringLiteral("31 DEC 1899"))),
                real(sortValue(QStringLiteral("1 JAN 1900"))));
    }

    // The values of one key of the rows, in order.
    static QStringList column(const QList<QVariantMap> &rows, const char *key)
    {
        // A key missing from a row reads as an empty string, just like an empty value, so this
        // helper cannot show that a column is present.
        QStringList values;
        for (const QVariantMap &row : rows)
            values << row.value(QLatin1String(key)).toString();
        return values;
    }
};

TEST_F(KLRequesterUnionTest, FiltersGiveTheirSets)
{
    // Undated unions have sort value 0, so they pass an upper date bound used alone (until 1860
    // gives 301, 304 and 305) but fail a lower one. In OR mode 306 is dated and still left out,
    // because the join behind the place filter drops a union without a place. Root 9 numbers
    // persons 1 and 6, which gives 301, 303, 304 and 305; person 5's number belongs to root 7, so
    // 306 does not match.
    const KLSearchCase cases[] = {
        { "no filter", {}, true, { 301, 302, 303, 304, 305, 306 } },
        { "both partners known", { { 400, 2, false } }, true, { 301, 302, 303, 305, 306 } },
        { "a missing partner allowed", { { 400, 2, true } }, true, { 301, 302, 303, 304, 305, 306 } },
        { "marriage dated", { { 202, 2, true } }, true, { 301, 302, 303, 306 } },
        { "marriage undated", { { 202, 2, false } }, true, { 304, 305 } },
        { "another comparison adds nothing",
            { { 202, 0, true }, { 205, 0, true }, { 8, 0, 9 }, { 400, 0, false } }, true,
            { 301, 302, 303, 304, 305, 306 } },
        { "1850 to 1899, both bounds inclusive",
            { { 203, 0, date(QStringLiteral("1 JAN 1850")) },
                { 203, 1, date(QStringLiteral("31 DEC 1899")) } },
            true, { 301, 302, 303 } },
        { "until 1860 keeps the undated", { { 203, 1, date(QStringLiteral("31 DEC 1860")) } }, true,
            { 301, 304, 305 } },
        { "marriage place known", { { 205, 2, true } }, true, { 301, 302, 303, 305 } },
        { "marriage without a place", { { 205, 2, false } }, true, { 306 } },
        { "town is Paris, not Parisot", { { 206, 2, QStringLiteral("paris") } }, true, { 301 } },
        { "town begins with paris", { { 206, 4, QStringLiteral("Paris") } }, true, { 301, 302 } },
        { "town with an apostrophe", { { 206, 4, QStringLiteral("L'Haÿ") } }, true, { 305 } },
        { "a quote cannot leave the literal", { { 207, 2, QStringLiteral("x' OR 'a'='a") } }, true, {} },
        { "two place filters", { { 206, 4, QStringLiteral("saint") }, { 208, 5, QStringLiteral("vilaine") } },
            true, { 303 } },
        { "OR mode keeps the place joins", { { 202, 2, true }, { 206, 4, QStringLiteral("paris") } }, false,
            { 301, 302, 303 } },
        { "a spouse with a Sosa number", { { 8, 2, 9 } }, true, { 301, 303, 304, 305 } },
        { "Sosa carriers with both partners", { { 8, 2, 9 }, { 400, 2, false } }, true, { 301, 303, 305 } },
    };
    // idSet sorts but does not remove duplicates, so each union must come back once: the two
    // numbers of husband 1 must not list 301 or 304 twice.
    for (const KLSearchCase &c : cases)
        EXPECT_EQ(idSet<KLRequesterUnion>(c.filtres, c.andMode), sorted(c.ids)) << c.what;
}

TEST_F(KLRequesterUnionTest, PeriodAndDateSortEqualHandWrittenSql)
{
    // The result is 306, 303, 302, 301. The four dates differ, so there is no tie that the search
    // and the hand-written query could settle differently.
    auto found = searchWith<KLRequesterUnion>(
        { { 203, 0, date(QStringLiteral("1 JAN 1850")) }, { 203, 1, date(QStringLiteral("31 DEC 1900")) },
            { 400, 2, false } },
        true, { { 101, false } }, { { 101, true } });
    ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
    EXPECT_EQ(found.value(),
        expected(QStringLiteral(
            "SELECT CodeID FROM Unions WHERE MainEventMariageTri >= %1 AND MainEventMariageTri "
            "<= %2 AND Epoux > 0 AND Epouse > 0 ORDER BY MainEventMariageTri DESC")
                     .arg(real(sortValue(QStringLiteral("1 JAN 1850"))),
                         real(sortValue(QStringLiteral("31 DEC 1900"))))));
}

TEST_F(KLRequesterUnionTest, UndatedUnionsSortLastBothWays)
{
    KLRequesterUnion requester(&familyDocument(), true);
    requester.addColonne({ 101, true });
    // Both directions run on the same requester, so the second search must not keep the order of
    // the first.
    for (bool ascending : { true, false }) {
        auto found = requester.resultIDs({ { 101, ascending } });
        ASSERT_TRUE(found.ok()) << qPrintable(found.error().detail);
        QList<qint64> dated { 301, 302, 303, 306 };
        // Only the dated part is reversed: descending gives 306, 303, 302, 301 and then the
        // undated pair, not the whole ascending list backwards.
        if (!ascending)
            std::reverse(dated.begin(), dated.end());
        // The slices below presume six identifiers. The last two tie on the date, so they are
        // compared as a set.
        ASSERT_EQ(found.value().size(), 6);
        EXPECT_EQ(found.value().mid(0, 4), dated) << ascending;
        EXPECT_EQ(sorted(found.value().mid(4)), (QList<qint64> { 304, 305 })) << ascending;
    }
    // A sort on a column given without its sort form fails, and says so.
    requester.clearColonne();
    // Column 104 is present here but lacks its sort form, which gives SearchFailed; a sort code
    // that the search does not take gives SearchNotAccepted instead.
    requester.addColonne({ 104, false });
    EXPECT_EQ(requester.resultIDs({ { 104, true } }).code(), KLErrorCode::SearchFailed);
    requester.free();
}

TEST_F(KLRequesterUnionTest, HusbandsNamesSortWithoutFirstNamesLast)
{
    KLRequesterUnion requester(&familyDocument(), true);
    requester.addColonne({ 305, true });
    auto ascending = requester.resultRows({ { 305, true } });
    ASSERT_TRUE(ascending.ok()) << qPrintable(ascending.error().detail);
    // Surname comes first, then first name: Durand Luc (303, 306), Martin Jean (301, 304), and
    // last the Martin without first names (302, 305).
    EXPECT_EQ(
        column(ascending.value(), "prenomEpoux"), (QStringList { "Luc", "Luc", "Jean", "Jean", "", "" }));
    EXPECT_EQ(column(ascending.value(), "nomEpoux").first(), QStringLiteral("Durand"));
    auto descending = requester.resultRows({ { 305, false } });
    ASSERT_TRUE(descending.ok());
    // This is not the ascending list reversed. The surnames turn round, but within Martin the
    // husband without first names still follows Jean.
    EXPECT_EQ(
        column(descending.value(), "prenomEpoux"), (QStringList { "Jean", "Jean", "", "", "Luc", "Luc" }));
    requester.free();
}

TEST_F(KLRequesterUnionTest, ColumnsAndTheirSorts)
{
    KLRequesterUnion requester(&familyDocument(), true);
    requester.addColonnes({ { 304, false }, { 104, true }, { 103, false }, { 300, true }, { 301, false },
        { 303, false }, { 306, false }, { 308, true }, { 307, false } });
    // An implex husband: his union on one row per Sosa number.
    auto bySosa = requester.resultRows({ { 304, true }, { 301, true } });
    ASSERT_TRUE(bySosa.ok()) << qPrintable(bySosa.error().detail);
    // Six unions give eight rows, because husband 1 has the numbers 2 and 6 and his unions 301 and
    // 304 each appear twice.
    ASSERT_EQ(bySosa.value().size(), 8);
    // Within one number the sort on children decides: 304 with none precedes 301 with two. The
    // last two rows, 302 and 305, have neither a number nor children, so their order is open and
    // they are left out.
    EXPECT_EQ(column(bySosa.value(), "CodeID").mid(0, 6),
        (QStringList { "304", "301", "303", "306", "304", "301" }));
    EXPECT_EQ(column(bySosa.value(), "SosaNumEpoux"), (QStringList { "2", "2", "4", "4", "6", "6", "", "" }));
    // The first row is 304, which has no wife, event or place. Its keys must be there all the
    // same, so a reader of the rows need not expect a varying set of columns.
    const QVariantMap &first = bySosa.value().first();
    for (const char *key : { "Ville", "VilleUCD", "codeLieu", "TypeUnion", "TypeUnionUCD", "NombreEnfants",
             "CodeNote", "AgeUnionEpouxTri", "nomEpouse", "prenomEpouse", "nomEpouseTri", "prenomEpouseUCD",
             "SosaNumEpouse", "hasNumSosaEpoux" })
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;

    struct SortCase {
        const char *what;
        QList<KLColonneTri> tri;
        QString order;
    };
    // Each against the same order written by hand over the tables, town and
    // children breaking the ties.
    const SortCase cases[] = {
        { "town, the placeless last", { { 104, false } }, "ifnull(l.VilleUCD, '') = '', l.VilleUCD DESC" },
        { "union type", { { 300, true }, { 301, false } }, "u.TypeUnionUCD, u.NombreEnfants DESC" },
        { "a note first when descending", { { 303, false } }, "u.CodeNote > 0 DESC" },
        { "husband's age, the unknown last", { { 306, false } },
            "u.AgeUnionEpouxTri = 0, u.AgeUnionEpouxTri DESC" },
    };
    // The Sosa column is dropped because it repeats unions, while the hand-written query gives one
    // row per union.
    requester.clearColonne();
    requester.addColonnes({ { 104, true }, { 300, true }, { 301, false }, { 303, false }, { 306, false } });
    for (const SortCase &c : cases) {
        // Town and then children settle every remaining tie: 304 and 306 both lack a place, but
        // have 0 and 3 children. For the descending town sort this gives 303, 302, 301, 305, 304,
        // 306.
        auto found = requester.resultIDs(c.tri + QList<KLColonneTri> { { 104, true }, { 301, true } });
        ASSERT_TRUE(found.ok()) << c.what << qPrintable(found.error().detail);
        EXPECT_EQ(found.value(),
            expected(
                QStringLiteral("SELECT u.CodeID FROM Unions u LEFT JOIN Evenements e ON e.CodeID = "
                               "u.CodeMainEventMariage LEFT JOIN Lieux l ON l.CodeID = e.CodeLieu ORDER BY ")
                + c.order + QStringLiteral(", ifnull(l.VilleUCD, '') = '', l.VilleUCD, u.NombreEnfants")))
            << c.what;
    }
    requester.free();
}

TEST_F(KLRequesterUnionTest, RefusedFiltersColumnsAndSorts)
{
    // Filter 203 works with comparisons 0 and 1 in the tests above, so it is the comparison that
    // is refused, with a code of its own.
    EXPECT_EQ(searchWith<KLRequesterUnion>({ { 203, 4, date(QStringLiteral("1850")) } }, true).code(),
        KLErrorCode::SearchInvalidFilter);
    EXPECT_EQ(searchWith<KLRequesterUnion>({ { 204, 2, QStringLiteral("59") } }, true).code(),
        KLErrorCode::SearchNotAccepted);
    // Code 102 is refused as a column here and as a sort below, each time with the same error as
    // the refused filter 204.
    EXPECT_EQ(searchWith<KLRequesterUnion>({}, true, {}, { { 102, false } }).code(),
        KLErrorCode::SearchNotAccepted);
    EXPECT_EQ(
        searchWith<KLRequesterUnion>({}, true, { { 102, true } }).code(), KLErrorCode::SearchNotAccepted);
}

} // namespace
