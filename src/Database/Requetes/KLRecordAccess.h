#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class KLDatabase;
class KLRequete;
class KLResultSet;

// What the subject classes share when they write and read records.
namespace KLRecordAccess
{

// An identifier as a bound value of a statement.
inline QVariant id(qint64 value)
{
    return QVariant::fromValue(value);
}
KLError noDocument();
// A statement failed: what was being written, and what SQLite said.
KLError writeFailed(const std::shared_ptr<KLDatabase> &db, const QString &what);

// Gives a new record (identifier below 1) its identifier, or checks whether
// the row of its identifier exists. True when it does (an update), false for
// an insert. A record given an identifier that has no row (a copy, an
// import) is inserted under it, and the identifier counter moves past it. A
// record read from a row that is gone since is refused (it is stale) unless
// an undo restores it. Runs inside the caller's transaction, so that a
// rollback gives the identifier back.
KLResult<bool> placeRecord(
    KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode);

// What the save of one record's row writes, each step told whether the
// row exists (an update) or not (an insert).
struct RowSave {
    // Runs once the record has its identifier and before anything is
    // written: the place to keep the stored state for an undo.
    std::function<void(bool exists)> placed = {};
    // The record's own columns (the identifier and the stamps are there).
    std::function<void(QVariantMap &columns, bool exists)> columns = {};
    // What goes with the row in the same transaction; false fails the save.
    std::function<bool(bool exists)> alsoWrite = {};
};

// The save of one record's row, under the document lock and in one
// transaction: the record is placed (placeRecord), `placed` runs, the
// columns are filled (the identifier and the stamps are added here), the
// row is inserted or updated and `alsoWrite` writes what goes with it. On
// failure nothing is written and the record keeps its former identifier; on
// success it is marked stored. The value tells whether the row existed (an
// update).
KLResult<bool> saveRecordRow(
    KLRequete &requete, KLRecord &record, const QString &table, KLRecord::SaveMode mode, const RowSave &save);

// The load of one record's row: the query, bound to the identifier, selects
// the row with its columns CodeID, DateCreation and DateModification (read
// by name); `fill` reads the record's own columns, by name or by index.
// False (the record untouched) without a row; the record is marked stored.
bool loadRecordRow(const std::shared_ptr<KLDatabase> &db, KLRecord &record, const QString &sql, qint64 codeID,
    const std::function<void(KLResultSet &)> &fill);
// The same from a row the caller has stepped to: the common columns, the
// class's own through fill; the record is then stored.
void fillRecordRow(KLRecord &record, KLResultSet &rs, const std::function<void(KLResultSet &)> &fill);

// A whole number given in a parameter dictionary: an integer, a real
// without fraction or a text of digits; no value otherwise.
std::optional<qint64> wholeNumber(const QVariant &value);

// Writes a counter column of one row (of a record whose identifier is not
// 0) from a count made in the same transaction, so that the count and the
// write see the same rows. The stamps are left alone.
bool writeCounter(KLRequete &requete, const QString &table, const QString &column, qint64 codeID,
    const std::function<qint64()> &count);

// The first column of every row, as identifiers, in the statement's order.
QList<qint64> codeIDs(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);
// The first of them, 0 without a row.
qint64 firstCodeID(const std::shared_ptr<KLDatabase> &db, const QString &sql, const QVariantList &values);

} // namespace KLRecordAccess
