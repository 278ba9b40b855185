#pragma once

#include "Synchronisation/PelkoNetworking/KLServiceDiscovery.h"
#include "Synchronisation/PelkoNetworking/PelkoClient/PelkoClientStub.h"
#include "Synchronisation/PelkoNetworking/PelkoServerStub.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

// The companion's side of the synchronisation protocol, as the protocol
// alone describes it: a published server where the program's messages and
// files arrive, a client through which it sends to the program, and a
// script of what to send, faults included (no length frame, a wrong
// version, a cut or hostile message, a bare payload). Every payload that
// arrives is kept whole, in order, with the key it came from.
class KLScriptedPeer : public PelkoServerDelegateProtocol, public PelkoClientDelegateProtocol
{
public:
    struct Payload {
        QString key;
        QByteArray bytes;
        QVariantMap tags; // a message's tags, else empty
        bool isMessage() const;
    };

    // Publishes and connects from that address on the discovery network.
    KLScriptedPeer(KLServiceDiscoveryFactory factory, const QHostAddress &address);
    ~KLScriptedPeer() override;

    void start();
    void stop();
    bool isPublished() const;

    // The server key of the program at that address, once connected (empty
    // until then).
    QString serverKeyAt(const QString &address) const;

    // A message as the protocol sends it: its length in a frame of 4 bytes,
    // then the message.
    void sendMessage(const QByteArray &xml, const QString &serverKey);
    // Faults: one frame without the length before it.
    void sendBare(const QByteArray &bytes, const QString &serverKey);
    // A file as the protocol sends it: its size in a frame of 4 bytes, then
    // the file's frame (streamed from disk for a path).
    void sendFile(const QByteArray &bytes, const QString &serverKey);
    void sendFileAtPath(const QString &path, const QString &serverKey);

    // The message of a command with the header, version and values given
    // (each value one empty element with a "value" attribute).
    static QByteArray message(int commande, const QVariantMap &values = {}, const QString &version = "1.0");

    QList<Payload> received() const { return m_received; }
    // The messages among them (length frames left out).
    QList<Payload> messages() const;
    // Waits until that many messages have arrived.
    bool waitForMessages(int count, int milliseconds = 10000) const;

    // PelkoServerDelegateProtocol / PelkoClientDelegateProtocol
    void serverDidReceiveDataFromClient(
        PelkoServerStub *, const QByteArray &data, const QString &key) override;
    void didReceiveAvancementDataFromClient(quint32, quint32, const QString &) override { }
    void clientDidReceiveDataFromServer(
        PelkoClientStub *, const QByteArray &data, const QString &key) override;
    void didReceiveAvancementDataFromServer(quint32, quint32, const QString &) override { }

private:
    void take(const QByteArray &data, const QString &key);

    KLServiceDiscoveryFactory m_factory;
    QHostAddress m_address;
    std::unique_ptr<PelkoServerStub> m_server;
    std::unique_ptr<PelkoClientStub> m_client;
    QList<Payload> m_received;
};
