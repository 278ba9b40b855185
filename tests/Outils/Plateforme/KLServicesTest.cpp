/*
 * Exercises the services by which the program talks to the user and the desktop, the progress
 * monitor, and calls handed to the GUI thread. A scripted service takes over when it is
 * constructed, so block scope decides which one the static calls reach. It gives the answers
 * queued in it, or a fallback when none is left, and records the requests for the test to compare.
 * The progress tests compare the list of reported events in the same way. Two tests use a worker
 * thread, and how the test's own thread waits matters there.
 */
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLGuiThread.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

namespace
{

// An empty file at the path, which is returned.
QString emptyFile(const QString &path)
{
    // Opening for writing creates the file, but not its folder, which has to exist already. The
    // file is closed when the QFile goes out of scope. EXPECT is used because ASSERT cannot return
    // from a function that has a result.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    return path;
}

KLFileChooserRequest withMode(KLFileChooserRequest::Mode mode)
{
    KLFileChooserRequest request;
    request.mode = mode;
    return request;
}

TEST(KLServices, WithoutAnInstalledServiceNothingIsShownAndTheUserCancels)
{
    // The fallbacks are reached only while nothing is installed, so a service left over from
    // elsewhere has to stop the test here.
    ASSERT_EQ(KLAlertService::installed(), nullptr);
    // Optional, so that a callback that never ran differs from one that ran with the default
    // button. The fallback answers before open() returns.
    std::optional<KLAlertButton> answer;
    KLAlertService::open(KLAlertRequest::Style::Critical, QStringLiteral("m"), {},
        [&answer](KLAlertButton button) { answer = button; });
    EXPECT_EQ(answer, KLAlertButton::Default);
    // An empty list is how a chooser reports that the user cancelled.
    EXPECT_TRUE(KLFileChooser::current().choose({}).isEmpty());
    EXPECT_TRUE(KLFileChooser::chooseOne({}).isEmpty());
    EXPECT_FALSE(KLDesktopServices::current().openUrl(QUrl(QStringLiteral("https://example.org"))));
    EXPECT_FALSE(KLDesktopServices::current().revealInFileBrowser(QStringLiteral("/tmp")));
    EXPECT_EQ(KLAlertService::defaultButtonTitle(), QStringLiteral("OK"));
}

// A service that shows no check box answers an alert with one as a plain
// alert, the box unticked; the scripted one ticks it on request. No alert
// stays counted as open once answered.
TEST(KLServices, AlertsWithACheckBoxAnswerButtonAndTick)
{
    KLAlertRequest request;
    request.messageText = QStringLiteral("Nouvelle version");
    // A title for the check box is what makes this an alert with one.
    request.suppressionButton = QStringLiteral("Ne plus afficher");
    QList<std::pair<KLAlertButton, bool>> answers;
    const auto record = [&answers](KLAlertButton button, bool ticked) { answers.append({ button, ticked }); };

    // Called before the block below, while no service is installed; its answer is the first of the
    // three compared at the end.
    KLAlertService::openWithSuppression(request, record); // the logging fallback
    {
        KLScriptedAlertService alerts;
        alerts.answer(KLAlertButton::Alternate);
        // One button and one tick are queued for two alerts. The first takes both; the second
        // falls back to the default button, unticked, so a tick does not carry over.
        alerts.tickSuppression(true);
        KLAlertService::openWithSuppression(request, record);
        KLAlertService::openWithSuppression(request, record); // queues empty
        EXPECT_EQ(alerts.requests.size(), 2);
        EXPECT_EQ(alerts.requests.first().suppressionButton, request.suppressionButton);
    }
    EXPECT_EQ(answers,
        (QList<std::pair<KLAlertButton, bool>> { { KLAlertButton::Default, false },
            { KLAlertButton::Alternate, true }, { KLAlertButton::Default, false } }));
    EXPECT_EQ(KLAlertService::openAlertCount(), 0);
}

TEST(KLServices, ScriptedServicesAnswerInOrderAndRestoreThePreviousOnes)
{
    {
        KLScriptedAlertService outer;
        {
            // Installed on top of outer, which has to be back once this block ends and must have
            // seen none of its requests.
            KLScriptedAlertService alerts;
            EXPECT_EQ(KLAlertService::installed(), &alerts);
            // Answers are taken in the order they were queued: confirm() gets Alternate, the first
            // open() gets Other, and the second finds none and gets Default.
            alerts.answer(KLAlertButton::Alternate);
            alerts.answer(KLAlertButton::Other);
            // Starts without a value, so the check for false also proves that the callback ran.
            std::optional<bool> confirmed;
            KLAlertService::confirm(KLAlertRequest::Style::Informational, QStringLiteral("Question"),
                QStringLiteral("Details"), QStringLiteral("Oui"), QStringLiteral("Non"),
                [&confirmed](bool yes) { confirmed = yes; });
            EXPECT_EQ(confirmed, false) << "the alternate button does not confirm";
            QList<KLAlertButton> answers;
            const auto record = [&answers](KLAlertButton button) { answers.append(button); };
            KLAlertService::open(KLAlertRequest::Style::Critical, QStringLiteral("Refus"), {}, record);
            KLAlertService::open(KLAlertRequest::Style::Critical, QStringLiteral("Encore"), {}, record);
            KLAlertService::open(KLAlertRequest::Style::Critical, QStringLiteral("Sans réponse attendue"));
            EXPECT_EQ(answers, (QList<KLAlertButton> { KLAlertButton::Other, KLAlertButton::Default }));
            // One confirm() and three open() calls; the alert without a callback is recorded like
            // the others.
            ASSERT_EQ(alerts.requests.size(), 4);
            EXPECT_EQ(alerts.requests[0].informativeText, QStringLiteral("Details"));
            EXPECT_EQ(alerts.requests[0].alternateButton, QStringLiteral("Non"));
            EXPECT_EQ(alerts.requests[1].style, KLAlertRequest::Style::Critical);
        }
        EXPECT_EQ(KLAlertService::installed(), &outer);
        EXPECT_TRUE(outer.requests.isEmpty());
    }
    EXPECT_EQ(KLAlertService::installed(), nullptr);

    KLScriptedFileChooser chooser;
    chooser.answer(QStringLiteral("/a/Famille.kmw"));
    // A list is one answer, given whole to a single choose() call.
    chooser.answer(QStringList { QStringLiteral("/b/1.ged"), QStringLiteral("/b/2.ged") });
    EXPECT_EQ(KLFileChooser::chooseOne(withMode(KLFileChooserRequest::Mode::OpenFile)),
        QStringLiteral("/a/Famille.kmw"));
    EXPECT_EQ(KLFileChooser::current().choose(withMode(KLFileChooserRequest::Mode::OpenFiles)).size(), 2);
    EXPECT_TRUE(KLFileChooser::chooseOne({}).isEmpty()); // nothing left: cancelled
    // Once the queue is empty the handler answers, and it builds the path from the request: "/d"
    // gives "/d/x".
    chooser.setHandler(
        [](const KLFileChooserRequest &r) { return QStringList { r.directory + QStringLiteral("/x") }; });
    KLFileChooserRequest inFolder;
    inFolder.directory = QStringLiteral("/d");
    EXPECT_EQ(KLFileChooser::chooseOne(inFolder), QStringLiteral("/d/x"));
    // The cancelled request counts too: two queued answers, one cancellation, one from the
    // handler.
    EXPECT_EQ(chooser.requests.size(), 4);

    KLScriptedDesktopServices desktop;
    EXPECT_TRUE(KLDesktopServices::current().openUrl(QUrl(QStringLiteral("https://example.org/aide"))));
    // A failing call is still recorded, as the revealed path below shows.
    desktop.succeeds = false;
    EXPECT_FALSE(KLDesktopServices::current().revealInFileBrowser(QStringLiteral("/a/Famille.kmw")));
    EXPECT_EQ(desktop.openedUrls, QList<QUrl> { QUrl(QStringLiteral("https://example.org/aide")) });
    EXPECT_EQ(desktop.revealedPaths, QStringList { QStringLiteral("/a/Famille.kmw") });
}

// Where nothing opens a file, an address or a folder, the user is told in
// an alert in his language that names the item and says where it is;
// nothing is said when it opened.
TEST(KLServices, WhatNothingCouldOpenIsToldToTheUser)
{
    KLScriptedDesktopServices desktop;
    KLScriptedAlertService alerts;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("Généalogie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A real file is needed, because revealing checks that the item exists before it asks the
    // desktop.
    const QString exported = emptyFile(folder + QStringLiteral("/export.ged"));
    EXPECT_TRUE(KLDesktopServices::openUrlOrTell(QUrl(QStringLiteral("https://example.org/aide"))));
    EXPECT_TRUE(KLDesktopServices::revealInFileBrowserOrTell(exported));
    EXPECT_EQ(desktop.revealedPaths, QStringList { exported });
    EXPECT_TRUE(alerts.requests.isEmpty());

    desktop.succeeds = false;
    // An empty item stands for the exported file, whose path is known only at run time because it
    // lies in a temporary folder.
    const struct {
        const char *language;
        bool reveal;
        const char *item;
        const char *message;
        const char *where;
    } cases[] = {
        { "en", false, "/home/anne/logs/import.log", "Nothing could open “import.log”.", "/home/anne/logs" },
        { "fr", true, "", "Rien n’a pu ouvrir « export.ged ».", "/Généalogie" },
        { "en", false, "https://example.org/aide", "Nothing could open “https://example.org/aide”.",
            "https://example.org/aide" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        KLScopedLanguage language(QString::fromLatin1(c.language));
        alerts.requests.clear();
        // Looks at the first character: the terminating zero means an empty string, replaced by
        // the exported file.
        const QString item = *c.item ? QString::fromUtf8(c.item) : exported;
        // An item starting with a slash becomes a file URL, any other is parsed as an address. The
        // alert names a file by its last part, but a web address in full.
        const bool opened = c.reveal
            ? KLDesktopServices::revealInFileBrowserOrTell(item)
            : KLDesktopServices::openUrlOrTell(
                item.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(item) : QUrl(item));
        EXPECT_FALSE(opened);
        // Stops the test when there is no alert, since first() must not be called on an empty
        // list.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().messageText, QString::fromUtf8(c.message));
        // Only the end is compared, which leaves the wording before it free and avoids the
        // temporary folder's changing root.
        EXPECT_TRUE(alerts.requests.first().informativeText.endsWith(QString::fromUtf8(c.where)))
            << alerts.requests.first().informativeText.toStdString();
    }
}

// The desktop's opener answers once it has started, before it finds that
// there is nothing to show: an item to reveal that is not there, or whose
// folder is gone or is a file, is told before the desktop is asked.
TEST(KLServices, WhatIsNotThereIsToldBeforeTheDesktopIsAsked)
{
    // succeeds is left alone, so the desktop would report success if asked; a false result has to
    // come from the check made before.
    KLScriptedDesktopServices desktop;
    KLScriptedAlertService alerts;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A file used below as if it were a folder, giving a path that cannot exist.
    const QString plain = emptyFile(root.filePath(QStringLiteral("plain.txt")));
    const struct {
        const char *language;
        QString path;
        const char *message;
    } cases[] = {
        { "en", root.filePath(QStringLiteral("gone/export.ged")),
            "“export.ged” cannot be shown in its folder." },
        { "fr", plain + QStringLiteral("/export.ged"),
            "« export.ged » ne peut pas être montré dans son dossier." },
        { "en", root.filePath(QStringLiteral("missing.ged")),
            "“missing.ged” cannot be shown in its folder." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        KLScopedLanguage language(QString::fromLatin1(c.language));
        alerts.requests.clear();
        EXPECT_FALSE(KLDesktopServices::revealInFileBrowserOrTell(c.path));
        // The scripted desktop records even calls that fail, so an empty list proves that it was
        // not asked.
        EXPECT_TRUE(desktop.revealedPaths.isEmpty());
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Warning);
        EXPECT_EQ(alerts.requests.first().messageText, QString::fromUtf8(c.message));
        EXPECT_TRUE(alerts.requests.first().informativeText.endsWith(QFileInfo(c.path).absolutePath()));
    }
}

TEST(KLProgressMonitor, ReportsBeginStepsLabelAndEnd)
{
    KLTestProgress progress;
    EXPECT_FALSE(progress.isRunning());
    progress.begin(QStringLiteral("Import"), 4);
    EXPECT_TRUE(progress.isRunning());
    progress.step();
    progress.step(2);
    // One step and then two make 3 of 4.
    EXPECT_DOUBLE_EQ(progress.fraction(), 0.75);
    progress.setLabel(QStringLiteral("Import 100%"));
    progress.setLabel(QStringLiteral("Import 100%")); // unchanged: not reported again
    // Brings the count to 8 of 4. Only the fraction is held at 1.0; the event still reports the
    // real count, "step 8/4".
    progress.step(5);
    EXPECT_DOUBLE_EQ(progress.fraction(), 1.0); // never beyond the end
    progress.end();
    progress.end(); // unmatched: ignored
    EXPECT_FALSE(progress.isRunning());
    EXPECT_EQ(progress.events,
        (QStringList { QStringLiteral("begin Import 4"), QStringLiteral("step 1/4"),
            QStringLiteral("step 3/4"), QStringLiteral("label Import 100%"), QStringLiteral("step 8/4"),
            QStringLiteral("end") }));

    // Without a total there is nothing to divide by, so the fraction stays 0 however many steps
    // are made.
    KLTestProgress unknown;
    unknown.begin(QStringLiteral("Recherche"));
    unknown.step(10);
    EXPECT_DOUBLE_EQ(unknown.fraction(), 0.0);
}

TEST(KLProgressMonitor, NestedPassesEndOnlyWithTheOuterOne)
{
    KLTestProgress progress;
    progress.begin(QStringLiteral("Ouverture"), 2);
    progress.step();
    // A begin() inside a running pass takes over the label and the counts. It is reported as a
    // label and a "step 0/10", not as a second "begin".
    progress.begin(QStringLiteral("Mise à jour"), 10);
    EXPECT_EQ(progress.stepsDone(), 0);
    EXPECT_EQ(progress.totalSteps(), 10);
    // Closes the inner pass only: it reports nothing, so the events hold a single "end".
    progress.end();
    EXPECT_TRUE(progress.isRunning());
    progress.end();
    EXPECT_FALSE(progress.isRunning());
    EXPECT_EQ(progress.events,
        (QStringList { QStringLiteral("begin Ouverture 2"), QStringLiteral("step 1/2"),
            QStringLiteral("label Mise à jour"), QStringLiteral("step 0/10"), QStringLiteral("end") }));
}

TEST(KLProgressMonitor, CancelStopsTheWorkAndANewPassStartsClean)
{
    KLTestProgress progress;
    progress.cancelAfterSteps(3);
    progress.begin(QStringLiteral("Export"), 10);
    int done = 0;
    // The bound on done keeps the loop finite should the cancellation never come.
    while (!progress.isCancelled() && done < 10) {
        ++done;
        // The third step cancels, and the loop sees it at its next test, so done stops at 3.
        progress.step();
    }
    EXPECT_EQ(done, 3);
    progress.cancel(); // once only
    progress.end();
    EXPECT_EQ(progress.events.count(QStringLiteral("cancel")), 1);

    progress.cancelAfterSteps(-1);
    progress.begin(QStringLiteral("Export"), 1);
    // No step has been made yet, so the first pass's cancellation must be gone as soon as the new
    // pass has begun.
    EXPECT_FALSE(progress.isCancelled());
    progress.end();
}

TEST(KLProgressMonitor, WorkOnAnotherThreadAndCancelFromThisOne)
{
    KLSilentProgress progress;
    // Tells this thread that begin() has returned. A new pass starts uncancelled, so a cancel()
    // made before it could be lost and the worker would loop without end.
    std::atomic<bool> started { false };
    std::unique_ptr<QThread> worker(QThread::create([&] {
        progress.begin(QStringLiteral("Long"), 0);
        started = true;
        while (!progress.isCancelled())
            progress.step();
        progress.end();
    }));
    worker->start();
    while (!started)
        QThread::yieldCurrentThread();
    // Called from a thread other than the one stepping; the worker leaves its loop at the next
    // isCancelled() and ends the pass itself.
    progress.cancel();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_FALSE(progress.isRunning());
}

} // namespace

namespace
{

TEST(KLGuiThread, WorkersWaitForTheGuiThreadToRunTheFunction)
{
    EXPECT_TRUE(KLGuiThread::isCurrent());
    // On the GUI thread the function's result comes straight back, with no turn of the event loop
    // needed.
    EXPECT_EQ(KLGuiThread::run([] { return 7; }), 7);

    QThread *ranOn = nullptr;
    int voidCalls = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        EXPECT_FALSE(KLGuiThread::isCurrent());
        // The result crosses back to the worker: the thread returned is the one on which the
        // function ran.
        ranOn = KLGuiThread::run([] { return QThread::currentThread(); });
        KLGuiThread::run([&] { ++voidCalls; });
    }));
    worker->start();
    // The worker is blocked until this thread runs its function, so a plain wait() here would
    // leave each waiting for the other. Each turn takes at most about 10 ms before the worker is
    // looked at again.
    while (!worker->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->wait();
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(voidCalls, 1);
}

} // namespace
