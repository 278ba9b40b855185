/*
 * Copies chosen columns of the selected rows into memory with their rowid and later writes them
 * back, one UPDATE per image. The capture asks SQLite for typeof() beside each column, and valueOf
 * uses that name to rebuild a variant of the same storage class, which the update then binds. No
 * transaction is opened here, so the caller's own must enclose the work if a failure is to leave
 * nothing half written.
 */
#include "Database/Requetes/KLRowImages.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLResultSet.h"

namespace
{

QString identifier(const QString &name)
{
    return KLDatabaseSchema::quotedIdentifier(name);
}

QVariant valueOf(const KLResultSet &rs, int typeIndex)
{
    const QString type = rs.stringForColumnIndex(typeIndex);
    const int index = typeIndex + 1;
    if (type == QLatin1String("integer"))
        return QVariant::fromValue(rs.longLongIntForColumnIndex(index));
    if (type == QLatin1String("real"))
        return QVariant::fromValue(rs.doubleForColumnIndex(index));
    if (type == QLatin1String("blob"))
        return QVariant::fromValue(rs.dataForColumnIndex(index));
    if (type == QLatin1String("text")) {
        const QString text = rs.stringForColumnIndex(index);
        // An empty text is a text, never a null.
        return QVariant::fromValue(text.isNull() ? QStringLiteral("") : text);
    }
    // The type name "null" ends here and gives an invalid variant.
    return QVariant();
}

} // namespace

namespace KLRowImages
{

bool capture(const std::shared_ptr<KLDatabase> &db, const QString &table, const KLSqlClause &where,
    const QStringList &columns, QList<KLRowImage> &images)
{
    if (!db || columns.isEmpty())
        return false;
    QStringList selected { QStringLiteral("rowid") };
    for (const QString &name : columns)
        selected << QStringLiteral("typeof(%1)").arg(identifier(name)) << identifier(name);
    auto rs = db->executeQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                                   .arg(selected.join(QStringLiteral(", ")), identifier(table), where.sql),
        where.values);
    if (!rs)
        return false;
    while (rs->next()) {
        KLRowImage image { table, rs->longLongIntForColumnIndex(0), columns, {} };
        // Column 0 holds the rowid, so column i has its type at 1 + 2i and its value right after:
        // the third one (i = 2) is read at 5 and 6.
        for (int i = 0; i < columns.size(); ++i)
            image.values << valueOf(*rs, 1 + 2 * i);
        // Appended and never cleared, so that several captures can share one list.
        images << image;
    }
    return true;
}

bool update(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images)
{
    if (!db)
        return false;
    for (qsizetype k = images.size() - 1; k >= 0; --k) {
        const KLRowImage &image = images.at(k);
        QStringList sets;
        for (const QString &name : image.columns)
            sets << identifier(name) + QStringLiteral(" = ?");
        QVariantList values = image.values;
        // Bound last, because the placeholder of the WHERE comes after those of the SET list.
        values << QVariant::fromValue(image.rowid);
        if (!db->executeUpdate(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                   .arg(identifier(image.table), sets.join(QStringLiteral(", "))),
                values))
            return false;
    }
    return true;
}

} // namespace KLRowImages
