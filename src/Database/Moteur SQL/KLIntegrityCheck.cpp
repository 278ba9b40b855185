#include "Database/Moteur SQL/KLIntegrityCheck.h"

#include "Database/Moteur SQL/KLBackgroundThread.h"
#include "Database/Moteur SQL/KLDatabase.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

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

int stopWhenCancelled(void *stopper)
{
    return static_cast<const KLIntegrityCheck::Stopper *>(stopper)->stopped() ? 1 : 0;
}

} // namespace

void KLIntegrityCheck::Stopper::stop()
{
    m_stopped = true;
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_connection)
        sqlite3_interrupt(m_connection);
}

KLIntegrityCheck::Outcome KLIntegrityCheck::checkFile(const QString &path, Stopper *stopper)
{
    Outcome outcome;
    if (stopper && stopper->stopped()) {
        outcome.detail = QStringLiteral("stopped");
        return outcome;
    }
    KLDatabase::prepareLibrary();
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
    // The library forgets an interruption when a statement begins while no
    // other runs: a statement left running keeps every later interruption
    // in force, and a stop that came before it is seen by its flag.
    sqlite3_stmt *running = nullptr;
    if (stopper) {
        sqlite3_progress_handler(db, 1000, stopWhenCancelled, stopper);
        {
            std::lock_guard<std::mutex> locker(stopper->m_lock);
            stopper->m_connection = db;
        }
        if (sqlite3_prepare_v2(db, "SELECT 1", -1, &running, nullptr) == SQLITE_OK)
            sqlite3_step(running);
    }

    sqlite3_stmt *statement = nullptr;
    int rc = stopper && stopper->stopped()
        ? SQLITE_INTERRUPT
        : sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    QString first;
    // A stop that came while the statement was being prepared is seen here.
    if (rc == SQLITE_OK && stopper && stopper->stopped())
        rc = SQLITE_INTERRUPT;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (first.isEmpty())
                first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
    }
    const int finalRc = rc;
    const QString error
        = rc == SQLITE_INTERRUPT ? QStringLiteral("stopped") : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_finalize(running);
    if (stopper) {
        std::lock_guard<std::mutex> locker(stopper->m_lock);
        stopper->m_connection = nullptr;
    }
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

namespace
{

// The threads that run the checks. One that has finished a check waits a
// while for the next, so that opening a file hands its check to a waiting
// thread instead of starting a thread each time; every check still gets a
// thread of its own at once, however many run together.
class CheckThreads
{
public:
    static CheckThreads &instance()
    {
        // Never destroyed: a waiting thread may outlive the program's statics.
        static CheckThreads *threads = new CheckThreads;
        return *threads;
    }

    void run(std::function<void()> job)
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_jobs.push_back(std::move(job));
        // Each waiting thread takes one job.
        const bool taken = m_waiting >= m_jobs.size();
        locker.unlock();
        if (taken)
            m_changed.notify_one();
        else
            std::thread([this] { work(); }).detach();
    }

private:
    static constexpr auto waitingLimit = std::chrono::seconds(30);

    void work()
    {
        KLBackgroundThread::runAsBatchWork();
        std::unique_lock<std::mutex> locker(m_lock);
        for (;;) {
            ++m_waiting;
            const bool given = m_changed.wait_for(locker, waitingLimit, [this] { return !m_jobs.empty(); });
            --m_waiting;
            if (!given)
                return;
            {
                std::function<void()> job = std::move(m_jobs.front());
                m_jobs.pop_front();
                locker.unlock();
                job();
            }
            locker.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    size_t m_waiting = 0;
};

} // namespace

struct KLIntegrityCheck::Run {
    Stopper stopper;
    // Held while the stop is given and while the thread ends: a thread that
    // has not seen the stop posts its outcome before the owner can be gone.
    std::mutex lock;
    std::condition_variable endedChanged;
    bool ended = false;
    Outcome outcome;
};

void KLIntegrityCheck::start(const QString &path)
{
    cancel();
    auto run = std::make_shared<Run>();
    m_run = run;
    m_reported = false;
    QPointer<KLIntegrityCheck> self(this);
    KLIntegrityCheck *owner = this;
    CheckThreads::instance().run([run, self, owner, path]() {
        Outcome outcome = checkFile(path, &run->stopper);
        std::lock_guard<std::mutex> locker(run->lock);
        run->outcome = std::move(outcome);
        run->ended = true;
        run->endedChanged.notify_all();
        if (run->stopper.stopped() || !run->outcome.completed)
            return;
        // Delivered on the owner's thread, unless waitForOutcome() took it
        // first; dropped when the object is gone or has started another check
        // (the owner cannot go before this is posted: it takes the lock to stop).
        QMetaObject::invokeMethod(
            owner,
            [self, run]() {
                if (self && self->m_run == run && !self->m_reported.exchange(true))
                    emit self->finished(run->outcome.sound, run->outcome.detail);
            },
            Qt::QueuedConnection);
    });
}

std::optional<KLIntegrityCheck::Outcome> KLIntegrityCheck::waitForOutcome()
{
    if (!m_run)
        return std::nullopt;
    std::unique_lock<std::mutex> locker(m_run->lock);
    m_run->endedChanged.wait(locker, [this] { return m_run->ended; });
    if (m_run->stopper.stopped() || !m_run->outcome.completed || m_reported.exchange(true))
        return std::nullopt;
    return m_run->outcome;
}

bool KLIntegrityCheck::isRunning() const
{
    if (!m_run)
        return false;
    std::lock_guard<std::mutex> locker(m_run->lock);
    return !m_run->ended;
}

void KLIntegrityCheck::cancel()
{
    if (!m_run)
        return;
    {
        std::lock_guard<std::mutex> locker(m_run->lock);
        m_run->stopper.stop();
    }
    m_run.reset();
}
