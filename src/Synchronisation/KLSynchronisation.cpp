#include "Synchronisation/KLSynchronisation.h"

#include "Synchronisation/KLSynchronisationFenetre.h"

#include "Application/KLAppControllerServices.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLVolumeMountWatcher.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroLog.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPayloadQueue.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisationDisque.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>
#include <QtEndian>

namespace
{

using namespace KLSynchroMessages;

// A 4-byte payload holding a length (the transport's frames are
// little-endian, and so is this length, as the companion reads it).
QByteArray lengthPayload(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(length, bytes.data());
    return bytes;
}

// What may wait for the answer to a question: a few messages of the peer
// it is about (a message at most as large as a message may be, in all),
// and while receiving, the file asked for.
constexpr int kMaxPayloadsRetenus = 16;
constexpr int kMaxMessagesRetenus = 8;
constexpr qint64 kMaxOctetsRetenus = KLXMLParserSynchro::kMaxMessageSize;

KLServiceDiscoveryFactory &defaultDiscoveryFactory()
{
    static KLServiceDiscoveryFactory factory;
    return factory;
}

} // namespace

void KLSynchronisation::setDefaultDiscoveryFactory(KLServiceDiscoveryFactory factory)
{
    defaultDiscoveryFactory() = std::move(factory);
}

