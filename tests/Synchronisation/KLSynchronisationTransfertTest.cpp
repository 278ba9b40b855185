// The transfer of a pass with the scripted companion: what is asked and in
// which order, what a received copy must be to take the target's place, and
// a placement that fails at any of its steps.
#include "KLSynchronisationFixture.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroNames.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace
{

const QString kPeerPath = QStringLiteral("/var/mobile/Applications/A1/Documents/Famille.kmw");

// Every file of a package, by its path inside it.
QMap<QString, QByteArray> contentOf(const QString &package)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(package, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(package).relativeFilePath(path), file.readAll());
    }
    return files;
}

class KLSynchronisationTransfertTest : public KLSynchronisationPassTest
{
protected:
    void SetUp() override
    {
        KLSynchronisationPassTest::SetUp();
        startPeer();
        phone = makePhonePackage();
        local = makeSyncPackage(QStringLiteral("Here"), QStringLiteral("Famille"), QStringLiteral("Ici"),
            { { 5, QStringLiteral("photo.jpg"), QByteArray(300, 'o') },
                { 7, QStringLiteral("carte.png"), QByteArray(200, 'c') } });
        KLSynchroRecords::recordSynchronisation(
            *defaults, local, QStringLiteral("Phone"), kPeerPath, 0, QString());
    }

    // A reception of the companion's copy into the recorded local file,
    // with that description; the commands the companion served, its end
    // message last.
    QList<int> receive(const QString &description, QVariantMap *end)
    {
        service->synchroniseFile(local, toPeer, false);
        if (commandOf(nextMessage()) != 3)
            return {};
        peer->sendMessage(
            companionMessage(4, { { "reponse", "3" }, { "nomFichier", kPeerPath } }, description), toService);
        return serve(phone, end);
    }

    QString describePhone() const { return KLSynchroDescription::descFileForFichier(phone).value(); }

    QString phone;
    QString local;
};

// Three files asked for in order, the progress done on every file, the
// peer's times kept, the media folders that came replaced whole and the
// others left; the old database stands aside during the placement only.
TEST_F(KLSynchronisationTransfertTest, AReceptionAsksEachFileThenPlacesThem)
{
    Notices notices({ KLSynchroAvance, KLSynchroFinished });
    QStringList olds;
    const QString old = KLVTL_URL::pathDatabaseFromPathFile(local) + QStringLiteral(".old");
    service->setPlacementFault([&](int) {
        olds.append(QFileInfo::exists(old) ? QStringLiteral("old") : QStringLiteral("-"));
        return false;
    });
    QVariantMap end;
    EXPECT_EQ(receive(describePhone(), &end), (QList<int> { 6, 7, 7, 8 }));
    EXPECT_EQ(end.value("causeFin").toInt(), 3);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    const QVariantMap last = *notices.last(KLSynchroAvance);
    EXPECT_EQ(last.value("nombreFichierTotal").toLongLong(), 3);
    EXPECT_EQ(last.value("nombreFichierEnCours").toLongLong(), 3);
    EXPECT_EQ(last.value("tailleDone").toULongLong(), last.value("tailleTotaleFichierSynchro").toULongLong());

    EXPECT_TRUE(olds.contains(QStringLiteral("old")));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(personOf(local), QStringLiteral("Phone"));
    const QMap<QString, QByteArray> content = contentOf(local);
    EXPECT_EQ(content.keys(),
        (QStringList { "Famille.kinloom", "Media/#5/photo.jpg", "Media/#6/acte.pdf", "Media/#7/carte.png" }));
    EXPECT_EQ(content.value("Media/#5/photo.jpg"), QByteArray(1500, 'p'));
    EXPECT_EQ(QFileInfo(local + QStringLiteral("/Media/#6/acte.pdf")).lastModified().toSecsSinceEpoch(),
        kPhoneTime);
    EXPECT_EQ(
        QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(local)).lastModified().toSecsSinceEpoch(), kPhoneTime);
    const QVariantMap record = defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"))
                                   .value(local)
                                   .toMap()
                                   .value(QStringLiteral("Phone"))
                                   .toMap();
    EXPECT_DOUBLE_EQ(record.value("timeIntervalModifLastSynchro").toDouble(), double(kPhoneTime));
    EXPECT_EQ(record.value("pathDistant").toString(), kPeerPath);
    EXPECT_FALSE(QFileInfo::exists(KLVTL_URL::folderTemporary() + QStringLiteral("Receptions/Famille.kmw")));
    EXPECT_FALSE(QFileInfo::exists(local + QStringLiteral("/Media/.~old")));
}

