#pragma once

#include "Synchronisation/PelkoNetworking/KLServiceDiscovery.h"

#include <QList>
#include <QMutex>
#include <QPointer>

#include <memory>

class KLServiceDiscoveryFake;

// An in-process stand-in for the local network's service discovery, shared
// by the discovery objects it makes (on any thread): what one publishes the
// others browse and resolve, at the address the network gives (127.0.0.1
// unless told otherwise). Tests also withdraw and announce services by hand.
class KLServiceDiscoveryFakeNetwork : public std::enable_shared_from_this<KLServiceDiscoveryFakeNetwork>
{
public:
    struct Service {
        QString name;
        QString type; // without the trailing dot
        QHostAddress address;
        quint16 port = 0;
        KLServiceDiscoveryFake *owner = nullptr; // null: announced by the test
    };

    static std::shared_ptr<KLServiceDiscoveryFakeNetwork> create();

    // A factory of discovery objects on this network, publishing under the
    // host name given.
    KLServiceDiscoveryFactory factory(const QString &hostName = QStringLiteral("Host"));

    // The address at which services published from now on resolve.
    void setAddress(const QHostAddress &address);
    // Publications fail from now on (as without a daemon).
    void setPublicationFails(bool fails);
    void announce(const QString &name, const QString &type, const QHostAddress &address, quint16 port);
    void withdraw(const QString &name);
    QList<Service> services() const;

    // For the discovery objects.
    QString publish(KLServiceDiscoveryFake *owner, const QString &name, const QString &type, quint16 port);
    void unpublish(KLServiceDiscoveryFake *owner);
    QList<QString> browse(KLServiceDiscoveryFake *browser, const QString &type);
    void stopBrowsing(KLServiceDiscoveryFake *browser);
    bool lookUp(const QString &name, const QString &type, Service *found) const;
    bool publicationFails() const;

private:
    KLServiceDiscoveryFakeNetwork() = default;
    void tellBrowsers(const QString &type, const QString &name, bool found);

    mutable QMutex m_mutex;
    QHostAddress m_address = QHostAddress(QHostAddress::LocalHost);
    bool m_publicationFails = false;
    QList<Service> m_services;
    struct Browser {
        KLServiceDiscoveryFake *object = nullptr; // leaves the list before it is destroyed
        QString type;
    };
    QList<Browser> m_browsers;
};

class KLServiceDiscoveryFake : public KLServiceDiscovery
{
    Q_OBJECT
public:
    KLServiceDiscoveryFake(std::shared_ptr<KLServiceDiscoveryFakeNetwork> network, QString hostName);
    ~KLServiceDiscoveryFake() override;

    void publish(const QString &type, quint16 port) override;
    void unpublish() override;
    void browse(const QString &type) override;
    void stopBrowsing() override;
    void resolve(const QString &name, int timeoutMs) override;

private:
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> m_network;
    QString m_hostName;
    QString m_browsedType;
};
