// The server and client stubs on their network threads, over loopback, with
// the in-process service discovery in place of the local network's.
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "Synchronisation/PelkoNetworking/PelkoClient/PelkoClientStub.h"
#include "Synchronisation/PelkoNetworking/PelkoServerStub.h"

#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// Written with the closing dot, as serviceType() gives it. The fake network lists the type of a
// published server without that dot.
const QString kType = QStringLiteral("_Kinloom._tcp.");

// The path comes as UTF-8 bytes, the form in which the stubs hand over their spool files. A file
// that cannot be opened gives empty bytes, so a comparison with the expected content fails rather
// than the test stopping.
QByteArray fileBytes(const QByteArray &path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One payload as it arrived: the key of the peer that sent it, and the content of the spool file
// rather than its path.
struct Received {
    QString key;
    QByteArray bytes;
};

// Both delegates, recording what they are told.
struct Recorder : PelkoServerDelegateProtocol, PelkoClientDelegateProtocol {
    // Both roles write to the same lists, so each side of a test needs a Recorder of its own.
    // Entries stand in the order of the callbacks and are not taken out when a peer leaves:
    // connected counts the connections ever made. The lists carry no lock, so the callbacks have
    // to come on the thread that runs the test.
    QStringList connected;
    QStringList lost;
    QStringList lostMessages;
    QList<Received> received;
    QStringList problems;
    int shutdowns = 0;

    ~Recorder() override
    {
        for (const Received &r : std::as_const(received))
            QFile::remove(r.key);
    }
    // The data is not the payload but the path of a spool file holding it. The content is read
    // first and the file removed after, since the delegate is the one that clears it away here.
    void take(const QByteArray &data, const QString &key)
    {
        received.append({ key, fileBytes(data) });
        QFile::remove(QString::fromUtf8(data));
    }

    void serverAcceptedConnectionFromClient(PelkoServerStub *, const QString &key) override
    {
        connected.append(key);
    }
    void serverDidReceiveDataFromClient(
        PelkoServerStub *, const QByteArray &data, const QString &key) override
    {
        take(data, key);
    }
    // Progress is not recorded; the tests go by finished payloads.
    void didReceiveAvancementDataFromClient(quint32, quint32, const QString &) override { }
    // Key and message are appended together, so the same index in lost and lostMessages speaks of
    // the same loss.
    void serverLostConnectionToClient(PelkoServerStub *, const QString &key, const QString &message) override
    {
        lost.append(key);
        lostMessages.append(message);
    }
    void netServiceProblemEncounteredOnServer(const QString &message, PelkoServerStub *) override
    {
        problems.append(message);
    }
    // A count rather than a flag, so that a shutdown relayed twice before the check would show.
    void serverDidShutDown(PelkoServerStub *) override { ++shutdowns; }

    // On the client's side the key is that of the server: its address and the port it listens on.
    void clientDidConnectToServer(PelkoClientStub *, const QString &key) override { connected.append(key); }
    void clientDidReceiveDataFromServer(
        PelkoClientStub *, const QByteArray &data, const QString &key) override
    {
        take(data, key);
    }
    void didReceiveAvancementDataFromServer(quint32, quint32, const QString &) override { }
    void clientDidDisconnectFromServer(PelkoClientStub *, const QString &key, const QString &message) override
    {
        lost.append(key);
        lostMessages.append(message);
    }
    void netServiceProblemEncounteredOnClient(const QString &message, PelkoClientStub *) override
    {
        problems.append(message);
    }
    void clientDidShutDown(PelkoClientStub *) override { ++shutdowns; }
};

class PelkoStubsTest : public ::testing::Test
{
protected:
    // Small chunks make even short payloads cross several of them: 5000 bytes take four full
    // chunks of 1024 and one of 904. Tests change the tuning further before they call makeServer
    // or makeClient, which hand it to the stub.
    void SetUp() override
    {
        tuning.chunkSize = 1024;
        tuning.progressIntervalMs = 0;
    }

    // Everything is set before the caller starts the stub. The delegate is a member of the fixture
    // while the stub lives in the test's body, so the recorder outlives the stub that calls it.
    std::unique_ptr<PelkoServerStub> makeServer()
    {
        auto stub = std::make_unique<PelkoServerStub>(QStringLiteral("Kinloom"));
        stub->setTuning(tuning);
        stub->setDiscoveryFactory(network->factory(QStringLiteral("Host")));
        stub->setListenAddress(QHostAddress::LocalHost);
        stub->setDelegate(&serverSide);
        return stub;
    }

    // Uses the same fake network as makeServer under another host name, which is what lets the
    // client find the server. It has nothing to listen on, so no address is set.
    std::unique_ptr<PelkoClientStub> makeClient()
    {
        auto stub = std::make_unique<PelkoClientStub>(QStringLiteral("Kinloom"));
        stub->setTuning(tuning);
        stub->setDiscoveryFactory(network->factory(QStringLiteral("Other")));
        stub->setDelegate(&clientSide);
        return stub;
    }

    // A peer that the test plays itself: a plain listening socket offered
    // on the fake network.
    void offerRawPeer()
    {
        // No port is given, so the system picks a free one and the announcement has to come after
        // listen(). A failed assertion leaves this helper and not the test that called it.
        ASSERT_TRUE(rawPeer.listen(QHostAddress::LocalHost));
        network->announce(QStringLiteral("Peer"), kType, QHostAddress::LocalHost, rawPeer.serverPort());
    }

    // Gives null when no connection comes in time, and some tests wait for just that as proof that
    // none was made. The caller takes the socket into a unique_ptr; although it is a child of
    // rawPeer, deleting it first is allowed, as a QObject leaves its parent when destroyed.
    QTcpSocket *nextRawConnection(int ms = 5000)
    {
        if (!klWaitFor([&] { return rawPeer.hasPendingConnections(); }, ms))
            return nullptr;
        return rawPeer.nextPendingConnection();
    }

    // Made anew for each test, so services announced in one are not found in the next.
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    PelkoTransportTuning tuning;
    Recorder serverSide;
    Recorder clientSide;
    QTcpServer rawPeer;
    QTemporaryDir dir;
};

TEST_F(PelkoStubsTest, IdentifierTakesTheScopePrefixAndAtMostFourteenCharacters)
{
    // These defaults are shared by the whole process, so what is set here reaches the stubs of
    // later tests unless it is removed.
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString key = QStringLiteral("kPelkoNetworkPrefScopeSpecifierKey");
    EXPECT_EQ(PelkoServerStub(QStringLiteral("Kinloom")).protocolIdentifier(), QStringLiteral("Kinloom"));
    EXPECT_EQ(PelkoClientStub(QStringLiteral("Kinloom")).serviceType(), QStringLiteral("_Kinloom._tcp."));
    // The prefix is joined with a hyphen: "abc-Kinloom" has 11 characters and stays within the
    // fourteen.
    defaults.setString(QStringLiteral("abc"), key);
    EXPECT_EQ(PelkoClientStub(QStringLiteral("Kinloom")).protocolIdentifier(), QStringLiteral("abc-Kinloom"));
    // Removed before the next stub is made: the message checked below holds the bare identifier,
    // without a prefix.
    defaults.removeObjectForKey(key);

    // Caught by hand instead of with EXPECT_THROW because the text is checked too. The constructor
    // itself throws, so no stub with a refused identifier comes into being.
    try {
        PelkoServerStub refused(QStringLiteral("FifteenLetters1"));
        FAIL() << "an identifier of 15 characters was taken";
    } catch (const PelkoInvalidArgumentException &error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
            QStringLiteral(
                "The protocol identifier plus the optional scoping prefix (\"FifteenLetters1\") exceed "
                "Bonjour's maximum allowed length of fourteen characters!"));
    }
}

