/*
 * Checks which observers a post reaches, in what order and on which thread. Most tests build their
 * own center on the stack, register lambdas that count or record their calls, post, and compare. A
 * post made on the test's own thread has run its handlers by the time post() returns. A post made
 * on a worker is queued instead, so those tests turn the event loop before they expect a delivery.
 * Only the last test uses the process-wide default center.
 */
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace
{

TEST(KLNotificationCenter, ObserversMatchByNameAndSender)
{
    // Senders travel as const void *, so only the address identifies them and the equal values do
    // not matter.
    const int docA = 0, docB = 0; // two distinct senders
    struct Case {
        QString observedName;
        const void *observedSender;
        QString postedName;
        const void *postedSender;
        bool delivered;
    };
    // An empty name or a null sender on the observer's side matches everything. A null sender on
    // the post's side does not: the observer bound to &docA misses a post that has no sender. The
    // last row differs by one trailing space, so names have to match exactly.
    const Case cases[] = {
        { KLDatabaseHasChanged, nullptr, KLDatabaseHasChanged, &docA, true },
        { KLDatabaseHasChanged, nullptr, KLDatabaseHasChanged, nullptr, true },
        { KLDatabaseHasChanged, &docA, KLDatabaseHasChanged, &docA, true },
        { KLDatabaseHasChanged, &docA, KLDatabaseHasChanged, &docB, false },
        { KLDatabaseHasChanged, &docA, KLDatabaseHasChanged, nullptr, false },
        { KLDatabaseHasChanged, nullptr, KLNoyauPCChanged, &docA, false },
        { QString(), nullptr, KLNoyauPCChanged, &docA, true },
        { QString(), &docB, KLNoyauPCChanged, &docA, false },
        { QStringLiteral("KLDatabaseHasChanged "), nullptr, KLDatabaseHasChanged, nullptr, false },
    };
    // A new center for each row, so that no observer of an earlier row can add to the count.
    for (const Case &c : cases) {
        KLNotificationCenter center;
        int calls = 0;
        center.addObserver(c.observedName, c.observedSender, [&](const KLNotification &) { ++calls; });
        center.post(c.postedName, c.postedSender);
        EXPECT_EQ(calls, c.delivered ? 1 : 0)
            << c.observedName.toStdString() << " / " << c.postedName.toStdString();
    }
}

TEST(KLNotificationCenter, DeliversNameSenderAndUserInfoInRegistrationOrder)
{
    KLNotificationCenter center;
    const int doc = 0;
    QStringList order;
    KLNotification seen;
    center.addObserver(KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
        order << QStringLiteral("first");
        // The notification is copied out so that its fields can be examined after post() has
        // returned.
        seen = n;
    });
    center.addObserver(
        KLDatabaseHasChanged, &doc, [&](const KLNotification &) { order << QStringLiteral("second"); });

    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/home/user/Famille.kmw"));
    center.post(KLDatabaseHasChanged, &doc, { { KLDOCUMENT_URL, url }, { KLMustSelectNewUnion, true } });

    EXPECT_EQ(order, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
    // Compared with the literal text and not with the constant, so a change in the constant's
    // spelling fails here.
    EXPECT_EQ(seen.name, QStringLiteral("KLDatabaseHasChanged"));
    EXPECT_EQ(seen.sender, &doc);
    EXPECT_EQ(seen.documentURL(), url);
    EXPECT_TRUE(seen.userInfo.value(QStringLiteral("KLMustSelectNewUnion")).toBool());
    // A notification without user info yields an empty URL.
    EXPECT_TRUE(KLNotification {}.documentURL().isEmpty());
}

TEST(KLNotificationCenter, RemovalByTokenObjectAndName)
{
    KLNotificationCenter center;
    QObject observer;
    int byToken = 0, byObjectA = 0, byObjectB = 0;
    // Registered without an observer object, so the token is the handle used to remove it.
    const auto token
        = center.addObserver(KLNoyauPCChanged, nullptr, [&](const KLNotification &) { ++byToken; });
    center.addObserver(&observer, KLNoyauPCChanged, nullptr, [&](const KLNotification &) { ++byObjectA; });
    center.addObserver(&observer, KLImportDidEnd, nullptr, [&](const KLNotification &) { ++byObjectB; });
    EXPECT_EQ(center.observerCount(), 3);

    center.removeObserver(token);
    // Object and name together drop one registration; the same object's KLImportDidEnd observer
    // stays, which is why byObjectB still reaches 1.
    center.removeObserver(&observer, KLNoyauPCChanged);
    center.post(KLNoyauPCChanged);
    center.post(KLImportDidEnd);
    EXPECT_EQ(byToken, 0);
    EXPECT_EQ(byObjectA, 0);
    EXPECT_EQ(byObjectB, 1);

    // Without a name, whatever the object still has registered goes.
    center.removeObserver(&observer);
    center.post(KLImportDidEnd);
    EXPECT_EQ(byObjectB, 1);
    EXPECT_EQ(center.observerCount(), 0);
    center.removeObserver(KLNotificationCenter::Token(0)); // harmless
}

TEST(KLNotificationCenter, ObserverRemovedByAnEarlierHandlerIsNotCalled)
{
    KLNotificationCenter center;
    int second = 0;
    // Declared before the first handler because that handler captures it by reference. It gets its
    // real value below, before the post that reads it.
    KLNotificationCenter::Token secondToken = 0;
    center.addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &) { center.removeObserver(secondToken); });
    secondToken
        = center.addObserver(KLDatabaseHasChanged, nullptr, [&](const KLNotification &) { ++second; });
    center.post(KLDatabaseHasChanged);
    EXPECT_EQ(second, 0);

    // A handler may post again and add observers while it runs.
    int nested = 0;
    // The observer list grows while the center is delivering from it. The inner post runs at once,
    // so nested is already 1 when the outer post returns.
    center.addObserver(KLImportDidEnd, nullptr, [&](const KLNotification &) {
        center.addObserver(KLCalculSosaDidEnd, nullptr, [&](const KLNotification &) { ++nested; });
        center.post(KLCalculSosaDidEnd);
    });
    center.post(KLImportDidEnd);
    EXPECT_EQ(nested, 1);
}

