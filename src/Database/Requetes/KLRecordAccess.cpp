#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequete.h"

namespace KLRecordAccess
{

KLError noDocument()
{
    return klError(KLErrorCode::RecordNoDocument, {}, QStringLiteral("no open document"));
}

KLError writeFailed(const std::shared_ptr<KLDatabase> &db, const QString &what)
{
    return klError(KLErrorCode::RecordWriteFailed, {},
        what + QStringLiteral(": ") + (db ? db->lastErrorMessage() : QString()));
}

KLResult<bool> placeRecord(
    KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode)
{
    if (record.codeID() < 1) {
        const qint64 newID = requete.nextID();
        if (newID < 1)
            return writeFailed(requete.connection(), QStringLiteral("no identifier"));
        record.setCodeID(newID);
        return false;
    }
    if (requete.isCodeIDInTable(table, record.codeID()))
        return true;
    if (mode == KLRecord::SaveMode::Restore)
        return false;
    return klError(KLErrorCode::RecordDeleted, {},
        QStringLiteral("the row %1 of %2 was deleted meanwhile").arg(record.codeID()).arg(table));
}

QList<qint64> codeIDs(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values)
{
    QList<qint64> ids;
    if (!db)
        return ids;
    if (auto rs = db->executeQuery(sql, values)) {
        while (rs->next())
            ids << rs->longLongIntForColumnIndex(0);
    }
    return ids;
}

qint64 firstCodeID(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values)
{
    const QList<qint64> ids = codeIDs(db, sql, values);
    return ids.isEmpty() ? 0 : ids.first();
}

} // namespace KLRecordAccess
