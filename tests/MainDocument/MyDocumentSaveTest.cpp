/*
 * Runs the document's save, save-as and media copy on packages on disk, and judges them by folder
 * snapshots, database dumps and the edited count. The fixtures build on one another: a base with
 * an open document and optional media folders, then one with a destination for direct media copies
 * and one with a pedigree large enough to be still numbering when a save starts. File choosers,
 * alerts and free space are scripted, and copy failures are forced through a hook of KLFileCopy.
 * That hook outlives the call that sets it, so it has to be cleared again. Rows are seeded
 * straight into the database, after which tests that need something to save mark the document as
 * changed.
 */
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"

#include "KLDocumentFakes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace
{

// Ends the test program when the guarded call never comes back, so that a
// deadlock fails the test instead of hanging it.
class HangGuard
{
public:
    // The text is kept as a bare pointer and read by the watching thread, so it must outlive the
    // guard; the names passed here are string literals.
    explicit HangGuard(const char *what)
        : m_watch([this, what] {
            std::unique_lock lock(m_mutex);
            // The wait gives up the mutex while it sleeps and checks m_done again at each wake-up,
            // so a spurious one does no harm. It returns false only when two minutes have gone by
            // with m_done still unset.
            if (!m_ended.wait_for(lock, std::chrono::minutes(2), [this] { return m_done; })) {
                std::fprintf(stderr, "%s never came back: deadlock\n", what);
                // Leaves without running destructors or exit handlers, which could themselves
                // block on the locks of the stuck call.
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard lock(m_mutex);
            // Set under the mutex, so that the change cannot slip in between the watcher's test of
            // m_done and its going to sleep, which would lose the notification.
            m_done = true;
        }
        m_ended.notify_all();
        // The thread uses the members of this object, so it has to end before they go; destroying
        // a thread that is still joinable would also terminate the program.
        m_watch.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    // Declared last on purpose: members are built in the order of declaration, and the thread
    // starts at once and uses the mutex, the condition and the flag above.
    std::thread m_watch;
};

class MyDocumentSaveTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        package = familyDocument().packagePath();
        media = package + QStringLiteral("/Media");
        outside = root.filePath(QStringLiteral("outside"));
    }
    void TearDown() override
    {
        // Clears the hook even when a failed ASSERT left the test before its own reset, so that it
        // cannot make copies fail in the next test.
        KLFileCopy::setBeforeRenameHook({});
        KLShippedFamilyFileFixture::TearDown();
    }

    // Media 1 (a.jpg) and 3 (b.jpg) are in the database; the media folder
    // holds their folders, that of a deleted media 2, and what is no media
    // folder at all.
    void makeMediaFolder()
    {
        // Media 2 gets no row, which makes its folder "#2" the one a save has to remove.
        seed(QStringLiteral("INSERT INTO Medias (CodeID, FileName) VALUES (1, 'a.jpg'), (3, 'b.jpg');"));
        // "#12abc", "#12.old" and "#" are near misses: they begin like a media folder but are not
        // a "#" followed by digits alone. Media 1 has a second file besides the one its row names,
        // and the only file of media 3 does not bear the name in its row.
        for (const char *file : { "#1/a.jpg", "#1/old.jpg", "#2/c.jpg", "#3/misnamed.jpg", "#12abc/x.jpg",
                 "#12.old/y.jpg", "#/z.jpg", "notes.txt" }) {
            const QString path = media + QLatin1Char('/') + QString::fromUtf8(file);
            QDir().mkpath(QFileInfo(path).path());
            writeFile(path, QByteArray("bytes of ") + file);
        }
        QDir().mkpath(outside);
        writeFile(outside + QStringLiteral("/kept.jpg"), "outside");
        // A link named as the folder of a deleted media leads out of the package.
        ASSERT_TRUE(QFile::link(outside, media + QStringLiteral("/#9")));
        // Leaves the document edited, so that a save has work to do; a test that wants an unedited
        // document must clear the count after this call.
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    }

    // A package beside the document's holding a family file of its own and
    // media folders: "#1" (a number the document's media use too), "#5" and
    // what is no media folder.
    QString makeOtherPackage()
    {
        const QString other = makeFamilyPackage(QStringLiteral("Autre"));
        for (const char *file : { "#1/x.jpg", "#5/y.jpg", "notes.txt" }) {
            const QString path = other + QStringLiteral("/Media/") + QString::fromUtf8(file);
            QDir().mkpath(QFileInfo(path).path());
            // The prefix differs from the "bytes of " used for the document's own files, so a
            // snapshot tells whose file lies at a path both packages use.
            writeFile(path, QByteArray("other ") + file);
        }
        return other;
    }

    // Taken once in SetUp. After a save-as has moved the document, this is still the path of the
    // former package, which the tests compare with packagePath().
    QString package;
    QString media;
    QString outside;
};

// A pedigree of 4095 persons: person n has the father 2n and the mother
// 2n + 1 up to the twelfth generation, so that each person's Sosa number
// from person 1 is his own identifier.
constexpr int pedigreeSize = 4095;

// Adds enough persons for a numbering to be still running when a save begins. Its SetUp can be
// called again in the middle of a test, after TearDown, to start from a fresh family file.
class MyDocumentSaveDuringNumberingTest : public MyDocumentSaveTest
{
protected:
    void SetUp() override
    {
        MyDocumentSaveTest::SetUp();
        // The recursion stops at 4095, that is 2^12 - 1, twelve full generations. Person 2047 is
        // the last with parents, 4094 and 4095; for 2048 the test 4096 < 4095 fails and the CASE
        // without ELSE gives NULL. The mother shares the father's condition, as 2i < 4095 implies
        // 2i + 1 <= 4095. The single arg() fills every %1.
        seed(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO Individus (CodeID, CodeNom, CodePere, CodeMere) SELECT i, 0, "
                            "CASE WHEN 2 * i < %1 THEN 2 * i END, CASE WHEN 2 * i < %1 THEN 2 * i + 1 END "
                            "FROM n; UPDATE Preferences SET NextID = 10000;")
                 .arg(pedigreeSize));
        familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    }
    // Whether the database holds every person and the numbering of person 1.
    static void expectNumbered(const Database &db)
    {
        EXPECT_EQ(
            scalar(db, QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID <= %1").arg(pedigreeSize)),
            QString::number(pedigreeSize));
        EXPECT_EQ(scalar(db, QStringLiteral("SELECT Num1Sosa FROM Preferences")), QStringLiteral("1"));
        // Counts the whole table without a condition, so a stray or doubled row would show up as
        // well as a missing one.
        EXPECT_EQ(
            scalar(db, QStringLiteral("SELECT COUNT(*) FROM NumerosSosa")), QString::number(pedigreeSize));
        // Starting from person 1, the father of n is numbered 2n and the mother 2n + 1, just as
        // the identifiers were dealt out, so the two columns must agree. Nobody is reached by two
        // lines, hence Multiple = 0 throughout.
        EXPECT_EQ(scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM NumerosSosa WHERE SosaNum = CodeIndi AND "
                                     "CodeDeCujus = 1 AND Multiple = 0")),
            QString::number(pedigreeSize));
    }
    static void expectNumberedFile(const QString &path)
    {
        // Opens the written file on a connection of its own, read-only, so that the check sees
        // what reached the disk and not the document's working copy.
        auto db = KLDatabase::databaseWithPath(path);
        ASSERT_TRUE(db->openReadOnly());
        expectNumbered(db);
        db->close();
    }
};

