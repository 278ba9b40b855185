#include "Application/KLSingleInstance.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace
{

// A second launch hands its files to the first, which asks for each; with
// no program running, nothing takes them.
TEST(KLSingleInstance, SecondLaunchForwardsItsPaths)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("instance.socket"));
    KLSingleInstance alone(socket);
    EXPECT_FALSE(alone.forwardToRunningInstance({ QStringLiteral("/a.kmw") }));

    // A socket left behind by a program that ended does not stop the next one.
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    KLSingleInstance first(socket);
    ASSERT_TRUE(first.listen());
    QStringList received;
    QObject::connect(
        &first, &KLSingleInstance::openRequested, [&](const QString &path) { received << path; });

    // The launch runs on a thread of its own: it waits for the first
    // program, which answers from the event loop.
    bool forwarded = false;
    std::unique_ptr<QThread> second(QThread::create([&] {
        KLSingleInstance launch(socket);
        forwarded = launch.forwardToRunningInstance(
            { QStringLiteral("/famille/Martin.kmw"), QStringLiteral("/gedcom/Durand é.ged") });
    }));
    second->start();
    EXPECT_TRUE(klWaitFor([&] { return received.size() == 2; }));
    ASSERT_TRUE(second->wait(5000));
    EXPECT_TRUE(forwarded);
    EXPECT_EQ(received,
        (QStringList { QStringLiteral("/famille/Martin.kmw"), QStringLiteral("/gedcom/Durand é.ged") }));

    // Relative paths, a message cut short and an oversized one are dropped.
    received.clear();
    std::unique_ptr<QThread> third(QThread::create([&] {
        QLocalSocket client;
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write("relative.kmw\n" + QByteArray(KLSingleInstance::maximumMessageSize + 10, '/') + "\n");
        client.waitForBytesWritten(2000);
        client.disconnectFromServer();
    }));
    third->start();
    ASSERT_TRUE(third->wait(5000));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(received.isEmpty());
}

} // namespace
