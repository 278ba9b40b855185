#include "Database/Moteur SQL/KLDeferredIndexes.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

namespace
{

class KLDeferredIndexesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = KLDatabase::databaseWithPath(dir.filePath(QStringLiteral("family.sqlite")));
        ASSERT_TRUE(db->open());
        // A table with rows and an empty one, an index a constraint makes,
        // then the indexes with a trigger among them.
        ASSERT_EQ(db->executeScript(QStringLiteral(
                      "CREATE TABLE filled (a, b);"
                      "INSERT INTO filled VALUES (1, 2);"
                      "CREATE TABLE empty (a, b, c UNIQUE);"
                      "CREATE INDEX idx_filled_a ON filled (a);"
                      "CREATE INDEX idx_empty_a ON empty (a);"
                      "CREATE INDEX \"idx empty b\" ON empty (b, a);"
                      "CREATE TRIGGER stamp AFTER INSERT ON empty BEGIN UPDATE filled SET b = NEW.c; END;"
                      "CREATE INDEX idx_empty_c ON empty (c, b);"
                      "CREATE INDEX idx_filled_b ON filled (b);")),
            0);
        before = schema();
    }

    QStringList schema()
    {
        QStringList out;
        if (auto rs = db->executeQuery(QStringLiteral(
                "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY rowid"))) {
            while (rs->next())
                out << QStringList { rs->stringForColumnIndex(0), rs->stringForColumnIndex(1),
                    rs->stringForColumnIndex(2), rs->stringForColumnIndex(3) }
                           .join(QLatin1Char('|'));
        }
        return out;
    }
    bool hasIndex(const char *name)
    {
        return db->int64ForQuery(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"),
                     { QString::fromLatin1(name) })
                   .value_or(0)
            == 1;
    }

    QTemporaryDir dir;
    std::shared_ptr<KLDatabase> db;
    QStringList before;
};

TEST_F(KLDeferredIndexesTest, TheIndexesOfEmptyTablesAreBuiltAfterTheRowsAndTheSchemaIsAsItWas)
{
    KLTransaction tx(db);
    ASSERT_TRUE(tx);
    KLDeferredIndexes deferred(
        db, { QStringLiteral("filled"), QStringLiteral("empty") }, { QStringLiteral("idx_empty_c") });
    ASSERT_TRUE(deferred.isValid());
    // The table that holds rows keeps its indexes, and so does the index
    // the writer looks rows up by.
    EXPECT_EQ(deferred.deferredCount(), 2);
    EXPECT_FALSE(hasIndex("idx_empty_a"));
    EXPECT_FALSE(hasIndex("idx empty b"));
    EXPECT_TRUE(hasIndex("idx_empty_c"));
    EXPECT_TRUE(hasIndex("idx_filled_a"));
    EXPECT_TRUE(hasIndex("idx_filled_b"));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO empty VALUES (3, 4, 5)")));
    // A report between the statements: the two indexes, and the trigger and
    // indexes after them made again in their order.
    int reports = 0;
    ASSERT_TRUE(deferred.rebuild([&] { ++reports; }));
    EXPECT_EQ(reports, 5);
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(schema(), before);
    EXPECT_EQ(
        db->int64ForQuery(QStringLiteral("SELECT count(*) FROM empty INDEXED BY idx_empty_a WHERE a = 3")),
        1);
    EXPECT_EQ(db->int64ForQuery(QStringLiteral("SELECT b FROM filled")), 5);
}

TEST_F(KLDeferredIndexesTest, ARollbackGivesBackTheIndexesAndOutsideATransactionNothingIsDropped)
{
    {
        KLTransaction tx(db);
        KLDeferredIndexes deferred(db, { QStringLiteral("empty") });
        EXPECT_EQ(deferred.deferredCount(), 3);
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO empty VALUES (3, 4, 5)")));
    }
    EXPECT_EQ(schema(), before);
    KLDeferredIndexes outside(db, { QStringLiteral("empty") });
    EXPECT_EQ(outside.deferredCount(), 0);
    EXPECT_TRUE(outside.rebuild());
    // A table that holds rows keeps them; so do the indexes before a table,
    // which could not be made again in their place.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE last (y)")));
    before = schema();
    KLTransaction tx(db);
    for (const char *table : { "filled", "empty" }) {
        KLDeferredIndexes kept(db, { QString::fromLatin1(table) });
        EXPECT_EQ(kept.deferredCount(), 0) << table;
        EXPECT_TRUE(kept.rebuild());
    }
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(schema(), before);
}

} // namespace
