// The synchronisation service over loopback with the in-process discovery:
// the service on 127.0.0.1 against a scripted companion, or another
// instance, on 127.0.0.2; disks from a mount table of the test.
#include "KLSynchronisationFixture.h"

#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedPeer.h"
#include "support/KLWaitFor.h"

#include "MainDocument/MyDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace
{

// What each message of the companion is answered with. Silent cases are
// followed by a description request, whose answer must come next.
TEST_F(KLSynchronisationTest, TheDispatchTable)
{
    startPeer();
    // Counting starts before the first message goes out, so the zero counts checked after the loop
    // cover the whole table, the end message with cause 3 and the sentinel requests included.
    Notices notices({ KLSynchroReceiveDescription, KLSynchroFinished });
    // A baseline rather than an empty list: the test only asks that the spool returns to what it
    // held before the messages.
    const QStringList spoolsBefore = spoolFiles();
    const auto message
        = [](int commande, const QVariantMap &values = {}, const QString &version = QStringLiteral("1.0")) {
              return KLScriptedPeer::message(commande, values, version);
          };
    // This header opens a message before its XML. The table uses it alone, in front of a
    // hand-written body, and cut to 64 bytes.
    const QByteArray header = KLSynchroMessages::kHeader;
    // One row per payload. A silent row has a null tag and value, which skips the tag check below;
    // bare sends the bytes with sendBare instead of sendMessage and is named only in the rows that
    // need it.
    struct Case {
        const char *what;
        QByteArray sent;
        int answer; // 0: none
        const char *tag;
        const char *value;
        bool bare = false;
    } cases[] = {
        { "request to send a file never synchronised", message(3), 8, "causeFin", "5" },
        { "description of an unknown file", message(9, { { "pathFile", "/x/Inconnu.kmw" } }), 10,
            "fichierTrouve", "0" },
        { "another version", message(9, {}, QStringLiteral("2.0")), 11, "commandeDemande", "9" },
        { "the bare header: no version, no command", header, 11, "commandeDemande", "0" },
        { "a document type: discarded whole",
            header
                + "<!DOCTYPE params [<!ENTITY e 'x'>]><params><version value='1.0'/>"
                  "<commande value='1'/></params>",
            11, "commandeDemande", "0" },
        { "answers of a pass not asked for", message(2), 0, nullptr, nullptr },
        { "command 4", message(4), 0, nullptr, nullptr },
        { "command 5", message(5), 0, nullptr, nullptr },
        { "command 6", message(6), 0, nullptr, nullptr },
        { "command 7", message(7), 0, nullptr, nullptr },
        { "end of a pass not running", message(8, { { "causeFin", "3" } }), 0, nullptr, nullptr },
        { "command outside the table", message(12), 0, nullptr, nullptr },
        { "64 bytes", header.left(64), 0, nullptr, nullptr, true },
        { "an unasked data file", QByteArray(5000, 'd'), 0, nullptr, nullptr, true },
    };
    // Running total of messages the companion should have received. Each row adds exactly one, its
    // own answer or the sentinel's, so the reply to a row is at index expected - 1.
    int expected = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bare)
            peer->sendBare(c.sent, toService);
        else
            peer->sendMessage(c.sent, toService);
        int answer = c.answer;
        // Silence is shown without waiting for a timeout. For command 2, the sixth row, the
        // sentinel's answer 10 must be the sixth message; an answer to command 2 itself would take
        // that place and fail the check on the command.
        if (answer == 0) {
            peer->sendMessage(message(9, { { "pathFile", "/x/Sentinelle.kmw" } }), toService);
            answer = 10;
        }
        ++expected;
        // Fatal on purpose: at(expected - 1) would be out of range if the message had not come,
        // and the later rows would be compared with the wrong replies.
        ASSERT_TRUE(peer->waitForMessages(expected));
        const KLScriptedPeer::Payload reply = peer->messages().at(expected - 1);
        EXPECT_EQ(reply.tags.value(QStringLiteral("commande")).toInt(), answer);
        if (c.tag) {
            EXPECT_EQ(reply.tags.value(QString::fromUtf8(c.tag)).toString(), QString::fromUtf8(c.value));
        }
        // The part of the key before its first colon is the address, so this checks that the reply
        // came from the service's end of the loopback.
        EXPECT_EQ(reply.key.section(':', 0, 0), QStringLiteral("127.0.0.1"));
    }
    expectLengthFrames();
    EXPECT_EQ(notices.count(KLSynchroFinished), 0) << "no pass was running";
    EXPECT_EQ(notices.count(KLSynchroReceiveDescription), 0);
    // The last payloads may still be on disk when their answer arrives, hence a wait and not a
    // plain comparison.
    EXPECT_TRUE(klWaitFor([&] { return spoolFiles() == spoolsBefore; })) << "every payload deleted";

    // An answer and a refusal of a description request reach the window.
    peer->sendMessage(message(10, { { "fichierTrouve", "1" }, { "nombreIndividus", "4" } }), toService);
    // Commands 10 and 11 raise the same notification. The count must reach 1 before the second
    // message is sent, so that last() is known to hold the values of the answer and not those of
    // the refusal.
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroReceiveDescription) == 1; }));
    QVariantMap info = *notices.last(KLSynchroReceiveDescription);
    EXPECT_EQ(info.value(QStringLiteral("serverKey")).toString(), toPeer);
    EXPECT_EQ(info.value(QStringLiteral("nombreIndividus")).toString(), QStringLiteral("4"));
    peer->sendMessage(message(11, { { "commandeDemande", "9" }, { "versionDistante", "1.5" } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroReceiveDescription) == 2; }));
    info = *notices.last(KLSynchroReceiveDescription);
    // The window tells a refusal from a description by badVersion; the peer's version travels in
    // the same values.
    EXPECT_TRUE(info.value(QStringLiteral("badVersion")).toBool());
    EXPECT_EQ(info.value(QStringLiteral("versionDistante")).toString(), QStringLiteral("1.5"));
}