TEST_F(PelkoStubsTest, StartsOnceAndPublishesThePortTheSystemChose)
{
    auto server = makeServer();
    server->start();
    // The second start is refused to the caller directly, and the first run goes on: the
    // publication is waited for afterwards.
    EXPECT_THROW(server->start(), PelkoStubAlreadyRunningException);
    // Publication happens on the network thread after start() has returned, so the name and the
    // port are read only once the name is there.
    ASSERT_TRUE(klWaitFor([&] { return !server->publishedName().isEmpty(); }));
    EXPECT_NE(server->listenPort(), 0);
    const auto services = network->services();
    ASSERT_EQ(services.size(), 1);
    EXPECT_EQ(services.first().name, QStringLiteral("Host"));
    EXPECT_EQ(services.first().type, QStringLiteral("_Kinloom._tcp"));
    EXPECT_EQ(services.first().port, server->listenPort());

    // A second program on the same network is published under another name.
    auto second = makeServer();
    second->start();
    ASSERT_TRUE(klWaitFor([&] { return !second->publishedName().isEmpty(); }));
    EXPECT_NE(second->publishedName(), server->publishedName());
}

// The client finds the published server and connects; each side names the
// other by its address and port; payloads go both ways as spool files.
TEST_F(PelkoStubsTest, ClientFindsTheServerAndPayloadsGoBothWays)
{
    auto server = makeServer();
    auto client = makeClient();
    server->start();
    client->start();
    // Each side learns of the connection through its own callback, and either may come first, so
    // both are awaited before a key is read.
    ASSERT_TRUE(
        klWaitFor([&] { return clientSide.connected.size() == 1 && serverSide.connected.size() == 1; }));
    const QString serverKey = clientSide.connected.first();
    const QString clientKey = serverSide.connected.first();
    // The client knows the server by its listening port, while the server knows the client by the
    // port the system gave that socket. The two keys of one connection therefore differ.
    EXPECT_EQ(serverKey, QStringLiteral("127.0.0.1:%1").arg(server->listenPort()));
    EXPECT_TRUE(clientKey.startsWith(QStringLiteral("127.0.0.1:")));
    EXPECT_NE(clientKey, serverKey);
    EXPECT_EQ(client->connectedServers(), QStringList { serverKey });
    EXPECT_EQ(server->connectedClients(), QStringList { clientKey });
    EXPECT_EQ(client->serviceNameForKey(serverKey), QStringLiteral("Host"));
    // A key that belongs to no known service comes back unchanged, so the caller has something to
    // show in any case.
    EXPECT_EQ(client->serviceNameForKey(QStringLiteral("10.0.0.9:7")), QStringLiteral("10.0.0.9:7"));

    client->sendBytesToServer("<message/>", serverKey);
    const QString path = dir.filePath(QStringLiteral("media.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray media(5000, 'm');
    file.write(media);
    // Closed before it is sent, so that the 5000 bytes are on disk when the stub opens the file;
    // the size announced has to match them.
    file.close();
    client->sendFileWithSizeToServer(path, quint32(media.size()), serverKey);
    server->sendBytesToClient("back", clientKey);

    ASSERT_TRUE(
        klWaitFor([&] { return serverSide.received.size() == 2 && clientSide.received.size() == 1; }));
    // Both payloads travel on one connection in the order they were handed over, so the message is
    // at index 0 and the file at index 1.
    EXPECT_EQ(serverSide.received.at(0).key, clientKey);
    EXPECT_EQ(serverSide.received.at(0).bytes, QByteArray("<message/>"));
    EXPECT_EQ(serverSide.received.at(1).bytes, media);
    EXPECT_EQ(clientSide.received.at(0).key, serverKey);
    EXPECT_EQ(clientSide.received.at(0).bytes, QByteArray("back"));
}

// A file over the frame bound passes when the receiver asked for it at that
// size, from the peer's address; the same file unasked ends the connection.
TEST_F(PelkoStubsTest, AFileOverTheBoundPassesOnlyWhenAskedOfThatPeer)
{
    // Set before the stubs are made, since makeServer and makeClient pass the tuning on. The file
    // of 6000 bytes is over this bound, the text messages of the other tests would not be.
    tuning.largestFrame = 4096;
    auto server = makeServer();
    auto client = makeClient();
    server->start();
    client->start();
    ASSERT_TRUE(
        klWaitFor([&] { return clientSide.connected.size() == 1 && serverSide.connected.size() == 1; }));
    const QString serverKey = clientSide.connected.first();
    const QString path = dir.filePath(QStringLiteral("Family.kinloom"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray data(6000, 'd');
    file.write(data);
    file.close();

    // The request names the peer by address alone, without the port that the keys carry. It is
    // made before the file is sent, because the frame is judged when it reaches the server.
    server->expectFileWithSizeFromClient(6000, QStringLiteral("127.0.0.1"));
    client->sendFileWithSizeToServer(path, 6000, serverKey);
    ASSERT_TRUE(klWaitFor([&] { return serverSide.received.size() == 1; }));
    EXPECT_EQ(serverSide.received.first().bytes, data);

    // The request was used up by the first file: one request lets one file through. The second is
    // a frame over the bound like any other and costs the connection.
    client->sendFileWithSizeToServer(path, 6000, serverKey);
    ASSERT_TRUE(klWaitFor([&] { return serverSide.lost.size() == 1; }));
    EXPECT_TRUE(serverSide.lostMessages.first().contains(QStringLiteral("6000 bytes was not asked for")))
        << serverSide.lostMessages.first().toStdString();
    EXPECT_EQ(serverSide.received.size(), 1);
}

TEST_F(PelkoStubsTest, AServiceFoundTwiceGetsOneConnection)
{
    offerRawPeer();
    // The same name, type and port as in offerRawPeer, so the client hears of one service twice.
    network->announce(QStringLiteral("Peer"), kType, QHostAddress::LocalHost, rawPeer.serverPort());
    auto client = makeClient();
    client->start();
    std::unique_ptr<QTcpSocket> first(nextRawConnection());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(klWaitFor([&] { return clientSide.connected.size() == 1; }));
    // Here null is the wanted result. The first connection is already reported, so a second one
    // for the repeated announcement would show up during this wait.
    EXPECT_EQ(nextRawConnection(300), nullptr);
    EXPECT_EQ(client->connectedServers().size(), 1);
}

// A lost connection to a service still offered is made again a second
// later; once the service is withdrawn, it is not.
TEST_F(PelkoStubsTest, ReconnectsAfterALossWhileTheServiceIsOffered)
{
    offerRawPeer();
    auto client = makeClient();
    client->start();
    std::unique_ptr<QTcpSocket> first(nextRawConnection());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(klWaitFor([&] { return clientSide.connected.size() == 1; }));
    const QString key = clientSide.connected.first();

    // The peer closes, so the client sees the end of the stream rather than an error, and the
    // message checked below says so.
    first->close();
    ASSERT_TRUE(klWaitFor([&] { return clientSide.lost.size() == 1; }));
    EXPECT_EQ(clientSide.lost.first(), key);
    EXPECT_EQ(clientSide.lostMessages.first(),
        QStringLiteral("Stream end event encountered on stream to %1! Closing connection.").arg(key));
    EXPECT_TRUE(client->connectedServers().isEmpty());
    // The default wait of five seconds leaves room for the delay before the client connects again.
    std::unique_ptr<QTcpSocket> second(nextRawConnection());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(klWaitFor([&] { return clientSide.connected.size() == 2; }));

    network->withdraw(QStringLiteral("Peer"));
    // The client must have noticed the withdrawal before the connection is closed. Otherwise it
    // would still count the service as offered and connect again, and the last check would fail.
    ASSERT_TRUE(klWaitFor([&] { return client->offeredNetServices().isEmpty(); }));
    second->close();
    ASSERT_TRUE(klWaitFor([&] { return clientSide.lost.size() == 2; }));
    // Waits twice the delay, so that an attempt already planned would have had time to arrive.
    EXPECT_EQ(nextRawConnection(2 * PelkoClientStub::kReconnectDelayMs), nullptr);
    EXPECT_TRUE(client->connectedNetServices().isEmpty());
}

// A send to a connection that is gone is dropped and logged on the main
// thread; the network thread goes on with the others.
TEST_F(PelkoStubsTest, ASendToAGoneConnectionIsLoggedAndTheThreadGoesOn)
{
    offerRawPeer();
    auto client = makeClient();
    QStringList problems;
    QObject::connect(client.get(), &PelkoNetworkStub::networkThreadProblem,
        [&problems](const QString &text) { problems.append(text); });
    client->start();
    std::unique_ptr<QTcpSocket> peer(nextRawConnection());
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(klWaitFor([&] { return clientSide.connected.size() == 1; }));

    // The order matters: the send that fails goes first, so the arrival of the second shows that
    // the thread went on after the failure.
    client->sendBytesToServer("lost", QStringLiteral("10.1.2.3:4"));
    client->sendBytesToServer("kept", clientSide.connected.first());
    ASSERT_TRUE(klWaitFor([&] { return problems.size() == 1; }));
    EXPECT_EQ(problems.first(), QStringLiteral("No connection found for id 10.1.2.3:4"));
    QByteArray read;
    // The bytes may come in parts, so they are added up from one poll to the next. Eight are
    // expected: the 4-byte length and the four letters of "kept".
    ASSERT_TRUE(klWaitFor([&] {
        read += peer->readAll();
        return read.size() >= 8;
    }));
    EXPECT_EQ(read.mid(4, 4), QByteArray("kept"));
}

// Peers from one address on different ports are told apart; a ninth at a
// time is refused.
TEST_F(PelkoStubsTest, ServerTakesAtMostEightPeersEachUnderItsOwnKey)
{
    auto server = makeServer();
    server->start();
    ASSERT_TRUE(klWaitFor([&] { return server->isListening(); }));
    // Holds the sockets for the length of the test; a socket destroyed early would free its place
    // on the server.
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < 8; ++i) {
        peers.push_back(std::make_unique<QTcpSocket>());
        peers.back()->connectToHost(QHostAddress::LocalHost, server->listenPort());
    }
    ASSERT_TRUE(klWaitFor([&] { return serverSide.connected.size() == 8; }));
    // A set drops repeated keys, so a size of 8 shows that the port tells apart peers that share
    // one address.
    EXPECT_EQ(QSet<QString>(serverSide.connected.begin(), serverSide.connected.end()).size(), 8);
    for (const auto &peer : peers)
        EXPECT_TRUE(serverSide.connected.contains(QStringLiteral("127.0.0.1:%1").arg(peer->localPort())));

    QTcpSocket ninth;
    ninth.connectToHost(QHostAddress::LocalHost, server->listenPort());
    // The socket leaves the unconnected state as soon as connectToHost is called, so finding it
    // unconnected again means that the attempt has ended.
    ASSERT_TRUE(klWaitFor([&] { return ninth.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(server->connectedClients().size(), 8);

    // One leaves: a new one is taken.
    peers.front()->close();
    // The server has to notice the departure before the next peer tries; until then the place
    // still counts as taken and the newcomer would be refused.
    ASSERT_TRUE(klWaitFor([&] { return serverSide.lost.size() == 1; }));
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, server->listenPort());
    // Nine connections made over time, not at once: the list keeps the peer that left.
    ASSERT_TRUE(klWaitFor([&] { return serverSide.connected.size() == 9; }));
}

TEST_F(PelkoStubsTest, ServerListensWithoutDiscoveryAndRelaysTheProblem)
{
    // Set before the start, as the server publishes itself while starting.
    network->setPublicationFails(true);
    auto server = makeServer();
    server->start();
    ASSERT_TRUE(klWaitFor([&] { return serverSide.problems.size() == 1; }));
    EXPECT_TRUE(serverSide.problems.first().startsWith(QStringLiteral("Our Netservice did not publish.")));
    EXPECT_TRUE(network->services().isEmpty());
    // The failure concerns the discovery alone. A peer that knows the port can still connect.
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server->listenPort());
    ASSERT_TRUE(klWaitFor([&] { return serverSide.connected.size() == 1; }));
}

// Stopping closes every connection without a loss relay, then relays the
// shutdown; the peer sees its connection end.
TEST_F(PelkoStubsTest, StopClosesConnectionsWithoutLossRelaysAndRelaysTheShutdown)
{
    auto server = makeServer();
    auto client = makeClient();
    server->start();
    client->start();
    ASSERT_TRUE(
        klWaitFor([&] { return clientSide.connected.size() == 1 && serverSide.connected.size() == 1; }));

    client->stop();
    // stop() is followed by waiting, as the closing is done on the network thread and the shutdown
    // is relayed afterwards.
    ASSERT_TRUE(klWaitFor([&] { return clientSide.shutdowns == 1; }));
    EXPECT_TRUE(klWaitFor([&] { return !client->isRunning(); }));
    // Checked after the shutdown relay, which comes last, so a loss relayed during the closing
    // would already be in the list.
    EXPECT_TRUE(clientSide.lost.isEmpty());
    // The server did not stop, so for it the end of the connection is an ordinary loss and is
    // relayed as one.
    ASSERT_TRUE(klWaitFor([&] { return serverSide.lost.size() == 1; }));

    server->stop();
    ASSERT_TRUE(klWaitFor([&] { return serverSide.shutdowns == 1; }));
    // Stopping also takes the service off the network, so clients no longer find a server that is
    // gone.
    EXPECT_TRUE(network->services().isEmpty());
}

// A stop while a connection still has bytes to write (its peer reads
// slowly) closes that connection too: the peer, reading on, comes to its
// end, where a socket left closing on the ended thread would hold it open.
TEST_F(PelkoStubsTest, AStopWhileBytesWaitToGoClosesTheConnection)
{
    offerRawPeer();
    auto client = makeClient();
    client->start();
    std::unique_ptr<QTcpSocket> peer(nextRawConnection());
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(klWaitFor([&] { return clientSide.connected.size() == 1; }));
    // The peer takes little at a time: what is sent fills the way and waits.
    peer->setReadBufferSize(1024);
    // Far more than the peer's small buffer and the system's socket buffers take, so most of it is
    // still waiting in the client when the stop comes.
    const QByteArray payload(32 * 1024 * 1024, 'w');
    client->sendBytesToServer(payload, clientSide.connected.first());
    // Waits for the first bytes, so that the stop falls in the middle of the writing and not
    // before it.
    qint64 read = 0;
    ASSERT_TRUE(klWaitFor([&] {
        read += peer->readAll().size();
        return read > 0;
    }));

    client->stopAndWait();
    // A size of 0 means no limit in Qt: from here the peer reads on freely, and whatever keeps it
    // from the end is not its own slowness.
    peer->setReadBufferSize(0);
    EXPECT_TRUE(klWaitFor(
        [&] {
            read += peer->readAll().size();
            return peer->state() == QAbstractSocket::UnconnectedState;
        },
        10000))
        << read << " bytes read";
    // The whole frame would be the payload and its 4-byte length. Fewer bytes show that the stop
    // really cut a write and did not wait for it to finish.
    EXPECT_LT(read, qint64(payload.size()) + 4);
}

// --- Silent peers ---------------------------------------------------------------

QByteArray rawHeader(quint32 length)
{
    // The length that opens each frame, in little-endian order whatever the machine: 100 becomes
    // 64 00 00 00 in hexadecimal. A length of 0 makes a frame without payload, which serves as the
    // keepalive. The array may start uninitialised because the next line fills its four bytes.
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(length, bytes.data());
    return bytes;
}

class PelkoSilentPeersTest : public PelkoStubsTest
{
protected:
    // The short limit is set in this class and not in the base, so that the slower tests above do
    // not lose a connection to it.
    void SetUp() override
    {
        PelkoStubsTest::SetUp();
        tuning.silentPeerLimitMs = 800;
    }

    // A raw peer connected to the server and known to it.
    std::unique_ptr<QTcpSocket> connectRaw(PelkoServerStub &server)
    {
        const qsizetype before = serverSide.connected.size();
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server.listenPort());
        EXPECT_TRUE(klWaitFor([&] { return serverSide.connected.size() == before + 1; }));
        return socket;
    }

    // The key under which the server knows this socket. It has to be asked for while the socket is
    // connected, because Qt resets the local port when the connection closes.
    static QString keyOf(const QTcpSocket &socket)
    {
        return QStringLiteral("127.0.0.1:%1").arg(socket.localPort());
    }

    static bool closed(const QTcpSocket &socket)
    {
        return socket.state() == QAbstractSocket::UnconnectedState;
    }
};

// Eight peers that connect and say nothing hold every place; past the limit
// they are closed, each loss relayed, and a new peer gets in.
TEST_F(PelkoSilentPeersTest, EightSilentPeersAreClosedAfterTheLimitAndANinthGetsIn)
{
    auto server = makeServer();
    server->start();
    ASSERT_TRUE(klWaitFor([&] { return server->isListening(); }));
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    QStringList keys;
    for (int i = 0; i < 8; ++i) {
        silent.push_back(connectRaw(*server));
        // Taken now, while the socket is open; after the closing below the port could not be read
        // from it any more.
        keys.append(keyOf(*silent.back()));
    }
    ASSERT_EQ(server->connectedClients().size(), 8);
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, server->listenPort());
    ASSERT_TRUE(klWaitFor([&] { return closed(refused); })) << "a ninth is refused while eight are held";

    // Allows ten times the limit, 8 seconds, so a slow machine does not fail the test. What is
    // checked is that the closing comes, not the exact moment.
    ASSERT_TRUE(klWaitFor(
        [&] { return std::all_of(silent.begin(), silent.end(), [](const auto &s) { return closed(*s); }); },
        10 * tuning.silentPeerLimitMs));
    // The sockets may see their end before the relays have arrived here, so the relays are awaited
    // separately.
    ASSERT_TRUE(klWaitFor([&] { return serverSide.lost.size() == 8; }));
    for (const QString &key : std::as_const(keys))
        EXPECT_TRUE(serverSide.lost.contains(key)) << key.toStdString();
    EXPECT_TRUE(serverSide.lostMessages.first().contains(QStringLiteral("No frame came from the peer")))
        << serverSide.lostMessages.first().toStdString();
    EXPECT_TRUE(server->connectedClients().isEmpty());

    // The places are free again: the new peer is the one client left in the server's list.
    auto late = connectRaw(*server);
    EXPECT_EQ(server->connectedClients(), QStringList { keyOf(*late) });
}

// A live peer that only sends its keepalives keeps its connection; one that
// stops halfway through a header, or says nothing, loses it. A payload that
// keeps coming is not cut, however long it takes.
TEST_F(PelkoSilentPeersTest, KeepalivesAndAFlowingPayloadKeepAConnectionAHalfHeaderDoesNot)
{
    // Equal to what the slow peer sends at each beat, so each beat brings one full step of
    // payload.
    tuning.payloadLifeStep = 1024;
    auto server = makeServer();
    server->start();
    ASSERT_TRUE(klWaitFor([&] { return server->isListening(); }));
    auto live = connectRaw(*server);
    auto slow = connectRaw(*server);
    auto silent = connectRaw(*server);
    auto half = connectRaw(*server);
    const QString liveKey = keyOf(*live), slowKey = keyOf(*slow), silentKey = keyOf(*silent),
                  halfKey = keyOf(*half);
    // Two of the four bytes of a header. Bytes did arrive, but no frame, so this peer must be
    // closed like the silent one.
    half->write(rawHeader(100).left(2));

    // Every 150 ms: a keepalive from the live peer, 1 KiB more of a 16 KiB
    // payload from the slow one (2.4 s in all, three times the limit).
    const QByteArray payload(16 * 1024, 'p');
    qsizetype sent = 0;
    // The full length is announced at once and the payload follows in 16 beats, so the server sees
    // a single frame that takes longer than the limit.
    slow->write(rawHeader(quint32(payload.size())));
    QTimer beat;
    // Runs in the event loop while klWaitFor waits. The timer is declared after the sockets and so
    // is destroyed before them, and cannot fire on a socket that is gone.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        live->write(rawHeader(0));
        if (sent < payload.size()) {
            slow->write(payload.mid(sent, 1024));
            sent += 1024;
        }
    });
    beat.start(150);

    ASSERT_TRUE(klWaitFor([&] { return closed(*silent) && closed(*half); }, 10 * tuning.silentPeerLimitMs));
    ASSERT_TRUE(klWaitFor([&] { return serverSide.received.size() == 1; }, 10000));
    EXPECT_EQ(serverSide.received.first().key, slowKey);
    EXPECT_EQ(serverSide.received.first().bytes, payload);
    // Here the wait is expected to run out: for another 1600 ms, twice the limit, keepalives alone
    // have to hold the connection open.
    EXPECT_FALSE(klWaitFor([&] { return closed(*live); }, 2 * tuning.silentPeerLimitMs));
    EXPECT_TRUE(server->connectedClients().contains(liveKey));
    ASSERT_TRUE(
        klWaitFor([&] { return serverSide.lost.contains(halfKey) && serverSide.lost.contains(silentKey); }));
    EXPECT_FALSE(serverSide.lost.contains(liveKey));
}

