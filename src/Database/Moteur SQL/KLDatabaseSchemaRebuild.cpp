// Comparison of a family database with the reference schema, and the rebuild
// of the tables that differ.
#include "Database/Moteur SQL/KLDatabaseSchema.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

namespace
{

using Database = KLDatabaseSchema::Database;
using Description = KLDatabaseSchema::Description;

Description describe(const Database &db, const QString &type, const QString &field)
{
    return KLDatabaseSchema::GetCurrentDatabaseSchema(db, type, field).value_or(Description());
}

QList<std::pair<QString, QString>> texts(const Description &description)
{
    QList<std::pair<QString, QString>> result;
    for (const KLDatabaseSchema::Entry &entry : description)
        result.append({ entry.name, entry.sql });
    return result;
}

// Names compare as SQLite compares them: without regard to ASCII case.
QSet<QString> folded(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

const KLDatabaseSchema::Entry *find(const Description &description, const QString &name)
{
    for (const KLDatabaseSchema::Entry &entry : description) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// The names of the objects of one kind present now.
QSet<QString> presentNames(const Database &db, const QString &type)
{
    QSet<QString> names;
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"), { type })) {
        while (rs->next())
            names.insert(rs->stringForColumnIndex(0).toLower());
    }
    return names;
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << KLDatabaseSchema::quotedIdentifier(name);
    return quoted.join(QLatin1Char(','));
}

// A name for the old copy of a table that no object of the database has.
QString asideName(const Database &db, const QString &table)
{
    const QSet<QString> used = presentNames(db, QStringLiteral("table"));
    const QString stem = table + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t"));
    QString name = stem;
    for (int n = 2; used.contains(name.toLower()); ++n)
        name = stem + QLatin1Char(' ') + QString::number(n);
    return name;
}

struct ColumnInfo {
    QString name;
    QString type;
    QString defaultValue;
};

QList<ColumnInfo> columnInfo(const Database &db, const QString &table)
{
    QList<ColumnInfo> columns;
    if (auto rs = db->executeQuery(
            QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?) ORDER BY cid"),
            { table })) {
        while (rs->next())
            columns.append(
                { rs->stringForColumnIndex(0), rs->stringForColumnIndex(1), rs->stringForColumnIndex(2) });
    }
    return columns;
}

bool isVirtualTable(const QString &createText)
{
    return createText.simplified().startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive);
}

bool hasRowId(const Database &db, const QString &table)
{
    return db->executeQuery(
               QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(KLDatabaseSchema::quotedIdentifier(table)))
        != nullptr;
}

bool run(const Database &db, const QString &sql)
{
    if (db->executeUpdate(sql))
        return true;
    qWarning().noquote() << "Schema rebuild failed:" << db->lastErrorMessage() << "\n  " << sql;
    return false;
}

// Moves the table aside, creates it from the reference, copies every row
// (with its row id, in row order) and drops the old copy. Columns that only
// the old table has follow the reference columns.
bool rebuildTable(
    const Database &db, const QString &table, const QStringList &sharedColumns, const QString &createText)
{
    const QString aside = asideName(db, table);
    const QString quotedTable = KLDatabaseSchema::quotedIdentifier(table);
    const QString quotedAside = KLDatabaseSchema::quotedIdentifier(aside);
    const QList<ColumnInfo> oldColumns = columnInfo(db, table);

    if (!run(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quotedTable, quotedAside)))
        return false;
    if (!run(db, createText))
        return false;

    QStringList copied = sharedColumns;
    QStringList created;
    for (const ColumnInfo &column : columnInfo(db, table))
        created << column.name;
    const QSet<QString> newColumns = folded(created);
    const bool virtualTable = isVirtualTable(createText);
    if (!virtualTable) {
        for (const ColumnInfo &column : oldColumns) {
            if (newColumns.contains(column.name.toLower()))
                continue;
            QString definition = KLDatabaseSchema::quotedIdentifier(column.name);
            if (!column.type.isEmpty())
                definition += QLatin1Char(' ') + column.type;
            if (!column.defaultValue.isEmpty())
                definition += QStringLiteral(" DEFAULT ") + column.defaultValue;
            if (!run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quotedTable, definition)))
                return false;
            copied << column.name;
        }
    }

    if (!copied.isEmpty()) {
        const bool withRowId = hasRowId(db, aside);
        QString names = quotedList(copied);
        QString sql;
        if (virtualTable && withRowId) {
            sql = QStringLiteral("INSERT INTO %1 (rowid,%2) SELECT rowid,%2 FROM %3")
                      .arg(quotedTable, names, quotedAside);
        } else {
            sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                      .arg(quotedTable, names, quotedAside);
            if (withRowId)
                sql += QStringLiteral(" ORDER BY rowid");
        }
        if (!run(db, sql))
            return false;
    }
    return run(db, QStringLiteral("DROP TABLE %1").arg(quotedAside));
}

