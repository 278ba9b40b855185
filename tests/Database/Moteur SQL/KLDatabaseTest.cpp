/*
 * Drives KLDatabase and its KLResultSet cursors against real SQLite databases and checks opening,
 * binding, reading, caching, transactions, locks and closing. A connection is opened first,
 * executeUpdate() writes through it, and executeQuery() returns a cursor that next() must move
 * onto a row before its columns are read. Stored results are often checked with countRows() as
 * well as through return values. Tests about locks use two connections to one file in a temporary
 * folder, since two in-memory databases share nothing. A cursor left in the middle of its rows
 * keeps its read lock, which several tests rely on.
 */
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

namespace
{

// Each call opens a new, private database that disappears with its connection. The function
// returns a value, so a failed open is reported with EXPECT and the connection is still returned.
std::shared_ptr<KLDatabase> memoryDatabase()
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    EXPECT_TRUE(db->open());
    return db;
}

// Gives -1 when the query fails or has no row, so a missing table is not mistaken for an empty
// one, which gives 0. The name is joined to the text because SQL cannot bind a table name.
qint64 countRows(const std::shared_ptr<KLDatabase> &db, const QString &table)
{
    auto rs = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : -1;
}

// Goes through the ways to open a connection, and through the paths that must be refused.
TEST(KLDatabase, OpensFilesMemoryAndTemporaryDatabases)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.sqlite"));
    auto onFile = KLDatabase::databaseWithPath(path);
    EXPECT_FALSE(onFile->isOpen());
    EXPECT_TRUE(onFile->close()) << "a connection that is not open counts as closed";
    ASSERT_TRUE(onFile->open());
    EXPECT_TRUE(onFile->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    EXPECT_TRUE(onFile->close());
    // Checked after a table was created, because SQLite may put off creating the file until
    // something is written to it.
    EXPECT_TRUE(QFile::exists(path));

    auto readOnly = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(readOnly->openReadOnly());
    // Opening succeeds and the write is what fails, so a caller has to look at the result of the
    // update as well as that of openReadOnly().
    EXPECT_FALSE(readOnly->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1)")));
    EXPECT_TRUE(readOnly->hadError());

    // Opening for writing creates a missing file but not a missing folder; opening read-only does
    // not create the file either.
    EXPECT_FALSE(KLDatabase::databaseWithPath(dir.filePath(QStringLiteral("missing/x.sqlite")))->open());
    EXPECT_FALSE(KLDatabase::databaseWithPath(dir.filePath(QStringLiteral("absent.sqlite")))->openReadOnly());

    auto temporary = KLDatabase::database();
    ASSERT_TRUE(temporary->open());
    EXPECT_TRUE(temporary->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
}

// Writes one row of ordinary values and one of null or empty ones, reads both back by type, then
// uses the same values as search keys.
TEST(KLDatabase, BoundValuesRoundTripByType)
{
    auto db = memoryDatabase();
    // The columns have no declared type, so SQLite stores each value with the type it was bound as
    // and converts nothing.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE v (n, i, r, t, b)")));
    // Far above 2 to the power 53, so passing through a double on the way would change it.
    const qint64 big = std::numeric_limits<qint64>::max() - 1;
    const QString text = QStringLiteral("l'\u00e9t\u00e9 \"\u20ac\" ; DROP TABLE v; --");
    // The length is given because the first byte is zero; without it the text would end there and
    // the array would be empty.
    const QByteArray bytes("\x00\x01\xff", 3);
    ASSERT_TRUE(db->executeUpdate(
        QStringLiteral("INSERT INTO v VALUES (?, ?, ?, ?, ?)"), { QVariant(), big, 2.5, text, bytes }));
    // QVariant() above and a null pointer here both stand for NULL, while the null QString and
    // QByteArray must be stored as an empty text and an empty BLOB.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO v VALUES (?, ?, ?, ?, ?)"),
        { QVariant::fromValue(nullptr), -7, 0.0, QString(), QByteArray() }));

    auto rs = db->executeQuery(QStringLiteral("SELECT * FROM v ORDER BY rowid"));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->next());
    EXPECT_TRUE(rs->columnIsNull(QStringLiteral("n")));
    EXPECT_TRUE(rs->stringForColumn(QStringLiteral("n")).isNull());
    EXPECT_TRUE(rs->dataForColumn(QStringLiteral("n")).isNull());
    EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("i")), big);
    EXPECT_DOUBLE_EQ(rs->doubleForColumn(QStringLiteral("r")), 2.5);
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("t")), text);
    EXPECT_EQ(rs->dataForColumn(QStringLiteral("b")), bytes);
    ASSERT_TRUE(rs->next());
    EXPECT_TRUE(rs->columnIndexIsNull(0));
    EXPECT_EQ(rs->intForColumnIndex(1), -7);
    // Any number other than zero reads as true, so -7 is true and the 0.0 of the next column is
    // false.
    EXPECT_TRUE(rs->boolForColumnIndex(1));
    EXPECT_FALSE(rs->boolForColumnIndex(2));
    const QString empty = rs->stringForColumnIndex(3);
    EXPECT_FALSE(empty.isNull()) << "an empty text is not NULL";
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(rs->columnIndexIsNull(4)) << "an empty byte array is stored as an empty BLOB";
    EXPECT_FALSE(rs->stringForColumnIndex(4).isNull()) << "an empty BLOB read as text is no NULL";
    EXPECT_TRUE(rs->stringForColumnIndex(4).isEmpty());
    EXPECT_FALSE(rs->next());
    // The call to next() that finds no further row also closes the cursor.
    EXPECT_TRUE(rs->isClosed());
    EXPECT_EQ(countRows(db, QStringLiteral("v")), 2) << "the text value was never read as SQL";

    // A cursor reads on after the values bound to it are gone, and its cached
    // statement then takes other values.
    db->setShouldCacheStatements(true);
    const QString byValue = QStringLiteral("SELECT i FROM v WHERE t = ? AND b = ?");
    // The first pair finds row one by its text and bytes. The second finds row two by an empty
    // text and an empty BLOB, which works only because neither was stored as NULL: in SQL, nothing
    // equals NULL.
    for (const auto &[key, expected] : { std::pair { text, big }, { QString(), Q_INT64_C(-7) } }) {
        std::unique_ptr<KLResultSet> found;
        {
            // Adding a character and cutting it off gives the text a buffer of its own, freed at
            // the end of this block. The empty key becomes "!" and then an empty text again.
            const QString ownText = QString(key).append(QLatin1Char('!')).chopped(1);
            const QByteArray ownBytes
                = expected == big ? QByteArray(bytes.constData(), bytes.size()) : QByteArray();
            found = db->executeQuery(byValue, { ownText, ownBytes });
        }
        // Writes over fresh memory once the bound values are gone, so that a cursor still pointing
        // at them is more likely to give a wrong answer. Its size goes into the message below so
        // that it counts as used.
        const QByteArray reuse(4096, 'x');
        ASSERT_TRUE(found && found->next()) << reuse.size();
        EXPECT_EQ(found->longLongIntForColumnIndex(0), expected);
        EXPECT_FALSE(found->next());
    }
}

