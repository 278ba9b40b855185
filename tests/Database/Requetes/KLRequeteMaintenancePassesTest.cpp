// The passes that recompute derived columns and repair dates and stamps.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLDerivedCounters.h"
#include "Database/Requetes/KLRefusedPass.h"
#include "Dates/KLDate.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// A report that keeps the labels it was given.
class RecordingProgress : public KLProgressMonitor
{
public:
    // Filled through the didChangeLabel() hook, in the order the pass sets its labels, so a test
    // can tell that progress was reported.
    QStringList labels;

protected:
    void didChangeLabel() override { labels << label(); }
};

// Seeds rows whose derived columns, typed dates or modification stamps are wrong, runs one
// maintenance pass and reads the rows back. SetUp gives each test its own document, and seeding
// and checking go through the same familyConnection() that the passes change. The tests cover
// three sides of a pass: the values it computes, the rows it must leave alone, and the undoing of
// all its writes when it fails or when the caller's transaction is rolled back.
class KLRequeteMaintenancePassesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // A family whose links are right and whose counters are all wrong.
    void seedCorruptedFamily()
    {
        // Union 20 joins 1 and 2 with child 3, union 21 has only mother 2 with child 4, and union
        // 22 joins 5 and 2 without children. Person 2 thus has two children and, leaving out the
        // single-parent union, two unions. Note 51 is inserted before 50 so that the expected
        // CodeNote of person 5 is not simply the first row written. The updates come last and set
        // each of these columns to 9, a value that is right for none of the rows.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (1, 0, 0, 0);"
            "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (2, 0, 0, 0);"
            "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (3, 1, 2, 20);"
            "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (4, 0, 2, 21);"
            "INSERT INTO Individus (CodeID) VALUES (5);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (20, 1, 2);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (21, 0, 2);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (22, 5, 2);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (30, 1, 4);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (31, 20, 61);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES (40, "
            "30, 5, 101);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES (41, "
            "30, 4, 2);"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (42, 99, 30);"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (43, 98, 2);"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (44, 98, 20);"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (45, 98, 31);"
            "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (51, 5, 'b');"
            "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (50, 5, 'a');"
            "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (52, 31, 'c');"
            "UPDATE Individus SET NombreEnfants = 9, NombreUnions = 9, NombreMedias = 9, CodeNote = 9;"
            "UPDATE Unions SET NombreEnfants = 9, NombreMedias = 9, CodeNote = 9;"
            "UPDATE Evenements SET NombreMedias = 9, NombreSources = 9, NombreTemoins = 9, CodeNote = 9;"));
        // Guards the seed: if the counters were already right, finding no mismatch after a pass
        // would prove nothing.
        ASSERT_GT(derivedCounterMismatches(familyConnection()).size(), 20);
    }
};

TEST_F(KLRequeteMaintenancePassesTest, CountersEqualTheirRecountAfterTheWholePass)
{
    seedCorruptedFamily();
    RecordingProgress progress;
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageChampsCalcules(&progress).ok());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // counters that differ.
    EXPECT_EQ(derivedCounterMismatches(familyConnection()), QStringList());
    // Spot checks of what the recount means.
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Individus WHERE CodeID = 2")), QStringLiteral("2"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Individus WHERE CodeID = 5")), QStringLiteral("0"))
        << "a person who is nobody's parent loses a stale count too";
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreUnions FROM Individus WHERE CodeID = 2")), QStringLiteral("2"))
        << "a single-parent union is no union";
    // Union 21 does not count among its mother's unions, yet its own child is still counted.
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = 21")), QStringLiteral("1"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = 22")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT CodeNote FROM Individus WHERE CodeID = 5")), QStringLiteral("50"));
    // Event 30 has two links to persons, of types 101 and 2, and only one of them counts as a
    // witness.
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreTemoins FROM Evenements WHERE CodeID = 30")), QStringLiteral("1"));
    EXPECT_FALSE(progress.labels.isEmpty());
    // The pass has to close the report it was given as well as fill it.
    EXPECT_FALSE(progress.isRunning());
}

