#pragma once

#include <QElapsedTimer>

#include <functional>
#include <memory>

class KLDatabase;

// Bounds the time that statements on a connection may take while the object
// lives: a statement still running when the time is up is interrupted and
// fails (SQLITE_INTERRUPT). For files from elsewhere that have not been
// checked yet, where a view or a query of the file itself could run for ever.
// A stop, when given, is asked at the same moments: once it gives true, the
// statement running is interrupted as well (a cancel from another thread).
class KLStatementTimeLimit
{
public:
    // Expected: the caller does the work another way when the time is up, so
    // the interrupted statement is not logged as an error.
    enum class Interruption { Logged, Expected };
    KLStatementTimeLimit(const std::shared_ptr<KLDatabase> &db, qint64 milliseconds,
        Interruption interruption = Interruption::Logged, std::function<bool()> stop = {});
    ~KLStatementTimeLimit();
    KLStatementTimeLimit(const KLStatementTimeLimit &) = delete;
    KLStatementTimeLimit &operator=(const KLStatementTimeLimit &) = delete;

    // True once a statement was interrupted because the time was up.
    bool expired() const { return m_expired; }
    // True once a statement was interrupted because the stop said so.
    bool stopped() const { return m_stopped; }

private:
    static int progress(void *context);

    std::shared_ptr<KLDatabase> m_db;
    QElapsedTimer m_clock;
    qint64 m_milliseconds;
    std::function<bool()> m_stop;
    bool m_expired = false;
    bool m_stopped = false;
    bool m_expected = false;
};
