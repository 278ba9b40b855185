/*
 * Measures the least that writing a set of rows can cost: rows that a writer already made are
 * copied with prepared statements, in one transaction, into a new database with the program's
 * tables and indexes. A text file says how many rows each table gained; madeRows makes its lines
 * from two results of tableCounts, and readMadeRows reads them back for writeFloor. The clock runs
 * for the reading of the input, the inserts and the transaction, but not for the making of the
 * tables or the reading of the rows to copy.
 */
#include "support/KLBenchRawInserts.h"

#include "support/KLBenchBound.h"
#include "support/KLBenchEnvironment.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace KLBenchRawInserts
{

// The message is that of the connection's latest call, so a result has to be checked before the
// connection is used again.
void check(sqlite3 *db, int rc, int expected, const char *what)
{
    if (rc != expected)
        klBenchFail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

std::map<QString, qint64> tableCounts(const std::shared_ptr<KLDatabase> &db)
{
    std::map<QString, qint64> counts;
    // The names are all read first, so that the list's result set is gone before the counts run.
    QStringList tables;
    if (auto rs = db->executeQuery(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"))) {
        while (rs->next())
            tables << rs->stringForColumnIndex(0);
    }
    for (const QString &table : std::as_const(tables))
        counts[table]
            = db->int64ForQuery(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).value_or(0);
    return counts;
}

// A table that goes from 10 rows to 25 gives a line ending in 15, and one absent before counts
// from 0. Tables that did not grow get no line.
QByteArray madeRows(const std::map<QString, qint64> &before, const std::map<QString, qint64> &after)
{
    QByteArray lines;
    for (const auto &[table, count] : after) {
        const qint64 made = count - (before.count(table) ? before.at(table) : 0);
        if (made > 0)
            lines += QStringLiteral("table %1 %2\n").arg(table).arg(made).toUtf8();
    }
    return lines;
}

std::vector<std::pair<QString, qint64>> readMadeRows(const QString &file)
{
    std::vector<std::pair<QString, qint64>> tables;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        klBenchFail(QStringLiteral("cannot read ") + file);
    // Only lines of exactly three words are taken, so the empty piece after the last line break is
    // ignored. Table names must therefore hold no space.
    for (const QByteArray &line : in.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "table")
            tables.emplace_back(QString::fromUtf8(words[1]), words[2].toLongLong());
    }
    return tables;
}

void makeFloorTables(const QString &path)
{
    const auto schema = KLDatabase::databaseWithPath(path);
    // The indexes exist before the rows, so the timed inserts pay for keeping them up to date.
    if (!schema->open() || !KLDatabaseFiler::CreateTables(schema) || !KLDatabaseFiler::CreateIndexes(schema))
        klBenchFail(QStringLiteral("cannot make the tables in ") + path);
    schema->close();
}

KLBenchClock::duration insertRows(
    sqlite3 *db, sqlite3 *source, std::vector<std::pair<QString, qint64>> tables)
{
    // The inner tables of full-text tables are written through them.
    {
        QStringList virtualTables;
        sqlite3_stmt *list = nullptr;
        check(source,
            sqlite3_prepare_v2(source,
                "SELECT name FROM sqlite_master WHERE sql LIKE 'CREATE VIRTUAL TABLE%'", -1, &list, nullptr),
            SQLITE_OK, "cannot list the tables");
        while (sqlite3_step(list) == SQLITE_ROW)
            virtualTables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        // For a virtual table t, a table t_data is dropped from the list and t itself stays:
        // inserting into t fills t_data, and copying both would write the same content twice. The
        // list is a copy, so the caller's is unchanged.
        std::erase_if(tables, [&](const auto &table) {
            return std::any_of(virtualTables.cbegin(), virtualTables.cend(),
                [&](const QString &v) { return table.first.startsWith(v + QLatin1Char('_')); });
        });
    }

    KLBenchClock::duration spent {};
    constexpr int kChunk = 1000;
    for (const auto &[table, count] : tables) {
        // With rows 1 to 10 and a count of 3, the inner query picks 10, 9 and 8, and the outer one
        // gives them as 8, 9, 10.
        sqlite3_stmt *read = nullptr;
        // The rows the writer made (the last ones of the table), in the
        // ascending key order in which it wrote them.
        const QByteArray select
            = QStringLiteral("SELECT * FROM \"%1\" WHERE rowid IN (SELECT rowid FROM \"%1\" "
                             "ORDER BY rowid DESC LIMIT %2) ORDER BY rowid")
                  .arg(table)
                  .arg(count)
                  .toUtf8();
        // A table without a rowid does not fit this query and is passed over.
        if (sqlite3_prepare_v2(source, select.constData(), -1, &read, nullptr) != SQLITE_OK)
            continue;
        const int columns = sqlite3_column_count(read);
        QStringList names, marks;
        for (int c = 0; c < columns; ++c) {
            // The insert names its columns, so the two databases may hold them in a different
            // order.
            names << QStringLiteral("\"%1\"").arg(QString::fromUtf8(sqlite3_column_name(read, c)));
            marks << QStringLiteral("?");
        }
        const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                   .toUtf8();
        sqlite3_stmt *insert = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr) != SQLITE_OK) {
            // A statement left open would keep the source connection from closing.
            sqlite3_finalize(read);
            continue;
        }
        bool more = true;
        std::vector<std::vector<KLBenchBound>> chunk;
        // Rows are read outside the clock and inserted inside it, in chunks that bound the memory
        // used: 2500 rows make chunks of 1000, 1000 and 500. When the rows end exactly on a chunk,
        // a last empty one adds next to nothing.
        while (more) {
            chunk.clear();
            while (int(chunk.size()) < kChunk) {
                if (sqlite3_step(read) != SQLITE_ROW) {
                    more = false;
                    break;
                }
                std::vector<KLBenchBound> values;
                for (int c = 0; c < columns; ++c) {
                    // SQLite gives each value its own type, whatever the column declares, so the
                    // type is asked for every value. Text and blobs are copied because their
                    // pointers last only until the next step.
                    switch (sqlite3_column_type(read, c)) {
                    case SQLITE_INTEGER:
                        values.emplace_back(qint64(sqlite3_column_int64(read, c)));
                        break;
                    case SQLITE_FLOAT:
                        values.emplace_back(sqlite3_column_double(read, c));
                        break;
                    case SQLITE_TEXT:
                        values.emplace_back(
                            QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(read, c)),
                                sqlite3_column_bytes(read, c)));
                        break;
                    case SQLITE_BLOB:
                        // Wrapped to be told apart from text, which is also held as a QByteArray,
                        // and so bound as a blob again.
                        values.emplace_back(
                            KLBenchBlob { QByteArray(static_cast<const char *>(sqlite3_column_blob(read, c)),
                                sqlite3_column_bytes(read, c)) });
                        break;
                    default:
                        values.emplace_back(std::monostate {});
                    }
                }
                chunk.push_back(std::move(values));
            }
            const auto start = KLBenchClock::now();
            for (const std::vector<KLBenchBound> &values : chunk) {
                klBenchBind(insert, values);
                check(db, sqlite3_step(insert), SQLITE_DONE, "cannot insert");
                // A statement must be reset before values can be bound to it again.
                sqlite3_reset(insert);
            }
            spent += KLBenchClock::now() - start;
        }
        sqlite3_finalize(insert);
        sqlite3_finalize(read);
    }
    return spent;
}

