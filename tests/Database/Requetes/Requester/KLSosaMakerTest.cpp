/*
 * Tests the numbering of ancestors, first as a pure computation on parent links, then as a
 * background job on a family file. The pure tests compare the rows of numberAncestors with
 * allPaths, a separate breadth-first walk, or with numbers worked out by hand. The file tests seed
 * the same cousins' pedigree, start the document's maker, wait for its worker and read back the
 * table, the stored root and the notices. Waiting for the worker does not deliver its queued
 * notices, so the counters need a wait of their own.
 */
#include "Database/Requetes/Requester/KLSosaMaker.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QQueue>
#include <QSet>

#include <limits>
#include <map>
#include <set>

namespace
{

using Row = KLSosaMaker::Row;
using ParentLinks = KLSosaMaker::ParentLinks;

// Every (person, number, generation) that a path from the root reaches,
// found breadth first with numbers counted without overflow: the numbering
// the rows must agree with.
std::set<std::tuple<qint64, qint64, qint64>> allPaths(
    const ParentLinks &parents, qint64 root, int maxDepth = 200)
{
    // Being a set, this keeps one entry when several paths bring the same person at the same
    // generation with numbers that no longer fit, as all of those read -1.
    std::set<std::tuple<qint64, qint64, qint64>> paths;
    struct Item {
        qint64 indi;
        quint64 number;
        bool overflow;
        qint64 generation;
    };
    // Once a number has overflowed, the flag travels up the line and the number itself is no
    // longer used, so every further ancestor on that path also gets -1.
    QQueue<Item> queue;
    queue.enqueue({ root, 1, false, 1 });
    // Below 2^63 a number doubled plus one still fits in 64 unsigned bits.
    const quint64 limit = quint64(1) << 63;
    while (!queue.isEmpty()) {
        const Item item = queue.dequeue();
        // Parent 0 means unknown and ends a path. The depth limit ends the walk even when the
        // links form a loop.
        if (item.indi == 0 || item.generation > maxDepth)
            continue;
        // The test is made before doubling. A number of 2^62 still gives a father of 2^63, which
        // fits the unsigned type but is flagged when his own turn comes.
        const bool overflow = item.overflow || item.number >= limit;
        paths.insert({ item.indi, overflow ? -1 : static_cast<qint64>(item.number), item.generation });
        const auto links = parents.value(item.indi);
        queue.enqueue({ links.first, overflow ? 0 : item.number * 2, overflow, item.generation + 1 });
        queue.enqueue({ links.second, overflow ? 0 : item.number * 2 + 1, overflow, item.generation + 1 });
    }
    return paths;
}

// The implex switch comes before the generation limit here, the reverse of numberAncestors, so
// take care when passing both. A limit of 0 means no limit.
QList<Row> numbered(const ParentLinks &parents, qint64 root, int implex = 0, qint64 maxGeneration = 0)
{
    const auto rows = KLSosaMaker::numberAncestors(parents, root, maxGeneration, implex);
    // No value means the walk was cancelled, which is not the same as an empty list. The fallback
    // lets the calling test go on and report its own checks.
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(QList<Row>());
}

TEST(KLSosaNumbering, ParentNumbersAndTheirLimit)
{
    struct Case {
        qint64 child;
        bool feminin;
        qint64 expected;
    };
    const qint64 last = std::numeric_limits<qint64>::max();
    // Child 0 stands for no child, so the result is the root's number 1 for either sex. Otherwise
    // a father gets twice the number and a mother one more, as 5 gives 11. The largest child with
    // a mother that fits is 2^62 - 1, which gives exactly 2^63 - 1; from 2^62 on the answer is -1,
    // and -1 stays -1.
    const Case cases[] = {
        { 0, false, 1 },
        { 0, true, 1 },
        { 1, false, 2 },
        { 1, true, 3 },
        { 5, true, 11 },
        { (qint64(1) << 61), false, qint64(1) << 62 },
        { (qint64(1) << 62) - 1, true, last },
        { qint64(1) << 62, false, -1 },
        { qint64(1) << 62, true, -1 },
        { -1, false, -1 },
        { last, true, -1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSosaMaker::calculeNumeroSosaWithSosaEnfant(c.child, c.feminin), c.expected)
            << c.child << (c.feminin ? " mother" : " father");
}

TEST(KLSosaNumbering, RootWithoutParentsIsNumberOne)
{
    const QList<Row> rows = numbered({ { 1, { 0, 0 } } }, 1);
    ASSERT_EQ(rows.size(), 1);
    // The values of a row are, in order, the person, the number, whether several paths reach the
    // person, the number met first and the generation.
    EXPECT_EQ(rows[0], (Row { 1, 1, false, 0, 1 }));
    // A root that is no person of the file still gets its row.
    EXPECT_EQ(numbered({}, 7).size(), 1);
    // Root 0 means no person and gives no row, unlike an unknown identifier such as 7.
    EXPECT_TRUE(numbered({}, 0).isEmpty());
}

// 1 is the child of two cousins 2 and 3: 2's father 4 and 3's mother 7 are
// brother and sister, children of 10 and 11.
ParentLinks cousins()
{
    // Ten persons are reached over thirteen paths, as 10, 11 and 12 are each met twice: 8 and 14,
    // 9 and 15, 16 and 28. Persons 5, 6, 11 and 12 have no entry, which counts as having no known
    // parents.
    return {
        { 1, { 2, 3 } },
        { 2, { 4, 5 } },
        { 3, { 6, 7 } },
        { 4, { 10, 11 } },
        { 7, { 10, 11 } },
        { 10, { 12, 0 } },
    };
}

TEST(KLSosaNumbering, MarriedCousinsKeepTheFatherFirstPath)
{
    const QList<Row> rows = numbered(cousins(), 1);
    std::map<qint64, Row> byPerson;
    for (const Row &row : rows) {
        EXPECT_FALSE(byPerson.count(row.codeIndi)) << "one row per person without implex rows";
        byPerson[row.codeIndi] = row;
    }
    // 10 is reached as 8 (1-2-4-10) and as 14 (1-3-7-10): the first path stays.
    EXPECT_EQ(byPerson[10], (Row { 10, 8, true, 0, 4 }));
    EXPECT_EQ(byPerson[11], (Row { 11, 9, true, 0, 4 }));
    // 12 is marked multiple although he has a single child here, because that child, 10, is
    // reached twice. The number met first stays 0 on a row that itself holds the first number.
    EXPECT_EQ(byPerson[12], (Row { 12, 16, true, 0, 5 }));
    EXPECT_EQ(byPerson[7], (Row { 7, 7, false, 0, 3 }));
    EXPECT_EQ(byPerson[4], (Row { 4, 4, false, 0, 3 }));
    // Every number is the one of a path, and every person reached has one.
    const auto paths = allPaths(cousins(), 1);
    std::set<qint64> reached;
    for (const auto &[indi, number, generation] : paths)
        reached.insert(indi);
    // Equal sizes show that nobody was skipped; the loop below shows that each number and
    // generation belong together on a real path.
    EXPECT_EQ(byPerson.size(), reached.size());
    for (const Row &row : rows)
        EXPECT_TRUE(paths.count({ row.codeIndi, row.sosaNum, row.generation })) << row.codeIndi;
}

TEST(KLSosaNumbering, ImplexRowsGiveEveryPath)
{
    const QList<Row> rows = numbered(cousins(), 1, 1);
    std::set<std::tuple<qint64, qint64, qint64>> got;
    for (const Row &row : rows)
        got.insert({ row.codeIndi, row.sosaNum, row.generation });
    EXPECT_EQ(got, allPaths(cousins(), 1));
    // The set would hide a row written twice, so the plain row count must match as well: thirteen
    // rows, one per path.
    EXPECT_EQ(rows.size(), static_cast<qsizetype>(got.size()));
    for (const Row &row : rows) {
        if (row.codeIndi == 10 && row.sosaNum == 14) {
            EXPECT_TRUE(row.multiple);
            EXPECT_EQ(row.firstSosaNum, 8) << "the implex row names the number met first";
        }
        if (row.codeIndi == 10 && row.sosaNum == 8) {
            EXPECT_EQ(row.firstSosaNum, 0);
        }
        if (row.codeIndi == 3) {
            EXPECT_FALSE(row.multiple);
        }
    }
}

TEST(KLSosaNumbering, PersonRecordedAsHisOwnAncestorEnds)
{
    // 1's father 2 is recorded as the son of 1.
    const ParentLinks loop { { 1, { 2, 0 } }, { 2, { 1, 0 } } };
    for (int implex : { 0, 1 }) {
        // No generation limit is given, so the walk has to notice the loop itself. The step count
        // shows that it stops early, and does not merely return few rows after a long walk.
        qint64 steps = 0;
        const auto rows = KLSosaMaker::numberAncestors(loop, 1, 0, implex, nullptr, &steps);
        ASSERT_TRUE(rows.has_value());
        EXPECT_LE(rows->size(), 4) << "implex " << implex;
        EXPECT_GE(rows->size(), 2);
        EXPECT_LT(steps, 10);
        for (const Row &row : *rows) {
            // Person 1 is met as number 1 and again as his father's father, number 4. With implex
            // rows the flag on person 2 is left open.
            if (row.codeIndi == 1 || implex == 0) {
                EXPECT_TRUE(row.multiple) << row.codeIndi;
            }
        }
    }
}

// A line of 64 fathers above the root (2 to 65, person k at generation k)
// and a line of 63 mothers (102 to 164, person 100 + g at generation g).
ParentLinks longLines()
{
    // In the line of fathers, person k has number 2^(k-1); in the line of mothers, person 100 + g
    // has 2^g - 1. The two lines thus meet the limit of a signed 64-bit number from either side.
    ParentLinks links;
    links.insert(1, { 2, 102 });
    for (qint64 i = 2; i < 65; ++i)
        links.insert(i, { i + 1, 0 });
    for (qint64 i = 102; i < 164; ++i)
        links.insert(i, { 0, i + 1 });
    return links;
}

TEST(KLSosaNumbering, NumbersStopFittingAtGenerationSixtyFour)
{
    const QList<Row> rows = numbered(longLines(), 1);
    std::map<qint64, Row> byPerson;
    for (const Row &row : rows)
        byPerson[row.codeIndi] = row;
    EXPECT_EQ(byPerson[63].generation, 63);
    // Father 63 has 2^62. The next would have 2^63, one more than fits, so 64 and 65 keep their
    // rows and generations but read -1.
    EXPECT_EQ(byPerson[63].sosaNum, qint64(1) << 62);
    EXPECT_EQ(byPerson[64].generation, 64);
    EXPECT_EQ(byPerson[64].sosaNum, -1);
    EXPECT_EQ(byPerson[65].sosaNum, -1);
    EXPECT_EQ(byPerson[163].generation, 63);
    // Mother 163 has 2^63 - 1, the greatest value that fits, so a limit set one too low would fail
    // here.
    EXPECT_EQ(byPerson[163].sosaNum, std::numeric_limits<qint64>::max());
    EXPECT_EQ(byPerson[164].sosaNum, -1);
    std::set<std::tuple<qint64, qint64, qint64>> got;
    for (const Row &row : rows)
        got.insert({ row.codeIndi, row.sosaNum, row.generation });
    EXPECT_EQ(got, allPaths(longLines(), 1));
}

TEST(KLSosaNumbering, GenerationLimitAndCancel)
{
    const QList<Row> rows = numbered(longLines(), 1, 0, 3);
    for (const Row &row : rows)
        EXPECT_LE(row.generation, 3);
    // The five are 1, then 2 and 102, then 3 and 103: the limit counts the root as generation 1
    // and includes generation 3 itself.
    EXPECT_EQ(rows.size(), 5);
    // The flag is set before the walk begins, so even a start that is already cancelled must give
    // no value and not a partial list.
    std::atomic_bool cancel { true };
    EXPECT_FALSE(KLSosaMaker::numberAncestors(longLines(), 1, 0, 0, &cancel).has_value());
}

// --- On a family file --------------------------------------------------------

class KLSosaMakerFile : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
        // The observers listen to the document's own maker, so a test that builds another maker
        // cannot rely on these counters.
        tokens << center.addObserver(
            KLCalculSosaWillBegin, maker(), [this](const KLNotification &) { ++begins; })
               << center.addObserver(KLCalculSosaDidEnd, maker(), [this](const KLNotification &) { ++ends; })
               << center.addObserver(KLDatabaseHasChanged, maker(), [this](const KLNotification &n) {
                      ++changes;
                      changedURL = n.documentURL();
                  });
        // The cousins' pedigree as persons of the file.
        QString sql;
        const ParentLinks links = cousins();
        for (auto it = links.cbegin(); it != links.cend(); ++it)
            sql += QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere) VALUES (%1, 0, %2, %3);")
                       .arg(it.key())
                       .arg(it.value().first)
                       .arg(it.value().second);
        // These four appear in the pedigree only as parents, so the loop above did not insert
        // them.
        for (qint64 id : { 5, 6, 11, 12 })
            sql += QStringLiteral("INSERT INTO Individus (CodeID, CodeNom) VALUES (%1, 0);").arg(id);
        // New persons take identifiers after these.
        seed(sql + QStringLiteral("UPDATE Preferences SET NextID = 1000;"));
    }
    void TearDown() override
    {
        // The observers write to members of this fixture and must not outlive it.
        for (auto token : tokens)
            KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    KLSosaMaker *maker() { return familyDocument().sosaMaker(); }
    void computeAndWait(qint64 root)
    {
        // The count is read before the start, so the wait below looks for a new end notice and is
        // not satisfied by one from an earlier computation in the same test. A failed ASSERT in
        // this helper leaves the helper, not the test that called it.
        const int before = ends;
        maker()->calculSosaWithDeCujusID(root);
        maker()->WaitUntilCalculSosaFinish();
        // A loaded machine can take a while to deliver the queued end notice.
        ASSERT_TRUE(klWaitFor([&] { return ends > before; }, 30000));
    }
    QStringList rows() { return dumpTable(QStringLiteral("NumerosSosa")); }
    QString root() { return scalar(familyConnection(), QStringLiteral("SELECT Num1Sosa FROM Preferences")); }

    QList<KLNotificationCenter::Token> tokens;
    int begins = 0;
    int ends = 0;
    int changes = 0;
    QUrl changedURL;
};

