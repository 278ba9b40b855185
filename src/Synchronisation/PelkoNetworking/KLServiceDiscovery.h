#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Zero-configuration publication and browsing of the synchronisation
// service, as the transport's stubs use it. An object lives on the thread
// that made it (a stub's network thread) and reports there by its signals.
// Service types are written "_Name._tcp." as published; the back ends take
// the trailing dot or not.
class KLServiceDiscovery : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~KLServiceDiscovery() override = default;

    // Publishes the service under the host's name (renamed on a collision)
    // on the given port, in the domain "local.".
    virtual void publish(const QString &type, quint16 port) = 0;
    virtual void unpublish() = 0;
    // Browses the domain "local" for services of the type.
    virtual void browse(const QString &type) = 0;
    virtual void stopBrowsing() = 0;
    // Resolves a service found by the browse to an IPv4 address and port;
    // timeoutMs 0: no time limit.
    virtual void resolve(const QString &name, int timeoutMs) = 0;

signals:
    void published(const QString &name);
    // The publication failed or stopped; the message says why.
    void publicationProblem(const QString &message);
    void serviceFound(const QString &name);
    void serviceRemoved(const QString &name);
    void serviceResolved(const QString &name, const QHostAddress &address, quint16 port);
    void resolutionFailed(const QString &name, const QString &message);
};

// Makes a discovery object on the calling thread.
using KLServiceDiscoveryFactory = std::function<std::unique_ptr<KLServiceDiscovery>()>;

// The system's discovery: the avahi daemon (started by the system, not by
// the program). Without a daemon, publishing reports a problem and browsing
// finds nothing.
std::unique_ptr<KLServiceDiscovery> klMakeSystemServiceDiscovery();

// The service type without its trailing dot ("_Kinloom._tcp").
QString klServiceTypeWithoutDot(const QString &type);
