// Parent links, couples and single-parent unions, and the stored orders of
// children and unions, on a family file made from the shipped scripts.
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace
{

// Each test works on a family document created in SetUp, while an observer counts the
// KLDatabaseHasChanged notifications that carry this document's URL. The helpers read the tables
// back through SQL, so the results of KLRequeteUnions are checked against the stored rows and not
// just against its own answers.
class KLRequeteUnionsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A failed assertion here leaves SetUp early: the test body is then skipped, but TearDown
        // still runs, with m_token at its initial 0.
        ASSERT_TRUE(createFamilyDocument());
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                // The notification centre is shared, so changes announced for another document
                // must not enter the count.
                if (n.documentURL() == familyDocument().fileURL())
                    ++announced;
            });
    }
    void TearDown() override
    {
        // The observer's lambda holds this fixture's address, so it is removed before the base
        // class tears down, and nothing announced during that teardown reaches it.
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // "pere|mere|union" of a person.
    QString parents(qint64 id)
    {
        // SQLite's || gives NULL as soon as one operand is NULL, so a missing parent must be
        // stored as 0 for this text to exist. A child of 10 and 11 in union 51 reads "10|11|51".
        return value(
            QStringLiteral("SELECT CodePere || '|' || CodeMere || '|' || CodeUnionParents FROM Individus "
                           "WHERE CodeID = %1;")
                .arg(id));
    }
    QStringList unions() { return dumpTable(QStringLiteral("Unions")); }
    QString unionOf(qint64 epoux, qint64 epouse)
    {
        return value(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = %1 AND Epouse = %2;")
                         .arg(epoux)
                         .arg(epouse));
    }

    // Counts from SetUp on, undo and redo included, so a test that looks at one action compares
    // with a value taken just before it.
    int announced = 0;

private:
    KLNotificationCenter::Token m_token = 0;
};

TEST_F(KLRequeteUnionsTest, LinkingAFatherThenAMotherMovesTheChildToTheCouplesUnion)
{
    const qint64 pere = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
    const qint64 mere = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f');
    const qint64 enfant = klNewPerson(doc(), QStringLiteral("Anne"), 'f');
    // Closing the turn here keeps the creation of the three persons out of the undo step of the
    // links that follow.
    klEndTurn();
    KLRequeteUnions r(&doc());
    KLUndoManager &undo = *doc().undoManager();

    ASSERT_TRUE(r.addLienPereID(pere, enfant).ok());
    klEndTurn();
    const QString seule = unionOf(pere, 0);
    ASSERT_NE(seule, QStringLiteral("<none>")) << "a single-parent union for the father alone";
    EXPECT_EQ(parents(enfant), QStringLiteral("%1|0|%2").arg(pere).arg(seule));
    EXPECT_EQ(r.unionMonoparentaleIDForIndividuID(pere), seule.toLongLong());
    // The count covers the whole test so far, so 1 also shows that creating three persons added
    // nothing to it.
    EXPECT_EQ(announced, 1);

    ASSERT_TRUE(r.addLienMereID(mere, enfant).ok());
    klEndTurn();
    const QString couple = unionOf(pere, mere);
    EXPECT_EQ(parents(enfant), QStringLiteral("%1|%2|%3").arg(pere).arg(mere).arg(couple));
    EXPECT_EQ(unions().size(), 1) << "the father's childless single-parent union is gone";
    // 0 is the answer for a person who has no single-parent union.
    EXPECT_EQ(r.unionMonoparentaleIDForIndividuID(pere), 0);
    EXPECT_EQ(announced, 2);

    undo.undo();
    EXPECT_EQ(parents(enfant), QStringLiteral("%1|0|%2").arg(pere).arg(seule))
        << "one undo reverts the whole link";
    // The deleted union comes back under its old identifier. This matters because the child's
    // CodeUnionParents refers to it by number.
    EXPECT_EQ(unionOf(pere, 0), seule);
    EXPECT_EQ(unionOf(pere, mere), QStringLiteral("<none>"));
    undo.redo();
    EXPECT_EQ(parents(enfant), QStringLiteral("%1|%2|%3").arg(pere).arg(mere).arg(couple));
    EXPECT_EQ(unions().size(), 1);

    // The mother stays, so the child moves from the couple's union to one for her alone, which did
    // not exist before this call. The couple's union remains although it now has no child.
    ASSERT_TRUE(r.removeLienPereForEnfantID(enfant).ok());
    const QString sienne = unionOf(0, mere);
    EXPECT_EQ(parents(enfant), QStringLiteral("0|%1|%2").arg(mere).arg(sienne));
    EXPECT_EQ(unionOf(pere, mere), couple) << "a union of two spouses is never deleted here";

    ASSERT_TRUE(r.removeLienMereForEnfantID(enfant).ok());
    EXPECT_EQ(parents(enfant), QStringLiteral("0|0|0")) << "no parents, no union";
    // The mother's own union goes with its last child, unlike the couple's union, which was kept
    // one step earlier.
    EXPECT_EQ(unionOf(0, mere), QStringLiteral("<none>"));
}

