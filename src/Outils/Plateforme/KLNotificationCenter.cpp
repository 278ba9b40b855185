/*
 * Delivers notifications to registered handlers on the thread the centre lives in. Registrations
 * are shared entries in one list, guarded by a mutex and kept in the order they were made. A post
 * from that thread walks a snapshot of the matching entries at once, while one from another thread
 * queues the same walk. Each form of removal goes through one routine that marks entries inactive,
 * which a walk already under way checks before each call.
 */
#include "Outils/Plateforme/KLNotificationCenter.h"

#include "Outils/Plateforme/KLNotificationNames.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>

QUrl KLNotification::documentURL() const
{
    return userInfo.value(KLDOCUMENT_URL).toUrl();
}

// Held by the list and by any delivery under way, so a handler that removes its own registration
// is not destroyed while it runs. The active flag is atomic because deliver reads it without the
// lock.
struct KLNotificationCenter::Entry {
    Token token = 0;
    QString name;
    const void *sender = nullptr;
    QObject *observer = nullptr; // identity, for removal
    QPointer<QObject> guard; // set when the registration is tied to an object
    Handler handler;
    std::atomic<bool> active { true };
};

KLNotificationCenter::KLNotificationCenter(QObject *parent)
    : QObject(parent)
{
    // Deliveries from worker threads are queued to the thread the centre lives in.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

KLNotificationCenter::~KLNotificationCenter()
{
    QMutexLocker lock(&m_mutex);
    for (const auto &c : std::as_const(m_watched))
        disconnect(c);
    for (const auto &e : m_entries)
        e->active = false;
}

KLNotificationCenter &KLNotificationCenter::defaultCenter()
{
    // Left alive until the process ends: observers may still remove themselves late.
    static KLNotificationCenter *const center = new KLNotificationCenter;
    return *center;
}

KLNotificationCenter::Token KLNotificationCenter::addObserver(
    const QString &name, const void *sender, Handler handler)
{
    return addObserver(nullptr, name, sender, std::move(handler));
}

KLNotificationCenter::Token KLNotificationCenter::addObserver(
    QObject *observer, const QString &name, const void *sender, Handler handler)
{
    if (!handler)
        return 0;
    auto entry = std::make_shared<Entry>();
    entry->name = name;
    entry->sender = sender;
    entry->observer = observer;
    entry->guard = observer;
    entry->handler = std::move(handler);

    QMutexLocker lock(&m_mutex);
    entry->token = m_nextToken++;
    m_entries.push_back(entry);
    if (observer && !m_watched.contains(observer)) {
        // One watch serves all the registrations of an object. The direct connection removes them
        // while the object is still being destroyed; a queued one would come later, when the same
        // address might already belong to a new observer.
        m_watched.insert(observer,
            connect(
                observer, &QObject::destroyed, this, [this, observer] { removeObserver(observer); },
                Qt::DirectConnection));
    }
    return entry->token;
}

void KLNotificationCenter::removeWhere(const std::function<bool(const Entry &)> &match)
{
    // Removed entries are released after the lock: their handlers may own objects.
    std::vector<std::shared_ptr<Entry>> removed;
    QMutexLocker lock(&m_mutex);
    QList<QObject *> touched;
    // Stable, because the order of the remaining entries is the order in which handlers are
    // called.
    auto it = std::stable_partition(
        m_entries.begin(), m_entries.end(), [&](const std::shared_ptr<Entry> &e) { return !match(*e); });
    for (auto r = it; r != m_entries.end(); ++r) {
        (*r)->active = false;
        if ((*r)->observer)
            touched.append((*r)->observer);
        removed.push_back(std::move(*r));
    }
    m_entries.erase(it, m_entries.end());

    // Stop watching objects that have no registration left.
    for (QObject *object : std::as_const(touched)) {
        // An object registered for two names that loses one of them must stay watched for the
        // other.
        const bool stillUsed = std::any_of(
            m_entries.begin(), m_entries.end(), [object](const auto &e) { return e->observer == object; });
        if (!stillUsed && m_watched.contains(object))
            disconnect(m_watched.take(object));
    }
}

void KLNotificationCenter::removeObserver(Token token)
{
    if (token == 0)
        return;
    removeWhere([token](const Entry &e) { return e.token == token; });
}

void KLNotificationCenter::removeObserver(QObject *observer)
{
    if (!observer)
        return;
    removeWhere([observer](const Entry &e) { return e.observer == observer; });
}

void KLNotificationCenter::removeObserver(QObject *observer, const QString &name, const void *sender)
{
    if (!observer)
        return;
    // When a sender is given, a registration open to every sender stays, since its own sender is
    // null; the same goes for names.
    removeWhere([&](const Entry &e) {
        return e.observer == observer && (name.isEmpty() || e.name == name)
            && (!sender || e.sender == sender);
    });
}

void KLNotificationCenter::post(const QString &name, const void *sender, const QVariantMap &userInfo)
{
    post(KLNotification { name, sender, userInfo });
}

void KLNotificationCenter::post(const KLNotification &notification)
{
    if (QThread::currentThread() == thread()) {
        deliver(notification);
        return;
    }
    // The closure owns a copy, as the caller's notification may be gone by the time the event loop
    // runs it.
    QMetaObject::invokeMethod(
        this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
}

void KLNotificationCenter::deliver(const KLNotification &notification)
{
    // Handlers run without the lock, so they may post, register or remove. One registered during
    // this walk is not part of it.
    std::vector<std::shared_ptr<Entry>> matching;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto &e : m_entries) {
            if ((e->name.isEmpty() || e->name == notification.name)
                && (!e->sender || e->sender == notification.sender))
                matching.push_back(e);
        }
    }
    // An observer removed by an earlier handler of this same post is not called.
    for (const auto &e : matching) {
        if (!e->active)
            continue;
        if (e->observer && !e->guard)
            continue;
        e->handler(notification);
    }
}

int KLNotificationCenter::observerCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}
