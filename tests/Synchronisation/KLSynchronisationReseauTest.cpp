// The four flows of a pass with the scripted companion, its file at a path
// of the companion's form, and the requests that are answered without a
// question.
#include "KLSynchronisationFixture.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Synchronisation/KLSynchroDescription.h"

#include <gtest/gtest.h>

namespace
{

// The file's path on the companion's side. It travels in messages and stands as the distant path
// in the records, and no test opens it here. Its base name matters: the consent question and the
// received file are expected to carry "Famille".
const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");

// Each test starts with the companion connected, both keys set and no message read. nextMessage()
// hands out messages strictly in turn through the counter seen, so an extra or missing call in a
// test shifts every later expectation by one message.
class KLSynchronisationReseauTest : public KLSynchronisationPassTest
{
protected:
    void SetUp() override
    {
        // The base comes first because startPeer() needs the running service and
        // makePhonePackage() needs root.
        KLSynchronisationPassTest::SetUp();
        startPeer();
        phone = makePhonePackage();
    }

    // Description block to insert in a companion message. The tests leave both maps empty, and for
    // the phone package the block then leads to one request for the database and two for media.
    QString describe(const QString &package, const QVariantMap &data = {}, const QVariantMap &medias = {})
    {
        return KLSynchroDescription::descFileForFichier(package, data, medias).value();
    }

    QStringList states;
    QString phone;
};

// Flow A: this side sends. Its description leaves out what the peer holds
// already; the peer's requests are served with the files, and its end
// records the pass under this side's file.
TEST_F(KLSynchronisationReseauTest, FlowASendsTheLocalFile)
{
    // Same name, size and bytes as the phone's photo, but written now, so its time is not
    // kPhoneTime. That is why the peer's block below takes the time from this file instead of
    // using the phone package.
    const QString local = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"),
        QStringLiteral("Ici"), { { 5, QStringLiteral("photo.jpg"), QByteArray(1500, 'p') } });
    Notices notices({ KLSynchroStart, KLSynchroAvance, KLSynchroFinished });
    // The last argument gives the direction: true sends the local file, false asks for the peer's
    // copy. State 3 is checked without waiting because it is set before the call returns.
    service->synchroniseFile(local, toPeer, true);
    EXPECT_EQ(service->etatSynchro(), 3);
    QVariantMap tags = nextMessage();
    ASSERT_EQ(commandOf(tags), 1);
    EXPECT_EQ(tags.value("nomFichier").toString(), local);
    ASSERT_EQ(notices.count(KLSynchroStart), 1);
    // The key recevoir marks a pass that receives, as flow C checks, so it has to be absent when
    // this side sends.
    EXPECT_FALSE(notices.last(KLSynchroStart)->contains(QStringLiteral("recevoir")));

    // The peer holds the same photo: only the database goes.
    const QString peerHas
        = QStringLiteral("<media value='#5' name='photo.jpg' size='1500' timeIntervalModif='%1'/>")
              .arg(
                  QFileInfo(local + QStringLiteral("/Media/#5/photo.jpg")).lastModified().toSecsSinceEpoch());
    // A reponse of 3 lets the pass go on. The block repeats the name, size and time of the local
    // photo but says nothing of a database, so the description that follows still has dicoDataFile
    // while its dicoMedia is empty.
    peer->sendMessage(
        companionMessage(2, { { "reponse", "3" }, { "nomFichier", local } }, peerHas), toService);
    tags = nextMessage();
    ASSERT_EQ(commandOf(tags), 5);
    EXPECT_TRUE(tags.contains(QStringLiteral("dicoDataFile")));
    EXPECT_TRUE(tags.value("dicoMedia").toMap().isEmpty()) << "the photo the peer has stays";
    ASSERT_TRUE(notices.last(KLSynchroAvance));
    EXPECT_EQ(notices.last(KLSynchroAvance)->value("etat").toInt(), 4);

