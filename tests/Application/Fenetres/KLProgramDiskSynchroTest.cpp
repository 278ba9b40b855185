// The program as the executable wires it, with a folder of the test
// standing for an external disk: opening a family file, closing its window
// and mounting the disk ask their questions (alerts and the folder panel
// scripted), and the copies made end in the end alert and, for a file
// received, in its main window. The File menu's synchronise item opens the
// synchronisation window, from which a pass with a scripted companion runs:
// its progress panel can be cancelled or quit from its first moment, and
// every end brings the family file's window back (or the home page). A
// file just imported or received opens with no change counted.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLUndoManager.h"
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

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <utility>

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
        peer.reset();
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

    // A scripted companion on 127.0.0.2 that the program lists as its one
    // peer, connected both ways.
    void startPeer()
    {
        KLSynchronisation &service = program->synchronisation();
        ASSERT_TRUE(klWaitFor(
            [&] {
                return service.serverStub() && !service.serverStub()->publishedName().isEmpty()
                    && service.adressesIPPerso().contains(QStringLiteral("127.0.0.1"));
            },
            kPatienceMs));
        network->setAddress(QHostAddress(QStringLiteral("127.0.0.2")));
        peer = std::make_unique<KLScriptedPeer>(
            network->factory(QStringLiteral("Phone")), QHostAddress(QStringLiteral("127.0.0.2")));
        peer->start();
        ASSERT_TRUE(klWaitFor(
            [&] {
                return service.listeOfServer().size() == 1
                    && !peer->serverKeyAt(QStringLiteral("127.0.0.1")).isEmpty();
            },
            kPatienceMs));
        toService = peer->serverKeyAt(QStringLiteral("127.0.0.1"));
    }
    // The next message the companion got; its tags (empty when none came).
    QVariantMap nextMessage()
    {
        if (!peer->waitForMessages(seen + 1, kPatienceMs))
            return {};
        return peer->messages().at(seen++).tags;
    }
    static int commandOf(const QVariantMap &tags) { return tags.value(QStringLiteral("commande")).toInt(); }
    // The synchronisation window of the family file, from the synchronise command.
    KLSynchronisationWindowController *openWindow(const QString &package)
    {
        controller().synchroniseFileAtPath(package);
        KLSynchronisationWindowController *window = nullptr;
        klWaitFor(
            [&] {
                for (KLWindowController *open : KLWindowController::openControllers())
                    if (auto *found = qobject_cast<KLSynchronisationWindowController *>(open))
                        window = found;
                return window && window->window()->isVisible();
            },
            kPatienceMs);
        return window;
    }
    // From the window, the family file is sent to the companion, which has
    // no copy: the pass starts and asks the companion.
    void sendFromWindow(const QString &package)
    {
        KLSynchronisationWindowController *window = openWindow(package);
        ASSERT_TRUE(window);
        window->tableViewServer()->setCurrentRow(1);
        ASSERT_EQ(commandOf(nextMessage()), 9);
        peer->sendMessage(KLScriptedPeer::message(10, { { "fichierTrouve", "0" } }), toService);
        ASSERT_TRUE(klWaitFor([&] { return window->etat().etatBoutons() == 1; }, kPatienceMs));
        window->btnSynchroniser()->click();
        ASSERT_EQ(commandOf(nextMessage()), 1);
    }
    KLProgressBarWindowController *panel()
    {
        return dynamic_cast<KLProgressBarWindowController *>(controller().progressBarSychroController());
    }
    // The last end alert: its title and its message.
    std::optional<std::pair<QString, QString>> endAlert() const
    {
        for (auto it = alerts.requests.crbegin(); it != alerts.requests.crend(); ++it)
            if (it->messageText == text("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK")
                || it->messageText == text("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK"))
                return std::make_pair(it->messageText, it->informativeText);
        return std::nullopt;
    }

    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    std::unique_ptr<KLScriptedPeer> peer;
    QString toService;
    int seen = 0;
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

