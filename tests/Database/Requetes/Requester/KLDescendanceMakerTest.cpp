#include "Database/Requetes/Requester/KLDescendanceMaker.h"

#include "KLPedigreeFixture.h"

#include <QSet>

namespace
{

// The searched individual 100 and his wife 101 have Paul 110, Marie 111 and
// Hugo 112. Paul has two wives, 120 and 121: Luc 130 and Eve 132 of the
// first, Anne 131 of the second. Marie and her husband 122 have Léa 133.
// Births are undated, so the children come in identifier order, as do the
// unions.
class KLDescendanceMakerTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        addPersons({ { 100, 'm' }, { 101, 'f' }, { 110, 'm', 100, 101 }, { 111, 'f', 100, 101 },
            { 112, 'm', 100, 101 }, { 120, 'f' }, { 121, 'f' }, { 122, 'm' }, { 130, 'm', 110, 120 },
            { 131, 'f', 110, 121 }, { 132, 'f', 110, 120 }, { 133, 'f', 122, 111 } });
        addUnion(150, 100, 101);
        addUnion(160, 110, 120);
        addUnion(161, 110, 121);
        addUnion(162, 122, 111);
    }

    // "CodeID|numDesc|generationDesc|multipleDesc|firstNumDesc" of each row,
    // by generation and then in the order of the walk.
    QStringList descendancy(qint64 person, const QVariantMap &options)
    {
        return rowsOf({ { 101, 2, person, options } },
            { { 5, false }, { 6, false }, { 7, false }, { 8, false } }, { { 6, true } },
            { QStringLiteral("CodeID"), QStringLiteral("numDesc"), QStringLiteral("generationDesc"),
                QStringLiteral("multipleDesc"), QStringLiteral("firstNumDesc") });
    }
};

TEST_F(KLDescendanceMakerTest, WorkedExampleInBothNumberings)
{
    struct Case {
        const char *what;
        qint64 person;
        QVariantMap options;
        QStringList rows;
    };
    const QVariantMap pelissier { { "numerotationPelissier", true } };
    const QVariantMap pelissierWithoutMarie { { "numerotationPelissier", true },
        { "withIndiMarques", false } };
    const QVariantMap dottedWithoutMarie { { "withIndiMarques", false } };
    const Case cases[] = {
        { "Pélissier", 100, pelissier,
            { "100||1|0|", "110|A|2|0|", "111|b|2|0|", "112|C|2|0|", "130|A1A|3|0|", "131|A2b|3|0|",
                "132|A1c|3|0|", "133|ba|3|0|" } },
        { "dotted", 100, {},
            { "100||1|0|", "110|1|2|0|", "111|2|2|0|", "112|3|2|0|", "130|1.1a|3|0|", "131|1.2b|3|0|",
                "132|1.3a|3|0|", "133|2.1|3|0|" } },
        // Marie still counts for Hugo's rank; her line is gone.
        { "Pélissier without Marie", 100, pelissierWithoutMarie,
            { "100||1|0|", "110|A|2|0|", "112|C|2|0|", "130|A1A|3|0|", "131|A2b|3|0|", "132|A1c|3|0|" } },
        { "dotted without Marie", 100, dottedWithoutMarie,
            { "100||1|0|", "110|1|2|0|", "112|3|2|0|", "130|1.1a|3|0|", "131|1.2b|3|0|", "132|1.3a|3|0|" } },
        { "two generations", 100, { { "nombreMaxGeneration", 2 } },
            { "100||1|0|", "110|1|2|0|", "111|2|2|0|", "112|3|2|0|" } },
        { "a person without children", 133, {}, { "133||1|0|" } },
    };
    setFlag(111, "Marque");
    for (const Case &c : cases)
        EXPECT_EQ(descendancy(c.person, c.options), c.rows) << c.what;
}

// The order the user gave to children and to unions decides ranks and beds;
// a child too young for the age limit is left out but keeps its rank.
TEST_F(KLDescendanceMakerTest, StoredOrdersAndTheAgeLimit)
{
    run(QStringLiteral("INSERT INTO OrdreEnfants VALUES (112), (110), (111)"));
    run(QStringLiteral("INSERT INTO OrdreUnions VALUES (161), (160)"));
    EXPECT_EQ(descendancy(100, {}),
        (QStringList { "100||1|0|", "112|1|2|0|", "110|2|2|0|", "111|3|2|0|", "130|2.1b|3|0|",
            "131|2.2a|3|0|", "132|2.3b|3|0|", "133|3.1|3|0|" }));
    setBirth(112, 900, QStringLiteral("1 JAN 2020"));
    EXPECT_EQ(descendancy(100, { { "ageMinimum", 18 } }),
        (QStringList { "100||1|0|", "110|2|2|0|", "111|3|2|0|", "130|2.1b|3|0|", "131|2.2a|3|0|",
            "132|2.3b|3|0|", "133|3.1|3|0|" }));
}

