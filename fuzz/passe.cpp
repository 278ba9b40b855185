// One pass of synchronisation with a network peer, as the peer drives it:
// the real service on loopback, found through the in-process discovery,
// with a family package of its own in the scratch folder, and the peer's
// payloads handed to it as its transport hands them (the path of a spool
// file, after the frame holding its length).
//
// The first byte says who starts and how the user answers:
//   bits 0-1  0 the peer starts (the service is idle), 1 this side sends its
//             file, 2 this side receives the peer's copy, 3 the window asks
//             the peer's description and, once it has it, launches the pass
//             it offers;
//   bit 2     no record of a past pass with the peer (the target of a
//             reception is then found by GUID, or chosen in the panel);
//   bit 3     the user declines every question (consent, replacement);
//   bit 4     the folder panel is cancelled (else a folder of the scratch
//             folder is chosen);
//   bit 5     the local family file is open in a document;
//   bit 6     the peer sends its payloads without their length frames;
//   bit 7     when the window leaves the direction to the user, send (else
//             receive).
// The rest are the peer's payloads, one after the other, split on "\n--\n";
// each is handed over once the one before has been taken. In each payload
// "{ici}" stands for the path of the local package (as the service told it
// to the peer), and "{taille}" for the size of the peer's data file; a
// payload that begins with "{famille}" is that data file: a family file
// made by the program, with the SQL text that follows run on it (bounded,
// no attached database; four such files at most, the later ones as made),
// as the peer saved it.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/KLSynchronisationFenetre.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "support/KLScriptedServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

namespace
{

constexpr quint8 kScenario = 0x03;
constexpr quint8 kNoRecord = 0x04;
constexpr quint8 kDeclines = 0x08;
constexpr quint8 kPanelCancelled = 0x10;
constexpr quint8 kFileOpen = 0x20;
constexpr quint8 kBare = 0x40;
constexpr quint8 kWindowSends = 0x80;

enum Scenario { kPeerStarts = 0, kSends = 1, kReceives = 2, kWindow = 3 };

constexpr char kSeparator[] = "\n--\n";
constexpr int kMaxPayloads = 64;
// The data files made from SQL text in one input (the later ones are the
// peer's file as made).
constexpr int kMaxMadeDataFiles = 4;
// The whole input, and the connection before it.
constexpr int kInputMilliseconds = 3000;
constexpr int kConnectMilliseconds = 2000;

const QString kPeerAddress = QStringLiteral("127.0.0.2");
// The key of the peer's own connection to this side's server.
const QString kPeerClientKey = QStringLiteral("127.0.0.2:49152");
const QString kPeerName = QStringLiteral("Phone");
const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");
const QByteArray kHere = QByteArrayLiteral("{ici}");
const QByteArray kSize = QByteArrayLiteral("{taille}");
const QByteArray kFamily = QByteArrayLiteral("{famille}");

// The times of the local files and of the last pass recorded with the peer
// (seconds since 1970): fixed, so that a peer's times compare alike in
// every run.
constexpr qint64 kLocalTime = 1650000000;
constexpr qint64 kLastPassTime = 1600000000;

// The family files of both sides: the program's new family file, with a
// GUID of its own, a person and the rows of the media of its package.
constexpr char kLocalRows[]
    = "UPDATE Preferences SET GUID = '5D0C8F5E-3E0A-4C52-9B7E-0C1D2E3F4A5B';"
      "INSERT INTO Individus (CodeID, Prenoms) VALUES (900, 'Ici');"
      "INSERT INTO Medias (CodeID, FileName) VALUES (5, 'photo.jpg'), (7, 'carte.png');";
constexpr char kPeerRows[]
    = "UPDATE Preferences SET GUID = 'A7E2B6C1-94D3-4F08-8E5A-6B7C8D9E0F12';"
      "INSERT INTO Individus (CodeID, Prenoms) VALUES (900, 'Phone');"
      "INSERT INTO Medias (CodeID, FileName) VALUES (5, 'photo.jpg'), (6, 'acte.pdf');";

struct LocalMedia {
    const char *entry;
    QByteArray bytes;
};
const LocalMedia kLocalMedia[] = {
    { "#5/photo.jpg", QByteArray(300, 'o') },
    { "#7/carte.png", QByteArray(200, 'c') },
};

// Turns the event loop until the condition holds or the time is up; what
// other threads change without a word to this one is looked at every
// millisecond.
template <typename Condition> bool turnUntil(Condition condition, const QDeadlineTimer &deadline)
{
    if (condition())
        return true;
    QTimer tick;
    tick.start(1);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The bytes of a family database file: a new family file with those rows,
// then that SQL, signed as a save leaves it. Empty when it could not be made.
QByteArray familyFile(const char *rows, const QByteArray &sql = {})
{
    const std::shared_ptr<KLDatabase> db = KLFuzzSupport::newFamilyDatabase();
    if (!db)
        return {};
    (void)sqlite3_exec(db->sqliteHandle(), rows, nullptr, nullptr, nullptr);
    if (!sql.isEmpty())
        KLFuzzSupport::runBoundedSql(db, sql);
    QByteArray bytes;
    if (KLDatabaseFiler::SignDatabaseWithBase(db)) {
        // The image of the database is the file it makes.
        sqlite3_int64 size = 0;
        if (unsigned char *image = sqlite3_serialize(db->sqliteHandle(), "main", &size, 0)) {
            bytes = QByteArray(reinterpret_cast<const char *>(image), qsizetype(size));
            sqlite3_free(image);
        }
    }
    db->close();
    return bytes;
}

// The peer's server: it takes every connection of this side's client and
// drops what comes; announced by hand on the discovery network.
class PeerServer : public QObject
{
public:
    bool listen()
    {
        if (!m_server.listen(QHostAddress(kPeerAddress)))
            return false;
        connect(&m_server, &QTcpServer::newConnection, this, [this] { takePending(); });
        return true;
    }
    quint16 port() const { return m_server.serverPort(); }

    // Every connection closed (the service that made them is gone).
    void closeAll()
    {
        while (m_server.waitForNewConnection(0))
            ;
        takePending();
        for (QTcpSocket *socket : std::as_const(m_sockets)) {
            socket->abort();
            delete socket;
        }
        m_sockets.clear();
    }

private:
    void takePending()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(nullptr);
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { (void)socket->readAll(); });
            m_sockets.append(socket);
        }
    }

    QTcpServer m_server;
    QList<QTcpSocket *> m_sockets;
};