    // received() counts every payload, while messages() counts messages alone. One served file
    // adds two payloads, a length frame and then the bytes, hence before + 2. The count is taken
    // before the request goes out so that neither is missed.
    const int before = peer->received().size();
    peer->sendMessage(
        KLScriptedPeer::message(
            6, { { "nomFichier", local }, { "nombreFichierEnCours", "0" }, { "nombreFichierTotal", "1" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }));
    EXPECT_EQ(service->etatSynchro(), 5);
    EXPECT_EQ(peer->received().last().bytes, readFile(KLVTL_URL::pathDatabaseFromPathFile(local)));

    // Paths in an end message are seen from its sender: localPath is the peer's file and
    // distantPath is ours. The record must turn them round, which the lookup from kPeerPath back
    // to local verifies.
    peer->sendMessage(
        KLScriptedPeer::message(8,
            { { "causeFin", "3" }, { "localPath", kPeerPath }, { "distantPath", local },
                { "dateSynchro", "2027-01-01 10:00:00 +0000" }, { "timeIntervalModif", "5.0" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("localPath").toString(), local);
    EXPECT_EQ(
        KLSynchroRecords::localPathFromDistantPath(*defaults, kPeerPath, QStringLiteral("Phone"), {}, false),
        local);
    // Placed last so that it covers both messages of this pass, 1 and 5. The database payload is
    // skipped there, since it is not a message.
    expectLengthFrames();
}

// Flow B: this side receives. Its request carries its whole description;
// the peer's answer leads to requests 6, 7, 7 and, after the placement, the
// end message with cause 3.
TEST_F(KLSynchronisationReseauTest, FlowBReceivesThePeersCopy)
{
    const QString local
        = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"));
    // The record has to exist before the pass starts. It ties the local file to the peer's path,
    // which is why the pass replaces this file without asking for consent or a folder.
    KLSynchroRecords::recordSynchronisation(
        *defaults, local, QStringLiteral("Phone"), kPeerPath, 0, QString());
    Notices notices({ KLSynchroAvance, KLSynchroFinished });
    service->synchroniseFile(local, toPeer, false);
    QVariantMap tags = nextMessage();
    ASSERT_EQ(commandOf(tags), 3);
    EXPECT_TRUE(tags.contains(QStringLiteral("dicoDataFile")));

    peer->sendMessage(
        companionMessage(4, { { "reponse", "3" }, { "nomFichier", kPeerPath } }, describe(phone)), toService);
    QVariantMap end;
    // Command 6 asks for the database and 7 for one media file. The phone package has two media,
    // which gives 6, 7, 7, and serve() stops at the first other command that is not 10, here the
    // end message 8.
    EXPECT_EQ(serve(phone, &end), (QList<int> { 6, 7, 7, 8 }));
    EXPECT_EQ(end.value("causeFin").toInt(), 3);
    EXPECT_EQ(end.value("localPath").toString(), local) << "the end message names this side's own file";
    EXPECT_EQ(end.value("distantPath").toString(), kPeerPath);
    // serve() returns when the companion has the end message, which does not prove that the notice
    // has been posted here yet, so the test waits for it.
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 3);
    // The package was made with the person "Ici", so reading "Phone" shows that the database was
    // really replaced.
    EXPECT_EQ(personOf(local), QStringLiteral("Phone"));
    EXPECT_EQ(readFile(local + QStringLiteral("/Media/#6/acte.pdf")), QByteArray(700, 'a'));
    EXPECT_TRUE(alerts.requests.isEmpty()) << "a recorded target asks nothing";
    EXPECT_EQ(service->receiveFolder(), QFileInfo(local).absolutePath());
}

// Flow C: the peer sends. The user consents; with no copy here the answer
// is empty, the folder is chosen, and the file arrives there.
TEST_F(KLSynchronisationReseauTest, FlowCThePeerSendsAfterConsent)
{
    Notices notices({ KLSynchroStart, KLSynchroFinished });
    const QString folder = root.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(folder);
    // The folder is scripted before the pass because the question comes up in the middle of it,
    // once description 5 is handled. No alert answer is scripted, and the consent then counts as
    // given.
    chooser.answer(folder);
    peer->sendMessage(
        KLScriptedPeer::message(1, { { "nomFichier", kPeerPath }, { "guid", "G-1" } }), toService);
    QVariantMap tags = nextMessage();
    ASSERT_EQ(commandOf(tags), 2);
    EXPECT_EQ(tags.value("reponse").toInt(), 3);
    EXPECT_FALSE(tags.contains(QStringLiteral("dicoDataFile"))) << "no copy here";
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(QStringLiteral("127.0.0.2")))
        << "names the address";
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(QStringLiteral("Famille")));
    ASSERT_EQ(notices.count(KLSynchroStart), 1);
    EXPECT_TRUE(notices.last(KLSynchroStart)->contains(QStringLiteral("recevoir")));

    // The same guid goes with messages 1 and 5. Once the file is placed, "G-1" must lead to its
    // local path in the preferences.
    peer->sendMessage(
        companionMessage(5, { { "nomFichier", kPeerPath }, { "guid", "G-1" } }, describe(phone)), toService);
    QVariantMap end;
    EXPECT_EQ(serve(phone, &end), (QList<int> { 6, 7, 7, 8 }));
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].mode, KLFileChooserRequest::Mode::OpenFolder);
    // The chosen folder plus the last part of kPeerPath: .../Documents/Famille.kmw arrives as
    // Chosen/Famille.kmw.
    const QString target = folder + QStringLiteral("/Famille.kmw");
    EXPECT_EQ(end.value("localPath").toString(), target);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("localPath").toString(), target);
    EXPECT_EQ(personOf(target), QStringLiteral("Phone"));
    EXPECT_EQ(service->receiveFolder(), folder) << "the end alert may open what it received there";
    EXPECT_EQ(
        defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisationGUID")).value("G-1").toString(),
        target);
}

