#include "Database/Moteur SQL/KLIntegrityCheck.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <sqlite3.h>

KLIntegrityCheck::KLIntegrityCheck(QObject *parent)
    : QObject(parent)
{
}

KLIntegrityCheck::~KLIntegrityCheck()
{
    cancel();
}

namespace
{

int stopWhenCancelled(void *flag)
{
    return static_cast<const std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

} // namespace

KLIntegrityCheck::Outcome KLIntegrityCheck::checkFile(const QString &path, const std::atomic<bool> *cancelled)
{
    Outcome outcome;
    sqlite3 *db = nullptr;
    const QByteArray native = path.toUtf8();
    if (sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        outcome.detail = QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close_v2(db);
        return outcome;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    if (cancelled)
        sqlite3_progress_handler(db, 1000, stopWhenCancelled, const_cast<std::atomic<bool> *>(cancelled));

    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    QString first;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (first.isEmpty())
                first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
    }
    const int finalRc = rc;
    const QString error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);

    if (finalRc == SQLITE_DONE) {
        outcome.completed = true;
        outcome.sound = first == QLatin1String("ok");
        outcome.detail = first;
    } else if (finalRc == SQLITE_CORRUPT || finalRc == SQLITE_NOTADB) {
        // The check itself tripped over the damage.
        outcome.completed = true;
        outcome.detail = error;
    } else {
        outcome.detail = error;
    }
    return outcome;
}

void KLIntegrityCheck::start(const QString &path)
{
    cancel();
    m_cancelled = false;
    m_reported = false;
    m_outcome = Outcome {};
    m_running = true;
    QPointer<KLIntegrityCheck> self(this);
    m_thread = std::thread([this, self, path]() {
        m_outcome = checkFile(path, &m_cancelled);
        m_running = false;
        if (m_cancelled || !m_outcome.completed)
            return;
        // Delivered on the owner's thread, unless waitForOutcome() took it
        // first; dropped when the object is gone (the destructor waits for
        // this thread, so `this` is still valid here).
        QMetaObject::invokeMethod(
            this,
            [self]() {
                if (self && !self->m_reported.exchange(true))
                    emit self->finished(self->m_outcome.sound, self->m_outcome.detail);
            },
            Qt::QueuedConnection);
    });
}

std::optional<KLIntegrityCheck::Outcome> KLIntegrityCheck::waitForOutcome()
{
    join();
    if (m_cancelled || !m_outcome.completed || m_reported.exchange(true))
        return std::nullopt;
    return m_outcome;
}

void KLIntegrityCheck::cancel()
{
    m_cancelled = true;
    join();
}

void KLIntegrityCheck::join()
{
    if (m_thread.joinable())
        m_thread.join();
}
