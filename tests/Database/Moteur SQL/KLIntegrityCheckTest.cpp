// The background check of a family file: its outcome, and how soon it stops
// when told to, wherever it is in its work.
#include "Database/Moteur SQL/KLIntegrityCheck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{

class KLIntegrityCheckTest : public ::testing::Test
{
protected:
    // A sound database of some 24 MB held in overflow pages, so that almost
    // all of the check is its walk through the pages.
    QString largeDatabase()
    {
        const QString path = root.filePath(QStringLiteral("large.sqlite"));
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db,
                      "CREATE TABLE b (x);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240) "
                      "INSERT INTO b SELECT zeroblob(100000) FROM n;",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        return path;
    }

    // Runs the events of this thread until the condition holds (or a time far
    // beyond any normal run, which only catches a hang).
    template <typename Condition> static bool processEventsUntil(Condition condition)
    {
        const QDeadlineTimer deadline(30000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    QTemporaryDir root;
};

TEST_F(KLIntegrityCheckTest, AStopReachesTheCheckEvenInItsWalkThroughThePages)
{
    const QString path = largeDatabase();
    QElapsedTimer timer;
    timer.start();
    const KLIntegrityCheck::Outcome whole = KLIntegrityCheck::checkFile(path);
    const auto wholeCheck = std::chrono::nanoseconds(timer.nsecsElapsed());
    ASSERT_TRUE(whole.completed);
    EXPECT_TRUE(whole.sound) << whole.detail.toStdString();

    // The walk runs inside one step of the library, which looks at no flag
    // of ours: only an interruption stops it there. The stop comes once the
    // check is well under way.
    KLIntegrityCheck::Stopper stopper;
    KLIntegrityCheck::Outcome stopped;
    std::thread check([&] { stopped = KLIntegrityCheck::checkFile(path, &stopper); });
    std::this_thread::sleep_for(wholeCheck / 8);
    stopper.stop(); // once, as its owner does
    check.join();
    EXPECT_FALSE(stopped.completed);
    EXPECT_EQ(stopped.detail, QStringLiteral("stopped"));
}

TEST_F(KLIntegrityCheckTest, OnlyTheCheckThatWasNotStoppedReports)
{
    const QString path = largeDatabase();
    KLIntegrityCheck check;
    int reports = 0;
    bool reportedSound = false;
    QObject::connect(&check, &KLIntegrityCheck::finished, [&](bool sound, const QString &) {
        ++reports;
        reportedSound = sound;
    });

    check.start(path);
    check.cancel();
    EXPECT_FALSE(check.isRunning());
    EXPECT_FALSE(check.waitForOutcome()) << "a stopped check has no outcome";
    check.start(path);
    check.start(path); // the first of these two is stopped by the second
    ASSERT_TRUE(processEventsUntil([&] { return reports > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(reportedSound);
    EXPECT_FALSE(check.waitForOutcome()) << "already reported";

    // Taken by the caller, the outcome is not sent as well.
    check.start(path);
    const auto outcome = check.waitForOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->completed && outcome->sound);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
}

TEST_F(KLIntegrityCheckTest, ChecksRunTogetherAndOneAfterAnotherEachReportTheirOwnFile)
{
    const QString sound = largeDatabase();
    const QString damaged = root.filePath(QStringLiteral("damaged.sqlite"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    // Rounds of checks at once; the later rounds find the threads of the
    // earlier ones waiting.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        constexpr int count = 4;
        KLIntegrityCheck checks[count];
        int reports[count] = {};
        bool sounds[count] = {};
        for (int i = 0; i < count; ++i) {
            QObject::connect(&checks[i], &KLIntegrityCheck::finished, [&, i](bool isSound, const QString &) {
                ++reports[i];
                sounds[i] = isSound;
            });
            checks[i].start(i % 2 ? damaged : sound);
        }
        ASSERT_TRUE(processEventsUntil([&] {
            return std::all_of(std::begin(reports), std::end(reports), [](int n) { return n > 0; });
        }));
        QCoreApplication::processEvents();
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(reports[i], 1) << i;
            EXPECT_EQ(sounds[i], i % 2 == 0) << i;
        }
    }
}

TEST_F(KLIntegrityCheckTest, AnOwnerGoneBeforeItsCheckEndsHearsNothing)
{
    const QString path = largeDatabase();
    int reports = 0;
    for (int i = 0; i < 20; ++i) {
        auto check = std::make_unique<KLIntegrityCheck>();
        QObject::connect(check.get(), &KLIntegrityCheck::finished, [&reports] { ++reports; });
        check->start(path);
        // Gone at once, or while its check runs, or once it has ended.
        if (i % 3 == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (i % 3 == 2)
            check->waitForOutcome();
        check.reset();
        QCoreApplication::processEvents();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
}

} // namespace