// Nothing to transfer: no request, cause 6, the target and the peer's name
// in the end values, with no data-file time.
TEST_F(KLSynchronisationTransfertTest, AnEmptyDescriptionEndsAsAlreadySynchronised)
{
    Notices notices({ KLSynchroFinished });
    const QMap<QString, QByteArray> before = contentOf(local);
    QVariantMap end;
    EXPECT_EQ(receive(QString(), &end), QList<int> { 8 });
    EXPECT_EQ(end.value("causeFin").toInt(), 6);
    EXPECT_EQ(end.value("localPath").toString(), local);
    EXPECT_EQ(end.value("distantPath").toString(), kPeerPath);
    EXPECT_DOUBLE_EQ(end.value("timeIntervalModif").toDouble(), 978307200.0);
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("localPath").toString(), local);
    EXPECT_EQ(contentOf(local), before);
}

// A received copy that is not whole, not sound, too new or that would not
// open (a view in a family table's place, one without end included), and
// names that leave their folder, end with 4 and leave the target byte for
// byte as it was.
TEST_F(KLSynchronisationTransfertTest, ABadCopyPlacesNothing)
{
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(phone);
    const QByteArray sound = readFile(database);
    const QString description = describePhone();
    const QString dataSize = QString::number(sound.size());
    struct Case {
        const char *what;
        std::function<void()> prepare;
        std::function<QString()> description;
        QList<int> served;
    } cases[] = {
        { "one byte more than announced", [] {},
            [&] {
                return QString(description)
                    .replace(QStringLiteral("size='") + dataSize + QLatin1Char('\''),
                        QStringLiteral("size='") + QString::number(sound.size() + 1) + QLatin1Char('\''));
            },
            { 6, 8 } },
        { "a damaged database",
            [&] {
                QByteArray damaged = sound;
                for (qsizetype i = 4096; i < damaged.size(); i += 4096)
                    damaged.replace(i + 8, 64, QByteArray(64, '\xA5'));
                writeFile(database, damaged);
            },
            [&] { return KLSynchroDescription::descFileForFichier(phone).value(); }, { 6, 7, 7, 8 } },
        { "a database of a newer version",
            [&] {
                writeFile(database, sound);
                auto db = KLDatabase::databaseWithPath(database);
                ASSERT_TRUE(db->open());
                seed(db, QStringLiteral("UPDATE Preferences SET DatabaseVersion = 9999;"));
                db->close();
            },
            [&] { return KLSynchroDescription::descFileForFichier(phone).value(); }, { 6, 7, 7, 8 } },
        { "a database whose persons are a view",
            [&] {
                writeFile(database, sound);
                auto db = KLDatabase::databaseWithPath(database);
                ASSERT_TRUE(db->open());
                seed(db,
                    QStringLiteral("DROP TABLE Individus;"
                                   "CREATE VIEW Individus AS SELECT 900 AS CodeID, 'Phone' AS Prenoms;"));
                db->close();
            },
            [&] { return KLSynchroDescription::descFileForFichier(phone).value(); }, { 6, 7, 7, 8 } },
        { "a database whose settings are a view without end",
            [&] {
                writeFile(database, sound);
                auto db = KLDatabase::databaseWithPath(database);
                ASSERT_TRUE(db->open());
                seed(db,
                    QStringLiteral("ALTER TABLE Preferences RENAME TO Reglages;"
                                   "CREATE VIEW Preferences AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                                   "SELECT x + 1 FROM c) SELECT Reglages.* FROM c, Reglages WHERE x < 0;"));
                db->close();
            },
            [&] { return KLSynchroDescription::descFileForFichier(phone).value(); }, { 6, 7, 7, 8 } },
        { "a media folder that is no single name", [] {},
            [&] { return QString(description).replace(QStringLiteral("'#6'"), QStringLiteral("'../#6'")); },
            { 8 } },
        { "a media name that leaves its folder", [] {},
            [&] {
                return QString(description)
                    .replace(QStringLiteral("'acte.pdf'"), QStringLiteral("'../x.pdf'"));
            },
            { 8 } },
    };
    const QMap<QString, QByteArray> before = contentOf(local);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        QVariantMap end;
        EXPECT_EQ(receive(c.description(), &end), c.served);
        EXPECT_EQ(end.value("causeFin").toInt(), 4);
        ASSERT_TRUE(klWaitFor([&] { return service->etatSynchro() == 1; }));
        EXPECT_EQ(contentOf(local), before);
    }
}

