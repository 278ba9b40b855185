// Signature of a family database.
#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLDigest.h"
#include "Database/Moteur SQL/KLResultSet.h"

#include "Outils/Categories/KLDateCat.h"

#include <QFileInfo>
#include <QStringList>

namespace
{

QString hex4(quint64 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

struct CatalogueTable {
    QString name;
    QString statement;
};

// The table whose rows are counted for a table of the catalogue: itself, or
// for a full-text table its content table, which holds one row for each of
// its rows and is counted without reading them. Only a full-text table and a
// content table made by the same statements as the reference schema's are
// counted so: a table from elsewhere (declared otherwise, taking its rows
// from another table, or whose content table is missing or of another make)
// is counted itself, so that it counts as it always has.
QString countedTable(const CatalogueTable &table, const QHash<QString, QString> &statements,
    const QHash<QString, QString> &reference)
{
    static const QLatin1String virtualTable("CREATE VIRTUAL TABLE ");
    const QString content = table.name + QLatin1String("_content");
    const auto referenceStatement = reference.constFind(table.name);
    const auto referenceContent = reference.constFind(content);
    if (referenceStatement == reference.constEnd() || referenceContent == reference.constEnd()
        || !referenceStatement->startsWith(virtualTable) || *referenceStatement != table.statement)
        return table.name;
    const auto contentStatement = statements.constFind(content);
    if (contentStatement == statements.constEnd() || *contentStatement != *referenceContent)
        return table.name;
    return content;
}

} // namespace

QString KLDatabaseFiler::ComputeSignature(const Database &db)
{
    if (!db)
        return QString();
    QList<CatalogueTable> tables;
    QHash<QString, QString> statements;
    if (auto rs
        = db->executeQuery(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table'"))) {
        while (rs->next()) {
            CatalogueTable table { rs->stringForColumnIndex(0), rs->stringForColumnIndex(1) };
            statements.insert(table.name, table.statement);
            tables.append(std::move(table));
        }
    }
    const QHash<QString, QString> reference
        = statements.isEmpty() ? QHash<QString, QString>() : referenceTableStatements();
    QString digits;
    for (const CatalogueTable &table : std::as_const(tables)) {
        int count = 0;
        if (auto rs = db->executeQuery(
                QStringLiteral("SELECT COUNT(*) as nb FROM %1")
                    .arg(KLDatabaseSchema::quotedIdentifier(countedTable(table, statements, reference))))) {
            if (rs->next())
                count = rs->intForColumn(QStringLiteral("nb"));
        }
        digits += QString::number(count);
    }
    int schemaVersion = 0;
    if (auto rs = db->executeQuery(QStringLiteral("PRAGMA schema_version; "))) {
        if (rs->next())
            schemaVersion = rs->intForColumn(QStringLiteral("schema_version"));
    }
    return md5HexDeChaine(digits) + hex4(static_cast<quint32>(schemaVersion)) + hex4(signatureConstant);
}

bool KLDatabaseFiler::CheckSignature(const Database &db)
{
    if (!db)
        return false;
    QString stored;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT Signature FROM Preferences"))) {
        if (rs->next())
            stored = rs->stringForColumnIndex(0);
    }
    return !stored.isNull() && stored == ComputeSignature(db);
}

bool KLDatabaseFiler::SignDatabaseWithBase(const Database &db)
{
    if (!db)
        return false;
    return db->executeUpdate(
        QStringLiteral("UPDATE Preferences set Signature=?, LastModifier=?, DateModification=?;"),
        { ComputeSignature(db), QStringLiteral("KINLOOM_OSX ") + _runningVersion(),
            KLDateCat::currentSqlDateTime() });
}

bool KLDatabaseFiler::SignDatabaseWithPath(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    Database db = KLDatabase::databaseWithPath(path);
    if (!db->open())
        return false;
    PrefsDatabase(db);
    const bool signedOk = SignDatabaseWithBase(db);
    db->close();
    return signedOk;
}
