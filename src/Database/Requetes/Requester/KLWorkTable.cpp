/*
 * Builds and fills temporary tables over an SQLite connection. createStatements() only returns the
 * SQL, which a caller has to run, in order, before any insert. insertRows() writes a ready list in
 * a transaction of its own, whereas WalkTransaction stays open around a longer fill and keeps the
 * rows only once its commit() succeeds.
 */
#include "Database/Requetes/Requester/KLWorkTable.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/MyDocument.h"

namespace KLWorkTable
{

QStringList createStatements(const QString &table, const QString &columns, const QString &indexedColumn)
{
    QStringList statements { QStringLiteral("DROP TABLE IF EXISTS temp.") + table,
        QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)").arg(table, columns) };
    // SQLite wants the schema on the index name and a bare table name after ON: table t and column
    // id give "temp.t_id ON t (id)".
    if (!indexedColumn.isEmpty())
        statements << QStringLiteral("CREATE INDEX temp.%1_%2 ON %1 (%2)").arg(table, indexedColumn);
    return statements;
}

std::shared_ptr<KLDatabase> connectionOf(MyDocument *document, std::shared_ptr<KLDatabase> connection)
{
    if (connection)
        return connection;
    return document ? document->connection() : nullptr;
}

KLError insertRows(const std::shared_ptr<KLDatabase> &connection, const QString &insert,
    const QList<QVariantList> &rows, const QString &table)
{
    if (!connection || !connection->isOpen())
        return klError(KLErrorCode::SearchFailed, {}, QStringLiteral("no open connection for ") + table);
    if (rows.isEmpty())
        return {};
    KLTransaction tx(connection);
    bool written = bool(tx);
    for (qsizetype i = 0; written && i < rows.size(); ++i)
        written = connection->executeUpdate(insert, rows[i]);
    if (written && tx.commit())
        return {};
    // The message is read while tx is still alive, before the rollback of its destruction could
    // replace it.
    return klError(
        KLErrorCode::SearchFailed, {}, connection->lastErrorMessage() + QStringLiteral(" — ") + table);
}

// Members are built in declaration order and destroyed in reverse, so the lock is released only
// after the transaction has ended. Without a document the lock holds nothing.
WalkTransaction::WalkTransaction(MyDocument *document, const std::shared_ptr<KLDatabase> &connection)
    : m_documentLock(
        document ? std::unique_lock(document->documentLock()) : std::unique_lock<QRecursiveMutex>())
    , m_tx(connection)
    , m_connection(connection)
{
}

KLError WalkTransaction::commit(const QString &table)
{
    if (m_tx.commit())
        return {};
    return klError(
        KLErrorCode::SearchFailed, {}, m_connection->lastErrorMessage() + QStringLiteral(" — ") + table);
}

} // namespace KLWorkTable