// A target named ".." by the peer is no package name: cause 4 before any
// request.
TEST_F(KLSynchronisationTransfertTest, ATargetNameThatIsNoBaseNameEndsWithFour)
{
    service->synchroniseFile(local, toPeer, false);
    ASSERT_EQ(commandOf(nextMessage()), 3);
    peer->sendMessage(
        companionMessage(4, { { "reponse", "3" }, { "nomFichier", "/var/mobile/.." } }, describePhone()),
        toService);
    const QVariantMap end = nextMessage();
    EXPECT_EQ(commandOf(end), 8);
    EXPECT_EQ(end.value("causeFin").toInt(), 4);
}

// A failure at any step of the placement undoes the steps before it: the
// old package stays whole, no ".old" stays behind; past the last step the
// copy is in place.
TEST_F(KLSynchronisationTransfertTest, AFailedPlacementKeepsTheOldPackage)
{
    const QMap<QString, QByteArray> before = contentOf(local);
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(step);
        service->setPlacementFault([step](int at) { return at == step; });
        QVariantMap end;
        receive(describePhone(), &end);
        ASSERT_TRUE(klWaitFor([&] { return service->etatSynchro() == 1; }));
        if (end.value("causeFin").toInt() == 3)
            break;
        ASSERT_EQ(end.value("causeFin").toInt(), 4);
        ASSERT_EQ(contentOf(local), before);
        ASSERT_LT(step, 20);
    }
    EXPECT_GE(step, 5) << "database aside, media aside, database and two media in";
    EXPECT_EQ(personOf(local), QStringLiteral("Phone"));

    // A target that does not exist yet, in a folder the user chooses, goes
    // again when its placement fails.
    const QString folder = root.filePath(QStringLiteral("Fresh"));
    QDir().mkpath(folder);
    chooser.answer(folder);
    service->setPlacementFault([](int at) { return at == 3; });
    local = folder + QStringLiteral("/Famille.kmw");
    QVariantMap end;
    receive(describePhone(), &end);
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_EQ(end.value("causeFin").toInt(), 4);
}