KLSynchronisation::KLSynchronisation(
    KLUserDefaults &defaults, Options options, const QString &protocolIdentifier, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_options(std::move(options))
    , m_protocole(protocolIdentifier)
{
    if (!m_options.discoveryFactory)
        m_options.discoveryFactory = defaultDiscoveryFactory();
    if (!m_options.mountTable.isEmpty()) {
        m_mountWatcher = std::make_unique<KLVolumeMountWatcher>(m_options.mountTable);
        connect(m_mountWatcher.get(), &KLVolumeMountWatcher::volumeUnmounted, this,
            &KLSynchronisation::didReceiveVolumeUnmount);
    }
    installDiskHooks();
    m_payloads = std::make_unique<KLSynchroPayloadQueue>(
        [this](const KLSynchroPayload &payload) { traitePayload(payload); },
        [this] { return m_questionsPosees > 0; });
}

KLSynchronisation::~KLSynchronisation()
{
    // Nothing more is handed on; what waits goes with its files.
    m_payloads.reset();
    // The window follows the service no more.
    m_fenetre.reset();
    // The disk copy's thread ends while every field it reads is there.
    m_diskRun.reset();
    stop();
}

void KLSynchronisation::start()
{
    if (m_serverStub)
        return;
    supprimeReceptionsPerdues();
    m_serverStub = std::make_unique<PelkoServerStub>(m_protocole);
    m_serverStub->setListenAddress(m_options.listenAddress);
    if (m_options.discoveryFactory)
        m_serverStub->setDiscoveryFactory(m_options.discoveryFactory);
    m_serverStub->setDelegate(this);
    m_serverStub->start();
    m_clientStub = std::make_unique<PelkoClientStub>(m_protocole);
    m_clientStub->setLocalAddress(m_options.localAddress);
    if (m_options.discoveryFactory)
        m_clientStub->setDiscoveryFactory(m_options.discoveryFactory);
    m_clientStub->setDelegate(this);
    m_clientStub->start();
}

void KLSynchronisation::stop()
{
    // The stubs' threads end before the stubs go; nothing more is relayed.
    if (m_serverStub) {
        m_serverStub->setDelegate(nullptr);
        m_serverStub->stop();
        m_serverStub.reset();
    }
    if (m_clientStub) {
        m_clientStub->setDelegate(nullptr);
        m_clientStub->stop();
        m_clientStub.reset();
    }
}

QStringList KLSynchronisation::connectedServers() const
{
    return m_clientStub ? m_clientStub->connectedServers() : QStringList();
}

// --- Volumes -----------------------------------------------------------------------

QList<KLSynchroVolumeInfos> KLSynchronisation::listeOfVolumesForFileAtPath(const QString &path)
{
    const QList<KLSynchroVolumes::Volume> volumes
        = m_options.volumes ? m_options.volumes() : QList<KLSynchroVolumes::Volume>();
    const QList<KLSynchroVolumeInfos> list = KLSynchroVolumes::listeOfVolumesForFileAtPath(path, volumes);
    m_lstVolumesConnectes = list;
    return list;
}

bool KLSynchronisation::isUsbDrive(const QString &key)
{
    bool found = false;
    for (const KLSynchroVolumeInfos &infos : std::as_const(m_lstVolumesConnectes)) {
        if (!key.isEmpty() && infos.serverName() == key) {
            found = true;
            break;
        }
    }
    m_isSynchroVersVolume = found;
    return found;
}

bool KLSynchronisation::isPathOnExternalDisk(const QString &path) const
{
    return KLSynchroVolumes::isPathOnExternalDisk(
        path, m_options.volumes ? m_options.volumes() : QList<KLSynchroVolumes::Volume>());
}

// --- Descriptions and peers ----------------------------------------------------------

QVariantMap KLSynchronisation::dicoDescriptionForFile(const QString &path) const
{
    return KLSynchroDescription::dicoDescriptionForFile(path);
}

void KLSynchronisation::demandeDescriptionForFile(const QString &path, const QString &serverKey)
{
    sendXml(xmlForDemandeInformationForFile(path), serverKey);
}

QList<KLSynchroVolumeInfos> KLSynchronisation::listeOfServer() const
{
    QList<KLSynchroVolumeInfos> list;
    for (const QString &key : KLSynchroPeers::listeOfServer(connectedServers(), m_lstAdressesIPPerso)) {
        KLSynchroVolumeInfos infos;
        infos.setServerName(key);
        infos.setDisplayName(key);
        list.append(infos);
    }
    return list;
}

QString KLSynchronisation::localServiceName() const
{
    return KLSynchroPeers::localServiceName(connectedServers(), m_lstAdressesIPPerso,
        [this](const QString &key) { return m_clientStub ? m_clientStub->serviceNameForKey(key) : key; });
}

QString KLSynchronisation::serviceNameForServerKey(const QString &key)
{
    return KLSynchroPeers::serviceNameForServerKey(
        key, [this](const QString &k) { return isUsbDrive(k); },
        [this](const QString &k) { return m_clientStub ? m_clientStub->serviceNameForKey(k) : k; });
}

QString KLSynchronisation::serverKeyForClientIP(const QString &address)
{
    return KLSynchroPeers::serverKeyForClientIP(
        address, connectedServers(), [this](const QString &k) { return isUsbDrive(k); });
}

// --- Receiving -----------------------------------------------------------------------

void KLSynchronisation::serverDidReceiveDataFromClient(
    PelkoServerStub *server, const QByteArray &data, const QString &key)
{
    Q_UNUSED(server);
    // A length frame (4 bytes) or anything shorter is no path.
    if (data.size() <= 4)
        return;
    const QString path = QString::fromUtf8(data);
    // A disk's answer is handled at once, within its pass's own calls (on
    // the thread of the disk copy for its end).
    if (isVolumeKey(key)) {
        traitePayload({ path, key, KLXMLParserSynchro::readPayloadFile(path) });
        return;
    }
    if (!m_payloads) {
        QFile::remove(path);
        return;
    }
    // Whatever the running peer sends shows that it is there.
    if (canDoSynchronisationWithClient(key))
        restartAttentePair();
    m_payloads->append(path, key);
    retientPendantQuestion();
}

void KLSynchronisation::traitePayload(const KLSynchroPayload &payload)
{
    const QString &path = payload.path;
    const QString &key = payload.key;
    const KLXMLParserSynchro::Received &received = payload.received;
    const bool questionAvant = m_questionsPosees > 0;
    const bool fichierDemande = estFichierDemande(payload);
    // A length frame of the running peer counts until its next payload.
    const bool lengthFrame = received.kind == Payload::Discard && received.size == 4;
    if (fichierDemande || (!lengthFrame && !isVolumeKey(key) && canDoSynchronisationWithClient(key)))
        m_longueurAnnoncee.reset();
    if (fichierDemande) {
        // The handler takes the file over.
        receiveFichierDonnees(path, key);
    } else {
        switch (received.kind) {
        case Payload::Discard:
            break;
        case Payload::DataFile:
            // Only a pass that receives from that peer asks for files.
            if (!isVolumeKey(key)
                && (!canDoSynchronisationWithClient(key) || m_etatSynchro != kEtatReception
                    || m_envoieServer)) {
                qCWarning(klSynchroLog).noquote()
                    << QStringLiteral("Refused a payload of %1 bytes from %2: a file that was not asked for")
                           .arg(received.size)
                           .arg(key);
                break;
            }
            // The handler takes the file over.
            receiveFichierDonnees(path, key);
            break;
        case Payload::Message: {
            if (!received.refus.isEmpty()) {
                qCWarning(klSynchroLog).noquote()
                    << QStringLiteral("Refused a message of %1 bytes from %2: %3")
                           .arg(received.size)
                           .arg(key, received.refus);
            }
            m_dicoTagXML = received.dicoTag;
            // The running pass keeps its own copy of its peer's messages.
            if (canDoSynchronisationWithClient(key)) {
                m_dicoSynchro = received.dicoTag;
                restartAttentePair();
            }
            const int commande = m_dicoTagXML.value(QStringLiteral("commande")).toInt();
            // A refusal carries the version its sender received, not its
            // own: it is taken whatever that version, never refused in turn
            // (two sides would refuse each other's refusals without end; a
            // disk, whose messages are handled here, would nest them).
            if (commande != ecsErreurVersion && !isAcceptedVersion(m_dicoTagXML))
                mauvaiseVersionSynchro(key, commande);
            else
                dispatch(commande, key);
            break;
        }
        }
    }
    QFile::remove(path);
    // A question came up with this payload: it is about its peer.
    if (m_questionsPosees > 0 && !questionAvant) {
        m_adresseQuestion = KLSynchroPeers::ipFromMachineKey(key);
        retientPendantQuestion();
    }
}

// The payloads shorter than a message that the protocol knows are the
// length frames that come before every message and file; while receiving,
// one of the size announced for the file asked for is that file, whatever
// its size. A file of 4 bytes is told from its length frame by that frame,
// which comes first and holds 4. An empty file has no frame of its own (a
// frame of length 0 is a keepalive): its length frame, holding 0, stands
// for it.
bool KLSynchronisation::estFichierDemande(const KLSynchroPayload &payload)
{
    const KLXMLParserSynchro::Received &received = payload.received;
    if (received.kind != Payload::Discard || isVolumeKey(payload.key)
        || !canDoSynchronisationWithClient(payload.key))
        return false;
    const bool lengthFrame = received.size == 4 && received.debut.size() == 4;
    const quint32 length = lengthFrame ? qFromLittleEndian<quint32>(received.debut.constData()) : 0;
    const bool attendu
        = m_etatSynchro == kEtatReception && !m_envoieServer && !m_cheminSynchroTemporaire.isEmpty();
    if (attendu && received.size > 0 && quint64(received.size) == m_tailleFichierEnCours
        && (!lengthFrame || m_longueurAnnoncee == 4u)) {
        return true;
    }
    if (!lengthFrame)
        return false;
    m_longueurAnnoncee = length;
    if (!attendu || length != 0 || m_tailleFichierEnCours != 0)
        return false;
    // The empty file asked for: the length frame's file becomes it.
    QFile file(payload.path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void KLSynchronisation::retientPendantQuestion()
{
    if (m_questionsPosees == 0 || !m_payloads)
        return;
    const QString concerne = m_etatSynchro != kEtatLibre ? m_ipMachineEnCoursSynchro : m_adresseQuestion;
    int retenus = 0;
    int messages = 0;
    qint64 octets = 0;
    bool fichier = false;
    m_payloads->retain([&](const KLSynchroPayload &payload) {
        const KLXMLParserSynchro::Received &received = payload.received;
        const qint64 size = received.size;
        const bool duPair = !concerne.isEmpty() && KLSynchroPeers::ipFromMachineKey(payload.key) == concerne;
        const bool reception = duPair && m_etatSynchro == kEtatReception && !m_envoieServer;
        // A length frame, or less: dropped as its turn would drop it, unless
        // it may be (or announce) the file asked for.
        if (received.kind == Payload::Discard && !reception)
            return false;
        QString refus;
        if (!duPair) {
            refus = QStringLiteral("a question to the user is up about another peer");
        } else if (retenus >= kMaxPayloadsRetenus) {
            refus = QStringLiteral("too many payloads wait for the answer to a question");
        } else if (received.kind == Payload::Message) {
            if (messages >= kMaxMessagesRetenus || octets + size > kMaxOctetsRetenus)
                refus = QStringLiteral("too many messages wait for the answer to a question");
            else
                ++messages;
        } else if (received.kind == Payload::DataFile) {
            if (reception && !fichier && quint64(size) == m_tailleFichierEnCours)
                fichier = true;
            else
                refus = QStringLiteral("a file that was not asked for");
        }
        if (!refus.isEmpty()) {
            qCWarning(klSynchroLog).noquote() << QStringLiteral("Refused a payload of %1 bytes from %2: %3")
                                                     .arg(size)
                                                     .arg(payload.key, refus);
            return false;
        }
        ++retenus;
        octets += size;
        return true;
    });
}

void KLSynchronisation::dispatch(int commande, const QString &clientKey)
{
    switch (commande) {
    case ecsCanReceptionSynchro:
        demandeSynchroForClient(clientKey, true);
        break;
    case ecsCanSendSynchro:
        demandeSynchroForClient(clientKey, false);
        break;
    case ecsReponseCanReceptionSynchro:
        envoieInfoToSynchroWithClient(clientKey);
        break;
    case ecsReponseCanSendSynchro:
    case ecsInformationsSynchronisation:
        receptionInfoToSynchroWithClient(clientKey);
        break;
    case ecsDemandeFichierDonnes:
        sendFichierDonnees(clientKey);
        break;
    case ecsDemandeFichierMedia:
        sendFichierMedia(clientKey);
        break;
    case ecsFinSynchro:
        finSynchro(clientKey, m_dicoTagXML.value(QStringLiteral("causeFin")).toInt());
        break;
    case ecsAskInformationForFile:
        envoieDescriptionForFile(clientKey);
        break;
    case ecsSendInformationForFile:
        receiveDescriptionForFile(clientKey);
        break;
    case ecsErreurVersion:
        receiveMauvaiseVersionSynchro(clientKey);
        break;
    default:
        break;
    }
}

void KLSynchronisation::mauvaiseVersionSynchro(const QString &clientKey, int commande)
{
    const QString serverKey = serverKeyForClientIP(KLSynchroPeers::ipFromMachineKey(clientKey));
    sendXml(xmlForBadVersion(receivedVersion(m_dicoTagXML), commande), serverKey);
}

void KLSynchronisation::receiveMauvaiseVersionSynchro(const QString &clientKey)
{
    if (m_dicoTagXML.value(QStringLiteral("commandeDemande")).toInt() == ecsAskInformationForFile) {
        const QString serverKey = serverKeyForClientIP(KLSynchroPeers::ipFromMachineKey(clientKey));
        KLNotificationCenter::defaultCenter().post(
            KLSynchroReceiveDescription, this, KLSynchroPeers::badVersionUserInfo(serverKey, m_dicoTagXML));
        return;
    }
    finSynchro(clientKey, KLSynchronisationService::kCauseMauvaiseVersion);
}

void KLSynchronisation::envoieDescriptionForFile(const QString &clientKey)
{
    const QString path = dechappeXMLFromString(m_dicoTagXML.value(QStringLiteral("pathFile")).toString());
    const QString address = KLSynchroPeers::ipFromMachineKey(clientKey);
    const QString serverKey = serverKeyForClientIP(address);
    if (serverKey.isEmpty())
        return;
    QString localPath;
    if (isUsbDrive(serverKey))
        localPath = KLSynchroRecords::localPathFromDistantPath(m_defaults, path, serverKey, serverKey, true);
    else
        localPath = KLSynchroRecords::localPathFromDistantPath(
            m_defaults, path, serviceNameForServerKey(serverKey), QString(), false);
    const QVariantMap summary = localPath.isEmpty() ? QVariantMap() : dicoDescriptionForFile(localPath);
    sendXml(xmlForSendInformationForFile(summary), serverKey);
}

void KLSynchronisation::receiveDescriptionForFile(const QString &clientKey)
{
    const QString serverKey = serverKeyForClientIP(KLSynchroPeers::ipFromMachineKey(clientKey));
    KLNotificationCenter::defaultCenter().post(
        KLSynchroReceiveDescription, this, KLSynchroPeers::descriptionUserInfo(serverKey, m_dicoTagXML));
}

// --- Sending -------------------------------------------------------------------------

void KLSynchronisation::sendXml(const QString &xml, const QString &serverKey)
{
    if (serverKey.isEmpty())
        return;
    if (xml.isNull()) {
        sendFinSynchroWithCause(KLSynchronisationService::kCauseErreur);
        finSynchro(m_ipMachineEnCoursSynchro, KLSynchronisationService::kCauseErreur);
        return;
    }
    sendData(xml.toUtf8(), serverKey);
}

void KLSynchronisation::sendData(const QByteArray &bytes, const QString &serverKey)
{
    if (isUsbDrive(serverKey)) {
        // The disk answers here at once: the message is handled as if the
        // disk had sent it, from a file of its own in the private folder.
        const QString folder = KLVTL_URL::folderTemporary();
        if (folder.isEmpty())
            return;
        const QString path = folder + QStringLiteral("tempXml-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()) {
            file.close();
            QFile::remove(path);
            return;
        }
        file.close();
        serverDidReceiveDataFromClient(nullptr, path.toUtf8(), serverKey);
        QFile::remove(path);
        return;
    }
    if (!m_clientStub || !connectedServers().contains(serverKey))
        return;
    m_clientStub->sendBytesToServer(lengthPayload(quint32(bytes.size())), serverKey);
    m_clientStub->sendBytesToServer(bytes, serverKey);
}

void KLSynchronisation::sendFileAtPath(const QString &escapedPath, const QString &serverKey)
{
    if (escapedPath.isNull() || serverKey.isNull()) {
        sendFinSynchroWithCause(KLSynchronisationService::kCauseErreur);
        finSynchro(m_ipMachineEnCoursSynchro, KLSynchronisationService::kCauseErreur);
        return;
    }
    const QString path = dechappeXMLFromString(escapedPath);
    const QFileInfo info(path);
    if (!info.exists() || !m_clientStub || !connectedServers().contains(serverKey))
        return;
    // A frame cannot carry an empty file or one of 4 GiB or more: the pass
    // ends in error rather than leave the peer waiting.
    if (info.size() <= 0 || info.size() > KLSynchroDescription::kMaxFramedSize) {
        sendFinSynchroWithCause(KLSynchronisationService::kCauseErreur);
        finSynchro(m_ipMachineEnCoursSynchro, KLSynchronisationService::kCauseErreur);
        return;
    }
    const auto size = quint32(info.size());
    m_clientStub->sendBytesToServer(lengthPayload(size), serverKey);
    m_clientStub->sendFileWithSizeToServer(path, size, serverKey);
}

void KLSynchronisation::openSynchronisationWindow(const QString &path, std::function<void()> ended)
{
    KLSynchronisationWindowMaker *maker = KLSynchronisationWindowMaker::current();
    if (!maker || m_fenetre) {
        if (!maker)
            KLAppControllerServices::showUnderDevelopment();
        if (ended)
            ended();
        return;
    }
    m_fenetreTerminee = std::move(ended);
    m_fenetre = maker->make(*this, path, [this] { cancelSynchronisationWindow(); });
    if (!m_fenetre) {
        if (auto terminee = std::exchange(m_fenetreTerminee, {}))
            terminee();
        return;
    }
    m_fenetre->centre();
    m_fenetre->openModalFirstLevel();
}

void KLSynchronisation::cancelSynchronisationWindow()
{
    if (!m_fenetre)
        return;
    // The window may be the caller (its cancel, or its launch whose start
    // notice ends it): its handle closes it now and lets it go once the
    // loop turns.
    m_fenetre->closeModalFirstLevel();
    m_fenetre.reset();
    if (auto terminee = std::exchange(m_fenetreTerminee, {}))
        terminee();
}

void KLSynchronisation::didReceiveVolumeUnmount(const QString &devicePath)
{
    if (m_etatSynchro == kEtatLibre || devicePath.isEmpty())
        return;
    // By whole components: the unmount of /media/u/Disk leaves a pass on
    // /media/u/Disk 2 alone.
    if (!KLSynchroNames::isPathInside(m_cheminLocalFile, devicePath)
        && !KLSynchroNames::isPathInside(m_cheminSynchro, devicePath))
        return;
    stoppeSynchroWithEtat(KLSynchronisationService::kCauseAnnule);
    finSynchro(devicePath, KLSynchronisationService::kCauseAnnule);
}

// --- Transport delegates ---------------------------------------------------------------

void KLSynchronisation::relayAvancement(quint32 done, const QString &key, int etat)
{
    if (m_etatSynchro != etat || KLSynchroPeers::ipFromMachineKey(key) != m_ipMachineEnCoursSynchro)
        return;
    // A frame that moves either way shows that the peer is there.
    restartAttentePair();
    KLNotificationCenter::defaultCenter().post(KLSynchroAvance, this,
        { { QStringLiteral("etat"), m_etatSynchro },
            { QStringLiteral("nombreFichierTotal"), m_nbFichierTotal },
            { QStringLiteral("nombreFichierEnCours"), m_nbFichierRecu },
            { QStringLiteral("tailleTotaleFichierSynchro"), m_tailleTotaleFichierSynchro },
            { QStringLiteral("tailleDone"), m_tailleDone + done } });
}

void KLSynchronisation::didReceiveAvancementDataFromClient(quint32 done, quint32 total, const QString &key)
{
    Q_UNUSED(total);
    relayAvancement(done, key, KLSynchronisationService::kEtatReception);
}

void KLSynchronisation::didReceiveAvancementDataFromServer(quint32 done, quint32 total, const QString &key)
{
    Q_UNUSED(total);
    relayAvancement(done, key, KLSynchronisationService::kEtatEmission);
}

void KLSynchronisation::serverAcceptedConnectionFromClient(PelkoServerStub *server, const QString &key)
{
    Q_UNUSED(server);
    Q_UNUSED(key);
    KLNotificationCenter::defaultCenter().post(KLListeSynchroHasChanged, this);
}

void KLSynchronisation::clientDidConnectToServer(PelkoClientStub *client, const QString &key)
{
    Q_UNUSED(client);
    Q_UNUSED(key);
    KLNotificationCenter::defaultCenter().post(KLListeSynchroHasChanged, this);
}

// The loss of the running pass's peer ends the pass; every change of the
// connections tells the window.
void KLSynchronisation::connectionGone(const QString &key)
{
    if (m_etatSynchro != kEtatLibre && KLSynchroPeers::ipFromMachineKey(key) == m_ipMachineEnCoursSynchro)
        finSynchro(m_ipMachineEnCoursSynchro, KLSynchronisationService::kCauseConnexionPerdue);
    KLNotificationCenter::defaultCenter().post(KLListeSynchroHasChanged, this);
}

void KLSynchronisation::serverLostConnectionToClient(
    PelkoServerStub *server, const QString &key, const QString &message)
{
    Q_UNUSED(server);
    Q_UNUSED(message);
    connectionGone(key);
}

void KLSynchronisation::clientDidDisconnectFromServer(
    PelkoClientStub *client, const QString &key, const QString &message)
{
    Q_UNUSED(client);
    Q_UNUSED(message);
    connectionGone(key);
}

void KLSynchronisation::clientDidReceiveDataFromServer(
    PelkoClientStub *client, const QByteArray &data, const QString &key)
{
    Q_UNUSED(client);
    Q_UNUSED(key);
    // Nothing arrives this way by the protocol; a payload sent anyway goes.
    if (data.size() > 4)
        QFile::remove(QString::fromUtf8(data));
}