TEST_F(MyDocumentSaveTest, UneditedDocumentLeavesThePackageByteForByte)
{
    makeMediaFolder();
    // Undoes the change counted by makeMediaFolder. The folder still holds "#2" and "#1/old.jpg",
    // which a real save would prune, so an equal snapshot also shows that no pruning took place.
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Cleared);
    const auto before = klSnapshot(package);
    EXPECT_FALSE(familyDocument().saveDocument());
    EXPECT_EQ(klSnapshot(package), before);
}

TEST_F(MyDocumentSaveTest, SavePrunesOnlyWhatNoMediaOwns)
{
    makeMediaFolder();
    ASSERT_TRUE(familyDocument().saveDocument());
    EXPECT_EQ(familyDocument().checkEdited(), 0);
    // Folders are listed with a closing slash. "#9" has none and nothing beneath it, since the
    // snapshot takes the link as an entry and does not go through it.
    QStringList expected { "#1/", "#1/a.jpg", // the extra file of media 1 is gone
        "#12.old/", "#12.old/y.jpg", "#12abc/", "#12abc/x.jpg", "#/", "#/z.jpg", // no media folders
        "#3/", "#3/misnamed.jpg", // a single file stays, whatever its name
        "#9", // a link is never followed nor removed
        "notes.txt" };
    expected.sort();
    EXPECT_EQ(klSnapshot(media).keys(), expected) << "the folder of deleted media 2 goes, nothing else";
    // Pruning through the link "#9" would have deleted this file outside the package.
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/kept.jpg")));
}

