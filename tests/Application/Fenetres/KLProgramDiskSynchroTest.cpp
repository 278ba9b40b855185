// The program as the executable wires it, with a folder of the test
// standing for an external disk: opening a family file, closing its window
// and mounting the disk ask their questions (alerts and the folder panel
// scripted), and the copies made end in the end alert and, for a file
// received, in its main window. The File menu's synchronise item opens the
// synchronisation window, from which a pass with a scripted companion runs.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedPeer.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace
{

constexpr int kPatienceMs = 60000;

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

qint64 databaseTime(const QString &package)
{
    return QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(package)).lastModified().toSecsSinceEpoch();
}

class KLProgramDiskSynchroTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLRecentDocuments"));
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsSynchronisation"));
        diskRoot = root.filePath(QStringLiteral("Stick"));
        ASSERT_TRUE(QDir().mkpath(diskRoot + QStringLiteral("/KinloomSync")));
        disk.rootPath = diskRoot;
        disk.name = QStringLiteral("USB Stick");
        disk.internal = false;
    }
    void TearDown() override
    {
        program.reset();
        KLUserDefaults::standardUserDefaults().removeObjectForKey(QStringLiteral("KLPrefsSynchronisation"));
        KLShippedFamilyFileFixture::TearDown();
    }

    // A family file of one person, saved and closed: its package path.
    QString familyFile(const QString &name)
    {
        EXPECT_TRUE(createFamilyDocument(name));
        klNewPerson(familyDocument(), QStringLiteral("Jean"));
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
        EXPECT_TRUE(familyDocument().saveFiler());
        familyDocument().close();
        return packagePath(name);
    }

    // The copy of the package on the disk, recorded as synchronised with
    // it, its database of that time.
    QString copyOnDisk(const QString &package, qint64 time, const QString &sql = {})
    {
        const QString copy = diskRoot + QStringLiteral("/KinloomSync/") + QFileInfo(package).fileName();
        EXPECT_TRUE(QDir().mkpath(copy + QStringLiteral("/Media")));
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(copy);
        EXPECT_TRUE(QFile::copy(KLVTL_URL::pathDatabaseFromPathFile(package), database));
        if (!sql.isEmpty()) {
            const auto db = KLDatabase::databaseWithPath(database);
            EXPECT_TRUE(db->open());
            seed(db, sql);
            db->close();
        }
        EXPECT_TRUE(KLFileCopy::setModificationTime(database, time * 1000));
        KLSynchroRecords::recordSynchronisation(
            KLUserDefaults::standardUserDefaults(), package, diskRoot, copy, 0, QString());
        return copy;
    }

    void start(const QStringList &files = {})
    {
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        options.synchronisation.discoveryFactory = network->factory(QStringLiteral("Program"));
        options.synchronisation.listenAddress = QHostAddress(QStringLiteral("127.0.0.1"));
        options.synchronisation.localAddress = QHostAddress(QStringLiteral("127.0.0.1"));
        options.synchronisation.mountTable.clear();
        options.synchronisation.volumes
            = [this] { return mounted ? QList { disk } : QList<KLSynchroVolumes::Volume>(); };
        program = std::make_unique<KLProgramServices>(options);
        program->synchronisation().setFreeSpaceSource([](const QString &) { return quint64(1) << 40; });
        bool launched = false;
        program->launch(files, [&launched] { launched = true; });
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kPatienceMs));
    }

    // The first names of the persons of the saved file.
    QString firstNames(const QString &package)
    {
        const auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
        EXPECT_TRUE(db->openReadOnly());
        const QString names
            = scalar(db, QStringLiteral("SELECT group_concat(Prenoms) FROM Individus WHERE Prenoms <> ''"));
        db->close();
        return names;
    }

    KLAppController &controller() { return program->controller(); }
    QList<MyDocument *> documents() { return controller().documents().documents(); }
    MyDocument *shownDocument()
    {
        const bool built = klWaitFor(
            [&] {
                const QList<MyDocument *> open = documents();
                return open.size() == 1 && open.first()->mainWindowBuilt() && mainWindow(open.first())
                    && mainWindow(open.first())->isVisible();
            },
            kPatienceMs);
        return built ? documents().first() : nullptr;
    }
    static KLWindow *mainWindow(MyDocument *document)
    {
        auto *window = dynamic_cast<KLWindowController *>(document->documentWindow());
        return window ? window->window() : nullptr;
    }
    // The alerts of that message key asked so far.
    int asked(const char *key, const QString &name) const
    {
        int count = 0;
        for (const KLAlertRequest &request : alerts.requests)
            count += request.messageText == text(key).arg(name, disk.name);
        return count;
    }
    bool endAlertShown(const char *titleKey) const
    {
        for (const KLAlertRequest &request : alerts.requests)
            if (request.messageText == text(titleKey))
                return true;
        return false;
    }

    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    QString diskRoot;
    KLSynchroVolumes::Volume disk;
    bool mounted = true;
    KLScriptedFileChooser chooser;
    std::unique_ptr<KLProgramServices> program;
};

