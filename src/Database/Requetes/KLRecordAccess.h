#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class KLDatabase;
class KLRequete;
class KLResultSet;

// What the subject classes share when they write and read records.
namespace KLRecordAccess
{

KLError noDocument();
// A statement failed: what was being written, and what SQLite said.
KLError writeFailed(const std::shared_ptr<KLDatabase> &db, const QString &what);

// Gives a new record (identifier below 1) its identifier, or checks that a
// stored one still has its row. True when the row exists (an update),
// false for an insert. A record whose row is gone is refused (it is stale)
// unless an undo restores it. Runs inside the caller's transaction, so that
// a rollback gives the identifier back.
KLResult<bool> placeRecord(
    KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode);

// Writes a record's row in one transaction under the document lock: the
// record is placed (placeRecord), its columns are filled (the identifier
// and the stamps are added here), the row is inserted or updated, and
// alsoWrite, when given, writes what goes with it in the same transaction.
// On failure nothing is written and the record keeps its former
// identifier; on success it is marked stored. The value tells whether the
// row existed (an update).
KLResult<bool> writeRecordRow(KLRequete &requete, KLRecord &record, const QString &table,
    KLRecord::SaveMode mode, const std::function<void(QVariantMap &columns)> &fillColumns,
    const std::function<bool()> &alsoWrite = {});

// Reads the row of the identifier ("SELECT * FROM <table>"): fills the
// record's identifier and stamps, marks it stored and gives the cursor on
// the row for the record's own columns; null without a row.
std::unique_ptr<KLResultSet> readRecordRow(
    KLRequete &requete, KLRecord &record, const QString &table, qint64 codeID);

// The save of one record's row: under the document lock and in one
// transaction, the record gets its identifier or is checked to still have
// its row (placeRecord), then `placed` runs (told whether the row exists:
// to keep the stored state for undo), and the columns are inserted or
// updated. On failure nothing is written and the record keeps its former
// identifier. True when the row existed (an update). The record is marked
// stored.
KLResult<bool> saveRow(KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode,
    const std::function<QVariantMap()> &columns, const std::function<void(bool exists)> &placed = {});

// The load of one record's row: the query selects CodeID, DateCreation and
// DateModification first, then the columns that `fill` reads from index 3.
// False (the record untouched) without a row; the record is marked stored.
bool loadRow(const std::shared_ptr<KLDatabase> &db, KLRecord &record, const QString &sql, qint64 codeID,
    const std::function<void(KLResultSet &)> &fill);

// The first column of every row, as identifiers, in the statement's order.
QList<qint64> codeIDs(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);
// The first of them, 0 without a row.
qint64 firstCodeID(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);

} // namespace KLRecordAccess
