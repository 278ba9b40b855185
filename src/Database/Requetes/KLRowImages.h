#pragma once

#include "Database/Requetes/KLRequete.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class KLDatabase;

// Rows of a family file as they were, so that the undo of an operation of
// many statements (a deletion with everything that hangs on it) puts back
// exactly what it removed or changed, links included. Each value keeps its
// storage class (integer, real, text, blob, null), so a sort value comes
// back bit for bit.
struct KLRowImage {
    QString table;
    qint64 rowid = 0;
    QStringList columns;
    QVariantList values;
};

namespace KLRowImages
{

// The rows of the table that the condition selects, with the named columns,
// or every column when none is named; false when a statement failed. The
// condition is a fragment of the program's own with bound values.
bool capture(const std::shared_ptr<KLDatabase> &db, const QString &table, const KLSqlClause &where,
    QList<KLRowImage> &images, const QStringList &columns = {});

// Inserts the rows back under their row identifiers, in order.
bool insert(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images);
// Writes the columns of the images back over their rows, the last image
// first, so that a row captured twice takes the values of its first image.
bool update(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images);
// Deletes the rows of the images.
bool remove(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images);

// A condition "column IN (…)" over any number of identifiers, bound as one
// value: no statement grows with the list and no compound limit applies.
KLSqlClause inIdentifiers(const QString &column, const QList<qint64> &ids);

} // namespace KLRowImages