// Opening a family file whose disk copy is newer asks first: "No" opens the
// file as it is, "Yes" fetches the copy over it, shows the end alert and
// opens the file received.
TEST_F(KLProgramDiskSynchroTest, OpeningAFileAsksAboutANewerCopyOnTheDisk)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    const QString copy = copyOnDisk(
        package, databaseTime(package) + 60, QStringLiteral("UPDATE Individus SET Prenoms = 'Pierre'"));
    start();

    alerts.answer(KLAlertButton::Alternate);
    controller().applicationOpenFile(package);
    ASSERT_EQ(asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE", QStringLiteral("Famille")), 1);
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document) << "\"No\" opens the file";
    EXPECT_EQ(firstNames(package), QStringLiteral("Jean"));
    // Its window closes: the disk's copy is newer, nothing is offered.
    QPointer<MyDocument> guard(document);
    mainWindow(document)->close();
    ASSERT_TRUE(klWaitFor([&] { return guard.isNull(); }, kPatienceMs));
    klEndTurn();
    EXPECT_EQ(asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE", QStringLiteral("Famille")), 0);

    alerts.answer(KLAlertButton::Default);
    controller().applicationOpenFile(package);
    ASSERT_EQ(asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE", QStringLiteral("Famille")), 2);
    ASSERT_TRUE(shownDocument()) << "the file received opens after the end alert";
    EXPECT_TRUE(endAlertShown("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK"));
    EXPECT_EQ(firstNames(package), QStringLiteral("Pierre"));
}

// Closing the window of a file whose disk copy is older offers the update;
// "Yes" copies it to the disk, and the closed file does not open again.
TEST_F(KLProgramDiskSynchroTest, ClosingAFileOffersToUpdateAnOlderCopyOnTheDisk)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    const QString copy = copyOnDisk(package, databaseTime(package) - 60);
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_RECENT_MESSAGE", QStringLiteral("Famille")), 0);
    QPointer<MyDocument> guard(document);
    mainWindow(document)->close();
    ASSERT_TRUE(klWaitFor(
        [&] {
            return asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE", QStringLiteral("Famille"))
                == 1;
        },
        kPatienceMs));
    ASSERT_TRUE(klWaitFor(
        [&] { return endAlertShown("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK"); }, kPatienceMs));
    EXPECT_EQ(databaseTime(copy), databaseTime(package));
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(copy)),
        readFile(KLVTL_URL::pathDatabaseFromPathFile(package)));
    klEndTurn();
    EXPECT_TRUE(documents().isEmpty()) << "the closed file stays closed";
}

// A disk mounted with a family file never synchronised here offers it; the
// file goes into the folder chosen and opens there.
TEST_F(KLProgramDiskSynchroTest, AMountedDiskOffersItsFamilyFilesNotSynchronisedHere)
{
    const QString made = familyFile(QStringLiteral("Cousins"));
    ASSERT_TRUE(QDir().rename(made, diskRoot + QStringLiteral("/KinloomSync/Cousins.kmw")));
    mounted = false;
    start();
    EXPECT_EQ(
        asked("KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE", QStringLiteral("Cousins")), 0);

    const QString folder = root.filePath(QStringLiteral("Received"));
    ASSERT_TRUE(QDir().mkpath(folder));
    chooser.answer(folder);
    mounted = true;
    controller().didReceiveVolumeMountNotification();
    EXPECT_EQ(
        asked("KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE", QStringLiteral("Cousins")), 1);
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].title, text("KLLOC_SYNCHRONISATION_TITLE_DEMANDE_EMPLACEMENT_FICHIER"));
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->documentUrl().toLocalFile(), folder + QStringLiteral("/Cousins.kmw"));

    // Synchronised now: the next mount asks nothing.
    controller().didReceiveVolumeMountNotification();
    EXPECT_EQ(
        asked("KLLOC_SYNCHRONISATION_USB_FICHIER_NON_SYNCHRONISE_MESSAGE", QStringLiteral("Cousins")), 1);
}

