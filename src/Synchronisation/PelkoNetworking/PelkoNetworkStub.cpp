/*
 * Runs a network thread of its own and moves work and news between it and the thread that made the
 * stub. Calls from outside go through runOnNetworkThread as queued work; the connections call back
 * on the network thread, and relay or reportProblem queues the news to the stub's own thread.
 * m_connections and m_expectedPayloads are used from both sides under m_lock, which is recursive
 * because acceptsLargePayload calls keyForConnection while holding it. start comes first, with
 * setup as the first queued work, and networkThreadEnd closes the connections before the event
 * loop quits.
 */
#include "Synchronisation/PelkoNetworking/PelkoNetworkStub.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>
#include <QtDebug>

namespace
{

// An empty setting leaves the identifier as it is; otherwise the prefix and a hyphen go in front,
// so "ab" and "sync" give "ab-sync".
QString scopedIdentifier(const QString &identifier)
{
    const QString prefix = KLUserDefaults::standardUserDefaults().stringForKey(
        QStringLiteral("kPelkoNetworkPrefScopeSpecifierKey"));
    return prefix.isEmpty() ? identifier : prefix + QStringLiteral("-%1").arg(identifier);
}

} // namespace

PelkoNetworkStub::PelkoNetworkStub(const QString &protocolIdentifier, QObject *parent)
    : QObject(parent)
    , m_protocolIdentifier(scopedIdentifier(protocolIdentifier))
{
    // The hyphen counts too: a prefix of 3 and an identifier of 10 make 14 and pass, while a
    // prefix of 4 makes 15 and throws. No thread exists yet, so a throw leaves nothing to stop.
    if (m_protocolIdentifier.size() > 14)
        throw PelkoInvalidArgumentException(QStringLiteral(
            "The protocol identifier plus the optional scoping prefix (\"%1\") exceed Bonjour's "
            "maximum allowed length of fourteen characters!")
                                                .arg(m_protocolIdentifier)
                                                .toStdString());
}

PelkoNetworkStub::~PelkoNetworkStub()
{
    // The thread must have ended before the context is deleted from this one. Relays still queued
    // to the stub, the shutdown notice among them, are discarded with it.
    stopAndWait();
    delete m_context;
}

QString PelkoNetworkStub::serviceType() const
{
    return QStringLiteral("_%1._tcp.").arg(m_protocolIdentifier);
}

std::unique_ptr<KLServiceDiscovery> PelkoNetworkStub::makeDiscovery() const
{
    return m_discoveryFactory ? m_discoveryFactory() : klMakeSystemServiceDiscovery();
}

// --- Life -------------------------------------------------------------------

void PelkoNetworkStub::start()
{
    if (isRunning())
        throw PelkoStubAlreadyRunningException(
            "The client stub had already been started before and cannot be started twice.");
    // stopAndWait leaves the thread object in place, so a start after a stop ends here with a
    // warning and no exception.
    if (m_networkThread) {
        qCWarning(klSynchroTransportLog, "Network thread not released properly");
        return;
    }
    m_networkThread = std::make_unique<QThread>();
    m_networkThread->setObjectName(QStringLiteral("Pelko ") + m_protocolIdentifier);
    // The context has no parent, since Qt does not move an object that has one to another thread.
    // It is the receiver that makes queued work run over there.
    m_context = new QObject;
    m_context->moveToThread(m_networkThread.get());
    m_networkThread->start();
    // The thread is started first because runOnNetworkThread drops work while it is not running.
    // start returns before setup has run, so a failed setup is not seen by the caller; it shows as
    // the shutdown relay.
    runOnNetworkThread([this] {
        if (!setup())
            networkThreadEnd();
    });
}

void PelkoNetworkStub::stop()
{
    // The end is queued behind work posted earlier, so sends already handed over reach their
    // connections first. isRunning can stay true for a while after the return.
    if (isRunning())
        runOnNetworkThread([this] { networkThreadEnd(); });
}

bool PelkoNetworkStub::isRunning() const
{
    return m_networkThread && m_networkThread->isRunning();
}

void PelkoNetworkStub::stopAndWait()
{
    if (!m_networkThread)
        return;
    stop();
    m_networkThread->wait();
}

void PelkoNetworkStub::networkThreadEnd()
{
    if (m_ended)
        return;
    m_ended = true;
    teardown();
    // Queued after teardown, so relays made while closing arrive before it. The thread may still
    // be finishing when the notice is delivered.
    QMetaObject::invokeMethod(
        this, [this] { networkStubDidShutDownRelayMethod(); }, Qt::QueuedConnection);
    QThread::currentThread()->quit();
}

bool PelkoNetworkStub::setup()
{
    return true;
}

void PelkoNetworkStub::teardown()
{
    QMutexLocker locker(&m_lock);
    // The delegate goes first so that closing tells the stub nothing. Direct deletion is possible
    // because this runs as queued work, with no connection method on the stack, unlike in forget.
    for (PelkoTCPConnection *connection : std::as_const(m_connections)) {
        connection->setDelegate(nullptr);
        connection->close();
        delete connection;
    }
    m_connections.clear();
    m_expectedPayloads.clear();
}