TEST_F(KLRequeteUnionsTest, LinksClearTheMarksAndRefuseImpossibleParents)
{
    const qint64 pere = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
    const qint64 enfant = klNewPerson(doc(), QStringLiteral("Anne"), 'f');
    KLIndividu p(pere, &doc());
    p.setSansPosterite(true);
    ASSERT_TRUE(p.saveIndividu().ok());
    // The mark needs a turn of its own. If it shared one with the link, the undo below would take
    // the mark back too and sansPosterite would read false.
    klEndTurn();
    KLRequeteUnions r(&doc());
    // A 0 for the mother links the father alone.
    ASSERT_TRUE(r.addLiensParentsForPereID(pere, 0, enfant).ok());
    // A new object is built to read the stored mark, since p was filled before the link was made.
    EXPECT_FALSE(KLIndividu(pere, &doc()).sansPosterite());
    klEndTurn();
    doc().undoManager()->undo();
    EXPECT_TRUE(KLIndividu(pere, &doc()).sansPosterite()) << "in the same undo step";
    EXPECT_EQ(parents(enfant), QStringLiteral("0|0|0"));
    EXPECT_TRUE(unions().isEmpty());

    // Taken after the undo, because an undo announces as well and would otherwise be counted
    // against the refusals.
    const int before = announced;
    EXPECT_FALSE(r.addLiensParentsForPereID(enfant, 0, enfant).ok()) << "no one is their own parent";
    // 999 belongs to no person, and the refusal must come before a union is created for the
    // father, as the empty table below confirms.
    EXPECT_EQ(r.addLiensParentsForPereID(pere, 0, 999).code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(announced, before) << "a refusal announces nothing";
    EXPECT_TRUE(unions().isEmpty());
}

TEST_F(KLRequeteUnionsTest, ACoupleClearsTheNoUnionMarks)
{
    const qint64 mari = klNewPerson(doc(), QStringLiteral("Louis"), 'm');
    const qint64 femme = klNewPerson(doc(), QStringLiteral("Rose"), 'f');
    KLIndividu rose(femme, &doc());
    rose.setSansAlliance(true);
    ASSERT_TRUE(rose.saveIndividu().ok());
    const auto created = KLRequeteUnions(&doc()).addUnionForEpouxID(mari, femme);
    ASSERT_TRUE(created.ok());
    EXPECT_EQ(QString::number(created.value()), unionOf(mari, femme));
    EXPECT_FALSE(KLIndividu(femme, &doc()).sansAlliance());
    EXPECT_EQ(announced, 0) << "a couple is announced by its caller";
}

TEST_F(KLRequeteUnionsTest, UnionsReadTogetherAreEachTheUnionLoadedAlone)
{
    // The two rows differ in nearly every column, and 51 has an empty creation date, so a value
    // read from the wrong column or given to the wrong union shows up in the comparison.
    seed(QStringLiteral("INSERT INTO Unions (CodeID, DateCreation, Epoux, Epouse, TypeUnion, StatutUnion, "
                        "Confidentiel, Marque, "
                        "MainEventMariageTri, CodeMainEventMariage) VALUES "
                        "(50, '2020-01-02 10:00:00 +0000', 10, 0, 2, 1, 1, 0, 2400000.5, 70), (51, '', 10, "
                        "11, 4, 0, 0, 1, 0, 0);"));
    // In the order asked, again when asked twice, an identifier without a
    // row as alone.
    const QList<qint64> ids { 51, 999, 50, 51 };
    const QList<KLUnion> read = KLRequeteUnions(&doc()).loadUnions(ids);
    // Fatal on purpose: the loop indexes read with the positions of ids.
    ASSERT_EQ(read.size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const KLUnion alone(ids[i], &doc());
        const KLUnion &u = read[i];
        EXPECT_EQ(u.codeID(), alone.codeID()) << ids[i];
        EXPECT_EQ(u.isStored(), alone.isStored()) << ids[i];
        EXPECT_EQ(u.mainDocument(), alone.mainDocument()) << ids[i];
        EXPECT_EQ(u.dateCreation(), alone.dateCreation()) << ids[i];
        EXPECT_EQ(u.epouxID(), alone.epouxID()) << ids[i];
        EXPECT_EQ(u.epouseID(), alone.epouseID()) << ids[i];
        EXPECT_EQ(u.typeUnion(), alone.typeUnion()) << ids[i];
        EXPECT_EQ(u.statutUnion(), alone.statutUnion()) << ids[i];
        EXPECT_EQ(u.confidentiel(), alone.confidentiel()) << ids[i];
        EXPECT_EQ(u.marque(), alone.marque()) << ids[i];
        EXPECT_EQ(u.mainEventMariageID(), alone.mainEventMariageID()) << ids[i];
    }
    // Position 2 holds union 50. Checking it against the seeded values catches an error that both
    // ways of loading would share and that the loop could not see.
    EXPECT_EQ(read[2].typeUnion(), 2);
    EXPECT_EQ(read[2].mainEventMariageID(), 70);
    EXPECT_FALSE(read[1].isStored());
    EXPECT_TRUE(KLRequeteUnions(&doc()).loadUnions({}).isEmpty());
}

TEST_F(KLRequeteUnionsTest, SingleParentListsAndCountsNeverMatchTheMissingSpouse)
{
    // Person 20 has a father alone, 21 has both parents, and 10, 11 and 22 have none. A search
    // that took the absent wife of union 50 as a mother to look for would match 0 in the rows of
    // 10, 11 and 22.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere, CodeUnionParents) VALUES "
        "(10, 1, 0, 0, 0), (11, 1, 0, 0, 0), (20, 1, 10, 0, 50), (21, 1, 10, 11, 51), (22, 1, 0, 0, 0);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 10, 0), (51, 10, 11);"));
    KLRequeteUnions r(&doc());
    EXPECT_EQ(r.enfantsMonoparentauxForUnionID(50), (QList<qint64> { 20 }))
        << "not the persons without parents";
    // Union 51 has two spouses, so the answer gathers the children that either has alone: 20 for
    // the father, and none for the mother, whose child 21 also has a father.
    EXPECT_EQ(r.enfantsMonoparentauxForUnionID(51), (QList<qint64> { 20 }));
    EXPECT_EQ(r.arrayIndividusSans1Parent(), (QList<qint64> { 20 }));
    EXPECT_EQ(r.arrayUnionsWithHusbandOrSpouseID(10), (QList<qint64> { 50, 51 }));
    // Union 50 stores 0 as its wife, yet 0 is not a person and must find nothing.
    EXPECT_TRUE(r.arrayUnionsWithHusbandOrSpouseID(0).isEmpty());
    // The person's count and the union's count follow different rules. Mother 11 has one child in
    // all, 21, while the union's count takes children with exactly the given pair, here no father
    // and mother 11.
    ASSERT_TRUE(r.majNbEnfantsForPereId(0, 11, 51));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Individus WHERE CodeID = 11;")), QStringLiteral("1"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = 51;")), QStringLiteral("0"))
        << "no child has no father and this mother";
    // With both parents given, 10 counts 20 and 21, whereas the union counts just 21, the child
    // they share.
    ASSERT_TRUE(r.majNbEnfantsForPereId(10, 11, 51));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Individus WHERE CodeID = 10;")), QStringLiteral("2"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = 51;")), QStringLiteral("1"));
    ASSERT_TRUE(r.saveCodeParentForIndividu(22, 10, 11, 51));
    EXPECT_EQ(parents(22), QStringLiteral("10|11|51"));
}

