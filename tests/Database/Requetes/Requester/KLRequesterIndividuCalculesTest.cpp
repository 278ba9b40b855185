#include "KLPedigreeFixture.h"

#include "support/KLCoherenceRulesDouble.h"

namespace
{

using Ids = QList<qint64>;

class KLRequesterIndividuCalculesTest : public KLPedigreeFixture
{
protected:
    Ids ids(const QList<KLFiltre> &filtres, const QList<KLColonneTri> &tri = {})
    {
        const auto found = idsOf(filtres, tri);
        EXPECT_TRUE(found.ok()) << qPrintable(found.error().detail);
        return found.value();
    }
    void addEvent(qint64 id, qint64 owner, qint64 type, const QString &dateGed = {})
    {
        run(QStringLiteral(
                "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateGed, DateTri) VALUES "
                "(?, ?, ?, ?, ?)"),
            { id, owner, type, dateGed,
                dateGed.isEmpty() ? 0.0 : KLDate::sdnFromGedcom(dateGed, QString()) });
    }
    void addLink(qint64 id, qint64 origine, qint64 destination, qint64 type)
    {
        run(QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, "
                           "TypeLienIndividu) VALUES (?, ?, "
                           "?, ?)"),
            { id, origine, destination, type });
    }
};

TEST_F(KLRequesterIndividuCalculesTest, IdentifierListFilter)
{
    addPersons({ { 1, 'm' }, { 2, 'f' }, { 3, 'm' } });
    struct Case {
        const char *what;
        QList<KLFiltre> filtres;
        Ids want;
    };
    const Case cases[] = {
        { "a number twice", { { 102, 2, QVariantList { 3, 1, 3 } } }, { 1, 3 } },
        { "an empty list", { { 102, 2, QVariantList {} } }, {} },
        { "a number not in the file", { { 102, 2, QVariantList { 2, 99 } } }, { 2 } },
        { "the second list replaces the first",
            { { 102, 2, QVariantList { 1, 2 } }, { 102, 2, QVariantList { 2, 3 } } }, { 2, 3 } },
        { "with another filter", { { 102, 2, QVariantList { 1, 2, 3 } }, { 0, 2, 109 } }, { 1, 3 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(c.filtres, { { 0, true } }), c.want) << c.what;
    EXPECT_EQ(idsOf({ { 102, 2, QVariantList { 1, QStringLiteral("2 OR 1") } } }).code(),
        KLErrorCode::SearchInvalidFilter);
}

TEST_F(KLRequesterIndividuCalculesTest, PersonNotInTheFileFindsNobody)
{
    addPersons({ { 1, 'm', 2, 0 }, { 2, 'm' } });
    for (const int type : { 100, 101 }) {
        KLRequesterIndividu requester(&familyDocument(), true);
        requester.addFiltre({ type, 2, type == 100 ? 1 : 2 });
        requester.addColonnes({ { 1, true }, { 5, false } });
        ASSERT_EQ(requester.resultIDs().value().size(), 2) << type;
        // The same requester again, on a person who is not there: its table
        // is made again, empty, and the numbering columns still read.
        requester.clearFiltre();
        requester.addFiltre({ type, 2, 99 });
        const auto none = requester.resultRows();
        ASSERT_TRUE(none.ok()) << qPrintable(none.error().detail);
        EXPECT_TRUE(none.value().isEmpty()) << type;
        EXPECT_EQ(type == 100 ? requester.mCodeIDIndiAscendance() : requester.mCodeIDIndiDescendance(), -1);
        requester.free();
        // One ancestry (descendancy) per search.
        EXPECT_EQ(idsOf({ { type, 2, 1 }, { type, 2, 2 } }).code(), KLErrorCode::SearchInvalidFilter) << type;
    }
}

TEST_F(KLRequesterIndividuCalculesTest, Collaterals)
{
    // 1 has parents 2 and 3, a brother 4 and a son 5; 2's father 7 has
    // another son 6, whose son 8 is 1's cousin.
    addPersons({ { 1, 'm', 2, 3 }, { 2, 'm', 7, 0 }, { 3, 'f' }, { 4, 'm', 2, 3 }, { 5, 'm', 1, 0 },
        { 6, 'm', 7, 0 }, { 7, 'm' }, { 8, 'f', 6, 0 } });
    struct Case {
        const char *what;
        QVariantMap options;
        Ids want;
    };
    const Case cases[] = {
        { "none", {}, { 1, 2, 3, 7 } },
        { "degree 0 is not asked for", { { "collateraux", 0 } }, { 1, 2, 3, 7 } },
        { "degree 1", { { "collateraux", 1 } }, { 1, 2, 3, 4, 6, 7 } },
        // The son is a grandchild of the father.
        { "degree 2", { { "collateraux", 2 } }, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "a left-out uncle takes his line", { { "collateraux", 2 }, { "withIndiMarques", false } },
            { 1, 2, 3, 4, 5, 7 } },
    };
    setFlag(6, "Marque");
    for (const Case &c : cases) {
        Ids found = ids({ { 100, 2, 1, c.options } });
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.want) << c.what;
    }
    // Degree 0 on a list: the list less its left-out persons; the searched
    // individual always stays.
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addFiltre({ 100, 2, 1, { { "withIndiMarques", false } } });
    ASSERT_TRUE(requester.resultIDs().ok());
    setFlag(1, "Marque");
    EXPECT_EQ(requester.calculeCollateraux({ 6, 1, 4 }, 0), (Ids { 1, 4 }));
    requester.free();
}

TEST_F(KLRequesterIndividuCalculesTest, Spouses)
{
    // 10 and 11 have 12, who married 13 (marked) and 14, and has a union
    // without a partner.
    addPersons({ { 10, 'm' }, { 11, 'f' }, { 12, 'm', 10, 11 }, { 13, 'f' }, { 14, 'f' } });
    addUnion(50, 10, 11);
    addUnion(51, 12, 13);
    addUnion(52, 12, 0);
    addUnion(53, 12, 14);
    setFlag(13, "Marque");
    const QVariantMap options { { "withConjoint", true }, { "withIndiMarques", false } };
    EXPECT_EQ(ids({ { 101, 2, 10, options } }), (Ids { 10, 11, 12, 14 }));
    EXPECT_EQ(ids({ { 101, 2, 10, { { "withConjoint", true } } } }), (Ids { 10, 11, 12, 13, 14 }));
    // Rows are not widened.
    EXPECT_EQ(
        rowsOf({ { 101, 2, 10, options } }, { { 0, false } }, { { 0, true } }, { QStringLiteral("CodeID") }),
        (QStringList { "10", "12" }));
    // A left-out person of the list is not kept and brings no spouse.
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addFiltre({ 101, 2, 10, options });
    ASSERT_TRUE(requester.resultIDs().ok());
    EXPECT_EQ(requester.calculeConjoint({ 13, 11 }), (Ids { 10, 11 }));
    requester.free();
    // With a minimum age of 18 on 15 June 2024, a person born on 15 June
    // 2006 stays in the sets, one born the day after does not.
    addPersons({ { 15, 'f' }, { 16, 'm' } });
    setBirth(15, 915, QStringLiteral("15 JUN 2006"));
    setBirth(16, 916, QStringLiteral("16 JUN 2006"));
    KLRequesterIndividu adults(&familyDocument(), true);
    adults.addFiltre({ 101, 2, 10, { { "withConjoint", true }, { "ageMinimum", 18 } } });
    ASSERT_TRUE(adults.resultIDs().ok());
    EXPECT_EQ(adults.calculeConjoint({ 15, 16 }), (Ids { 15 }));
    adults.free();
}

TEST_F(KLRequesterIndividuCalculesTest, WitnessesAndLinkedPersons)
{
    // 20 and his wife 21 (union 60): his birth 70, their marriage 71, her
    // own burial 72.
    addPersons({ { 20, 'm' }, { 21, 'f' }, { 22, 'm' }, { 23, 'f' }, { 24, 'm' }, { 25, 'f' }, { 26, 'm' },
        { 27, 'f' }, { 28, 'm' } });
    addUnion(60, 20, 21);
    addEvent(70, 20, 4);
    addEvent(71, 60, 61);
    addEvent(72, 21, 6);
    addLink(80, 70, 22, 101); // a witness of his birth
    addLink(81, 71, 23, 102); // a witness of the marriage
    addLink(82, 72, 24, 101); // a witness of her burial only
    addLink(83, 70, 25, 101); // a marked witness
    addLink(84, 20, 26, 3); // persons he is linked to, either way
    addLink(85, 27, 20, 5);
    addLink(86, 20, 0, 3); // a link to nobody
    addLink(87, 0, 20, 3);
    addLink(88, 26, 28, 3); // one level only
    setFlag(25, "Marque");
    struct Case {
        const char *what;
        QVariantMap options;
        Ids want;
    };
    const Case cases[] = {
        { "witnesses", { { "withTemoins", true } }, { 20, 22, 23 } },
        { "linked persons", { { "withIndiLies", true } }, { 20, 26, 27 } },
        { "both", { { "withTemoins", true }, { "withIndiLies", true } }, { 20, 22, 23, 26, 27 } },
        { "marked persons included", { { "withTemoins", true }, { "withIndiMarques", true } },
            { 20, 22, 23, 25 } },
    };
    for (const Case &c : cases) {
        QVariantMap options = c.options;
        options.insert(QStringLiteral("nombreMaxGeneration"), 1);
        if (!options.contains(QStringLiteral("withIndiMarques")))
            options.insert(QStringLiteral("withIndiMarques"), false);
        EXPECT_EQ(ids({ { 101, 2, 20, options } }), c.want) << c.what;
    }
}

TEST_F(KLRequesterIndividuCalculesTest, ConceptionFilterKeepsExactDatesOnly)
{
    // Union 82 married on 1 May 1830 (event 83), union 90 about 1830 (92).
    addPersons({ { 80, 'm' }, { 81, 'f' }, { 84, 'm', 80, 81 }, { 85, 'f', 80, 81 }, { 86, 'm', 80, 81 },
        { 87, 'f', 80, 81 }, { 88, 'm' }, { 89, 'f' }, { 91, 'm', 88, 89 } });
    addUnion(82, 80, 81);
    addUnion(90, 88, 89);
    addEvent(83, 82, 61, QStringLiteral("1 MAY 1830"));
    addEvent(92, 90, 61, QStringLiteral("ABT 1830"));
    run(QStringLiteral(
        "UPDATE Unions SET CodeMainEventMariage = (SELECT CodeID FROM Evenements e WHERE "
        "e.CodeProprietaire = Unions.CodeID), MainEventMariageTri = (SELECT DateTri FROM Evenements e "
        "WHERE e.CodeProprietaire = Unions.CodeID)"));
    run(QStringLiteral("UPDATE Individus SET CodeUnionParents = 82 WHERE CodePere = 80"));
    run(QStringLiteral("UPDATE Individus SET CodeUnionParents = 90 WHERE CodePere = 88"));
    setBirth(84, 184, QStringLiteral("1 JAN 1829"));
    setBirth(85, 185, QStringLiteral("ABT 1829"));
    setBirth(86, 186, QStringLiteral("JAN 1829"));
    setBirth(87, 187, QStringLiteral("1 JAN 1835"));
    setBirth(91, 191, QStringLiteral("1 JAN 1829"));
    const KLFiltre conception { 57, 2, true };
    EXPECT_EQ(rowsOf({ conception }, { { 0, false } }, { { 0, true } }, { QStringLiteral("CodeID") }),
        (QStringList { "84", "85", "86", "91" }));
    EXPECT_EQ(ids({ conception }), (Ids { 84 }));
}

TEST_F(KLRequesterIndividuCalculesTest, ConsistencyFilterAsksTheCheckerAndKeepsTheOrder)
{
    addPersons({ { 1, 'm' }, { 2, 'f' }, { 3, 'm' }, { 4, 'f' }, { 5, 'm' } });
    run(QStringLiteral("UPDATE Individus SET FicheCoherente = 1 WHERE CodeID = 5"));
    const KLFiltre incoherent { 56, 2, 0 };
    // Without a rule base every person holds.
    EXPECT_EQ(ids({ incoherent }), Ids {});
    KLCoherenceRulesDouble rules;
    rules.setFailing(2, KLControleurCoherence::Group::Unions);
    rules.setInconsistent(4);
    rules.setInconsistent(5);
    EXPECT_EQ(ids({ incoherent }, { { 0, true } }), (Ids { 2, 4 }));
    EXPECT_EQ(ids({ incoherent }, { { 0, false } }), (Ids { 4, 2 }));
}

TEST_F(KLRequesterIndividuCalculesTest, ConsistencyFilterWithTheProgramsRules)
{
    // 2 dies before his birth, 4's father 1 is 10 at her birth (which makes
    // both inconsistent), 5 dies at 95 but is approved; 3 is consistent.
    addPersons({ { 1, 'm' }, { 2, 'm' }, { 3, 'f' }, { 4, 'f', 1, 3 }, { 5, 'm' } });
    setBirth(1, 101, QStringLiteral("1 MAR 1870"));
    setBirth(2, 102, QStringLiteral("1 MAR 1870"));
    addEvent(202, 2, 12, QStringLiteral("1 MAR 1860"));
    setBirth(3, 103, QStringLiteral("1 MAR 1855"));
    setBirth(4, 104, QStringLiteral("1 MAY 1880"));
    setBirth(5, 105, QStringLiteral("1 MAR 1800"));
    addEvent(205, 5, 12, QStringLiteral("1 MAR 1895"));
    run(QStringLiteral("UPDATE Individus SET FicheCoherente = 1 WHERE CodeID = 5"));
    const KLFiltre incoherent { 56, 2, 0 };
    EXPECT_EQ(ids({ incoherent }, { { 0, true } }), (Ids { 1, 2, 4 }));
    EXPECT_EQ(ids({ incoherent }, { { 0, false } }), (Ids { 4, 2, 1 }));
}

} // namespace
