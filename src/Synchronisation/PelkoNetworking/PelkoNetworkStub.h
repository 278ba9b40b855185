#pragma once

#include "Synchronisation/PelkoNetworking/KLServiceDiscovery.h"
#include "Synchronisation/PelkoNetworking/PelkoTCPConnection.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>

class QThread;
class QTcpSocket;

// Argument errors of the transport, raised on the caller's thread.
class PelkoInvalidArgumentException : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};
class PelkoStubAlreadyRunningException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The keys of the relay dictionaries.
inline const QString kPelkoNetworkInfoKeyLocalNetworkStub
    = QStringLiteral("kPelkoNetworkInfoKeyLocalNetworkStub");
inline const QString kPelkoNetworkInfoKeyRemoteConnectionIdString
    = QStringLiteral("kPelkoNetworkInfoKeyRemoteConnectionIdString");
inline const QString kPelkoNetworkInfoKeyData = QStringLiteral("kPelkoNetworkInfoKeyData");
inline const QString kPelkoNetworkInfoKeyUserMessage = QStringLiteral("kPelkoNetworkInfoKeyUserMessage");
inline const QString kPelkoNetworkInfoKeyBytesAvancement
    = QStringLiteral("kPelkoNetworkInfoKeyBytesAvancement");
inline const QString kPelkoNetworkInfoKeyBytesTotal = QStringLiteral("kPelkoNetworkInfoKeyBytesTotal");

// The common base of the transport's server and client stubs: its own
// network thread, on which every socket, connection, timer and discovery
// object of the stub lives; the table of open connections keyed by the
// peer's "address:port"; sends handed from the caller's thread to the
// network thread; and the relays of what happens on the connections to the
// thread that made the stub (the main thread), queued in the order the
// events happened.
//
// Nothing thrown crosses threads: a problem on the network thread (a send
// to a connection that is gone, a refused frame, a programming error) is
// logged on the main thread and told by networkThreadProblem, and the
// network thread goes on.
class PelkoNetworkStub : public QObject, protected PelkoTCPConnectionDelegateProtocol
{
    Q_OBJECT
public:
    // The identifier, behind the optional scope prefix of the setting
    // "kPelkoNetworkPrefScopeSpecifierKey", names the service type; more
    // than 14 characters in all raises PelkoInvalidArgumentException.
    explicit PelkoNetworkStub(const QString &protocolIdentifier, QObject *parent = nullptr);
    ~PelkoNetworkStub() override;

    // Both before start.
    void setTuning(const PelkoTransportTuning &tuning) { m_tuning = tuning; }
    // How long a connection may go without completing a frame before it is
    // closed as lost (the silent-peer limit, 5 minutes unless told; 0: no
    // limit). Before start.
    void setSilentPeerLimit(int milliseconds) { m_tuning.silentPeerLimitMs = milliseconds; }
    void setDiscoveryFactory(KLServiceDiscoveryFactory factory) { m_discoveryFactory = std::move(factory); }

    // Starts the network thread; a running stub raises
    // PelkoStubAlreadyRunningException. A stub runs once in its life.
    void start();
    // Asks the network thread to end and returns at once: it closes every
    // connection (no loss relays), then relays its shutdown.
    void stop();
    bool isRunning() const;
    // Stops the network thread and waits for its end.
    void stopAndWait();

    const QString &protocolIdentifier() const { return m_protocolIdentifier; }
    // "_<identifier>._tcp."
    QString serviceType() const;
    QStringList activeConnections() const;

    // Callable from any thread; each returns at once.
    void sendByteDataToConnection(const QByteArray &bytes, const QString &key);
    void sendFileDataWithSizeToConnection(const QString &path, quint32 size, const QString &key);
    // The next frame of `size` bytes from that connection ("a.b.c.d:port"),
    // or from any connection of that address ("a.b.c.d"), is a file asked
    // of the peer and may be longer than the frame bound. Takes effect at
    // once, so a request sent afterwards cannot be answered too early.
    void expectPayloadWithSizeFromConnection(quint32 size, const QString &keyOrAddress);
    // Drops what is still expected from that key or address.
    void forgetExpectedPayloadsFrom(const QString &keyOrAddress);