// Looks up known names in other spellings, then names and positions that do not exist, which must
// give neutral values and no failure.
TEST(KLDatabase, ColumnsAreFoundByNameWithoutRegardToCase)
{
    auto db = memoryDatabase();
    auto rs = db->executeQuery(QStringLiteral("SELECT 42 AS CodeID, 'x' AS Nom"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->columnCount(), 2);
    EXPECT_EQ(rs->columnNameForIndex(0), QStringLiteral("CodeID"));
    // The lookup ignores case, but columnNameForIndex() gives the name as the query wrote it.
    EXPECT_EQ(rs->columnIndexForName(QStringLiteral("codeid")), 0);
    EXPECT_EQ(rs->intForColumn(QStringLiteral("CODEID")), 42);
    EXPECT_EQ(rs->stringForColumn(QStringLiteral("nom")), QStringLiteral("x"));
    // Unknown names and indexes read as nothing.
    EXPECT_EQ(rs->columnIndexForName(QStringLiteral("absent")), -1);
    // An unknown column reads as 0, false or a null text, just as a NULL value does. Code that
    // must tell them apart has to ask columnIndexForName() for -1.
    EXPECT_EQ(rs->intForColumn(QStringLiteral("absent")), 0);
    EXPECT_FALSE(rs->boolForColumn(QStringLiteral("absent")));
    EXPECT_TRUE(rs->stringForColumn(QStringLiteral("absent")).isNull());
    EXPECT_EQ(rs->longLongIntForColumnIndex(7), 0);
    EXPECT_TRUE(rs->columnNameForIndex(-1).isNull());
}

// A cached statement runs with new values as it was compiled: a LIKE
// pattern given as a value does not make SQLite compile it again.
TEST(KLDatabase, ACachedLikeStatementIsNotCompiledAgainForEachPattern)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (Nom TEXT)")));
    // SQLite may compile a statement again when a newly bound value could change its plan, and a
    // LIKE pattern is such a value. The index gives the planner a choice to make.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE INDEX t_nom ON t (Nom)")));
    for (const char *nom : { "MARTIN", "MARTINEZ", "DUPONT" })
        ASSERT_TRUE(
            db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)"), { QString::fromLatin1(nom) }));
    // One text serves the five patterns, so the runs differ only in the value bound to it.
    const QString sql = QStringLiteral("SELECT count(*) FROM t WHERE Nom LIKE ? ESCAPE '\\'");
    // MART% matches MARTIN and MARTINEZ, and %Z matches MARTINEZ alone. The small-letter martin
    // finds MARTIN because LIKE ignores the case of ASCII letters.
    const std::pair<const char *, qint64> patterns[]
        = { { "MART%", 2 }, { "DU%", 1 }, { "%Z", 1 }, { "martin", 1 }, { "X%", 0 } };
    for (const auto &[pattern, count] : patterns) {
        auto rs = db->executeQuery(sql, { QString::fromLatin1(pattern) });
        ASSERT_TRUE(rs && rs->next());
        EXPECT_EQ(rs->longLongIntForColumnIndex(0), count) << pattern;
    }
    int compiledAgain = 0;
    // Walks through the statements that the connection still holds and adds up how often SQLite
    // compiled each again. The last argument of 0 reads the counter without resetting it.
    for (sqlite3_stmt *statement = sqlite3_next_stmt(db->sqliteHandle(), nullptr); statement;
         statement = sqlite3_next_stmt(db->sqliteHandle(), statement))
        compiledAgain += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    EXPECT_EQ(compiledAgain, 0);
}

