#pragma once

#include <QMutex>
#include <QString>

#include <atomic>

// Reports the progress of one long piece of work: begin, steps, label
// changes, end, and the user's request to cancel.
//
// The work calls begin, step, setLabel and end, from whichever thread it runs
// on, and asks isCancelled between steps. Passes may nest: an inner begin
// restarts the count with its own label and amount, and only the outermost end
// ends the report. Subclasses show the report (the waiting overlay, a test
// recorder) through the did… hooks, which run on the thread that made the call.
class KLProgressMonitor
{
public:
    KLProgressMonitor() = default;
    virtual ~KLProgressMonitor();
    KLProgressMonitor(const KLProgressMonitor &) = delete;
    KLProgressMonitor &operator=(const KLProgressMonitor &) = delete;

    // totalSteps 0: an amount of work not known in advance.
    void begin(const QString &label, qint64 totalSteps = 0);
    void step(qint64 count = 1);
    void setLabel(const QString &label);
    void end();

    // Asks the work to stop; it stops at its next test of isCancelled.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    bool isRunning() const;
    QString label() const;
    qint64 stepsDone() const;
    qint64 totalSteps() const;
    // Steps done over the total, between 0 and 1; 0 while the total is unknown.
    double fraction() const;

protected:
    virtual void didBegin() { }
    virtual void didStep() { }
    virtual void didChangeLabel() { }
    virtual void didEnd() { }
    virtual void didCancel() { }

private:
    mutable QMutex m_mutex;
    QString m_label;
    qint64 m_done = 0;
    qint64 m_total = 0;
    int m_depth = 0;
    std::atomic<bool> m_cancelled { false };
};

// A report that nobody sees: for work run without a window.
class KLSilentProgress final : public KLProgressMonitor
{
};