// A file goes behind a frame holding its size; a missing file, a peer that
// is not connected or an empty key send nothing.
TEST_F(KLSynchronisationTest, FilesAndMessagesGoBehindTheirLength)
{
    startPeer();
    // The space and the ampersand matter: an ampersand cannot stand as it is in XML, so this name
    // differs from its escaped form.
    const QString path = root.filePath(QStringLiteral("photo & co.jpg"));
    const QByteArray content(3000, 'p');
    writeFile(path, content);
    // The three calls that must send nothing go first. Anything they did send would arrive ahead
    // of the real file and shift the four payloads checked below.
    service->sendFileAtPath(QStringLiteral("/nonexistent/file.jpg"), toPeer);
    service->sendXml(KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/x/A.kmw")),
        QStringLiteral("127.0.0.9:1"));
    service->sendXml(
        KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/x/A.kmw")), QString());
    // The path is handed over escaped, as it would stand in a message; the content arriving shows
    // that the service finds the file from that form.
    service->sendFileAtPath(KLSynchroMessages::echappeXMLFromString(path), toPeer);
    service->sendXml(KLSynchroMessages::xmlForDemandeInformationForFile(QStringLiteral("/x/B.kmw")), toPeer);
    // The message about B is sent last, so the wait for it comes before the count of payloads: a
    // length and the 3000 bytes, then a length and the message.
    ASSERT_TRUE(peer->waitForMessages(1));
    ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == 4; }));
    const QList<KLScriptedPeer::Payload> all = peer->received();
    EXPECT_EQ(lengthOf(all[0].bytes), quint32(content.size()));
    EXPECT_EQ(all[1].bytes, content);
    EXPECT_EQ(all[3].tags.value(QStringLiteral("commande")).toInt(), 9);
    // B.kmw and not A.kmw: the two requests with an unusable key named A, so one of them getting
    // through would show here.
    EXPECT_TRUE(all[3].tags.value(QStringLiteral("pathFile")).toString().endsWith(QStringLiteral("B.kmw")));
    expectLengthFrames();
}

