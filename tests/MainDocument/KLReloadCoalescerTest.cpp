// Reloads asked several times in one turn of the event loop: the first runs
// at once, the others are merged into one at the next turn.
#include "MainDocument/KLReloadCoalescer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

TEST(KLReloadCoalescerTest, TheFirstRequestRunsAtOnceTheOthersOnceAtTheNextTurn)
{
    QObject context;
    QList<QVariantMap> runs;
    // Each run appends its details to the list, so the list size counts the reloads and the
    // entries show what each one received.
    KLReloadCoalescer coalescer(&context, [&runs](const QVariantMap &details) { runs << details; });

    coalescer.request({ { QStringLiteral("a"), 1 } });
    ASSERT_EQ(runs.size(), 1);
    coalescer.request({ { QStringLiteral("b"), 1 }, { QStringLiteral("c"), 1 } });
    // This request merges into the waiting one key by key: {b:1, c:1} then {c:2} leaves {b:1,
    // c:2}.
    coalescer.request({ { QStringLiteral("c"), 2 } });
    EXPECT_EQ(runs.size(), 1);
    EXPECT_TRUE(coalescer.isPending());
    QCoreApplication::processEvents();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs.at(1), (QVariantMap { { QStringLiteral("b"), 1 }, { QStringLiteral("c"), 2 } }))
        << "every key kept, the later value winning";

    // A quiet turn: the next request runs at once again.
    QCoreApplication::processEvents();
    // The turn that ran the merged reload is followed by one with nothing waiting, and only after
    // that one does a request run at once.
    coalescer.request();
    EXPECT_EQ(runs.size(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.size(), 3);
}

TEST(KLReloadCoalescerTest, AReloadThatAsksAgainWaitsAndACancelledOneNeverRuns)
{
    QObject context;
    int runs = 0;
    std::unique_ptr<KLReloadCoalescer> coalescer;
    // Held by pointer and captured by reference, so that the callback can reach the coalescer that
    // is calling it.
    coalescer = std::make_unique<KLReloadCoalescer>(&context, [&](const QVariantMap &) {
        // Only the first run asks again; without this test each reload would ask for another one.
        if (++runs == 1)
            coalescer->request();
    });
    coalescer->request();
    EXPECT_EQ(runs, 1) << "no reload inside the reload";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);

    QCoreApplication::processEvents();
    coalescer->request();
    coalescer->request();
    // Of the two requests above, the first has run at once as run 3 and the second is waiting; the
    // cancel drops that one.
    coalescer->cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 3);
    coalescer->request();
    EXPECT_EQ(runs, 4) << "a cancel ends the turn";
    QCoreApplication::processEvents();
}

TEST(KLReloadCoalescerTest, NothingRunsOnceTheContextIsGone)
{
    int runs = 0;
    auto context = std::make_unique<QObject>();
    KLReloadCoalescer coalescer(context.get(), [&runs](const QVariantMap &) { ++runs; });
    coalescer.request();
    coalescer.request();
    // Destroys the context while the second request still waits: neither that one nor a later
    // request may run the callback.
    context.reset();
    QCoreApplication::processEvents();
    coalescer.request();
    EXPECT_EQ(runs, 1);
}
