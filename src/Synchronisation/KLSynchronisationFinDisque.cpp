// What the end of a pass asks of the disk side: the running copy let go,
// whether disks wait for a copy (the end then names no local path), and
// the offer of the next disk or file waiting.
#include "Synchronisation/KLSynchronisationDisque.h"

// The copy stops at its next check on its own values and reports nothing.
void KLSynchronisation::annuleCopieDisque()
{
    if (!m_diskRun)
        return;
    m_diskRun->abandoned = true;
    m_diskRun->cancel = true;
}

bool KLSynchronisation::hasPendingDisks() const
{
    return m_usbDrivesToSynchronize.has_value();
}

void KLSynchronisation::suiteDisquesEnAttente()
{
    if (m_usbDrivesToSynchronize) {
        if (m_usbDrivesToSynchronize->isEmpty())
            m_usbDrivesToSynchronize.reset();
        else
            synchroniseUnDisqueExterne();
    }
    if (m_usbFilesToSynchronize && !m_questionDisque && m_etatSynchro == kEtatLibre) {
        if (m_usbFilesToSynchronize->isEmpty())
            m_usbFilesToSynchronize.reset();
        else
            synchroniseUnFichierDuDisqueExterne();
    }
}
