// A network pass that receives the generated family file of 100,000
// persons with 5,000 media from the scripted companion over loopback: the
// service's requests one file at a time, each file spooled, gathered in the
// temporary package, the database checked (quick_check, tables, version)
// and the package put in the target's place. Against a floor of the same
// bytes through a plain QTcpSocket pair in this process, each file behind
// its length, spooled at the other end and written into a package by
// KLFileCopy (goal: within 2 times).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchLoopback.h"
#include "support/KLBenchRunner.h"
#include "support/KLScriptedPeer.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <memory>

namespace
{

constexpr int kMedia = 5000;
constexpr double kGoal = 2;
// Written both in the record of the earlier synchronisation and in the companion's answer; the two
// have to name the same file. Nothing here opens this path, the bytes come from phonePackage().
const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");

// The companion's copy: the generated file and 5,000 media of 4 to 60 KB.
const QString &phonePackage()
{
    static const QString path = [] {
        const QString made = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
        for (int i = 0; i < kMedia; ++i) {
            const QString folder = made + QStringLiteral("/Media/#%1").arg(500000 + i);
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/photo %1.jpg").arg(i));
            // Sizes run from 4,096 to 61,439 bytes in a scattered order: i = 1 gives 4,096 + 7,919
            // = 12,015, and i = 8 wraps round to 4,096 + 6,008 = 10,104. The largest product,
            // 4,999 × 7,919, still fits an int.
            QByteArray bytes(4096 + (i * 7919) % 57344, Qt::Uninitialized);
            for (qsizetype j = 0; j < bytes.size(); j += 512)
                bytes[j] = char(i + j);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                klBenchFail(QStringLiteral("cannot write a media file"));
        }
        return made;
    }();
    return path;
}

// The files of the package, the data file first, as the companion sends
// them.
QStringList filesOf(const QString &package)
{
    // Only the data file and what lies under Media are listed; anything else in the package is
    // left out. The media follow in the order the directory iterator gives, which is not sorted.
    QStringList files { KLVTL_URL::pathDatabaseFromPathFile(package) };
    QDirIterator it(package + QStringLiteral("/Media"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The service on 127.0.0.1, the companion on 127.0.0.2, connected.
struct Pass {
    // Declared first, hence destroyed last: the service and the companion, both made with
    // factories of this network, are gone before the Pass lets go of it.
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLSynchronisation> service;
    std::unique_ptr<KLScriptedPeer> peer;
    // The keys of the two directions: toService is what the companion sends to, toPeer is what the
    // service is given to reach the companion.
    QString toService;
    QString toPeer;
    QString target;
    QByteArray answer;
    // Counts the end notices, while cause keeps the value of the latest. receive() watches the
    // count, since two passes in a row may end with the same cause.
    int ended = 0;
    int cause = 0;
    QObject observer;

    // The order matters: the service publishes, the companion joins and connects, the keys are
    // read, then the target is made and recorded. Only after that can receive() run.
    Pass()
    {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("synchronet"));
        defaults = std::make_unique<KLUserDefaults>(folder + QStringLiteral("/defaults.ini"));
        KLSynchronisation::Options options;
        options.discoveryFactory = network->factory(QStringLiteral("Computer"));
        options.listenAddress = QHostAddress(QStringLiteral("127.0.0.1"));
        options.localAddress = options.listenAddress;
        // No volumes and no mount table, so that the disks of the machine do not enter a network
        // pass.
        options.volumes = [] { return QList<KLSynchroVolumes::Volume>(); };
        options.mountTable.clear();
        service = std::make_unique<KLSynchronisation>(*defaults, options);
        // The network holds one address at a time. It is the service's until the publication has
        // been seen, and becomes the companion's only then.
        network->setAddress(options.listenAddress);
        service->start();
        klBenchRunUntil(
            [this] { return !service->serverStub()->publishedName().isEmpty(); }, "the publication");
        const QHostAddress phone(QStringLiteral("127.0.0.2"));
        network->setAddress(phone);
        peer = std::make_unique<KLScriptedPeer>(network->factory(QStringLiteral("Phone")), phone);
        peer->start();
        // Both directions must be up, as both keys are read just below and are empty until then.
        klBenchRunUntil(
            [this] {
                return !peer->serverKeyAt(QStringLiteral("127.0.0.1")).isEmpty()
                    && !service->serverKeyForClientIP(QStringLiteral("127.0.0.2")).isEmpty();
            },
            "the companion's connections");
        toService = peer->serverKeyAt(QStringLiteral("127.0.0.1"));
        toPeer = service->serverKeyForClientIP(QStringLiteral("127.0.0.2"));

        // This side's copy, recorded as synchronised with the companion's.
        target = folder + QStringLiteral("/Famille.kmw");
        KLVTL_URL::createPackageAtPath(target);
        KLSynchroRecords::recordSynchronisation(*defaults, target, QStringLiteral("Phone"), kPeerPath, 0, {});
        QByteArray xml = KLScriptedPeer::message(4, { { "reponse", "3" }, { "nomFichier", kPeerPath } });
        // The description goes in just before the closing tag. sizeof counts the terminating zero,
        // so 10 - 1 = 9 bytes are stepped back: in a message of 200 bytes the insertion is at 191.
        // The message must therefore end with that tag and nothing after it. Built once here, the
        // answer costs the timed passes only its sending.
        xml.insert(xml.size() - int(sizeof("</params>") - 1),
            KLSynchroDescription::descFileForFichier(phonePackage()).value().toUtf8());
        answer = xml;
        // The handler captures this, so a Pass must stay at its address; pass() keeps it on the
        // heap.
        KLNotificationCenter::defaultCenter().addObserver(
            &observer, KLSynchroFinished, nullptr, [this](const KLNotification &notice) {
                cause = notice.userInfo.value(QStringLiteral("cause")).toInt();
                ++ended;
            });
    }
    // Runs before the members are destroyed, so a notice sent while the service shuts down no
    // longer reaches the handler.
    ~Pass() { KLNotificationCenter::defaultCenter().removeObserver(&observer); }

    // One reception, the companion answering each request.
    void receive()
    {
        const int endedBefore = ended;
        // Taken before the pass starts: requests of earlier passes remain in the list and must not
        // be answered again.
        qsizetype seen = peer->received().size();
        service->synchroniseFile(target, toPeer, false);
        const QString &phone = phonePackage();
        while (ended == endedBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // received() shares the list: no copy of what came before.
            const QList<KLScriptedPeer::Payload> payloads = peer->received();
            // seen outlives the turn of the outer loop, so each request is answered once, in order
            // of arrival, even when several come in one round of events.
            for (; seen < payloads.size(); ++seen) {
                const QVariantMap &tags = payloads[seen].tags;
                // A payload without the tag gives 0 and falls to the default, which answers
                // nothing.
                switch (tags.value(QStringLiteral("commande")).toInt()) {
                // 3 is answered with the prepared description, 6 with the data file, 7 with the
                // one media file that the request names.
                case 3:
                    peer->sendMessage(answer, toService);
                    break;
                case 6:
                    peer->sendFileAtPath(KLVTL_URL::pathDatabaseFromPathFile(phone), toService);
                    break;
                case 7:
                    // The tag's value is appended as it stands, so it has to be the file's path
                    // below Media.
                    peer->sendFileAtPath(phone + QStringLiteral("/Media/")
                            + tags.value(QStringLiteral("folderMedia")).toString(),
                        toService);
                    break;
                default:
                    break;
                }
            }
        }
        // Checked at the end of each pass, so that one which stopped early, and would look fast,
        // is not kept as a time.
        if (cause != 3)
            klBenchFail(QStringLiteral("the pass ended with cause %1").arg(cause));
    }
};

Pass &pass()
{
    // One connected pair serves all repetitions. timePass() asks for it before its loop, which
    // leaves the connection and the preparation out of the time.
    static Pass *made = [] {
        auto *p = new Pass;
        KLBenchEnvironment::instance().atExit([p] { delete p; });
        return p;
    }();
    return *made;
}

void timePass(benchmark::State &state)
{
    Pass &p = pass();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        p.receive();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// A plain pair of sockets in this process: each file goes behind a 4-byte
// length, is spooled at the other end and copied into the package.
using PlainPair = KLBenchSocketPair;

void timePlainPair(benchmark::State &state)
{
    // Connected once and reused, like the service's connection on the other side of the
    // comparison.
    static PlainPair pair;
    const QString &phone = phonePackage();
    const QStringList files = filesOf(phone);
    const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("plain"));
    const QString spool = folder + QStringLiteral("/spool");
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    QByteArray read(1024 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        const QString package = folder + QStringLiteral("/Famille.kmw");
        // The package of the previous iteration goes before the clock starts, so each one writes
        // into an empty place.
        QDir(package).removeRecursively();
        const auto start = KLBenchClock::now();
        for (const QString &file : files) {
            QFile in(file);
            QFile out(spool);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                klBenchFail(QStringLiteral("cannot open the files of the plain pair"));
            const qint64 size = in.size();
            QByteArray length(4, '\0');
            // The length takes 32 bits, so a file must stay under 4 GiB. The receiving side below
            // does not decode it: it knows the size from the source file and skips the four bytes.
            qToLittleEndian(quint32(size), length.data());
            pair.sender->write(length);
            qint64 sent = 0;
            // Counts the bytes of content received; the four of the length are the negative part.
            // An empty file thus still goes through the loop, from -4 to 0, and leaves no length
            // behind in the socket for the next file.
            qint64 got = -4;
            while (got < size) {
                // Refilled only while less than 256 KB wait, so the socket's buffer stays under
                // 320 KB (256 KB and one chunk of 64 KB) instead of taking the whole file.
                while (sent < size && pair.sender->bytesToWrite() < 256 * 1024) {
                    const qint64 n = in.read(chunk.data(), std::min<qint64>(chunk.size(), size - sent));
                    pair.sender->write(chunk.constData(), n);
                    sent += n;
                }
                // Both ends live on this thread. The flush pushes out what the system accepts now,
                // and the wait of 0 ms only polls: a longer one would hold up the sender as well.
                pair.sender->flush();
                pair.receiver->waitForReadyRead(0);
                qint64 n;
                while (got < size
                    && (n = pair.receiver->read(read.data(), std::min<qint64>(read.size(), size - got)))
                        > 0) {
                    // Drops what is left of the length. With got = -4 and n = 1,000, 4 bytes are
                    // skipped and 996 written; with n = 3, nothing is written, got becomes -1 and
                    // the next read skips one byte.
                    const qint64 skip = got < 0 ? std::min<qint64>(-got, n) : 0;
                    out.write(read.constData() + skip, n - skip);
                    got += n;
                }
                if (got < size)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            // Closed before the copy, so that the bytes still buffered in the QFile are in the
            // spool when it is read.
            out.close();
            const QString destination = package + QLatin1Char('/') + QDir(phone).relativeFilePath(file);
            QDir().mkpath(QFileInfo(destination).absolutePath());
            if (!KLFileCopy::copyReplacing(spool, destination, nullptr, KLFileCopy::Durability::Disposable))
                klBenchFail(QStringLiteral("cannot copy into the package"));
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
    QFile::remove(spool);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    // Made before the runs, so that writing the 5,000 media does not fall into a timing.
    phonePackage();

    KLBenchPair receive;
    receive.title = "network pass receiving 100k persons and 5,000 media over loopback (goal 2x)";
    receive.floorTitle = "plain QTcpSocket pair, the same files, copied in by KLFileCopy";
    receive.goal = kGoal;
    receive.measure = timePass;
    receive.floor = timePlainPair;
    receive.repetitions = 3;
    receive.iterations = 1;
    return klBenchRun(argc, argv, { receive });
}
