// The picture of the synchronisation window of a family file with two
// companions on the network and an external disk, the disk selected: both
// descriptions, and the direction (receive the disk's newer copy). Then the
// progress panel of a pass as the application controller shows it: waiting
// for the companion to accept, then receiving its one media, with its
// Cancel throughout.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLSynchronisationService.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "support/KLFamilyRecords.h"
#include "support/KLScriptedPeer.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

TEST_F(KLScreens, Synchronisation)
{
    // Tested before any file, service or peer is made, so a run without pictures costs nothing.
    // The English folder answers for both languages.
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // A family package of a few people at that path, its database of that time.
    const auto familyPackage = [](const QString &package, const QStringList &people, qint64 seconds) {
        // An assertion that fails here leaves the lambda only, which is why the lambda returns
        // nothing; gtest still records the failure against the test.
        ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media")));
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        auto db = newFamilyDatabase(database);
        // Numbers are given by position: Jean 900, Marie 901 and Pierre 902 in both packages, then
        // Lucie 903 on the disk alone. Both lists must keep that order for the same person to have
        // the same CodeID on each side.
        int codeID = 900;
        for (const QString &person : people)
            seed(db,
                QStringLiteral("INSERT INTO Individus (CodeID, Prenoms) VALUES (%1, '%2');")
                    .arg(codeID++)
                    .arg(person));
        // Closed before the date is set, since a later write to the database would replace that
        // date with the present time.
        db->close();
        // The parameter is in seconds and the copy helper is handed milliseconds: 1'700'000'000
        // becomes 1'700'000'000'000, which needs the 64 bits of qint64.
        ASSERT_TRUE(KLFileCopy::setModificationTime(database, seconds * 1000));
    };
    const QString local = root.filePath(QStringLiteral("Here/Famille Martin.kmw"));
    familyPackage(
        local, { QStringLiteral("Jean"), QStringLiteral("Marie"), QStringLiteral("Pierre") }, 1'700'000'000);
    const QString diskRoot = root.filePath(QStringLiteral("Stick"));
    // One more person than the local file, and a date 90'000 seconds (25 hours) later: this is the
    // newer copy that the window must offer to receive.
    familyPackage(diskRoot + QStringLiteral("/KinloomSync/Famille Martin.kmw"),
        { QStringLiteral("Jean"), QStringLiteral("Marie"), QStringLiteral("Pierre"),
            QStringLiteral("Lucie") },
        1'700'090'000);

    KLUserDefaults defaults(root.filePath(QStringLiteral("synchro.ini")));
    // The recorded time equals the date given to the local database, so the local side has not
    // moved since that pass while the disk's copy has. The kRecevoir expected further down rests
    // on these three dates; change one and the direction may change.
    KLSynchroRecords::recordSynchronisation(defaults, local, diskRoot,
        diskRoot + QStringLiteral("/KinloomSync/Famille Martin.kmw"), 1'700'000'000, QString());
    auto network = KLServiceDiscoveryFakeNetwork::create();
    const QHostAddress own(QStringLiteral("127.0.0.1"));
    KLSynchronisation::Options options;
    options.discoveryFactory = network->factory(QStringLiteral("Bureau"));
    options.listenAddress = own;
    options.localAddress = own;
    // The mount table is emptied and the list of volumes supplied below, so that the disk shown is
    // the made-up one and not one plugged into the machine running the test.
    options.mountTable.clear();
    KLSynchroVolumes::Volume disk;
    disk.rootPath = diskRoot;
    disk.name = QStringLiteral("USB Stick");
    disk.internal = false;
    // The disk is captured by value: the function keeps its own copy and can be called at any time
    // by the service.
    options.volumes = [disk] { return QList { disk }; };
    network->setAddress(own);
    KLSynchronisation service(defaults, options);
    service.listeAdressesIPPerso({ own.toString() });
    service.start();
    // Publication is waited for, not assumed: the peers join only once the service has a name on
    // the network.
    ASSERT_TRUE(klWaitFor([&] { return !service.serverStub()->publishedName().isEmpty(); }));
    // Kept outside the loop so that both companions are still there when the windows are drawn.
    // Being declared after the service, they are destroyed before it.
    std::vector<std::unique_ptr<KLScriptedPeer>> peers;
    for (const auto &[host, address] :
        { std::pair { "iPhone de Marie", "127.0.0.2" }, { "iPad de Jean", "127.0.0.3" } }) {
        network->setAddress(QHostAddress(QLatin1String(address)));
        peers.push_back(std::make_unique<KLScriptedPeer>(
            network->factory(QString::fromUtf8(host)), QHostAddress(QLatin1String(address))));
        peers.back()->start();
        // Each peer must be listed before the next one starts (one server, then two), so the
        // service meets them in the same order on every run.
        ASSERT_TRUE(klWaitFor([&] { return service.listeOfServer().size() == qsizetype(peers.size()); }));
    }

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Built after the language is set and anew on each turn, so that texts read during
        // construction are in the language of the picture.
        KLSynchronisationWindowController window(service, local, [] {});
        window.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return window.window()->windowHandle() && window.window()->windowHandle()->isExposed(); }));
        // The row texts serve the message of the next assertion alone: a wrong count then shows
        // what the list held.
        QStringList rows;
        for (int row = 0; row < window.tableViewServer()->count(); ++row)
            rows << window.tableViewServer()->item(row)->text();
        ASSERT_EQ(window.tableViewServer()->count(), 6) << rows.join(QLatin1Char('|')).toStdString();
        // Rows count from zero, so 5 is the last of the six just checked, the disk's. Another
        // device in the list would shift it, hence the exact count first.
        window.tableViewServer()->setCurrentRow(5);
        // Checked before the picture is written, so a wrong direction fails the test instead of
        // giving a plausible but false image.
        ASSERT_EQ(window.etat().etatBoutons(), KLSynchronisationFenetre::kRecevoir);
        writeScreen(window.window(), screensFolder(language), QStringLiteral("synchronisation"));
        window.close();
    }
}

