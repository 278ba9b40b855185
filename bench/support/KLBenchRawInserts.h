#pragma once

#include "support/KLBenchRunner.h"

#include <QString>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class KLDatabase;

// The floor of the bulk writers (an import, a conversion): the rows they
// wrote, written again by a prepared INSERT loop into a database with the
// tables and indexes of a family file but no triggers.
namespace KLBenchRawInserts
{

// The row count of every table of the database.
std::map<QString, qint64> tableCounts(const std::shared_ptr<KLDatabase> &db);
// Writes "table NAME COUNT" lines for the rows the writer made: those of
// after beyond before.
QByteArray madeRows(const std::map<QString, qint64> &before, const std::map<QString, qint64> &after);
// The tables and counts of such lines.
std::vector<std::pair<QString, qint64>> readMadeRows(const QString &file);

// A new database at the path with the tables and indexes of a family file,
// without its triggers.
void makeFloorTables(const QString &path);

// Writes the last `count` rows of each table of the source (in ascending
// key order, as the writers do) into the database, in the transaction the
// caller holds; the inner tables of full-text tables are written through
// them. Gives the time spent writing, reading left out (the rows are read
// in chunks between the writes).
KLBenchClock::duration insertRows(
    sqlite3 *db, sqlite3 *source, std::vector<std::pair<QString, qint64>> tables);

// The whole floor: a new database of the floor's tables in a scratch
// folder, then, timed, the writer's input read (readInput), one
// transaction and the rows of the tables file written from the rows
// database (reading them left out). Gives the seconds spent.
double writeFloor(
    const QString &rowsDatabase, const QString &tablesFile, const std::function<void()> &readInput);

// Stops the program with the database's message when rc is not expected.
void check(sqlite3 *db, int rc, int expected, const char *what);

} // namespace KLBenchRawInserts
