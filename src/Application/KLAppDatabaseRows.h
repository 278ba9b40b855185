#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class KLDatabase;
class KLResultSet;

// Small readers and writers of the application database shared by the
// operations of the application controller. Every value is bound; table
// and column names come from the callers, never from data.
namespace KLAppDatabaseRows
{

// Runs one query of the application database and hands each row (or the
// first one only) to the callback; nothing without a database. The row set
// is closed on return. False when there is no database or the query failed.
bool forEachRow(const QString &sql, const QVariantList &values, const std::function<void(KLResultSet &)> &row,
    bool firstOnly = false);
inline bool firstRow(
    const QString &sql, const QVariantList &values, const std::function<void(KLResultSet &)> &row)
{
    return forEachRow(sql, values, row, true);
}

// One update inside the work of a transaction. An update that finds no row
// stores nothing and is logged; only a failing statement gives false.
bool updateRows(KLDatabase &db, const QString &sql, const QVariantList &values);

// One update as a transaction of its own; false without a database or when
// the statement failed.
bool runUpdate(const QString &sql, const QVariantList &values);

} // namespace KLAppDatabaseRows
