/*
 * Drives a real family document through closing, reverting and auto-saving, with alerts, windows
 * and timers replaced by scripted fakes. The document works on a working copy while the package
 * holds the saved state, so the tests put a marked row in the copy and look for it in the package
 * to learn whether a save took place. A snapshot of the package taken at set-up shows whether it
 * was left alone. The change count decides whether a question is asked. Answers are scripted
 * before the call that asks, and fakes are put in place before the document needs them.
 */
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include "KLDocumentFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <optional>

namespace
{

// A step whose reverse registers its own reverse, as the real handlers do.
void registerStep(KLUndoManager *undo)
{
    // Undoing runs the lambda, which registers the step again while the undo is under way. That
    // gives redo something to run, and redoing gives undo a step in the same way.
    undo->registerUndoWithTarget(undo, [undo] { registerStep(undo); });
}

// One change of one step, in a group of its own.
void registerChange(KLUndoManager *undo)
{
    // The explicit group makes the change one unit: a single undo() takes it back whole.
    undo->beginUndoGrouping();
    registerStep(undo);
    undo->endUndoGrouping();
}

// Shared set-up for the close, revert and window tests: a newly created document, the path of its
// package and the package's content before any edit.
class MyDocumentCloseTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        package = familyDocument().packagePath();
        // Taken once the document has been created, so that a later comparison shows only what the
        // test itself did to the package.
        saved = klSnapshot(package);
    }
    void TearDown() override
    {
        // The modal window is global and the tests point it at a local QObject, which is gone by
        // now. Clear it before the base class takes the document down.
        KLFauxModal::setModalWindow(nullptr);
        KLShippedFamilyFileFixture::TearDown();
    }
    // A fresh family file for the next case of a table.
    void restart()
    {
        // Order matters: the document goes first, then its package, so that SetUp can create the
        // same family anew. The test framework calls TearDown once more at the end, for the last
        // document.
        TearDown();
        QDir(package).removeRecursively();
        alerts.requests.clear();
        SetUp();
    }
    void edit()
    {
        // An edit has two halves: a row that can be looked for in a file, and the change count
        // that the close question reads.
        seed(QStringLiteral("INSERT INTO Individus (CodeNom) VALUES (777);"));
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    }
    // The answer of the close question, when it came.
    std::optional<bool> askForClose()
    {
        // Stays empty when the callback has not been called by the time askForClose returns, which
        // tells "no answer yet" from a refusal.
        std::optional<bool> answer;
        familyDocument().askForClose([&](bool may) { answer = may; });
        return answer;
    }
    int editedInPackage()
    {
        // Opens the package's own file over a separate read-only connection, since the document's
        // connection would show the working copy. A failed open gives -1, which matches no
        // expected count.
        auto db = KLDatabase::databaseWithPath(package + QStringLiteral("/Famille.kinloom"));
        if (!db->openReadOnly())
            return -1;
        return scalar(db, QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeNom = 777")).toInt();
    }

    QString package;
    QMap<QString, QByteArray> saved;
};