void PelkoNetworkStub::runOnNetworkThread(std::function<void()> work)
{
    if (!m_context || !isRunning()) {
        qCWarning(klSynchroTransportLog,
            "Synchronisation transport: the network thread of the %s stub is not running; what was asked "
            "of it is dropped",
            qPrintable(m_protocolIdentifier));
        return;
    }
    // Queued even when the caller is already on the network thread, so work runs in the order it
    // was posted and never inside the caller.
    QMetaObject::invokeMethod(m_context, std::move(work), Qt::QueuedConnection);
}

void PelkoNetworkStub::relay(void (PelkoNetworkStub::*method)(const QVariantMap &), QVariantMap info)
{
    // The call through the member pointer is virtual, so the override of the derived stub runs.
    // With the stub as context, a relay still waiting when the stub is destroyed is dropped.
    QMetaObject::invokeMethod(
        this, [this, method, info = std::move(info)] { (this->*method)(info); }, Qt::QueuedConnection);
}

void PelkoNetworkStub::reportProblem(const QString &text)
{
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            qCWarning(klSynchroTransportLog, "Synchronisation transport: %s", qPrintable(text));
            emit networkThreadProblem(text);
        },
        Qt::QueuedConnection);
}

void PelkoNetworkStub::reportRefusal(const QString &key, const QString &reason)
{
    reportProblem(QStringLiteral("Refused on the connection with %1: %2")
                      .arg(key.isEmpty() ? QStringLiteral("an unknown peer") : key, reason));
}

void PelkoNetworkStub::relayServiceProblem(const QString &message)
{
    relay(&PelkoNetworkStub::netServiceProblemRelayMethod,
        { { kPelkoNetworkInfoKeyLocalNetworkStub, QVariant::fromValue(static_cast<QObject *>(this)) },
            { kPelkoNetworkInfoKeyUserMessage, message } });
}

// --- Connections ------------------------------------------------------------

QStringList PelkoNetworkStub::activeConnections() const
{
    QMutexLocker locker(&m_lock);
    return m_connections.keys();
}

QString PelkoNetworkStub::keyStringFromAddress(const QHostAddress &address, quint16 port)
{
    bool ipv4 = false;
    // An IPv4 address wrapped in IPv6 is accepted as well: ::ffff:a.b.c.d with port 5000 gives
    // "a.b.c.d:5000".
    const quint32 raw = address.toIPv4Address(&ipv4);
    if (!ipv4)
        return {};
    return QStringLiteral("%1:%2").arg(QHostAddress(raw).toString()).arg(port);
}

void PelkoNetworkStub::openNewConnection(const QString &key, QTcpSocket *socket)
{
    // The socket belongs to this method from the call on. Once the connection exists it owns the
    // socket, so deleting the connection disposes of both.
    PelkoTCPConnection *connection = PelkoTCPConnection::initWithDelegate(this, socket, m_tuning);
    if (!connection) {
        delete socket;
        return;
    }
    {
        QMutexLocker locker(&m_lock);
        if (key.isEmpty() || m_connections.contains(key)) {
            reportProblem(
                QStringLiteral("ERROR: Tried to create a connection with an IP and port that we already "
                               "have a connection for. (%1)")
                    .arg(key));
            delete connection;
            return;
        }
        connection->setParent(m_context);
        // The entry is made before open, because the callbacks that follow find their key through
        // the table.
        m_connections.insert(key, connection);
    }
    connection->open();
}

QString PelkoNetworkStub::keyForConnection(PelkoTCPConnection *connection) const
{
    QMutexLocker locker(&m_lock);
    const QStringList keys = m_connections.keys(connection);
    if (keys.size() > 1)
        qCWarning(klSynchroTransportLog, "More than one connection record in dict for a single connection.");
    return keys.isEmpty() ? QString() : keys.first();
}

QString PelkoNetworkStub::forget(PelkoTCPConnection *connection)
{
    // The key is read before the entry goes. Expectations under the full key go with it, those
    // under the bare address stay for other connections of that peer.
    const QString key = keyForConnection(connection);
    connection->close();
    {
        QMutexLocker locker(&m_lock);
        m_connections.remove(key);
        m_expectedPayloads.remove(key);
    }
    connection->setDelegate(nullptr);
    // The connection's own method can still be on the stack here, for instance fail, so it is
    // deleted later from the event loop.
    connection->deleteLater();
    return key;
}

// --- Sending ----------------------------------------------------------------

void PelkoNetworkStub::sendByteDataToConnection(const QByteArray &bytes, const QString &key)
{
    PelkoSendEntry entry;
    entry.hasData = true;
    entry.data = bytes;
    entry.id = key;
    runOnNetworkThread([this, entry] { sendDataWithInfoDict(entry); });
}

void PelkoNetworkStub::sendFileDataWithSizeToConnection(const QString &path, quint32 size, const QString &key)
{
    // The file is opened when its turn comes in the connection's queue, so it must stay in place
    // until it is sent and hold at least size bytes.
    PelkoSendEntry entry;
    entry.file = path;
    entry.size = size;
    entry.id = key;
    runOnNetworkThread([this, entry] { sendDataWithInfoDict(entry); });
}