// Runs one text before and after a column is added, so that a remembered list of column names
// would be out of date the second time.
TEST(KLDatabase, ACachedStatementFindsItsColumnsAgainAfterTheTableChanges)
{
    auto db = memoryDatabase();
    db->setShouldCacheStatements(true);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a, b)")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1, 2)")));
    const QString all = QStringLiteral("SELECT * FROM t");
    {
        auto rs = db->executeQuery(all);
        ASSERT_TRUE(rs && rs->next());
        // Looking up B, and then the still missing c, makes the cursor read its column names
        // before the table changes. The -1 for c must not be remembered. The block then ends the
        // cursor, which leaves its statement free for the next query.
        EXPECT_EQ(rs->intForColumn(QStringLiteral("B")), 2);
        EXPECT_EQ(rs->columnIndexForName(QStringLiteral("c")), -1);
    }
    // The same text again, after a column was added: the names are read again.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("ALTER TABLE t ADD COLUMN c DEFAULT 3")));
    auto rs = db->executeQuery(all);
    ASSERT_TRUE(rs && rs->next());
    // The row was written before the column existed, so SQLite supplies the default of 3 for it.
    EXPECT_EQ(rs->intForColumn(QStringLiteral("c")), 3);
    EXPECT_EQ(rs->intForColumn(QStringLiteral("a")), 1);
    // Of two columns whose names differ only by case, the first.
    auto twice = db->executeQuery(QStringLiteral("SELECT 1 AS x, 2 AS X"));
    ASSERT_TRUE(twice && twice->next());
    EXPECT_EQ(twice->intForColumn(QStringLiteral("x")), 1);
    EXPECT_EQ(twice->intForColumn(QStringLiteral("X")), 1);
}

// Covers calls that must fail without touching the data, next to similar ones that must pass.
TEST(KLDatabase, RefusesWrongValueCountsAndSecondStatements)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a);")));
    // None for one placeholder, two for one and one for two: both too few and too many values are
    // refused, and the missing ones are not filled in with NULL.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)")));
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)"), { 1, 2 }));
    EXPECT_FALSE(db->executeQuery(QStringLiteral("SELECT ?, ?"), { 1 }));

    // A second statement is never run, whether it is an update or a query.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1); DROP TABLE t")));
    EXPECT_FALSE(db->executeQuery(QStringLiteral("SELECT 1; DELETE FROM t")));
    // The count of 0 shows that the first statement of a refused text did not run either, and that
    // t was not dropped, since countRows() would then give -1.
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 0);
    // Blanks, comments and extra semicolons after a statement are no statement.
    EXPECT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1);; -- done\n /* end */ ")));
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 1);
    // A text of blanks holds no statement at all. That is a failure, unlike blanks after a
    // statement.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("   ")));
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
    EXPECT_TRUE(db->hadError());
    EXPECT_FALSE(db->lastErrorMessage().isEmpty());
}

// Two cursors of the same text are open together, then one is dropped early, and finally the cache
// is emptied and switched off.
TEST(KLDatabase, CachedStatementsServeNestedCursorsOfOneText)
{
    auto db = memoryDatabase();
    db->setShouldCacheStatements(true);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)"), { i }));

    const QString sql = QStringLiteral("SELECT a FROM t WHERE a >= ? ORDER BY a");
    auto outer = db->executeQuery(sql, { 1 });
    ASSERT_TRUE(outer);
    QList<int> pairs;
    // The inner query has the same text as the outer one, which is still open, so it needs a
    // statement of its own. Sharing one would reset the outer cursor and bind it another value.
    while (outer->next()) {
        auto inner = db->executeQuery(sql, { outer->intForColumnIndex(0) });
        ASSERT_TRUE(inner);
        while (inner->next())
            pairs.append(outer->intForColumnIndex(0) * 10 + inner->intForColumnIndex(0));
    }
    // Each number is the outer value times ten plus the inner one. Outer 1 gives 11, 12, 13, outer
    // 2 gives 22, 23, and outer 3 gives 33.
    EXPECT_EQ(pairs, (QList<int> { 11, 12, 13, 22, 23, 33 }));

    // The cached statement is reused with new values, after a cursor that
    // was dropped before its end.
    auto partial = db->executeQuery(sql, { 2 });
    ASSERT_TRUE(partial && partial->next());
    // Dropping the cursor in the middle of its rows must reset the statement; otherwise the next
    // query would keep the old position or the old value of 2.
    partial.reset();
    auto again = db->executeQuery(sql, { 3 });
    ASSERT_TRUE(again && again->next());
    EXPECT_EQ(again->intForColumnIndex(0), 3);
    EXPECT_FALSE(again->next());

    db->clearCachedStatements();
    db->setShouldCacheStatements(false);
    auto uncached = db->executeQuery(sql, { 2 });
    ASSERT_TRUE(uncached && uncached->next());
    EXPECT_EQ(uncached->intForColumnIndex(0), 2);
}

