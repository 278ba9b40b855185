// How the service takes in what a peer sends: a file asked for whatever
// its size, what may wait while a question to the user is up, and messages
// read off the main thread in the order they came.
#include "KLSynchronisationFixture.h"

#include "Outils/Plateforme/KLAlertService.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLXMLParserSynchro.h"
#include "support/KLLoggedWarnings.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Alerts answered later, as the program's own are.
class KLLaterAlerts : public KLAlertService
{
public:
    KLLaterAlerts()
        : m_previous(KLAlertService::setCurrent(this))
    {
    }
    ~KLLaterAlerts() override { KLAlertService::setCurrent(m_previous); }
    void openAlert(const KLAlertRequest &, KLAlertCompletion completion) override
    {
        pending = std::move(completion);
    }
    KLAlertCompletion pending;

private:
    KLAlertService *m_previous;
};

class KLSynchronisationIntakeTest : public KLSynchronisationPassTest
{
protected:
    void SetUp() override
    {
        KLSynchronisationPassTest::SetUp();
        startPeer();
    }

    // The key the companion's payloads come to the service with.
    QString fromPeer() const
    {
        for (const QString &key : service->serverStub()->connectedClients()) {
            if (key.startsWith(QStringLiteral("127.0.0.2:")))
                return key;
        }
        return {};
    }

    // A payload file as the transport leaves it for the service.
    static QString spool(const QString &name, const QByteArray &bytes)
    {
        const QString path = KLVTL_URL::folderTemporary() + name;
        writeFile(path, bytes);
        return path;
    }

    // A message of that version and command with that text inside it.
    static QByteArray messageWith(const QByteArray &inside, int commande, const char *version = "2.0")
    {
        return QByteArray(KLSynchroMessages::kHeader) + "<params><version value='" + version
            + "'/><commande value='" + QByteArray::number(commande) + "'/>" + inside + "</params>";
    }

    static QByteArray manyAttributes(int count)
    {
        QByteArray element = "<pathFile";
        for (int i = 0; i < count; ++i)
            element += " a" + QByteArray::number(i) + "='1'";
        return element + "/>";
    }

    // Many elements no message has: long to read, nothing to keep.
    static QByteArray padding(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "<pad value='" + QByteArray::number(i) + "'/>";
        return text;
    }

    // The commands the refusals the companion got were about, in order.
    QList<int> refusedCommands() const
    {
        QList<int> commands;
        for (const KLScriptedPeer::Payload &payload : peer->messages()) {
            if (payload.tags.value(QStringLiteral("commande")).toInt() == 11)
                commands.append(payload.tags.value(QStringLiteral("commandeDemande")).toInt());
        }
        return commands;
    }
};

// The companion's package holds one media file shorter than a message's
// header (or as long, or none at all): asked for as a file, it is taken as
// the file, stored, and the pass ends with everything in place.
TEST_F(KLSynchronisationIntakeTest, AFileAskedForIsAFileWhateverItsSize)
{
    for (const int size : { 10, 1, 4, 64, 65, 0 }) {
        SCOPED_TRACE(size);
        const QString name = QStringLiteral("Petit%1").arg(size);
        const QString peerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/%1.kmw").arg(name);
        const QByteArray content(size, 'n');
        const QString phone = makeSyncPackage(QStringLiteral("Phone%1").arg(size), name,
            QStringLiteral("Phone"), { { 5, QStringLiteral("note.txt"), content } });
        const QString local
            = makeSyncPackage(QStringLiteral("Here%1").arg(size), name, QStringLiteral("Ici"));
        KLSynchroRecords::recordSynchronisation(*defaults, local, QStringLiteral("Phone"), peerPath, 0, {});
        QString description = KLSynchroDescription::descFileForFichier(phone).value();
        if (size == 0) {
            // This program never lists an empty file; a companion may.
            description.insert(description.indexOf(QStringLiteral("<sizeFileTotale")),
                QStringLiteral(
                    "<media value='#5' timeIntervalModif='1600000000.000000' name='note.txt' size='0'/>"));
        }
        ASSERT_TRUE(description.contains(QStringLiteral("name='note.txt' size='%1'").arg(size)));

        Notices notices({ KLSynchroFinished });
        service->synchroniseFile(local, toPeer, false);
        ASSERT_EQ(commandOf(nextMessage()), 3);
        peer->sendMessage(
            companionMessage(4, { { "reponse", "3" }, { "nomFichier", peerPath } }, description), toService);
        QVariantMap end;
        EXPECT_EQ(serve(phone, &end), (QList<int> { 6, 7, 8 }));
        EXPECT_EQ(end.value("causeFin").toInt(), 3);
        ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
        EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 3);
        EXPECT_EQ(personOf(local), QStringLiteral("Phone"));
        const QString placed = local + QStringLiteral("/Media/#5/note.txt");
        EXPECT_TRUE(QFileInfo(placed).isFile());
        EXPECT_EQ(readFile(placed), content);
        EXPECT_EQ(service->etatSynchro(), 1);
    }
}