// The peer list leaves this machine's own server out once its addresses are
// known; connections coming and going tell the window, and end nothing
// while idle; progress while idle says nothing.
TEST_F(KLSynchronisationTest, PeersAndConnectionChanges)
{
    // Observed before the peer starts, because both connections of the start-up are counted.
    Notices notices({ KLListeSynchroHasChanged, KLSynchroAvance, KLSynchroFinished });
    startPeer();
    EXPECT_TRUE(klWaitFor([&] { return notices.count(KLListeSynchroHasChanged) >= 2; }))
        << "the peer's connection accepted, one made to it";

    auto keysOf = [](const QList<KLSynchroVolumeInfos> &list) {
        QStringList out;
        for (const KLSynchroVolumeInfos &infos : list)
            out.append(infos.serverName());
        return out;
    };
    EXPECT_EQ(service->listeOfServer().size(), 2) << "its own server too, before its addresses are given";
    EXPECT_EQ(service->localServiceName(), QString());
    service->listeAdressesIPPerso({ QStringLiteral("127.0.0.1") });
    EXPECT_EQ(keysOf(service->listeOfServer()), QStringList { toPeer });
    EXPECT_EQ(service->listeOfServer().at(0).displayName(), toPeer);
    EXPECT_EQ(service->localServiceName(), service->serverStub()->publishedName());
    EXPECT_EQ(service->serviceNameForServerKey(toPeer), QStringLiteral("Phone"));
    // A key that belongs to no known server comes back unchanged as its own name.
    EXPECT_EQ(service->serviceNameForServerKey(QStringLiteral("10.0.0.1:4")), QStringLiteral("10.0.0.1:4"));

    // Progress is reported for both directions, once under the peer's key as a client and once
    // under its key as a server, since either could raise the notification.
    service->didReceiveAvancementDataFromClient(10, 20, peer->serverKeyAt(QStringLiteral("127.0.0.1")));
    service->didReceiveAvancementDataFromServer(10, 20, toPeer);
    EXPECT_EQ(notices.count(KLSynchroAvance), 0);

    // The start-up has already raised this count to 2 or more, so the two closings are measured
    // from here.
    const int before = notices.count(KLListeSynchroHasChanged);
    peer.reset();
    // Both connections close on the network threads: a loaded machine may
    // take a while to tell.
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLListeSynchroHasChanged) >= before + 2; }, 30000));
    // The key lookup by address is checked apart from the notifications: it must turn empty once
    // the peer's connection is forgotten.
    EXPECT_TRUE(klWaitFor(
        [&] { return service->serverKeyForClientIP(QStringLiteral("127.0.0.2")).isEmpty(); }, 30000));
    EXPECT_EQ(notices.count(KLSynchroFinished), 0);
    // State 1 is idle; losing a peer must not move the service out of it.
    EXPECT_EQ(service->etatSynchro(), 1);
}

