/*
 * Checks the SQL function jsonquote through real queries on an in-memory database. A table of
 * arguments is bound one by one, and both the bytes and the SQLite type of each result are
 * compared. The same connection then tries a wrong argument count and a generated column.
 */
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace
{

struct JsonCase {
    const char *name;
    QVariant argument;
    // Type of the result, not of the argument: a blob gives text. It also indexes the array of
    // type names below, which therefore follows SQLite's codes from 1 to 5.
    int type;
    // Held as bytes so that UTF-8 sequences and raw control characters are compared exactly.
    QByteArray expected;
};

TEST(JsonQuoteFunc, QuotesEachTypeOfValue)
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    KLDatabaseFiler::PrefsDatabase(db);

    // The bytes 01 AB become "01AB" in quotes, and an empty blob still gives a pair of quotes. A
    // null argument gives the unquoted four-letter text NULL, not an SQL NULL.
    const JsonCase cases[] = {
        { "quote, backslash, slash", QStringLiteral("\"\\/"), SQLITE_TEXT, R"("\"\\\/")" },
        { "controls", QStringLiteral("a\nb\tc\rd\be\f"), SQLITE_TEXT, R"("a\nb\tc\rd\be\f")" },
        { "other control kept", QStringLiteral("\x01"), SQLITE_TEXT, "\"\x01\"" },
        { "accent kept as UTF-8", QStringLiteral("\u00e9"), SQLITE_TEXT, "\"\xc3\xa9\"" },
        { "empty text", QStringLiteral(""), SQLITE_TEXT, "\"\"" },
        { "blob", QByteArray("\x01\xab", 2), SQLITE_TEXT, "\"01AB\"" },
        { "empty blob", QByteArray(), SQLITE_TEXT, "\"\"" },
        { "integer", Q_INT64_C(42), SQLITE_INTEGER, "42" },
        { "real", 2.5, SQLITE_FLOAT, "2.5" },
        { "null", QVariant(), SQLITE_TEXT, "NULL" },
    };
    for (const JsonCase &c : cases) {
        // The argument is bound twice because each placeholder takes its own value.
        auto rs = db->executeQuery(QStringLiteral("SELECT jsonquote(?) AS j, typeof(jsonquote(?)) AS t"),
            { c.argument, c.argument });
        ASSERT_TRUE(rs && rs->next()) << c.name;
        EXPECT_EQ(rs->dataForColumn(QStringLiteral("j")), c.expected) << c.name;
        const char *types[] = { "", "integer", "real", "text", "blob", "null" };
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("t")), QString::fromLatin1(types[c.type])) << c.name;
    }

    // Registered for one argument, usable from the schema.
    EXPECT_FALSE(db->executeQuery(QStringLiteral("SELECT jsonquote(1, 2)")));
    // SQLite accepts only deterministic functions in a generated column, so this statement also
    // checks how the function is registered. The column is virtual, hence computed when the SELECT
    // reads it.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a, j AS (jsonquote(a)))")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES ('x')")));
    auto rs = db->executeQuery(QStringLiteral("SELECT j FROM t"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumnIndex(0), QStringLiteral("\"x\""));
}

} // namespace
