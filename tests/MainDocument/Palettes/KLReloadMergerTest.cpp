// How change notices fold into reloads: a burst before the reload starts is
// covered by it, changes while it runs bring exactly one more, and from any
// thread the flag never stays set with nothing left to clear it.
#include "MainDocument/Palettes/KLReloadMerger.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>

namespace
{

// Plays a script: 'c' a change, 's' the start of the scheduled reload, 'f'
// its end; answers how many reloads were scheduled.
int scheduledReloads(const std::string &script, KLReloadMerger &merger)
{
    int scheduled = 0;
    for (const char step : script) {
        if (step == 'c' && merger.changeRequested())
            ++scheduled;
        if (step == 's')
            merger.loadStarted();
        if (step == 'f' && merger.loadFinished())
            ++scheduled;
    }
    return scheduled;
}

TEST(KLReloadMergerTest, FoldsChangesIntoTheFewestReloads)
{
    struct Case {
        const char *script;
        int reloads;
        KLReloadMerger::State end;
    };
    const Case cases[] = {
        { "c", 1, KLReloadMerger::State::Pending },
        { "ccc", 1, KLReloadMerger::State::Pending },
        { "csf", 1, KLReloadMerger::State::Idle },
        { "cccsf", 1, KLReloadMerger::State::Idle },
        // Two changes during one reload: exactly one more.
        { "csccf", 2, KLReloadMerger::State::Pending },
        { "csccfsf", 2, KLReloadMerger::State::Idle },
        { "cscfscf", 3, KLReloadMerger::State::Pending },
        { "csfc", 2, KLReloadMerger::State::Pending },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        KLReloadMerger merger;
        EXPECT_EQ(scheduledReloads(c.script, merger), c.reloads);
        EXPECT_EQ(merger.state(), c.end);
    }
}

TEST(KLReloadMergerTest, AResetForgetsTheReloadAskedFor)
{
    KLReloadMerger merger;
    EXPECT_EQ(scheduledReloads("csc", merger), 1);
    merger.reset();
    EXPECT_EQ(merger.state(), KLReloadMerger::State::Idle);
    EXPECT_FALSE(merger.loadFinished());
    EXPECT_TRUE(merger.changeRequested());
}

TEST(KLReloadMergerTest, ChangesFromAnotherThreadWhileReloadingAlwaysLeadToOneMore)
{
    KLReloadMerger merger;
    ASSERT_TRUE(merger.changeRequested());
    merger.loadStarted();
    std::atomic<int> scheduled { 0 };
    QThread *poster = QThread::create([&] {
        for (int i = 0; i < 1000; ++i) {
            if (merger.changeRequested())
                ++scheduled;
        }
    });
    poster->start();
    poster->wait();
    delete poster;
    EXPECT_EQ(scheduled.load(), 0);
    EXPECT_TRUE(merger.loadFinished());
    merger.loadStarted();
    EXPECT_FALSE(merger.loadFinished());
}

} // namespace
