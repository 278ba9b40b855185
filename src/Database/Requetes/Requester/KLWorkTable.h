#pragma once

#include "Database/Moteur SQL/KLTransaction.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <QRecursiveMutex>

#include <memory>
#include <mutex>

class KLDatabase;
class MyDocument;

// The work tables of searches: temporary tables of one connection.
namespace KLWorkTable
{

// The statements that make the table again, empty, with its columns and
// an index on one of them (none when empty).
QStringList createStatements(const QString &table, const QString &columns, const QString &indexedColumn = {});

// The connection given, else the document's.
std::shared_ptr<KLDatabase> connectionOf(MyDocument *document, std::shared_ptr<KLDatabase> connection);

// Runs the insert once per row of values, all in one transaction; an error
// (naming the table) when a statement or the commit failed, and then
// nothing is written.
KLError insertRows(const std::shared_ptr<KLDatabase> &connection, const QString &insert,
    const QList<QVariantList> &rows, const QString &table);

// The one transaction of a walk that fills a work table. A walk reads one
// row or a few per person: in one transaction its statements share one lock
// of the file and one look at its cache, and the rows are written in it.
// The document's lock is taken first, as the loads of persons take it; both
// are held until the object goes. What is not committed is rolled back.
class WalkTransaction
{
public:
    WalkTransaction(MyDocument *document, const std::shared_ptr<KLDatabase> &connection);
    // An error naming the table when the commit failed.
    KLError commit(const QString &table);

private:
    std::unique_lock<QRecursiveMutex> m_documentLock;
    KLTransaction m_tx;
    std::shared_ptr<KLDatabase> m_connection;
};

} // namespace KLWorkTable
