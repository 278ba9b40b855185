// The synchronisation transport sending a file of 300 MB over loopback:
// a client stub to a server stub, each on its own network thread, as two
// running programs meet (the file read in chunks, framed, spooled to a new
// file at the other end and handed over), timed to the receiver's notice.
// Against a floor of a plain QTcpSocket pair in the same process doing the
// same work the plainest way: the file read in chunks of 64 KiB and written
// to the socket, the bytes read at the other end and written to a file
// (goal: at least half its rate, a time within 2 times).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchLoopback.h"
#include "support/KLBenchRunner.h"

#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "Synchronisation/PelkoNetworking/PelkoClient/PelkoClientStub.h"
#include "Synchronisation/PelkoNetworking/PelkoServerStub.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace
{

constexpr qint64 kBytes = 300LL * 1000 * 1000;
constexpr qint64 kChunk = 64 * 1024;
constexpr double kGoal = 2;

// The file sent, made once.
const QString &sentFile()
{
    static const QString path = [] {
        const QString made = QDir(KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("synchro")))
                                 .filePath(QStringLiteral("media.bin"));
        QFile file(made);
        if (!file.open(QIODevice::WriteOnly))
            klBenchFail(QStringLiteral("cannot write %1").arg(made));
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((i * 131 + i / 4099) & 0xff);
        for (qint64 written = 0; written < kBytes; written += block.size())
            file.write(block.constData(), std::min<qint64>(block.size(), kBytes - written));
        return made;
    }();
    return path;
}

// Two programs' ends of the transport, connected through the in-process
// discovery.
struct Transport : PelkoServerDelegateProtocol, PelkoClientDelegateProtocol {
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    std::unique_ptr<PelkoServerStub> server;
    std::unique_ptr<PelkoClientStub> client;
    QString serverKey;
    QString clientKey;
    QByteArray received;

    Transport()
    {
        server = std::make_unique<PelkoServerStub>(QStringLiteral("Kinloom"));
        server->setDiscoveryFactory(network->factory(QStringLiteral("Receiver")));
        server->setListenAddress(QHostAddress::LocalHost);
        server->setDelegate(this);
        client = std::make_unique<PelkoClientStub>(QStringLiteral("Kinloom"));
        client->setDiscoveryFactory(network->factory(QStringLiteral("Sender")));
        client->setDelegate(this);
        server->start();
        client->start();
        klBenchRunUntil([this] { return !serverKey.isEmpty() && !clientKey.isEmpty(); }, "the connection");
    }

    void serverAcceptedConnectionFromClient(PelkoServerStub *, const QString &key) override
    {
        clientKey = key;
    }
    void serverDidReceiveDataFromClient(PelkoServerStub *, const QByteArray &data, const QString &) override
    {
        received = data;
    }
    void didReceiveAvancementDataFromClient(quint32, quint32, const QString &) override { }
    void clientDidConnectToServer(PelkoClientStub *, const QString &key) override { serverKey = key; }
    void clientDidReceiveDataFromServer(PelkoClientStub *, const QByteArray &data, const QString &) override
    {
        QFile::remove(QString::fromUtf8(data));
    }
    void didReceiveAvancementDataFromServer(quint32, quint32, const QString &) override { }
};

Transport &transport()
{
    static Transport *made = [] {
        auto *t = new Transport;
        KLBenchEnvironment::instance().atExit([t] { delete t; });
        return t;
    }();
    return *made;
}

void timeTransport(benchmark::State &state)
{
    Transport &t = transport();
    const QString &file = sentFile();
    for (auto _ : state) {
        t.received.clear();
        const auto start = KLBenchClock::now();
        t.server->expectFileWithSizeFromClient(quint32(kBytes), t.clientKey);
        t.client->sendFileWithSizeToServer(file, quint32(kBytes), t.serverKey);
        klBenchRunUntil([&t] { return !t.received.isEmpty(); }, "the file");
        const auto end = KLBenchClock::now();
        const QString spool = QString::fromUtf8(t.received);
        if (QFileInfo(spool).size() != kBytes)
            klBenchFail(QStringLiteral("the received file has %1 bytes").arg(QFileInfo(spool).size()));
        QFile::remove(spool);
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

// A plain pair of sockets in this process.
using PlainPair = KLBenchSocketPair;

void timePlainPair(benchmark::State &state)
{
    static PlainPair pair;
    const QString &file = sentFile();
    const QString target = sentFile() + QStringLiteral(".received");
    QByteArray chunk(kChunk, Qt::Uninitialized);
    QByteArray read(1024 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        QFile in(file);
        QFile out(target);
        const auto start = KLBenchClock::now();
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            klBenchFail(QStringLiteral("cannot open the files of the plain pair"));
        qint64 sent = 0;
        qint64 got = 0;
        auto feed = [&] {
            while (sent < kBytes && pair.sender->bytesToWrite() < 256 * 1024) {
                const qint64 n = in.read(chunk.data(), std::min<qint64>(kChunk, kBytes - sent));
                pair.sender->write(chunk.constData(), n);
                sent += n;
            }
        };
        auto drain = [&] {
            qint64 n;
            while ((n = pair.receiver->read(read.data(), read.size())) > 0) {
                out.write(read.constData(), n);
                got += n;
            }
        };
        const auto written = QObject::connect(pair.sender.get(), &QTcpSocket::bytesWritten, feed);
        const auto ready = QObject::connect(pair.receiver.get(), &QTcpSocket::readyRead, drain);
        feed();
        klBenchRunUntil([&] { return got >= kBytes; }, "the plain transfer");
        out.close();
        const auto end = KLBenchClock::now();
        QObject::disconnect(written);
        QObject::disconnect(ready);
        state.SetIterationTime(klBenchSeconds(end - start));
    }
    QFile::remove(target);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);

    KLBenchPair send;
    send.title = "synchronisation transport, 300 MB over loopback";
    send.floorTitle = "plain QTcpSocket pair, same file";
    send.goal = kGoal;
    send.measure = timeTransport;
    send.floor = timePlainPair;
    send.repetitions = 3;
    send.iterations = 1;
    return klBenchRun(argc, argv, { send });
}