TEST_F(KLSosaMakerFile, ComputationWritesRowsRootAndNotices)
{
    computeAndWait(1);
    EXPECT_EQ(root(), QStringLiteral("1"));
    // One row for each of the ten persons: without implex rows the second paths to 10, 11 and 12
    // add none.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM NumerosSosa WHERE CodeDeCujus = 1")),
        QStringLiteral("10"));
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT SosaNum || ' ' || Multiple || ' ' || Generation FROM NumerosSosa "
                                 "WHERE CodeIndi = 10")),
        QStringLiteral("8 1 4"));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The change notice comes from the worker too, queued apart from the end
    // notice: it may reach the GUI thread a moment later.
    ASSERT_TRUE(klWaitFor([&] { return changes > 0; }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changedURL, familyDocument().fileURL());
    EXPECT_FALSE(familyDocument().calculSosaEnCours());
    EXPECT_EQ(maker()->mNbRecursionSosa(), 13) << "10, 11 and 12 are walked twice";

    EXPECT_EQ(maker()->deCujusID(), 1);
    EXPECT_EQ(familyDocument().deCujusID(), 1);
    EXPECT_TRUE(maker()->isSosaCalculeForDeCujusID(1));
    EXPECT_FALSE(maker()->isSosaCalculeForDeCujusID(2));
    const QVariantMap ten = maker()->numSosaForIndiId(10, 1);
    // The two lookups name the number differently: NumSosa when asked by person, SosaNum when
    // asked by row.
    EXPECT_EQ(ten.value(QStringLiteral("NumSosa")).toLongLong(), 8);
    EXPECT_TRUE(ten.value(QStringLiteral("Multiple")).toBool());
    EXPECT_TRUE(maker()->numSosaForIndiId(10, 2).isEmpty());
    // This is the identifier of the row in NumerosSosa, neither the person nor the Sosa number. A
    // failed query gives 0, and the checks on the map then fail.
    const qint64 rowID
        = familyConnection()
              ->int64ForQuery(QStringLiteral("SELECT CodeID FROM NumerosSosa WHERE CodeIndi = 7"))
              .value_or(0);
    const QVariantMap seven = maker()->numSosaForSosaId(rowID);
    EXPECT_EQ(seven.value(QStringLiteral("SosaNum")).toLongLong(), 7);
    EXPECT_EQ(seven.value(QStringLiteral("Generation")).toLongLong(), 3);
    EXPECT_EQ(seven.value(QStringLiteral("CodeDeCujus")).toLongLong(), 1);
    EXPECT_TRUE(maker()->numSosaForSosaId(-5).isEmpty());

    // Previous and next, inside and at both ends.
    EXPECT_EQ(maker()->nextSosaForNumSosa(1, 1), 2);
    EXPECT_EQ(maker()->previousSosaForNumSosa(7, 1), 6);
    // The answer 0 means that there is no neighbour. It cannot be mistaken for a number, as
    // numbering starts at 1.
    EXPECT_EQ(maker()->previousSosaForNumSosa(1, 1), 0);
    EXPECT_EQ(maker()->nextSosaForNumSosa(16, 1), 0) << "16 is the greatest number";
    EXPECT_EQ(maker()->nextSosaForNumSosa(1, 99), 0);
}

