/*
 * Creates one fresh SQLite file and fills it through SQL text and prepared INSERTs, with one
 * stored error as the state they share. The constructor opens the database, exec() runs schema and
 * transaction statements, an Insert adds rows, and integrityCheck() and close() end the work. Once
 * the first failure has turned ok() false, later statements are skipped, so callers can run the
 * whole sequence and test the outcome once. An Insert has to be destroyed before close(), because
 * sqlite3_close() refuses a connection with an unfinalised statement.
 */
#include "KLRefDbSqlite.h"

#include <QFile>

#include <sqlite3.h>

KLRefDbSqlite::KLRefDbSqlite(const QString &path)
{
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        fail(QStringLiteral("cannot create %1").arg(path));
        return;
    }
    // page_size only takes effect while the database is still empty, so it is set before any table
    // exists. Without a journal there is no rollback, so a file with a failed write is to be
    // discarded.
    exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA page_size=4096"));
}

KLRefDbSqlite::~KLRefDbSqlite()
{
    close();
}

void KLRefDbSqlite::fail(const QString &what)
{
    if (!m_error.isEmpty())
        return;
    m_error = what;
    if (m_db)
        m_error += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool KLRefDbSqlite::exec(const QString &sql)
{
    if (!ok())
        return false;
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        m_error
            = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(message ? message : "error"), sql.left(200));
        sqlite3_free(message);
        return false;
    }
    return true;
}

QString KLRefDbSqlite::integrityCheck()
{
    if (!ok())
        return m_error;
    sqlite3_stmt *statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(m_db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (!result.isEmpty())
                result += u'\n';
            result += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
    }
    sqlite3_finalize(statement);
    return result.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : result;
}

bool KLRefDbSqlite::close()
{
    if (m_db) {
        if (sqlite3_close(m_db) != SQLITE_OK)
            fail(QStringLiteral("close"));
        m_db = nullptr;
    }
    return ok();
}

KLRefDbSqlite::Insert::Insert(KLRefDbSqlite &db, const QString &sql)
    : m_db(db)
{
    if (db.ok()
        && sqlite3_prepare_v2(db.m_db, sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK)
        db.fail(sql);
}

KLRefDbSqlite::Insert::~Insert()
{
    sqlite3_finalize(m_statement);
}

bool KLRefDbSqlite::Insert::run(std::initializer_list<QVariant> values)
{
    if (!m_db.ok() || !m_statement)
        return false;
    int index = 1;
    for (const QVariant &value : values) {
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_statement, index, value.toDouble());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_statement, index, value.toLongLong());
            break;
        default: {
            // Texts are never NULL: an empty value is stored as ''.
            const QByteArray utf8 = value.toString().toUtf8();
            // The pointer is non-null even for an empty QByteArray, which is what makes SQLite
            // store '' here. SQLITE_TRANSIENT makes it copy the bytes, as utf8 is gone before the
            // statement runs.
            rc = sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK) {
            m_db.fail(QStringLiteral("bind"));
            return false;
        }
        ++index;
    }
    const int rc = sqlite3_step(m_statement);
    // Makes the statement ready for the next row but keeps its bindings, so a shorter value list
    // would repeat the last columns of the previous row.
    sqlite3_reset(m_statement);
    if (rc != SQLITE_DONE) {
        m_db.fail(QStringLiteral("insert"));
        return false;
    }
    return true;
}
