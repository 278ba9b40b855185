#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <optional>
#include <thread>

// Checks a database file for damage (PRAGMA quick_check) in a thread of its
// own, on a read-only connection of its own, and reports the outcome on the
// thread that owns the object. Destroying the object stops a check that is
// still running and waits for its thread.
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
    bool isRunning() const { return m_running; }

    // The same check run on the calling thread; it stops early once the
    // flag, when given, is set.
    static Outcome checkFile(const QString &path, const std::atomic<bool> *cancelled = nullptr);

signals:
    // The file is sound (true) or damaged (false, with the first problem).
    // Not sent when the check was stopped or could not run.
    void finished(bool sound, const QString &detail);

private:
    void join();

    std::thread m_thread;
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_reported { false };
    // Written by the check's thread before it ends; read after a join or
    // from the queued report.
    Outcome m_outcome;
};
