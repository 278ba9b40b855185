#include "Database/Moteur SQL/KLStatementTimeLimit.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "support/KLLoggedWarnings.h"

#include <gtest/gtest.h>

namespace
{

// A statement that would count for ever: only a time limit ends it.
bool runEndlessCount(const std::shared_ptr<KLDatabase> &db)
{
    auto rs = db->executeQuery(QStringLiteral(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c"));
    return rs && rs->next();
}

// A time limit stops a statement that runs past it, and forgets the
// connection when it goes. One that the caller expects (it does the work
// another way then) leaves no error in the log; the others do.
TEST(KLStatementTimeLimit, StopsAStatementAndLogsItUnlessTheCallerExpectsIt)
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    struct Case {
        KLStatementTimeLimit::Interruption interruption;
        bool logged;
    };
    for (const Case c : { Case { KLStatementTimeLimit::Interruption::Logged, true },
             Case { KLStatementTimeLimit::Interruption::Expected, false } }) {
        KLLoggedWarnings warnings;
        {
            KLStatementTimeLimit limit(db, 20, c.interruption);
            EXPECT_FALSE(runEndlessCount(db));
            EXPECT_TRUE(limit.expired());
            EXPECT_EQ(db->interruptsExpected(), !c.logged);
        }
        EXPECT_EQ(!warnings.containing(QStringLiteral("sqlite3_step")).isEmpty(), c.logged);
        EXPECT_FALSE(db->interruptsExpected()) << "the limit forgets the connection when it goes";
        // The next statement runs whole, without a limit.
        auto rs = db->executeQuery(QStringLiteral("SELECT 41 + 1"));
        ASSERT_TRUE(rs && rs->next());
        EXPECT_EQ(rs->longLongIntForColumnIndex(0), 42);
    }
}

} // namespace