TEST_F(KLRequeteMaintenancePassesTest, AListedPassTouchesTheListedRowsAndTheirParents)
{
    seedCorruptedFamily();
    qint64 heard = 0;
    // The first list holds CodeIDs of Individus and the second CodeIDs of Evenements. A null
    // monitor is accepted, and the callback receives the number of rows handled.
    ASSERT_TRUE(KLRequeteMaintenance(&doc())
                    .nettoyageChampsCalcules(nullptr, QList<qint64> { 4 }, QList<qint64> { 31 },
                        QList<qint64> {}, [&heard](qint64 n) { heard += n; })
                    .ok());
    // One listed person and one listed event. The mother and the union recounted because of person
    // 4 are not reported. Summing makes the check independent of how many calls the callback gets.
    EXPECT_EQ(heard, 2);
    // Louis, his mother and his parents' union are recounted; nobody else.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID || ':' || NombreEnfants) FROM "
                                   "(SELECT * FROM Individus ORDER BY CodeID)")),
        QStringLiteral("1:9,2:2,3:9,4:0,5:9"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreMedias FROM Individus WHERE CodeID = 4")), QStringLiteral("0"));
    // Person 2 really has one media link, but she is reached only as a parent: her child count is
    // renewed and her other counters stay stale.
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreMedias FROM Individus WHERE CodeID = 2")), QStringLiteral("9"));
    // The same holds for union 21: its child count becomes 1 while NombreMedias keeps the 9.
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID || ':' || NombreEnfants || ':' || NombreMedias) "
                             "FROM (SELECT * FROM Unions ORDER BY CodeID)")),
        QStringLiteral("20:9:9,21:1:9,22:9:9"));
    // Event 31 was listed, so all its counters are renewed: one media through link 45, and note
    // 52. Event 30 was not, and keeps its values.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID || ':' || NombreMedias || ':' || CodeNote) "
                                   "FROM (SELECT * FROM Evenements ORDER BY CodeID)")),
        QStringLiteral("30:9:9,31:1:52"));
}

TEST_F(KLRequeteMaintenancePassesTest, AFailedPassWritesNothing)
{
    seedCorruptedFamily();
    const QStringList before = dumpTable(QStringLiteral("Individus"));
    // A pass inside a caller's transaction that the caller rolls back, and
    // a pass that fails on its own: neither leaves a counter changed.
    {
        // The outer transaction is never committed, so it rolls back at the end of the block. The
        // pass succeeds inside it and must not commit on its own, or its counters would outlive
        // the rollback.
        KLTransaction outer(familyConnection());
        ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageChampsCalcules(nullptr).ok());
    }
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), before);
    // With the table renamed, the pass fails as soon as it needs Evenements. Any counter of
    // Individus it had written by then must be undone.
    seed(QStringLiteral("ALTER TABLE Evenements RENAME TO EvenementsAside;"));
    EXPECT_FALSE(KLRequeteMaintenance(&doc()).nettoyageChampsCalcules(nullptr).ok());
    EXPECT_EQ(dumpTable(QStringLiteral("Individus")), before);
}

// Each pass, refused at a later write: it reports the failure and what it
// wrote before is undone.
TEST_F(KLRequeteMaintenancePassesTest, APassRefusedHalfwayLeavesEveryRowAsItWas)
{
    seedCorruptedFamily();
    // Two typed dates of main events, a stamp of an event later than its owner's.
    seed(QStringLiteral(
        "UPDATE Evenements SET DateGed = '12 03 1850', EventType = 4 WHERE CodeID IN (30, 31);"
        "UPDATE Evenements SET DateModification = '2030-01-01 10:00:00 +0100' WHERE CodeID = 30;"
        "UPDATE Unions SET DateModification = '2030-01-01 10:00:00 +0100';"));
    // Taken after the last seed, so it is the state that each case has to start from and return
    // to.
    const QStringList before = dump(familyConnection());
    KLRequeteMaintenance maintenance(&doc());
    // Each case names the pass, the write to refuse and the call to make. The WHEN clauses refuse
    // a single row, for example event 31 but not 30, so that a pass can already have written other
    // rows when it is stopped.
    const KLRefusedPass cases[] = {
        { "derived columns", "BEFORE UPDATE ON Unions",
            [&] { return maintenance.nettoyageChampsCalcules(nullptr); } },
        { "dates of events", "BEFORE UPDATE ON Evenements WHEN OLD.CodeID = 31",
            [&] { return maintenance.corrigeDatesEvenements(nullptr); } },
        { "modification stamps", "BEFORE UPDATE ON Individus WHEN OLD.CodeID = 2",
            [&] { return maintenance.corrigeDatesModificationIndividu(nullptr); } },
    };
    for (const KLRefusedPass &c : cases) {
        klExpectRefusedPassWritesNothing(familyConnection(), c);
        // Unrefused, the same pass changes the file.
        KLTransaction tx(familyConnection());
        ASSERT_TRUE(c.pass().ok()) << c.name;
        // Shows that the refused run had something to undo. The transaction ends with each turn of
        // the loop, so the next case starts from the same rows again.
        EXPECT_NE(dump(familyConnection()), before) << c.name;
    } // rolled back
}

