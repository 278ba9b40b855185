// The system's service discovery through the avahi daemon's client library,
// its events polled by socket notifiers and timers of the calling thread.
#include "Synchronisation/PelkoNetworking/KLServiceDiscovery.h"

#include <QHash>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/watch.h>

#include <sys/time.h>

#include <algorithm>

// Removes a single dot, and leaves a type without one as it is.
QString klServiceTypeWithoutDot(const QString &type)
{
    return type.endsWith(QLatin1Char('.')) ? type.chopped(1) : type;
}

// --- The poll adapter: avahi's watches and timeouts on the Qt event loop ---

struct AvahiWatch {
    // Avahi's headers declare this struct and AvahiTimeout by name and leave their content to the
    // poll implementation. Both therefore stand outside the unnamed namespace, where they would be
    // different types.
    QSocketNotifier *read = nullptr;
    QSocketNotifier *write = nullptr;
    AvahiWatchCallback callback = nullptr;
    void *userdata = nullptr;
    // The event last delivered, kept for watchGetEvents; zero until a notifier has fired.
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    int fd = -1;
};

// Pairs a timer with the callback avahi wants called. Avahi holds the pointer and gives it back
// through timeoutFree.
struct AvahiTimeout {
    QTimer *timer = nullptr;
    AvahiTimeoutCallback callback = nullptr;
    void *userdata = nullptr;
};