// A pass started from the window closes the family file; the progress
// panel has its Cancel from its first moment, and whatever the end (the
// user's cancel, the companion's error, a completed send, the companion
// gone), the family file's window comes back after the end alert.
TEST_F(KLProgramDiskSynchroTest, EveryEndOfAPassFromTheWindowBringsTheFamilyFileBack)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    mounted = false;
    start({ package });
    ASSERT_TRUE(shownDocument());
    startPeer();
    KLSynchronisation &service = program->synchronisation();
    struct Case {
        const char *name;
        int cause;
        const char *messageKey;
    };
    // The companion leaving comes last: it is gone afterwards.
    const Case cases[] = {
        { "cancelled from the panel", 2, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE" },
        { "the companion's error", 4, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR" },
        { "a send that completed", 3, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_OK" },
        { "the companion gone", 8, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_CONNEXIONPERDUE" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        alerts.requests.clear();
        sendFromWindow(package);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(documents().isEmpty()) << "the pass closed the family file";
        // Waiting for the companion to accept: the panel can be cancelled already.
        KLProgressBarWindowController *progress = panel();
        ASSERT_TRUE(progress);
        EXPECT_TRUE(progress->cancelButton()->isVisibleTo(progress->window()));
        EXPECT_TRUE(progress->cancelButton()->isEnabled());
        switch (c.cause) {
        case 2:
            progress->cancelButton()->click();
            {
                const QVariantMap end = nextMessage();
                EXPECT_EQ(commandOf(end), 8);
                EXPECT_EQ(end.value(QStringLiteral("causeFin")).toInt(), 2);
            }
            break;
        case 4:
            peer->sendMessage(KLScriptedPeer::message(8, { { "causeFin", "4" } }), toService);
            break;
        case 3: {
            peer->sendMessage(
                KLScriptedPeer::message(2, { { "reponse", "3" }, { "nomFichier", package } }), toService);
            ASSERT_FALSE(nextMessage().isEmpty()) << "the answer to the acceptance";
            const int before = peer->received().size();
            peer->sendMessage(KLScriptedPeer::message(6,
                                  { { "nomFichier", package }, { "nombreFichierEnCours", "0" },
                                      { "nombreFichierTotal", "1" } }),
                toService);
            ASSERT_TRUE(klWaitFor([&] { return peer->received().size() == before + 2; }, kPatienceMs));
            EXPECT_TRUE(progress->cancelButton()->isVisibleTo(progress->window())) << "sending";
            peer->sendMessage(
                KLScriptedPeer::message(8,
                    { { "causeFin", "3" }, { "localPath", "/var/mobile/Famille.kmw" },
                        { "distantPath", package }, { "dateSynchro", "2027-01-01 10:00:00 +0000" },
                        { "timeIntervalModif", "5.0" } }),
                toService);
            break;
        }
        case 8:
            peer.reset();
            break;
        }
        ASSERT_TRUE(klWaitFor([&] { return service.etatSynchro() == 1 && endAlert(); }, kPatienceMs));
        EXPECT_FALSE(panel());
        EXPECT_EQ(endAlert()->second, text(c.messageKey));
        MyDocument *back = shownDocument();
        ASSERT_TRUE(back) << "the family file's window again";
        EXPECT_EQ(back->packagePath(), package);
    }
}

// The family file gone while its pass ran: the end leaves the user at the
// home page.
TEST_F(KLProgramDiskSynchroTest, AFamilyFileGoneDuringItsPassLeavesTheHomePage)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    mounted = false;
    start({ package });
    ASSERT_TRUE(shownDocument());
    startPeer();
    sendFromWindow(package);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(documents().isEmpty());
    ASSERT_TRUE(QDir(package).removeRecursively());
    ASSERT_TRUE(panel());
    panel()->cancelButton()->click();
    ASSERT_TRUE(
        klWaitFor([&] { return program->synchronisation().etatSynchro() == 1 && endAlert(); }, kPatienceMs));
    klEndTurn();
    EXPECT_TRUE(documents().isEmpty());
    ASSERT_TRUE(program->windows().homePage());
    EXPECT_TRUE(program->windows().homePage()->isVisible());
}

// The quit shortcut on the progress panel, which has no menu bar, quits:
// the pass ends cancelled for the companion, with no alert.
TEST_F(KLProgramDiskSynchroTest, QuitWhileThePanelIsUpStopsThePassAndQuits)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    mounted = false;
    start({ package });
    ASSERT_TRUE(shownDocument());
    startPeer();
    alerts.requests.clear();
    sendFromWindow(package);
    ASSERT_FALSE(HasFatalFailure());
    KLProgressBarWindowController *progress = panel();
    ASSERT_TRUE(progress);
    // The File menu's own quit command is on the panel, so that its
    // shortcut works while the panel is in front.
    QWidget *panelWindow = progress->window();
    QAction *quit = nullptr;
    for (QAction *action : panelWindow->actions())
        if (action->objectName() == QLatin1String("terminate"))
            quit = action;
    ASSERT_TRUE(quit);
    ASSERT_TRUE(quit->isEnabled());
    panelWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panelWindow));
    // The platform of the tests may bind no key to quitting; the desktop's
    // binds Ctrl+Q.
    if (!quit->shortcut().isEmpty())
        QTest::keySequence(panelWindow, quit->shortcut());
    else
        quit->trigger();
    ASSERT_TRUE(klWaitFor([&] { return program->windows().isQuitting(); }, kPatienceMs));
    const QVariantMap end = nextMessage();
    EXPECT_EQ(commandOf(end), 8);
    EXPECT_EQ(end.value(QStringLiteral("causeFin")).toInt(), 2);
    EXPECT_EQ(program->synchronisation().etatSynchro(), 1);
    EXPECT_FALSE(endAlert()) << "the program is going: no end alert";
}

