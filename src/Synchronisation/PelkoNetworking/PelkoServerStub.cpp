/*
 * Accepts peers on a listening TCP socket, announces the port on the local network and hands what
 * happens to a delegate. setup and teardown run on the network thread, where the listener and the
 * discovery object live; the relay methods run on the stub's own thread, unpack the map and call
 * the delegate. The port, the listening flag and the published name cross between the threads, the
 * first two as atomics and the name under m_nameMutex.
 */
#include "Synchronisation/PelkoNetworking/PelkoServerStub.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtDebug>

PelkoServerStub::PelkoServerStub(const QString &protocolIdentifier, quint16 port, QObject *parent)
    : PelkoNetworkStub(protocolIdentifier, parent)
    , m_listenPort(port)
{
}

// Left to the base destructor, the end of the thread would reach the base teardown, and the
// listener and discovery object would not be released on their own thread.
PelkoServerStub::~PelkoServerStub()
{
    // The network thread ends while this stub's own teardown can still run.
    stopAndWait();
}

QString PelkoServerStub::publishedName() const
{
    QMutexLocker locker(&m_nameMutex);
    return m_publishedName;
}

bool PelkoServerStub::setup()
{
    if (!PelkoNetworkStub::setup())
        return false;
    m_listenSocket = new QTcpServer(networkContext());
    // Peers wait in the system's queue while eight are served.
    if (!m_listenSocket->listen(m_listenAddress, m_listenPort.load())) {
        reportProblem(QStringLiteral("The synchronisation server could not listen: %1")
                          .arg(m_listenSocket->errorString()));
        delete m_listenSocket;
        m_listenSocket = nullptr;
        return false;
    }
    // The bound port is stored before the flag, so whoever sees isListening true reads the real
    // port.
    m_listenPort.store(m_listenSocket->serverPort());
    m_listening.store(true);
    connect(
        m_listenSocket, &QTcpServer::newConnection, networkContext(), [this] { acceptPendingConnections(); });

    m_netService = makeDiscovery();
    // Both signals are connected before publish, so an early answer is not missed. setup does not
    // wait for the outcome: the server listens either way.
    connect(
        m_netService.get(), &KLServiceDiscovery::published, networkContext(), [this](const QString &name) {
            {
                QMutexLocker locker(&m_nameMutex);
                m_publishedName = name;
            }
            qCInfo(klSynchroTransportLog, "Netservice has been published.");
        });
    connect(m_netService.get(), &KLServiceDiscovery::publicationProblem, networkContext(),
        [this](const QString &message) { relayServiceProblem(message); });
    m_netService->publish(serviceType(), m_listenPort.load());
    return true;
}

void PelkoServerStub::acceptPendingConnections()
{
    while (m_listenSocket && m_listenSocket->hasPendingConnections()) {
        QTcpSocket *socket = m_listenSocket->nextPendingConnection();
        // Qt makes the socket a child of the listener; detached, it survives the deletion of the
        // listener in teardown.
        socket->setParent(nullptr);
        const QString key = keyStringFromAddress(socket->peerAddress(), socket->peerPort());
        QString refusal;
        // openNewConnection enters a peer in the table at once, so the count grows within this
        // loop: with a limit of 8 and seven connected, three waiting peers give one accepted and
        // two refused.
        if (key.isEmpty())
            refusal = QStringLiteral("the new connection is closed: the peer's address (%1) is not IPv4")
                          .arg(socket->peerAddress().toString());
        else if (activeConnections().size() >= tuning().maxInboundConnections)
            refusal = QStringLiteral("the new connection is closed: %1 peers are connected already")
                          .arg(tuning().maxInboundConnections);
        if (!refusal.isEmpty()) {
            reportRefusal(key, refusal);
            socket->abort();
            delete socket;
            continue;
        }
        openNewConnection(key, socket);
    }
}

void PelkoServerStub::teardown()
{
    // Publication ends first, then listening, then the base closes the connections. This also runs
    // after a failed listen, hence the null check.
    if (m_netService) {
        m_netService->unpublish();
        m_netService.reset();
    }
    delete m_listenSocket;
    m_listenSocket = nullptr;
    m_listening.store(false);
    PelkoNetworkStub::teardown();
}

// --- Relays -----------------------------------------------------------------

void PelkoServerStub::networkStubDidShutDownRelayMethod()
{
    // m_delegate has no lock: it is read on the stub's thread, so it should be set there too.
    if (m_delegate)
        m_delegate->serverDidShutDown(this);
}

void PelkoServerStub::netServiceProblemRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->netServiceProblemEncounteredOnServer(
            info.value(kPelkoNetworkInfoKeyUserMessage).toString(), this);
}

void PelkoServerStub::didReceiveAvancementDataRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->didReceiveAvancementDataFromClient(
            info.value(kPelkoNetworkInfoKeyBytesAvancement).toUInt(),
            info.value(kPelkoNetworkInfoKeyBytesTotal).toUInt(),
            info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoServerStub::didReceiveDataRelayMethod(const QVariantMap &info)
{
    const QByteArray data = info.value(kPelkoNetworkInfoKeyData).toByteArray();
    if (!m_delegate) {
        qCWarning(klSynchroTransportLog,
            "Synchronisation transport: refused on the connection with %s: a payload came with no one "
            "to take it; it is deleted",
            qPrintable(info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString()));
        QFile::remove(QString::fromUtf8(data));
        return;
    }
    m_delegate->serverDidReceiveDataFromClient(
        this, data, info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoServerStub::connectionEstablishedRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->serverAcceptedConnectionFromClient(
            this, info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoServerStub::connectionLostRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->serverLostConnectionToClient(this,
            info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString(),
            info.value(kPelkoNetworkInfoKeyUserMessage).toString());
}

void PelkoServerStub::connectionClosedRelayMethod(const QVariantMap &info)
{
    // An orderly end and an error reach the delegate by the same call; the message tells them
    // apart. Neither comes for peers closed by stop.
    connectionLostRelayMethod(info);
}