// The largest number of virtual machine steps any one run of a statement
// takes while it lives: a search that walks the index entries of a missing
// spouse or parent (0) takes one step or more for each of them.
class StatementSteps
{
public:
    // SQLite keeps this object's address as the callback context, so the object must stay in place
    // while it is registered. A connection has one trace callback at a time: a second instance on
    // the same connection would replace this one.
    explicit StatementSteps(sqlite3 *db)
        : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &StatementSteps::profiled, this);
    }
    // An empty mask and a null callback end the tracing, so SQLite does not call into a destroyed
    // object.
    ~StatementSteps() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int most = 0;
    QString mostText;

private:
    // Static because SQLite calls it through a plain C function pointer; the object comes back as
    // the second argument. For a profile event the third is the statement that has finished and
    // the fourth its running time, which is not needed here.
    static int profiled(unsigned, void *self, void *statement, void *)
    {
        auto *steps = static_cast<StatementSteps *>(self);
        auto *stmt = static_cast<sqlite3_stmt *>(statement);
        // The final 1 resets the counter after reading it. Without that, a prepared statement that
        // is run again would add up its runs, and most would no longer be the cost of a single
        // one.
        const int count = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
        if (count > steps->most) {
            steps->most = count;
            // The text is copied because SQLite's pointer is valid only as long as the statement.
            steps->mostText = QString::fromUtf8(sqlite3_sql(stmt));
        }
        return 0;
    }
    sqlite3 *m_db;
};

