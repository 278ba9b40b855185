// The conversation that opens a pass with a peer: the local start in
// either direction, a peer's request and the user's consent, the answers,
// the exchange of descriptions and the choice of the local target.
#include "Synchronisation/KLSynchronisation.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPayloadQueue.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLSynchroRecords.h"

#include <QDir>
#include <QFileInfo>

using namespace KLSynchroMessages;

namespace
{

constexpr int kDelaiAttentePair = 5 * 60 * 1000;

QString lastComponent(const QString &path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

QString klText(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

QString receivedValue(const QVariantMap &tags, const char *name)
{
    return KLSynchroNames::receivedName(tags.value(QLatin1String(name)).toString());
}

// A description with nothing of a family file that is there: the peer has
// all of it already.
bool rienAEnvoyer(const QString &package, const QString &block)
{
    return block.isEmpty() && QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(package)).isFile();
}

} // namespace

bool KLSynchronisation::isVolumeKey(const QString &key) const
{
    if (key.isEmpty())
        return false;
    for (const KLSynchroVolumeInfos &infos : m_lstVolumesConnectes) {
        if (infos.serverName() == key)
            return true;
    }
    return false;
}

QString KLSynchronisation::localPathForDistant(
    const QString &distantPath, const QString &serverKey, bool disk)
{
    if (disk)
        return KLSynchroRecords::localPathFromDistantPath(
            m_defaults, distantPath, serverKey, serverKey, true);
    return KLSynchroRecords::localPathFromDistantPath(
        m_defaults, distantPath, serviceNameForServerKey(serverKey), QString(), true);
}

// --- Questions and the silent peer ----------------------------------------------------

void KLSynchronisation::questionRepondue()
{
    if (--m_questionsPosees > 0)
        return;
    m_questionsPosees = 0;
    m_adresseQuestion.clear();
    // What waited is handed on in order, until a question comes up again.
    if (m_payloads)
        m_payloads->resume();
}

void KLSynchronisation::setDelaiAttentePair(int milliseconds)
{
    restartAttentePair();
    m_attentePair->setInterval(milliseconds);
}

// A pass waits on its network peer in every state but idle: for the answer
// and the descriptions, for the next request or the end while sending, for
// the file asked for while receiving. A disk's copy runs here, keyed by the
// disk's mount point, and has no peer to wait on.
bool KLSynchronisation::attentePairEnCours() const
{
    const bool waits
        = m_etatSynchro == kEtatDemande || m_etatSynchro == kEtatEmission || m_etatSynchro == kEtatReception;
    return waits && !m_ipMachineEnCoursSynchro.isEmpty()
        && !m_ipMachineEnCoursSynchro.startsWith(QLatin1Char('/')) && !isVolumeKey(m_ipMachineEnCoursSynchro);
}

// Every sign of life of the running peer (a message, a file, the progress
// of a frame either way) and every change of state starts the wait again.
void KLSynchronisation::restartAttentePair()
{
    if (!m_attentePair) {
        m_attentePair = new QTimer(this);
        m_attentePair->setSingleShot(true);
        m_attentePair->setInterval(kDelaiAttentePair);
        connect(m_attentePair, &QTimer::timeout, this, &KLSynchronisation::attentePairExpiree);
    }
    if (attentePairEnCours())
        m_attentePair->start();
    else
        m_attentePair->stop();
}

void KLSynchronisation::attentePairExpiree()
{
    if (!attentePairEnCours())
        return;
    // The user's own time to answer does not count against the peer: the
    // wait starts again, and once more from the answer.
    if (m_questionsPosees > 0) {
        restartAttentePair();
        return;
    }
    termineSynchro(kCauseConnexionPerdue);
}

// --- The local start -----------------------------------------------------------------

void KLSynchronisation::synchroniseFile(const QString &path, const QString &key, bool envoieServer)
{
    if (m_etatSynchro != kEtatLibre || m_questionsPosees > 0) {
        KLNotificationCenter::defaultCenter().post(
            KLSynchroFinished, this, { { QStringLiteral("cause"), kCauseDejaEnCours } });
        return;
    }
    const QString address = KLSynchroPeers::ipFromMachineKey(key);
    if (address.isEmpty())
        return;
    ++m_passe;
    m_cheminLocalFile = path;
    m_envoieServer = envoieServer;
    m_ipMachineEnCoursSynchro = address;
    m_etatSynchro = kEtatDemande;
    // A disk is keyed by its mount point (a path, never an address); one
    // gone meanwhile still takes the disk's route, which ends the pass.
    const bool disk = isUsbDrive(key) || key.startsWith(QLatin1Char('/'));
    // A disk's copy open in a document is not synchronised.
    if (disk && m_documentOuvert
        && m_documentOuvert(QDir(key).filePath(QStringLiteral("KinloomSync/") + lastComponent(path)))) {
        finSynchro(key, kCauseFichierOuvert);
        return;
    }
    if (disk) {
        demarreSynchroDisque(path, key, envoieServer);
        return;
    }
    restartAttentePair();
    const quint64 passe = m_passe;
    const QString serverKey = serverKeyForClientIP(address);
    KLNotificationCenter::defaultCenter().post(KLSynchroStart, this,
        { { QStringLiteral("pathFile"), path },
            { QStringLiteral("serviceName"), serviceNameForServerKey(serverKey) } });
    if (m_passe != passe || m_etatSynchro == kEtatLibre)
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

// --- A peer's request ------------------------------------------------------------------

void KLSynchronisation::demandeSynchroForClient(const QString &clientKey, bool isEmission)
{
    const bool disk = isUsbDrive(clientKey);
    const QString address = KLSynchroPeers::ipFromMachineKey(clientKey);
    const QString serverKey = serverKeyForClientIP(address);
    const QVariantMap demande = m_dicoTagXML;
    // A request while a pass runs is refused without touching that pass.
    if (!disk && m_etatSynchro != kEtatLibre) {
        sendXml(xmlForFinSynchro(
                    kCauseDejaEnCours, QString(), QString(), QString(), KLSynchroRecords::kNoSynchroTime),
            serverKey);
        return;
    }
    if (address.isEmpty())
        return; // cause 4, which no end message can be addressed with
    int cause = kCauseOk;
    const QString nom = receivedValue(demande, "nomFichier");
    if (!isEmission) {
        const QString local = localPathForDistant(nom, serverKey, disk);
        if (local.isEmpty())
            cause = kCauseJamaisSynchro;
        else if (!QFileInfo::exists(local))
            cause = kCauseFichierManquant;
    }
    if (cause != kCauseOk || disk) {
        demandeSynchroForClientReponse(cause, isEmission, clientKey, demande);
        return;
    }
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Informational;
    request.messageText = klText("KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO");
    request.defaultButton = klText("KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_AUTORISER");
    request.otherButton = klText("KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_REFUSER");
    request.informativeText = klText("KLLOC_SYNCHRONISATION_DEMANDE_SYNCHRO_INFO")
                                  .arg(serviceNameForServerKey(serverKey), address,
                                      QFileInfo(lastComponent(nom)).completeBaseName());
    poseQuestion();
    KLAlertService::open(request, [this, isEmission, clientKey, demande](KLAlertButton button) {
        // A peer gone meanwhile has nothing to be answered.
        if (!serverKeyForClientIP(KLSynchroPeers::ipFromMachineKey(clientKey)).isEmpty()) {
            demandeSynchroForClientReponse(
                button == KLAlertButton::Default ? kCauseOk : kCauseAnnule, isEmission, clientKey, demande);
        }
        questionRepondue();
    });
}

void KLSynchronisation::demandeSynchroForClientReponse(
    int cause, bool isEmission, const QString &clientKey, const QVariantMap &demande)
{
    const bool disk = isUsbDrive(clientKey);
    const QString address = KLSynchroPeers::ipFromMachineKey(clientKey);
    const QString serverKey = serverKeyForClientIP(address);
    if (cause != kCauseOk) {
        sendXml(xmlForFinSynchro(cause, QString(), QString(), QString(), KLSynchroRecords::kNoSynchroTime),
            serverKey);
        return;
    }
    if (!disk && (m_etatSynchro != kEtatLibre || address.isEmpty())) {
        sendXml(xmlForFinSynchro(
                    kCauseDejaEnCours, QString(), QString(), QString(), KLSynchroRecords::kNoSynchroTime),
            serverKey);
        return;
    }
    const QString nom = receivedValue(demande, "nomFichier");
    const QString guid = demande.value(QStringLiteral("guid")).toString();
    QString local = localPathForDistant(nom, serverKey, disk);
    if (local.isEmpty())
        local = KLSynchroDescription::fileURLForGuid(guid, lastComponent(nom), m_defaults).toLocalFile();

    // A disk's request belongs to the pass already running with it, whose
    // direction and file stay as they were.
    if (m_etatSynchro == kEtatLibre) {
        ++m_passe;
        m_ipMachineEnCoursSynchro = address;
        m_dicoSynchro = demande;
        m_envoieServer = !isEmission;
        m_cheminLocalFile = local;
    }
    const quint64 passe = m_passe;
    m_etatSynchro = kEtatDemande;
    restartAttentePair();
    if (!isSynchroVersVolume()) {
        KLNotificationCenter::defaultCenter().post(KLSynchroStart, this,
            { { QStringLiteral("pathFile"), local },
                { QStringLiteral("serviceName"), serviceNameForServerKey(serverKey) },
                { QStringLiteral("recevoir"), QString() } });
        if (m_passe != passe || m_etatSynchro == kEtatLibre)
            return;
    }
    if (isEmission) {
        // The peer sends: it is told what this side holds.
        const KLResult<QString> block = local.isEmpty() ? KLResult<QString>(QString())
                                                        : KLSynchroDescription::descFileForFichier(local);
        if (!block) {
            termineSynchro(kCauseErreur);
            return;
        }
        sendXml(xmlForReponseDemandeSynchro(nom, kCauseOk, true, guid, block.value()), serverKey);
        return;
    }
    // The peer receives: what this side holds, less what the peer has.
    const KLResult<QString> block = KLSynchroDescription::descFileForFichier(local,
        demande.value(QStringLiteral("dicoDataFile")).toMap(),
        demande.value(QStringLiteral("dicoMedia")).toMap());
    if (!block) {
        termineSynchro(kCauseErreur);
        return;
    }
    m_issueAttestee = rienAEnvoyer(local, block.value()) ? kCauseDejaSynchro : 0;
    sendXml(xmlForReponseDemandeSynchro(local, kCauseOk, false, guid, block.value()), serverKey);
}

// --- The answers of a pass started here -------------------------------------------------

void KLSynchronisation::envoieInfoToSynchroWithClient(const QString &clientKey)
{
    if (!canDoSynchronisationWithClient(clientKey) || !m_envoieServer || m_etatSynchro != kEtatDemande)
        return;
    bool ok = false;
    const int reponse = m_dicoSynchro.value(QStringLiteral("reponse")).toString().toInt(&ok);
    if (!ok || reponse != kCauseOk) {
        finSynchro(clientKey, ok ? reponse : kCauseAnnule);
        return;
    }
    KLNotificationCenter::defaultCenter().post(KLSynchroAvance, this,
        { { QStringLiteral("etat"), int(kEtatParcoursFichier) },
            { QStringLiteral("nombreFichierTotal"), m_nbFichierTotal },
            { QStringLiteral("nombreFichierEnCours"), m_nbFichierRecu },
            { QStringLiteral("tailleTotaleFichierSynchro"), m_tailleTotaleFichierSynchro },
            { QStringLiteral("tailleDone"), m_tailleDone } });
    const KLResult<QString> block = KLSynchroDescription::descFileForFichier(m_cheminLocalFile,
        m_dicoSynchro.value(QStringLiteral("dicoDataFile")).toMap(),
        m_dicoSynchro.value(QStringLiteral("dicoMedia")).toMap());
    if (!block) {
        termineSynchro(kCauseErreur);
        return;
    }
    // Nothing to send: the peer's end of cause 6 is then the truth.
    m_issueAttestee = rienAEnvoyer(m_cheminLocalFile, block.value()) ? kCauseDejaSynchro : 0;
    sendXml(xmlForInformationSynchro(m_cheminLocalFile,
                KLSynchroDescription::guidForFile(m_cheminLocalFile, m_defaults), block.value()),
        serverKeyForClientIP(m_ipMachineEnCoursSynchro));
}

void KLSynchronisation::receptionInfoToSynchroWithClient(const QString &clientKey)
{
    if (!canDoSynchronisationWithClient(clientKey) || m_envoieServer || m_etatSynchro != kEtatDemande)
        return;
    const bool disk = isUsbDrive(m_ipMachineEnCoursSynchro);
    m_cheminSynchro.clear();
    const QString nom = receivedValue(m_dicoSynchro, "nomFichier");
    const QString fileName = lastComponent(nom);
    // The target is a package of that base name and no other.
    if (!KLSynchroNames::isBaseName(fileName) || fileName != nom.section(QLatin1Char('/'), -1)) {
        termineSynchro(kCauseErreur);
        return;
    }
    const QString serverKey = serverKeyForClientIP(m_ipMachineEnCoursSynchro);
    QString target = localPathForDistant(nom, serverKey, disk);
    if (target.isEmpty() && !disk) {
        target = KLSynchroDescription::fileURLForGuid(
            m_dicoSynchro.value(QStringLiteral("guid")).toString(), fileName, m_defaults)
                     .toLocalFile();
    }
    if (target.isEmpty() && disk) {
        const QString folder
            = KLVTL_URL::urlDirKinloomSyncOnVolume(m_ipMachineEnCoursSynchro, QString()).toLocalFile();
        if (!folder.isEmpty())
            target = QDir(folder).filePath(fileName);
    }
    if (!target.isEmpty() || disk) {
        m_cheminSynchro = target;
        receptionInfoToSynchroSuite();
        return;
    }

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.title = klText("KLLOC_SYNCHRONISATION_TITLE_DEMANDE_EMPLACEMENT_FICHIER");
    request.canCreateDirectories = true;
    const quint64 passe = m_passe;
    poseQuestion();
    KLFileChooser::chooseOneThen(request, [this, passe, fileName](const QString &folder) {
        if (passe == m_passe && m_etatSynchro != kEtatLibre) {
            if (folder.isEmpty()) {
                receptionInfoToSynchroSuite(); // cancelled: ends with 2
            } else {
                const QString candidate = QDir(folder).filePath(fileName);
                if (m_documentOuvert && m_documentOuvert(candidate)) {
                    termineSynchro(kCauseFichierOuvert);
                } else {
                    shouldReplaceFileAtPath(candidate, [this, passe, candidate](int answer) {
                        if (passe != m_passe || m_etatSynchro == kEtatLibre)
                            return;
                        if (answer != kCauseOk) {
                            termineSynchro(answer);
                            return;
                        }
                        m_cheminSynchro = candidate;
                        receptionInfoToSynchroSuite();
                    });
                }
            }
        }
        questionRepondue();
    });
}

void KLSynchronisation::shouldReplaceFileAtPath(const QString &path, std::function<void(int)> done)
{
    if (!QFileInfo::exists(path)) {
        if (done)
            done(kCauseOk);
        return;
    }
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText = klText("KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_MESSAGE")
                              .arg(QFileInfo(path).completeBaseName());
    request.informativeText = klText("KLLOC_SYNCHRONISATION_REMPLACEMENT_FICHIER_INFOS");
    request.defaultButton = klText("KLLOC_REMPLACER");
    request.alternateButton = klText("KLLOC_ANNULER");
    poseQuestion();
    KLAlertService::open(request, [this, done = std::move(done)](KLAlertButton button) {
        if (done)
            done(button == KLAlertButton::Default ? kCauseOk : kCauseAnnule);
        questionRepondue();
    });
}