TEST_F(MyDocumentCloseTest, TheCloseQuestionAsAStateTable)
{
    // An empty answer means that no question is expected. mayClose is checked twice: as the value
    // given to the callback and as the flag the document keeps.
    struct Case {
        const char *name;
        bool edited;
        std::optional<KLAlertButton> answer;
        bool mayClose;
        int editedRowsInPackage;
    };
    const Case cases[] = {
        { "unedited: no question", false, std::nullopt, true, 0 },
        { "Yes saves", true, KLAlertButton::Default, true, 1 },
        { "No writes nothing", true, KLAlertButton::Alternate, true, 0 },
        { "Cancel stays", true, KLAlertButton::Other, false, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the document even for the first case, so every row starts from a package
        // without the marked row and with no edits counted.
        restart();
        if (c.edited)
            edit();
        if (c.answer)
            alerts.answer(*c.answer);
        alerts.requests.clear();
        EXPECT_EQ(askForClose(), std::optional<bool>(c.mayClose));
        // One question for an edited document, none for an unedited one. In the "Yes saves" row
        // that is one alert, then one marked row in the package; in the "No" row one alert and
        // still no row.
        EXPECT_EQ(alerts.requests.size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(alerts.requests[0].messageText,
                KLFamilyFileAlerts::withArguments(
                    KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_ENREGISTREMENT")),
                    { QStringLiteral("Famille") }));
            EXPECT_FALSE(alerts.requests[0].otherButton.isEmpty());
        }
        EXPECT_EQ(familyDocument().canCloseDoc(), c.mayClose);
        EXPECT_EQ(editedInPackage(), c.editedRowsInPackage);
    }
}

TEST_F(MyDocumentCloseTest, NoLeavesThePackageAsSavedAndRemovesTheWorkingCopy)
{
    edit();
    const QString working = familyDocument().workingCopyPath();
    alerts.answer(KLAlertButton::Alternate);
    // The scripted "No" arrives during the call, so the window may close at once. Compare the held
    // alert further down, where the same call first returns false.
    ASSERT_TRUE(familyDocument().windowShouldClose());
    int closed = 0;
    QObject::connect(&familyDocument(), &MyDocument::closed, [&] { ++closed; });
    int currentChanged = 0;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLCurrentDocumentChanged, nullptr, [&](const KLNotification &) { ++currentChanged; });
    QString toldClosed;
    // The handler is static and captures a local variable, so it has to be taken away before the
    // test returns.
    MyDocument::setFermetureHandler([&](const QString &path) { toldClosed = path; });
    familyDocument().windowWillClose();
    // Closing may be reported more than once; the second call must not repeat the teardown or its
    // signal.
    familyDocument().windowWillClose();
    EXPECT_EQ(closed, 1) << "torn down once";
    // The closed signal is emitted within windowWillClose, while the notification and the handler
    // are only reached from the event loop. Code that listens to the latter two runs after the
    // teardown.
    EXPECT_EQ(currentChanged, 0) << "announced a little later";
    EXPECT_TRUE(toldClosed.isEmpty()) << "told on the next loop turn";
    EXPECT_TRUE(klWaitFor([&] { return currentChanged == 1 && !toldClosed.isEmpty(); }));
    EXPECT_EQ(toldClosed, package);
    MyDocument::setFermetureHandler({});
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
    EXPECT_TRUE(familyDocument().closeDoc());
    EXPECT_FALSE(familyDocument().connection());
    EXPECT_FALSE(QFile::exists(working));
    // The marked row existed in the working copy alone, and that file is gone: the package is byte
    // for byte what it was at set-up.
    EXPECT_EQ(klSnapshot(package), saved);
}

TEST_F(MyDocumentCloseTest, ListWindowsCloseFromTheLastAndARefusalKeepsTheDocument)
{
    QStringList log;
    // The third argument makes the second window refuse to close.
    KLFakeListWindow first("first", log), second("second", log, true), third("third", log);
    for (KLFakeListWindow *list : { &first, &second, &third })
        familyDocument().addListWindow(list);
    std::optional<bool> answer = askForClose();
    EXPECT_EQ(answer, std::optional<bool>(false));
    // Each window is shown before it is asked. The third closes, the second refuses, and the first
    // is never reached.
    EXPECT_EQ(log, (QStringList { "third show", "third close", "second show" }));
    // Windows that closed before the refusal stay closed: only the third has left the list.
    EXPECT_EQ(familyDocument().controllerListe(), (QList<KLDocumentListWindow *> { &first, &second }));
    EXPECT_FALSE(familyDocument().canCloseDoc());
    EXPECT_FALSE(familyDocument().windowShouldClose()) << "asked again, refused again";
}

TEST_F(MyDocumentCloseTest, AFakeModalWindowKeepsTheDocumentOpenWithTheEntryAlert)
{
    QObject modal;
    KLFauxModal::setModalWindow(&modal);
    std::optional<bool> answer;
    familyDocument().canCloseDocument([&](bool may) { answer = may; });
    // The refusal comes at once, through the callback, and the alert tells the user that an entry
    // is in progress; the close question is not asked.
    EXPECT_EQ(answer, std::optional<bool>(false));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ALERT_SAISIE_EN_COURS")));
    // An answer given before the window came up does not hold: asked again later.
    KLFauxModal::setModalWindow(nullptr);
    // Stands for a "yes" given earlier. With the modal window up, windowShouldClose refuses in
    // spite of it and takes the permission back.
    familyDocument().setCanCloseDoc(true);
    KLFauxModal::setModalWindow(&modal);
    EXPECT_FALSE(familyDocument().windowShouldClose());
    EXPECT_FALSE(familyDocument().canCloseDoc());
}

