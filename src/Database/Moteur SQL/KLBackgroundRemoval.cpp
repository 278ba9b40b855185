#include "Database/Moteur SQL/KLBackgroundRemoval.h"

#include "Database/Moteur SQL/KLBackgroundThread.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Set once the remover is gone at the end of the program: a removal asked
// for afterwards (by an object destroyed later) is left to its caller.
std::atomic<bool> removerEnded { false };

// The one thread that removes, started with the first removal and ended,
// once its work is done, when the program ends.
class Remover
{
public:
    static Remover &instance()
    {
        static Remover remover;
        return remover;
    }

    ~Remover()
    {
        removerEnded = true;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            m_ending = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // False once the program is ending: the caller removes the file itself.
    bool add(const QByteArray &path)
    {
        {
            std::lock_guard<std::mutex> locker(m_lock);
            if (m_ending)
                return false;
            m_queue.push_back(path);
            m_pending.insert(path);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_changed.notify_all();
        return true;
    }

    bool isPending(const QByteArray &path)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_pending.count(path) > 0;
    }

    void waitUntilDone()
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_changed.wait(locker, [this] { return m_pending.empty(); });
    }

private:
    Remover() = default;

    void run()
    {
        KLBackgroundThread::runAsBatchWork();
        std::unique_lock<std::mutex> locker(m_lock);
        for (;;) {
            m_changed.wait(locker, [this] { return m_ending || !m_queue.empty(); });
            if (m_queue.empty())
                return; // ending, and nothing left to remove
            const QByteArray path = m_queue.front();
            m_queue.pop_front();
            locker.unlock();
            ::unlink(path.constData());
            locker.lock();
            m_pending.erase(path);
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queue;
    std::set<QByteArray> m_pending;
    std::thread m_thread;
    bool m_ending = false;
};

QByteArray leftoverName(const QByteArray &folder, const QByteArray &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '0');
    for (char &c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return folder + "/." + name + '.' + suffix;
}

} // namespace

bool KLBackgroundRemoval::removeSoon(const QString &path)
{
    if (removerEnded)
        return false;
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    struct stat status;
    if (::lstat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QByteArray leftover = leftoverName(folder, name);
        // Never over another file: a name taken is tried again.
        if (::renameat2(AT_FDCWD, native.constData(), AT_FDCWD, leftover.constData(), RENAME_NOREPLACE)
            == 0) {
            if (!Remover::instance().add(leftover))
                ::unlink(leftover.constData());
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool KLBackgroundRemoval::isPending(const QByteArray &path)
{
    return !removerEnded && Remover::instance().isPending(path);
}

void KLBackgroundRemoval::waitForPendingRemovals()
{
    if (!removerEnded)
        Remover::instance().waitUntilDone();
}
