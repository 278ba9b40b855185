// What the end of a pass asks of the disk side. Until the disk copies and
// the waiting lists of disks come, there is no copy to drop and nothing
// waits.
#include "Synchronisation/KLSynchronisation.h"

// Stops the disk copy for good (the end clears the cancel flag afterwards).
void KLSynchronisation::annuleCopieDisque() { }

bool KLSynchronisation::hasPendingDisks() const
{
    return false;
}

void KLSynchronisation::suiteDisquesEnAttente() { }
