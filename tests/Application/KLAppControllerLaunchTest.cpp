/*
 * Follows the controller from its start to the decision to quit, reading the outcome from the
 * service log, the settings and the application database. Requests to open a file that arrive
 * between the two launch calls are held, and tests drive those calls one by one or through
 * launch(). Loops over cases build a new controller when the start itself is under test, while the
 * services and settings stay shared, so logs and scripted answers are renewed too. Results that
 * arrive later, such as the host's addresses or the font notice, are awaited with klWaitFor.
 */
#include "Application/KLAppControllerFixture.h"
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace
{

using KLAppControllerLaunch = KLAppControllerFixture;

// Of two files opened while launching, only the second is opened once
// launching has finished, routed by its extension.
TEST_F(KLAppControllerLaunch, OnlyTheLastRequestWhileLaunchingIsRoutedByItsKind)
{
    services.gedcomImport = true;
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    // The mixed-case extensions check that the route does not depend on the case of the letters.
    writeFile(path(QStringLiteral("Tree.KAX")), "tree");
    writeFile(path(QStringLiteral("Gens.GeD")), "0 HEAD\n0 TRLR\n");
    const struct {
        QString last;
        QString expected;
    } cases[] = {
        { path(QStringLiteral("Tree.KAX")), QStringLiteral("tree ") + path(QStringLiteral("Tree.KAX")) },
        { path(QStringLiteral("Gens.GeD")),
            QStringLiteral("import ") + path(QStringLiteral("Gens.GeD")) + QStringLiteral(" into Gens.kmw") },
        { package, QStringLiteral("show Famille.kmw") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        controller = std::make_unique<KLAppController>(services, *defaults);
        services.log.clear();
        // The import needs a destination file; this scripted choice is why the expected entry ends
        // in "into Gens.kmw".
        chooser.answer(path(QStringLiteral("Gens.kmw")));
        useAppSupport();
        controller->applicationWillFinishLaunching();
        // The first request is of another kind than the last: the tree file before the package,
        // the package before the others. If the first one were routed, the log would show it.
        EXPECT_TRUE(
            controller->applicationOpenFile(package == c.last ? path(QStringLiteral("Tree.KAX")) : package));
        EXPECT_TRUE(controller->applicationOpenFile(c.last));
        EXPECT_TRUE(services.entries(QStringLiteral("tree")).isEmpty());
        EXPECT_TRUE(controller->documents().documents().isEmpty());

        controller->applicationDidFinishLaunching();
        // The three kinds are joined into one list, so an extra route of another kind fails the
        // comparison as well.
        const QStringList routed = services.entries(QStringLiteral("tree"))
            + services.entries(QStringLiteral("import")) + services.entries(QStringLiteral("show"));
        EXPECT_EQ(routed, QStringList { c.expected });
        controller->waitForStartupThreads();
    }
}

TEST_F(KLAppControllerLaunch, WithoutTheApplicationDatabaseTheProgramStillRuns)
{
    // A folder stands where the database should be: it cannot be opened.
    QDir().mkpath(path(QStringLiteral("internalDb.sqlite")));
    useAppSupport();
    defaults->setInteger(0, QStringLiteral("KLJourMoisAnnee"));
    // Order 2 is put in place beforehand. The setting 0 would turn it into 1, as the next test
    // shows, so finding 2 at the end means that the setting was not applied.
    KLDate::initDateWithOrder(2);
    launch();

    EXPECT_FALSE(controller->startupCompleted());
    EXPECT_TRUE(services.entries(QStringLiteral("home page made")).isEmpty());
    // The program goes on: the home page is shown and requests are opened.
    EXPECT_FALSE(controller->isLaunching());
    EXPECT_EQ(services.entries(QStringLiteral("home page shown")).size(), 1);
    // The date order keeps its built-in value.
    EXPECT_EQ(CV5Date::OrdreJourMois(), 2);
}

TEST_F(KLAppControllerLaunch, StartupAppliesTheSettingsOnceTheDatabaseIsConnected)
{
    defaults->setInteger(0, QStringLiteral("KLJourMoisAnnee"));
    defaults->setFloat(1.2f, QStringLiteral("KLAppFontVarSize"));
    launch();

    EXPECT_TRUE(controller->startupCompleted());
    EXPECT_EQ(services.entries(QStringLiteral("menus")), QStringList { QStringLiteral("menus en") });
    EXPECT_EQ(services.entries(QStringLiteral("home page made")).size(), 1);
    // The medium size is 13.0 at factor 1, and 13.0 x 1.2 = 15.6.
    EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeMedium")), 15.6, 1e-4);
    EXPECT_EQ(controller->paletteBackgroundColor(), QColor(224, 229, 236));
    // Day before month.
    EXPECT_EQ(CV5Date::OrdreJourMois(), 1);
    // The host's addresses reach the synchronisation.
    EXPECT_TRUE(klWaitFor([&] { return !services.hostAddresses.isEmpty(); }));
    // The date order is set through a static call and outlives the controller, so it is put back
    // to 2 for the tests that follow.
    KLDate::initDateWithOrder(2);
}

// The warm-up fills an empty exception table with the built-in list and
// leaves the user's own lists alone.
TEST_F(KLAppControllerLaunch, WarmUpSeedsOnlyEmptyExceptionTables)
{
    KLAppSupport &appSupport = useAppSupport();
    ASSERT_TRUE(appSupport.connectDbPreferencesApplication(false));
    ASSERT_TRUE(appSupport.saveExceptionsNoms({ QStringLiteral("zur Mühlen") }));
    // The connection comes first so that the table exists; emptying it by hand gives the warm-up a
    // table to fill, while the other table keeps its single user entry.
    ASSERT_TRUE(appSupport.performTransaction(
        [](KLDatabase &db) { return db.executeUpdate(QStringLiteral("DELETE FROM ExceptionsPrenoms")); }));
    launch();

    const auto count = [&](const char *table) {
        auto rs = appSupport.connexionAppBase()->executeQuery(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        // A failed query gives -1, which cannot be mistaken for an empty table.
        return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : -1;
    };
    EXPECT_EQ(count("ExceptionsNoms"), 1);
    EXPECT_EQ(count("ExceptionsPrenoms"), KLAppSupport::exceptionsPrenomsIntegrees().size());
    EXPECT_EQ(appSupport.loadExceptionsNoms(), QStringList { QStringLiteral("zur Mühlen") });
}

// Alt held alone (or the command-line option) asks, then deletes the
// preferences and the application database; any other combination does nothing.
TEST_F(KLAppControllerLaunch, ResetOfThePreferencesAtStart)
{
    // The column asked says whether the question is put, and reset whether it leads to deletion.
    // The last three rows script the agreeing answer, so an unexpected question would also delete
    // the marker.
    const struct {
        const char *name;
        Qt::KeyboardModifiers held;
        bool option;
        KLAlertButton answer;
        bool asked;
        bool reset;
    } cases[] = {
        { "alt alone", Qt::AltModifier, false, KLAlertButton::Default, true, true },
        { "alt alone, kept", Qt::AltModifier, false, KLAlertButton::Alternate, true, false },
        { "option", Qt::NoModifier, true, KLAlertButton::Default, true, true },
        { "alt shift", Qt::AltModifier | Qt::ShiftModifier, false, KLAlertButton::Default, false, false },
        { "alt control", Qt::AltModifier | Qt::ControlModifier, false, KLAlertButton::Default, false, false },
        { "control shift", Qt::ControlModifier | Qt::ShiftModifier, false, KLAlertButton::Default, false,
            false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        controller = std::make_unique<KLAppController>(services, *defaults);
        // Replaces the keyboard state with the one of the row; a new controller does not have the
        // source that SetUp installed.
        controller->setModifierSource([&c] { return c.held; });
        controller->setResetPreferencesRequested(c.option);
        KLAppSupport &appSupport = useAppSupport();
        ASSERT_TRUE(appSupport.connectDbPreferencesApplication(false));
        // The marker entry tells the two outcomes apart: it survives when the database is kept and
        // is gone when it was deleted and made anew.
        ASSERT_TRUE(appSupport.saveExceptionsNoms({ QStringLiteral("marker") }));
        alerts.requests.clear();
        warnings.warnings.clear();
        alerts.answer(c.answer);

        launch();
        EXPECT_EQ(alerts.requests.size(), c.asked ? 1 : 0);
        EXPECT_EQ(warnings.warnings.size(), c.reset ? 1 : 0);
        EXPECT_EQ(appSupport.loadExceptionsNoms().contains(QStringLiteral("marker")), !c.reset);
        // The start must complete in each row, also after the database was deleted.
        EXPECT_TRUE(controller->startupCompleted());
        // The object is released before its file is removed, so the next row begins with a new
        // database and a new marker.
        support.reset();
        QFile::remove(path(QStringLiteral("internalDb.sqlite")));
    }
}

TEST_F(KLAppControllerLaunch, QuitDecision)
{
    launch();
    auto version = [&] { return support->lastSavedVersion(); };
    // A version unlike the current one is planted, so any recording on a refused quit would show.
    ASSERT_TRUE(support->saveVersion(QStringLiteral("0.0.1")));

    // Under a fake-modal window: the alert, and no quit.
    services.fauxModal = true;
    EXPECT_FALSE(controller->applicationShouldTerminate());
    EXPECT_EQ(services.entries(QStringLiteral("entry in progress")).size(), 1);
    services.fauxModal = false;

    // The second of two tree windows refuses: the first is closed, no
    // document is asked.
    MyDocument *first = controller->documents().addDocument(std::make_unique<MyDocument>());
    MyDocument *second = controller->documents().addDocument(std::make_unique<MyDocument>());
    KLFakeTreeWindow agrees(QString(), false), refuses(QString(), true);
    // The agreeing window stands first, so it is already closed when the second one refuses.
    // Closing is not undone by a later refusal.
    services.trees = { &agrees, &refuses };
    EXPECT_FALSE(controller->applicationShouldTerminate());
    EXPECT_TRUE(agrees.closed);
    EXPECT_FALSE(refuses.closed);
    EXPECT_TRUE(services.asked.isEmpty());
    EXPECT_EQ(version(), QStringLiteral("0.0.1"));
    services.trees.clear();

    // A document whose list window refuses: the version stays unrecorded.
    services.refusesLists = { first };
    EXPECT_FALSE(controller->applicationShouldTerminate());
    // Documents are asked from the last added to the first. The list was still empty after the
    // tree window step, so it holds this attempt alone.
    EXPECT_EQ(services.asked, (QList<MyDocument *> { second, first }));
    EXPECT_EQ(version(), QStringLiteral("0.0.1"));

    services.refusesLists.clear();
    EXPECT_TRUE(controller->applicationShouldTerminate());
    EXPECT_EQ(version(), support->currentVersionApplication());
}

TEST_F(KLAppControllerLaunch, FontSizesForTheFactor)
{
    // The sizes scale with the factor: 10.5 x 1.2 = 12.6 and 14.5 x 1.2 = 17.4. The size for lists
    // is 1.1 times the small one in both rows: 11.55 and 13.86.
    const struct {
        float factor;
        double small, medium, large, lists;
    } cases[] = {
        { 1.0f, 10.5, 13.0, 14.5, 11.55 },
        { 1.2f, 12.6, 15.6, 17.4, 13.86 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factor);
        controller->majAppFontSizes(c.factor);
        // Compared with a tolerance, since a factor such as 1.2 has no exact float value.
        EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeSmall")), c.small, 1e-4);
        EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeMedium")), c.medium, 1e-4);
        EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeLarge")), c.large, 1e-4);
        EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeListes")), c.lists, 1e-4);
    }
}

TEST_F(KLAppControllerLaunch, ABurstOfFontChangesPostsOneNotice)
{
    int notices = 0;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLTaillePoliceChanged, nullptr, [&](const KLNotification &) { ++notices; });
    controller->majAppFontSizes(1.0f);
    controller->majAppFontSizes(1.1f);
    controller->majAppFontSizes(1.2f);
    // Nothing is posted during the calls themselves; the notice comes out only when events are
    // processed.
    EXPECT_EQ(notices, 0);
    ASSERT_TRUE(klWaitFor([&] { return notices > 0; }));
    // Nothing else is pending once the notice is out.
    KLAppController::processMessage();
    EXPECT_EQ(notices, 1);
    // The last factor of the burst wins: 12.6 is 10.5 x 1.2, where 1.1 would have left 11.55.
    EXPECT_NEAR(defaults->floatForKey(QStringLiteral("KLAppFontSizeSmall")), 12.6, 1e-4);

    // A change made after the notice must post again, so the grouping may not stay armed once it
    // has fired.
    controller->majAppFontSizes(1.0f);
    EXPECT_TRUE(klWaitFor([&] { return notices == 2; }));
}

TEST_F(KLAppControllerLaunch, DesignerGateWantsTheExactAddress)
{
    // A set address makes the table below independent of the machine that runs the test.
    controller->setHostMACAddress(QStringLiteral("0a:1b:2c:3d:4e:5f"));
    const struct {
        QStringList machines;
        bool authorised;
    } cases[] = {
        { {}, false },
        { { QStringLiteral("0a:1b:2c:3d:4e:5f") }, true },
        { { QStringLiteral("0A:1B:2C:3D:4E:5F") }, false },
        { { QStringLiteral("0a1b2c3d4e5f") }, false },
    };
    for (const auto &c : cases) {
        // The list is replaced between calls on the same controller, so the gate has to read it
        // afresh on each call.
        defaults->setObject(c.machines, QStringLiteral("KLDesignerMachines"));
        EXPECT_EQ(controller->authorizedForDebugOperationsInRelease(), c.authorised)
            << c.machines.join(',').toStdString();
    }
    // The address read from the host has the form the list holds, or the
    // failure text that matches nothing.
    const QString host = KLAppController::MACAddress();
    // Six pairs of lowercase hex digits joined by colons, the only form the table accepts; the
    // failure text includes its line break.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")).match(host).hasMatch()
        || host == QStringLiteral("0x00000005\n"))
        << host.toStdString();
}

} // namespace
