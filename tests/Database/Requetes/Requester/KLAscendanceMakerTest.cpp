#include "Database/Requetes/Requester/KLAscendanceMaker.h"

#include "KLPedigreeFixture.h"

namespace
{

// Persons numbered as their Sosa numbers from person 1 over four
// generations (the father of n is 2n, the mother 2n + 1), with the numbers
// of root 1 in "NumerosSosa"; person 20 is a child of the root without a
// number.
class KLAscendanceMakerTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        for (qint64 n = 1; n <= 15; ++n) {
            addPersons(
                { { n, n % 2 == 0 || n == 1 ? 'm' : 'f', n <= 7 ? 2 * n : 0, n <= 7 ? 2 * n + 1 : 0 } });
            run(QStringLiteral(
                    "INSERT INTO NumerosSosa (CodeIndi, SosaNum, Generation, CodeDeCujus) VALUES (?, ?, "
                    "?, 1)"),
                { n, n, generationOf(n) });
        }
        addPersons({ { 20, 'f', 1, 0 } });
    }

    static qint64 generationOf(qint64 sosa)
    {
        qint64 generation = 0;
        for (; sosa > 0; sosa /= 2)
            ++generation;
        return generation;
    }
    // "CodeID|SosaAscNum|SosaNumDansAscendance|GenerationAsc" of each row of
    // the ancestry of the person, in generation and then ancestry order:
    // the column view and the sort of the worked example.
    QStringList ancestry(qint64 person, QVariantMap options)
    {
        options.insert(QStringLiteral("indiDeCujus"), 1);
        return rowsOf({ { 100, 2, person, options } }, { { 2, false }, { 1, true } },
            { { 2, true }, { 1, true } },
            { QStringLiteral("CodeID"), QStringLiteral("SosaAscNum"), QStringLiteral("SosaNumDansAscendance"),
                QStringLiteral("GenerationAsc") });
    }
    // The rows of persons numbered as themselves from person 1.
    static QStringList sameNumbers(const QList<qint64> &ids)
    {
        QStringList rows;
        for (const qint64 n : ids)
            rows << QStringLiteral("%1|%1|%1|%2").arg(n).arg(generationOf(n));
        return rows;
    }
};

