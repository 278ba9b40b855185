// The end of a pass: the end message that tells the peer how it ended, the
// local end that records a completed pass and puts every field back to idle,
// and the stop the user or the application asks for.
#include "Synchronisation/KLSynchronisation.h"

#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Synchronisation/KLSynchroLog.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLSynchroRecords.h"

#include <QFileInfo>
#include <QThread>

namespace
{

bool endsCompleted(int cause)
{
    return cause == KLSynchronisationService::kCauseOk
        || cause == KLSynchronisationService::kCauseDejaSynchro;
}

// The values a completed pass records: this side's own file as localPath,
// the peer's copy as distantPath.
struct EndValues {
    QString dateSynchro;
    QString localPath;
    QString distantPath;
    double timeIntervalModif = KLSynchroRecords::kNoSynchroTime;
};

// The values this side wrote into its transfer record (plain texts).
EndValues valuesOfRecord(const QVariantMap &record)
{
    EndValues values;
    values.dateSynchro = record.value(QStringLiteral("dateSynchro")).toString();
    values.localPath = record.value(QStringLiteral("localPath")).toString();
    values.distantPath = record.value(QStringLiteral("distantPath")).toString();
    values.timeIntervalModif = record.value(QStringLiteral("timeIntervalModif"), 0.0).toDouble();
    return values;
}

} // namespace

bool KLSynchronisation::canDoSynchronisationWithClient(const QString &key) const
{
    return m_etatSynchro != kEtatLibre && !m_ipMachineEnCoursSynchro.isEmpty()
        && KLSynchroPeers::ipFromMachineKey(key) == m_ipMachineEnCoursSynchro;
}

void KLSynchronisation::sendFinSynchroWithCause(int cause)
{
    // After an end the address is empty: a late call sends nothing.
    if (m_ipMachineEnCoursSynchro.isEmpty())
        return;
    EndValues values;
    if (endsCompleted(cause))
        values = valuesOfRecord(m_xmlDataWithFileToAsk);
    sendXml(KLSynchroMessages::xmlForFinSynchro(
                cause, values.dateSynchro, values.localPath, values.distantPath, values.timeIntervalModif),
        serverKeyForClientIP(m_ipMachineEnCoursSynchro));
}

void KLSynchronisation::termineSynchro(int cause)
{
    const QString address = m_ipMachineEnCoursSynchro;
    sendFinSynchroWithCause(cause);
    finSynchro(address, cause);
}

int KLSynchronisation::causeAttestee(int cause, bool disk) const
{
    // A disk's copy runs here: its cause is this side's own word.
    if (!endsCompleted(cause) || disk)
        return cause;
    // Nothing had to travel: the two copies were in step, whatever the
    // peer calls it.
    if (m_issueAttestee == kCauseDejaSynchro)
        return kCauseDejaSynchro;
    // Done only once the received copy is in place here, or, for a send,
    // once the peer has had the data file it asked for.
    if (m_issueAttestee == kCauseOk && cause == kCauseOk)
        return kCauseOk;
    return kCauseErreur;
}