TEST_F(KLRequeteUnionsTest, SingleParentSearchesGoThroughThePresentSpousesIndex)
{
    // A father and a mother alone, each with a child, among a thousand
    // persons without parents and a thousand unions of each kind alone.
    seed(
        QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere, CodeUnionParents) VALUES "
                       "(10, 1, 0, 0, 0), (11, 1, 0, 0, 0), (20, 1, 10, 0, 50), (21, 1, 0, 11, 51);"
                       "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 10, 0), (51, 0, 11);"
                       "WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 1999) "
                       "INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere, CodeUnionParents) "
                       "SELECT x, 1, 0, 0, 0 FROM n;"
                       "WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 1999) "
                       "INSERT INTO Unions (CodeID, Epoux, Epouse) SELECT x + 10000, x, 0 FROM n;"
                       "WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 1999) "
                       "INSERT INTO Unions (CodeID, Epoux, Epouse) SELECT x + 20000, 0, x FROM n;"));
    // The recursive queries yield 1000 to 1999. Adding 10000 and 20000 gives the two sets of
    // unions separate identifiers, 11000 to 11999 and 21000 to 21999.
    KLRequeteUnions r(&doc());
    // Created after the seeding, whose bulk inserts would far exceed the limit checked below.
    const StatementSteps steps(familyConnection()->sqliteHandle());
    EXPECT_EQ(r.enfantsIdForEpoux(10, 0), (QList<qint64> { 20 }));
    EXPECT_EQ(r.enfantsIdForEpoux(0, 11), (QList<qint64> { 21 }));
    EXPECT_EQ(r.nombreEnfantsForPereId(10, 0), 1);
    EXPECT_EQ(r.nombreEnfantsForPereId(0, 11), 1);
    EXPECT_EQ(r.enfantsMonoparentauxForUnionID(50), (QList<qint64> { 20 }));
    EXPECT_EQ(r.enfantsMonoparentauxForUnionID(51), (QList<qint64> { 21 }));
    EXPECT_EQ(r.unionMonoparentaleIDForIndividuID(10), 50);
    EXPECT_EQ(r.unionMonoparentaleIDForIndividuID(11), 51);
    // More than a thousand persons have 0 as father, and as many unions have 0 as wife. A search
    // through those entries would take over a thousand steps, while one starting from 10 or 11
    // meets a single row, so 300 separates the two clearly.
    EXPECT_LT(steps.most, 300) << qPrintable(steps.mostText);
}