// Flow D: the peer receives. A recorded file is described less what the
// peer has, then served until the peer's end.
TEST_F(KLSynchronisationReseauTest, FlowDThePeerReceives)
{
    // Same place as the phone's photo, #5/photo.jpg, but 900 bytes against 1500, so it still has
    // to be sent. The phone's #6 has no counterpart here and must not show up in the answer, which
    // leaves "#5" as the only key.
    const QString local = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"),
        QStringLiteral("Ici"), { { 5, QStringLiteral("photo.jpg"), QByteArray(900, 'q') } });
    KLSynchroRecords::recordSynchronisation(
        *defaults, local, QStringLiteral("Phone"), kPeerPath, 0, QString());
    Notices notices({ KLSynchroStart, KLSynchroFinished });
    peer->sendMessage(companionMessage(3, { { "nomFichier", kPeerPath } }, describe(phone)), toService);
    QVariantMap tags = nextMessage();
    ASSERT_EQ(commandOf(tags), 4);
    EXPECT_EQ(tags.value("nomFichier").toString(), local);
    EXPECT_EQ(tags.value("dicoMedia").toMap().keys(), QStringList { "#5" });
    ASSERT_EQ(alerts.requests.size(), 1) << "consent asked";
    EXPECT_EQ(notices.last(KLSynchroStart)->value("pathFile").toString(), local);

    int before = peer->received().size();
    peer->sendMessage(KLScriptedPeer::message(6, { { "nomFichier", local } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }));
    EXPECT_EQ(service->etatSynchro(), 5);
    // Counted afresh, since the database has already added its two payloads.
    before = peer->received().size();
    peer->sendMessage(
        KLScriptedPeer::message(7, { { "nomFichier", local }, { "folderMedia", "#5/photo.jpg" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }));
    EXPECT_EQ(peer->received().last().bytes, QByteArray(900, 'q'));
    // This end gives no distantPath, yet the notice must still name the local file, which the
    // service knows from the running pass.
    peer->sendMessage(
        KLScriptedPeer::message(8, { { "causeFin", "3" }, { "localPath", kPeerPath } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("localPath").toString(), local);
}

// Requests answered by an end message and nothing else: a pass already
// running (the running one goes on), a file never synchronised with the
// peer, a recorded file gone, and a refusal of the user.
TEST_F(KLSynchronisationReseauTest, RequestsRefusedWithTheirCause)
{
    // Only the record is made, never the file. It is recorded under application folder A1 and
    // asked for under B2; getting cause 7 and not 5 shows that the record was found despite the
    // different folder.
    const QString gone = root.filePath(QStringLiteral("Gone/Famille.kmw"));
    KLSynchroRecords::recordSynchronisation(*defaults, gone, QStringLiteral("Phone"),
        QStringLiteral("/var/mobile/Applications/A1/Documents/Gone.kmw"), 0, {});
    Notices notices({ KLSynchroStart, KLSynchroFinished });
    struct Case {
        const char *what;
        QByteArray request;
        int cause;
        // questions is the number of alerts the request may raise; when it is not zero, the loop
        // also scripts the refusing button.
        int questions;
    } cases[] = {
        { "never synchronised", KLScriptedPeer::message(3, { { "nomFichier", kPeerPath } }), 5, 0 },
        { "the recorded file is gone (the companion moved it to another application folder)",
            KLScriptedPeer::message(
                3, { { "nomFichier", "/var/mobile/Applications/B2/Documents/Gone.kmw" } }),
            7, 0 },
        { "the user refuses", KLScriptedPeer::message(1, { { "nomFichier", kPeerPath } }), 2, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int asked = alerts.requests.size();
        if (c.questions)
            alerts.answer(KLAlertButton::Other);
        peer->sendMessage(c.request, toService);
        const QVariantMap tags = nextMessage();
        EXPECT_EQ(commandOf(tags), 8);
        EXPECT_EQ(tags.value("causeFin").toInt(), c.cause);
        EXPECT_EQ(alerts.requests.size(), asked + c.questions);
        EXPECT_EQ(service->etatSynchro(), 1);
    }
    // A request refused before a pass begins is settled by the end message alone, with no start or
    // finish posted here.
    EXPECT_EQ(notices.count(KLSynchroStart), 0);
    EXPECT_EQ(notices.count(KLSynchroFinished), 0);

    // Twice while a pass runs: cause 1 each time, the pass untouched.
    const QString local
        = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"));
    service->synchroniseFile(local, toPeer, true);
    ASSERT_EQ(commandOf(nextMessage()), 1);
    for (int i = 0; i < 2; ++i) {
        peer->sendMessage(KLScriptedPeer::message(1, { { "nomFichier", kPeerPath } }), toService);
        const QVariantMap tags = nextMessage();
        EXPECT_EQ(commandOf(tags), 8);
        EXPECT_EQ(tags.value("causeFin").toInt(), 1);
    }
    // Unlike a peer's request, a second local start does post a finished notice, with cause 1,
    // while the first pass keeps its state, peer and file. A finished notice therefore does not
    // prove that the running pass is over.
    service->synchroniseFile(local, toPeer, false);
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 1) << "a second local start";
    EXPECT_EQ(service->etatSynchro(), 3);
    EXPECT_EQ(service->ipMachineEnCoursSynchro(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(service->cheminLocalFile(), local);
    // The one alert is from the refused case above; requests that arrive during a pass are turned
    // down without asking the user.
    EXPECT_EQ(alerts.requests.size(), 1);

    // The peer's refusal of the send: its answer's cause ends here, and
    // nothing goes back.
    peer->sendMessage(KLScriptedPeer::message(2, { { "reponse", "2" } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return service->etatSynchro() == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 2);
}

// The family file open in a document, chosen as the target, ends with 9;
// payloads that came while the question was up are handled after it.
TEST_F(KLSynchronisationReseauTest, AnOpenTargetEndsWithNine)
{
    const QString folder = root.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(folder);
    // The path alone decides: no file exists there, yet the target counts as open. It must equal
    // the chosen folder plus the peer's file name.
    service->setDocumentOuvert(
        [&](const QString &path) { return path == folder + QStringLiteral("/Famille.kmw"); });
    chooser.answer(folder);
    Notices notices({ KLSynchroFinished });
    peer->sendMessage(KLScriptedPeer::message(1, { { "nomFichier", kPeerPath } }), toService);
    ASSERT_EQ(commandOf(nextMessage()), 2);
    peer->sendMessage(companionMessage(5, { { "nomFichier", kPeerPath } }, describe(phone)), toService);
    // The end message comes straight after description 5, with no request 6 before it, so nothing
    // was transferred when the open target was noticed.
    const QVariantMap tags = nextMessage();
    EXPECT_EQ(commandOf(tags), 8);
    EXPECT_EQ(tags.value("causeFin").toInt(), 9);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 9);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Famille.kmw")));
}

// A folder panel answered later, as the program's own is.
class KLLaterChooser : public KLFileChooser
{
public:
    // Stands in as the current chooser for as long as the object lives; setCurrent() returns the
    // one it replaces, and the destructor puts that back.
    KLLaterChooser()
        : m_previous(KLFileChooser::setCurrent(this))
    {
    }
    ~KLLaterChooser() override { KLFileChooser::setCurrent(m_previous); }
    QStringList choose(const KLFileChooserRequest &) override { return {}; }
    // Returns without calling done, so the event loop keeps running with the question open until
    // the test calls pending itself.
    void chooseThen(const KLFileChooserRequest &, std::function<void(QStringList)> done) override
    {
        pending = std::move(done);
    }
    // Empty until a folder is asked for, so testing it tells whether the question is up.
    std::function<void(QStringList)> pending;

private:
    KLFileChooser *m_previous;
};

// While the folder question is up, what the peers send waits: a
// description request is answered only after the choice, and in order.
TEST_F(KLSynchronisationReseauTest, PayloadsWaitForTheAnswer)
{
    KLLaterChooser later;
    const QString folder = root.filePath(QStringLiteral("Chosen"));
    QDir().mkpath(folder);
    peer->sendMessage(KLScriptedPeer::message(1, { { "nomFichier", kPeerPath } }), toService);
    ASSERT_EQ(commandOf(nextMessage()), 2);
    peer->sendMessage(companionMessage(5, { { "nomFichier", kPeerPath } }, describe(phone)), toService);
    // The two description requests are sent only once the question is known to be open, otherwise
    // the silence checked below would prove nothing.
    ASSERT_TRUE(klWaitFor([&] { return bool(later.pending); }));
    peer->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/Premier.kmw" } }), toService);
    peer->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/Second.kmw" } }), toService);
    EXPECT_FALSE(peer->waitForMessages(seen + 1, 300)) << "nothing answered while the question is up";

    later.pending({ folder });
    QVariantMap end;
    // The choice sends request 6 at once, and the two waiting requests are answered with 10 before
    // the database has been served. The requests 7 follow only after that file has arrived.
    const QList<int> served = serve(phone, &end);
    EXPECT_EQ(served, (QList<int> { 6, 10, 10, 7, 7, 8 })) << "the answer's request, then what waited";
    EXPECT_EQ(end.value("causeFin").toInt(), 3);
}

// A pass with a disk whose copy a document has open ends at once with 9,
// before anything is started.
TEST_F(KLSynchronisationReseauTest, ADiskCopyOpenHereEndsWithNine)
{
    const QString diskRoot = root.filePath(QStringLiteral("Disk"));
    ASSERT_TRUE(QDir().mkpath(diskRoot + QStringLiteral("/KinloomSync")));
    KLSynchroVolumes::Volume disk;
    disk.rootPath = diskRoot;
    disk.name = QStringLiteral("Disk");
    disk.internal = false;
    // The service reads this list through a callback of the fixture, so a disk added after the
    // service was built is still seen.
    volumes = { disk };
    // This file is never created; the pass has to end before it would be needed.
    const QString local = QStringLiteral("/home/u/Famille.kmw");
    ASSERT_EQ(service->listeOfVolumesForFileAtPath(local).size(), 1);
    service->setDocumentOuvert(
        [&](const QString &path) { return path == diskRoot + QStringLiteral("/KinloomSync/Famille.kmw"); });
    Notices notices({ KLSynchroStart, KLSynchroFinished });
    // For a disk, the second argument is its root path instead of a peer's key. The notices are
    // checked without waiting, as the end comes within this call.
    service->synchroniseFile(local, diskRoot, true);
    EXPECT_EQ(notices.count(KLSynchroStart), 0);
    ASSERT_EQ(notices.count(KLSynchroFinished), 1);
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 9);
    EXPECT_EQ(service->etatSynchro(), 1);
}

// A peer that goes silent while a request waits ends the pass with 8.
TEST_F(KLSynchronisationReseauTest, ASilentPeerEndsWithEight)
{
    // Shortened before the pass starts so that it runs out while the test waits. The companion
    // receives command 1, but nothing here makes it reply.
    service->setDelaiAttentePair(50);
    const QString local
        = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"));
    Notices notices({ KLSynchroFinished });
    service->synchroniseFile(local, toPeer, true);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 8);
    EXPECT_EQ(service->etatSynchro(), 1);
}

} // namespace