// int64ForQuery() gives the first column of the first row. No row or a failure gives an empty
// optional, which stays distinct from the 0 of a NULL.
TEST(KLDatabase, AnIntegerReadWithoutACursor)
{
    auto db = memoryDatabase();
    db->setShouldCacheStatements(true);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, a)")));
    const QString sql = QStringLiteral("SELECT a FROM t WHERE id >= ? ORDER BY id");
    EXPECT_EQ(db->int64ForQuery(sql, { 1 }), std::nullopt) << "no row";
    // The first number is 2 to the power 53 plus 1, which a double cannot hold. The second row is
    // NULL, and the third holds the text 12, which reads as the number.
    const QVariantList values[]
        = { { 1, Q_INT64_C(9007199254740993) }, { 2, QVariant() }, { 3, QStringLiteral("12") } };
    for (const QVariantList &row : values)
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?, ?)"), row));
    // The first row's value, read again and again through one statement,
    // a cursor of the same text being open meanwhile.
    auto open = db->executeQuery(sql, { 1 });
    ASSERT_TRUE(open && open->next());
    // With a limit of 1 the query matches three rows and with 2 it matches two, yet the first row
    // alone counts. Repeating the reads shows that each one leaves the statement ready for the
    // next.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(db->int64ForQuery(sql, { 1 }), Q_INT64_C(9007199254740993));
        EXPECT_EQ(db->int64ForQuery(sql, { 2 }), 0) << "a null reads as 0";
        EXPECT_EQ(db->int64ForQuery(sql, { 3 }), 12);
    }
    // The cursor opened before the loop still stands on its first row and can move on, so the
    // reads in between did not use its statement.
    EXPECT_EQ(open->longLongIntForColumnIndex(0), Q_INT64_C(9007199254740993));
    EXPECT_TRUE(open->next());
    EXPECT_EQ(db->int64ForQuery(QStringLiteral("SELECT a FROM missing")), std::nullopt);
    EXPECT_EQ(db->int64ForQuery(sql, {}), std::nullopt) << "a value is missing";
}

// Asks about tables, a view, an index and a temporary table, each of which has a column a, and
// about names that do not exist.
TEST(KLDatabase, ATableHasAColumnOnlyWhenTheMainDatabaseHasBoth)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, a)")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE VIEW v AS SELECT id, a FROM t")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE INDEX i ON t (a)")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TEMP TABLE temporary (a)")));
    // T and A show that case is ignored. A view, an index, a temporary table and a missing table
    // give a plain false, so a caller cannot tell them from a table without the column.
    const struct {
        const char *table;
        const char *column;
        bool has;
    } cases[] = { { "t", "a", true }, { "T", "A", true }, { "t", "id", true }, { "t", "b", false },
        { "v", "a", false }, { "i", "a", false }, { "temporary", "a", false }, { "missing", "a", false } };
    for (const auto &c : cases)
        EXPECT_EQ(db->tableHasColumn(QLatin1String(c.table), QLatin1String(c.column)), c.has)
            << c.table << "." << c.column;
    db->close();
    EXPECT_FALSE(db->tableHasColumn(QStringLiteral("t"), QStringLiteral("a"))) << "closed";
}

// Checks the number of the last inserted row and the two change counters after two inserts and an
// update.
TEST(KLDatabase, LastInsertRowIdAndChangeCounts)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, a)")));
    // Five thousand million does not fit in 32 bits, so a row number cut to an int on the way
    // would show.
    ASSERT_TRUE(db->executeUpdate(
        QStringLiteral("INSERT INTO t (id, a) VALUES (?, 'x')"), { Q_INT64_C(5000000000) }));
    EXPECT_EQ(db->lastInsertRowId(), Q_INT64_C(5000000000));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t (a) VALUES ('y')")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("UPDATE t SET a = 'z'")));
    // changes() covers the last statement, whose update touched both rows. totalChanges() adds the
    // two inserts to it: 1 + 1 + 2 = 4; creating the table counts for nothing.
    EXPECT_EQ(db->changes(), 2);
    EXPECT_EQ(db->totalChanges(), 4);
}

// Inner levels are ended by rollback and by commit, and what remains in the table shows which work
// each of them reached.
TEST(KLDatabase, NestedTransactionsNeverEndTheirCallersWork)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    // With no transaction open, both calls report failure, and the depth does not fall below 0.
    EXPECT_FALSE(db->commit());
    EXPECT_FALSE(db->rollback());

    // An inner rollback undoes the inner work only.
    ASSERT_TRUE(db->beginTransaction());
    EXPECT_TRUE(db->inTransaction());
    db->executeUpdate(QStringLiteral("INSERT INTO t VALUES ('outer')"));
    ASSERT_TRUE(db->beginTransaction());
    EXPECT_EQ(db->transactionDepth(), 2);
    db->executeUpdate(QStringLiteral("INSERT INTO t VALUES ('inner')"));
    ASSERT_TRUE(db->rollback());
    EXPECT_TRUE(db->inTransaction()) << "the caller's transaction is still open";
    ASSERT_TRUE(db->commit());
    EXPECT_FALSE(db->inTransaction());
    // The outer row is kept and the inner one is gone, so the inner rollback did not reach past
    // its own beginTransaction().
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 1);

    // An inner commit commits nothing: the outer rollback takes it back.
    ASSERT_TRUE(db->beginTransaction());
    ASSERT_TRUE(db->beginTransaction());
    db->executeUpdate(QStringLiteral("INSERT INTO t VALUES ('inner')"));
    ASSERT_TRUE(db->commit());
    ASSERT_TRUE(db->beginTransaction());
    db->executeUpdate(QStringLiteral("INSERT INTO t VALUES ('deeper')"));
    ASSERT_TRUE(db->commit());
    ASSERT_TRUE(db->rollback());
    // Both inner commits had succeeded, yet the count is still the 1 from before. Work is lasting
    // only when the outermost level commits.
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 1);
    EXPECT_EQ(db->transactionDepth(), 0);
}

