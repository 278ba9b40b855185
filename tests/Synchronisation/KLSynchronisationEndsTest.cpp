// How a pass with the scripted companion ends: a peer that falls silent in
// any state that waits on it, the progress of a file that keeps a pass
// alive, and ends whose claim of success the pass does not bear out.
#include "KLSynchronisationFixture.h"

#include "Synchronisation/KLSynchroDescription.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace
{

const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");
// The wait on a silent peer, for these tests.
constexpr int kLimit = 600;

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

class KLSynchronisationEndsTest : public KLSynchronisationPassTest
{
protected:
    void SetUp() override
    {
        KLSynchronisationPassTest::SetUp();
        startPeer();
        phone = makePhonePackage();
        local = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"),
            { { 5, QStringLiteral("photo.jpg"), QByteArray(300, 'o') } });
        resetRecord();
    }

    // The record of the local file with the companion, as before any pass.
    void resetRecord()
    {
        defaults->removeObjectForKey(QStringLiteral("KLPrefsSynchronisation"));
        KLSynchroRecords::recordSynchronisation(
            *defaults, local, QStringLiteral("Phone"), kPeerPath, 0, QString());
    }
    QVariantMap record() const
    {
        return defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"))
            .value(local)
            .toMap()
            .value(QStringLiteral("Phone"))
            .toMap();
    }

    static QString describe(const QString &package)
    {
        return KLSynchroDescription::descFileForFichier(package).value();
    }

    // Flow B: this side receives; the companion's answer carries its whole
    // copy, and the data file is asked for (unless told not to wait).
    void receive(bool waitForTheRequest = true)
    {
        const QString description = describe(phone);
        service->synchroniseFile(local, toPeer, false);
        ASSERT_EQ(commandOf(nextMessage()), 3);
        peer->sendMessage(
            companionMessage(4, { { "reponse", "3" }, { "nomFichier", kPeerPath } }, description), toService);
        if (waitForTheRequest) {
            ASSERT_EQ(commandOf(nextMessage()), 6);
        }
    }

    // Flow A: this side sends; the companion's answer says what it holds,
    // and this side's description follows.
    void send(const QString &peerHas)
    {
        service->synchroniseFile(local, toPeer, true);
        ASSERT_EQ(commandOf(nextMessage()), 1);
        peer->sendMessage(
            companionMessage(2, { { "reponse", "3" }, { "nomFichier", local } }, peerHas), toService);
        ASSERT_EQ(commandOf(nextMessage()), 5);
    }

    // Flow D: the companion asks for this side's copy, holding nothing.
    void serveThePeer()
    {
        peer->sendMessage(KLScriptedPeer::message(3, { { "nomFichier", kPeerPath } }), toService);
        ASSERT_EQ(commandOf(nextMessage()), 4);
    }

    // The companion asks for the data file and gets it.
    void askTheDataFile()
    {
        const int before = peer->received().size();
        peer->sendMessage(
            KLScriptedPeer::message(6,
                { { "nomFichier", local }, { "nombreFichierEnCours", "0" }, { "nombreFichierTotal", "2" } }),
            toService);
        ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }));
        ASSERT_EQ(peer->received().last().bytes, readFile(KLVTL_URL::pathDatabaseFromPathFile(local)));
    }

    QByteArray endMessage(int cause) const
    {
        return KLScriptedPeer::message(8,
            { { "causeFin", QString::number(cause) }, { "dateSynchro", "2027-03-01 09:30:00 +0100" },
                { "localPath", kPeerPath }, { "distantPath", local },
                { "timeIntervalModif", "1803000000.000000" } });
    }

    // This side's end, as the companion got it (nothing when none came).
    QVariantMap endTheCompanionGot()
    {
        const QVariantMap tags = nextMessage();
        return commandOf(tags) == 8 ? tags : QVariantMap();
    }

    QString phone;
    QString local;
};

