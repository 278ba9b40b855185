// The user's side of a synchronisation pass, driven by the three notices
// of a fake service: the progress window at the start with its cancel (or
// the pass stopped when its file is open), the progress messages and bar,
// the end alert of each cause, the received file opened only from the
// service's folder, the family file the pass closed opened again, the
// synchronise command's question, a quit during a pass, and a disk pass on
// a volume mount.
#include "Application/KLAppController.h"
#include "Application/KLProgressBarState.h"
#include "Application/KLSynchronisationService.h"
#include "Application/KLUndoManager.h"
#include "KLAppControllerFixture.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>

namespace
{

// Expected texts go through the string lookup by key, so they need no change when a wording does.
// A missing key comes back with xxx in front.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Stands on both sides of the controller: it records what is asked of the service and posts the
// notices a service sends. Nothing follows by itself, so after a recorded stop the test has to
// post the end with finish().
class FakeSynchronisation : public KLSynchronisationService
{
public:
    void stoppeSynchroWithEtat(int cause) override { stops << cause; }
    void synchroniseDemarrage() override { ++diskPasses; }
    QString receiveFolder() const override { return folder; }
    void openSynchronisationWindow(const QString &path, std::function<void()> ended) override
    {
        windows << path;
        // Kept so that a test can end the window by hand, as when no pass follows it.
        windowEnded = std::move(ended);
    }
    void cancelSynchronisationWindow() override { ++windowsCancelled; }

    // The service's notices.
    void start(const QVariantMap &info) { post(KLSynchroStart, info); }
    void avance(int etat, qint64 total, qint64 enCours, qint64 size, qint64 done)
    {
        post(KLSynchroAvance,
            { { QStringLiteral("etat"), etat }, { QStringLiteral("nombreFichierTotal"), total },
                { QStringLiteral("nombreFichierEnCours"), enCours },
                { QStringLiteral("tailleTotaleFichierSynchro"), size },
                { QStringLiteral("tailleDone"), done } });
    }
    void finish(int cause, const QString &localPath = {})
    {
        // The localPath key is left out altogether when there is no received file, rather than
        // sent empty.
        QVariantMap info { { QStringLiteral("cause"), cause } };
        if (!localPath.isEmpty())
            info.insert(QStringLiteral("localPath"), localPath);
        post(KLSynchroFinished, info);
    }
    // The tests look at the controller straight after a post, so they count on the centre having
    // called its observers before it returns.
    static void post(const QString &name, const QVariantMap &info)
    {
        KLNotificationCenter::defaultCenter().post(name, nullptr, info);
    }

    QList<int> stops;
    int diskPasses = 0;
    QString folder;
    QStringList windows;
    // Empty until a window has been opened, so a test checks it before calling it.
    std::function<void()> windowEnded;
    int windowsCancelled = 0;
};

// A progress window that records how it stands on the screen.
class FakeProgressWindow : public KLSilentProgressBarWindow
{
public:
    explicit FakeProgressWindow(QStringList &log)
        : m_log(log)
    {
    }
    void setBorderlessModalPanel() override { m_log << QStringLiteral("borderless"); }
    void orderFront() override { m_log << QStringLiteral("front"); }
    void fermeFenetreModale() override { m_log << QStringLiteral("modal ended"); }
    void close() override { m_log << QStringLiteral("closed"); }
    void takesQuitCommand() override { m_log << QStringLiteral("quit command"); }

private:
    // The log of the services that made the window, so calls on either fall into one ordered list.
    // Being a reference, it must outlive the window.
    QStringList &m_log;
};

class SynchroServices : public KLFakeAppServices
{
public:
    std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow() override
    {
        log << QStringLiteral("progress window");
        return std::make_unique<FakeProgressWindow>(log);
    }
    void requestUserAttention(bool critical) override
    {
        log << (critical ? QStringLiteral("attention critical") : QStringLiteral("attention informational"));
    }
};

class KLAppControllerSynchroTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // The controller over services that make recording progress windows.
        controller = std::make_unique<KLAppController>(synchroServices, *defaults);
        // The service goes to the new controller, since the one the base fixture made has just
        // been replaced.
        controller->setSynchronisationService(&service);
        // The folder has to exist before a test moves a package into it, as a rename does not
        // create directories.
        service.folder = root.filePath(QStringLiteral("Received"));
        ASSERT_TRUE(QDir().mkpath(service.folder));
    }
    // Null means that no progress window is up. The state belongs to the window, so the tests
    // fetch it again after each notice rather than keep the pointer.
    KLProgressBarState *progress()
    {
        auto *window = controller->progressBarSychroController();
        return window ? &window->state() : nullptr;
    }

    SynchroServices synchroServices;
    FakeSynchronisation service;
};

