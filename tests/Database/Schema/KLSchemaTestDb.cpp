/*
 * Gives schema tests a throwaway in-memory SQLite database through the C API. The constructor
 * opens the one connection that the methods share, and the destructor closes it. Scripts from the
 * Qt resources build the schema, after which the query methods read it through a common helper
 * that prepares, steps and finalizes. A statement that fails to compile is recorded as a test
 * failure, and the query then returns its default value.
 */
#include "KLSchemaTestDb.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

namespace KLSchemaTest
{

QString readResource(const QString &resourcePath)
{
    QFile file(resourcePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resourcePath.toStdString();
    return QString::fromUtf8(file.readAll());
}

SqliteDb::SqliteDb()
{
    // EXPECT is used because the fatal ASSERT macros contain a return that a constructor doesn't
    // allow.
    EXPECT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
}

SqliteDb::~SqliteDb()
{
    sqlite3_close(m_db);
}

void SqliteDb::runScript(const QString &resourcePath)
{
    const QString script = readResource(resourcePath);
    // sqlite3_exec accepts empty text without error, so a blank script would otherwise pass
    // unnoticed. The ASSERT leaves only this method; the caller goes on.
    ASSERT_FALSE(script.isEmpty()) << resourcePath.toStdString();
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, script.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << resourcePath.toStdString() << ": " << (error ? error : "");
    // SQLite allocates the message and leaves the pointer null on success, which sqlite3_free
    // accepts.
    sqlite3_free(error);
}

void SqliteDb::runNewFileScripts(const QString &language)
{
    // Indexes and triggers refer to tables, so the tables come first. The language's script runs
    // last, with the triggers in place; "fr" selects :/data/Schema/fr/initializeNewFile.txt.
    runScript(QStringLiteral(":/data/Schema/createTables.txt"));
    runScript(QStringLiteral(":/data/Schema/createIndexes.txt"));
    runScript(QStringLiteral(":/data/Schema/createTriggers.txt"));
    runScript(QStringLiteral(":/data/Schema/%1/initializeNewFile.txt").arg(language));
}

void SqliteDb::exec(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

namespace
{

// Runs a query and hands each row's statement to the callback.
template <typename F> void eachRow(sqlite3 *db, const QString &sql, F &&onRow)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement of the text is compiled, since the pointer to the rest is null.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << sqlite3_errmsg(db);
    if (rc != SQLITE_OK)
        return;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        onRow(stmt);
    sqlite3_finalize(stmt);
}

} // namespace

qint64 SqliteDb::integer(const QString &sql)
{
    qint64 value = 0;
    // Each row overwrites the value, so the last one wins. No row, or a NULL column, gives 0.
    eachRow(m_db, sql, [&](sqlite3_stmt *s) { value = sqlite3_column_int64(s, 0); });
    return value;
}

double SqliteDb::real(const QString &sql)
{
    double value = 0;
    eachRow(m_db, sql, [&](sqlite3_stmt *s) { value = sqlite3_column_double(s, 0); });
    return value;
}

QString SqliteDb::text(const QString &sql)
{
    QString value;
    eachRow(m_db, sql, [&](sqlite3_stmt *s) {
        // SQLite's text pointer lasts only until the next step, so it is copied here. NULL gives a
        // null QString, as does a query without rows.
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    });
    return value;
}

QString SqliteDb::plan(const QString &sql)
{
    QStringList lines;
    eachRow(m_db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, [&](sqlite3_stmt *s) {
        // Column 3 of EXPLAIN QUERY PLAN holds the readable description of the step.
        lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 3)));
    });
    return lines.join(QLatin1Char('\n'));
}

QStringList SqliteDb::userTables()
{
    QStringList names;
    // The escape makes the underscore literal, so sqlite_sequence is dropped but a table named
    // sqliteX would stay. The type filter leaves out views and the shadow tables behind virtual
    // tables.
    eachRow(m_db,
        QStringLiteral("SELECT name, type FROM pragma_table_list WHERE schema = 'main' "
                       "AND type IN ('table', 'virtual') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                       "ORDER BY name"),
        [&](sqlite3_stmt *s) {
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        });
    return names;
}

QStringList SqliteDb::columns(const QString &table)
{
    QStringList names;
    // An unknown table gives an empty list, and generated columns are not listed by table_info.
    eachRow(m_db, QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table),
        [&](sqlite3_stmt *s) {
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        });
    return names;
}

} // namespace KLSchemaTest