TEST_F(KLRequeteUnionsTest, AncestorsBySosaNumber)
{
    // Root 1; father 2, mother 3; 4, 5 the father's parents; 6, 7 the mother's.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere) VALUES "
                        "(101, 1, 102, 103), (102, 1, 104, 105), (103, 1, 106, 0), (104, 1, 0, 0), (105, 1, "
                        "0, 0), (106, 1, 0, 0);"
                        "UPDATE Preferences SET Num1Sosa = 101;"));
    // The root was written straight into the table, so this makes sure the document sees it before
    // the numbers are judged.
    ASSERT_EQ(doc().deCujusID(), 101);
    KLRequeteUnions r(&doc());
    // The father of n is 2n and the mother 2n + 1. Number 6 is thus the father of 3, the mother
    // 103, which gives 106. Number 7 would be her unknown mother, and 8 the father of 104, who has
    // none; both give 0.
    const QList<std::pair<qint64, qint64>> cases { { 3, 0 }, { 4, 104 }, { 5, 105 }, { 6, 106 }, { 7, 0 },
        { 8, 0 } };
    for (const auto &[numero, expected] : cases)
        EXPECT_EQ(r.codeIdOfSosaImplexe(numero), expected) << numero;
}

TEST_F(KLRequeteUnionsTest, PlacingChildrenInTheStoredOrder)
{
    struct Case {
        QList<qint64> stored;
        QList<qint64> ordre;
        QList<qint64> expected;
    };
    // The given children are gathered, in the given order, where the first of them already stood,
    // and the others keep their relative order. In the fourth case 1 and 3 are new and 2 is stored
    // second, so 1, 2, 3 take its place between 9 and 8. When none is stored, they go to the end.
    const QList<Case> cases {
        { {}, { 1, 2, 3 }, { 1, 2, 3 } },
        { { 9, 2, 3, 8 }, { 3, 2 }, { 9, 3, 2, 8 } },
        { { 9, 8 }, { 4, 5 }, { 9, 8, 4, 5 } },
        { { 9, 2, 8 }, { 1, 2, 3 }, { 9, 1, 2, 3, 8 } },
        { { 2, 1 }, { 1 }, { 2, 1 } },
    };
    KLRequeteUnions r(&doc());
    for (const Case &c : cases) {
        seed(QStringLiteral("DELETE FROM OrdreEnfants;"));
        for (const qint64 id : c.stored)
            ASSERT_TRUE(r.createOrdreEnfant(id));
        ASSERT_TRUE(r.saveOrdreEnfants(c.ordre).ok());
        EXPECT_EQ(r.selectOrdreEnfant(), c.expected);
    }
    // Relies on the last case, which leaves 2, 1 in the table.
    EXPECT_EQ(r.loadOrdreEnfants({ 7, 1, 2 }), (QList<qint64> { 2, 1 }))
        << "only the stored ones, in stored order";
    EXPECT_TRUE(r.loadOrdreEnfants({ 7 }).isEmpty());
    EXPECT_TRUE(r.loadOrdreEnfants({}).isEmpty());
}

// Under a reader's memo the stored sequences give what the statement gives
// (an identifier stored twice at its first place), and a write under the
// memo is seen at once.
TEST_F(KLRequeteUnionsTest, StoredOrdersUnderAReadersMemo)
{
    // 4 is stored twice, before and after 2, so its position depends on which entry counts.
    seed(QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (4), (2), (4), (1);"
                        "INSERT INTO OrdreUnions (idOrdreUnions) VALUES (60), (50);"));
    KLRequeteUnions r(&doc());
    const struct {
        QList<qint64> ids;
        QList<qint64> enfants;
        QList<qint64> unions;
    } cases[] = {
        { { 1, 2, 4, 7 }, { 4, 2, 1 }, {} },
        { { 1, 1, 50, 60 }, { 1 }, { 60, 50 } },
        { { 7 }, {}, {} },
        { {}, {}, {} },
    };
    const auto check = [&](const char *when) {
        for (const auto &c : cases) {
            EXPECT_EQ(r.loadOrdreEnfants(c.ids), c.enfants) << when << " " << c.ids.size();
            EXPECT_EQ(r.loadOrdreUnions(c.ids), c.unions) << when << " " << c.ids.size();
        }
    };
    check("without a memo");
    // The memo lasts until the end of the test. The first check after it fills it, and the second
    // is answered while it holds the sequences.
    const KLNameTextMemo memo;
    check("read");
    check("kept");
    ASSERT_TRUE(r.createOrdreEnfant(7));
    // A sequence kept from before the write would lack 7 and give 1 alone.
    EXPECT_EQ(r.loadOrdreEnfants({ 7, 1 }), (QList<qint64> { 1, 7 })) << "written under the memo";
}