// --- The transport's log of refusals -------------------------------------------------

// The warnings of the transport's category logged while it lives; the
// handler before it comes back when it goes.
class TransportLog
{
public:
    // The handler before it is kept in a static, so no more than one of these may live at a time:
    // a second would store this class's own handler as the one to put back.
    TransportLog() { s_previous = qInstallMessageHandler(&TransportLog::handle); }
    ~TransportLog()
    {
        // The handler is put back first and the lines cleared after, so that the next instance
        // starts empty.
        qInstallMessageHandler(s_previous);
        QMutexLocker locker(&s_mutex);
        s_lines.clear();
    }
    TransportLog(const TransportLog &) = delete;
    TransportLog &operator=(const TransportLog &) = delete;

    QStringList containing(const QString &text) const
    {
        QMutexLocker locker(&s_mutex);
        return s_lines.filter(text);
    }

private:
    // Qt takes a plain function here, which is why the state is static. Warnings can come from the
    // stubs' network threads while the test reads, hence the mutex. Nothing is passed on to the
    // handler before it, so other messages are silent while this one is installed.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtWarningMsg || qstrcmp(context.category, "kinloom.synchronisation.transport") != 0)
            return;
        QMutexLocker locker(&s_mutex);
        s_lines << message;
    }
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

// Each frame or connection the transport refuses or drops is logged, in the
// transport's category, with the peer's key and the reason.
TEST_F(PelkoSilentPeersTest, EachRefusalIsLoggedWithThePeerAndTheReason)
{
    // One way to be refused: what the peer or the server does, and the reason that has to appear
    // in the log. An empty answer from act means that the log names the raw socket itself.
    struct Case {
        const char *what;
        // Acts as the raw peer `socket` (or as the server towards it);
        // answers the key the log must name, when it is not the socket's.
        std::function<QString(PelkoServerStub &, QTcpSocket &socket)> act;
        const char *reason;
    };
    // Keeps the sockets of the last case open after act has returned; they would free their places
    // on the server if they were destroyed there.
    std::vector<std::unique_ptr<QTcpSocket>> extra;
    const QString shortFile = dir.filePath(QStringLiteral("short.jpg"));
    {
        QFile file(shortFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 's'));
    }
    const Case cases[] = {
        { "a frame over the bound, not asked for",
            [](PelkoServerStub &, QTcpSocket &socket) {
                // The header alone decides: 5000 is over the bound of 4096, although just ten
                // bytes of the payload are ever sent.
                socket.write(rawHeader(5000) + QByteArray(10, 'x'));
                return QString();
            },
            "a frame of 5000 bytes was not asked for and is over the bound of 4096 bytes" },
        { "a payload cut by the end of the connection",
            [](PelkoServerStub &, QTcpSocket &socket) {
                socket.write(rawHeader(100) + QByteArray(10, 'x'));
                // Qt writes out what is pending before it closes, so the server receives the
                // header and the ten bytes and then the end.
                socket.disconnectFromHost();
                return QString();
            },
            "a frame of 100 bytes was cut by the end of the connection after 10 bytes" },
        { "a header cut by the end of the connection",
            [](PelkoServerStub &, QTcpSocket &socket) {
                socket.write(rawHeader(100).left(3));
                socket.disconnectFromHost();
                return QString();
            },
            "a frame header was cut by the end of the connection after 3 of its 4 bytes" },
        { "a peer that sends nothing", [](PelkoServerStub &, QTcpSocket &) { return QString(); },
            "no frame came for 800 ms; the connection is closed" },
        { "a file to send shorter than its announced size",
            [this, &shortFile](PelkoServerStub &server, QTcpSocket &) {
                // connectRaw waited for the relay, so the last key is that of this case's socket.
                // The file holds 100 bytes against the 5000 announced.
                server.sendFileWithSizeToClient(shortFile, 5000, serverSide.connected.last());
                return QString();
            },
            "gave fewer bytes than the 5000 announced" },
        { "a peer over the limit of places",
            [this, &extra](PelkoServerStub &server, QTcpSocket &) {
                // Starts at 1 because the socket of the loop already has a place: with a limit of
                // 8, seven more fill the server.
                for (int i = 1; i < tuning.maxInboundConnections; ++i)
                    extra.push_back(connectRaw(server));
                auto refused = std::make_unique<QTcpSocket>();
                QString key;
                // The key is taken at the moment of connecting. The server closes this socket soon
                // after, and then its local port can no longer be read.
                QObject::connect(refused.get(), &QTcpSocket::connected,
                    [&key, socket = refused.get()] { key = keyOf(*socket); });
                refused->connectToHost(QHostAddress::LocalHost, server.listenPort());
                EXPECT_TRUE(klWaitFor([&] { return !key.isEmpty() && closed(*refused); }));
                extra.push_back(std::move(refused));
                return key;
            },
            "the new connection is closed: 8 peers are connected already" },
    };
    // Set before the loop makes its servers; with it the 5000 bytes of the first case are over the
    // bound.
    tuning.largestFrame = 4096;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the server, so it is installed before the network thread runs and is
        // still there when the server is taken down.
        TransportLog log;
        auto server = makeServer();
        server->start();
        ASSERT_TRUE(klWaitFor([&] { return server->isListening(); }));
        auto socket = connectRaw(*server);
        QString key = keyOf(*socket);
        // For a peer refused at the door the log must name that peer, so the key given back by act
        // takes the place of the first socket's.
        const QString other = c.act(*server, *socket);
        if (!other.isEmpty())
            key = other;
        const QString reason = QString::fromUtf8(c.reason);
        // The line is written from the server's side in its own time, so it is awaited rather than
        // read directly after the action.
        ASSERT_TRUE(klWaitFor([&] { return !log.containing(reason).isEmpty(); }));
        const QString line = log.containing(reason).first();
        EXPECT_TRUE(line.contains(key)) << line.toStdString() << " does not name " << key.toStdString();
        // The server goes first, so that closing the extra sockets and clearing the lists do not
        // lead to further relays in the next case.
        server.reset();
        extra.clear();
        serverSide.connected.clear();
        serverSide.lost.clear();
    }
}

} // namespace

