// The conversation that opens a pass with a peer: the local start in
// either direction, a peer's request and the user's consent, the answers,
// the exchange of descriptions and the choice of the local target.
#include "Synchronisation/KLSynchronisation.h"

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroPeers.h"

using namespace KLSynchroMessages;

void KLSynchronisation::synchroniseFile(const QString &path, const QString &key, bool envoieServer)
{
    if (m_etatSynchro != kEtatLibre) {
        KLNotificationCenter::defaultCenter().post(
            KLSynchroFinished, this, { { QStringLiteral("cause"), kCauseDejaEnCours } });
        return;
    }
    const QString address = KLSynchroPeers::ipFromMachineKey(key);
    if (address.isEmpty())
        return;
    m_cheminLocalFile = path;
    m_envoieServer = envoieServer;
    m_ipMachineEnCoursSynchro = address;
    m_etatSynchro = kEtatDemande;
    const QString serverKey = serverKeyForClientIP(address);
    KLNotificationCenter::defaultCenter().post(KLSynchroStart, this,
        { { QStringLiteral("pathFile"), path },
            { QStringLiteral("serviceName"), serviceNameForServerKey(serverKey) } });
    if (m_etatSynchro == kEtatLibre)
        return; // stopped by an observer (the file is open)
    const QString guid = KLSynchroDescription::guidForFile(path, m_defaults);
    if (envoieServer) {
        sendXml(xmlForDemandeEnvoieSynchroForFichier(path, guid), serverKey);
        return;
    }
    const KLResult<QString> block = KLSynchroDescription::descFileForFichier(path);
    if (!block) {
        termineSynchro(kCauseErreur);
        return;
    }
    sendXml(xmlForDemandeReceptionSynchroForFichier(path, guid, block.value()), serverKey);
}
