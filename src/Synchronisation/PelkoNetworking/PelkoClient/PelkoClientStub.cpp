/*
 * Turns services reported by a discovery browser into outgoing TCP connections and passes the
 * network events on to a delegate. A found name joins the offered list and is resolved; the
 * resolved address becomes a key in the connected map, and a socket is opened under that key. When
 * a stream ends or fails, the key leaves the map and, if the connection had opened and the service
 * is still offered, a timer starts the resolution again. Both collections are guarded by
 * m_servicesMutex, which is released before calls to the browser, the sockets or the base class.
 */
#include "Synchronisation/PelkoNetworking/PelkoClient/PelkoClientStub.h"

#include <QFile>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>

PelkoClientStub::PelkoClientStub(const QString &protocolIdentifier, QObject *parent)
    : PelkoNetworkStub(protocolIdentifier, parent)
{
}

PelkoClientStub::~PelkoClientStub()
{
    // Done here and not left to the base destructor, because by then the overrides and members of
    // this class, which the shutdown uses, would be gone.
    stopAndWait();
}

QString PelkoClientStub::serviceNameForKey(const QString &key) const
{
    QMutexLocker locker(&m_servicesMutex);
    // The key serves as its own default, so an unknown one comes back unchanged.
    return m_connectedNetServices.value(key, key);
}

QStringList PelkoClientStub::offeredNetServices() const
{
    QMutexLocker locker(&m_servicesMutex);
    return m_offeredNetServices;
}

QHash<QString, QString> PelkoClientStub::connectedNetServices() const
{
    QMutexLocker locker(&m_servicesMutex);
    return m_connectedNetServices;
}

bool PelkoClientStub::setup()
{
    if (!PelkoNetworkStub::setup())
        return false;
    m_browser = makeDiscovery();
    // With this context the slots run in the context's thread, whichever thread the browser emits
    // from. They are connected before browse() so that no early result is lost.
    QObject *context = networkContext();
    connect(m_browser.get(), &KLServiceDiscovery::serviceFound, context,
        [this](const QString &name) { serviceFound(name); });
    connect(m_browser.get(), &KLServiceDiscovery::serviceRemoved, context,
        [this](const QString &name) { serviceRemoved(name); });
    connect(m_browser.get(), &KLServiceDiscovery::serviceResolved, context,
        [this](const QString &name, const QHostAddress &address, quint16 port) {
            serviceResolved(name, address, port);
        });
    // A failed resolution is only reported; no new attempt is scheduled from here.
    connect(m_browser.get(), &KLServiceDiscovery::resolutionFailed, context,
        [this](const QString &name, const QString &message) {
            relayServiceProblem(
                QStringLiteral("The service %1 could not be resolved: %2").arg(name, message));
        });
    m_browser->browse(serviceType());
    return true;
}

void PelkoClientStub::teardown()
{
    // Null when setup() stopped at the base class's failure, before the browser was made.
    if (m_browser) {
        m_browser->stopBrowsing();
        m_browser.reset();
    }
    PelkoNetworkStub::teardown();
    QMutexLocker locker(&m_servicesMutex);
    m_connectedNetServices.clear();
}

void PelkoClientStub::serviceFound(const QString &name)
{
    {
        QMutexLocker locker(&m_servicesMutex);
        if (!m_offeredNetServices.contains(name))
            m_offeredNetServices.append(name);
    }
    // Resolved even when the name was already listed, so a repeated report gives an unreachable
    // service another try. If it is still connected at the same address and port,
    // serviceResolved() ignores the result.
    m_browser->resolve(name, 0);
}

void PelkoClientStub::serviceRemoved(const QString &name)
{
    QMutexLocker locker(&m_servicesMutex);
    m_offeredNetServices.removeAll(name);
}

void PelkoClientStub::resolveNetService(const QString &name)
{
    // The reconnect timer can fire after teardown() has released the browser or after the service
    // was withdrawn, so both are checked again here.
    if (!m_browser)
        return;
    {
        QMutexLocker locker(&m_servicesMutex);
        if (!m_offeredNetServices.contains(name))
            return;
    }
    m_browser->resolve(name, kResolveTimeoutMs);
}