// The windows target's progress windows, for the controller's panel.
class PanelServices : public KLAppControllerServices
{
public:
    std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow() override
    {
        return std::make_unique<KLProgressBarWindowController>();
    }
};

TEST_F(KLScreens, SynchronisationProgress)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    KLUserDefaults defaults(root.filePath(QStringLiteral("progress.ini")));
    PanelServices services;
    // Services and defaults are declared first and so outlive the controller that was given them.
    KLAppController controller(services, defaults);
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // No synchronisation runs here: the test plays the service's part by posting its
        // notifications. The panel is read straight after the post, without a wait, so the
        // controller has to create it during the call.
        center.post(KLSynchroStart, nullptr,
            { { QStringLiteral("pathFile"), root.filePath(QStringLiteral("Famille Martin.kmw")) },
                { QStringLiteral("serviceName"), QStringLiteral("iPhone de Marie") } });
        // Gives null both when there is no panel and when it is of another type; the assertion
        // stops the test in either case.
        auto *panel = dynamic_cast<KLProgressBarWindowController *>(controller.progressBarSychroController());
        ASSERT_TRUE(panel);
        ASSERT_TRUE(klWaitFor([&] { return panel->window()->windowHandle()->isExposed(); }));
        ASSERT_TRUE(panel->cancelButton()->isVisible());
        writeScreen(panel->window(), screensFolder(language), QStringLiteral("synchronisationAttente"));
        // The data file done, its one media coming.
        center.post(KLSynchroAvance, nullptr,
            { { QStringLiteral("etat"), int(KLSynchronisationService::kEtatReception) },
                { QStringLiteral("nombreFichierTotal"), 2 }, { QStringLiteral("nombreFichierEnCours"), 1 },
                { QStringLiteral("tailleTotaleFichierSynchro"), 5000 },
                { QStringLiteral("tailleDone"), 3000 } });
        // Cancel has to survive the passage from waiting to receiving. The figures posted stand
        // for one file of two done and 3000 of 5000, or 60 %, of the total size.
        ASSERT_TRUE(panel->cancelButton()->isVisible());
        klEndTurn();
        writeScreen(panel->window(), screensFolder(language), QStringLiteral("synchronisationReception"));
        // The pointer to the panel must not be used after this post. Since the controller must
        // then hold no panel, the one found on the French turn can only come from that turn's own
        // start.
        center.post(KLSynchroFinished, nullptr, { { QStringLiteral("cause"), 2 } });
        ASSERT_FALSE(controller.progressBarSychroController());
    }
}

} // namespace
