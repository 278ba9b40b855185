#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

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

} // namespace KLWorkTable
