/*
 * Runs SQL on an SQLite handle and turns the results into Qt values. The two factories either
 * return an object that owns an open handle, or close it, leave it null and keep the message in
 * m_error. Queries go through rows(), which value() builds on, and the destructor closes the
 * handle.
 */
#include "KLRefDbTestDb.h"

#include <QFile>

#include <sqlite3.h>

KLRefDbTestDb KLRefDbTestDb::open(const QString &path)
{
    KLRefDbTestDb db;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db.m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // SQLite normally supplies a handle even when opening fails, and the message belongs to
        // it, so it is copied before the close.
        db.m_error = QString::fromUtf8(sqlite3_errmsg(db.m_db));
        sqlite3_close(db.m_db);
        db.m_db = nullptr;
    }
    return db;
}

KLRefDbTestDb KLRefDbTestDb::fromScript(const QString &scriptPath)
{
    KLRefDbTestDb db;
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        db.m_error = file.errorString();
        return db;
    }
    sqlite3_open(":memory:", &db.m_db);
    char *message = nullptr;
    if (sqlite3_exec(db.m_db, file.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is allocated by SQLite: it is copied first, then released with
        // sqlite3_free().
        db.m_error = QString::fromUtf8(message);
        sqlite3_free(message);
        sqlite3_close(db.m_db);
        db.m_db = nullptr;
    }
    return db;
}

KLRefDbTestDb::KLRefDbTestDb(KLRefDbTestDb &&other) noexcept
    : m_db(other.m_db)
    , m_error(other.m_error)
{
    // Clearing the source leaves one owner, so the handle is closed once; closing null does
    // nothing.
    other.m_db = nullptr;
}

KLRefDbTestDb::~KLRefDbTestDb()
{
    sqlite3_close(m_db);
}

QList<QVariantList> KLRefDbTestDb::rows(const QString &sql) const
{
    QList<QVariantList> result;
    sqlite3_stmt *statement = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
        return result;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                row.append(QVariant(qint64(sqlite3_column_int64(statement, i))));
                break;
            case SQLITE_FLOAT:
                row.append(QVariant(sqlite3_column_double(statement, i)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            // Texts and blobs both end up here and are read as UTF-8 text.
            default:
                row.append(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i))));
            }
        }
        result.append(row);
    }
    // If a step fails midway, the rows read so far are still returned, with the message set.
    if (rc != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return result;
}

QVariant KLRefDbTestDb::value(const QString &sql) const
{
    const QList<QVariantList> result = rows(sql);
    // Checks for both no row and no column before taking the first value.
    return result.isEmpty() || result.first().isEmpty() ? QVariant() : result.first().first();
}
