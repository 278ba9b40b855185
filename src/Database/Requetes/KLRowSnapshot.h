#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLDatabase;
class KLRequete;

// A row of a family table as it stood: every column with the value and the
// storage type it had.
struct KLStoredRow {
    QString table;
    QVariantMap columns;

    bool operator==(const KLStoredRow &other) const = default;
};

// Rows taken whole before a deletion, so that its undo puts them back as
// they were, identifiers included.
namespace KLRowSnapshot
{

// The rows of the table (a name of the program's own) that the condition
// selects; no value when the query fails.
std::optional<QList<KLStoredRow>> rows(const std::shared_ptr<KLDatabase> &db, const QString &table,
    const QString &condition, const QVariantList &values);
// Inserts the rows back in their order; false at the first that fails.
bool restore(KLRequete &requete, const QList<KLStoredRow> &rows);

} // namespace KLRowSnapshot
