/*
 * Copies tables of one family file into another row by row, and keeps the selections that decide
 * which rows go. A selection is a table of identifiers in the temp schema of the source
 * connection, so a copy's condition can refer to it by name. The copy builds one select and one
 * insert from the columns both files share, then passes each value through optional checks and
 * identifier translation. The temp tables must be made and filled before a copy whose condition
 * uses them.
 */
#include "Imports-Exports/Exports/Kinloom/KLKinloomRows.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <sqlite3.h>

namespace
{

// Lets each early return of a copy finalize both the reader and the writer.
struct Statement {
    sqlite3_stmt *s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

void bindVariant(sqlite3_stmt *s, int index, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(s, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(s, index, value.toDouble());
        break;
    // Whatever is neither an integer nor a real is bound as text, and a null value of these other
    // types as NULL.
    default:
        if (value.isNull()) {
            sqlite3_bind_null(s, index);
        } else {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

QString message(sqlite3 *db, const QString &table)
{
    return table + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
}

// Why a value of a source that is outside input cannot be copied (the key
// of the message), or nothing.
QString refusal(sqlite3_stmt *s, int i, int type, bool pointer, const KLKinloomRows::Copy &what)
{
    if (pointer) {
        // Anything else would be bound as it is, and the destination's
        // affinity could make of a text an identifier of its own records.
        if (type == SQLITE_NULL)
            return {};
        // With a highest id of 500, 0 and 500 pass, while -1, 501 and the text "12" are refused.
        // The type test makes up for this read, which would turn that text into 12.
        const qint64 value = sqlite3_column_int64(s, i);
        return type == SQLITE_INTEGER && value >= 0 && value <= what.highestId
            ? QString()
            : QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_LIEN");
    }
    // A limit of 0 means no limit, and numbers have none. Sizes are in bytes, not characters: six
    // "é" take 12 bytes in UTF-8 and fail a text limit of 10.
    const qint64 bound = type == SQLITE_TEXT ? what.maxTextBytes : type == SQLITE_BLOB ? what.maxBlobBytes : 0;
    if (bound > 0 && sqlite3_column_bytes(s, i) > bound)
        return QStringLiteral("KLLOC_IMPORT_KINLOOM_REFUS_TAILLE");
    return {};
}

} // namespace

bool KLKinloomRows::isPlainFileName(const QString &name)
{
    // Only the exact names "." and ".." are refused, so "..a" passes. The backslash is refused on
    // every platform, though it separates folders only on Windows. A null character would end the
    // name early wherever it is handled as a C string.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

KLKinloomRows::KLKinloomRows(std::shared_ptr<KLDatabase> source)
    : m_source(std::move(source))
{
}

// Drops any earlier table of that name, so its identifiers are lost and the new one starts empty.
// SQLite takes no parameter for a table name, so the name goes into the SQL as it is.
bool KLKinloomRows::makeIdTable(const QString &name)
{
    return exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(name))
        && exec(QStringLiteral("CREATE TEMP TABLE %1 (CodeID INTEGER PRIMARY KEY)").arg(name));
}

// Needs the table from makeIdTable(). Duplicates are ignored: 4, 9, 4 leaves two rows. On failure,
// identifiers inserted earlier are not removed here.
bool KLKinloomRows::insertIds(const QString &name, const QList<qint64> &ids)
{
    Statement insert;
    if (sqlite3_prepare_v2(m_source->sqliteHandle(),
            QStringLiteral("INSERT OR IGNORE INTO temp.%1 (CodeID) VALUES (?)")
                .arg(name)
                .toUtf8()
                .constData(),
            -1, &insert.s, nullptr)
        != SQLITE_OK)
        return false;
    for (const qint64 id : ids) {
        sqlite3_bind_int64(insert.s, 1, id);
        if (sqlite3_step(insert.s) != SQLITE_DONE)
            return false;
        // SQLite refuses new bindings on a stepped statement until it is reset.
        sqlite3_reset(insert.s);
    }
    return true;
}

bool KLKinloomRows::exec(const QString &sql, const QVariantList &values)
{
    return m_source->executeUpdate(sql, values);
}

QList<qint64> KLKinloomRows::ids(const QString &sql, const QVariantList &values)
{
    QList<qint64> out;
    m_source->executeForEachRow(sql, values, [&out](sqlite3_stmt *s) {
        // The value is read as an integer whatever its type, so a NULL comes out as 0.
        out << sqlite3_column_int64(s, 0);
        return true;
    });
    return out;
}

KLError KLKinloomRows::readError() const
{
    return klError(KLErrorCode::ExportReadFailed, {}, m_source->lastErrorMessage());
}

// The result has the destination's spelling and order. A source with codeid, Nom, Age and a
// destination with CodeID, Nom, Lieu give CodeID, Nom. A table absent from either side gives an
// empty list, which copy() turns into an error.
QStringList KLKinloomRows::commonColumns(KLDatabase &source, KLDatabase &destination, const QString &table)
{
    const auto columns = [&table](KLDatabase &db) {
        QStringList names;
        db.executeForEachRow(
            QStringLiteral("SELECT name FROM pragma_table_info(?)"), { table }, [&names](sqlite3_stmt *s) {
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
                return true;
            });
        return names;
    };
    const QStringList from = columns(source);
    QStringList common;
    for (const QString &name : columns(destination)) {
        if (from.contains(name, Qt::CaseInsensitive))
            common << name;
    }
    return common;
}

// Gives the number of rows inserted. Rows written before an error or a stop are not undone here,
// and a stop returns a plain count, so the caller must test for it and hold the transaction.
KLResult<qint64> KLKinloomRows::copy(
    KLDatabase &destination, const Copy &what, const std::function<bool()> &stop)
{
    QStringList columns = commonColumns(*m_source, destination, what.table);
    // A skipped column is left out of the insert as well, so the destination fills it with its
    // default.
    columns.removeIf([&what](const QString &c) { return what.skip.contains(c, Qt::CaseInsensitive); });
    if (columns.isEmpty())
        return klError(KLErrorCode::ExportWriteFailed, {}, what.table + QStringLiteral(": no columns"));
    QList<Translate> translations;
    // Kept in step with the columns; one without a translation gets an empty function, which tests
    // as false below. The lookup uses the destination's spelling and, unlike the skip test, minds
    // letter case.
    for (const QString &column : columns)
        translations << what.translate.value(column);
    // The same list serves both statements, so result column i (from 0) always feeds parameter i +
    // 1 (from 1).
    const QString list = columns.join(QStringLiteral(", "));
    QString select = QStringLiteral("SELECT %1 FROM main.%2").arg(list, what.table);
    if (!what.where.isEmpty())
        select += QStringLiteral(" WHERE ") + what.where;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insertSql = QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                  .arg(what.table, list, marks.join(QLatin1Char(',')));

    sqlite3 *in = m_source->sqliteHandle();
    sqlite3 *out = destination.sqliteHandle();
    Statement reader;
    Statement writer;
    if (sqlite3_prepare_v2(in, select.toUtf8().constData(), -1, &reader.s, nullptr) != SQLITE_OK)
        return klError(KLErrorCode::ExportReadFailed, {}, message(in, what.table));
    if (sqlite3_prepare_v2(out, insertSql.toUtf8().constData(), -1, &writer.s, nullptr) != SQLITE_OK)
        return klError(KLErrorCode::ExportWriteFailed, {}, message(out, what.table));
    // The select's only parameters are those in the condition, so the values must follow their
    // order there.
    for (int i = 0; i < what.values.size(); ++i)
        bindVariant(reader.s, i + 1, what.values.at(i));

    const int n = int(columns.size());
    qint64 count = 0;
    int rc;
    while ((rc = sqlite3_step(reader.s)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // Taken before any value is read, because SQLite leaves the type undefined once a read
            // has converted the value.
            const int type = sqlite3_column_type(reader.s, i);
            // A highest id of 0 turns off the size limits too, not just the pointer check. A
            // refusal comes before the row's insert, so no part of that row is written.
            if (what.highestId > 0) {
                if (const QString key = refusal(reader.s, i, type, bool(translations.at(i)), what);
                    !key.isEmpty())
                    return klError(KLErrorCode::FileOpenFailed, key,
                        what.table + QLatin1Char('.') + columns.at(i),
                        { what.table, columns.at(i) });
            }
            // Only integers are translated. A NULL pointer stays NULL, and other values keep their
            // SQLite type.
            if (translations.at(i) && type == SQLITE_INTEGER)
                sqlite3_bind_int64(writer.s, i + 1, translations.at(i)(sqlite3_column_int64(reader.s, i)));
            else
                sqlite3_bind_value(writer.s, i + 1, sqlite3_column_value(reader.s, i));
        }
        if (sqlite3_step(writer.s) != SQLITE_DONE)
            return klError(KLErrorCode::ExportWriteFailed, {}, message(out, what.table));
        sqlite3_reset(writer.s);
        if ((++count & 4095) == 0 && stop && stop())
            return count;
    }
    // Reached after a read error too, in which case the count must not pass for a complete copy.
    if (rc != SQLITE_DONE)
        return klError(KLErrorCode::ExportReadFailed, {}, message(in, what.table));
    return count;
}