namespace
{

// The system's discovery: with the avahi daemon, a server is published
// and a client finds it and connects; without one, the server listens all
// the same and the problem is relayed.
TEST(PelkoSystemDiscoveryTest, PublishesThroughTheDaemonOrListensWithoutIt)
{
    // Declared before the stubs and so destroyed after them: the delegates stay valid for as long
    // as a stub may call them.
    Recorder serverSide;
    Recorder clientSide;
    // No discovery factory is set, so the stub uses the system's. The identifier differs from the
    // other tests' "Kinloom", which keeps the two kinds of service apart on a real network.
    PelkoServerStub server(QStringLiteral("KinloomTest"));
    server.setDelegate(&serverSide);
    PelkoClientStub client(QStringLiteral("KinloomTest"));
    client.setDelegate(&clientSide);
    server.start();
    client.start();
    // Waits for whichever comes first, the published name or the problem, since the machine that
    // runs the test may or may not have the daemon.
    ASSERT_TRUE(
        klWaitFor([&] { return !serverSide.problems.isEmpty() || !server.publishedName().isEmpty(); }));
    ASSERT_TRUE(server.isListening());
    EXPECT_NE(server.listenPort(), 0);
    // Without the daemon the test ends here: the server listens and has reported the problem, and
    // the client has nothing to find.
    if (!serverSide.problems.isEmpty()) {
        EXPECT_TRUE(serverSide.problems.first().startsWith(QStringLiteral("Our Netservice did not publish.")))
            << serverSide.problems.first().toStdString();
        EXPECT_TRUE(client.offeredNetServices().isEmpty());
        return;
    }
    // Looks for this server's name and not for a count, as other hosts on the network could offer
    // the same type.
    ASSERT_TRUE(
        klWaitFor([&] { return client.offeredNetServices().contains(server.publishedName()); }, 10000));
    // The address through which the client arrives depends on the machine, so the connection is
    // recognised by the port alone.
    const QString port = QStringLiteral(":%1").arg(server.listenPort());
    ASSERT_TRUE(klWaitFor([&] { return !clientSide.connected.filter(port).isEmpty(); }, 10000));
    EXPECT_EQ(client.serviceNameForKey(clientSide.connected.filter(port).first()), server.publishedName());

    // A second program of the same host is renamed.
    Recorder secondSide;
    // Same identifier on the same host, so the names collide and the daemon's answer leads to
    // another one, as the fake network does in the tests above.
    PelkoServerStub second(QStringLiteral("KinloomTest"));
    second.setDelegate(&secondSide);
    second.start();
    ASSERT_TRUE(klWaitFor([&] { return !second.publishedName().isEmpty(); }, 10000));
    EXPECT_NE(second.publishedName(), server.publishedName());
}

} // namespace
