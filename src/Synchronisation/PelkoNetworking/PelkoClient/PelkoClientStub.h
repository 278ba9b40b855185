#pragma once

#include "Synchronisation/PelkoNetworking/PelkoNetworkStub.h"

#include <QHash>
#include <QMutex>

class PelkoClientStub;

// What the client stub tells its delegate, on the main thread, in the order
// the events happened. The delegate is not owned.
class PelkoClientDelegateProtocol
{
public:
    virtual ~PelkoClientDelegateProtocol() = default;
    virtual void clientDidConnectToServer(PelkoClientStub *, const QString &) { }
    // `data`: the UTF-8 path of the spool file, which the delegate now owns.
    virtual void clientDidReceiveDataFromServer(
        PelkoClientStub *client, const QByteArray &data, const QString &key)
        = 0;
    virtual void didReceiveAvancementDataFromServer(quint32 done, quint32 total, const QString &key) = 0;
    virtual void clientDidDisconnectFromServer(PelkoClientStub *, const QString &, const QString &) { }
    virtual void netServiceProblemEncounteredOnClient(const QString &, PelkoClientStub *) { }
    virtual void clientDidShutDown(PelkoClientStub *) { }
};

// The browsing end of the synchronisation transport: finds the services of
// type "_<identifier>._tcp." on the local network, resolves each to an IPv4
// address and connects to it once, under the key "address:port"; when a
// connection to a service that is still offered ends, it resolves the
// service again a second later and reconnects. A withdrawn service is not
// reconnected.
class PelkoClientStub : public PelkoNetworkStub
{
    Q_OBJECT
public:
    explicit PelkoClientStub(const QString &protocolIdentifier, QObject *parent = nullptr);
    ~PelkoClientStub() override;

    PelkoClientDelegateProtocol *delegate() const { return m_delegate; }
    void setDelegate(PelkoClientDelegateProtocol *delegate) { m_delegate = delegate; }

    QStringList connectedServers() const { return activeConnections(); }
    void sendBytesToServer(const QByteArray &bytes, const QString &key)
    {
        sendByteDataToConnection(bytes, key);
    }
    void sendFileWithSizeToServer(const QString &path, quint32 size, const QString &key)
    {
        sendFileDataWithSizeToConnection(path, size, key);
    }
    // A file over the frame bound asked of that peer: its key, or its address alone.
    void expectFileWithSizeFromServer(quint32 size, const QString &keyOrAddress)
    {
        expectPayloadWithSizeFromConnection(size, keyOrAddress);
    }

    // Before start: the local address the connections leave from (any
    // unless told), so that instances on one host can be told apart.
    void setLocalAddress(const QHostAddress &address) { m_localAddress = address; }

    // The name of the connected service under the key, else the key itself.
    QString serviceNameForKey(const QString &key) const;
    // The services offered on the network, in the order found.
    QStringList offeredNetServices() const;
    // Connection key → service name.
    QHash<QString, QString> connectedNetServices() const;

    // Delay before a lost service is resolved again, and the resolution's limit.
    static constexpr int kReconnectDelayMs = 1000;
    static constexpr int kResolveTimeoutMs = 5000;

protected:
    bool setup() override;
    void teardown() override;

    void streamEndEncountered(PelkoTCPConnection *connection) override;
    void streamErrorEncountered(
        int code, const QString &description, PelkoTCPConnection *connection) override;

    void networkStubDidShutDownRelayMethod() override;
    void netServiceProblemRelayMethod(const QVariantMap &info) override;
    void didReceiveAvancementDataRelayMethod(const QVariantMap &info) override;
    void didReceiveDataRelayMethod(const QVariantMap &info) override;
    void connectionEstablishedRelayMethod(const QVariantMap &info) override;
    void connectionLostRelayMethod(const QVariantMap &info) override;
    void connectionClosedRelayMethod(const QVariantMap &info) override;

private:
    void serviceFound(const QString &name);
    void serviceRemoved(const QString &name);
    void serviceResolved(const QString &name, const QHostAddress &address, quint16 port);
    void resolveNetService(const QString &name);
    void connectionGone(const QString &key, bool opened);

    PelkoClientDelegateProtocol *m_delegate = nullptr;
    QHostAddress m_localAddress;
    std::unique_ptr<KLServiceDiscovery> m_browser; // network thread
    mutable QMutex m_servicesMutex;
    QStringList m_offeredNetServices;
    QHash<QString, QString> m_connectedNetServices;
};
