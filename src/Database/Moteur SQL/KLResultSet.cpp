/*
 * Walks the rows of one prepared statement and reads the current row's columns as Qt or plain C++
 * values. next() steps through the connection and closes the set at the end or on an error;
 * close() then hands the statement back to the connection. The held statement is the only sign of
 * being open: once it is gone, the readers give null, zero or empty values instead of touching
 * SQLite.
 */
#include "Database/Moteur SQL/KLResultSet.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLStatement.h"

#include <QDebug>

#include <sqlite3.h>

KLResultSet::KLResultSet(std::shared_ptr<KLDatabase> parent, std::shared_ptr<KLStatement> statement)
    : m_parent(std::move(parent))
    , m_statement(std::move(statement))
{
}

KLResultSet::~KLResultSet()
{
    close();
}

bool KLResultSet::next()
{
    if (!m_statement)
        return false;
    const int rc = m_parent->stepStatement(m_statement->statement());
    if (rc == SQLITE_ROW)
        return true;
    // An interruption that the connection expects ends the rows without a warning. The message is
    // read before close(), while the failed step is still the connection's latest call here.
    if (rc != SQLITE_DONE && !(rc == SQLITE_INTERRUPT && m_parent->interruptsExpected()))
        qWarning("Error calling sqlite3_step (%d: %s) rs", rc, sqlite3_errmsg(m_parent->sqliteHandle()));
    close();
    return false;
}

void KLResultSet::close()
{
    if (!m_statement)
        return;
    // The member is emptied before the connection is told, so a nested or repeated close() returns
    // at once, while the local pointer keeps the statement alive during the call.
    std::shared_ptr<KLStatement> statement = std::move(m_statement);
    m_parent->resultSetClosed(this, statement);
}

// Finalizes the statement directly and does not call back into the connection; the later close()
// from the destructor then finds nothing to do.
void KLResultSet::connectionClosing()
{
    if (m_statement) {
        m_statement->finalize();
        m_statement.reset();
    }
}

int KLResultSet::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement->statement()) : 0;
}

int KLResultSet::columnIndexForName(const QString &name) const
{
    const int index = m_statement ? m_statement->columnIndex(name) : -1;
    // The negative index is still returned; validIndex() turns it down, so a reader given it
    // yields its default value.
    if (index < 0)
        qWarning().noquote() << QStringLiteral("Warning: I could not find the column named '%1'.").arg(name);
    return index;
}

QString KLResultSet::columnNameForIndex(int index) const
{
    if (!m_statement || index < 0 || index >= columnCount())
        return QString();
    return QString::fromUtf8(sqlite3_column_name(m_statement->statement(), index));
}

bool KLResultSet::validIndex(int index) const
{
    // sqlite3_data_count is 0 when no row is current, so even column 0 is refused before the first
    // next(), whereas columnCount() already works then.
    return m_statement && index >= 0 && index < sqlite3_data_count(m_statement->statement());
}

int KLResultSet::intForColumnIndex(int index) const
{
    // SQLite keeps the low 32 bits of a larger integer: 4294967301 reads as 5 here and in full
    // through longLongIntForColumnIndex().
    return validIndex(index) ? sqlite3_column_int(m_statement->statement(), index) : 0;
}

qint64 KLResultSet::longLongIntForColumnIndex(int index) const
{
    return validIndex(index) ? sqlite3_column_int64(m_statement->statement(), index) : 0;
}

double KLResultSet::doubleForColumnIndex(int index) const
{
    return validIndex(index) ? sqlite3_column_double(m_statement->statement(), index) : 0.0;
}

QString KLResultSet::stringForColumnIndex(int index) const
{
    if (!validIndex(index))
        return QString();
    sqlite3_stmt *const statement = m_statement->statement();
    // The text is asked first and the type only when there is none (a NULL
    // gives none): each call takes the connection's lock, and a record's
    // load reads dozens of texts a row.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, index));
    if (!text)
        return sqlite3_column_type(statement, index) == SQLITE_NULL ? QString() : QStringLiteral("");
    const int size = sqlite3_column_bytes(statement, index);
    if (size == 0)
        return QStringLiteral("");
    return QString::fromUtf8(text, size);
}

QByteArray KLResultSet::dataForColumnIndex(int index) const
{
    if (!validIndex(index) || sqlite3_column_type(m_statement->statement(), index) == SQLITE_NULL)
        return QByteArray();
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement->statement(), index));
    const int size = sqlite3_column_bytes(m_statement->statement(), index);
    // SQLite gives a null pointer for a blob of no bytes; the result is then empty but not null,
    // which keeps it apart from NULL.
    if (!bytes || size == 0)
        return QByteArray("");
    return QByteArray(bytes, size);
}

int KLResultSet::typeForColumnIndex(int index) const
{
    return validIndex(index) ? sqlite3_column_type(m_statement->statement(), index) : SQLITE_NULL;
}

bool KLResultSet::columnIndexIsNull(int index) const
{
    return !validIndex(index) || sqlite3_column_type(m_statement->statement(), index) == SQLITE_NULL;
}