void PelkoClientStub::serviceResolved(const QString &name, const QHostAddress &address, quint16 port)
{
    const QString key = keyStringFromAddress(address, port);
    if (key.isEmpty())
        return;
    {
        QMutexLocker locker(&m_servicesMutex);
        // Drops a second resolution to an address and port already in use, even under another
        // name, and a result that arrives after its service was withdrawn.
        if (m_connectedNetServices.contains(key) || !m_offeredNetServices.contains(name))
            return;
        // Entered before the connection is attempted, so a further resolution during the attempt
        // does not open a second socket.
        m_connectedNetServices.insert(key, name);
    }
    auto *socket = new QTcpSocket;
    // Binding has to come before connectToHost(). Only the address is fixed; the system picks the
    // port.
    if (!m_localAddress.isNull())
        socket->bind(m_localAddress);
    // The socket is handed over under its key before it starts connecting, so that its outcome can
    // be matched to that key.
    openNewConnection(key, socket);
    socket->connectToHost(address, port);
}

// A connection that had opened is made again a second later while its
// service is offered; one that never opened (the peer could not be
// reached) waits for the browse to report the service anew.
void PelkoClientStub::connectionGone(const QString &key, bool opened)
{
    QString name;
    {
        QMutexLocker locker(&m_servicesMutex);
        // Taken out whatever follows, so the key is free for a later connection even when no retry
        // is made. The name is empty if the key was not in the map.
        name = m_connectedNetServices.take(key);
        if (!opened || name.isEmpty() || !m_offeredNetServices.contains(name))
            return;
    }
    // Resolves afresh instead of reusing the old address, since the service may come back on
    // another port. The network context as receiver runs the call in its thread and cancels it if
    // the context is destroyed.
    QTimer::singleShot(kReconnectDelayMs, networkContext(), [this, name] { resolveNetService(name); });
}

void PelkoClientStub::streamEndEncountered(PelkoTCPConnection *connection)
{
    // Key and opened state are read before the base class handles the end of the connection, as
    // connectionGone() needs them afterwards.
    const QString key = keyForConnection(connection);
    const bool opened = connection->isOpenNotified();
    PelkoNetworkStub::streamEndEncountered(connection);
    connectionGone(key, opened);
}

void PelkoClientStub::streamErrorEncountered(
    int code, const QString &description, PelkoTCPConnection *connection)
{
    // Same order as for a normal end: an error on a connection that had opened also leads to a
    // retry.
    const QString key = keyForConnection(connection);
    const bool opened = connection->isOpenNotified();
    PelkoNetworkStub::streamErrorEncountered(code, description, connection);
    connectionGone(key, opened);
}

// --- Relays -----------------------------------------------------------------

void PelkoClientStub::networkStubDidShutDownRelayMethod()
{
    if (m_delegate)
        m_delegate->clientDidShutDown(this);
}

void PelkoClientStub::netServiceProblemRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->netServiceProblemEncounteredOnClient(
            info.value(kPelkoNetworkInfoKeyUserMessage).toString(), this);
}

void PelkoClientStub::didReceiveAvancementDataRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->didReceiveAvancementDataFromServer(
            info.value(kPelkoNetworkInfoKeyBytesAvancement).toUInt(),
            info.value(kPelkoNetworkInfoKeyBytesTotal).toUInt(),
            info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoClientStub::didReceiveDataRelayMethod(const QVariantMap &info)
{
    const QByteArray data = info.value(kPelkoNetworkInfoKeyData).toByteArray();
    if (!m_delegate) {
        qCWarning(klSynchroTransportLog,
            "Synchronisation transport: refused on the connection with %s: a payload came with no one "
            "to take it; it is deleted",
            qPrintable(info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString()));
        // The data is the path of a spool file that the delegate would have owned; with no
        // delegate, nobody else would delete it.
        QFile::remove(QString::fromUtf8(data));
        return;
    }
    m_delegate->clientDidReceiveDataFromServer(
        this, data, info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoClientStub::connectionEstablishedRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->clientDidConnectToServer(
            this, info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString());
}

void PelkoClientStub::connectionLostRelayMethod(const QVariantMap &info)
{
    if (m_delegate)
        m_delegate->clientDidDisconnectFromServer(this,
            info.value(kPelkoNetworkInfoKeyRemoteConnectionIdString).toString(),
            info.value(kPelkoNetworkInfoKeyUserMessage).toString());
}

// A closed connection reaches the delegate through the same callback as a lost one; only the user
// message can tell them apart.
void PelkoClientStub::connectionClosedRelayMethod(const QVariantMap &info)
{
    connectionLostRelayMethod(info);
}
