/*
 * Keeps a nestable progress count under a mutex and announces changes through the did methods,
 * called once the lock is released so that they can read the report back. Only the outermost begin
 * and end announce a start and a finish.
 */
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QMutexLocker>

#include <algorithm>

KLProgressMonitor::~KLProgressMonitor() = default;

void KLProgressMonitor::begin(const QString &label, qint64 totalSteps)
{
    bool outer = false;
    {
        QMutexLocker lock(&m_mutex);
        outer = m_depth == 0;
        ++m_depth;
        m_label = label;
        m_done = 0;
        m_total = std::max<qint64>(0, totalSteps);
        // A nested begin restarts the label and counts but keeps a cancellation already made
        // during the outer work.
        if (outer)
            m_cancelled = false;
    }
    if (outer) {
        didBegin();
    } else {
        didChangeLabel();
        didStep();
    }
}

void KLProgressMonitor::step(qint64 count)
{
    {
        QMutexLocker lock(&m_mutex);
        m_done += std::max<qint64>(0, count);
    }
    didStep();
}

void KLProgressMonitor::setLabel(const QString &label)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_label == label)
            return;
        m_label = label;
    }
    didChangeLabel();
}

void KLProgressMonitor::end()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_depth == 0)
            return;
        if (--m_depth > 0)
            return;
    }
    didEnd();
}

void KLProgressMonitor::cancel()
{
    // The exchange gives the former value, so of several threads cancelling at once only one goes
    // on to didCancel.
    if (m_cancelled.exchange(true))
        return;
    didCancel();
}

bool KLProgressMonitor::isRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_depth > 0;
}

QString KLProgressMonitor::label() const
{
    QMutexLocker lock(&m_mutex);
    return m_label;
}

qint64 KLProgressMonitor::stepsDone() const
{
    QMutexLocker lock(&m_mutex);
    return m_done;
}

qint64 KLProgressMonitor::totalSteps() const
{
    QMutexLocker lock(&m_mutex);
    return m_total;
}

double KLProgressMonitor::fraction() const
{
    QMutexLocker lock(&m_mutex);
    if (m_total <= 0)
        return 0.0;
    // Steps beyond the total still read as complete: 12 done of 10 gives 1.0.
    return std::clamp(double(m_done) / double(m_total), 0.0, 1.0);
}