TEST_F(MyDocumentSaveTest, FailedCopyKeepsEveryMediaFolderAndTheChanges)
{
    makeMediaFolder();
    const auto before = klSnapshot(package);
    // A hook that answers false makes the file copy fail before the new file takes its place. The
    // equal snapshot then proves that the folders are not pruned ahead of a database copy that
    // fails: "#2" must still be there.
    KLFileCopy::setBeforeRenameHook([] { return false; });
    EXPECT_FALSE(familyDocument().saveDocument());
    KLFileCopy::setBeforeRenameHook({});
    EXPECT_EQ(klSnapshot(package), before);
    EXPECT_NE(familyDocument().checkEdited(), 0) << "the changes are still to be saved";
}

TEST_F(MyDocumentSaveTest, SaveAsRefusedForLackOfSpaceWritesNothing)
{
    const QString target = root.filePath(QStringLiteral("Other.kmw"));
    KLScriptedFileChooser chooser;
    chooser.answer(target);
    // One byte less than the size of the document's folder plus the spare room, which is the
    // largest amount that must still be refused.
    KLFakeFreeSpace space(familyDocument().folderSize() + MyDocument::saveAsSpareBytes - 1);
    EXPECT_FALSE(familyDocument().saveDocumentAs());
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].informativeText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE_FREESIZE")));
    EXPECT_EQ(familyDocument().packagePath(), package);
}

TEST_F(MyDocumentSaveTest, SaveAsCancelledWritesNothing)
{
    KLScriptedFileChooser chooser; // no answer: a cancel
    // Takes in the whole test folder and not just the package, so that a file or folder left
    // beside it would be noticed too.
    const auto before = klSnapshot(root.path());
    EXPECT_FALSE(familyDocument().saveDocumentAs());
    EXPECT_EQ(klSnapshot(root.path()), before);
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].mode, KLFileChooserRequest::Mode::SaveFile);
    EXPECT_EQ(chooser.requests[0].directory, QFileInfo(package).absolutePath());
}

TEST_F(MyDocumentSaveTest, SaveAsNewNameMovesTheDocumentAndLeavesTheOldPackageAsSaved)
{
    makeMediaFolder();
    // Saving first prunes the media folder and gives the state the old package must keep. The
    // person added next is in the working copy only, so the old package would differ if the
    // save-as wrote to it.
    ASSERT_TRUE(familyDocument().saveDocument());
    const auto saved = klSnapshot(package);
    seed(QStringLiteral("INSERT INTO Individus (CodeNom) VALUES (778);"));
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    const QString oldWorking = familyDocument().workingCopyPath();

    KLScriptedFileChooser chooser;
    chooser.answer(root.filePath(QStringLiteral("Nouveau"))); // the extension is added
    // 2^40 bytes, far more than these small packages need, so that the space check does not
    // interfere.
    KLFakeFreeSpace space(quint64(1) << 40);
    ASSERT_TRUE(familyDocument().saveDocumentAs());

    const QString target = root.filePath(QStringLiteral("Nouveau.kmw"));
    EXPECT_EQ(familyDocument().packagePath(), target);
    EXPECT_EQ(familyDocument().displayName(), QStringLiteral("Nouveau"));
    EXPECT_EQ(familyDocument().checkEdited(), 0);
    // The document now works on a new working copy that belongs to the new package, and the former
    // one must not stay behind on disk.
    EXPECT_NE(familyDocument().workingCopyPath(), oldWorking);
    EXPECT_FALSE(QFile::exists(oldWorking));
    const QString newDatabase = target + QStringLiteral("/Nouveau.kinloom");
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeNom = 778")),
        QStringLiteral("1"));
    // The new package holds the change and the media folders.
    EXPECT_EQ(dumpFile(newDatabase), dump(familyConnection()));
    const auto copied = klSnapshot(target + QStringLiteral("/Media"));
    EXPECT_TRUE(copied.contains("#1/a.jpg"));
    EXPECT_TRUE(copied.contains("#3/misnamed.jpg"));
    EXPECT_FALSE(copied.contains("notes.txt")) << "only media folders are copied";
    EXPECT_FALSE(copied.contains("#9")) << "links are not copied";
    EXPECT_EQ(klSnapshot(package), saved) << "the old package stays as it was saved";
}

