#pragma once

#include <pthread.h>
#include <sched.h>

// Threads that work in the background of the program (removing closed
// working copies, checking opened files) run as batch work: the system never
// lets such a thread take the processor from the thread that woke it, so
// waking one costs the thread of the windows nothing, and a busy one leaves
// it the processor it shares. It still gets its fair share of the
// processors, and idle ones at once.
namespace KLBackgroundThread
{

inline void runAsBatchWork()
{
    sched_param parameters {};
    parameters.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
}

} // namespace KLBackgroundThread