TEST_F(KLAscendanceMakerTest, LineTypesAndGenerationLimitNumberFromBothPersons)
{
    struct Case {
        const char *what;
        qint64 person;
        QVariantMap options;
        QStringList rows;
    };
    const Case cases[] = {
        { "both parents", 1, {}, sameNumbers({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }) },
        { "fathers only", 1, { { "typeAscendance", 1 } }, sameNumbers({ 1, 2, 4, 8 }) },
        { "mothers only", 1, { { "typeAscendance", 2 } }, sameNumbers({ 1, 3, 7, 15 }) },
        { "three generations", 1, { { "nombreMaxGeneration", 3 } }, sameNumbers({ 1, 2, 3, 4, 5, 6, 7 }) },
        // The root's numbers go on along the paths from a numbered person,
        // while the ancestry numbers start again at 1.
        { "from the father", 2, { { "nombreMaxGeneration", 3 } },
            { "2|2|1|1", "4|4|2|2", "5|5|3|2", "8|8|4|3", "9|9|5|3", "10|10|6|3", "11|11|7|3" } },
        // A person without a number: each ancestor takes its own, and the
        // path goes on from there.
        { "from a child without a number", 20, { { "nombreMaxGeneration", 3 } },
            { "20|0|1|1", "1|1|2|2", "2|2|4|3", "3|3|5|3" } },
        { "a person without parents", 15, {}, { "15|15|1|1" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ancestry(c.person, c.options), c.rows) << c.what;
}

TEST_F(KLAscendanceMakerTest, LeftOutPersonsCutTheirWholeLine)
{
    struct Case {
        const char *what;
        QString setup;
        QVariantMap options;
        QList<qint64> missing;
    };
    const Case cases[] = {
        { "a marked grandparent", "UPDATE Individus SET Marque = 1 WHERE CodeID = 4",
            { { "withIndiMarques", false } }, { 4, 8, 9 } },
        { "marked persons included", "UPDATE Individus SET Marque = 1 WHERE CodeID = 4", {}, {} },
        { "a confidential mother", "UPDATE Individus SET Confidentiel = 1 WHERE CodeID = 3",
            { { "withIndiConfidentiels", false } }, { 3, 6, 7, 12, 13, 14, 15 } },
        { "a secondary grandmother", "UPDATE Individus SET Secondaire = 1 WHERE CodeID = 5",
            { { "withIndiSecondaires", false } }, { 5, 10, 11 } },
        { "the searched individual itself", "UPDATE Individus SET Confidentiel = 1 WHERE CodeID = 1",
            { { "withIndiConfidentiels", false } }, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        // Today is 15 June 2024: a birth on 15 June 2006 is too recent for
        // 18 years, one on the day before is not; undated persons stay.
        { "the minimum age, inclusive", {}, { { "ageMinimum", 18 } }, { 2, 4, 5, 8, 9, 10, 11, 6, 12, 13 } },
    };
    for (const Case &c : cases) {
        run(QStringLiteral("UPDATE Individus SET Marque = 0, Confidentiel = 0, Secondaire = 0"));
        if (!c.setup.isEmpty())
            run(c.setup);
        setBirth(2, 902, QStringLiteral("15 JUN 2006"));
        setBirth(3, 903, QStringLiteral("14 JUN 2006"));
        setBirth(6, 906, QStringLiteral("16 JUN 2006"));
        QList<qint64> kept;
        for (qint64 n = 1; n <= 15; ++n) {
            if (!c.missing.contains(n))
                kept << n;
        }
        EXPECT_EQ(ancestry(1, c.options), sameNumbers(kept)) << c.what;
        run(QStringLiteral("DELETE FROM Evenements"));
        run(QStringLiteral("UPDATE Individus SET CodeMainEventNaissance = 0, MainEventNaissanceTri = 1e11"));
    }
}

TEST_F(KLAscendanceMakerTest, AncestorMetThroughBothParents)
{
    // 34 is the father of both parents of 31, and has parents of his own;
    // the root's numbering marks him as repeated.
    addPersons({ { 31, 'm', 32, 33 }, { 32, 'm', 34, 0 }, { 33, 'f', 34, 0 }, { 34, 'm', 35, 36 },
        { 35, 'm' }, { 36, 'f' } });
    run(QStringLiteral(
        "INSERT INTO NumerosSosa (CodeIndi, SosaNum, Multiple, CodeDeCujus) VALUES (31, 1, 0, 31), "
        "(32, 2, 0, 31), (33, 3, 0, 31), (34, 4, 1, 31), (34, 6, 1, 31), (35, 8, 0, 31), (36, 9, 0, "
        "31)"));
    const QStringList keys { QStringLiteral("CodeID"), QStringLiteral("SosaNumDansAscendance"),
        QStringLiteral("SosaMultipleAsc"), QStringLiteral("FirstSosaNumAsc") };
    const QList<KLColonne> colonnes { { 2, false }, { 1, true }, { 3, false }, { 4, false } };
    const QList<KLColonneTri> tri { { 2, true }, { 1, true } };
    const QVariantMap once { { "indiDeCujus", 31 } };
    EXPECT_EQ(rowsOf({ { 100, 2, 31, once } }, colonnes, tri, keys),
        (QStringList { "31|1|0|1", "32|2|0|2", "33|3|0|3", "34|4|1|4", "34|6|1|4", "35|8|0|8", "36|9|0|9" }));
    // With repetition his parents are walked on each path.
    const QVariantMap repeated { { "indiDeCujus", 31 }, { "repeatImplexe", true } };
    EXPECT_EQ(rowsOf({ { 100, 2, 31, repeated } }, colonnes, tri, keys),
        (QStringList { "31|1|0|1", "32|2|0|2", "33|3|0|3", "34|4|1|4", "34|6|1|4", "35|8|0|8", "36|9|0|9",
            "35|12|0|8", "36|13|0|9" }));
    // Identifiers only with an ancestry column: one per row.
    KLRequesterIndividu requester(&familyDocument(), true);
    requester.addFiltre({ 100, 2, 31, once });
    requester.addColonnes({ { 1, true } });
    const auto ids = requester.resultIDs({ { 1, true } });
    ASSERT_TRUE(ids.ok()) << qPrintable(ids.error().detail);
    EXPECT_EQ(ids.value(), (QList<qint64> { 31, 32, 33, 34, 34, 35, 36 }));
    requester.free();
}

TEST_F(KLAscendanceMakerTest, PersonRecordedAsItsOwnAncestorEndsTheWalk)
{
    addPersons({ { 40, 'm', 41, 0 }, { 41, 'm', 40, 0 } });
    for (const bool repeat : { false, true }) {
        const QVariantMap options { { "repeatImplexe", repeat } };
        EXPECT_EQ(rowsOf({ { 100, 2, 40, options } }, { { 2, false }, { 1, true } }, { { 2, true } },
                      { QStringLiteral("CodeID"), QStringLiteral("SosaNumDansAscendance") }),
            (QStringList { "40|1", "41|2", "40|4" }))
            << repeat;
    }
}

TEST_F(KLAscendanceMakerTest, StopRequestWritesNothing)
{
    KLRequesterIndividu requester(&familyDocument(), true);
    const QString table = requester.mNomTableAscendance();
    for (const QString &sql : KLAscendanceMaker::createTableStatements(table))
        run(sql);
    KLAscendanceMaker maker(&familyDocument(), 0);
    maker.setMStop(true);
    EXPECT_FALSE(maker.calculeAscendanceWithIndividuID(1, 1, 0, 0, true, true, true, 0, table).isError());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM temp.") + table),
        QStringLiteral("0"));
    maker.setMStop(false);
    EXPECT_FALSE(maker.calculeAscendanceWithIndividuID(1, 1, 3, 0, true, true, true, 0, table).isError());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM temp.") + table),
        QStringLiteral("7"));
    EXPECT_EQ(maker.mNbRecursion(), 7);
    requester.free();
}

} // namespace
