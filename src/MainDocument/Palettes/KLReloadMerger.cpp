/*
 * Keeps a three-state machine under one mutex: a request moves Idle to Pending, loadStarted moves
 * to Running, and loadFinished returns to Idle, or to Pending when m_again was set.
 */
#include "MainDocument/Palettes/KLReloadMerger.h"

#include <QMutexLocker>

bool KLReloadMerger::changeRequested()
{
    QMutexLocker lock(&m_mutex);
    switch (m_state) {
    case State::Idle:
        m_state = State::Pending;
        return true;
    case State::Pending:
        return false;
    case State::Running:
        // A flag and not a counter: five requests during one run still give one more reload.
        m_again = true;
        return false;
    }
    return false;
}

void KLReloadMerger::loadStarted()
{
    QMutexLocker lock(&m_mutex);
    m_state = State::Running;
}

bool KLReloadMerger::loadFinished()
{
    QMutexLocker lock(&m_mutex);
    if (m_again) {
        m_again = false;
        m_state = State::Pending;
        return true;
    }
    m_state = State::Idle;
    return false;
}

void KLReloadMerger::reset()
{
    QMutexLocker lock(&m_mutex);
    m_state = State::Idle;
    m_again = false;
}

KLReloadMerger::State KLReloadMerger::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}
