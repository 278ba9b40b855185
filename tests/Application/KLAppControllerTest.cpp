/*
 * One processMessage() call must deliver three kinds of pending work: a queued invocation, a zero
 * timer and a notification posted from a worker thread. The counters stay at zero until that call.
 */
#include "Application/KLAppController.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>

#include <memory>

namespace
{

TEST(KLAppController, ProcessMessageLetsPendingWorkThrough)
{
    int queued = 0, timer = 0, notified = 0;
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&] { ++queued; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &context, [&] { ++timer; });

    KLNotificationCenter center;
    center.addObserver(KLProgress, nullptr, [&](const KLNotification &) { ++notified; });
    std::unique_ptr<QThread> worker(QThread::create([&] { center.post(KLProgress); }));
    worker->start();
    // Joining the worker blocks without running this thread's event loop, so the post has been
    // made but not yet delivered.
    ASSERT_TRUE(worker->wait(5000));

    EXPECT_EQ(queued + timer + notified, 0);
    KLAppController::processMessage();
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(notified, 1);

    // With nothing pending it simply returns.
    KLAppController::processMessage();
    EXPECT_EQ(queued + timer + notified, 3);
}

} // namespace
