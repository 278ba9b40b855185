#pragma once

#include "Database/Requetes/KLRequete.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class KLDatabase;

// Some columns of rows of a family file as they were, so that the undo of an
// operation of many statements writes back what it changed in rows that
// stay (whole rows that go are kept by KLRowSnapshot). Each value keeps its
// storage class (integer, real, text, blob, null).
struct KLRowImage {
    QString table;
    qint64 rowid = 0;
    QStringList columns;
    QVariantList values;
};

namespace KLRowImages
{

// The named columns of the rows of the table that the condition selects;
// false when the statement failed. The table, the columns and the condition
// are the program's own; the condition's values are bound.
bool capture(const std::shared_ptr<KLDatabase> &db, const QString &table, const KLSqlClause &where,
    const QStringList &columns, QList<KLRowImage> &images);

// Writes the columns of the images back over their rows, the last image
// first, so that a row captured twice takes the values of its first image.
bool update(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images);

} // namespace KLRowImages