// Whatever the pass waits for (the file asked for, the next file after one
// came, the next request once the data file went), a companion that says
// nothing more ends it with 8 after the wait, and is told so.
TEST_F(KLSynchronisationEndsTest, ASilentPeerEndsEveryWaitWithEight)
{
    struct Case {
        const char *what;
        std::function<void()> bringToTheWait;
        int state;
    } cases[] = {
        { "receiving: the data file asked for never comes", [&] { receive(); }, 6 },
        { "receiving: the media asked for after the data file never comes",
            [&] {
                receive();
                peer->sendFile(readFile(KLVTL_URL::pathDatabaseFromPathFile(phone)), toService);
                ASSERT_EQ(commandOf(nextMessage()), 7);
            },
            6 },
        { "sending: the next request never comes after the data file",
            [&] {
                send(QString());
                askTheDataFile();
            },
            5 },
        { "serving the companion's request: the next request never comes",
            [&] {
                serveThePeer();
                askTheDataFile();
            },
            5 },
    };
    service->setDelaiAttentePair(kLimit);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Notices notices({ KLSynchroFinished });
        c.bringToTheWait();
        ASSERT_EQ(service->etatSynchro(), c.state);
        QElapsedTimer waited;
        waited.start();
        ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }, 10 * kLimit))
            << "the pass waits for ever";
        EXPECT_GE(waited.elapsed(), kLimit / 2) << "not before the wait is over";
        EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 8);
        EXPECT_EQ(notices.last(KLSynchroFinished)->value("localPath").toString(), QString());
        EXPECT_EQ(service->etatSynchro(), 1);
        EXPECT_EQ(service->ipMachineEnCoursSynchro(), QString());
        const QVariantMap end = endTheCompanionGot();
        EXPECT_EQ(end.value("causeFin").toInt(), 8) << "the companion is told";
        EXPECT_EQ(personOf(local), QStringLiteral("Ici"));
        EXPECT_EQ(record().value("dateLastSynchro").toString(), QString()) << "nothing recorded";
    }
}

// A data file that comes slowly, over many times the wait, keeps the pass
// alive by its progress; once the companion says nothing more, the wait
// ends the pass.
TEST_F(KLSynchronisationEndsTest, ProgressKeepsAReceptionAliveUntilThePeerFallsSilent)
{
    service->setDelaiAttentePair(kLimit);
    Notices notices({ KLSynchroFinished });
    receive();
    ASSERT_EQ(service->etatSynchro(), 6);

    // The companion's file, written by hand on a connection of its own
    // address: its size in a frame of 4 bytes, then its frame, a slice
    // every 40 ms.
    const QByteArray data = readFile(KLVTL_URL::pathDatabaseFromPathFile(phone));
    ASSERT_GT(data.size(), 0);
    QTcpSocket socket;
    ASSERT_TRUE(socket.bind(kOther));
    socket.connectToHost(kOwn, service->serverStub()->listenPort());
    ASSERT_TRUE(klWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write(littleEndian(4) + littleEndian(quint32(data.size())));
    socket.write(littleEndian(quint32(data.size())));
    constexpr int kSlices = 60; // 2.4 s: four times the wait
    const qsizetype slice = (data.size() + kSlices - 1) / kSlices;
    qsizetype written = 0;
    QTimer trickle;
    trickle.setInterval(40);
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        const QByteArray part = data.mid(written, slice);
        socket.write(part);
        written += part.size();
        if (written >= data.size())
            trickle.stop();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    trickle.start();
    const bool asked = peer->waitForMessages(seen + 1, 20000);
    EXPECT_GE(elapsed.elapsed(), 3 * kLimit) << "the file took several waits to come";
    ASSERT_EQ(notices.count(KLSynchroFinished), 0) << "the progress kept the pass alive";
    ASSERT_TRUE(asked);
    EXPECT_EQ(commandOf(nextMessage()), 7) << "the file came whole and the next was asked for";

    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }, 10 * kLimit));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 8);
    EXPECT_EQ(endTheCompanionGot().value("causeFin").toInt(), 8);
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState) << "the wait ended it, not a lost connection";
}