    // "a.b.c.d:port"; empty when the address is not IPv4.
    static QString keyStringFromAddress(const QHostAddress &address, quint16 port);

signals:
    // On the main thread, after the text has been logged.
    void networkThreadProblem(const QString &text);

protected:
    // On the network thread: first and last. A false setup ends the thread.
    virtual bool setup();
    virtual void teardown();

    // Relays, on the main thread; nothing here.
    virtual void networkStubDidShutDownRelayMethod() { }
    virtual void netServiceProblemRelayMethod(const QVariantMap &) { }
    virtual void didReceiveAvancementDataRelayMethod(const QVariantMap &) { }
    virtual void didReceiveDataRelayMethod(const QVariantMap &) { }
    virtual void connectionEstablishedRelayMethod(const QVariantMap &) { }
    virtual void connectionLostRelayMethod(const QVariantMap &) { }
    virtual void connectionClosedRelayMethod(const QVariantMap &) { }

    // Network thread: takes the socket and opens a connection under the key.
    void openNewConnection(const QString &key, QTcpSocket *socket);
    QString keyForConnection(PelkoTCPConnection *connection) const;
    void sendDataWithInfoDict(const PelkoSendEntry &entry);

    // The object that lives on the network thread, for timers and queued calls.
    QObject *networkContext() const { return m_context; }
    void runOnNetworkThread(std::function<void()> work);
    // Queues a relay to the main thread.
    void relay(void (PelkoNetworkStub::*method)(const QVariantMap &), QVariantMap info);
    // Network thread: a problem logged on the main thread (the transport's
    // log category) and told by networkThreadProblem.
    void reportProblem(const QString &text);
    // Network thread: a frame or connection of that peer refused or dropped,
    // logged as "Refused on the connection with <key>: <reason>".
    void reportRefusal(const QString &key, const QString &reason);
    // Network thread: a discovery problem, to netServiceProblemRelayMethod.
    void relayServiceProblem(const QString &message);
    std::unique_ptr<KLServiceDiscovery> makeDiscovery() const;
    const PelkoTransportTuning &tuning() const { return m_tuning; }
    QRecursiveMutex &lock() const { return m_lock; }

    // Connection delegate operations (network thread).
    void streamsDidOpenOnConnection(PelkoTCPConnection *connection) override;
    void didReceiveData(const QByteArray &data, PelkoTCPConnection *connection) override;
    void avancementStream(quint32 done, quint32 total, PelkoTCPConnection *connection) override;
    void streamEndEncountered(PelkoTCPConnection *connection) override;
    void streamErrorEncountered(
        int code, const QString &description, PelkoTCPConnection *connection) override;
    void connectionProblem(const QString &text, PelkoTCPConnection *connection) override;
    void refusedOnConnection(const QString &reason, PelkoTCPConnection *connection) override;
    bool acceptsLargePayload(quint32 length, PelkoTCPConnection *connection) override;

private:
    void networkThreadEnd();
    // Closes and forgets a connection; answers its key.
    QString forget(PelkoTCPConnection *connection);
    void lostConnection(PelkoTCPConnection *connection, const QString &message,
        void (PelkoNetworkStub::*method)(const QVariantMap &));

    QHash<QString, PelkoTCPConnection *> m_connections;
    QHash<QString, QList<quint32>> m_expectedPayloads; // by key or address, under the lock
    QString m_protocolIdentifier;
    std::unique_ptr<QThread> m_networkThread;
    QObject *m_context = nullptr;
    bool m_ended = false; // network thread only
    mutable QRecursiveMutex m_lock;
    PelkoTransportTuning m_tuning;
    KLServiceDiscoveryFactory m_discoveryFactory;
};