// Takes one sequence of begins, commits and rollbacks down to four levels and repeats it under
// changing conditions on a file, which keeps its rows when the connection is reopened.
TEST(KLDatabase, EveryTransactionLevelEndsItselfOnlyAgainAndAgainAndAfterReopening)
{
    QTemporaryDir dir;
    auto db = KLDatabase::databaseWithPath(dir.filePath(QStringLiteral("levels.sqlite")));
    ASSERT_TRUE(db->open());
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    // Checks the result of a call together with the depth it leaves, and names the step when
    // either is wrong.
    auto step = [&db](bool ok, int depth, const char *what) {
        EXPECT_TRUE(ok) << what;
        EXPECT_EQ(db->transactionDepth(), depth) << what;
    };
    auto insert
        = [&db](int value) { db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)"), { value }); };
    // Ordered by rowid, so the values come back in the order they were inserted. A failed query
    // gives an empty list, which does not match what is expected.
    auto rows = [&db]() {
        QList<int> values;
        if (auto rs = db->executeQuery(QStringLiteral("SELECT a FROM t ORDER BY rowid"))) {
            while (rs->next())
                values << rs->intForColumnIndex(0);
        }
        return values;
    };

    // The same levels begin and end again and again, with the statement
    // cache on and off, and on a connection closed and opened again.
    QList<int> expected;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The cache is on in rounds 0 and 2 and off in round 1.
        db->setShouldCacheStatements(round != 1);
        for (int pass = 0; pass < 2; ++pass) {
            step(db->beginTransaction(), 1, "begin 1");
            insert(1);
            step(db->beginTransaction(), 2, "begin 2");
            insert(2);
            step(db->beginTransaction(), 3, "begin 3");
            insert(3);
            step(db->beginTransaction(), 4, "begin 4");
            insert(4);
            step(db->rollback(), 3, "rollback 4");
            step(db->commit(), 2, "commit 3");
            step(db->beginTransaction(), 3, "begin 3 again");
            insert(33);
            step(db->rollback(), 2, "rollback 3 again");
            // The rollback of level 4 removed 4, committing level 3 handed 3 over to level 2, and
            // 33 went with its own rollback. That leaves 1, 2 and 3 after the rows of earlier
            // passes.
            EXPECT_EQ(rows(), expected + QList<int>({ 1, 2, 3 }));
            step(db->rollback(), 1, "rollback 2, with the committed 3 inside it");
            step(db->beginTransaction(), 2, "begin 2 again");
            insert(22);
            step(db->commit(), 1, "commit 2 again");
            step(db->commit(), 0, "commit 1");
            // Rolling back level 2 removed 2 and also the 3 committed inside it. Each pass
            // therefore adds just 1 and 22, twelve values after three rounds of two passes.
            expected << 1 << 22;
            EXPECT_EQ(rows(), expected);
        }
        ASSERT_TRUE(db->close());
        ASSERT_TRUE(db->open());
    }
    EXPECT_FALSE(db->commit()) << "no level is open";
    EXPECT_FALSE(db->rollback());
}

// After SQLite has ended a transaction by itself, the wrapper goes on counting it as open and
// refuses work until the caller has ended it too.
TEST(KLDatabase, ATransactionTheLibraryRolledBackTakesNoMoreWork)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (a UNIQUE)")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1)")));

    ASSERT_TRUE(db->beginTransaction());
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (2)")));
    // This conflict makes the library roll the whole transaction back.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT OR ROLLBACK INTO t VALUES (1)")));
    // SQLite has no transaction any more, but the wrapper keeps its own depth, so the caller's
    // pairs of begin and end still match.
    EXPECT_TRUE(db->inTransaction()) << "the caller still has to end it";

    // Neither a later statement nor an inner operation may run (and commit)
    // outside the transaction the caller believes open.
    EXPECT_FALSE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (3)")));
    // Written as an if so that an inner level begun by mistake is ended again before the failure
    // is reported, which keeps the checks after it meaningful.
    if (db->beginTransaction()) {
        db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (4)"));
        db->commit();
        ADD_FAILURE() << "an inner transaction began after the library rolled back";
    }
    EXPECT_TRUE(db->rollback());
    EXPECT_FALSE(db->inTransaction());
    // Row 2 went with the rollback by SQLite, and 3 and 4 were refused, so just the first row is
    // left.
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 1);

    // The connection works as before once the caller has ended it.
    ASSERT_TRUE(db->beginTransaction());
    EXPECT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (5)")));
    EXPECT_TRUE(db->commit());
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 2);
}