TEST_F(MyDocumentSaveTest, SaveAsOntoItsOwnPackageKeepsItsMedia)
{
    makeMediaFolder();
    ASSERT_TRUE(familyDocument().saveDocument());
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    KLScriptedFileChooser chooser;
    // Source and destination are the same folder here. A copy that emptied the destination before
    // reading the source would lose the media for good.
    chooser.answer(package);
    KLFakeFreeSpace space(quint64(1) << 40);
    ASSERT_TRUE(familyDocument().saveDocumentAs());
    EXPECT_EQ(familyDocument().packagePath(), package);
    EXPECT_TRUE(QFile::exists(media + QStringLiteral("/#1/a.jpg")));
    EXPECT_TRUE(QFile::exists(media + QStringLiteral("/#3/misnamed.jpg")));
    EXPECT_EQ(familyDocument().checkEdited(), 0);
}

TEST_F(MyDocumentSaveTest, FailedSaveAsCopyRemovesTheNewPackageAndStays)
{
    makeMediaFolder();
    ASSERT_TRUE(familyDocument().saveDocument());
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    const auto saved = klSnapshot(package);
    const QString target = root.filePath(QStringLiteral("Other.kmw"));
    KLScriptedFileChooser chooser;
    chooser.answer(target);
    KLFakeFreeSpace space(quint64(1) << 40);
    // The same forced failure as for a plain save, but now with a new package begun at the target,
    // which has to be taken away again while the document keeps its old path and its unsaved
    // changes.
    KLFileCopy::setBeforeRenameHook([] { return false; });
    EXPECT_FALSE(familyDocument().saveDocumentAs());
    KLFileCopy::setBeforeRenameHook({});
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(familyDocument().packagePath(), package);
    EXPECT_NE(familyDocument().checkEdited(), 0);
    EXPECT_EQ(klSnapshot(package), saved);
    EXPECT_TRUE(familyConnection()) << "the document still works on its working copy";
}

// Counts the steps of a report and cancels it at the step asked for.
class CancellingProgress : public KLProgressMonitor
{
public:
    // -1 matches no count of steps done, so a report left at its default runs to the end.
    qint64 cancelAt = -1;
    int steps = 0;
    int timerTicksSeenAtEnd = 0;
    std::function<int()> ticks;

protected:
    void didStep() override
    {
        ++steps;
        // The cancel comes from within the copy's own step report, as if the user had pressed the
        // button just after that file.
        if (stepsDone() == cancelAt)
            cancel();
    }
    void didEnd() override
    {
        // Read when the report ends, before the copy returns to the test, so that timer events
        // delivered afterwards are not counted.
        if (ticks)
            timerTicksSeenAtEnd = ticks();
    }
};

// Four media folders of five files each, and a destination package whose
// folder "#2" holds a good file of its own.
class MyDocumentMediaCopyTest : public MyDocumentSaveTest
{
protected:
    void SetUp() override
    {
        MyDocumentSaveTest::SetUp();
        for (int folder = 1; folder <= 4; ++folder) {
            for (int file = 0; file < 5; ++file) {
                // No rows are added for these media: the copy is expected to go by the folders it
                // finds. The content is folder * 10 + file, so "#3/f4.jpg" holds "picture 34".
                const QString path = media + QStringLiteral("/#%1/f%2.jpg").arg(folder).arg(file);
                QDir().mkpath(QFileInfo(path).path());
                writeFile(path, QByteArray("picture ") + QByteArray::number(folder * 10 + file));
            }
        }
        target = root.filePath(QStringLiteral("Other.kmw"));
        QDir().mkpath(target + QStringLiteral("/Media/#2"));
        writeFile(target + QStringLiteral("/Media/#2/good.jpg"), "good");
    }
    bool copy(KLProgressMonitor &progress)
    {
        // Both URLs name the packages, not their Media folders.
        return familyDocument().copyFolderMediaFromURL(
            QUrl::fromLocalFile(package), QUrl::fromLocalFile(target), &progress);
    }
    QString target;
};

