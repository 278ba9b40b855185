/*
 * Keeps one in-process list of services and one of browsers behind a mutex, and lets discovery
 * objects publish, browse and resolve against it. Publishing or announcing adds a service and
 * notifies the browsers of its type; withdrawing or unpublishing removes it and notifies them
 * again. A discovery object holds little beyond its host name and the last type it browsed, and
 * passes the rest to the shared network. Its signals go out through queued calls, so callers hear
 * the outcome from the event loop of the object's thread, after the call that caused it.
 */
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

std::shared_ptr<KLServiceDiscoveryFakeNetwork> KLServiceDiscoveryFakeNetwork::create()
{
    // The constructor is private, so std::make_shared could not reach it. The object must be owned
    // by a shared_ptr from the start because factory() calls shared_from_this().
    return std::shared_ptr<KLServiceDiscoveryFakeNetwork>(new KLServiceDiscoveryFakeNetwork);
}

KLServiceDiscoveryFactory KLServiceDiscoveryFakeNetwork::factory(const QString &hostName)
{
    // The closure holds a strong reference, so the network outlives the caller's own pointer for
    // as long as the factory or a discovery object made by it exists.
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> self = shared_from_this();
    return [self, hostName]() -> std::unique_ptr<KLServiceDiscovery> {
        return std::make_unique<KLServiceDiscoveryFake>(self, hostName);
    };
}

void KLServiceDiscoveryFakeNetwork::setAddress(const QHostAddress &address)
{
    QMutexLocker lock(&m_mutex);
    m_address = address;
}

void KLServiceDiscoveryFakeNetwork::setPublicationFails(bool fails)
{
    QMutexLocker lock(&m_mutex);
    m_publicationFails = fails;
}

bool KLServiceDiscoveryFakeNetwork::publicationFails() const
{
    QMutexLocker lock(&m_mutex);
    return m_publicationFails;
}

void KLServiceDiscoveryFakeNetwork::announce(
    const QString &name, const QString &type, const QHostAddress &address, quint16 port)
{
    QMutexLocker lock(&m_mutex);
    // The null owner means that unpublish() from a discovery object does not match this entry;
    // withdraw() by name does. Unlike publish(), nothing here renames a duplicate, so announcing
    // the same name twice lists it twice.
    m_services.append({ name, klServiceTypeWithoutDot(type), address, port, nullptr });
    tellBrowsers(klServiceTypeWithoutDot(type), name, true);
}

// Matches on the name alone: entries of different types go together, including those published by
// discovery objects.
void KLServiceDiscoveryFakeNetwork::withdraw(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    // Walks backwards so that a removal shifts only entries already visited: with four entries,
    // removing index 2 moves index 3 down to 2, and the loop goes on to index 1.
    for (qsizetype i = m_services.size() - 1; i >= 0; --i) {
        if (m_services.at(i).name != name)
            continue;
        // Copied before the removal, since at() only refers to the entry inside the list.
        const QString type = m_services.at(i).type;
        m_services.removeAt(i);
        tellBrowsers(type, name, false);
    }
}

QList<KLServiceDiscoveryFakeNetwork::Service> KLServiceDiscoveryFakeNetwork::services() const
{
    QMutexLocker lock(&m_mutex);
    return m_services;
}

QString KLServiceDiscoveryFakeNetwork::publish(
    KLServiceDiscoveryFake *owner, const QString &name, const QString &type, quint16 port)
{
    // Held from the name check to the append, so two threads publishing the same name cannot both
    // find it free.
    QMutexLocker lock(&m_mutex);
    const QString bare = klServiceTypeWithoutDot(type);
    auto taken = [&](const QString &candidate) {
        for (const Service &service : m_services)
            if (service.name == candidate && service.type == bare)
                return true;
        return false;
    };
    QString chosen = name;
    // A name is taken only within its own type. If "Host" and "Host #2" exist, n = 2 gives the
    // taken "Host #2" and n = 3 gives "Host #3", which is kept.
    for (int n = 2; taken(chosen); ++n)
        chosen = QStringLiteral("%1 #%2").arg(name).arg(n);
    m_services.append({ chosen, bare, m_address, port, owner });
    tellBrowsers(bare, chosen, true);
    return chosen;
}

void KLServiceDiscoveryFakeNetwork::unpublish(KLServiceDiscoveryFake *owner)
{
    QMutexLocker lock(&m_mutex);
    for (qsizetype i = m_services.size() - 1; i >= 0; --i) {
        if (m_services.at(i).owner != owner)
            continue;
        const Service gone = m_services.takeAt(i);
        tellBrowsers(gone.type, gone.name, false);
    }
}