void KLSynchronisation::finSynchro(const QString &key, int cause)
{
    // Observers and the questions of the disks waiting run on the service's
    // thread: an end from the disk copy's thread is handed over there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, key, cause] { finSynchro(key, cause); }, Qt::QueuedConnection);
        return;
    }
    if (!canDoSynchronisationWithClient(key))
        return;

    const bool disk = isUsbDrive(m_ipMachineEnCoursSynchro);
    const int told = causeAttestee(cause, disk || m_ipMachineEnCoursSynchro.startsWith(QLatin1Char('/')));
    if (told != cause) {
        qCWarning(klSynchroLog, "The end of cause %d from %s is not borne out by the pass; it ends with %d",
            cause, qPrintable(m_ipMachineEnCoursSynchro), told);
    }
    cause = told;
    QString localPath;
    QVariantMap avance;
    if (endsCompleted(cause)) {
        if (cause == kCauseOk) {
            avance = { { QStringLiteral("etat"), m_etatSynchro },
                { QStringLiteral("nombreFichierTotal"), m_nbFichierTotal },
                { QStringLiteral("nombreFichierEnCours"), m_nbFichierTotal },
                { QStringLiteral("tailleTotaleFichierSynchro"), m_tailleTotaleFichierSynchro },
                { QStringLiteral("tailleDone"), m_tailleDone } };
        }
        // What is recorded is always this side's own file: the target of a
        // reception, the file this side sent, the local copy of a disk's.
        EndValues values;
        if (disk) {
            values = valuesOfRecord(m_xmlDataWithFileToAsk);
            values.localPath = m_cheminLocalFile;
            values.distantPath = m_cheminSynchro;
        } else if (!m_envoieServer) {
            // A reception: the record holds the values once the files are
            // in place (or once nothing was to come).
            values = valuesOfRecord(m_xmlDataWithFileToAsk);
        } else {
            // A send the peer ended: its localPath is its own copy.
            values.dateSynchro = m_dicoSynchro.value(QStringLiteral("dateSynchro")).toString();
            values.timeIntervalModif
                = m_dicoSynchro.value(QStringLiteral("timeIntervalModif"), 0.0).toDouble();
            values.localPath = m_cheminLocalFile;
            values.distantPath
                = KLSynchroNames::receivedName(m_dicoSynchro.value(QStringLiteral("localPath")).toString());
        }
        localPath = values.localPath;
        if (!localPath.isEmpty()) {
            KLSynchroRecords::recordSynchronisation(m_defaults, localPath,
                serviceNameForServerKey(serverKeyForClientIP(m_ipMachineEnCoursSynchro)), values.distantPath,
                values.timeIntervalModif, values.dateSynchro);
            m_receiveFolder = QFileInfo(localPath).absolutePath();
        }
    }

    // Every field goes back to idle before any observer runs: an observer
    // that stops or starts a pass finds this one over, and it ends once.
    // A large file asked of the peer and not come by now is no longer let in.
    if (m_serverStub && !disk)
        m_serverStub->forgetExpectedPayloadsFrom(m_ipMachineEnCoursSynchro);
    m_ipMachineEnCoursSynchro.clear();
    m_dicoTagXML.clear();
    m_dicoSynchro.clear();
    m_xmlDataWithFileToAsk.clear();
    m_mediasEnAttente.clear();
    m_nbFichierTotal = 0;
    m_nbFichierRecu = 0;
    m_tailleTotaleFichierSynchro = 0;
    m_tailleDone = 0;
    m_tailleFichierEnCours = 0;
    m_cheminSynchro.clear();
    m_cheminSynchroTemporaire.clear();
    m_cheminLocalFile.clear();
    m_envoieServer = false;
    m_issueAttestee = 0;
    m_etatSynchro = kEtatLibre;
    if (m_attentePair)
        m_attentePair->stop();
    annuleCopieDisque();
    m_synchroUsbIsCancelled = false;

    if (!avance.isEmpty())
        KLNotificationCenter::defaultCenter().post(KLSynchroAvance, this, avance);
    QVariantMap info { { QStringLiteral("cause"), cause } };
    if (!hasPendingDisks())
        info.insert(QStringLiteral("localPath"), localPath);
    KLNotificationCenter::defaultCenter().post(KLSynchroFinished, this, info);
    suiteDisquesEnAttente();
}

void KLSynchronisation::stoppeSynchroWithEtat(int cause)
{
    if (m_etatSynchro == kEtatLibre)
        return;
    // A disk copy under way stops after the file it is copying and ends the
    // pass itself.
    if (m_etatSynchro == kEtatEmission && isUsbDrive(m_ipMachineEnCoursSynchro)) {
        m_synchroUsbIsCancelled = true;
        return;
    }
    termineSynchro(cause);
}

QString KLSynchronisation::receiveFolder() const
{
    return m_receiveFolder;
}