TEST_F(MyDocumentMediaCopyTest, EachFileIsAStepAndTheFoldersReplaceTheirNamesakes)
{
    CancellingProgress progress;
    ASSERT_TRUE(copy(progress));
    // Four folders of five files: the total counts files, and neither folders nor the swap of a
    // folder add a step.
    EXPECT_EQ(progress.totalSteps(), 20);
    EXPECT_EQ(progress.steps, 20);
    EXPECT_FALSE(progress.isRunning());
    const auto copied = klSnapshot(target + QStringLiteral("/Media"));
    EXPECT_EQ(copied.value("#3/f4.jpg"), QByteArray("picture 34"));
    EXPECT_FALSE(copied.contains("#2/good.jpg")) << "a folder of the same name is replaced";
    // A name starting with a dot at the top of the media folder would be an intermediate copy that
    // was not cleared away.
    for (auto it = copied.keyBegin(); it != copied.keyEnd(); ++it)
        EXPECT_FALSE(it->startsWith(QLatin1Char('.'))) << it->toStdString() << " left behind";
}

// A cancel in the middle leaves the destination as it was (its good file
// too) and the source untouched, with no copy left behind.
TEST_F(MyDocumentMediaCopyTest, ACancelLeavesTheDestinationAsItWas)
{
    const auto source = klSnapshot(media);
    const auto before = klSnapshot(target);
    // With five files to a folder, a cancel at 1 falls at the very start, and one at 7 comes when
    // more than a folder's worth is copied. At 20 every file has been copied, and even then
    // nothing of it may show in the destination.
    for (const qint64 at : { 1, 7, 20 }) {
        SCOPED_TRACE(at);
        CancellingProgress progress;
        progress.cancelAt = at;
        EXPECT_FALSE(copy(progress));
        EXPECT_TRUE(progress.isCancelled());
        // Once cancelled, no further file may be reported as done.
        EXPECT_LE(progress.steps, at);
        EXPECT_EQ(klSnapshot(target), before);
        EXPECT_EQ(klSnapshot(media), source);
    }
}

// On the GUI thread the copy lets the events through: a timer fires while
// slow files are being copied.
TEST_F(MyDocumentMediaCopyTest, EventsGoOnDuringACopyOnTheGuiThread)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // With an interval of zero the timer fires whenever events are processed, so a single pumping
    // during the copy is enough to be seen.
    timer.start(0);
    // Each file takes a while: the copy outlasts the pumping interval.
    KLFileCopy::setBeforeRenameHook([] {
        QElapsedTimer slow;
        slow.start();
        // Spins without running an event loop, so the ticks can only come from the copy's own
        // pumping. Twenty files at 15 ms make at least 300 ms in all.
        while (slow.elapsed() < 15) { }
        return true;
    });
    CancellingProgress progress;
    progress.ticks = [&ticks] { return ticks; };
    ASSERT_TRUE(copy(progress));
    EXPECT_GT(progress.timerTicksSeenAtEnd, 0);
}

TEST_F(MyDocumentSaveTest, PathsInsideThePackageAreFoundByTheirCanonicalPath)
{
    // The name starts with the full package path followed by "2", so a bare comparison of prefixes
    // would wrongly take this neighbour for a part of the package.
    const QString sibling = package + QStringLiteral("2/Media/#4/a.jpg");
    EXPECT_FALSE(familyDocument().isPathInPackage(sibling));
    // Nothing exists at this path in the test, so a file that is not there yet has to be
    // recognised as well.
    EXPECT_TRUE(familyDocument().isPathInPackage(package + QStringLiteral("/Media/#4/a.jpg")));
    const QString link = root.filePath(QStringLiteral("alias.kmw"));
    ASSERT_TRUE(QFile::link(package, link));
    EXPECT_TRUE(familyDocument().isPathInPackage(link + QStringLiteral("/Media/#4/a.jpg")));
}

