#pragma once

#include "Synchronisation/PelkoNetworking/PelkoNetworkStub.h"

#include <QMutex>

#include <atomic>

class QTcpServer;
class PelkoServerStub;

// What the server stub tells its delegate, on the main thread, in the order
// the events happened. The delegate is not owned.
class PelkoServerDelegateProtocol
{
public:
    virtual ~PelkoServerDelegateProtocol() = default;
    virtual void serverAcceptedConnectionFromClient(PelkoServerStub *, const QString &) { }
    // `data`: the UTF-8 path of the spool file holding the payload, which
    // the delegate now owns (it deletes it or has it placed).
    virtual void serverDidReceiveDataFromClient(
        PelkoServerStub *server, const QByteArray &data, const QString &key)
        = 0;
    virtual void didReceiveAvancementDataFromClient(quint32 done, quint32 total, const QString &key) = 0;
    virtual void serverLostConnectionToClient(PelkoServerStub *, const QString &, const QString &) { }
    virtual void netServiceProblemEncounteredOnServer(const QString &, PelkoServerStub *) { }
    virtual void serverDidShutDown(PelkoServerStub *) { }
};

// The listening end of the synchronisation transport: a TCP server on every
// IPv4 interface (or the address given) on a port the system chooses,
// published on the local network as "_<identifier>._tcp." under the host's
// name, taking at most eight peers at a time. Without a discovery daemon it
// still listens; the problem is relayed.
class PelkoServerStub : public PelkoNetworkStub
{
    Q_OBJECT
public:
    explicit PelkoServerStub(const QString &protocolIdentifier, quint16 port = 0, QObject *parent = nullptr);
    ~PelkoServerStub() override;

    PelkoServerDelegateProtocol *delegate() const { return m_delegate; }
    void setDelegate(PelkoServerDelegateProtocol *delegate) { m_delegate = delegate; }
    // Before start; AnyIPv4 unless told.
    void setListenAddress(const QHostAddress &address) { m_listenAddress = address; }

    // The port asked for, then the port bound once listening.
    quint16 listenPort() const { return m_listenPort.load(); }
    bool isListening() const { return m_listening.load(); }
    // The name under which the service was published, empty until then.
    QString publishedName() const;

    QStringList connectedClients() const { return activeConnections(); }
    void sendBytesToClient(const QByteArray &bytes, const QString &key)
    {
        sendByteDataToConnection(bytes, key);
    }
    void sendFileWithSizeToClient(const QString &path, quint32 size, const QString &key)
    {
        sendFileDataWithSizeToConnection(path, size, key);
    }
    // A file over the frame bound asked of that peer: its key, or its address alone.
    void expectFileWithSizeFromClient(quint32 size, const QString &keyOrAddress)
    {
        expectPayloadWithSizeFromConnection(size, keyOrAddress);
    }

protected:
    bool setup() override;
    void teardown() override;

    void networkStubDidShutDownRelayMethod() override;
    void netServiceProblemRelayMethod(const QVariantMap &info) override;
    void didReceiveAvancementDataRelayMethod(const QVariantMap &info) override;
    void didReceiveDataRelayMethod(const QVariantMap &info) override;
    void connectionEstablishedRelayMethod(const QVariantMap &info) override;
    void connectionLostRelayMethod(const QVariantMap &info) override;
    void connectionClosedRelayMethod(const QVariantMap &info) override;

private:
    void acceptPendingConnections();

    PelkoServerDelegateProtocol *m_delegate = nullptr;
    QHostAddress m_listenAddress = QHostAddress(QHostAddress::AnyIPv4);
    std::atomic<quint16> m_listenPort { 0 };
    std::atomic<bool> m_listening { false };
    QTcpServer *m_listenSocket = nullptr; // network thread
    std::unique_ptr<KLServiceDiscovery> m_netService; // network thread
    mutable QMutex m_nameMutex;
    QString m_publishedName;
};
