// The copy of a pass with an external disk, which the disk side makes in
// place of file requests: the files of the request, with the direction and
// the two packages of the pass.
#include "Synchronisation/KLSynchronisation.h"

void KLSynchronisation::lanceCopieDisque(const QString &key)
{
    synchroUSB(key, m_envoieServer, m_xmlDataWithFileToAsk);
}
