// The copy of a reception from an external disk, which the disk side makes
// in place of file requests. Until the disk copies come, such a pass ends
// in error.
#include "Synchronisation/KLSynchronisation.h"

void KLSynchronisation::lanceCopieDisque(const QString &key)
{
    Q_UNUSED(key);
    termineSynchro(kCauseErreur);
}