void PelkoNetworkStub::expectPayloadWithSizeFromConnection(quint32 size, const QString &keyOrAddress)
{
    QMutexLocker locker(&m_lock);
    m_expectedPayloads[keyOrAddress].append(size);
}

void PelkoNetworkStub::forgetExpectedPayloadsFrom(const QString &keyOrAddress)
{
    QMutexLocker locker(&m_lock);
    m_expectedPayloads.remove(keyOrAddress);
}

bool PelkoNetworkStub::acceptsLargePayload(quint32 length, PelkoTCPConnection *connection)
{
    QMutexLocker locker(&m_lock);
    const QString key = keyForConnection(connection);
    // For "a.b.c.d:5000" the full key is tried first and then "a.b.c.d". The length must match
    // exactly, and one matching entry is used up.
    for (const QString &from : { key, key.section(QLatin1Char(':'), 0, 0) }) {
        const auto it = m_expectedPayloads.find(from);
        if (it == m_expectedPayloads.end() || !it->removeOne(length))
            continue;
        if (it->isEmpty())
            m_expectedPayloads.erase(it);
        return true;
    }
    return false;
}

void PelkoNetworkStub::sendDataWithInfoDict(const PelkoSendEntry &entry)
{
    PelkoTCPConnection *connection = nullptr;
    {
        QMutexLocker locker(&m_lock);
        connection = m_connections.value(entry.id);
    }
    if (!connection) {
        reportProblem(QStringLiteral("No connection found for id %1").arg(entry.id));
        return;
    }
    connection->enqueueNextSendObject(entry);
}

// --- What the connections tell ----------------------------------------------

void PelkoNetworkStub::streamsDidOpenOnConnection(PelkoTCPConnection *connection)
{
    relay(&PelkoNetworkStub::connectionEstablishedRelayMethod,
        { { kPelkoNetworkInfoKeyLocalNetworkStub, QVariant::fromValue(static_cast<QObject *>(this)) },
            { kPelkoNetworkInfoKeyRemoteConnectionIdString, keyForConnection(connection) } });
}

void PelkoNetworkStub::didReceiveData(const QByteArray &data, PelkoTCPConnection *connection)
{
    relay(&PelkoNetworkStub::didReceiveDataRelayMethod,
        { { kPelkoNetworkInfoKeyRemoteConnectionIdString, keyForConnection(connection) },
            { kPelkoNetworkInfoKeyLocalNetworkStub, QVariant::fromValue(static_cast<QObject *>(this)) },
            { kPelkoNetworkInfoKeyData, data } });
}

void PelkoNetworkStub::avancementStream(quint32 done, quint32 total, PelkoTCPConnection *connection)
{
    relay(&PelkoNetworkStub::didReceiveAvancementDataRelayMethod,
        { { kPelkoNetworkInfoKeyRemoteConnectionIdString, keyForConnection(connection) },
            { kPelkoNetworkInfoKeyBytesAvancement, done }, { kPelkoNetworkInfoKeyBytesTotal, total } });
}

void PelkoNetworkStub::lostConnection(PelkoTCPConnection *connection, const QString &message,
    void (PelkoNetworkStub::*method)(const QVariantMap &))
{
    // A connection that never opened (a peer that could not be reached) goes
    // without a word.
    const bool opened = connection->isOpenNotified();
    const QString key = forget(connection);
    if (!opened)
        return;
    relay(method,
        { { kPelkoNetworkInfoKeyLocalNetworkStub, QVariant::fromValue(static_cast<QObject *>(this)) },
            { kPelkoNetworkInfoKeyRemoteConnectionIdString, key },
            { kPelkoNetworkInfoKeyUserMessage, message } });
}

void PelkoNetworkStub::streamEndEncountered(PelkoTCPConnection *connection)
{
    // Built before lostConnection, since forget removes the entry that gives the key.
    const QString message
        = QStringLiteral("Stream end event encountered on stream to %1! Closing connection.")
              .arg(keyForConnection(connection));
    lostConnection(connection, message, &PelkoNetworkStub::connectionClosedRelayMethod);
}

void PelkoNetworkStub::streamErrorEncountered(
    int code, const QString &description, PelkoTCPConnection *connection)
{
    const QString message = QStringLiteral("Error %1: \"%2\" on stream to %3! Terminating connection.")
                                .arg(code)
                                .arg(description, keyForConnection(connection));
    lostConnection(connection, message, &PelkoNetworkStub::connectionLostRelayMethod);
}

void PelkoNetworkStub::connectionProblem(const QString &text, PelkoTCPConnection *connection)
{
    reportProblem(QStringLiteral("%1 (%2)").arg(text, keyForConnection(connection)));
}

void PelkoNetworkStub::refusedOnConnection(const QString &reason, PelkoTCPConnection *connection)
{
    reportRefusal(keyForConnection(connection), reason);
}
