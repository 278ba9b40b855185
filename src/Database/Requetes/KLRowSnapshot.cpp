/*
 * Takes whole rows out of a table through the raw SQLite statement and inserts them back through
 * KLRequete. Values are keyed by column name, so the insertion does not rely on the order of the
 * columns in the table.
 */
#include "Database/Requetes/KLRowSnapshot.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Requetes/KLRequete.h"

#include <sqlite3.h>

namespace KLRowSnapshot
{

namespace
{

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    // The storage class is asked before the value is read, since SQLite leaves it undefined after
    // a conversion; each branch then uses the accessor of that class, so none takes place.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        // The explicit byte count keeps a text that contains a NUL character whole.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
            sqlite3_column_bytes(statement, column));
    default:
        return QVariant();
    }
}

} // namespace

std::optional<QList<KLStoredRow>> rows(const std::shared_ptr<KLDatabase> &db, const QString &table,
    const QString &condition, const QVariantList &values)
{
    if (!db)
        return std::nullopt;
    QList<KLStoredRow> result;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid")
                            .arg(KLDatabaseSchema::quotedIdentifier(table), condition);
    const bool ok = db->executeForEachRow(sql, values, [&](sqlite3_stmt *statement) {
        KLStoredRow row { table, {} };
        const int count = sqlite3_column_count(statement);
        for (int c = 0; c < count; ++c)
            row.columns.insert(
                QString::fromUtf8(sqlite3_column_name(statement, c)), columnValue(statement, c));
        result << row;
        return true;
    });
    // Rows gathered before a failure are dropped. An empty list means that nothing matched, which
    // the caller can tell from no value.
    if (!ok)
        return std::nullopt;
    return result;
}

bool restore(KLRequete &requete, const QList<KLStoredRow> &rows)
{
    // The rows inserted before a failing one stay until the caller rolls back.
    for (const KLStoredRow &row : rows)
        if (!requete.insertIntoTable(row.table, row.columns))
            return false;
    return true;
}

} // namespace KLRowSnapshot
