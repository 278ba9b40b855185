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

} // namespace

QString KLDatabaseFiler::ComputeSignature(const Database &db)
{
    if (!db)
        return QString();
    QStringList tables;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        while (rs->next())
            tables.append(rs->stringForColumnIndex(0));
    }
    QString digits;
    for (const QString &table : std::as_const(tables)) {
        int count = 0;
        if (auto rs = db->executeQuery(QStringLiteral("SELECT COUNT(*) as nb FROM %1")
                                           .arg(KLDatabaseSchema::quotedIdentifier(table)))) {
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
