#pragma once

#include <QMutex>

// Folds bursts of change notices into as few reloads as they need. A change
// that comes while a reload waits to start is covered by that reload; one
// that comes while a reload runs asks for exactly one more after it. Every
// call may come from any thread.
class KLReloadMerger
{
public:
    enum class State { Idle, Pending, Running };

    // A change came in: true when the caller must schedule a reload now
    // (nothing was pending or running).
    bool changeRequested();
    // The scheduled reload starts reading.
    void loadStarted();
    // The reload ended: true when a change came while it ran, in which case
    // the caller must schedule one more (the merger is pending again).
    bool loadFinished();
    // Forgets every pending reload (the view goes away).
    void reset();

    State state() const;

private:
    mutable QMutex m_mutex;
    State m_state = State::Idle;
    bool m_again = false;
};