TEST(KLNotificationCenter, DestroyedObserverIsRemoved)
{
    KLNotificationCenter center;
    int calls = 0;
    auto observer = std::make_unique<QObject>();
    center.addObserver(
        observer.get(), KLDatabaseHasChanged, nullptr, [&](const KLNotification &) { ++calls; });
    // The same object registers twice, here for every name, so one post makes two calls.
    center.addObserver(observer.get(), QString(), nullptr, [&](const KLNotification &) { ++calls; });
    center.post(KLDatabaseHasChanged);
    EXPECT_EQ(calls, 2);
    // Destroying the object takes both registrations with it; a handler left behind would raise
    // the count above 2 at the next post.
    observer.reset();
    EXPECT_EQ(center.observerCount(), 0);
    center.post(KLDatabaseHasChanged);
    EXPECT_EQ(calls, 2);
}

// The handler is an ordinary member function: the class has no Q_OBJECT macro, so changed() is not
// a slot.
class KLCountingObserver : public QObject
{
public:
    void changed(const KLNotification &n) { names << n.name; }
    QStringList names;
};

TEST(KLNotificationCenter, MemberFunctionObserver)
{
    KLNotificationCenter center;
    KLCountingObserver observer;
    center.addObserver(&observer, KLCurrentDocumentChanged, nullptr, &KLCountingObserver::changed);
    center.post(KLCurrentDocumentChanged);
    EXPECT_EQ(observer.names, QStringList { QStringLiteral("KLCurrentDocumentChanged") });
}

TEST(KLNotificationCenter, PostsFromWorkerThreadsArriveOnTheGuiThread)
{
    KLNotificationCenter center;
    QThread *gui = QThread::currentThread();
    QThread *ranOn = nullptr;
    int calls = 0;
    center.addObserver(KLProgress, nullptr, [&](const KLNotification &n) {
        ranOn = QThread::currentThread();
        calls += n.userInfo.value(QStringLiteral("step")).toInt();
    });

    std::unique_ptr<QThread> worker(QThread::create([&] {
        // The steps add up to 1 + 2 + ... + 10 = 55, the total awaited below, so a lost post shows
        // as a smaller sum.
        for (int i = 1; i <= 10; ++i)
            center.post(KLProgress, nullptr, { { QStringLiteral("step"), i } });
    }));
    worker->start();
    // wait() blocks this thread without turning its event loop, so the queued posts are still
    // pending at the next check. A post() that waited for its delivery would run into the five
    // seconds.
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_EQ(calls, 0); // nothing ran on the worker nor before the GUI thread turned
    EXPECT_TRUE(klWaitFor([&] { return calls == 55; }));
    EXPECT_EQ(ranOn, gui);
}

TEST(KLNotificationCenter, WorkerPostReachesNoObserverDestroyedMeanwhile)
{
    KLNotificationCenter center;
    int calls = 0;
    auto observer = std::make_unique<QObject>();
    center.addObserver(observer.get(), KLEndProgress, nullptr, [&](const KLNotification &) { ++calls; });
    std::unique_ptr<QThread> worker(QThread::create([&] { center.post(KLEndProgress); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    // The worker has finished, so its post is already queued when the observer goes. Delivery has
    // to go by the observers that exist when the event loop turns, not by those present at the
    // time of the post.
    observer.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(KLNotificationCenter, DefaultCenterIsOneObjectOnTheGuiThread)
{
    KLNotificationCenter *fromWorker = nullptr;
    // The center is asked for on a worker first. A QObject belongs to the thread that creates it,
    // so the thread is checked as well as the address.
    std::unique_ptr<QThread> worker(
        QThread::create([&] { fromWorker = &KLNotificationCenter::defaultCenter(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_EQ(fromWorker, &KLNotificationCenter::defaultCenter());
    EXPECT_EQ(fromWorker->thread(), QCoreApplication::instance()->thread());
}

} // namespace
