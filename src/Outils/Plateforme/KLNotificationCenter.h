#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// One notification: its name, the object that posted it (compared by identity
// only, never dereferenced by the centre) and its user information.
struct KLNotification {
    QString name;
    const void *sender = nullptr;
    QVariantMap userInfo;

    // The document URL of a document's notification ("KLDOCUMENT_URL"), empty when absent.
    QUrl documentURL() const;
};

// The notification centre of the program.
//
// Observers register by name (an empty name observes every name) and by
// sender (nullptr observes every sender). A post made on the GUI thread runs
// the matching observers at once, in the order they registered; a post made on
// any other thread is delivered later on the GUI thread. An observer tied to a
// QObject is removed when that object is destroyed.
class KLNotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const KLNotification &)>;
    // Identifies one registration; 0 is never given out.
    using Token = quint64;

    explicit KLNotificationCenter(QObject *parent = nullptr);
    ~KLNotificationCenter() override;

    // The process-wide centre.
    static KLNotificationCenter &defaultCenter();

    Token addObserver(const QString &name, const void *sender, Handler handler);
    Token addObserver(QObject *observer, const QString &name, const void *sender, Handler handler);

    template <typename T>
    Token addObserver(
        T *observer, const QString &name, const void *sender, void (T::*method)(const KLNotification &))
    {
        return addObserver(static_cast<QObject *>(observer), name, sender,
            [observer, method](const KLNotification &n) { (observer->*method)(n); });
    }

    // Removes one registration.
    void removeObserver(Token token);
    // Removes every registration of the object.
    void removeObserver(QObject *observer);
    // Removes the object's registrations for that name and sender; an empty name
    // or a null sender matches every registration of the object.
    void removeObserver(QObject *observer, const QString &name, const void *sender = nullptr);

    void post(const QString &name, const void *sender = nullptr, const QVariantMap &userInfo = {});
    void post(const KLNotification &notification);

    // Number of registrations (for checks).
    int observerCount() const;

private:
    struct Entry;
    void deliver(const KLNotification &notification);
    void removeWhere(const std::function<bool(const Entry &)> &match);

    mutable QMutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
    QHash<QObject *, QMetaObject::Connection> m_watched;
    Token m_nextToken = 1;
};
