// The end of a pass with the scripted companion: what each cause leaves
// behind, what is recorded, ends of other peers, and the stop.
#include "KLSynchronisationFixture.h"

#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "support/KLScriptedPeer.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");

class KLSynchronisationFinTest : public KLSynchronisationTest
{
protected:
    // A pass of flow A started here: the peer has had command 1.
    void startSending()
    {
        local = root.filePath(QStringLiteral("Famille.kmw"));
        const int before = peer->messages().size();
        service->synchroniseFile(local, toPeer, true);
        ASSERT_TRUE(peer->waitForMessages(before + 1));
        ASSERT_EQ(peer->messages().last().tags.value(QStringLiteral("commande")).toInt(), 1);
    }

    QByteArray endMessage(int cause) const
    {
        return KLScriptedPeer::message(8,
            { { "causeFin", QString::number(cause) }, { "dateSynchro", "2026-12-31 10:00:00 +0100" },
                { "localPath", kPeerPath }, { "distantPath", local },
                { "timeIntervalModif", "1798700000.000000" } });
    }

    void expectIdle() const
    {
        EXPECT_EQ(service->etatSynchro(), 1);
        EXPECT_EQ(service->ipMachineEnCoursSynchro(), QString());
        EXPECT_TRUE(service->dicoTagXML().isEmpty());
        EXPECT_TRUE(service->dicoSynchro().isEmpty());
        EXPECT_TRUE(service->xmlDataWithFileToAsk().isEmpty());
        EXPECT_EQ(service->nbFichierTotal(), 0);
        EXPECT_EQ(service->nbFichierRecu(), 0);
        EXPECT_EQ(service->cheminSynchro(), QString());
        EXPECT_EQ(service->cheminSynchroTemporaire(), QString());
        EXPECT_EQ(service->cheminLocalFile(), QString());
        EXPECT_FALSE(service->envoieServer());
        EXPECT_FALSE(service->synchroUsbIsCancelled());
    }

    QVariantMap records() const
    {
        return defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"));
    }

    QString local;
};

// Every cause the peer ends a pass with puts every field back to idle. Here
// the peer ends before anything was exchanged: its claim of a completed pass
// (3) or of nothing to transfer (6) is not borne out, so it ends as an
// error and nothing is recorded (the ends that are true are recorded, see
// KLSynchronisationEndsTest).
TEST_F(KLSynchronisationFinTest, EveryCauseResetsAndOnlyCompletedPassesAreRecorded)
{
    startPeer();
    for (int cause = 1; cause <= 12; ++cause) {
        SCOPED_TRACE(cause);
        defaults->removeObjectForKey(QStringLiteral("KLPrefsSynchronisation"));
        Notices notices({ KLSynchroFinished, KLSynchroAvance });
        startSending();
        EXPECT_EQ(service->etatSynchro(), 3);
        peer->sendMessage(endMessage(cause), toService);
        ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
        expectIdle();

        const QVariantMap info = *notices.last(KLSynchroFinished);
        EXPECT_EQ(info.value(QStringLiteral("cause")).toInt(), cause == 3 || cause == 6 ? 4 : cause);
        EXPECT_EQ(info.value(QStringLiteral("localPath")).toString(), QString());
        EXPECT_EQ(notices.count(KLSynchroAvance), 0);
        EXPECT_TRUE(records().isEmpty());
    }
}

// An end from another address leaves the running pass and its copy of its
// peer's last message alone; the pass's own peer still ends it.
TEST_F(KLSynchronisationFinTest, AForeignEndIsIgnored)
{
    startPeer();
    std::unique_ptr<KLScriptedPeer> intruder
        = connectPeer(QStringLiteral("Tablet"), QHostAddress(QStringLiteral("127.0.0.3")), 3);
    ASSERT_TRUE(intruder);
    Notices notices({ KLSynchroFinished });
    startSending();
    peer->sendMessage(KLScriptedPeer::message(12, { { "guid", "pair" } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return service->dicoSynchro().value(QStringLiteral("guid")).isValid(); }));

    intruder->sendMessage(endMessage(3), intruder->serverKeyAt(QStringLiteral("127.0.0.1")));
    intruder->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/Sentinelle.kmw" } }),
        intruder->serverKeyAt(QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(intruder->waitForMessages(1)) << "the description request was answered";
    EXPECT_EQ(notices.count(KLSynchroFinished), 0);
    EXPECT_EQ(service->etatSynchro(), 3);
    EXPECT_EQ(service->ipMachineEnCoursSynchro(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(service->dicoSynchro().value(QStringLiteral("guid")).toString(), QStringLiteral("pair"));
    EXPECT_TRUE(records().isEmpty());

    peer->sendMessage(endMessage(2), toService);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    expectIdle();
}

// A stop while idle does nothing; during a pass it tells the peer and ends
// here with the cause, once; a new pass can start at once.
TEST_F(KLSynchronisationFinTest, StopTellsThePeerAndEndsOnce)
{
    startPeer();
    Notices notices({ KLSynchroFinished });
    service->stoppeSynchroWithEtat(2);
    EXPECT_EQ(notices.count(KLSynchroFinished), 0);

    startSending();
    const int sent = peer->messages().size();
    service->stoppeSynchroWithEtat(2);
    ASSERT_EQ(notices.count(KLSynchroFinished), 1);
    const QVariantMap info = *notices.last(KLSynchroFinished);
    EXPECT_EQ(info.value(QStringLiteral("cause")).toInt(), 2);
    EXPECT_EQ(info.value(QStringLiteral("localPath")).toString(), QString());
    expectIdle();
    ASSERT_TRUE(peer->waitForMessages(sent + 1));
    const QVariantMap end = peer->messages().at(sent).tags;
    EXPECT_EQ(end.value(QStringLiteral("commande")).toInt(), 8);
    EXPECT_EQ(end.value(QStringLiteral("causeFin")).toInt(), 2);

    service->stoppeSynchroWithEtat(2);
    peer->sendMessage(endMessage(3), toService);
    peer->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/Sentinelle.kmw" } }), toService);
    ASSERT_TRUE(peer->waitForMessages(sent + 2));
    EXPECT_EQ(peer->messages().at(sent + 1).tags.value(QStringLiteral("commande")).toInt(), 10)
        << "no second end message";
    EXPECT_EQ(notices.count(KLSynchroFinished), 1) << "a late stop or end finds nothing to end";
    EXPECT_TRUE(records().isEmpty());
    startSending();
    EXPECT_EQ(service->etatSynchro(), 3);
}

} // namespace
