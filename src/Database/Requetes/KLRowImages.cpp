#include "Database/Requetes/KLRowImages.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"

namespace
{

// A name of the schema written as an SQL identifier.
QString identifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList columnsOf(const std::shared_ptr<KLDatabase> &db, const QString &table)
{
    QStringList columns;
    if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { table })) {
        while (rs->next())
            columns << rs->stringForColumnIndex(0);
    }
    return columns;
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
        QString text = rs.stringForColumnIndex(index);
        // An empty text is a text, never a null.
        return QVariant::fromValue(text.isNull() ? QStringLiteral("") : text);
    }
    return QVariant();
}

QString marks(qsizetype count)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

} // namespace

namespace KLRowImages
{

bool capture(const std::shared_ptr<KLDatabase> &db, const QString &table, const KLSqlClause &where,
    QList<KLRowImage> &images, const QStringList &columns)
{
    if (!db)
        return false;
    const QStringList names = columns.isEmpty() ? columnsOf(db, table) : columns;
    if (names.isEmpty())
        return false;
    QStringList selected { QStringLiteral("rowid") };
    for (const QString &name : names)
        selected << QStringLiteral("typeof(%1)").arg(identifier(name)) << identifier(name);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                            .arg(selected.join(QStringLiteral(", ")), identifier(table), where.sql);
    auto rs = db->executeQuery(sql, where.values);
    if (!rs)
        return false;
    while (rs->next()) {
        KLRowImage image { table, rs->longLongIntForColumnIndex(0), names, {} };
        for (int i = 0; i < names.size(); ++i)
            image.values << valueOf(*rs, 1 + 2 * i);
        images << image;
    }
    return true;
}

bool insert(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images)
{
    if (!db)
        return false;
    for (const KLRowImage &image : images) {
        QStringList names { QStringLiteral("rowid") };
        for (const QString &name : image.columns)
            names << identifier(name);
        QVariantList values { QVariant::fromValue(image.rowid) };
        values << image.values;
        if (!db->executeUpdate(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(identifier(image.table), names.join(QStringLiteral(", ")),
                                       marks(values.size())),
                values))
            return false;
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
        values << QVariant::fromValue(image.rowid);
        if (!db->executeUpdate(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                   .arg(identifier(image.table), sets.join(QStringLiteral(", "))),
                values))
            return false;
    }
    return true;
}

bool remove(const std::shared_ptr<KLDatabase> &db, const QList<KLRowImage> &images)
{
    if (!db)
        return false;
    for (const KLRowImage &image : images) {
        if (!db->executeUpdate(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(identifier(image.table)),
                { QVariant::fromValue(image.rowid) }))
            return false;
    }
    return true;
}

KLSqlClause inIdentifiers(const QString &column, const QList<qint64> &ids)
{
    QByteArray json("[");
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            json += ',';
        json += QByteArray::number(ids.at(i));
    }
    json += ']';
    return { column + QStringLiteral(" IN (SELECT value FROM json_each(?))"), { QString::fromLatin1(json) } };
}

} // namespace KLRowImages