TEST_F(KLSosaMakerFile, ImplexRowsOnTheFile)
{
    // A separate maker is used because implex rows are chosen when it is built. Its notices do not
    // reach the fixture's counters, so the test relies on the wait alone before reading the table.
    KLSosaMaker implex(&familyDocument(), 0, 1);
    implex.calculSosaWithDeCujusID(1);
    implex.WaitUntilCalculSosaFinish();
    // The inner query orders the rows, so the joined text reads by rising number: 8 has no earlier
    // number, and 14 points back to 8.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT group_concat(SosaNum || '/' || FirstSosaNum, ' ') FROM "
                                 "(SELECT * FROM NumerosSosa WHERE CodeIndi = 10 ORDER BY SosaNum)")),
        QStringLiteral("8/0 14/8"));
}

TEST_F(KLSosaMakerFile, BackToBackComputationsLeaveTheSecondRoot)
{
    computeAndWait(3);
    ASSERT_EQ(root(), QStringLiteral("3"));
    // The computation for root 3 has already raised both counters; resetting them lets the checks
    // below count just the next two requests.
    begins = ends = 0;
    maker()->calculSosaWithDeCujusID(1);
    maker()->calculSosaWithDeCujusID(2);
    maker()->WaitUntilCalculSosaFinish();
    EXPECT_FALSE(maker()->isCalculSosaRunning());
    // Both requests must send their end notice, including the first, whose root does not remain.
    ASSERT_TRUE(klWaitFor([&] { return ends == 2; }));
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(root(), QStringLiteral("2"));
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM NumerosSosa WHERE CodeDeCujus != 2")),
        QStringLiteral("0"));
    // Root 2 reaches 2, 4, 5, 10, 11 and 12, so six rows are left and none from roots 3 or 1.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM NumerosSosa")), QStringLiteral("6"));
}

