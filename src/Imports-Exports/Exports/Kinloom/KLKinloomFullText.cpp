/*
 * Fills the destination's full-text table with one row per selected person, working on the SQLite
 * handles of both databases. The selected identifiers are listed first, then one scan of the
 * source table gathers their texts in memory, and last the rows are inserted one by one. Rows
 * whose id is taken in the destination wait until the others are in. No transaction is opened
 * here, so undoing the rows written before an error or a stop is up to the caller.
 */
#include "Imports-Exports/Exports/Kinloom/KLKinloomFullText.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <sqlite3.h>

#include <utility>

namespace
{

// Finalizes its statement on every way out of the scope; a null pointer, as after a failed
// prepare, is accepted by SQLite. A copy would finalize the same statement twice.
struct Statement {
    sqlite3_stmt *s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

QString columnText(sqlite3_stmt *s, int i)
{
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form. A
    // NULL column gives a null QString.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(s, i)) : QString();
}

void bindText(sqlite3_stmt *s, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite keep its own copy: the byte array is gone before the statement
    // is stepped.
    sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

KLError readFailed(sqlite3 *db)
{
    return klError(KLErrorCode::ExportReadFailed, {},
        QStringLiteral("IndividusFullText: ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

KLError writeFailed(sqlite3 *db)
{
    return klError(KLErrorCode::ExportWriteFailed, {},
        QStringLiteral("IndividusFullText: ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

bool prepare(sqlite3 *db, const QString &sql, Statement &statement)
{
    return sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement.s, nullptr) == SQLITE_OK;
}

} // namespace

KLResult<qint64> KLKinloomFullText::copyRows(KLDatabase &source, KLDatabase &destination,
    const QString &where, const Translate &translate, const std::function<bool()> &stop)
{
    sqlite3 *in = source.sqliteHandle();
    sqlite3 *out = destination.sqliteHandle();

    const bool sourceHasTable
        = source
              .int64ForQuery(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' "
                                            "AND name = 'IndividusFullText'"))
              .value_or(0)
        > 0;
    if (!sourceHasTable)
        return qint64(0);

    // The persons that go, in the order of their identifiers.
    QList<qint64> persons;
    // Also serves as the selection: each chosen person gets an entry with empty texts, and the
    // scan passes over rows whose person has none.
    QHash<qint64, std::pair<QString, QString>> texts;
    {
        Statement select;
        QString sql = QStringLiteral("SELECT CodeID FROM main.Individus");
        // The condition is pasted in with no values bound to it, so it must be complete SQL by
        // itself.
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        sql += QStringLiteral(" ORDER BY CodeID");
        if (!prepare(in, sql, select))
            return readFailed(in);
        int rc;
        while ((rc = sqlite3_step(select.s)) == SQLITE_ROW) {
            persons << sqlite3_column_int64(select.s, 0);
            texts.insert(persons.last(), {});
        }
        // The loop ends on an error as well as after the last row; only the final code tells them
        // apart.
        if (rc != SQLITE_DONE)
            return readFailed(in);
    }
    if (persons.isEmpty())
        return qint64(0);

    // Their rows in the source, read in one pass: a person's row under its
    // own id is the one its saves keep up to date; another row of the same
    // person only stands in for it.
    QHash<qint64, bool> found;
    {
        Statement scan;
        if (!prepare(in,
                QStringLiteral(
                    "SELECT docid, XrefIndividu, PrenomsUCD, ProfessionUCD FROM main.IndividusFullText"),
                scan))
            return readFailed(in);
        int rc;
        qint64 scanned = 0;
        while ((rc = sqlite3_step(scan.s)) == SQLITE_ROW) {
            // Nothing is written yet, hence 0. A stop is not reported as an error, so the caller
            // has to check for it.
            if ((++scanned & 4095) == 0 && stop && stop())
                return qint64(0);
            // Read as an integer, a NULL would become person 0 and a text such as "12a" person 12.
            if (sqlite3_column_type(scan.s, 1) != SQLITE_INTEGER)
                continue;
            const qint64 person = sqlite3_column_int64(scan.s, 1);
            const auto it = texts.find(person);
            if (it == texts.end())
                continue;
            const bool own = sqlite3_column_int64(scan.s, 0) == person;
            const auto seen = found.constFind(person);
            // With rows 3, 7 and 9 for person 7, read in that order, row 3 stands in, row 7
            // replaces it and row 9 is skipped.
            if (seen != found.cend() && (*seen || !own))
                continue;
            *it = { columnText(scan.s, 2), columnText(scan.s, 3) };
            found.insert(person, own);
        }
        if (rc != SQLITE_DONE)
            return readFailed(in);
    }

    Statement taken;
    Statement insert;
    if (!prepare(out, QStringLiteral("SELECT 1 FROM main.IndividusFullText WHERE docid = ?"), taken)
        || !prepare(out,
            QStringLiteral(
                "INSERT INTO main.IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                "VALUES (?, ?, ?, ?)"),
            insert))
        return writeFailed(out);

    qint64 count = 0;
    // One row of values per statement, never a row set: a statement that
    // may write several rows makes the table write a segment of its own.
    const auto write = [&](const QVariant &rowID, qint64 person) {
        const auto [prenoms, profession] = texts.value(person);
        if (rowID.isNull())
            sqlite3_bind_null(insert.s, 1);
        else
            sqlite3_bind_int64(insert.s, 1, rowID.toLongLong());
        // The link holds the person's destination identifier even when the table chooses the row
        // id.
        sqlite3_bind_int64(insert.s, 2, translate ? translate(person) : person);
        bindText(insert.s, 3, prenoms);
        bindText(insert.s, 4, profession);
        const bool done = sqlite3_step(insert.s) == SQLITE_DONE;
        sqlite3_reset(insert.s);
        return done;
    };
    // Rows whose ids are taken come last: the table numbers them above
    // every id, where they take no later person's.
    QList<qint64> numbered;
    for (const qint64 person : std::as_const(persons)) {
        if (!found.contains(person))
            continue;
        const qint64 id = translate ? translate(person) : person;
        sqlite3_bind_int64(taken.s, 1, id);
        const int rc = sqlite3_step(taken.s);
        sqlite3_reset(taken.s);
        // Suppose persons 5 and 6 become 105 and 106, and 105 is taken. Numbering 5 at once could
        // give it 106, which 6 still needs.
        if (rc == SQLITE_ROW) {
            numbered << person;
            continue;
        }
        if (rc != SQLITE_DONE || !write(QVariant::fromValue(id), person))
            return writeFailed(out);
        // A stop here gives the count so far, and the waiting rows are not written.
        if ((++count & 4095) == 0 && stop && stop())
            return count;
    }
    for (const qint64 person : std::as_const(numbered)) {
        if (!write(QVariant(), person))
            return writeFailed(out);
        ++count;
    }
    return count;
}