// What lasts the whole process: the discovery network (on which this
// side's own server does not publish, so that its client finds the peer
// alone), the peer's server, and the bytes of both family files. Made on
// first use and left to the end of the process.
struct Process {
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network;
    PeerServer *peer = nullptr;
    QByteArray localDatabase;
    QByteArray peerDatabase;
};

const Process *process()
{
    static Process *made = new Process;
    static const bool ready = [] {
        made->localDatabase = familyFile(kLocalRows);
        made->peerDatabase = familyFile(kPeerRows);
        made->peer = new PeerServer;
        if (made->localDatabase.isEmpty() || made->peerDatabase.isEmpty() || !made->peer->listen())
            return false;
        made->network = KLServiceDiscoveryFakeNetwork::create();
        made->network->setPublicationFails(true);
        made->network->announce(
            kPeerName, QStringLiteral("_Kinloom._tcp."), QHostAddress(kPeerAddress), made->peer->port());
        return true;
    }();
    return ready ? made : nullptr;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The local package made in the folder, its files of the fixed time; false
// when it could not be made.
bool makeLocalPackage(const Process &p, const QString &package)
{
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    if (!QDir().mkpath(package + QStringLiteral("/Media")) || !writeFile(database, p.localDatabase))
        return false;
    QStringList files { database };
    for (const LocalMedia &media : kLocalMedia) {
        const QString path = package + QStringLiteral("/Media/") + QLatin1String(media.entry);
        if (!QDir().mkpath(QFileInfo(path).path()) || !writeFile(path, media.bytes))
            return false;
        files.append(path);
    }
    for (const QString &file : std::as_const(files)) {
        if (!KLFileCopy::setModificationTime(file, kLocalTime * 1000))
            return false;
    }
    return true;
}

// True when the folder of the local package holds it as it was made and
// nothing else: every file of its content and time, no other entry.
bool isLocalPackageAsMade(const Process &p, const QString &holder)
{
    QMap<QString, QByteArray> files { { QStringLiteral("Famille.kmw/Famille.kinloom"), p.localDatabase } };
    for (const LocalMedia &media : kLocalMedia)
        files.insert(QStringLiteral("Famille.kmw/Media/") + QLatin1String(media.entry), media.bytes);
    const QStringList folders { QStringLiteral("Famille.kmw"), QStringLiteral("Famille.kmw/Media"),
        QStringLiteral("Famille.kmw/Media/#5"), QStringLiteral("Famille.kmw/Media/#7") };
    const QDir base(holder);
    int entries = 0;
    QDirIterator it(holder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++entries;
        const QFileInfo info = it.fileInfo();
        const QString name = base.relativeFilePath(info.filePath());
        if (info.isSymLink())
            return false;
        if (folders.contains(name)) {
            if (!info.isDir())
                return false;
            continue;
        }
        const auto expected = files.constFind(name);
        if (expected == files.cend() || !info.isFile() || info.size() != expected->size()
            || info.lastModified().toMSecsSinceEpoch() != kLocalTime * 1000)
            return false;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != *expected)
            return false;
    }
    return entries == int(files.size() + folders.size());
}