TEST_F(KLSosaMakerFile, CancelledComputationKeepsEditsAndWritesNothing)
{
    // A finished numbering for root 3 is put in place first, so that any write by the cancelled
    // run would show as a change.
    computeAndWait(3);
    const QStringList before = rows();
    qint64 saved = 0;
    {
        // The computation walks, then waits for the document to write.
        QMutexLocker locker(&familyDocument().documentLock());
        maker()->calculSosaWithDeCujusID(1);
        saved = klNewPerson(familyDocument(), QStringLiteral("Pendant"));
        ASSERT_GT(saved, 0);
        // The lock is still held at this point. If the cancelled worker went on waiting for it,
        // the wait below would never return.
        maker()->cancelCalculSosa();
        // Cancelled, it gives up waiting for the document: no deadlock.
        maker()->WaitUntilCalculSosaFinish();
    }
    // One end notice came from root 3 and the other from the cancelled run, so observers hear of
    // an end even when nothing was written.
    ASSERT_TRUE(klWaitFor([&] { return ends == 2; }));
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(saved)),
        QStringLiteral("1"));
    EXPECT_EQ(root(), QStringLiteral("3"));
    EXPECT_EQ(rows(), before);
    // Cancelling is a normal outcome and must not be reported as an error.
    EXPECT_FALSE(maker()->lastError().isError());
}

