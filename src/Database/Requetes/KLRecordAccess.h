#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class KLDatabase;
class KLRequete;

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

// The first column of every row, as identifiers, in the statement's order.
QList<qint64> codeIDs(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);
// The first of them, 0 without a row.
qint64 firstCodeID(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);

} // namespace KLRecordAccess