// The folder of the input: the local package as made, and nothing else.
// The package of the last input serves again when it was left as it was
// made (the same files, of the same content and times); else all goes and
// the package is made anew.
bool resetFolder(const Process &p, const QString &folder, const QString &package)
{
    const QString holder = QFileInfo(package).path();
    if (isLocalPackageAsMade(p, holder)) {
        const QDir top(folder);
        for (const QFileInfo &entry :
            top.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.filePath() == holder)
                continue;
            if (entry.isDir() && !entry.isSymLink() ? !QDir(entry.filePath()).removeRecursively()
                                                    : !QFile::remove(entry.filePath()))
                return false;
        }
        return true;
    }
    return !KLFuzzSupport::freshScratchFolder(QFileInfo(folder).fileName()).isEmpty()
        && makeLocalPackage(p, package);
}

// The peer's payloads, the tokens given their values.
QList<QByteArray> payloadsOf(const Process &p, const QByteArray &bytes, const QString &package)
{
    QList<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() < kMaxPayloads) {
        const qsizetype at = bytes.indexOf(kSeparator, from);
        parts.append(bytes.mid(from, at < 0 ? -1 : at - from));
        if (at < 0)
            break;
        from = at + qsizetype(sizeof(kSeparator) - 1);
    }
    // The peer's data files first: their size goes into the messages.
    QList<bool> dataFiles;
    QByteArray dataFileSize;
    int made = 0;
    for (QByteArray &part : parts) {
        dataFiles.append(part.startsWith(kFamily));
        if (!dataFiles.last())
            continue;
        const QByteArray sql = part.mid(kFamily.size());
        part = sql.isEmpty() || made >= kMaxMadeDataFiles ? p.peerDatabase : familyFile(kPeerRows, sql);
        made += sql.isEmpty() ? 0 : 1;
        if (dataFileSize.isEmpty())
            dataFileSize = QByteArray::number(part.size());
    }
    if (dataFileSize.isEmpty())
        dataFileSize = "0";
    const QByteArray here = KLSynchroMessages::echappeXMLFromFileName(package).toUtf8();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!dataFiles.at(i))
            parts[i].replace(kHere, here).replace(kSize, dataFileSize);
    }
    return parts;
}

// The window's row of the peer; -1 when it is not listed.
int peerRow(const KLSynchronisationFenetre &fenetre, const QString &serverKey)
{
    for (int row = 0; row < fenetre.lignes().size(); ++row) {
        if (fenetre.isSelectable(row) && fenetre.lignes().at(row).infos.serverName() == serverKey)
            return row;
    }
    return -1;
}

// Hands the payloads over one after the other, each once the one before has
// been taken (its spool file gone); the window, once it has the peer's
// description, launches the pass it offers.
void deliver(KLSynchronisation &service, const QList<QByteArray> &payloads, const QString &spool, bool bare,
    KLSynchronisationFenetre *fenetre, bool windowSends, const QDeadlineTimer &deadline)
{
    int n = 0;
    bool launched = false;
    const auto hand = [&](const QByteArray &bytes) {
        const QString path = spool + QStringLiteral("/payload-%1").arg(++n, 3, 10, QLatin1Char('0'));
        if (!writeFile(path, bytes))
            return false;
        service.serverDidReceiveDataFromClient(nullptr, path.toUtf8(), kPeerClientKey);
        return turnUntil([&] { return !QFileInfo::exists(path); }, deadline);
    };
    for (const QByteArray &payload : payloads) {
        if (!bare) {
            QByteArray length(4, '\0');
            qToLittleEndian(quint32(payload.size()), length.data());
            if (!hand(length))
                return;
        }
        // An empty payload has no frame of its own.
        if (!payload.isEmpty() && !hand(payload))
            return;
        if (fenetre && !launched && !fenetre->attenteDescription() && fenetre->synchroniserActif()) {
            launched = true;
            if (fenetre->lance() == KLSynchronisationFenetre::kAlerteSens) {
                fenetre->changeSens(
                    windowSends ? KLSynchronisationFenetre::kEnvoyer : KLSynchronisationFenetre::kRecevoir);
                (void)fenetre->lance();
            }
        }
    }
}