// A family file just imported from GEDCOM, and the same file opened again
// as one received in another language, count no change: File > Synchronise
// opens the window at once.
TEST_F(KLProgramDiskSynchroTest, AFreshlyImportedFileSynchronisesWithoutTheSaveQuestion)
{
    mounted = false;
    start();
    const QString ged = root.filePath(QStringLiteral("Cousins.ged"));
    writeFile(ged, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jeanne /Roux/\n1 SEX F\n0 TRLR\n");
    const QString package = root.filePath(QStringLiteral("Cousins.kmw"));
    chooser.answer(package);
    controller().applicationOpenFile(ged);
    QPushButton *launch = nullptr;
    ASSERT_TRUE(klWaitFor(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *button = top->findChild<QPushButton *>(QStringLiteral("btnLancerImport"));
                if (button && button->isVisible() && button->isEnabled())
                    launch = button;
            }
            return launch != nullptr;
        },
        kPatienceMs));
    launch->click();
    for (const char *step : { "just imported", "opened again" }) {
        SCOPED_TRACE(step);
        MyDocument *document = shownDocument();
        ASSERT_TRUE(document);
        klEndTurn();
        EXPECT_FALSE(document->isDocumentEdited());
        alerts.requests.clear();
        KLSynchronisationWindowController *window = openWindow(document->packagePath());
        ASSERT_TRUE(window);
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(
                request.messageText, text("KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_TITLE"));
        window->btnAnnuler()->click();
        QPointer<MyDocument> guard(document);
        mainWindow(document)->close();
        ASSERT_TRUE(klWaitFor([&] { return guard.isNull(); }, kPatienceMs));
        klEndTurn();
        // Opened again as a file received from a companion in another
        // language: its sort keys are rewritten and saved on opening.
        {
            const auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
            ASSERT_TRUE(db->open());
            seed(db, QStringLiteral("UPDATE Preferences SET LocalisationEvent = 'xx'"));
            db->close();
        }
        controller().applicationOpenFile(package);
    }
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    klEndTurn();
    EXPECT_EQ(document->undoManager()->compteur(), 0) << "opening counts no change";
}

// The disk's copy holds a media folder that is a link to a folder
// elsewhere: the update offered when the window closes is refused with
// the alert that tells of the link, then the end alert of a failure; the
// folder elsewhere and the disk's copy stay as they were.
TEST_F(KLProgramDiskSynchroTest, AnUpdateThroughALinkOnTheDiskIsRefused)
{
    const QString package = familyFile(QStringLiteral("Famille"));
    const QString copy = copyOnDisk(package, databaseTime(package) - 60);
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#1")));
    writeFile(package + QStringLiteral("/Media/#1/photo.jpg"), "the photo of the family file");
    const QString elsewhere = root.filePath(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeFile(elsewhere + QStringLiteral("/photo.jpg"), "a photo that is not the disk's");
    ASSERT_TRUE(QFile::link(elsewhere, copy + QStringLiteral("/Media/#1")));
    const QByteArray database = readFile(KLVTL_URL::pathDatabaseFromPathFile(copy));

    start({ package });
    MyDocument *document = shownDocument();
    ASSERT_TRUE(document);
    mainWindow(document)->close();
    ASSERT_TRUE(klWaitFor(
        [&] { return endAlertShown("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK"); }, kPatienceMs));
    EXPECT_EQ(asked("KLLOC_SYNCHRONISATION_USB_FICHIER_PLUS_ANCIEN_MESSAGE", QStringLiteral("Famille")), 1);
    bool told = false;
    for (const KLAlertRequest &request : std::as_const(alerts.requests))
        told = told
            || (request.style == KLAlertRequest::Style::Critical
                && request.messageText.contains(QStringLiteral("holds a link"))
                && request.messageText.contains(QStringLiteral("“Stick”")));
    EXPECT_TRUE(told) << "the alert names the disk and the link";
    EXPECT_EQ(endAlert()->second, text("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR"));
    EXPECT_EQ(
        QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("photo.jpg") });
    EXPECT_EQ(
        readFile(elsewhere + QStringLiteral("/photo.jpg")), QByteArray("a photo that is not the disk's"));
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(copy)), database);
}

} // namespace
