#pragma once

#include "Application/KLSynchronisationService.h"
#include "Synchronisation/KLSynchroVolumeInfos.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscovery.h"
#include "Synchronisation/PelkoNetworking/PelkoClient/PelkoClientStub.h"
#include "Synchronisation/PelkoNetworking/PelkoServerStub.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class KLSynchronisationWindow;
class KLSynchroPayloadQueue;
struct KLSynchroPayload;
class KLUserDefaults;
class KLVolumeMountWatcher;

// What a test changes: the discovery network, the addresses to listen
// and connect from, the mounted volumes and the mount table watched for
// unmounts (none: no watching).
struct KLSynchronisationOptions {
    KLServiceDiscoveryFactory discoveryFactory;
    QHostAddress listenAddress = QHostAddress(QHostAddress::AnyIPv4);
    QHostAddress localAddress;
    KLSynchroVolumes::VolumeSource volumes = &KLSynchroVolumes::mountedVolumes;
    QString mountTable = QStringLiteral("/proc/self/mounts");
};

// The synchronisation service: it publishes this program's server, finds
// the peers (other instances, the companion) through its client, tells
// every received payload apart (message or data file), dispatches messages
// to their handlers and sends messages and files, each behind a 4-byte
// frame holding its length. External disks take part as peers keyed by
// their mount point: a message to a disk is handled here at once, as if the
// disk had answered.
//
// One pass runs at a time, with a network peer (the requests, the user's
// consent, the descriptions, the transfer of the files and their placement,
// the end) or with a disk. Payloads are handed on in the order they came,
// messages read off the main thread; while a question to the user is up,
// what the peer of the question sends waits, within bounds, until it is
// answered, and the rest is refused at once.
class KLSynchronisation : public QObject,
                          public KLSynchronisationService,
                          public PelkoServerDelegateProtocol,
                          public PelkoClientDelegateProtocol
{
    Q_OBJECT
public:
    using Options = KLSynchronisationOptions;

    // The states of the service.
    enum EtatService {
        kEtatLibre = 1,
        kEtatDemande = 3,
        kEtatEmission = 5,
        kEtatReception = 6,
    };

    explicit KLSynchronisation(KLUserDefaults &defaults, Options options = {},
        const QString &protocolIdentifier = QStringLiteral("Kinloom"), QObject *parent = nullptr);
    ~KLSynchronisation() override;

    void start();
    void stop();
    // The discovery of the services made without one in their options (the
    // system's daemon unless told; the tests keep to an in-process network).
    static void setDefaultDiscoveryFactory(KLServiceDiscoveryFactory factory);
    PelkoServerStub *serverStub() const { return m_serverStub.get(); }
    PelkoClientStub *clientStub() const { return m_clientStub.get(); }

    // This machine's own addresses (the launch gives them from its thread).
    void listeAdressesIPPerso(const QStringList &addresses) { m_lstAdressesIPPerso = addresses; }
    QStringList adressesIPPerso() const { return m_lstAdressesIPPerso; }
    int etatSynchro() const { return m_etatSynchro; }
    QString ipMachineEnCoursSynchro() const { return m_ipMachineEnCoursSynchro; }
    QString cheminLocalFile() const { return m_cheminLocalFile; }
    void setCheminLocalFile(const QString &path) { m_cheminLocalFile = path; }
    QVariantMap dicoTagXML() const { return m_dicoTagXML; }

    // --- Volumes -----------------------------------------------------------------
    QList<KLSynchroVolumeInfos> listeOfVolumesForFileAtPath(const QString &path);
    bool isUsbDrive(const QString &key);
    bool isPathOnExternalDisk(const QString &path) const;
    bool isSynchroVersVolume() const { return m_isSynchroVersVolume; }

    // --- Descriptions and peers ----------------------------------------------------
    QVariantMap dicoDescriptionForFile(const QString &path) const;
    // Sends command 9; the answer comes as "KLSynchroReceiveDescription"
    // (for a disk, before this returns).
    void demandeDescriptionForFile(const QString &path, const QString &serverKey);
    QList<KLSynchroVolumeInfos> listeOfServer() const;
    QString localServiceName() const;
    QString serviceNameForServerKey(const QString &key);
    QString serverKeyForClientIP(const QString &address);

    // --- Sending -------------------------------------------------------------------
    // A null text ends the running pass with an error (cause 4).
    void sendXml(const QString &xml, const QString &serverKey);
    void sendData(const QByteArray &bytes, const QString &serverKey);
    void sendFileAtPath(const QString &escapedPath, const QString &serverKey);

    // --- Volume unmount --------------------------------------------------------------
    void didReceiveVolumeUnmount(const QString &devicePath);

    // --- KLSynchronisationService ------------------------------------------------------
    void stoppeSynchroWithEtat(int cause) override;
    void synchroniseDemarrage() override;
    QString receiveFolder() const override;
    // Through the installed window maker (none: the under-development
    // notice); one window at a time.
    void openSynchronisationWindow(const QString &path, std::function<void()> ended) override;
    void cancelSynchronisationWindow() override;
    bool isSynchronisationWindowOpen() const { return m_fenetre != nullptr; }
    // What the window reads: the records and the mount table it watches.
    KLUserDefaults &defaults() const { return m_defaults; }
    QString mountTable() const { return m_options.mountTable; }

    // --- Transport delegates -------------------------------------------------------
    void serverAcceptedConnectionFromClient(PelkoServerStub *server, const QString &key) override;
    void serverDidReceiveDataFromClient(
        PelkoServerStub *server, const QByteArray &data, const QString &key) override;
    void didReceiveAvancementDataFromClient(quint32 done, quint32 total, const QString &key) override;
    void serverLostConnectionToClient(
        PelkoServerStub *server, const QString &key, const QString &message) override;
    void clientDidConnectToServer(PelkoClientStub *client, const QString &key) override;
    void clientDidReceiveDataFromServer(
        PelkoClientStub *client, const QByteArray &data, const QString &key) override;
    void didReceiveAvancementDataFromServer(quint32 done, quint32 total, const QString &key) override;
    void clientDidDisconnectFromServer(
        PelkoClientStub *client, const QString &key, const QString &message) override;

private:
    void dispatch(int commande, const QString &clientKey);
    void mauvaiseVersionSynchro(const QString &clientKey, int commande);
    void receiveMauvaiseVersionSynchro(const QString &clientKey);
    void envoieDescriptionForFile(const QString &clientKey);
    void receiveDescriptionForFile(const QString &clientKey);
    void connectionGone(const QString &key);
    void relayAvancement(quint32 done, const QString &key, int etat);
    QStringList connectedServers() const;

    KLUserDefaults &m_defaults;
    Options m_options;
    QString m_protocole;
    std::unique_ptr<PelkoServerStub> m_serverStub;
    std::unique_ptr<PelkoClientStub> m_clientStub;
    std::unique_ptr<KLVolumeMountWatcher> m_mountWatcher;
    QStringList m_lstAdressesIPPerso;
    QList<KLSynchroVolumeInfos> m_lstVolumesConnectes;
    int m_etatSynchro = kEtatLibre;
    QString m_ipMachineEnCoursSynchro;
    QVariantMap m_dicoTagXML;
    qint64 m_nbFichierTotal = 0;
    qint64 m_nbFichierRecu = 0;
    QString m_cheminSynchro;
    QString m_cheminLocalFile;
    bool m_isSynchroVersVolume = false;
    quint64 m_tailleTotaleFichierSynchro = 0;
    quint64 m_tailleDone = 0;
    std::unique_ptr<KLSynchronisationWindow> m_fenetre;
    std::function<void()> m_fenetreTerminee;
    // --- External disks: the disk copy and the offers on open, close and mount ---------
public:
    // The copy of the request's files with the disk (from its description
    // block); the end comes through finSynchro on the main thread.
    void synchroUSB(const QString &volumeKey, bool envoieServer, const QVariantMap &request);
    // Before a family file opens: true when a question about a newer copy
    // on a disk is up in its place (on "No" the file is opened through the
    // opener; on "Yes" it is fetched, then opened at the end).
    bool synchroniseOuverture(const QString &path);
    // After a document window closed: offers, one disk at a time, to update
    // the disks that hold an older copy.
    void synchroniseFermeture(const QString &path);
    // True when a recorded local file of that whole name, synchronised with
    // the disk, still exists.
    bool isSynchronizedFileName(const QString &fileName, const QString &volumeKey);

    // What the program installs: the free space of a volume and the opening
    // of a family file.
    void setFreeSpaceSource(std::function<quint64(const QString &path)> source)
    {
        m_freeSpace = std::move(source);
    }
    void setFileOpener(std::function<void(const QString &path)> opener)
    {
        m_ouvrirFichier = std::move(opener);
    }
    bool isDiskCopyRunning() const { return m_diskRun != nullptr; }
    // How long a check of a database from elsewhere (a disk's copy, a
    // received copy) may take before the pass ends with cause 4.
    void setDelaiVerification(qint64 milliseconds) { m_delaiVerification = milliseconds; }

private:
    struct DiskRun;
    struct DiskFile {
        QString fileName;
        KLSynchroVolumeInfos infos;
    };
    void installDiskHooks();
    // The start of a pass with a disk (synchroniseFile with a volume path
    // as key): to it (envoieServer) or from it into the local package path.
    // After "KLSynchroStart" the copy runs on a thread of its own; a file
    // that is already alike ends with cause 6, a missing source with 7.
    void demarreSynchroDisque(const QString &path, const QString &volumeKey, bool envoieServer);
    double localTime(const QString &path) const;
    void diskCopyEnded(DiskRun *run, int cause, const QVariantMap &request);
    void synchroniseUnDisqueExterne();
    void synchroniseUnFichierDuDisqueExterne();
    void offreFichierDansDossier(const DiskFile &file, const QString &folder);
    void askDisk(const char *messageKey, const char *infosKey, const QString &name,
        const KLSynchroVolumeInfos &infos, std::function<void(bool)> answered);
    bool isSynchronisedWithDisk(const QString &path, const KLSynchroVolumeInfos &infos);

    std::unique_ptr<DiskRun> m_diskRun;
    std::function<quint64(const QString &)> m_freeSpace;
    std::function<void(const QString &)> m_ouvrirFichier;
    std::optional<QList<KLSynchroVolumeInfos>> m_usbDrivesToSynchronize;
    std::optional<QList<DiskFile>> m_usbFilesToSynchronize;
    // The family file the disks waiting are offered an update of.
    QString m_cheminDisquesEnAttente;
    // The file the user chose to open without the disk's newer copy.
    QString m_ouvertureSansDisque;
    bool m_questionDisque = false;
    // The user agreed to replace the file at the target of the next copy.
    bool m_remplacerCible = false;
    qint64 m_delaiVerification = 10000;

    // --- The network pass: exchange, transfer, placement and end ---------------------
public:
    // Starts a pass of the local family file with the peer of that key (a
    // volume path for a disk, whose copy then runs here): envoieServer sends
    // the local file, else the peer's copy is received. While a pass runs, only "KLSynchroFinished"
    // with cause 1 is posted.
    void synchroniseFile(const QString &path, const QString &key, bool envoieServer);
    QString cheminSynchro() const { return m_cheminSynchro; }
    QString cheminSynchroTemporaire() const { return m_cheminSynchroTemporaire; }
    qint64 nbFichierTotal() const { return m_nbFichierTotal; }
    qint64 nbFichierRecu() const { return m_nbFichierRecu; }
    bool envoieServer() const { return m_envoieServer; }
    QVariantMap xmlDataWithFileToAsk() const { return m_xmlDataWithFileToAsk; }
    // The last message of the running pass's peer (messages of other
    // addresses never change it).
    QVariantMap dicoSynchro() const { return m_dicoSynchro; }
    bool synchroUsbIsCancelled() const { return m_synchroUsbIsCancelled; }

    // Whether a document of the program has the family file at that path
    // open (the program installs its own; none: no file is open).
    using DocumentOuvert = std::function<bool(const QString &path)>;
    void setDocumentOuvert(DocumentOuvert test) { m_documentOuvert = std::move(test); }
    // How long a pass waits on a silent peer before it ends (cause 8).
    void setDelaiAttentePair(int milliseconds);
    // The question before a family file is replaced: done gets 3 (go
    // ahead) or 2 (declined). Nothing is removed here: the placement
    // replaces the file once its new copy is whole.
    void shouldReplaceFileAtPath(const QString &path, std::function<void(int)> done);
    // Tests: the placement step (counted from 0) at which a file-system
    // operation fails.
    void setPlacementFault(std::function<bool(int step)> fault) { m_placementFault = std::move(fault); }

private:
    bool isVolumeKey(const QString &key) const;
    QString localPathForDistant(const QString &distantPath, const QString &serverKey, bool disk);
    // Questions to the user: while one is up, what its peer sends waits,
    // within bounds, and is handed on after the answer, in order.
    void poseQuestion() { ++m_questionsPosees; }
    void questionRepondue();
    // A payload handed on in its turn: a message dispatched, a file given to
    // the transfer (one shorter than a message when it is the file asked
    // for), anything else deleted.
    void traitePayload(const KLSynchroPayload &payload);
    // Whether a payload shorter than a message is the file asked for (a
    // length frame of the running peer is noted on the way).
    bool estFichierDemande(const KLSynchroPayload &payload);
    // While a question is up: what may wait for the answer, the rest refused.
    void retientPendantQuestion();
    void attentePairExpiree();
    void restartAttentePair();
    // True while the running pass waits on a network peer (not a disk).
    bool attentePairEnCours() const;

    void demandeSynchroForClient(const QString &clientKey, bool isEmission);
    void demandeSynchroForClientReponse(
        int cause, bool isEmission, const QString &clientKey, const QVariantMap &demande);
    void envoieInfoToSynchroWithClient(const QString &clientKey);
    void receptionInfoToSynchroWithClient(const QString &clientKey);
    void receptionInfoToSynchroSuite();
    void demandeFichierToClient(const QString &key);
    void sendFichierDonnees(const QString &clientKey);
    void sendFichierMedia(const QString &clientKey);
    bool isFichierEnCours(const QString &nomFichier) const;
    void prendCompteursDemande();
    // The description of the next media to receive.
    QVariantMap mediaEnAttente() const;
    void receiveFichierDonnees(const QString &path, const QString &clientKey);
    // The received copy checked and put in place; false leaves the target
    // as it was.
    bool termineReception();
    bool deplaceFichierTemp();
    static void jetteDossier(const QString &folder);
    // The disk copy of a reception from a disk (the disk side's).
    void lanceCopieDisque(const QString &key);
    // Receptions left behind by a lost connection.
    void supprimeReceptionsPerdues();
    static QString dossierReceptions();

    // True while a pass runs with the peer of that key (its address).
    bool canDoSynchronisationWithClient(const QString &key) const;
    // The end message of the running pass (command 8), to its peer.
    void sendFinSynchroWithCause(int cause);
    // The local end of the running pass; nothing for another peer or while
    // idle. From another thread it is queued to the service's own.
    void finSynchro(const QString &key, int cause);
    // The end message, then the local end: the way this side ends a pass.
    void termineSynchro(int cause);
    // The disk side of the end: drop the disk copy (the end cancels it),
    // whether disks wait for a copy (the end then names no local path),
    // and the next waiting disk or file.
    void annuleCopieDisque();
    bool hasPendingDisks() const;
    void suiteDisquesEnAttente();
    // The cause an end is told with: a success (3, 6) only as far as this
    // pass bears it out, else an error (4).
    int causeAttestee(int cause, bool disk) const;

    QVariantMap m_dicoSynchro;
    QVariantMap m_xmlDataWithFileToAsk;
    QString m_cheminSynchroTemporaire;
    bool m_envoieServer = false;
    quint64 m_tailleFichierEnCours = 0;
    std::atomic<bool> m_synchroUsbIsCancelled { false };
    // The folder of the family file of the last completed pass: the end
    // alert opens a file only there.
    QString m_receiveFolder;
    DocumentOuvert m_documentOuvert;
    int m_questionsPosees = 0;
    // The payloads of the network peers, in the order they came.
    std::unique_ptr<KLSynchroPayloadQueue> m_payloads;
    // The address of the peer whose request a question is about.
    QString m_adresseQuestion;
    // The length frame the running peer sent last, until its next payload.
    std::optional<quint32> m_longueurAnnoncee;
    // Counts the passes: an answer that comes after its pass ended is
    // dropped.
    quint64 m_passe = 0;
    QTimer *m_attentePair = nullptr;
    std::function<bool(int)> m_placementFault;
    // The "#" folders of the media still to receive, in the order asked.
    QStringList m_mediasEnAttente;
    // The success this pass's own steps bear out, for its end: 3 once the
    // received copy is in place or the data file was served, 6 once the
    // description of what was to travel was empty; 0 before.
    int m_issueAttestee = 0;
};