// Every save started while a numbering runs waits for it without holding
// the document lock that the numbering needs to write its rows: the save
// ends, and the file it writes holds the numbers.
TEST_F(MyDocumentSaveDuringNumberingTest, ASaveWaitsForTheNumberingAndWritesItsNumbers)
{
    // One way of saving: save runs it and tells whether it succeeded, written gives the file to
    // inspect. Both are functions because the paths are only known once the case's own document is
    // open.
    struct Case {
        const char *name;
        std::function<bool()> save;
        // The database the save writes.
        std::function<QString()> written;
    };
    const auto ownDatabase = [this] { return familyDocument().databasePath(); };
    const Case cases[] = {
        { "save", [this] { return familyDocument().saveDocument(); }, ownDatabase },
        { "auto-save",
            [this] {
                // The fake clock has to be in place before auto-save is enabled, so that
                // clock.last is the timer that call sets up; firing it runs the auto-save at once.
                KLFakeClock clock;
                KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
                // The defaults are shared by the whole program, so the former values are kept and
                // put back. Confirmation is switched off to let the save go ahead without a
                // question.
                const bool active = defaults.boolForKey(QStringLiteral("KLPrefsAutoSaveActivate"));
                const bool confirm = defaults.boolForKey(QStringLiteral("KLPrefsAutoSaveConfirmate"));
                defaults.setBool(true, QStringLiteral("KLPrefsAutoSaveActivate"));
                defaults.setBool(false, QStringLiteral("KLPrefsAutoSaveConfirmate"));
                familyDocument().enableAutoSave();
                clock.last->fire();
                familyDocument().disableAutoSave();
                defaults.setBool(active, QStringLiteral("KLPrefsAutoSaveActivate"));
                defaults.setBool(confirm, QStringLiteral("KLPrefsAutoSaveConfirmate"));
                // Firing the timer gives no result, so success is read from the document: after a
                // save it has no changes left.
                return !familyDocument().isDocumentEdited();
            },
            ownDatabase },
        { "save as",
            [this] {
                KLScriptedFileChooser chooser;
                chooser.answer(root.filePath(QStringLiteral("Copie.kmw")));
                KLFakeFreeSpace space(quint64(1) << 40);
                return familyDocument().saveDocumentAs();
            },
            [this] { return root.filePath(QStringLiteral("Copie.kmw/Copie.kinloom")); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp for the first case, so only the later ones need a new
        // file.
        if (&c != &cases[0]) {
            // A fresh family file for each case.
            TearDown();
            // The package is still on disk after TearDown and has to go before SetUp creates its
            // family file again. The member still holds the old path at this point.
            QDir(package).removeRecursively();
            SetUp();
        }
        familyDocument().calculSosaWithDeCujusID(1);
        // If the numbering had already ended, the save would have nothing to wait for and the case
        // would pass without testing anything.
        ASSERT_TRUE(familyDocument().sosaMaker()->isCalculSosaRunning());
        bool saved = false;
        {
            // The inner block ends the guard as soon as the save returns, so the checks that
            // follow do not count towards its two minutes.
            HangGuard guard(c.name);
            saved = c.save();
        }
        ASSERT_TRUE(saved);
        EXPECT_FALSE(familyDocument().sosaMaker()->isCalculSosaRunning());
        EXPECT_FALSE(familyDocument().sosaMaker()->lastError().isError());
        EXPECT_EQ(familyDocument().checkEdited(), 0);
        // The saved file and the live connection are both checked: the numbers must have been
        // written before the copy was taken, not just have reached the working copy afterwards.
        expectNumberedFile(c.written());
        expectNumbered(familyConnection());
    }
}

// A package already at the chosen path is replaced only once the user
// agrees: Cancel leaves it byte for byte, Replace gives it this family
// file's database and media folders.
TEST_F(MyDocumentSaveTest, SaveAsOntoAnExistingPackageAsksFirst)
{
    makeMediaFolder();
    // Saves before adding person 778, so that ownSaved is a clean state without that person;
    // comparing with it at the end shows that the save-as left the former package alone.
    ASSERT_TRUE(familyDocument().saveDocument());
    seed(QStringLiteral("INSERT INTO Individus (CodeNom) VALUES (778);"));
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    const auto ownSaved = klSnapshot(package);
    const QString other = makeOtherPackage();
    const auto before = klSnapshot(other);
    KLScriptedFileChooser chooser;
    KLFakeFreeSpace space(quint64(1) << 40);

    chooser.answer(other);
    // The alternate button stands for Cancel and the default one for Replace. The two rounds use
    // the same document and target, so the refusal must also leave it possible to try again.
    alerts.answer(KLAlertButton::Alternate);
    EXPECT_FALSE(familyDocument().saveDocumentAs());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Warning);
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Autre.kmw")));
    EXPECT_EQ(alerts.requests[0].defaultButton,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER")));
    EXPECT_EQ(klSnapshot(other), before) << "Cancel leaves the package byte for byte";
    EXPECT_EQ(familyDocument().packagePath(), package);
    EXPECT_NE(familyDocument().checkEdited(), 0);

    chooser.answer(other);
    alerts.answer(KLAlertButton::Default);
    ASSERT_TRUE(familyDocument().saveDocumentAs());
    // One more than after the first round: the refusal is not remembered, and the second attempt
    // asks exactly once.
    EXPECT_EQ(alerts.requests.size(), 2);
    EXPECT_EQ(familyDocument().packagePath(), other);
    EXPECT_EQ(familyDocument().checkEdited(), 0);
    EXPECT_EQ(dumpFile(other + QStringLiteral("/Autre.kinloom")), dump(familyConnection()));
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeNom = 778")),
        QStringLiteral("1"));
    const auto replaced = klSnapshot(other + QStringLiteral("/Media"));
    // Both packages have a folder "#1". The document's bytes must be there and the other's x.jpg
    // must not, so the folder is replaced and not merged. "#5" has no counterpart in the document
    // and goes all the same.
    EXPECT_EQ(replaced.value(QStringLiteral("#1/a.jpg")), QByteArray("bytes of #1/a.jpg"));
    EXPECT_FALSE(replaced.contains(QStringLiteral("#1/x.jpg"))) << "the replaced file's media go";
    EXPECT_FALSE(replaced.contains(QStringLiteral("#5/y.jpg")));
    EXPECT_TRUE(replaced.contains(QStringLiteral("#3/misnamed.jpg")));
    EXPECT_TRUE(replaced.contains(QStringLiteral("notes.txt"))) << "what is no media folder stays";
    EXPECT_EQ(klSnapshot(package), ownSaved) << "the document's former package stays as it was saved";
}

// A package that another document or process works on is never replaced:
// the already-open alert, no question, and the package as it was.
TEST_F(MyDocumentSaveTest, SaveAsOntoAPackageOpenElsewhereIsRefused)
{
    // The document needs an unsaved change, or the check at the end of each case that its changes
    // are still pending would mean nothing.
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    struct Held {
        QString package;
        // The pointer to void lets one field hold a document or a lock alike; a shared_ptr keeps
        // the deleter of the type it was made from, so dropping it destroys the right object.
        std::shared_ptr<void> holder; // lets the package go when dropped
    };
    struct Case {
        const char *name;
        std::function<Held()> hold;
    };
    const Case cases[] = {
        { "open in this process",
            [this] {
                auto document = std::make_shared<MyDocument>();
                const QString open = packagePath(QStringLiteral("Ouvert"));
                EXPECT_TRUE(document->createFamilyFile(url(open)));
                return Held { open, document };
            } },
        { "working copy held by another owner",
            [this] {
                const QString other = makeOtherPackage();
                // Takes the lock on the other package's working copy without opening a document,
                // which is how the package looks when its owner is not a document of this process.
                std::shared_ptr<KLWorkingCopyLock> lock = KLWorkingCopyLock::acquire(
                    KLDatabaseFiler::FileToPrevDatabase(KLVTL_URL::pathDatabaseFromPathFile(other)));
                EXPECT_TRUE(lock);
                return Held { other, lock };
            } },
    };
    KLScriptedFileChooser chooser;
    KLFakeFreeSpace space(quint64(1) << 40);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stays in scope to the end of the round. Were it dropped before the save-as, the package
        // would be free and the refusal would not come.
        const Held held = c.hold();
        const auto before = klSnapshot(held.package);
        // The requests add up over the cases, so the list is emptied for the count of one to hold
        // in each. No answer is scripted either, as a question is not expected.
        alerts.requests.clear();
        chooser.answer(held.package);
        EXPECT_FALSE(familyDocument().saveDocumentAs());
        ASSERT_EQ(alerts.requests.size(), 1) << "no question";
        EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
        EXPECT_EQ(alerts.requests[0].messageText,
            KLFamilyFileAlerts::withArguments(
                KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN")),
                { QFileInfo(held.package).fileName() }));
        EXPECT_EQ(klSnapshot(held.package), before);
        EXPECT_EQ(familyDocument().packagePath(), package);
        EXPECT_NE(familyDocument().checkEdited(), 0);
    }
}

} // namespace