TEST_F(KLAppControllerSynchroTest, APassShowsItsProgressWindowUnlessItsFileIsOpen)
{
    // Without the recevoir key the pass counts as started by a peer. The %1 inside the name would
    // be filled in by mistake if another arg() ran over the finished text.
    service.start({ { QStringLiteral("pathFile"), path(QStringLiteral("Famille.kmw")) },
        { QStringLiteral("serviceName"), QStringLiteral("Phone of %1 Anne") } });
    ASSERT_TRUE(progress());
    EXPECT_EQ(progress()->title(), text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_TITLE"));
    EXPECT_EQ(progress()->message(), QStringLiteral("Waiting for Phone of %1 Anne to accept…"))
        << "the peer's name is put in as it stands";
    EXPECT_TRUE(progress()->indeterminate());
    // The order matters here: the panel is set up and takes the quit command before it is brought
    // to the front.
    EXPECT_EQ(synchroServices.log,
        (QStringList { QStringLiteral("progress window"), QStringLiteral("borderless"),
            QStringLiteral("attention informational"), QStringLiteral("quit command"),
            QStringLiteral("front") }))
        << "a pass a peer started asks attention briefly; the panel hears the quit";
    // While it waits for the peer, before any progress, the pass can be cancelled.
    EXPECT_TRUE(progress()->cancelShown());
    EXPECT_TRUE(progress()->cancelEnabled());
    EXPECT_EQ(progress()->barWidth(), KLProgressBarState::kBarWidthWithCancel);
    // The fake merely records the stop, so the window stays up until finish() is posted below.
    progress()->cancel();
    EXPECT_EQ(service.stops, (QList<int> { KLSynchronisationService::kCauseAnnule }));
    service.stops.clear();

    // A pass of this side, receiving.
    service.finish(KLSynchronisationService::kCauseOk);
    // Cleared after the first pass has ended, because closing its window writes to the log too.
    synchroServices.log.clear();
    service.start({ { QStringLiteral("pathFile"), path(QStringLiteral("Famille.kmw")) },
        { QStringLiteral("recevoir"), true } });
    EXPECT_EQ(progress()->message(), text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER"));
    EXPECT_TRUE(synchroServices.log.contains(QStringLiteral("attention critical")));

    // The file of the pass is open in a document: the pass stops, no window.
    service.finish(KLSynchronisationService::kCauseOk);
    const QString package = makeFamilyPackage(QStringLiteral("Ouvert"));
    ASSERT_TRUE(controller->openKinloomURL(url(package)));
    // This document was opened directly and not handed over by the synchronise command, so the
    // pass is stopped and the document is left alone.
    service.start({ { QStringLiteral("pathFile"), package } });
    EXPECT_EQ(service.stops, (QList<int> { KLSynchronisationService::kCauseFichierOuvert }));
    EXPECT_FALSE(progress());
}

TEST_F(KLAppControllerSynchroTest, ProgressTurnsTheBarDeterminateWithACancelAndNamesTheMedia)
{
    service.start({ { QStringLiteral("pathFile"), path(QStringLiteral("Famille.kmw")) } });
    ASSERT_TRUE(progress());

    // One progress notice and what the window must show after it. The bar is done times 1000 over
    // size, cut to a whole number: 1999 of 3000 gives 666. A size of 0 gives 0 instead of a
    // division by zero.
    struct Step {
        const char *name;
        // In the steps below 5 sends, 6 receives and 4 goes through the file; 7 has no message of
        // its own.
        int etat;
        // Both counts include the data file, so there are total - 1 media, and the number shown is
        // enCours held to that maximum. With total 2 and enCours 2 the text stays at 1 of 1; with
        // 3 and 2 it reads 2 of 2. An enCours of 0 means the data file is still under way.
        qint64 total, enCours, size, done;
        double bar;
        QString message;
    };
    const QString sendingData
        = text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_EMISSION");
    const QString receivingData
        = text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_AVANCEMENTFICHIER_DONNEES_RECEPTION");
    // The counts are of the files done: the data file first, then the media.
    const QList<Step> steps {
        { "a first notice of the one media", 6, 2, 1, 100, 10, 100,
            QStringLiteral("Receiving media 1 of 1…") },
        { "the one media done", 6, 2, 2, 100, 100, 1000, QStringLiteral("Receiving media 1 of 1…") },
        { "nothing to send yet shows 0", 5, 3, 0, 0, 0, 0, sendingData },
        { "per mille truncated", 5, 3, 0, 3000, 1999, 666, sendingData },
        { "second media of two", 5, 3, 2, 3000, 2400, 800, QStringLiteral("Sending media 2 of 2…") },
        { "beyond 32 bits", 6, 3, 1, Q_INT64_C(8000000000), Q_INT64_C(6000000000), 750,
            QStringLiteral("Receiving media 1 of 2…") },
        { "receiving the data", 6, 1, 0, 100, 100, 1000, receivingData },
        { "the data file done, no media", 6, 1, 1, 100, 100, 1000, receivingData },
        { "going through the file", 4, 1, 0, 100, 0, 1000,
            text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER") },
        { "another state keeps the message", 7, 1, 1, 100, 50, 500,
            text("KLLOC_SYNCHRONISATION_WINDOWAVANCEMENT_MSG_PARCOURSFICHIER") },
    };
    // The steps share one pass, and their order counts: state 7 expects the message that state 4
    // left. State 4 expects the bar at 1000 with nothing done, so it does not follow the sizes
    // there, while state 7 brings it back to 500.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        service.avance(s.etat, s.total, s.enCours, s.size, s.done);
        EXPECT_FALSE(progress()->indeterminate());
        EXPECT_EQ(progress()->maximum(), 1000);
        EXPECT_EQ(progress()->value(), s.bar);
        EXPECT_EQ(progress()->message(), s.message);
    }
    EXPECT_TRUE(progress()->cancelShown());
    EXPECT_EQ(progress()->barWidth(), KLProgressBarState::kBarWidthWithCancel);

    // The cancel button stops the pass, which ends cancelled.
    progress()->cancel();
    EXPECT_EQ(service.stops, (QList<int> { KLSynchronisationService::kCauseAnnule }));
    // Cleared between the stop and the end, so the log checked next holds just what the end of the
    // pass does.
    synchroServices.log.clear();
    service.finish(KLSynchronisationService::kCauseAnnule);
    EXPECT_FALSE(progress());
    // No family file open, none to open again: the user is at the home page.
    EXPECT_EQ(synchroServices.log,
        (QStringList { QStringLiteral("modal ended"), QStringLiteral("closed"),
            QStringLiteral("home page brought forward") }));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(
        alerts.requests.last().informativeText, text("KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE"));

    // Progress outside a pass shows nothing and does not fail.
    service.avance(5, 3, 0, 10, 5);
    EXPECT_FALSE(progress());
}

TEST_F(KLAppControllerSynchroTest, EachEndCauseHasItsAlert)
{
    // Causes 12 and 0 have no text of their own: the alert still appears, with the failure title
    // and an empty message.
    const QList<QPair<int, const char *>> causes {
        { 1, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_SYNCHROENCOURS" },
        { 2, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ANNULE" },
        { 3, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_OK" },
        { 4, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_ERREUR" },
        { 5, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_JAMAISSYNCHRO" },
        { 6, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_DEJASYNCHRO" },
        { 7, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIERMANQUANT" },
        { 8, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_CONNEXIONPERDUE" },
        { 9, "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_MESSAGE_FICHIEROUVERT" },
        { 10, "KLLOC_SYNCHRONISATION_MAUVAISE_VERSION" },
        { 11, "KLLOC_SYNCHRONISATION_ESPACE_INSUFFISANT" },
        { 12, nullptr },
        { 0, nullptr },
    };
    for (const auto &[cause, key] : causes) {
        SCOPED_TRACE(cause);
        // No pass was started before this, so the end notice alone is enough to raise the alert.
        service.finish(cause);
        ASSERT_FALSE(alerts.requests.isEmpty());
        const KLAlertRequest &alert = alerts.requests.last();
        EXPECT_EQ(alert.style, KLAlertRequest::Style::Informational);
        // Cause 3 is the one success; the others, the unknown ones included, share the failure
        // title.
        EXPECT_EQ(alert.messageText,
            text(cause == 3 ? "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_OK"
                            : "KLLOC_SYNCHRONISATION_NOTIFICATIONFIN_TITLE_PASOK"));
        EXPECT_EQ(alert.informativeText, key ? text(key) : QString());
        // Needed because the line above would accept an untranslated key: the controller and
        // text() would both give the same xxx string.
        EXPECT_FALSE(alert.informativeText.startsWith(QStringLiteral("xxx")));
        // No second button: the alert informs and asks nothing.
        EXPECT_TRUE(alert.alternateButton.isEmpty());
    }
}

TEST_F(KLAppControllerSynchroTest, AReceivedFileOpensOnlyFromTheReceiveFolder)
{
    // A package in the receive folder, one elsewhere, and a link in the
    // receive folder to the one elsewhere.
    const QString inside = service.folder + QStringLiteral("/Recu.kmw");
    ASSERT_TRUE(QFile::rename(makeFamilyPackage(QStringLiteral("Recu")), inside));
    const QString outside = makeFamilyPackage(QStringLiteral("Ailleurs"));
    const QString link = service.folder + QStringLiteral("/Lien.kmw");
    // By its own path the link lies in the receive folder; its target shows only once the link is
    // resolved.
    ASSERT_TRUE(QFile::link(outside, link));
    // A folder whose name only begins like the receive folder's.
    ASSERT_TRUE(QDir().mkpath(service.folder + QStringLiteral("2")));
    const QString lookalike = service.folder + QStringLiteral("2/Autre.kmw");
    // The path starts with the same characters as the receive folder, Received2 against Received,
    // so comparing bare prefixes would let it in. The comparison has to end at a folder boundary.
    ASSERT_TRUE(QFile::rename(makeFamilyPackage(QStringLiteral("Autre")), lookalike));

    for (const QString &refused : { outside, link, lookalike }) {
        SCOPED_TRACE(qPrintable(refused));
        // The cause is a success each time, so the refusal can come from the place of the file
        // alone.
        service.finish(KLSynchronisationService::kCauseOk, refused);
        EXPECT_TRUE(controller->documents().documents().isEmpty());
    }
    service.finish(KLSynchronisationService::kCauseOk, inside);
    ASSERT_EQ(controller->documents().documents().size(), 1);
    // The document carries the resolved path, which differs from inside when the temporary folder
    // is itself reached through a link.
    EXPECT_EQ(
        controller->documents().documents().first()->packagePath(), QFileInfo(inside).canonicalFilePath());
}

TEST_F(KLAppControllerSynchroTest, TheSynchroniseCommandSavesAnEditedFileFirstAndClosesItWhenThePassStarts)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    ASSERT_TRUE(controller->openKinloomURL(url(package)));
    MyDocument *document = controller->documents().documents().first();
    // Taken now, because the document is closed when the pass starts and the path is still needed
    // afterwards.
    const QString filePath = document->documentUrl().toLocalFile();

    // Unsaved changes and "No": no synchronisation window.
    document->undoManager()->setCompteur(1);
    // A count other than zero is what marks the document as edited, so the test needs no real
    // change in the file.
    ASSERT_NE(document->undoManager()->compteur(), 0);
    // The answer is set before the call, because the question is put and answered within it.
    alerts.answer(KLAlertButton::Alternate);
    controller->synchroniseFileAtPath(filePath);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText,
        text("KLLOC_SYNCHRONISATION_FICHIEROUVERT_DEMANDESAUVEGARDE_TITLE"));
    EXPECT_TRUE(service.windows.isEmpty());
    // After a "No" the controller must not hold on to the document, or a later pass could close
    // it.
    EXPECT_FALSE(controller->documentEnCoursDEdition());

    // "Yes" saves, then the window opens on the file.
    alerts.answer(KLAlertButton::Default);
    controller->synchroniseFileAtPath(filePath);
    EXPECT_EQ(service.windows, (QStringList { filePath }));
    // Remembered so that the start of the pass knows which document to close.
    EXPECT_EQ(controller->documentEnCoursDEdition(), document);
    EXPECT_TRUE(controller->synchronisationWindowUp());

    // The pass starts: the window goes, the document closes, the pass runs.
    service.start({ { QStringLiteral("pathFile"), filePath } });
    EXPECT_EQ(service.windowsCancelled, 1);
    EXPECT_TRUE(controller->documents().documents().isEmpty());
    // A file still open would have stopped the pass with kCauseFichierOuvert. The document was
    // closed first, so no stop is sent.
    EXPECT_TRUE(service.stops.isEmpty());
    EXPECT_TRUE(progress());
    // The path outlasts the document and tells the end of the pass what to open again.
    EXPECT_EQ(controller->fichierFermeParSynchro(), filePath);

    // It fails: after the alert the family file is open again.
    service.finish(KLSynchronisationService::kCauseErreur);
    ASSERT_EQ(controller->documents().documents().size(), 1);
    // Fetched anew, since the earlier pointer is to the document that was closed.
    MyDocument *back = controller->documents().documents().first();
    EXPECT_EQ(back->documentUrl().toLocalFile(), filePath);

    // A window that ends without a pass: a pass a peer starts later closes
    // nothing, and its end opens nothing.
    controller->synchroniseFileAtPath(filePath);
    ASSERT_TRUE(service.windowEnded);
    // Ends the window with no start notice before it, which has to make the controller forget the
    // document it was about to close.
    service.windowEnded();
    EXPECT_FALSE(controller->documentEnCoursDEdition());
    service.start({ { QStringLiteral("pathFile"), path(QStringLiteral("Autre.kmw")) } });
    // Comparing with back itself, and not just the count, shows the document was neither closed
    // nor closed and opened again.
    EXPECT_EQ(controller->documents().documents(), (QList<MyDocument *> { back }));
    service.finish(KLSynchronisationService::kCauseAnnule);
    EXPECT_EQ(controller->documents().documents(), (QList<MyDocument *> { back }));
}

// The program quits while a pass runs: the pass stops, cancelled, and its
// end shows no alert and opens nothing.
TEST_F(KLAppControllerSynchroTest, AQuitStopsThePassWithoutAnAlert)
{
    service.start({ { QStringLiteral("pathFile"), path(QStringLiteral("Famille.kmw")) } });
    ASSERT_TRUE(progress());
    // An optional tells a callback that was not called from one that answered false. The check
    // follows at once, so the answer must come within reviewAndTerminate.
    std::optional<bool> quits;
    controller->reviewAndTerminate([&quits](bool terminate) { quits = terminate; });
    EXPECT_EQ(quits, true);
    EXPECT_EQ(service.stops, (QList<int> { KLSynchronisationService::kCauseAnnule }));
    // The end arrives once the quit is agreed. After an ordinary cancel the same notice raises an
    // alert and brings the home page forward, so the controller has to remember that it is
    // leaving.
    service.finish(KLSynchronisationService::kCauseAnnule);
    EXPECT_FALSE(progress());
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(synchroServices.entries(QStringLiteral("home page")).isEmpty());
}

TEST_F(KLAppControllerSynchroTest, AVolumeMountStartsADiskPass)
{
    // Watching starts with one pass for the disks already there.
    const QString table = path(QStringLiteral("mounts"));
    // One line in the form of the Linux mounts table, so the watch has a file of the test's own to
    // read and not the system's.
    writeFile(table, "/dev/sda1 / ext4 rw 0 0\n");
    controller->startVolumeMountWatch(table);
    EXPECT_EQ(service.diskPasses, 1);
    // Called by hand in place of a real mount; each call asks for one more pass.
    controller->didReceiveVolumeMountNotification();
    EXPECT_EQ(service.diskPasses, 2);
    controller->setSynchronisationService(nullptr);
    controller->didReceiveVolumeMountNotification();
    EXPECT_EQ(service.diskPasses, 2) << "no service, nothing to start";
}

TEST_F(KLAppControllerSynchroTest, TheOnlineBackupItemFollowsTheMakersLoginFile)
{
    const QString folder = KLVTL_URL::urlDirPreferencesVTL().toLocalFile();
    const QString login = folder + QStringLiteral("/loginServices.txt");
    // A file left by an earlier run would spoil the check for a missing one.
    QFile::remove(login);
    EXPECT_FALSE(controller->majMenuSauvegardeEnLigne()) << "no file: the discovery item";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The file alone is not enough: its SERVICES line has to name SAUVEGARDEINTERNET, which the
    // next version gives as the second name after a comma.
    writeFile(login, "user=anne\nSERVICES=AGENDA\n");
    EXPECT_FALSE(controller->majMenuSauvegardeEnLigne());
    writeFile(login, "user=anne\nSERVICES=AGENDA,SAUVEGARDEINTERNET\n");
    EXPECT_TRUE(controller->majMenuSauvegardeEnLigne());
    // Removed again so that a later test does not find the service listed.
    QFile::remove(login);
}

} // namespace