namespace
{

// The discovery object, set as userdata in its constructor. As parent of the notifiers and timers
// it keeps them on its thread and deletes those still left when it goes.
QObject *pollContext(const AvahiPoll *api)
{
    return static_cast<QObject *>(api->userdata);
}

void watchFire(AvahiWatch *watch, AvahiWatchEvent event)
{
    // Stored before the call, since avahi may ask for the event from inside the callback. The
    // callback comes last because it may free the watch, which must not be touched afterwards.
    watch->happened = event;
    watch->callback(watch, watch->fd, event, watch->userdata);
}

void watchSetEvents(AvahiWatch *watch, AvahiWatchEvent events)
{
    // Avahi asks for both directions in one mask, while Qt needs one notifier for each.
    watch->read->setEnabled(events & AVAHI_WATCH_IN);
    watch->write->setEnabled(events & AVAHI_WATCH_OUT);
}

AvahiWatch *watchNew(
    const AvahiPoll *api, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void *userdata)
{
    auto *watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    watch->read = new QSocketNotifier(fd, QSocketNotifier::Read, pollContext(api));
    watch->write = new QSocketNotifier(fd, QSocketNotifier::Write, pollContext(api));
    QObject::connect(
        watch->read, &QSocketNotifier::activated, watch->read, [watch] { watchFire(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->write, &QSocketNotifier::activated, watch->write,
        [watch] { watchFire(watch, AVAHI_WATCH_OUT); });
    // A new notifier is enabled, so the direction not asked for has to be switched off here. A
    // write notifier left on would fire again and again while the socket can take data.
    watchSetEvents(watch, events);
    return watch;
}

void watchUpdate(AvahiWatch *watch, AvahiWatchEvent events)
{
    watchSetEvents(watch, events);
}

AvahiWatchEvent watchGetEvents(AvahiWatch *watch)
{
    // This is what happened, not the set of events asked for.
    return watch->happened;
}

void watchFree(AvahiWatch *watch)
{
    // Avahi may free a watch from inside its own callback, while the notifier is still emitting.
    // The notifiers are therefore disabled at once and deleted later, from the event loop; the
    // struct their lambdas point to can then go immediately.
    watch->read->setEnabled(false);
    watch->write->setEnabled(false);
    watch->read->deleteLater();
    watch->write->deleteLater();
    delete watch;
}

// Arms, moves or stops a timeout; it serves timeoutNew as well as avahi's own updates. A null time
// leaves the timer stopped.
void timeoutSet(AvahiTimeout *timeout, const struct timeval *when)
{
    if (!when) {
        timeout->timer->stop();
        return;
    }
    struct timeval now;
    gettimeofday(&now, nullptr);
    // Avahi gives a time of day and QTimer wants a delay. For 100 s 200,000 µs, asked at 99 s
    // 900,000 µs, this is 1000 - 700 = 300 ms.
    const qint64 ms
        = (qint64(when->tv_sec) - now.tv_sec) * 1000 + (qint64(when->tv_usec) - now.tv_usec) / 1000;
    // A time already past becomes 0 and fires on the next turn of the event loop. The upper bound
    // of 86,400,000 ms fits an int.
    timeout->timer->start(int(std::clamp<qint64>(ms, 0, 24 * 3600 * 1000)));
}

AvahiTimeout *timeoutNew(
    const AvahiPoll *api, const struct timeval *when, AvahiTimeoutCallback callback, void *userdata)
{
    auto *timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer = new QTimer(pollContext(api));
    // Fires once for each setting; avahi sets a new time through timeoutSet when it wants another
    // call.
    timeout->timer->setSingleShot(true);
    QObject::connect(timeout->timer, &QTimer::timeout, timeout->timer,
        [timeout] { timeout->callback(timeout, timeout->userdata); });
    timeoutSet(timeout, when);
    return timeout;
}

void timeoutFree(AvahiTimeout *timeout)
{
    // As for a watch, the timer outlives the struct until the event loop deletes it, so a callback
    // may free its own timeout.
    timeout->timer->stop();
    timeout->timer->deleteLater();
    delete timeout;
}

QString avahiText(int error)
{
    return QString::fromUtf8(avahi_strerror(error));
}

// --- The discovery ------------------------------------------------------

class KLServiceDiscoveryAvahi : public KLServiceDiscovery
{
public:
    KLServiceDiscoveryAvahi()
    {
        // The table has to be complete before avahi_client_new, which already creates watches and
        // calls clientChanged while it runs.
        m_poll.userdata = this;
        m_poll.watch_new = watchNew;
        m_poll.watch_update = watchUpdate;
        m_poll.watch_get_events = watchGetEvents;
        m_poll.watch_free = watchFree;
        m_poll.timeout_new = timeoutNew;
        m_poll.timeout_update = timeoutSet;
        m_poll.timeout_free = timeoutFree;
        int error = 0;
        // Without flags the call fails when no daemon answers. The object is then still usable:
        // the error is kept for publish, browse does nothing and resolve reports a failure.
        m_client = avahi_client_new(&m_poll, AvahiClientFlags(0), clientChanged, this, &error);
        if (!m_client)
            m_clientError = error;
    }

    ~KLServiceDiscoveryAvahi() override
    {
        // Resolvers, browser and group go before the client, because avahi_client_free frees
        // whatever still belongs to it and the pointers held here would then be stale.
        for (auto it = m_resolvers.begin(); it != m_resolvers.end(); ++it)
            avahi_service_resolver_free(it.key());
        if (m_browser)
            avahi_service_browser_free(m_browser);
        if (m_group)
            avahi_entry_group_free(m_group);
        if (m_client)
            avahi_client_free(m_client);
    }

    // Notes the request first, then registers at once if the server is running. Otherwise
    // clientChanged does it from the noted values when that state is reached.
    void publish(const QString &type, quint16 port) override
    {
        m_publishType = klServiceTypeWithoutDot(type);
        m_publishPort = port;
        m_publishing = true;
        if (!m_client) {
            problemLater(
                QStringLiteral("Our Netservice did not publish. Error %1").arg(avahiText(m_clientError)));
            return;
        }
        // A name once chosen is kept, so after a collision a later publish starts from the new
        // name and not from the host's.
        if (m_name.isEmpty()) {
            const char *host = avahi_client_get_host_name(m_client);
            m_name = host ? QString::fromUtf8(host) : QHostInfo::localHostName();
        }
        if (avahi_client_get_state(m_client) == AVAHI_CLIENT_S_RUNNING)
            addService();
    }

    void unpublish() override
    {
        // Cleared so that a later change to the running state does not publish the service again.
        m_publishing = false;
        if (m_group) {
            avahi_entry_group_free(m_group);
            // Null makes the next addService create a new group.
            m_group = nullptr;
        }
    }

    void browse(const QString &type) override
    {
        // Kept even without a client, and needed after this call: resolve passes the same type to
        // avahi.
        m_browseType = klServiceTypeWithoutDot(type);
        if (!m_client)
            return;
        m_browser = avahi_service_browser_new(m_client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET,
            m_browseType.toUtf8().constData(), "local", AvahiLookupFlags(0), browsed, this);
    }

    void stopBrowsing() override
    {
        if (m_browser) {
            avahi_service_browser_free(m_browser);
            m_browser = nullptr;
        }
        // The names are forgotten without a serviceRemoved signal, and resolving one of them now
        // fails as not found. Resolutions already under way go on.
        m_found.clear();
    }

    void resolve(const QString &name, int timeoutMs) override
    {
        // Only a name the browse has reported can be resolved, since avahi also needs the
        // interface, protocol and domain noted in browsed.
        const auto found = m_found.constFind(name);
        if (!m_client || found == m_found.constEnd()) {
            failLater(name, QStringLiteral("NSNetServicesNotFoundError"));
            return;
        }
        AvahiServiceResolver *resolver = avahi_service_resolver_new(m_client, found->interface,
            found->protocol, name.toUtf8().constData(), m_browseType.toUtf8().constData(),
            found->domain.constData(), AVAHI_PROTO_INET, AvahiLookupFlags(0), resolved, this);
        if (!resolver) {
            failLater(name, avahiText(avahi_client_errno(m_client)));
            return;
        }
        // Entered before control returns to the event loop, as resolved ignores a resolver that is
        // not in this table.
        m_resolvers.insert(resolver, name);
        if (timeoutMs > 0) {
            // The timer and avahi's answer compete, and whichever takes the entry out of the table
            // frees the resolver. With this object as context, the timer does nothing once the
            // object is gone.
            QTimer::singleShot(timeoutMs, this, [this, resolver] {
                const auto it = m_resolvers.find(resolver);
                if (it == m_resolvers.end())
                    return;
                // Copied before erase makes the iterator invalid. The signal comes after the
                // clean-up, so a slot may start a new resolution at once.
                const QString gone = it.value();
                m_resolvers.erase(it);
                avahi_service_resolver_free(resolver);
                emit resolutionFailed(gone, QStringLiteral("NSNetServicesTimeoutError"));
            });
        }
    }

private:
    struct Found {
        AvahiIfIndex interface = AVAHI_IF_UNSPEC;
        AvahiProtocol protocol = AVAHI_PROTO_INET;
        QByteArray domain;
        int count = 0; // the interfaces on which it shows
    };

    // Queued, so the signal comes after publish has returned and never in the middle of the
    // caller's own call.
    void problemLater(const QString &message)
    {
        QMetaObject::invokeMethod(
            this, [this, message] { emit publicationProblem(message); }, Qt::QueuedConnection);
    }

    // Queued for the same reason, so a failure known at once reaches the caller of resolve like
    // one that comes later.
    void failLater(const QString &name, const QString &message)
    {
        QMetaObject::invokeMethod(
            this, [this, name, message] { emit resolutionFailed(name, message); }, Qt::QueuedConnection);
    }

    void addService()
    {
        // The group is kept in m_group and used again when a collision brings control back here.
        if (!m_group)
            m_group = avahi_entry_group_new(m_client, groupChanged, this);
        if (!m_group) {
            emit publicationProblem(QStringLiteral("Our Netservice did not publish. Error %1")
                                        .arg(avahiText(avahi_client_errno(m_client))));
            return;
        }
        // A name already taken on this host is refused at once: "Desk" becomes "Desk #2", then
        // "Desk #3", until one is accepted. Other results leave the loop.
        for (;;) {
            // The null domain and host let avahi use its defaults, and the last null ends the
            // empty list of TXT records.
            int error = avahi_entry_group_add_service(m_group, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET,
                AvahiPublishFlags(0), m_name.toUtf8().constData(), m_publishType.toUtf8().constData(),
                nullptr, nullptr, m_publishPort, nullptr);
            if (error == AVAHI_ERR_COLLISION) {
                rename();
                continue;
            }
            // Nothing is announced before the commit. Its success is not yet a publication either:
            // published is emitted from groupChanged when the group is established.
            if (error < 0 || (error = avahi_entry_group_commit(m_group)) < 0) {
                emit publicationProblem(
                    QStringLiteral("Our Netservice did not publish. Error %1").arg(avahiText(error)));
                return;
            }
            return;
        }
    }

    void rename()
    {
        char *other = avahi_alternative_service_name(m_name.toUtf8().constData());
        m_name = QString::fromUtf8(other);
        // The text was allocated by avahi and has to be released by its own function, after the
        // copy into m_name.
        avahi_free(other);
    }

    static void clientChanged(AvahiClient *client, AvahiClientState state, void *userdata)
    {
        auto *self = static_cast<KLServiceDiscoveryAvahi *>(userdata);
        if (!self->m_client)
            self->m_client = client; // the first call comes from avahi_client_new itself
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            // Serves a publish that came before the server was running. During construction
            // m_publishing is still false, so nothing is added then.
            if (self->m_publishing && !self->m_group)
                self->addService();
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            if (self->m_group)
                avahi_entry_group_reset(self->m_group);
            break;
        case AVAHI_CLIENT_FAILURE:
            emit self->publicationProblem(QStringLiteral("Our Netservice did stop!"));
            break;
        case AVAHI_CLIENT_CONNECTING:
            break;
        }
    }

    static void groupChanged(AvahiEntryGroup *group, AvahiEntryGroupState state, void *userdata)
    {
        auto *self = static_cast<KLServiceDiscoveryAvahi *>(userdata);
        switch (state) {
        case AVAHI_ENTRY_GROUP_ESTABLISHED:
            // Reports the name in use, which differs from the host's after a collision.
            emit self->published(self->m_name);
            break;
        case AVAHI_ENTRY_GROUP_COLLISION:
            // A collision found on the network shows only after the commit, unlike the local one
            // addService handles. The reset empties the group, so that the service can be added to
            // it again under the new name.
            self->rename();
            avahi_entry_group_reset(group);
            self->m_group = group;
            self->addService();
            break;
        case AVAHI_ENTRY_GROUP_FAILURE:
            emit self->publicationProblem(
                QStringLiteral("Our Netservice did not publish. Error %1")
                    .arg(avahiText(avahi_client_errno(avahi_entry_group_get_client(group)))));
            break;
        default:
            break;
        }
    }

    // Avahi reports a service once for each interface. On two interfaces the count goes 1, 2 and
    // serviceFound is emitted at 1 only; the removals bring it to 1, then 0, and serviceRemoved is
    // emitted at 0.
    static void browsed(AvahiServiceBrowser *, AvahiIfIndex interface, AvahiProtocol protocol,
        AvahiBrowserEvent event, const char *name, const char *, const char *domain, AvahiLookupResultFlags,
        void *userdata)
    {
        auto *self = static_cast<KLServiceDiscoveryAvahi *>(userdata);
        if (event == AVAHI_BROWSER_NEW) {
            const QString key = QString::fromUtf8(name);
            Found &found = self->m_found[key];
            if (found.count++ == 0) {
                found.interface = interface;
                found.protocol = protocol;
                // A copy, as avahi's text is valid during the callback only. The entry is complete
                // before the signal, so a slot may call resolve directly.
                found.domain = QByteArray(domain);
                emit self->serviceFound(key);
            }
        } else if (event == AVAHI_BROWSER_REMOVE) {
            const QString key = QString::fromUtf8(name);
            const auto it = self->m_found.find(key);
            if (it != self->m_found.end() && --it->count <= 0) {
                self->m_found.erase(it);
                emit self->serviceRemoved(key);
            }
        }
    }

    static void resolved(AvahiServiceResolver *resolver, AvahiIfIndex, AvahiProtocol,
        AvahiResolverEvent event, const char *name, const char *, const char *, const char *,
        const AvahiAddress *address, uint16_t port, AvahiStringList *, AvahiLookupResultFlags, void *userdata)
    {
        auto *self = static_cast<KLServiceDiscoveryAvahi *>(userdata);
        // Taking the entry out makes this the resolver's single answer; a further event for it, or
        // one after the time limit, finds nothing and stops here.
        if (!self->m_resolvers.remove(resolver))
            return;
        // Copied before the resolver is freed, since the name may belong to it.
        const QString key = QString::fromUtf8(name);
        if (event == AVAHI_RESOLVER_FOUND && address) {
            char text[AVAHI_ADDRESS_STR_MAX];
            avahi_address_snprint(text, sizeof text, address);
            const QHostAddress host(QString::fromLatin1(text));
            avahi_service_resolver_free(resolver);
            emit self->serviceResolved(key, host, port);
        } else {
            // Read before the resolver is freed, so that no further call on the client can replace
            // the error.
            const QString message = avahiText(avahi_client_errno(self->m_client));
            avahi_service_resolver_free(resolver);
            emit self->resolutionFailed(key, message);
        }
    }

    // The client keeps a pointer to this table, so it has to live as long as the client; the
    // destructor frees the client before the members go.
    AvahiPoll m_poll {};
    // Null when no client could be made; the public methods that need it test this first.
    AvahiClient *m_client = nullptr;
    int m_clientError = 0;
    AvahiEntryGroup *m_group = nullptr;
    AvahiServiceBrowser *m_browser = nullptr;
    // The resolutions still waiting for an answer, each with the service name to report if time
    // runs out.
    QHash<AvahiServiceResolver *, QString> m_resolvers;
    QHash<QString, Found> m_found;
    QString m_name;
    QString m_publishType;
    quint16 m_publishPort = 0;
    bool m_publishing = false;
    QString m_browseType;
};

} // namespace

std::unique_ptr<KLServiceDiscovery> klMakeSystemServiceDiscovery()
{
    // An object comes back even without a daemon; its methods then report the failure or do
    // nothing.
    return std::make_unique<KLServiceDiscoveryAvahi>();
}
