#pragma once

#include "Synchronisation/KLSynchroDiskCopy.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QThread>

#include <atomic>
#include <memory>

// The running disk copy: its thread, its cancel flag, and whether the
// service has let it go (an end from outside): it then stops at its next
// check and reports nothing.
struct KLSynchronisation::DiskRun {
    std::atomic_bool cancel { false };
    std::atomic_bool abandoned { false };
    std::unique_ptr<KLSynchroDiskCopy> copy;
    std::unique_ptr<QThread> thread;
    ~DiskRun()
    {
        abandoned = true;
        cancel = true;
        if (thread)
            thread->wait();
    }
};
