#include "Database/Moteur SQL/KLDeferredIndexes.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include <algorithm>

namespace
{

QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

KLDeferredIndexes::KLDeferredIndexes(
    const std::shared_ptr<KLDatabase> &database, const QStringList &tables, const QStringList &keptIndexes)
    : m_database(database)
{
    if (!m_database || m_database->transactionDepth() == 0 || tables.isEmpty())
        return;
    QStringList emptyTables;
    for (const QString &table : tables) {
        const auto row = m_database->int64ForQuery(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(quotedName(table)));
        if (!row) {
            m_valid = false;
            return;
        }
        if (*row == 0)
            emptyTables << table;
    }
    if (emptyTables.isEmpty())
        return;

    // Every entry of the schema, in its order.
    std::vector<Entry> schema;
    {
        auto rs = m_database->executeQuery(
            QStringLiteral("SELECT rowid, type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid"));
        if (!rs) {
            m_valid = false;
            return;
        }
        while (rs->next()) {
            const QString type = rs->stringForColumnIndex(1);
            const bool secondary = type == QLatin1String("index") && !rs->columnIndexIsNull(4)
                && emptyTables.contains(rs->stringForColumnIndex(3), Qt::CaseInsensitive)
                && !keptIndexes.contains(rs->stringForColumnIndex(2), Qt::CaseInsensitive);
            schema.push_back({ rs->longLongIntForColumnIndex(0), type, rs->stringForColumnIndex(2),
                rs->stringForColumnIndex(4), secondary });
        }
    }
    // The dropped indexes and what follows them go and come back in their
    // order: only what comes after the schema's last entry that cannot be
    // made again so (a table, an index a constraint makes) may be dropped.
    const auto fixed = std::find_if(schema.rbegin(), schema.rend(), [](const Entry &e) {
        return e.sql.isEmpty() || (e.type != QLatin1String("index") && e.type != QLatin1String("trigger"));
    });
    const auto first = std::find_if(fixed.base(), schema.end(), [](const Entry &e) { return e.dropped; });
    if (first == schema.end())
        return;
    m_entries.assign(first, schema.end());
    for (const Entry &entry : m_entries) {
        if (!entry.dropped)
            continue;
        if (!m_database->executeUpdate(QStringLiteral("DROP INDEX %1").arg(quotedName(entry.name)))) {
            m_valid = false;
            return;
        }
        ++m_dropped;
    }
}

bool KLDeferredIndexes::rebuild(const std::function<void()> &between)
{
    if (m_dropped == 0 || !m_valid) {
        const bool ok = m_valid;
        m_entries.clear();
        m_dropped = 0;
        return ok;
    }
    // The entries after the first dropped index go and come back in their
    // order, so that the schema lists them as it did.
    for (const Entry &entry : m_entries) {
        if (entry.dropped)
            continue;
        const QString drop = entry.type == QLatin1String("trigger") ? QStringLiteral("DROP TRIGGER %1")
                                                                    : QStringLiteral("DROP INDEX %1");
        if (!m_database->executeUpdate(drop.arg(quotedName(entry.name)))) {
            m_valid = false;
            return false;
        }
    }
    for (const Entry &entry : m_entries) {
        if (!m_database->executeUpdate(entry.sql)) {
            m_valid = false;
            return false;
        }
        if (between)
            between();
    }
    m_entries.clear();
    m_dropped = 0;
    return true;
}
