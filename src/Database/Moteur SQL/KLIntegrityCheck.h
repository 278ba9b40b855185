#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;

// Checks a database file for damage (PRAGMA quick_check) in a thread of its
// own, on a read-only connection of its own, and reports the outcome on the
// thread that owns the object. Destroying the object stops a check that is
// still running without waiting for it: the check's thread shares nothing
// with the object but what it keeps alive itself, ends as soon as it sees
// the stop, and reports nothing.
class KLIntegrityCheck : public QObject
{
    Q_OBJECT
public:
    explicit KLIntegrityCheck(QObject *parent = nullptr);
    ~KLIntegrityCheck() override;

    // The outcome of one check: sound, or the first problem found.
    struct Outcome {
        bool completed = false; // false: stopped or the file could not be read
        bool sound = false;
        QString detail;
    };

    // Starts a check of the file; a check already running is stopped first.
    void start(const QString &path);
    // Waits for a running check to end and gives its outcome, which is then
    // not sent as well; nothing when it was stopped, could not run, or was
    // already reported.
    std::optional<Outcome> waitForOutcome();
    // Stops a running check; it then reports nothing.
    void cancel();
    bool isRunning() const;

    // Tells a check to stop, from any thread: at once, even in the middle of
    // its walk through the file's pages, where the library looks at no flag
    // of ours but does notice an interruption.
    class Stopper
    {
    public:
        void stop();
        bool stopped() const { return m_stopped; }

    private:
        friend class KLIntegrityCheck;
        std::mutex m_lock;
        sqlite3 *m_connection = nullptr; // the running check's, under m_lock
        std::atomic<bool> m_stopped { false };
    };

    // The same check run on the calling thread; it stops early once the
    // stopper, when given, is told to.
    static Outcome checkFile(const QString &path, Stopper *stopper = nullptr);

signals:
    // The file is sound (true) or damaged (false, with the first problem).
    // Not sent when the check was stopped or could not run.
    void finished(bool sound, const QString &detail);

private:
    // What one check's thread shares with the object.
    struct Run;
    std::shared_ptr<Run> m_run;
    std::atomic<bool> m_reported { false };
};
