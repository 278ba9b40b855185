// Messages stay readable whatever the texts they carry (names of persons
// read from a copy on a disk, a GUID read from a received file), and a
// refusal is never refused in turn.
#include "KLSynchronisationFixture.h"

#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLSynchroMessages;

// The tags of a message as the receiving side reads them; empty when the
// message is discarded.
QVariantMap readMessage(const QString &xml)
{
    KLXMLParserSynchro parser(xml.toUtf8());
    return parser.parse() ? parser.dicoTag() : QVariantMap();
}

// The characters XML cannot hold go out as U+FFFD, the rest as they were:
// the description of a file whose persons' names hold them is read whole.
TEST(KLSynchroReadableMessages, TextsXmlCannotHoldGoOutReplaced)
{
    const QString replacement { QChar(QChar::ReplacementCharacter) };
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case {
        const char *what;
        QString text;
        QString read;
    } cases[] = {
        { "a control character", QStringLiteral("LE GA") + QChar(0x15) + QStringLiteral("LL"),
            QStringLiteral("LE GA") + replacement + QStringLiteral("LL") },
        { "the first and last controls", QChar(0x01) + QStringLiteral("x") + QChar(0x1F),
            replacement + QStringLiteral("x") + replacement },
        { "a NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
            QStringLiteral("a") + replacement + QStringLiteral("b") },
        { "the two non-characters", QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF),
            QStringLiteral("a") + replacement + replacement },
        { "a lone high surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
            QStringLiteral("a") + replacement + QStringLiteral("b") },
        { "a lone low surrogate at the end", QStringLiteral("a") + QChar(0xDE00),
            QStringLiteral("a") + replacement },
        { "a pair kept", QStringLiteral("a") + emoji, QStringLiteral("a") + emoji },
        { "references kept", QStringLiteral("D'A & <B> \"C\""), QStringLiteral("D'A & <B> \"C\"") },
        { "C1 controls kept", QStringLiteral("a") + QChar(0x85) + QChar(0x9F),
            QStringLiteral("a") + QChar(0x85) + QChar(0x9F) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QVariantMap tags = readMessage(xmlForSendInformationForFile(
            { { QStringLiteral("dateModif"), QStringLiteral("1|VTL_SEP|1|VTL_SEP|2024|VTL_SEP|9|VTL_SEP|0") },
                { QStringLiteral("nombreIndividus"), 1 }, { QStringLiteral("lstIndividus"), c.text },
                { QStringLiteral("timeIntervalModif"), 1'700'000'000.0 } }));
        ASSERT_FALSE(tags.isEmpty()) << "the message is read";
        const QVariantMap info = KLSynchroPeers::descriptionUserInfo(QStringLiteral("/media/Disk"), tags);
        EXPECT_EQ(info.value(QStringLiteral("lstIndividus")).toString(), c.read);
        EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")).toString(), QStringLiteral("1"));
    }
}

// A GUID is a text of the file it was read from: whatever it holds, it comes
// back whole and adds no element.
TEST(KLSynchroReadableMessages, AGuidIsEscaped)
{
    const QString guid = QStringLiteral("G'/><commande value='8'/><causeFin value='3");
    const QString block = QStringLiteral("<sizeFileTotale value='1'/>");
    const QList<QPair<const char *, QString>> messages {
        { "request to send", xmlForDemandeEnvoieSynchroForFichier(QStringLiteral("/a/F.kmw"), guid) },
        { "request to receive",
            xmlForDemandeReceptionSynchroForFichier(QStringLiteral("/a/F.kmw"), guid, block) },
        { "answer", xmlForReponseDemandeSynchro(QStringLiteral("/a/F.kmw"), 3, true, guid, block) },
        { "information", xmlForInformationSynchro(QStringLiteral("/a/F.kmw"), guid, block) },
    };
    for (const auto &[what, xml] : messages) {
        SCOPED_TRACE(what);
        const QVariantMap tags = readMessage(xml);
        EXPECT_EQ(tags.value(QStringLiteral("guid")).toString(), guid);
        EXPECT_NE(tags.value(QStringLiteral("commande")).toInt(), 8);
        EXPECT_FALSE(tags.contains(QStringLiteral("causeFin")));
    }
}

// A refusal echoes the version its sender received (0 for a message it could
// not read): it is taken as a refusal, never answered with another one, and
// the window hears of a refused description.
TEST_F(KLSynchronisationTest, ARefusalIsNeverRefusedInTurn)
{
    startPeer();
    Notices notices({ KLSynchroReceiveDescription });
    peer->sendMessage(
        KLScriptedPeer::message(11, { { "commandeDemande", "9" }, { "versionDistante", "1.000000" } },
            QStringLiteral("0.000000")),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroReceiveDescription) == 1; }));
    EXPECT_TRUE(notices.last(KLSynchroReceiveDescription)->value(QStringLiteral("badVersion")).toBool());
    // The next answer the peer gets is that of its next request.
    peer->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/Sentinelle.kmw" } }), toService);
    ASSERT_TRUE(peer->waitForMessages(1));
    EXPECT_EQ(peer->messages().first().tags.value(QStringLiteral("commande")).toInt(), 10);
}

// The copy on a disk whose person's name holds a control character is
// described to the window like any other (its answer to itself was once
// unreadable, refused, and the refusals nested without end).
TEST_F(KLSynchronisationTest, ADiskCopyWithAControlCharacterInANameIsDescribed)
{
    const QString diskRoot = root.filePath(QStringLiteral("Disk"));
    ASSERT_TRUE(QDir().mkpath(diskRoot + QStringLiteral("/KinloomSync")));
    ASSERT_TRUE(createFamilyDocument(QStringLiteral("Disk/KinloomSync/Famille")));
    klNewPerson(familyDocument(), QStringLiteral("Jean") + QChar(0x15) + QStringLiteral("Luc"));
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    ASSERT_TRUE(familyDocument().saveDocument());

    KLSynchroVolumes::Volume disk;
    disk.rootPath = diskRoot;
    disk.name = QStringLiteral("Disk");
    disk.internal = false;
    volumes = { disk };
    ASSERT_EQ(service->listeOfVolumesForFileAtPath(QStringLiteral("/home/u/Famille.kmw")).size(), 1);
    Notices notices({ KLSynchroReceiveDescription });
    service->demandeDescriptionForFile(QStringLiteral("/home/u/Famille.kmw"), diskRoot);
    ASSERT_EQ(notices.count(KLSynchroReceiveDescription), 1);
    const QVariantMap info = *notices.last(KLSynchroReceiveDescription);
    EXPECT_FALSE(info.contains(QStringLiteral("badVersion")));
    EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")).toString(), QStringLiteral("1"));
    EXPECT_EQ(info.value(QStringLiteral("nombreIndividus")).toString(), QStringLiteral("1"));
    EXPECT_TRUE(
        info.value(QStringLiteral("lstIndividus"))
            .toString()
            .contains(QStringLiteral("Jean") + QChar(QChar::ReplacementCharacter) + QStringLiteral("Luc")))
        << info.value(QStringLiteral("lstIndividus")).toString().toStdString();
}

} // namespace