TEST_F(MyDocumentCloseTest, UndoAndRedoMoveTheCountTheCloseQuestionReads)
{
    KLUndoManager *undo = familyDocument().undoManager();
    registerChange(undo);
    EXPECT_EQ(familyDocument().checkEdited(), 1);
    // The count follows the undo stack: 0, then 1 for the change, then 0 again, which makes the
    // document count as unedited.
    undo->undo();
    EXPECT_EQ(familyDocument().checkEdited(), 0) << "change then undo";
    EXPECT_EQ(askForClose(), std::optional<bool>(true));
    EXPECT_TRUE(alerts.requests.isEmpty()) << "nothing to ask";

    // The close question just answered yes and left the permission set; drop it before going on.
    familyDocument().setCanCloseDoc(false);
    undo->redo();
    EXPECT_NE(familyDocument().checkEdited(), 0) << "a redo counts as a change";
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Cleared);
    undo->undo();
    // Clearing sets the count to 0 as a save does, and the undo then takes it to -1. The document
    // differs from its saved version, so any value other than 0 must lead to the question.
    EXPECT_EQ(familyDocument().checkEdited(), -1) << "save then undo";
    alerts.answer(KLAlertButton::Other);
    EXPECT_EQ(askForClose(), std::optional<bool>(false));
    EXPECT_EQ(alerts.requests.size(), 1);

    // A change saved without undo moves the undo counter alone.
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Cleared);
    // No updateChangeCount here: checkEdited also takes in how far the undo counter has moved
    // since the count was cleared, here by 1.
    undo->setCompteur(undo->compteur() + 1);
    EXPECT_EQ(familyDocument().checkEdited(), 1);
}

