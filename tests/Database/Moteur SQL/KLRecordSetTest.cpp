/*
 * Runs statements through KLRecordSet on a small table in memory and compares the three forms of
 * its results: a list of identifiers, a list of dictionaries, and a flat table of C strings. The
 * fixture fills the table anew for each test, and the tests count on its row ids 1 to 4. On a
 * statement that fails, the first two forms give an empty result while the C table throws. On a
 * connection that was never opened, none of them throws.
 */
#include "Database/Moteur SQL/KLRecordSet.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseException.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

class KLRecordSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A database in memory lives as long as its connection, so nothing passes from one test to
        // the next.
        db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
        ASSERT_TRUE(db->open());
        // The columns have no type, so each value stays as written: texts, a NULL, an integer too
        // large for 32 bits, and a blob of one byte.
        ASSERT_EQ(db->executeScript(QStringLiteral("CREATE TABLE t (c, v);"
                                                   "INSERT INTO t VALUES ('12abc', 'un');"
                                                   "INSERT INTO t VALUES ('abc', NULL);"
                                                   "INSERT INTO t VALUES (' -5', '\u00e9');"
                                                   "INSERT INTO t VALUES (9000000000, X'FF');")),
            0);
    }

    std::shared_ptr<KLDatabase> db;
};

TEST_F(KLRecordSetTest, IdentifiersReadTheFirstColumnAsADecimalInteger)
{
    KLRecordSet set(db, QStringLiteral("SELECT c, v FROM t ORDER BY rowid"));
    // The number at the start of the text counts: "12abc" gives 12, "abc" gives 0, and the space
    // before "-5" is skipped. The last value needs 64 bits.
    EXPECT_EQ(set.arrayOfCodeID(), (QList<qint64> { 12, 0, -5, Q_INT64_C(9000000000) }));
    KLRecordSet bound(db, QStringLiteral("SELECT rowid FROM t WHERE rowid > ? ORDER BY rowid"), { 2 });
    EXPECT_EQ(bound.arrayOfCodeID(), (QList<qint64> { 3, 4 }));
}

TEST_F(KLRecordSetTest, FailuresAndClosedConnectionsGiveEmptyResults)
{
    EXPECT_TRUE(KLRecordSet(db, QStringLiteral("SELECT nothing FROM nowhere")).arrayOfCodeID().isEmpty());
    EXPECT_TRUE(KLRecordSet(db, QStringLiteral("SELECT nothing FROM nowhere")).arrayOfDictonary().isEmpty());
    // One statement only: a second one is not run, the first neither.
    EXPECT_TRUE(KLRecordSet(db, QStringLiteral("SELECT 1; SELECT 2")).arrayOfCodeID().isEmpty());
    EXPECT_TRUE(KLRecordSet(db, QStringLiteral("SELECT 1; DELETE FROM t")).arrayOfCodeID().isEmpty());
    // The four rows are still there, so the DELETE behind the semicolon did not run.
    EXPECT_EQ(KLRecordSet(db, QStringLiteral("SELECT COUNT(*) FROM t")).arrayOfCodeID(), QList<qint64> { 4 });

    auto closed = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    KLRecordSet onClosed(closed, QStringLiteral("SELECT 1"));
    EXPECT_TRUE(onClosed.arrayOfCodeID().isEmpty());
    EXPECT_TRUE(onClosed.arrayOfDictonary().isEmpty());
    // Starting from -1 shows that the call itself writes the zeros.
    int rows = -1;
    int columns = -1;
    EXPECT_EQ(onClosed.arrayCWithNbRows(rows, columns), nullptr);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
}

TEST_F(KLRecordSetTest, DictionariesHoldTextsAndEmptyTextForNullOrInvalid)
{
    const QList<QVariantMap> rows
        = KLRecordSet(db, QStringLiteral("SELECT c AS Code, v FROM t ORDER BY rowid")).arrayOfDictonary();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].value(QStringLiteral("Code")).toString(), QStringLiteral("12abc"));
    EXPECT_EQ(rows[0].value(QStringLiteral("v")).toString(), QStringLiteral("un"));
    // A NULL keeps its key in the dictionary. The next check could not tell, since a missing key
    // reads as an empty text too.
    EXPECT_TRUE(rows[1].contains(QStringLiteral("v")));
    EXPECT_EQ(rows[1].value(QStringLiteral("v")).toString(), QString());
    EXPECT_EQ(rows[2].value(QStringLiteral("v")).toString(), QStringLiteral("\u00e9"));
    EXPECT_EQ(rows[3].value(QStringLiteral("Code")).toString(), QStringLiteral("9000000000"));
    EXPECT_EQ(rows[3].value(QStringLiteral("v")).toString(), QString()) << "a lone 0xFF byte is no UTF-8";
}

TEST_F(KLRecordSetTest, RowTableHasNamesThenValuesAndThrowsOnFailure)
{
    int rows = 0;
    int columns = 0;
    KLRecordSet set(db, QStringLiteral("SELECT c, v FROM t WHERE rowid <= 2 ORDER BY rowid"));
    // The names come first, then the rows, one after another: the value of row r and column c,
    // both from 0, is at (r + 1) * columns + c. The NULL of the second row is thus at 2 * 2 + 1 =
    // 5, as a null pointer. The caller gives the table back through freeArrayC, which accepts
    // null.
    char **table = set.arrayCWithNbRows(rows, columns);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
    EXPECT_STREQ(table[0], "c");
    EXPECT_STREQ(table[1], "v");
    EXPECT_STREQ(table[2], "12abc");
    EXPECT_STREQ(table[3], "un");
    EXPECT_STREQ(table[4], "abc");
    EXPECT_EQ(table[5], nullptr);
    KLRecordSet::freeArrayC(table);
    KLRecordSet::freeArrayC(nullptr);

    const QString bad = QStringLiteral("SELECT * FROM nowhere");
    try {
        KLRecordSet(db, bad).arrayCWithNbRows(rows, columns);
        ADD_FAILURE() << "no exception";
    } catch (const KLDatabaseException &e) {
        EXPECT_EQ(e.name(), bad);
        EXPECT_TRUE(e.reason().startsWith(QStringLiteral("Failed in arrayC : ")));
        EXPECT_TRUE(e.reason().contains(QStringLiteral("nowhere")));
    }
    // The count was 2 after the first query: a call that throws still resets it.
    EXPECT_EQ(rows, 0);
}

} // namespace