double writeFloor(
    const QString &rowsDatabase, const QString &tablesFile, const std::function<void()> &readInput)
{
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("floor"));
    const QString path = folder + QStringLiteral("/floor.sqlite");
    makeFloorTables(path);
    const std::vector<std::pair<QString, qint64>> tables = readMadeRows(tablesFile);
    sqlite3 *db = nullptr;
    check(db, sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK, "cannot open");
    // The rows come through a connection of their own, read-only, so reading them takes no part in
    // the transaction being timed.
    sqlite3 *source = nullptr;
    check(source,
        sqlite3_open_v2(QFile::encodeName(rowsDatabase).constData(), &source, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK, "cannot open the rows written");

    KLBenchClock::duration spent {};
    auto start = KLBenchClock::now();
    // The caller's reading of its input counts in the floor, as the first part of the work.
    readInput();
    // Without one transaction around them, each insert would commit by itself and the floor would
    // mostly time those commits.
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "cannot begin");
    spent += KLBenchClock::now() - start;
    spent += insertRows(db, source, tables);
    start = KLBenchClock::now();
    // The commit makes the rows durable, so it belongs in the time.
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "cannot commit");
    spent += KLBenchClock::now() - start;
    sqlite3_close(source);
    sqlite3_close(db);
    return klBenchSeconds(spent);
}

} // namespace KLBenchRawInserts
