#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class KLDatabase;

// For a bulk writer that fills empty tables inside one open transaction:
// the secondary indexes of those tables are dropped at the start and built
// once, from the rows, by rebuild(), in the same transaction, so that a
// rollback gives back the file as it was. rebuild() makes the schema what it
// was: the indexes are made again from their own statements, and the
// indexes and triggers that came after the first of them in the schema are
// made again in their order, so that the schema lists the same entries in
// the same order with the same statements.
//
// Only tables without rows lose their indexes (a table that holds rows
// keeps them, lookups into it stay fast); outside a transaction the guard
// does nothing. The indexes are not rebuilt when the guard goes without
// rebuild(): the transaction must then be rolled back. An index before a
// table or a constraint's own index in the schema, which could not be made
// again in its place, is not dropped.
class KLDeferredIndexes
{
public:
    // keptIndexes: indexes of those tables that the writer looks rows up
    // by, which stay while it writes.
    KLDeferredIndexes(const std::shared_ptr<KLDatabase> &database, const QStringList &tables,
        const QStringList &keptIndexes = {});
    KLDeferredIndexes(const KLDeferredIndexes &) = delete;
    KLDeferredIndexes &operator=(const KLDeferredIndexes &) = delete;

    // False when the indexes could not be dropped (nothing was written by a
    // failure but inside the transaction, which must then be rolled back).
    bool isValid() const { return m_valid; }
    // The number of indexes dropped.
    int deferredCount() const { return m_dropped; }
    // Builds the dropped indexes; true when there were none. Once only.
    // between runs after each statement (a progress report: building the
    // indexes of a large table takes a while).
    bool rebuild(const std::function<void()> &between = {});

private:
    struct Entry {
        qint64 order;
        QString type;
        QString name;
        QString sql;
        bool dropped;
    };

    std::shared_ptr<KLDatabase> m_database;
    // The schema's indexes and triggers from the first dropped index on, in
    // the schema's order.
    std::vector<Entry> m_entries;
    int m_dropped = 0;
    bool m_valid = true;
};
