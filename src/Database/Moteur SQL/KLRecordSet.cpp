/*
 * Runs a stored SQL text with its values and copies every row out before returning, so that no
 * result depends on a live statement. Each reader first checks that the connection is open, then
 * hands executeForEachRow a callback that reads the current row, and so runs the query anew at
 * every call. The two list readers print a failure and keep what they gathered; the table reader
 * throws and releases its cells.
 */
#include "Database/Moteur SQL/KLRecordSet.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseException.h"

#include <QStringDecoder>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

void reportError(const std::shared_ptr<KLDatabase> &connection)
{
    std::fprintf(stderr, "SQL error: %s\n", connection->lastErrorMessage().toUtf8().constData());
}

QString textOrEmpty(sqlite3_stmt *statement, int column)
{
    // The text is asked before its size: the first call may convert the value, and the size then
    // counts the converted UTF-8 bytes.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!text)
        return QStringLiteral("");
    const int size = sqlite3_column_bytes(statement, column);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(text, size));
    if (decoder.hasError() || decoded.isNull())
        return QStringLiteral("");
    return decoded;
}

// Allocates with SQLite's allocator because freeArrayC() releases cells with sqlite3_free. The
// size is widened before 1 is added for the final zero, and a null result means that memory ran
// out.
char *copyText(const char *text, int size)
{
    auto *copy = static_cast<char *>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size) + 1));
    if (copy) {
        std::memcpy(copy, text, static_cast<size_t>(size));
        copy[size] = '\0';
    }
    return copy;
}

} // namespace

KLRecordSet::KLRecordSet(
    std::shared_ptr<KLDatabase> connection, const QString &sql, const QVariantList &values)
    : m_connection(std::move(connection))
    , m_sql(sql)
    , m_values(values)
{
}

bool KLRecordSet::connectionIsOpen() const
{
    return m_connection && m_connection->isOpen();
}

QList<qint64> KLRecordSet::arrayOfCodeID() const
{
    QList<qint64> identifiers;
    if (!connectionIsOpen())
        return identifiers;
    const bool ok = m_connection->executeForEachRow(m_sql, m_values, [&identifiers](sqlite3_stmt *statement) {
        if (sqlite3_column_count(statement) < 1)
            return true;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        // strtoll stops at the first character that is not a digit and clamps a number beyond 64
        // bits to the nearest limit.
        identifiers.append(text ? static_cast<qint64>(std::strtoll(text, nullptr, 10)) : 0);
        return true;
    });
    if (!ok)
        reportError(m_connection);
    return identifiers;
}

QList<QVariantMap> KLRecordSet::arrayOfDictonary() const
{
    QList<QVariantMap> rows;
    if (!connectionIsOpen())
        return rows;
    const bool ok = m_connection->executeForEachRow(m_sql, m_values, [&rows](sqlite3_stmt *statement) {
        QVariantMap row;
        const int count = sqlite3_column_count(statement);
        // The map is keyed by name: when two columns share one, the later value replaces the
        // earlier, and the query's column order is not kept.
        for (int i = 0; i < count; ++i)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), textOrEmpty(statement, i));
        rows.append(row);
        return true;
    });
    if (!ok)
        reportError(m_connection);
    return rows;
}

char **KLRecordSet::arrayCWithNbRows(int &nbRows, int &nbColumns) const
{
    nbRows = 0;
    nbColumns = 0;
    if (!connectionIsOpen())
        return nullptr;

    // Cells gather in one flat list, row after row. Two rows of three columns give 9 cells: 3
    // names, then 6 values.
    QList<char *> cells;
    bool outOfMemory = false;
    int columns = 0;
    int rows = 0;
    auto addCell = [&cells, &outOfMemory](const char *text, int size) {
        char *copy = text ? copyText(text, size) : nullptr;
        if (text && !copy)
            outOfMemory = true;
        cells.append(copy);
    };
    const bool ok = m_connection->executeForEachRow(m_sql, m_values, [&](sqlite3_stmt *statement) {
        // The names are taken with the first row, so a query without rows adds no cell and leaves
        // both counts at 0, yet still returns a non-null table to be freed.
        if (rows == 0) {
            columns = sqlite3_column_count(statement);
            for (int i = 0; i < columns; ++i) {
                const char *name = sqlite3_column_name(statement, i);
                addCell(name, name ? static_cast<int>(std::strlen(name)) : 0);
            }
        }
        for (int i = 0; i < columns; ++i) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            addCell(text, sqlite3_column_bytes(statement, i));
        }
        ++rows;
        return !outOfMemory;
    });

    // Laid out as the library's table interface does: the number of cells
    // stands in the slot before the first one.
    auto **table
        = static_cast<char **>(sqlite3_malloc64(sizeof(char *) * (static_cast<size_t>(cells.size()) + 1)));
    if (table) {
        table[0] = reinterpret_cast<char *>(static_cast<intptr_t>(cells.size()));
        for (qsizetype i = 0; i < cells.size(); ++i)
            table[i + 1] = cells.at(i);
    } else {
        // Without a table freeArrayC() has nothing to walk, so the copied cells are released one
        // by one here.
        for (char *cell : cells)
            sqlite3_free(cell);
    }
    if (!ok || outOfMemory || !table) {
        const QString message
            = outOfMemory || !table ? QStringLiteral("out of memory") : m_connection->lastErrorMessage();
        if (table)
            freeArrayC(table + 1);
        throw KLDatabaseException(m_sql, QStringLiteral("Failed in arrayC : %1").arg(message));
    }
    nbRows = rows;
    nbColumns = columns;
    return table + 1;
}

void KLRecordSet::freeArrayC(char **table)
{
    if (!table)
        return;
    // Steps back to the hidden slot, which is the real start of the allocation. With 9 cells it
    // holds 9, and slots 1 to 9 are freed before the block itself; null cells are harmless to
    // sqlite3_free.
    char **start = table - 1;
    const auto count = static_cast<qsizetype>(reinterpret_cast<intptr_t>(start[0]));
    for (qsizetype i = 1; i <= count; ++i)
        sqlite3_free(start[i]);
    sqlite3_free(start);
}