// An end of 3 or 6 from the companion is told as such only when the pass
// bears it out: the data file went to it, or nothing had to; else it is an
// error, and nothing is recorded. A true success still records the
// companion's values under this side's file.
TEST_F(KLSynchronisationEndsTest, OnlyASuccessThatHappenedIsToldAndRecorded)
{
    const QString nothingToSend = describe(local); // the companion holds it all
    struct Case {
        const char *what;
        std::function<void()> bringToTheEnd;
        int claimed; // the companion's end (0: sent on the way)
        int told;
    } cases[] = {
        { "receiving: 3 right after the answer, before any file",
            [&] {
                receive(false);
                // The companion ends at once: this side's request crosses
                // the end on the way.
                peer->sendMessage(endMessage(3), toService);
                ASSERT_EQ(commandOf(nextMessage()), 6);
            },
            0, 4 },
        { "receiving: 6 once the data file was asked for", [&] { receive(); }, 6, 4 },
        { "receiving: 3 after the data file came, a media still due",
            [&] {
                receive();
                peer->sendFile(readFile(KLVTL_URL::pathDatabaseFromPathFile(phone)), toService);
                ASSERT_EQ(commandOf(nextMessage()), 7);
            },
            3, 4 },
        { "sending: 3 before the data file was asked for", [&] { send(QString()); }, 3, 4 },
        { "sending: 6 with a copy to send", [&] { send(QString()); }, 6, 4 },
        { "serving the companion's request: 3 without a request", [&] { serveThePeer(); }, 3, 4 },
        { "sending: 6 once the data file went",
            [&] {
                send(QString());
                askTheDataFile();
            },
            6, 4 },
        { "sending: 3 once the data file went",
            [&] {
                send(QString());
                askTheDataFile();
            },
            3, 3 },
        { "serving the companion's request: 3 once the data file went",
            [&] {
                serveThePeer();
                askTheDataFile();
            },
            3, 3 },
        { "sending: 6 with nothing to send", [&] { send(nothingToSend); }, 6, 6 },
        { "sending: 3 with nothing to send is an end in step", [&] { send(nothingToSend); }, 3, 6 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        resetRecord();
        const QString folderBefore = service->receiveFolder();
        Notices notices({ KLSynchroAvance, KLSynchroFinished });
        c.bringToTheEnd();
        if (c.claimed)
            peer->sendMessage(endMessage(c.claimed), toService);
        ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
        const QVariantMap info = *notices.last(KLSynchroFinished);
        EXPECT_EQ(info.value("cause").toInt(), c.told);
        EXPECT_EQ(service->etatSynchro(), 1);
        EXPECT_EQ(personOf(local), QStringLiteral("Ici")) << "nothing received was placed";
        const bool success = c.told == 3 || c.told == 6;
        EXPECT_EQ(info.value("localPath").toString(), success ? local : QString());
        int completed = 0; // progress notices with every file done
        for (const KLNotification &notice : notices.received) {
            const qint64 total = notice.userInfo.value("nombreFichierTotal").toLongLong();
            completed += notice.name == KLSynchroAvance && total > 0
                && notice.userInfo.value("nombreFichierEnCours").toLongLong() == total;
        }
        EXPECT_EQ(completed, c.told == 3 ? 1 : 0) << "the final progress of a completed pass only";
        if (!success) {
            EXPECT_EQ(record().value("dateLastSynchro").toString(), QString()) << "nothing recorded";
            EXPECT_EQ(service->receiveFolder(), folderBefore);
            continue;
        }
        EXPECT_EQ(record().value("pathDistant").toString(), kPeerPath);
        EXPECT_DOUBLE_EQ(record().value("timeIntervalModifLastSynchro").toDouble(), 1803000000.0);
        EXPECT_EQ(record().value("dateLastSynchro").toString(), QStringLiteral("2027-03-01 09:30:00 +0100"));
        EXPECT_EQ(service->receiveFolder(), QFileInfo(local).absolutePath());
    }
}

} // namespace

// Each file this side asks for is told to the progress panel as it is
// asked, before any byte of it comes: a companion slow to send shows the
// file awaited, not the wait for its consent.
TEST_F(KLSynchronisationEndsTest, EachFileAskedForIsToldAsItIsAsked)
{
    Notices notices({ KLSynchroAvance });
    receive();
    ASSERT_GE(notices.count(KLSynchroAvance), 1) << "nothing told when the data file is asked for";
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("etat").toInt(), 6);
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("nombreFichierEnCours").toInt(), 0);
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("nombreFichierTotal").toLongLong(), service->nbFichierTotal());

    peer->sendFile(readFile(KLVTL_URL::pathDatabaseFromPathFile(phone)), toService);
    ASSERT_EQ(commandOf(nextMessage()), 7);
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("etat").toInt(), 6);
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("nombreFichierEnCours").toInt(), 1)
        << "the media asked for comes after the data file";
    service->stoppeSynchroWithEtat(2);
}