// The File menu's synchronise item opens the synchronisation window over
// the family file, with no under-development notice; the companion chosen
// there has no copy, so the file is sent, its requests served, and the end
// alert follows.
TEST_F(KLProgramDiskSynchroTest, TheFileMenuSynchronisesWithTheCompanionChosenInTheWindow)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    mounted = false;
    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    KLSynchronisation &service = program->synchronisation();
    ASSERT_TRUE(klWaitFor(
        [&] {
            return service.serverStub() && !service.serverStub()->publishedName().isEmpty()
                && service.adressesIPPerso().contains(QStringLiteral("127.0.0.1"));
        },
        kPatienceMs));
    network->setAddress(QHostAddress(QStringLiteral("127.0.0.2")));
    KLScriptedPeer peer(network->factory(QStringLiteral("Phone")), QHostAddress(QStringLiteral("127.0.0.2")));
    peer.start();
    ASSERT_TRUE(klWaitFor(
        [&] {
            return service.listeOfServer().size() == 1
                && !peer.serverKeyAt(QStringLiteral("127.0.0.1")).isEmpty();
        },
        kPatienceMs));
    const QString toService = peer.serverKeyAt(QStringLiteral("127.0.0.1"));

    QAction *synchronise = nullptr;
    for (QAction *top : mainWindow(document)->findChild<QMenuBar *>()->actions()) {
        if (!top->menu())
            continue;
        emit top->menu()->aboutToShow();
        for (QAction *item : top->menu()->actions())
            if (item->objectName() == QLatin1String("synchronise"))
                synchronise = item;
    }
    ASSERT_TRUE(synchronise && synchronise->isEnabled());
    alerts.requests.clear();
    synchronise->trigger();
    KLSynchronisationWindowController *window = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (KLWindowController *controller : KLWindowController::openControllers())
                if (auto *found = qobject_cast<KLSynchronisationWindowController *>(controller))
                    window = found;
            return window && window->window()->isVisible();
        },
        kPatienceMs));
    for (const KLAlertRequest &request : alerts.requests)
        EXPECT_NE(request.informativeText, text("KL_LOC_DEV_EN_COURS"));
    const QPointer<KLSynchronisationWindowController> alive(window);

    window->tableViewServer()->setCurrentRow(1);
    ASSERT_TRUE(peer.waitForMessages(1));
    EXPECT_EQ(peer.messages().at(0).tags.value(QStringLiteral("commande")).toInt(), 9);
    peer.sendMessage(KLScriptedPeer::message(10, { { "fichierTrouve", "0" } }), toService);
    ASSERT_TRUE(klWaitFor([&] { return window->etat().etatBoutons() == 1; }, kPatienceMs));
    window->btnSynchroniser()->click();
    // The start of the pass ends the window and closes the document.
    EXPECT_FALSE(service.isSynchronisationWindowOpen());
    ASSERT_TRUE(peer.waitForMessages(2));
    EXPECT_EQ(peer.messages().at(1).tags.value(QStringLiteral("commande")).toInt(), 1);

    peer.sendMessage(
        KLScriptedPeer::message(2, { { "reponse", "3" }, { "nomFichier", package } }), toService);
    ASSERT_TRUE(peer.waitForMessages(3));
    const int before = peer.received().size();
    peer.sendMessage(
        KLScriptedPeer::message(
            6, { { "nomFichier", package }, { "nombreFichierEnCours", "0" }, { "nombreFichierTotal", "1" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return peer.received().size() == before + 2; }, kPatienceMs));
    EXPECT_EQ(peer.received().last().bytes, readFile(KLVTL_URL::pathDatabaseFromPathFile(package)));
    peer.sendMessage(
        KLScriptedPeer::message(8,
            { { "causeFin", "3" }, { "localPath", "/var/mobile/Famille.kmw" }, { "distantPath", package },
                { "dateSynchro", "2027-01-01 10:00:00 +0000" }, { "timeIntervalModif", "5.0" } }),
        toService);
    ASSERT_TRUE(klWaitFor([&] { return service.etatSynchro() == 1; }, kPatienceMs));
    EXPECT_TRUE(!alive || alive->isClosed()) << "the window went";
    EXPECT_FALSE(KLSynchroRecords::localPathFromDistantPath(KLUserDefaults::standardUserDefaults(),
        QStringLiteral("/var/mobile/Famille.kmw"), QStringLiteral("Phone"), {}, false)
                     .isEmpty());
}

} // namespace