QList<QString> KLServiceDiscoveryFakeNetwork::browse(KLServiceDiscoveryFake *browser, const QString &type)
{
    QMutexLocker lock(&m_mutex);
    const QString bare = klServiceTypeWithoutDot(type);
    // Registering and listing the present services happen under one lock, so a service added from
    // another thread is either in the returned names or reported by tellBrowsers(), not missed or
    // reported by both.
    m_browsers.append({ browser, bare });
    QList<QString> names;
    for (const Service &service : m_services)
        if (service.type == bare)
            names.append(service.name);
    return names;
}

void KLServiceDiscoveryFakeNetwork::stopBrowsing(KLServiceDiscoveryFake *browser)
{
    QMutexLocker lock(&m_mutex);
    m_browsers.removeIf([browser](const Browser &b) { return b.object == browser; });
}

// Gives the first entry matching both name and type; when there is none, `found` is left
// untouched.
bool KLServiceDiscoveryFakeNetwork::lookUp(const QString &name, const QString &type, Service *found) const
{
    QMutexLocker lock(&m_mutex);
    const QString bare = klServiceTypeWithoutDot(type);
    for (const Service &service : m_services) {
        if (service.name == name && service.type == bare) {
            *found = service;
            return true;
        }
    }
    return false;
}

// Under the lock: the browsers are alive while they are in the list.
void KLServiceDiscoveryFakeNetwork::tellBrowsers(const QString &type, const QString &name, bool found)
{
    for (const Browser &browser : m_browsers) {
        if (browser.type != type)
            continue;
        KLServiceDiscoveryFake *object = browser.object;
        // Queued because m_mutex is held here and is not recursive: a slot run directly could call
        // back into the network and deadlock. It also makes the signal come from the browser's own
        // thread, and Qt drops the call if the object is destroyed first.
        QMetaObject::invokeMethod(
            object,
            [object, name, found] {
                if (found)
                    emit object->serviceFound(name);
                else
                    emit object->serviceRemoved(name);
            },
            Qt::QueuedConnection);
    }
}

KLServiceDiscoveryFake::KLServiceDiscoveryFake(
    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network, QString hostName)
    : m_network(std::move(network))
    , m_hostName(std::move(hostName))
{
}

KLServiceDiscoveryFake::~KLServiceDiscoveryFake()
{
    // Leaving the browser list first keeps the removals below from being queued to an object that
    // is being destroyed.
    m_network->stopBrowsing(this);
    m_network->unpublish(this);
}

void KLServiceDiscoveryFake::publish(const QString &type, quint16 port)
{
    if (m_network->publicationFails()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit publicationProblem(
                    QStringLiteral("Our Netservice did not publish. Error Daemon not running"));
            },
            Qt::QueuedConnection);
        return;
    }
    // The name may differ from m_hostName when that was taken, so the signal carries the one the
    // network chose.
    const QString name = m_network->publish(this, m_hostName, type, port);
    QMetaObject::invokeMethod(
        this, [this, name] { emit published(name); }, Qt::QueuedConnection);
}

void KLServiceDiscoveryFake::unpublish()
{
    m_network->unpublish(this);
}

void KLServiceDiscoveryFake::browse(const QString &type)
{
    // Remembered because resolve() receives only a name, while the lookup needs the type as well.
    m_browsedType = type;
    const QList<QString> names = m_network->browse(this, type);
    for (const QString &name : names)
        QMetaObject::invokeMethod(
            this, [this, name] { emit serviceFound(name); }, Qt::QueuedConnection);
}

void KLServiceDiscoveryFake::stopBrowsing()
{
    m_network->stopBrowsing(this);
}

void KLServiceDiscoveryFake::resolve(const QString &name, int timeoutMs)
{
    Q_UNUSED(timeoutMs);
    const QString type = m_browsedType;
    // The lookup happens when the queued call runs, not now: a service withdrawn in between ends
    // in resolutionFailed. The type is the one captured at the call, so browsing another type
    // meanwhile does not alter it.
    QMetaObject::invokeMethod(
        this,
        [this, name, type] {
            KLServiceDiscoveryFakeNetwork::Service found;
            if (m_network->lookUp(name, type, &found))
                emit serviceResolved(name, found.address, found.port);
            else
                emit resolutionFailed(name, QStringLiteral("NSNetServicesNotFoundError"));
        },
        Qt::QueuedConnection);
}
