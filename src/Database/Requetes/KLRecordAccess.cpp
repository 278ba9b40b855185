/*
 * Saves and loads single records for the subject classes, handling the identifier, the stamps and
 * the stored flag in one place. A save goes through saveRecordRow, which opens the transaction,
 * has placeRecord choose between insert and update, calls the caller's hooks around the write and
 * sets the stored flag only after the commit. Loads go through fillRecordRow, which sets the same
 * flag, and placeRecord later uses it to recognise a stale record. The remaining functions are
 * small helpers for counters, identifier lists and parameter values.
 */
#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QMutexLocker>

#include <limits>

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

namespace
{

// Keeps the identifier from being handed out later: the counter in use (the
// import's while an import runs, else the file's) moves past it when it has
// not yet.
bool reserveIdentifier(KLRequete &requete, qint64 codeID)
{
    // No counter value could follow the highest identifier: codeID + 1 below would overflow.
    if (codeID == std::numeric_limits<qint64>::max())
        return false;
    MyDocument *document = requete.mainDocument();
    if (!document)
        return false;
    QMutexLocker documentLock(&document->documentLock());
    // The import sets the file's counter past everything it wrote once it ends.
    if (const qint64 importNext = document->nextIdForImport(); importNext > 0) {
        // With the counter at 50, identifier 80 moves it to 81, while 20 leaves it alone.
        if (importNext <= codeID)
            document->setNextIdForImport(codeID + 1);
        return true;
    }
    // lastID is the counter less one, and negative when the counter is missing or below 1. With
    // NextID at 101 it gives 100: identifier 100 needs no write, 150 sets the counter to 151.
    // setNextID returns 0 on failure, so the comparison also catches a write that did not happen.
    const qint64 last = requete.lastID();
    if (last < 0)
        return false;
    return last >= codeID || requete.setNextID(codeID + 1) == codeID + 1;
}

} // namespace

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
    // A record read from its row that has gone since is stale: writing it
    // would bring back what another operation deleted. Only an undo puts such
    // a row back.
    if (record.isStored() && mode != KLRecord::SaveMode::Restore)
        return klError(KLErrorCode::RecordDeleted, {},
            QStringLiteral("the row %1 of %2 was deleted meanwhile").arg(record.codeID()).arg(table));
    // A record given its identifier (a copy, an import, an undo) is inserted
    // under it.
    if (!reserveIdentifier(requete, record.codeID()))
        return writeFailed(requete.connection(), QStringLiteral("identifier %1").arg(record.codeID()));
    return false;
}

KLResult<bool> saveRecordRow(
    KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode, const RowSave &save)
{
    MyDocument *document = requete.mainDocument();
    const auto db = requete.connection();
    if (!document || !db)
        return noDocument();
    // reserveIdentifier, nextID and setNextID lock it again further down on this thread, so it has
    // to be a recursive mutex.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    // A new record that was at 0 and got 57 goes back to 0 when the save fails, so the next
    // attempt asks for an identifier again instead of taking 57 as given.
    const qint64 formerID = record.codeID();
    const auto placed = placeRecord(requete, record, table, mode);
    if (!placed)
        return placed.error();
    const bool exists = placed.value();
    if (save.placed)
        save.placed(exists);
    QVariantMap columns;
    KLMutableDictionaryCat::setSQLValue(
        columns, QVariant::fromValue(record.codeID()), QStringLiteral("CodeID"));
    KLRequete::_datesCreationModificationForDictionary(columns, record.dateCreation());
    if (save.columns)
        save.columns(columns, exists);
    const bool written = exists ? requete.updateTable(table, columns, record.codeID())
                                : requete.insertIntoTable(table, columns);
    // The order counts: alsoWrite runs only once the row is written, and the commit comes last, so
    // a false from either write leaves the transaction uncommitted.
    if (!written || (save.alsoWrite && !save.alsoWrite(exists)) || !tx.commit()) {
        // Built first, because its text is the connection's latest error, which the statements
        // that end the transaction may replace.
        KLError error = writeFailed(db, table);
        record.setCodeID(formerID);
        return error;
    }
    record.setStored(true);
    return exists;
}

bool loadRecordRow(const std::shared_ptr<KLDatabase> &db, KLRecord &record, const QString &sql, qint64 codeID,
    const std::function<void(KLResultSet &)> &fill)
{
    if (!db)
        return false;
    auto rs = db->executeQuery(sql, { QVariant::fromValue(codeID) });
    if (!rs || !rs->next())
        return false;
    fillRecordRow(record, *rs, fill);
    return true;
}

void fillRecordRow(KLRecord &record, KLResultSet &rs, const std::function<void(KLResultSet &)> &fill)
{
    record.setCodeID(rs.longLongIntForColumn(QStringLiteral("CodeID")));
    record.setDateCreation(rs.stringForColumn(QStringLiteral("DateCreation")));
    record.setDateModification(rs.stringForColumn(QStringLiteral("DateModification")));
    // Called without a test, unlike the hooks of RowSave: an empty std::function throws here.
    fill(rs);
    record.setStored(true);
}

bool writeCounter(KLRequete &requete, const QString &table, const QString &column, qint64 codeID,
    const std::function<qint64()> &count)
{
    KLTransaction tx(requete.connection());
    if (!tx)
        return false;
    QVariantMap d;
    KLMutableDictionaryCat::setSQLValue(d, QVariant::fromValue(count()), column);
    return requete.updateTable(table, d, codeID) && tx.commit();
}

QList<qint64> codeIDs(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values)
{
    QList<qint64> ids;
    if (!db)
        return ids;
    // A statement that fails gives the same empty list as one without rows.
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

std::optional<qint64> wholeNumber(const QVariant &value)
{
    bool ok = false;
    qint64 number = 0;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        number = value.toString().trimmed().toLongLong(&ok);
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double real = value.toDouble();
        // The bounds come first, since converting a real outside the qint64 range is undefined;
        // NaN fails them too. The round trip then rejects fractions: 12.0 gives 12, but 12.5
        // becomes 12, which differs.
        ok = real >= -9e18 && real <= 9e18 && double(qint64(real)) == real;
        number = ok ? qint64(real) : 0;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
        number = value.toLongLong(&ok);
        break;
    default:
        break;
    }
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace KLRecordAccess