// One connection holds the file while the other tries to write; later a connection is closed under
// a cursor that is still open.
TEST(KLDatabase, BusyRetriesGiveUpAtTheLimitAndCloseEndsCursors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.sqlite"));
    auto first = KLDatabase::databaseWithPath(path);
    auto second = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(first->open());
    ASSERT_TRUE(second->open());
    ASSERT_TRUE(first->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    // A small limit makes the refused calls below give up quickly; they cannot succeed while the
    // first connection keeps its transaction.
    second->setBusyRetryTimeout(5);

    ASSERT_TRUE(first->beginTransaction());
    ASSERT_TRUE(first->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1)")));
    EXPECT_FALSE(second->executeUpdate(QStringLiteral("INSERT INTO t VALUES (2)")));
    // A plain BEGIN takes no lock in SQLite and would succeed here. The failure shows that
    // beginTransaction() claims the file at once, so a conflict appears at the start and not in
    // the middle of the work.
    EXPECT_FALSE(second->beginTransaction());
    ASSERT_TRUE(first->commit());
    EXPECT_TRUE(second->executeUpdate(QStringLiteral("INSERT INTO t VALUES (2)")));

    auto rs = second->executeQuery(QStringLiteral("SELECT a FROM t"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_TRUE(second->close());
    // The cursor was in the middle of its rows. Closing the connection ends it, and the object
    // stays usable: next() just answers false.
    EXPECT_TRUE(rs->isClosed());
    EXPECT_FALSE(rs->next());
    EXPECT_FALSE(second->executeUpdate(QStringLiteral("INSERT INTO t VALUES (3)")));
}

// Two connections to one file whose table t holds two rows.
struct SharedFile {
    // Declared first, so it is destroyed last: both connections are gone before the folder and its
    // file are removed.
    QTemporaryDir dir;
    std::shared_ptr<KLDatabase> writer;
    std::shared_ptr<KLDatabase> reader;
};

// Fills a structure of the caller because the ASSERT macros need a function without a result. They
// leave this function alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void openSharedFile(SharedFile &file)
{
    const QString path = file.dir.filePath(QStringLiteral("shared.sqlite"));
    file.writer = KLDatabase::databaseWithPath(path);
    file.reader = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(file.writer->open());
    ASSERT_TRUE(file.reader->open());
    ASSERT_TRUE(file.writer->executeUpdate(QStringLiteral("CREATE TABLE t (a)")));
    ASSERT_TRUE(file.writer->executeUpdate(QStringLiteral("INSERT INTO t VALUES (1), (2)")));
}

// A write waits for a reader that holds the file for a while (a worker
// reading every person) within the retries of a family file's connection.
TEST(KLDatabase, AWriteWaitsForAReaderHoldingTheFileForAWhile)
{
    SharedFile file;
    ASSERT_NO_FATAL_FAILURE(openSharedFile(file));
    const std::shared_ptr<KLDatabase> &writer = file.writer;
    const std::shared_ptr<KLDatabase> &reader = file.reader;
    writer->setBusyRetryTimeout(500);

    // The reader stops in the middle of its rows: the file stays read.
    std::atomic<bool> reading = false;
    // The cursor belongs to the thread's function, so it is destroyed, and the file released, when
    // the pause of 300 milliseconds is over.
    std::thread worker([&] {
        auto rs = reader->executeQuery(QStringLiteral("SELECT a FROM t"));
        // Not an ASSERT, which would leave the function before reading is set, and the main thread
        // would then wait in its loop for ever.
        EXPECT_TRUE(rs && rs->next());
        // Set only after a row has been fetched, so the write below starts while the reader
        // already holds the file.
        reading = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    while (!reading)
        std::this_thread::yield();
    EXPECT_TRUE(writer->executeUpdate(QStringLiteral("INSERT INTO t VALUES (3)")))
        << "the write waits for the reader to end";
    worker.join();
    EXPECT_EQ(countRows(writer, QStringLiteral("t")), 3);
}

// A statement refused the file by another connection's lock is counted as
// waiting until it has run: a long reader in pieces leaves the file to it.
TEST(KLDatabase, AStatementWaitingForALockIsCountedUntilItRuns)
{
    SharedFile file;
    ASSERT_NO_FATAL_FAILURE(openSharedFile(file));
    const std::shared_ptr<KLDatabase> &writer = file.writer;
    const std::shared_ptr<KLDatabase> &reader = file.reader;
    // With 0 the write does not give up: it goes on trying for as long as the cursor below stays
    // open.
    writer->setBusyRetryTimeout(0);
    // The counter is static and shared by the connections of the process, so the test makes sure
    // that nothing is waiting before it starts.
    EXPECT_EQ(KLDatabase::statementsWaitingForLock(), 0);

    auto rs = reader->executeQuery(QStringLiteral("SELECT a FROM t"));
    ASSERT_TRUE(rs && rs->next());
    std::atomic<bool> wrote = false;
    std::thread worker([&] { wrote = writer->executeUpdate(QStringLiteral("INSERT INTO t VALUES (3)")); });
    // Waits until the thread has really been refused. Closing the cursor earlier could let the
    // write through without its ever being counted.
    while (KLDatabase::statementsWaitingForLock() == 0)
        std::this_thread::yield();
    EXPECT_EQ(KLDatabase::statementsWaitingForLock(), 1);
    EXPECT_FALSE(wrote);
    // Ends the read and with it the lock, which lets the waiting insert run. This must come before
    // join(), or the test would never finish.
    rs->close();
    worker.join();
    EXPECT_TRUE(wrote);
    EXPECT_EQ(KLDatabase::statementsWaitingForLock(), 0) << "no longer counted once it has run";
    EXPECT_EQ(countRows(writer, QStringLiteral("t")), 3);
}

// A family file with persons in its full-text table (FTS4).
void writeFullTextFamilyFile(const QString &path)
{
    auto db = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(db->open());
    ASSERT_TRUE(KLDatabaseSchema::CreateTables(db));
    // Each of the 20 persons has the same LABOUREUR, so a search for that word gives 20 rows,
    // enough to leave a cursor in the middle of them.
    for (int id = 1; id <= 20; ++id)
        ASSERT_TRUE(db->executeUpdate(
            QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                           "VALUES (?, ?, ?, ?)"),
            { id, QStringLiteral("I%1").arg(id), QStringLiteral("JEAN PIERRE %1").arg(id),
                QStringLiteral("LABOUREUR") }));
    ASSERT_TRUE(db->close());
}

// A connection as the document has it, with statements cached.
std::shared_ptr<KLDatabase> documentConnection(const QString &path)
{
    auto db = KLDatabase::databaseWithPath(path);
    EXPECT_TRUE(db->open());
    // Without the connection's own small-block pool, every statement is a
    // heap block that the address sanitizer watches.
    sqlite3_db_config(db->sqliteHandle(), SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
    // Cached statements stay prepared after their cursors end, so close() finds both idle and
    // running ones to deal with.
    db->setShouldCacheStatements(true);
    db->setBusyRetryTimeout(500);
    return db;
}

// Matching against the name of the table searches all of its columns, so given names and
// occupations are both found.
const QString fullTextMatch
    = QStringLiteral("SELECT docid FROM IndividusFullText WHERE IndividusFullText MATCH ?");

// Full-text queries run to their end, then one left open in the middle of
// its rows. The full-text module prepares statements of its own meanwhile.
std::unique_ptr<KLResultSet> runFullTextQueries(const std::shared_ptr<KLDatabase> &db)
{
    // The terms cover plain words, a prefix, a word without a match, and JEAN a second time, so
    // that its statement is used again.
    for (const char *term : { "JEAN", "PIER*", "LABOUREUR", "ABSENT", "JEAN" }) {
        auto rs = db->executeQuery(fullTextMatch, { QString::fromLatin1(term) });
        EXPECT_TRUE(rs);
        while (rs && rs->next()) { }
    }
    auto open = db->executeQuery(fullTextMatch, { QStringLiteral("PIERRE") });
    // Stops on the first of its rows and hands the cursor to the caller, who keeps it while
    // closing the connection.
    EXPECT_TRUE(open && open->next());
    return open;
}

// Closes a connection that has full-text queries behind it, first with the wrapper's own
// statements alone, then with one more that the wrapper does not know of.
TEST(KLDatabase, CloseLeavesTheFullTextModulesStatementsToIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.kinloom"));
    writeFullTextFamilyFile(path);

    // The wrapper's own statements: cached ones, and a cursor still open.
    {
        auto db = documentConnection(path);
        auto rs = runFullTextQueries(db);
        // The order matters: the cursor is still alive while the connection closes, so close() has
        // to end it and next() must not touch a statement that is gone.
        EXPECT_TRUE(db->close());
        EXPECT_FALSE(db->isOpen());
        EXPECT_TRUE(rs->isClosed());
        EXPECT_FALSE(rs->next());
    }

    // A statement made on the handle behind the wrapper's back, unfinished
    // on the full-text table and older than the module's own statements: the
    // wrapper closes, and the library ends the connection (and its lock on
    // the file) once that statement's maker finalises it.
    auto db = documentConnection(path);
    sqlite3_stmt *outside = nullptr;
    const QByteArray sql
        = QByteArrayLiteral("SELECT docid FROM IndividusFullText WHERE IndividusFullText MATCH 'LABOUREUR'");
    // Prepared before runFullTextQueries(), so that it is older than the statements which the
    // full-text module prepares during those queries.
    ASSERT_EQ(sqlite3_prepare_v2(db->sqliteHandle(), sql.constData(), -1, &outside, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(outside), SQLITE_ROW);
    auto rs = runFullTextQueries(db);
    // The wrapper reports itself closed although SQLite keeps the connection alive for the outside
    // statement. The handle must not be asked for again after this; the statement itself stays
    // valid.
    EXPECT_TRUE(db->close());
    EXPECT_FALSE(db->isOpen());
    EXPECT_TRUE(rs->isClosed());

    auto writer = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(writer->open());
    writer->setBusyRetryTimeout(5);
    EXPECT_FALSE(writer->beginTransaction()) << "the unfinished read still holds the file";
    // Starts at 1 because the step before the close already fetched the first row.
    int rows = 1;
    while (sqlite3_step(outside) == SQLITE_ROW)
        ++rows;
    EXPECT_EQ(rows, 20) << "the outside statement reads on to its end";
    // The last statement of the closed connection ends here, and its lock goes with it. That is
    // why the writer, refused a moment ago, can begin now.
    EXPECT_EQ(sqlite3_finalize(outside), SQLITE_OK);
    ASSERT_TRUE(writer->beginTransaction());
    EXPECT_TRUE(writer->commit());
    EXPECT_TRUE(writer->close());
}

// Two threads insert through the same connection and the same cached statement text, and none of
// their rows may be lost.
TEST(KLDatabase, ThreadsShareOneConnectionOneStatementAtATime)
{
    auto db = memoryDatabase();
    db->setShouldCacheStatements(true);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("CREATE TABLE t (thread, n)")));
    // Takes its own copy of the shared pointer. Results are not checked inside the threads; a
    // failed insert shows in the total, which must be 2 times 200.
    auto work = [db](int thread) {
        for (int n = 0; n < 200; ++n)
            db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?, ?)"), { thread, n });
    };
    std::thread a(work, 1);
    std::thread b(work, 2);
    a.join();
    b.join();
    EXPECT_EQ(countRows(db, QStringLiteral("t")), 400);
}

// Reads argv[0] without looking at the count, which is enough because the function is registered
// below for exactly one argument. A NULL argument would read as 0.
void timesTwo(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_result_int64(context, 2 * sqlite3_value_int64(argv[0]));
}

// Covers a function written in C++ and called from SQL, then scripts of several statements, where
// executeScript() gives back the number of failures.
TEST(KLDatabase, UserFunctionsAndProgramScripts)
{
    auto db = memoryDatabase();
    ASSERT_TRUE(
        db->createScalarFunction(QStringLiteral("twice"), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, timesTwo));
    auto rs = db->executeQuery(QStringLiteral("SELECT twice(?)"), { 21 });
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->intForColumnIndex(0), 42);
    rs.reset();

    // Semicolons inside literals and trigger bodies stay in their statement;
    // a failing statement is skipped and counted; the last statement runs
    // without its semicolon.
    const QString script = QStringLiteral("CREATE TABLE a (x);\n"
                                          "INSERT INTO a VALUES ('one; two');\n"
                                          "-- a comment; with a semicolon\n"
                                          "CREATE TABLE b (y);\n"
                                          "CREATE TRIGGER tr AFTER INSERT ON a BEGIN\n"
                                          "  INSERT INTO b VALUES (NEW.x); INSERT INTO b VALUES ('again');\n"
                                          "END;\n"
                                          "INSERT INTO missing VALUES (1);\n"
                                          "INSERT INTO a VALUES ('three');\n"
                                          "INSERT INTO a VALUES ('no final semicolon')");
    // The one failure is the insert into the table named missing; the statements after it still
    // run.
    EXPECT_EQ(db->executeScript(script), 1);
    EXPECT_EQ(countRows(db, QStringLiteral("a")), 3);
    // The trigger writes two rows for each insert into a, but it is created after the first of the
    // three, so two inserts give 4 rows.
    EXPECT_EQ(countRows(db, QStringLiteral("b")), 4);
    rs = db->executeQuery(QStringLiteral("SELECT x FROM a ORDER BY rowid"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumnIndex(0), QStringLiteral("one; two"));
    rs.reset();

    // An unfinished last statement is a failure, never a silent success;
    // blanks and comments after the last semicolon are nothing to run.
    EXPECT_EQ(db->executeScript(QStringLiteral("INSERT INTO a VALUES ('open quote)")), 1);
    EXPECT_EQ(db->executeScript(QStringLiteral("INSERT INTO a VALUES (4);\n  -- done\n")), 0);
    // Three rows from the long script and the one with the value 4; the unfinished statement added
    // nothing.
    EXPECT_EQ(countRows(db, QStringLiteral("a")), 4);
}

// Reads two settings of a fresh connection that limit what the contents of a database file can
// make SQLite do.
TEST(KLDatabase, ForeignFilesCannotRunCodeOfTheirOwn)
{
    auto db = memoryDatabase();
    // With this setting off, SQLite refuses functions with possible side effects when the views or
    // triggers of a file call them.
    auto rs = db->executeQuery(QStringLiteral("PRAGMA trusted_schema"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->intForColumnIndex(0), 0);
    rs.reset();
    auto loaded = db->executeQuery(QStringLiteral("SELECT load_extension('libm.so.6')"));
    // The refusal may come when the statement is prepared, giving no cursor, or when it is first
    // run, giving no row; both are accepted.
    EXPECT_TRUE(!loaded || !loaded->next());
    // The message tells a refusal from a library that was merely not found, so the test does not
    // depend on whether that file exists on the machine.
    EXPECT_TRUE(db->lastErrorMessage().contains(QStringLiteral("not authorized")));
}

} // namespace