TEST_F(KLRequeteMaintenancePassesTest, TypedDatesOfMainEventsBecomeGedcomPhrases)
{
    struct DateCase {
        const char *stored;
        int type;
        bool rewritten;
    };
    // Only numeric dates on main event types are rewritten. A date already in GEDCOM form, a year
    // alone and an empty text stay as they are, and so does a numeric date on type 20. The third
    // case checks that the text in brackets survives.
    const DateCase cases[] = {
        { "12 03 1850", 4, true }, { "03 1850", 12, true }, { "12 03 1850 (acte)", 61, true },
        { "12 MAR 1850", 4, false }, { "1850", 4, false }, { "", 4, false },
        { "12 03 1850", 20, false }, // not a main event
    };
    // Incremented before use, so the cases get CodeIDs 101 to 107. The second loop resets it to
    // 100 to meet the same rows in the same order.
    qint64 codeID = 100;
    for (const DateCase &c : cases) {
        // DateTri gets the fixed value 7, unrelated to the dates, so that any recomputation by the
        // pass would show.
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral(
                "INSERT INTO Evenements (CodeID, EventType, DateGed, DateTri) VALUES (?, ?, ?, 7)"),
            { ++codeID, c.type, QString::fromUtf8(c.stored) }));
    }
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).corrigeDatesEvenements(nullptr).ok());
    codeID = 100;
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromUtf8(c.stored);
        const QString now
            = value(QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(++codeID));
        if (!c.rewritten) {
            EXPECT_EQ(now, stored);
            continue;
        }
        // Takes what precedes the first bracket: "12 03 1850 (acte)" gives "12 03 1850". Without a
        // bracket the section is the whole text.
        const QString date = stored.section(QLatin1Char('('), 0, 0).trimmed();
        // The expectation comes from KLDate itself, so the test is about which part the pass
        // converts and how it puts the bracketed text back, not about the wording of the date.
        QString expected = KLDate::dateTextGedcomFromSaisie(date);
        if (stored.contains(QLatin1Char('(')))
            expected += QStringLiteral(" (acte)");
        EXPECT_EQ(now, expected);
        // Needed because a converter that returned its input unchanged would satisfy the
        // comparison above.
        EXPECT_NE(now, stored);
        // codeID was already advanced when DateGed was read, so it is used here without another
        // increment.
        EXPECT_EQ(value(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = %1").arg(codeID)),
            QStringLiteral("7.0"))
            << "the sort value is not the pass's";
    }
}

TEST_F(KLRequeteMaintenancePassesTest, IndividualsTakeTheLatestStampOfWhatIsTheirs)
{
    // Person 1 takes 2005 from event 30, which is later than the 2002 of union 20. Person 2 has no
    // event of her own and takes 2003 from event 31, which belongs to the union. Person 3 keeps
    // 2009, since a stamp never moves backwards, and person 4 keeps 2001 because the empty stamp
    // of event 33 counts for nothing. All the stamps share one offset, so their order as text is
    // also their order in time.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, DateModification) VALUES (1, '2001-01-01 10:00:00 +0100');"
        "INSERT INTO Individus (CodeID, DateModification) VALUES (2, '2001-01-01 10:00:00 +0100');"
        "INSERT INTO Individus (CodeID, DateModification) VALUES (3, '2009-01-01 10:00:00 +0100');"
        "INSERT INTO Individus (CodeID, DateModification) VALUES (4, '2001-01-01 10:00:00 +0100');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, DateModification) VALUES (30, 1, '2005-05-05 "
        "10:00:00 +0100');"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, DateModification) VALUES (20, 1, 2, '2002-02-02 10:00:00 "
        "+0100');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, DateModification) VALUES (31, 20, '2003-03-03 "
        "10:00:00 +0100');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, DateModification) VALUES (32, 3, '2004-04-04 "
        "10:00:00 +0100');"
        "INSERT INTO Evenements (CodeID, CodeProprietaire, DateModification) VALUES (33, 4, '');"));
    RecordingProgress progress;
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).corrigeDatesModificationIndividu(&progress).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID || '=' || DateModification, ';') FROM "
                                   "(SELECT * FROM Individus ORDER BY CodeID)")),
        QStringLiteral("1=2005-05-05 10:00:00 +0100;2=2003-03-03 10:00:00 +0100;"
                       "3=2009-01-01 10:00:00 +0100;4=2001-01-01 10:00:00 +0100"));
    EXPECT_FALSE(progress.labels.isEmpty());
}

} // namespace
