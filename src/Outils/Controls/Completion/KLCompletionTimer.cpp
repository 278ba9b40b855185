/*
 * Holds at most one pending piece of work behind a single-shot QTimer. The delay factor is shared
 * by all instances and read when start is called, so changing it leaves a running delay alone.
 */
#include "Outils/Controls/Completion/KLCompletionTimer.h"

#include <QTimer>

#include <cmath>

namespace
{
double g_delayFactor = 1.0;
}

KLCompletionTimer::KLCompletionTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Moved out and cleared before the call, so work that calls start on this same timer keeps
        // the new work it sets.
        auto work = std::move(m_work);
        m_work = nullptr;
        if (work)
            work();
    });
}

KLCompletionTimer::~KLCompletionTimer() = default;

void KLCompletionTimer::start(int delayMs, std::function<void()> work)
{
    cancel();
    const int scaled = static_cast<int>(std::lround(delayMs * g_delayFactor));
    if (g_delayFactor <= 0.0) {
        if (work)
            work();
        return;
    }
    m_work = std::move(work);
    m_timer->start(scaled);
}

void KLCompletionTimer::cancel()
{
    m_timer->stop();
    m_work = nullptr;
}

bool KLCompletionTimer::isPending() const
{
    return m_timer->isActive();
}

void KLCompletionTimer::setDelayFactor(double factor)
{
    g_delayFactor = factor < 0.0 ? 0.0 : factor;
}

double KLCompletionTimer::delayFactor()
{
    return g_delayFactor;
}