// Commands 9 and 10 between two instances: the second maps the first's
// path through its records to its own copy and describes it.
TEST_F(KLSynchronisationTest, DescriptionsBetweenInstances)
{
    ASSERT_TRUE(createFamilyDocument());
    klNewPerson(familyDocument(), QStringLiteral("Anne"));
    // The person has to reach the package on disk, since the second instance is later pointed at
    // that path and must count one person in it.
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    ASSERT_TRUE(familyDocument().saveDocument());
    const QString local = packagePath(QStringLiteral("Famille"));

    // Both instances live in one process, so the second gets its own settings file. Otherwise a
    // synchronisation recorded for one would also be found by the other.
    otherDefaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("other.ini")));
    other = makeService(*otherDefaults, QStringLiteral("Beta"), kOther);
    other->start();
    // Each instance is server and client at once, so the test waits for both directions. Going on
    // earlier could leave one of the two keys read below empty.
    ASSERT_TRUE(klWaitFor([&] {
        return !service->serverKeyForClientIP(QStringLiteral("127.0.0.2")).isEmpty()
            && !other->serverKeyForClientIP(QStringLiteral("127.0.0.1")).isEmpty()
            && service->serverStub()->connectedClients().size() == 2
            && other->serverStub()->connectedClients().size() == 2;
    }));
    service->listeAdressesIPPerso({ QStringLiteral("127.0.0.1") });
    other->listeAdressesIPPerso({ QStringLiteral("127.0.0.2") });
    const QString toOther = service->serverKeyForClientIP(QStringLiteral("127.0.0.2"));
    // The name under which the second instance knows the first. The record made further down is
    // filed under it, so it is read from the second instance and not written out by hand.
    const QString alphaName
        = other->serviceNameForServerKey(other->serverKeyForClientIP(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(service->listeOfServer().size(), 1);
    EXPECT_EQ(other->listeOfServer().size(), 1);

    Notices notices({ KLSynchroReceiveDescription });
    // Nothing is created at this path: it only serves as the key that the second instance looks up
    // in its records.
    const QString distant = QStringLiteral("/home/alpha/Documents/Famille.kmw");
    service->demandeDescriptionForFile(distant, toOther);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroReceiveDescription) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroReceiveDescription)->value(QStringLiteral("fichierTrouve")).toString(),
        QStringLiteral("0"))
        << "no record yet";

    // The second instance has synchronised its file with the first.
    KLSynchroRecords::recordSynchronisation(*otherDefaults, local, alphaName, distant, 0.0, QString());
    // The very same request as before. Only the record has changed, so the move from 0 to 1 comes
    // from mapping the distant path to the local copy.
    service->demandeDescriptionForFile(distant, toOther);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroReceiveDescription) == 2; }));
    const QVariantMap info = *notices.last(KLSynchroReceiveDescription);
    EXPECT_EQ(info.value(QStringLiteral("serverKey")).toString(), toOther);
    EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")).toString(), QStringLiteral("1"));
    EXPECT_EQ(info.value(QStringLiteral("nombreIndividus")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(info.value(QStringLiteral("lstIndividus")).toString().contains(QStringLiteral("Anne")));
}

// A disk is a peer keyed by its mount point: a request to it is answered
// here, before the call returns, with the copy in its "KinloomSync"
// folder; a disk mounted after the last listing is no disk yet.
TEST_F(KLSynchronisationTest, DescriptionsWithADisk)
{
    const QString diskRoot = root.filePath(QStringLiteral("Disk"));
    ASSERT_TRUE(QDir().mkpath(diskRoot + QStringLiteral("/KinloomSync")));
    ASSERT_TRUE(createFamilyDocument(QStringLiteral("Disk/KinloomSync/Famille")));
    klNewPerson(familyDocument(), QStringLiteral("Bruno"));
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    ASSERT_TRUE(familyDocument().saveDocument());

    KLSynchroVolumes::Volume disk;
    disk.rootPath = diskRoot;
    disk.name = QStringLiteral("Disk");
    disk.internal = false;
    // The mount table changes here, but the service goes on with its last listing until it is
    // asked for volumes again.
    volumes = { disk };
    EXPECT_FALSE(service->isUsbDrive(diskRoot)) << "not listed yet";
    Notices notices({ KLSynchroReceiveDescription });
    service->demandeDescriptionForFile(QStringLiteral("/home/u/Famille.kmw"), diskRoot);
    EXPECT_EQ(notices.count(KLSynchroReceiveDescription), 0);

    // This call is needed for its effect as well as its result: it makes the service list the
    // mount table, after which the mount point is accepted as a peer key.
    ASSERT_EQ(service->listeOfVolumesForFileAtPath(QStringLiteral("/home/u/Famille.kmw")).size(), 1);
    EXPECT_TRUE(service->isUsbDrive(diskRoot));
    EXPECT_TRUE(service->isSynchroVersVolume());
    const QStringList spoolsBefore = spoolFiles();
    // The test makes no record for this path, unlike between two instances; the copy found is the
    // Famille package in the disk's folder.
    service->demandeDescriptionForFile(QStringLiteral("/home/u/Famille.kmw"), diskRoot);
    // No klWaitFor here: waiting would also accept an answer that came after the call had
    // returned.
    ASSERT_EQ(notices.count(KLSynchroReceiveDescription), 1) << "answered before the call returns";
    const QVariantMap info = *notices.last(KLSynchroReceiveDescription);
    EXPECT_EQ(info.value(QStringLiteral("serverKey")).toString(), diskRoot);
    EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")).toString(), QStringLiteral("1"));
    EXPECT_EQ(info.value(QStringLiteral("nombreIndividus")).toString(), QStringLiteral("1"));
    EXPECT_EQ(spoolFiles(), spoolsBefore) << "the local message file is gone";
    // A mount point stands for itself in both lookups, as the name to show and as the key found
    // from a client's address.
    EXPECT_EQ(service->serviceNameForServerKey(diskRoot), diskRoot);
    EXPECT_EQ(service->serverKeyForClientIP(diskRoot), diskRoot);
}

} // namespace