TEST_F(KLDescendanceMakerTest, ParentOfTwentySevenChildrenGivesThemDistinctNumbers)
{
    addPersons({ { 200, 'f' } });
    for (qint64 child = 201; child <= 227; ++child)
        addPersons({ { child, child == 227 ? 'm' : (child % 2 ? 'f' : 'm'), 0, 200 } });
    const QStringList rows = rowsOf({ { 101, 2, 200, { { "numerotationPelissier", true } } } },
        { { 5, false } }, { { 0, true } }, { QStringLiteral("numDesc") });
    ASSERT_EQ(rows.size(), 28);
    EXPECT_EQ(rows[1], QStringLiteral("a"));
    EXPECT_EQ(rows[2], QStringLiteral("B"));
    EXPECT_EQ(rows[26], QStringLiteral("Z"));
    EXPECT_EQ(rows[27], QStringLiteral("AA"));
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), 28);

    struct Rank {
        qint64 rank;
        const char *letters;
    };
    for (const Rank r : { Rank { 0, "" }, Rank { 1, "A" }, Rank { 26, "Z" }, Rank { 27, "AA" },
             Rank { 52, "AZ" }, Rank { 53, "BA" }, Rank { 702, "ZZ" }, Rank { 703, "AAA" } })
        EXPECT_EQ(KLDescendanceMaker::lettersForRank(r.rank), QLatin1String(r.letters)) << r.rank;
}

TEST_F(KLDescendanceMakerTest, DescendantsWhoMarriedEachOther)
{
    // The cousins Luc and Léa have Noé 140, who has Zoé 141.
    addPersons({ { 140, 'm', 130, 133 }, { 141, 'f', 140, 0 } });
    addUnion(163, 130, 133);
    const QStringList rows = descendancy(100, { { "numerotationPelissier", true } });
    EXPECT_EQ(rows,
        (QStringList { "100||1|0|", "110|A|2|0|", "111|b|2|0|", "112|C|2|0|", "130|A1A|3|0|", "131|A2b|3|0|",
            "132|A1c|3|0|", "133|ba|3|0|", "140|A1AA|4|1|", "140|baA|4|1|A1AA", "141|A1AAa|5|0|" }));
}

TEST_F(KLDescendanceMakerTest, DescentTypeOneFollowsTheSurname)
{
    // A daughter who carries her father's surname stays; her child with her
    // husband's surname goes, and so does a son of another surname with his
    // line.
    addPersons({ { 300, 'm', 0, 0, 1 }, { 301, 'm', 300, 0, 1 }, { 302, 'f', 300, 0, 1 },
        { 303, 'm', 0, 302, 2 }, { 304, 'f', 301, 0, 1 }, { 305, 'm', 300, 0, 3 }, { 306, 'm', 305, 0, 3 } });
    EXPECT_EQ(descendancy(300, { { "typeDescendance", 1 } }),
        (QStringList { "300||1|0|", "301|1|2|0|", "302|2|2|0|", "304|1.1|3|0|" }));
    EXPECT_EQ(descendancy(300, {}).size(), 7);
}

TEST_F(KLDescendanceMakerTest, PersonRecordedAsItsOwnDescendantEndsTheWalk)
{
    addPersons({ { 400, 'm', 401, 0 }, { 401, 'm', 400, 0 } });
    KLRequesterIndividu requester(&familyDocument(), true);
    const QString table = requester.mNomTableDescendance();
    for (const bool repeat : { false, true }) {
        for (const QString &sql : KLDescendanceMaker::createTableStatements(table))
            run(sql);
        KLDescendanceMaker maker(&familyDocument(), 0);
        ASSERT_FALSE(maker
                         .calculeDescendanceWithIndividuID(
                             400, 400, false, 0, repeat ? 1 : 0, true, true, true, 0, table)
                         .isError());
        EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM temp.") + table),
            QStringLiteral("3"))
            << repeat;
    }
    requester.free();
}

} // namespace