TEST_F(MyDocumentCloseTest, RevertOpensTheSavedVersionAndClearsCountAndUndo)
{
    KLUndoManager *undo = familyDocument().undoManager();
    registerChange(undo);
    // The row is seeded without edit(), because registerChange has already counted the change.
    seed(QStringLiteral("INSERT INTO Individus (CodeNom) VALUES (777);"));
    const QString working = familyDocument().workingCopyPath();
    int notices = 0;
    QObject observer;
    // Listens to this document alone; the notice must carry the document's own address.
    KLNotificationCenter::defaultCenter().addObserver(
        &observer, KLDatabaseHasChanged, &familyDocument(), [&](const KLNotification &n) {
            ++notices;
            EXPECT_EQ(n.userInfo.value(KLDOCUMENT_URL).toUrl(), familyDocument().fileURL());
        });
    // For this question the alternate button is Cancel: no notice is sent and the marked row
    // stays.
    alerts.answer(KLAlertButton::Alternate);
    familyDocument().revertDocumentToSaved();
    EXPECT_EQ(notices, 0) << "Cancel leaves everything";
    EXPECT_EQ(scalar(familyConnection(), "SELECT COUNT(*) FROM Individus WHERE CodeNom = 777"),
        QStringLiteral("1"));

    // No answer is scripted this time and the revert goes ahead: one notice, no change counted,
    // nothing left to undo.
    familyDocument().revertDocumentToSaved();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(familyDocument().checkEdited(), 0);
    EXPECT_FALSE(undo->canUndo());
    // The saved version takes the place of the working copy under the same path, so a path noted
    // before the revert still holds.
    EXPECT_EQ(familyDocument().workingCopyPath(), working);
    EXPECT_EQ(scalar(familyConnection(), "SELECT COUNT(*) FROM Individus WHERE CodeNom = 777"),
        QStringLiteral("0"));
    EXPECT_EQ(klSnapshot(package), saved);

    alerts.requests.clear();
    familyDocument().revertDocumentToSaved();
    EXPECT_TRUE(alerts.requests.isEmpty()) << "not edited: no question";
    KLNotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(MyDocumentCloseTest, RevertKeepsTheWorkWhenTheSavedVersionCannotOpen)
{
    edit();
    // Removes the saved database while the document is open. The connection works on the working
    // copy and is not touched by this, so the row and the count must both survive the failed
    // revert.
    QFile::remove(package + QStringLiteral("/Famille.kinloom"));
    familyDocument().revertDocumentToSaved();
    EXPECT_TRUE(familyConnection());
    EXPECT_EQ(scalar(familyConnection(), "SELECT COUNT(*) FROM Individus WHERE CodeNom = 777"),
        QStringLiteral("1"));
    EXPECT_NE(familyDocument().checkEdited(), 0);
}

// The saved version cannot take the working copy's place (a folder stands
// at its path while the connection works on the file moved aside): the
// alert, and the document goes on with its work, its changes still counted.
TEST_F(MyDocumentCloseTest, RevertWhoseRenameFailsKeepsTheWorkAndItsCount)
{
    KLUndoManager *undo = familyDocument().undoManager();
    registerChange(undo);
    edit();
    // Two changes were made, one through the undo manager and one through edit(). The test keeps
    // the value itself and compares with it later.
    const qint64 edited = familyDocument().checkEdited();
    const QString working = familyDocument().workingCopyPath();
    const QString aside = working + QStringLiteral(".aside");
    // An open file can be renamed: the connection follows the file to its new name, and the old
    // path becomes free for the folder.
    ASSERT_TRUE(QFile::rename(working, aside));
    // A file cannot be renamed over a folder, which makes the last step of the revert fail after
    // the question has been answered.
    ASSERT_TRUE(QDir().mkdir(working));
    alerts.requests.clear();
    familyDocument().revertDocumentToSaved(); // answered Revert
    // Puts the file back before any check, so that the document's path and its connection mean the
    // same file again. rmdir also fails if something was left inside the folder.
    ASSERT_TRUE(QDir().rmdir(working));
    ASSERT_TRUE(QFile::rename(aside, working));

    // First the revert question, then the critical alert about the failure.
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(alerts.requests[1].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[1].messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REVERT_IMPOSSIBLE")));
    EXPECT_EQ(familyDocument().checkEdited(), edited);
    EXPECT_TRUE(undo->canUndo());
    EXPECT_EQ(familyDocument().workingCopyPath(), working);
    // The copy prepared for the exchange must not stay behind next to the working copy.
    EXPECT_FALSE(QFileInfo::exists(working + QStringLiteral(".revert")));
    ASSERT_TRUE(familyConnection());
    EXPECT_EQ(scalar(familyConnection(), "SELECT COUNT(*) FROM Individus WHERE CodeNom = 777"),
        QStringLiteral("1"));
    edit(); // the connection still writes
    // One row from the edit before the failed revert and one from the edit just above: the
    // connection kept its data and still accepts changes.
    EXPECT_EQ(scalar(familyConnection(), "SELECT COUNT(*) FROM Individus WHERE CodeNom = 777"),
        QStringLiteral("2"));
    EXPECT_EQ(klSnapshot(package), saved);
}

// Adds a fake clock, a member and therefore in place before SetUp creates the document. The
// clock's last timer is the one that enableAutoSave created, and a test fires it by hand instead
// of waiting.
class MyDocumentAutoSaveTest : public MyDocumentCloseTest
{
protected:
    KLFakeClock clock;
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
};

TEST_F(MyDocumentAutoSaveTest, PeriodIsAtLeastAMinuteAndFollowsTheSetting)
{
    familyDocument().enableAutoSave();
    ASSERT_TRUE(clock.last);
    // Fifteen minutes when nothing else is set: 900000 ms.
    EXPECT_EQ(clock.last->intervalMs(), 15 * 60 * 1000);
    defaults.setInteger(0, QStringLiteral("KLPrefsAutoSaveMinute"));
    familyDocument().enableAutoSave();
    // Enabling again does not read the new setting while a timer runs. resetAutoSave does, and
    // raises 0 minutes to the minimum of one, 60000 ms.
    EXPECT_EQ(clock.last->intervalMs(), 15 * 60 * 1000) << "a running timer is left alone";
    familyDocument().resetAutoSave();
    EXPECT_EQ(clock.last->intervalMs(), 60 * 1000);
    familyDocument().disableAutoSave();
    EXPECT_FALSE(clock.last->isActive());
}

TEST_F(MyDocumentAutoSaveTest, FiringsSaveAskOrWait)
{
    // questions counts the confirmations asked at the firing; editedRowsInPackage is 1 when the
    // firing saved and 0 when it did not.
    struct Case {
        const char *name;
        bool confirm;
        bool edited;
        bool modal;
        std::optional<KLAlertButton> answer;
        int questions;
        int editedRowsInPackage;
    };
    const Case cases[] = {
        { "no confirmation: saved", false, true, false, std::nullopt, 0, 1 },
        { "not edited: nothing", false, false, false, std::nullopt, 0, 0 },
        { "confirmed", true, true, false, KLAlertButton::Default, 1, 1 },
        { "refused", true, true, false, KLAlertButton::Alternate, 1, 0 },
        { "under a fake-modal window", false, true, true, std::nullopt, 0, 0 },
    };
    QObject modal;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        defaults.setBool(c.confirm, QStringLiteral("KLPrefsAutoSaveConfirmate"));
        if (c.edited)
            edit();
        familyDocument().enableAutoSave();
        KLFakeDocumentTimer *timer = clock.last;
        ASSERT_TRUE(timer);
        // Noted after the timer's first start, so a higher number at the end can only come from
        // the firing.
        const int starts = timer->starts;
        if (c.answer)
            alerts.answer(*c.answer);
        alerts.requests.clear();
        // The window comes up just before the firing, once the edit is made, and goes away right
        // after it so that the next restart() begins without it.
        if (c.modal)
            KLFauxModal::setModalWindow(&modal);
        timer->fire();
        KLFauxModal::setModalWindow(nullptr);
        EXPECT_EQ(alerts.requests.size(), c.questions);
        EXPECT_EQ(editedInPackage(), c.editedRowsInPackage);
        // Holds for every row, also when nothing was saved: a refused or skipped firing must not
        // end auto-saving for the document.
        EXPECT_TRUE(timer->isActive());
        EXPECT_GT(timer->starts, starts) << "the period starts again";
    }
}

TEST_F(MyDocumentAutoSaveTest, OffMeansNothingIsSaved)
{
    defaults.setBool(false, QStringLiteral("KLPrefsAutoSaveActivate"));
    edit();
    familyDocument().enableAutoSave();
    // With the setting off there is still a timer and it still fires. The firing saves nothing
    // although the document is edited, and the timer goes on.
    clock.last->fire();
    EXPECT_EQ(editedInPackage(), 0);
    EXPECT_TRUE(clock.last->isActive());
}

TEST_F(MyDocumentCloseTest, TheWindowIsBuiltBehindTheOverlayThenAutoSaveRuns)
{
    // Both fakes have to exist before the window is loaded, since that is when the document asks
    // for its window and later for its timer.
    KLFakeClock clock;
    KLFakeWindowFactory factory;
    familyDocument().windowControllerDidLoadNib();
    ASSERT_TRUE(factory.last);
    KLFakeDocumentWindow &window = *factory.last;
    // Loading only shows a transparent window with the overlay. The building waits until the
    // window reports that the overlay is visible.
    EXPECT_FALSE(familyDocument().mainWindowBuilt());
    EXPECT_EQ(window.events,
        (QStringList { "title Famille", "transparent", "show",
            "overlay " + KLStringCat::localizedStringForKey("KLLOC_OUVERTURE_FICHIER") + " animated" }));
    ASSERT_TRUE(window.overlayShown);
    // Plays the end of the overlay's animation by calling the document's callback by hand.
    window.overlayShown();
    EXPECT_TRUE(familyDocument().mainWindowBuilt());
    // Skips the four events checked above. Building comes before the window turns opaque and the
    // overlay goes.
    EXPECT_EQ(window.events.mid(4), (QStringList { "build", "opaque", "overlay hidden" }));
    ASSERT_TRUE(clock.last);
    EXPECT_TRUE(clock.last->isActive());
    familyDocument().windowControllerDidLoadNib();
    // Four events while loading and three while building make 7.
    EXPECT_EQ(window.events.size(), 7) << "a second load does nothing";

    // The close button: an unedited document closes and tears down.
    window.close();
    EXPECT_TRUE(familyDocument().closeDoc());
    // The teardown has to stop the timer too, or it would fire for a closed document.
    EXPECT_FALSE(clock.last->isActive());
}

TEST_F(MyDocumentCloseTest, AHiddenDocumentIsBuiltAtOnceWithoutOverlay)
{
    KLFakeClock clock;
    KLFakeWindowFactory factory;
    // Must be set before loading: a hidden document shows no overlay whose callback could start
    // the building, so it builds within the call.
    familyDocument().setHiddenMainWindow(true);
    familyDocument().windowControllerDidLoadNib();
    EXPECT_TRUE(familyDocument().mainWindowBuilt());
    EXPECT_TRUE(factory.last->events.filter("overlay K").isEmpty());
    EXPECT_TRUE(factory.last->events.contains("build"));
}

TEST_F(MyDocumentCloseTest, ACloseAnsweredLaterClosesTheWindowOnYes)
{
    KLFakeWindowFactory factory;
    familyDocument().setHiddenMainWindow(true);
    familyDocument().windowControllerDidLoadNib();
    // Opening saved the event sort keys in the application's language.
    saved = klSnapshot(package);
    edit();
    // An alert service that keeps the question open until the test answers.
    struct HeldAlerts : KLAlertService {
        // Takes the place of the current alert service and remembers it; the destructor puts it
        // back, so the fixture's service is in charge again at teardown.
        HeldAlerts() { previous = KLAlertService::setCurrent(this); }
        ~HeldAlerts() override { KLAlertService::setCurrent(previous); }
        void openAlert(const KLAlertRequest &, KLAlertCompletion completion) override
        {
            // Keeps the completion instead of calling it, which leaves the question open after
            // openAlert returns.
            pending = std::move(completion);
        }
        KLAlertCompletion pending;
        KLAlertService *previous;
    } held;
    // False means "not now" here: the question is open and has no answer yet.
    EXPECT_FALSE(familyDocument().windowShouldClose());
    ASSERT_TRUE(held.pending);
    // A second attempt during the open question is refused without opening another alert, and the
    // count stays at 1.
    EXPECT_FALSE(familyDocument().windowShouldClose()) << "one question at a time";
    EXPECT_EQ(KLAlertService::openAlertCount(), 1);
    // "No" allows the close. The document then closes its window by itself, since the earlier
    // attempt was already turned down.
    held.pending(KLAlertButton::Alternate);
    EXPECT_EQ(KLAlertService::openAlertCount(), 0);
    EXPECT_TRUE(familyDocument().closeDoc()) << "the window was closed again";
    EXPECT_TRUE(factory.last->events.contains("close"));
    EXPECT_EQ(klSnapshot(package), saved);
}

TEST_F(MyDocumentCloseTest, ACloseButtonAsksALittleLater)
{
    std::optional<bool> answer;
    // With true as second argument the answer is put off to the event loop, even for an unedited
    // document that needs no question.
    familyDocument().canCloseDocument([&](bool may) { answer = may; }, true);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(klWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(MyDocumentCloseTest, PendingEditingThatCannotEndStopsEverySaveAndClose)
{
    KLFakeWindowFactory factory;
    familyDocument().setHiddenMainWindow(true);
    familyDocument().windowControllerDidLoadNib();
    edit();
    // The window now refuses to end the editing in progress. Saving, saving under another name and
    // closing must all stop there, before any panel or alert.
    factory.last->refusesLeave = true;
    KLScriptedFileChooser chooser;
    EXPECT_FALSE(familyDocument().saveDocument());
    EXPECT_FALSE(familyDocument().saveDocumentAs());
    EXPECT_TRUE(chooser.requests.isEmpty()) << "no save panel";
    EXPECT_FALSE(familyDocument().windowShouldClose());
    bool answered = false;
    familyDocument().canCloseDocument([&](bool) { answered = true; });
    // The callback is not called at all, not even with false, so a caller cannot count on an
    // answer in this case.
    EXPECT_FALSE(answered);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(factory.last->events.contains("front"));
    EXPECT_EQ(editedInPackage(), 0);
}

TEST_F(MyDocumentCloseTest, TheDevelopmentButtonsRevealTheWorkingCopyAndCountARebuild)
{
    KLScriptedDesktopServices desktop;
    familyDocument().revealTmpDB();
    EXPECT_EQ(desktop.revealedPaths, QStringList { familyDocument().workingCopyPath() });
    familyDocument().test();
    // The document was unedited, so the rebuild alone brings the count from 0 to 1.
    EXPECT_EQ(familyDocument().checkEdited(), 1);
}

TEST_F(MyDocumentCloseTest, ANameSharedWithARecentFileShowsItsFolder)
{
    KLAppControllerServices services;
    KLAppController controller(services, KLUserDefaults::standardUserDefaults());
    // Starts from an empty list of recent files, because the display name depends on what the list
    // holds.
    controller.documents().clearRecentDocuments();
    EXPECT_EQ(familyDocument().displayName(), QStringLiteral("Famille"));
    controller.documents().noteNewRecentDocumentURL(url(package));
    EXPECT_EQ(familyDocument().displayName(), QStringLiteral("Famille")) << "its own entry";
    // Same name in another folder: the title now adds the folder that contains this document's
    // package. Its own entry, noted before, did not count as a namesake.
    controller.documents().noteNewRecentDocumentURL(
        url(root.filePath(QStringLiteral("elsewhere/Famille.kmw"))));
    EXPECT_EQ(
        familyDocument().displayName(), QStringLiteral("Famille - ") + QFileInfo(root.path()).fileName());
    controller.documents().clearRecentDocuments();
}

} // namespace