void runPass(const Process &p, const QByteArray &input, const QString &folder, const QString &package)
{
    const QDeadlineTimer deadline(kInputMilliseconds);
    const quint8 selector = quint8(input.at(0));
    const QString chosen = folder + QStringLiteral("/Choisi");
    const QString spool = folder + QStringLiteral("/Spool");
    if (!QDir().mkpath(chosen) || !QDir().mkpath(spool))
        return;

    KLUserDefaults defaults(folder + QStringLiteral("/own.ini"));
    if (!(selector & kNoRecord))
        KLSynchroRecords::recordSynchronisation(defaults, package, kPeerName, kPeerPath,
            double(kLastPassTime), QStringLiteral("2020-09-13 14:26:40"));
    KLScriptedAlertService alerts;
    if (selector & kDeclines) {
        for (int i = 0; i < 16; ++i)
            alerts.answer(KLAlertButton::Other);
    }
    KLScriptedFileChooser chooser;
    if (!(selector & kPanelCancelled))
        chooser.setHandler([chosen](const KLFileChooserRequest &) { return QStringList { chosen }; });

    KLSynchronisation::Options options;
    options.discoveryFactory = p.network->factory(QStringLiteral("Ici"));
    options.listenAddress = QHostAddress(QHostAddress::LocalHost);
    options.localAddress = QHostAddress(QHostAddress::LocalHost);
    options.volumes = [] { return QList<KLSynchroVolumes::Volume>(); };
    options.mountTable.clear();
    KLSynchronisation service(defaults, options);
    service.setDelaiVerification(2000);
    if (selector & kFileOpen)
        service.setDocumentOuvert(
            [package](const QString &path) { return QDir::cleanPath(path) == package; });

    // The peer's server reached (and, for the window, which lists it then,
    // the connection told): the pass may start.
    bool told = false;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLListeSynchroHasChanged, &service, [&told](const KLNotification &) { told = true; });
    const QDeadlineTimer connecting(kConnectMilliseconds);
    service.start();
    // The payloads are made while the connection comes.
    const QList<QByteArray> payloads = payloadsOf(p, input.mid(1), package);
    const bool window = (selector & kScenario) == kWindow;
    const bool connected = turnUntil(
        [&] { return (told || !window) && !service.serverKeyForClientIP(kPeerAddress).isEmpty(); },
        connecting);
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
    if (!connected)
        return;
    const QString toPeer = service.serverKeyForClientIP(kPeerAddress);

    std::unique_ptr<KLSynchronisationFenetre> fenetre;
    switch (selector & kScenario) {
    case kPeerStarts:
        break;
    case kSends:
        service.synchroniseFile(package, toPeer, true);
        break;
    case kReceives:
        service.synchroniseFile(package, toPeer, false);
        break;
    case kWindow: {
        fenetre = std::make_unique<KLSynchronisationFenetre>(service, defaults, package);
        fenetre->setUp();
        const int row = peerRow(*fenetre, toPeer);
        if (row < 0)
            return;
        fenetre->select(row);
        break;
    }
    }
    deliver(service, payloads, spool, (selector & kBare) != 0, fenetre.get(), (selector & kWindowSends) != 0,
        deadline);
    // The window goes before the service it follows.
    fenetre.reset();
}

} // namespace

int klFuzzPasse(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const Process *p = process();
    if (!p)
        return 0;
    const QString folder = KLFuzzSupport::scratchFolder() + QStringLiteral("/Passe");
    const QString package = folder + QStringLiteral("/Ici/Famille.kmw");
    if (!resetFolder(*p, folder, package))
        return 0;
    runPass(*p, KLFuzzSupport::bytes(data, size), folder, package);
    // What the pass left running elsewhere ends with it: the old copies
    // removed on the pool, the connections the peer took.
    QThreadPool::globalInstance()->waitForDone();
    p->peer->closeAll();
    return 0;
}