TEST_F(KLRequeteUnionsTest, OrdersSurviveReopenUndoAndRedoAndRewriteOnlyTheirChanges)
{
    KLRequeteUnions r(&doc());
    KLUndoManager &undo = *doc().undoManager();
    ASSERT_TRUE(r.saveOrdreEnfantsWithUndo({ 5, 6, 7, 8 }).ok());
    ASSERT_TRUE(r.saveOrdreUnionsWithUndo({ 50, 51 }).ok());
    klEndTurn();
    EXPECT_EQ(announced, 2);

    // The connection's total keeps growing from its opening, so only the difference belongs to the
    // reorder.
    const int changesBefore = familyConnection()->totalChanges();
    ASSERT_TRUE(r.saveOrdreEnfants({ 8, 6 }).ok());
    EXPECT_EQ(r.selectOrdreEnfant(), (QList<qint64> { 5, 8, 6, 7 }));
    // From 5, 6, 7, 8 to 5, 8, 6, 7, the last three places change and the first does not, hence
    // three writes.
    EXPECT_EQ(familyConnection()->totalChanges() - changesBefore, 3)
        << "the first place, unchanged, is not written";
    ASSERT_TRUE(r.saveOrdreUnions({ 51, 50 }).ok());
    // Both reorders close in the same turn, so the single undo below has to restore the children
    // and the unions together.
    klEndTurn();
    const int afterReorder = announced;

    undo.undo();
    EXPECT_EQ(r.selectOrdreEnfant(), (QList<qint64> { 5, 6, 7, 8 }));
    EXPECT_EQ(r.selectOrdreUnion(), (QList<qint64> { 50, 51 }));
    EXPECT_GT(announced, afterReorder) << "undo announces";
    undo.redo();
    EXPECT_EQ(r.selectOrdreEnfant(), (QList<qint64> { 5, 8, 6, 7 }));
    EXPECT_EQ(r.selectOrdreUnion(), (QList<qint64> { 51, 50 }));

    ASSERT_TRUE(KLDatabaseFiler::SaveFiler(doc().packagePath()));
    // The address is taken while the document is still open.
    const QUrl package = url(doc().packagePath());
    doc().close();
    MyDocument reopened;
    ASSERT_TRUE(reopened.readFromURL(package));
    // r is bound to the closed document, so the reopened one needs its own object.
    KLRequeteUnions again(&reopened);
    EXPECT_EQ(again.selectOrdreEnfant(), (QList<qint64> { 5, 8, 6, 7 }));
    EXPECT_EQ(again.loadOrdreUnions({ 50, 51 }), (QList<qint64> { 51, 50 }));
}

TEST_F(KLRequeteUnionsTest, AFailureHalfwayThroughAReorderLeavesThePreviousOrder)
{
    KLRequeteUnions r(&doc());
    ASSERT_TRUE(r.saveOrdreEnfantsWithUndo({ 1, 2, 3, 4 }).ok());
    klEndTurn();
    // The counter is noted once the first order has its undo step, so any step registered by the
    // failed reorder would change it.
    const qint64 counter = doc().undoManager()->compteur();
    const int before = announced;
    // A temporary trigger belongs to the connection and is not written to the family file. It
    // fires on an update that would store 1, which the new order puts in the last place. ABORT
    // backs out the failing statement alone, so places rewritten by earlier statements return to
    // their old values only if the whole reorder is rolled back.
    seed(QStringLiteral("CREATE TEMP TRIGGER fail_order BEFORE UPDATE ON OrdreEnfants "
                        "WHEN NEW.idOrdreEnfants = 1 BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    EXPECT_EQ(r.saveOrdreEnfantsWithUndo({ 4, 3, 2, 1 }).code(), KLErrorCode::RecordWriteFailed);
    EXPECT_EQ(r.selectOrdreEnfant(), (QList<qint64> { 1, 2, 3, 4 }));
    EXPECT_EQ(doc().undoManager()->compteur(), counter) << "no undo for a reorder that did not happen";
    EXPECT_EQ(announced, before);
}

} // namespace