// A media that came under its reduced name takes the full name the received
// database gives it; the sender finds a media asked under either form, and
// serves nothing outside its package.
TEST_F(KLSynchronisationTransfertTest, MediaNamesAndWhatTheSenderServes)
{
    const QString full = QStringLiteral("Łódź.jpg");
    const QString reduced = KLStringCat::convertMacRomanToUTF8(full);
    ASSERT_NE(reduced, full);
    phone = makeSyncPackage(QStringLiteral("Phone2"), QStringLiteral("Famille"), QStringLiteral("Phone"),
        { { 8, full, QByteArray(400, 'l') } });
    // The companion holds it under the reduced name, as it received it.
    QFile::rename(
        phone + QStringLiteral("/Media/#8/") + full, phone + QStringLiteral("/Media/#8/") + reduced);
    QVariantMap end;
    EXPECT_EQ(receive(describePhone(), &end), (QList<int> { 6, 7, 8 }));
    EXPECT_EQ(end.value("causeFin").toInt(), 3);
    EXPECT_EQ(readFile(local + QStringLiteral("/Media/#8/") + full), QByteArray(400, 'l'));
    EXPECT_FALSE(QFileInfo::exists(local + QStringLiteral("/Media/#8/") + reduced));

    // Flow D on the same file: the peer asks the media by its reduced name.
    struct Case {
        const char *what;
        QVariantMap request;
        int answer; // 0: the file
    } cases[] = {
        { "the media by its reduced name", { { "folderMedia", "#8/" + reduced } }, 0 },
        { "a parent-folder step", { { "folderMedia", "#8/../../Famille.kinloom" } }, 8 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        peer->sendMessage(KLScriptedPeer::message(3, { { "nomFichier", kPeerPath } }), toService);
        ASSERT_EQ(commandOf(nextMessage()), 4);
        int before = peer->received().size();
        peer->sendMessage(KLScriptedPeer::message(6, { { "nomFichier", local } }), toService);
        ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }));
        QVariantMap request = c.request;
        request.insert(QStringLiteral("nomFichier"), local);
        before = peer->received().size();
        peer->sendMessage(KLScriptedPeer::message(7, request), toService);
        ASSERT_TRUE(klWaitFor([&] { return peer->received().size() >= before + 2; }));
        if (c.answer == 0) {
            EXPECT_EQ(peer->received().last().bytes, QByteArray(400, 'l'));
            peer->sendMessage(KLScriptedPeer::message(8, { { "causeFin", "2" } }), toService);
            ASSERT_TRUE(klWaitFor([&] { return service->etatSynchro() == 1; }));
            seen = peer->messages().size();
        } else {
            const QVariantMap tags = nextMessage();
            EXPECT_EQ(commandOf(tags), 8);
            EXPECT_EQ(tags.value("causeFin").toInt(), 4);
        }
    }
    // A data-file request that names another family file.
    peer->sendMessage(KLScriptedPeer::message(3, { { "nomFichier", kPeerPath } }), toService);
    ASSERT_EQ(commandOf(nextMessage()), 4);
    peer->sendMessage(KLScriptedPeer::message(6, { { "nomFichier", phone } }), toService);
    const QVariantMap tags = nextMessage();
    EXPECT_EQ(commandOf(tags), 8);
    EXPECT_EQ(tags.value("causeFin").toInt(), 4);
}

} // namespace

namespace
{

// A connection lost in the middle of a reception ends it with 8 and leaves
// the target alone; what the reception had gathered goes at the next start.
TEST_F(KLSynchronisationTransfertTest, ALostReceptionGoesAtTheNextStart)
{
    Notices notices({ KLSynchroFinished });
    const QMap<QString, QByteArray> before = contentOf(local);
    service->synchroniseFile(local, toPeer, false);
    ASSERT_EQ(commandOf(nextMessage()), 3);
    peer->sendMessage(
        companionMessage(4, { { "reponse", "3" }, { "nomFichier", kPeerPath } }, describePhone()), toService);
    ASSERT_EQ(commandOf(nextMessage()), 6);
    peer->sendFile(readFile(KLVTL_URL::pathDatabaseFromPathFile(phone)), toService);
    ASSERT_EQ(commandOf(nextMessage()), 7);
    const QString gathered = service->cheminSynchroTemporaire();
    ASSERT_TRUE(QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(gathered)).isFile());
    peer.reset();
    ASSERT_TRUE(klWaitFor([&] { return notices.count(KLSynchroFinished) == 1; }));
    EXPECT_EQ(notices.last(KLSynchroFinished)->value("cause").toInt(), 8);
    EXPECT_EQ(contentOf(local), before);
    EXPECT_TRUE(QFileInfo::exists(gathered));

    service.reset();
    service = makeService(*defaults, QStringLiteral("Alpha"), kOwn);
    service->start();
    EXPECT_FALSE(QFileInfo::exists(gathered));
}

} // namespace