// Creates the reference indexes and triggers that the database lacks now:
// those it never had and those that left with a rebuilt table.
bool restoreObjects(
    const Database &db, const QString &type, const QList<std::pair<QString, QString>> &objects)
{
    QSet<QString> present = presentNames(db, type);
    for (const auto &[name, sql] : objects) {
        if (present.contains(name.toLower()))
            continue;
        if (!run(db, sql))
            return false;
        present.insert(name.toLower());
    }
    return true;
}

} // namespace

std::optional<KLDatabaseSchema::Difference> KLDatabaseSchema::CompareDataBaseSchema(const Database &db)
{
    if (!db)
        return std::nullopt;
    const Database reference = KLDatabase::database();
    if (!reference->open())
        return std::nullopt;
    CreateTables(reference);
    CreateIndexes(reference);
    CreateTriggers(reference);
    KLDatabaseFiler::PrefsDatabase(reference);

    const QString table = QStringLiteral("table");
    const Description referenceColumns = describe(reference, table, QStringLiteral("column"));
    const Description referenceTexts = describe(reference, table, QStringLiteral("sql"));
    const Description familyColumns = describe(db, table, QStringLiteral("column"));

    Difference difference;
    for (const Entry &entry : referenceTexts)
        difference.referenceTables.insert(entry.name, entry.sql);

    for (const Entry &referenceTable : referenceColumns) {
        const Entry *familyTable = find(familyColumns, referenceTable.name);
        if (!familyTable) {
            difference.missingTables << referenceTable.name;
            continue;
        }
        const QSet<QString> familyNames = folded(familyTable->columns);
        QStringList shared;
        QStringList missing;
        bool differs = false;
        qsizetype position = 0;
        for (const QString &column : referenceTable.columns) {
            const QString familyColumn
                = position < familyTable->columns.size() ? familyTable->columns.at(position) : QString();
            if (familyColumn != column)
                differs = true;
            if (!familyNames.contains(column.toLower())) {
                // Compared again at the same position with the next column.
                missing << column;
                continue;
            }
            shared << column;
            ++position;
        }
        if (!missing.isEmpty())
            difference.missingColumns.insert(referenceTable.name, missing);
        if (differs)
            difference.tablesToRebuild.append({ referenceTable.name, shared });
    }

    for (const QString &type : { QStringLiteral("index"), QStringLiteral("trigger") }) {
        const Description referenceObjects = describe(reference, type, QStringLiteral("sql"));
        const Description familyObjects = describe(db, type, QStringLiteral("sql"));
        auto &missing
            = type == QLatin1String("index") ? difference.missingIndexes : difference.missingTriggers;
        for (const Entry &object : referenceObjects) {
            if (!find(familyObjects, object.name))
                missing.append({ object.name, object.sql });
        }
        (type == QLatin1String("index") ? difference.referenceIndexes : difference.referenceTriggers)
            = texts(referenceObjects);
    }
    reference->close();

    if (difference.tablesToRebuild.isEmpty() && difference.missingTables.isEmpty()
        && difference.missingIndexes.isEmpty() && difference.missingTriggers.isEmpty())
        return std::nullopt;
    return difference;
}

bool KLDatabaseSchema::ReportDataBaseSchema(
    const Database &db, const Difference &difference, const std::function<bool()> &upgradeSteps)
{
    if (!db)
        return false;
    KLTransaction tx(db);
    if (!tx)
        return false;

    // Renaming a table must not rewrite the other tables' triggers to the
    // name of its old copy, which is dropped at once.
    bool legacyAlter = false;
    if (auto rs = db->executeQuery(QStringLiteral("PRAGMA legacy_alter_table")); rs && rs->next())
        legacyAlter = rs->boolForColumnIndex(0);
    db->executeUpdate(QStringLiteral("PRAGMA legacy_alter_table = ON"));

    bool ok = true;
    for (const auto &[table, shared] : difference.tablesToRebuild) {
        ok = rebuildTable(db, table, shared, difference.referenceTables.value(table));
        if (!ok)
            break;
    }
    for (qsizetype i = 0; ok && i < difference.missingTables.size(); ++i)
        ok = run(db, difference.referenceTables.value(difference.missingTables.at(i)));

    // The setting belongs to the connection, not to the transaction. When the
    // library has rolled the transaction back, the connection takes no
    // statement until the transaction is ended, so it is set again after.
    const QString restoreLegacyAlter = legacyAlter ? QStringLiteral("PRAGMA legacy_alter_table = ON")
                                                   : QStringLiteral("PRAGMA legacy_alter_table = OFF");
    const bool restored = db->executeUpdate(restoreLegacyAlter);

    // The steps read and write the file through the program's own queries
    // and saves, which count on its indexes (without them a pass over every
    // record reads whole tables for each one) and on its triggers (which keep
    // the counts of links current): both are back before the steps run.
    if (ok)
        ok = restoreObjects(
                 db, QStringLiteral("index"), difference.missingIndexes + difference.referenceIndexes)
            && restoreObjects(
                db, QStringLiteral("trigger"), difference.missingTriggers + difference.referenceTriggers);
    if (ok && upgradeSteps)
        ok = upgradeSteps();
    ok = ok && tx.commit();
    tx.rollback();
    if (!restored)
        db->executeUpdate(restoreLegacyAlter);
    return ok;
}