TEST_F(KLSosaMakerFile, SaveWaitsForTheNumbering)
{
    maker()->calculSosaWithDeCujusID(1);
    // There is deliberately no wait between the start and the save: the save itself has to let the
    // numbering finish, or the file could be written without its rows.
    ASSERT_TRUE(familyDocument().saveFiler());
    EXPECT_FALSE(maker()->isCalculSosaRunning());
    const QString saved = familyDocument().databasePath();
    // A second, read-only connection reads the saved file, so the count does not come through the
    // document's own connection.
    auto db = KLDatabase::databaseWithPath(saved);
    ASSERT_TRUE(db->openReadOnly());
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM NumerosSosa WHERE CodeDeCujus = 1")),
        QStringLiteral("10"));
    db->close();
}

TEST_F(KLSosaMakerFile, InitialDeCujus)
{
    // No stored root: the first person of the file becomes it.
    maker()->initialDeCujus();
    maker()->WaitUntilCalculSosaFinish();
    EXPECT_EQ(root(), QStringLiteral("1"));
    ASSERT_TRUE(klWaitFor([&] { return ends == 1; }));
    // A stored root with its numbers: nothing runs.
    maker()->initialDeCujus();
    // A computation would have to be started by the call itself, so this is checked at once,
    // without a wait that could hide one.
    EXPECT_FALSE(maker()->isCalculSosaRunning());
    // A stored root without numbers: numbered again.
    ASSERT_TRUE(maker()->deleteSosaWithDeCujusID(1));
    maker()->initialDeCujus();
    maker()->WaitUntilCalculSosaFinish();
    // The ten rows were deleted just before, so finding them again proves that the call numbered
    // root 1 afresh.
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM NumerosSosa")), QStringLiteral("10"));
}

} // namespace