// While the user is asked whether a peer may send its file, that peer may
// have a few messages wait for the answer; its unasked files, its messages
// beyond those, and whatever another peer sends are refused at once, their
// files deleted, each refusal logged with the peer and the reason. After
// the answer, what waited is handled in order.
TEST_F(KLSynchronisationIntakeTest, WhileAQuestionIsUpOnlyAFewMessagesWait)
{
    KLLaterAlerts later;
    KLLoggedWarnings warnings;
    std::unique_ptr<KLScriptedPeer> intruder
        = connectPeer(QStringLiteral("Tablet"), QHostAddress(QStringLiteral("127.0.0.3")), 3);
    ASSERT_TRUE(intruder);
    const QString toServiceFromIntruder = intruder->serverKeyAt(QStringLiteral("127.0.0.1"));
    const int spoolsBefore = int(spoolFiles().size());

    peer->sendMessage(
        KLScriptedPeer::message(1, { { "nomFichier", "/var/mobile/Applications/A1/Documents/Famille.kmw" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return bool(later.pending); })) << "the consent is asked";
    for (int i = 0; i < 10; ++i)
        peer->sendFile(QByteArray(100'000, 'f'), toService);
    for (int i = 0; i < 12; ++i)
        peer->sendMessage(
            KLScriptedPeer::message(9, { { "pathFile", QStringLiteral("/x/A%1.kmw").arg(i) } }), toService);
    intruder->sendMessage(KLScriptedPeer::message(9, { { "pathFile", "/x/B.kmw" } }), toServiceFromIntruder);
    intruder->sendFile(QByteArray(100'000, 'g'), toServiceFromIntruder);

    const auto refused = [&] { return warnings.containing(QStringLiteral("Refused a payload")); };
    const auto count = [&](const QString &peerAddress, const QString &reason) {
        int n = 0;
        for (const QString &line : refused())
            n += line.contains(peerAddress) && line.contains(reason);
        return n;
    };
    const auto allCame = [&] {
        return count(QStringLiteral("127.0.0.2:"), QStringLiteral("not asked for")) == 10
            && count(QStringLiteral("127.0.0.2:"), QStringLiteral("too many messages")) == 4
            && count(QStringLiteral("127.0.0.3:"), QStringLiteral("another peer")) == 2;
    };
    ASSERT_TRUE(klWaitFor(allCame, 10000)) << refused().join('\n').toStdString();
    EXPECT_EQ(refused().size(), 16) << "length frames go without a word";
    EXPECT_LE(int(spoolFiles().size()), spoolsBefore + 8) << "only the messages that may wait are kept";
    EXPECT_FALSE(peer->waitForMessages(1, 300)) << "nothing answered while the question is up";

    // Refused: the end message, then the eight requests that waited.
    later.pending(KLAlertButton::Other);
    ASSERT_TRUE(peer->waitForMessages(9));
    const QList<KLScriptedPeer::Payload> got = peer->messages();
    EXPECT_EQ(got[0].tags.value(QStringLiteral("commande")).toInt(), 8);
    EXPECT_EQ(got[0].tags.value(QStringLiteral("causeFin")).toInt(), 2);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(got[i].tags.value(QStringLiteral("commande")).toInt(), 10) << i;
    EXPECT_FALSE(peer->waitForMessages(10, 300));
    EXPECT_TRUE(intruder->messages().isEmpty());
    EXPECT_TRUE(klWaitFor([&] { return int(spoolFiles().size()) == spoolsBefore; }));
    EXPECT_EQ(service->etatSynchro(), 1);
}

// A message is read off the main thread: the call that hands it over
// returns before it is read, the event loop turns meanwhile, and one beyond
// what a message holds (60,000 attributes on an element) is refused whole,
// with a line naming the peer, and answered as a message without version.
TEST_F(KLSynchronisationIntakeTest, AMessageIsReadOffTheMainThread)
{
    KLLoggedWarnings warnings;
    const QString key = fromPeer();
    ASSERT_FALSE(key.isEmpty());

    const QString big = spool(QStringLiteral("intake-big"), messageWith(padding(200'000), 7));
    int turnsBeforeRead = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (service->dicoTagXML().value(QStringLiteral("commande")).toString() != QStringLiteral("7"))
            ++turnsBeforeRead;
    });
    turns.start();
    service->serverDidReceiveDataFromClient(nullptr, big.toUtf8(), key);
    EXPECT_TRUE(service->dicoTagXML().isEmpty()) << "handed over, not read yet";
    ASSERT_TRUE(klWaitFor([&] { return refusedCommands() == QList<int> { 7 }; }, 30000));
    EXPECT_GT(turnsBeforeRead, 0) << "the event loop turned while the message was read";
    turns.stop();
    EXPECT_FALSE(QFileInfo::exists(big));

    const QString many = spool(QStringLiteral("intake-many"), messageWith(manyAttributes(60'000), 9, "1.0"));
    service->serverDidReceiveDataFromClient(nullptr, many.toUtf8(), key);
    EXPECT_TRUE(warnings.containing(QStringLiteral("Refused a message")).isEmpty()) << "not read yet";
    ASSERT_TRUE(klWaitFor([&] { return refusedCommands() == (QList<int> { 7, 0 }); }, 30000));
    const QStringList lines = warnings.containing(QStringLiteral("Refused a message"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(key)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("attributes"))) << lines[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(many));
}

// Messages that take long to read and short ones, sent one after the
// other, are answered in the order they came.
TEST_F(KLSynchronisationIntakeTest, MessagesKeepTheirOrderAcrossTheirReading)
{
    peer->sendMessage(messageWith(padding(150'000), 1), toService);
    peer->sendMessage(messageWith(QByteArray(), 2), toService);
    peer->sendMessage(messageWith(padding(50'000), 3), toService);
    peer->sendMessage(messageWith(manyAttributes(60'000), 9, "1.0"), toService);
    peer->sendMessage(messageWith(QByteArray(), 4), toService);
    ASSERT_TRUE(peer->waitForMessages(5, 30000));
    EXPECT_EQ(refusedCommands(), (QList<int> { 1, 2, 3, 0, 4 }));
}

// A service that goes while a message is being read leaves nothing behind:
// the reading is abandoned and its file deleted.
TEST_F(KLSynchronisationIntakeTest, AMessageBeingReadGoesWithTheService)
{
    const QString big = spool(QStringLiteral("intake-gone"), messageWith(padding(200'000), 7));
    service->serverDidReceiveDataFromClient(nullptr, big.toUtf8(), fromPeer());
    service.reset();
    EXPECT_FALSE(QFileInfo::exists(big));
    QCoreApplication::processEvents();
}

} // namespace
