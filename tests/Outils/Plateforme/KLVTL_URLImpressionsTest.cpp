/*
 * Checks how the folder for printed documents is chosen, remembered and announced, with scripted
 * panels and alerts in place of real ones. A request first looks at a bookmark file holding the
 * path. If that gives no usable folder and asking is allowed, the panel opens, and an accepted
 * folder is written to the bookmark and announced. The bookmark lies outside each test's temporary
 * folder, so the fixture deletes it before each test.
 */
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// A clean start: no remembered prints folder, scripted panels and alerts,
// and a count of the announcements of a new prints folder.
class KLPrintsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this a test could start with the folder chosen by the one before it.
        QFile::remove(bookmark());
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            KLKinloomFolderChanged, nullptr, [this](const KLNotification &) { ++announced; });
    }
    // The observer captures this, and the notification centre outlives the fixture. Left
    // registered, it would count into a destroyed object.
    void TearDown() override { KLNotificationCenter::defaultCenter().removeObserver(m_token); }

    static QString bookmark()
    {
        return KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile()
            + QStringLiteral("/bookmarkDirDocPrint");
    }
    // A missing bookmark reads as empty, so tests that must tell missing from empty check that the
    // file exists instead.
    static QByteArray bookmarkContent()
    {
        QFile f(bookmark());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Builds a path without making the folder, which lets tests name folders that do not exist.
    QString folder(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
    KLScriptedFileChooser chooser;
    KLScriptedAlertService alerts;
    int announced = 0;

private:
    KLNotificationCenter::Token m_token = 0;
};

TEST_F(KLPrintsFolder, WithoutAChoiceAndWithoutAskingThereIsNone)
{
    EXPECT_TRUE(KLVTL_URL::urlDirUserKinloomImpressions(false).isEmpty());
    EXPECT_TRUE(chooser.requests.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(announced, 0);
}

TEST_F(KLPrintsFolder, AChosenFolderIsRememberedAndAnnouncedOnce)
{
    // The user makes a new folder in the panel and chooses it.
    const QString chosen = folder("Impressions généalogie");
    // The folder is made while the panel is open, so it must be checked after the answer arrives,
    // not before.
    chooser.setHandler([&](const KLFileChooserRequest &) {
        QDir().mkpath(chosen);
        return QStringList { chosen };
    });
    EXPECT_EQ(KLVTL_URL::urlDirUserKinloomImpressions(true).toLocalFile(), chosen);
    // The bookmark is the bare path in UTF-8, with no line end, which the accented name puts to
    // the test.
    EXPECT_EQ(bookmarkContent(), chosen.toUtf8());
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].mode, KLFileChooserRequest::Mode::OpenFolder);
    EXPECT_TRUE(chooser.requests[0].canCreateDirectories);
    EXPECT_EQ(chooser.requests[0].title, QStringLiteral("Choose the folder for printed documents"));
    EXPECT_TRUE(chooser.requests[0].directory.isEmpty());

    // Later requests answer it without asking.
    EXPECT_EQ(KLVTL_URL::urlDirUserKinloomImpressions(true).toLocalFile(), chosen);
    EXPECT_EQ(KLVTL_URL::urlDirUserKinloomImpressions(false).toLocalFile(), chosen);
    EXPECT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(announced, 1);
}

// No answer is scripted, which the chooser treats as a cancel. One request shows that a cancel
// ends the loop, whereas an unusable folder opens the panel again.
TEST_F(KLPrintsFolder, ACancelledPanelGivesNothing)
{
    EXPECT_TRUE(KLVTL_URL::urlDirUserKinloomImpressions(true).isEmpty());
    EXPECT_EQ(chooser.requests.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(bookmark()));
    EXPECT_EQ(announced, 0);
}

TEST_F(KLPrintsFolder, ADeletedFolderIsAskedForAgain)
{
    const QString gone = folder("gone");
    QDir().mkpath(gone);
    chooser.answer(gone);
    ASSERT_FALSE(KLVTL_URL::urlDirUserKinloomImpressions(true).isEmpty());
    QDir(gone).removeRecursively();

    // The bookmark still names the deleted folder. The answer must be empty rather than a dead
    // path, and passing false must not open the panel.
    EXPECT_TRUE(KLVTL_URL::urlDirUserKinloomImpressions(false).isEmpty());
    const QString fresh = folder("fresh");
    QDir().mkpath(fresh);
    chooser.answer(fresh);
    EXPECT_EQ(KLVTL_URL::urlDirUserKinloomImpressions(true).toLocalFile(), fresh);
    EXPECT_EQ(bookmarkContent(), fresh.toUtf8());
}

TEST_F(KLPrintsFolder, AnUnusableChoiceShowsTheAlertAndAsksAgain)
{
    const QString good = folder("good");
    QDir().mkpath(good);
    chooser.answer(folder("does-not-exist")); // not writable: refused by the panel loop
    chooser.answer(good);
    // The answers are used in order: the missing folder brings one alert, then the second request
    // gets the good one.
    EXPECT_EQ(KLVTL_URL::urlDirUserKinloomImpressions(true).toLocalFile(), good);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(
        alerts.requests[0].messageText, QStringLiteral("This folder cannot be used for printed documents."));
    EXPECT_EQ(chooser.requests.size(), 2);
}

TEST_F(KLPrintsFolder, AFolderThatCannotBeMadeAsksForAnother)
{
    // A file stands where a parent folder should be.
    QFile blocker(folder("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder cannot be made below a plain file, so the alert appears and the panel follows. With
    // no answer scripted, the result is empty.
    EXPECT_TRUE(KLVTL_URL::_createKinloomFolderAtURL(QUrl::fromLocalFile(folder("blocker/sub"))).isEmpty());
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(chooser.requests.size(), 1); // cancelled

    const QString made = folder("a/b/c");
    // None of the three levels exists beforehand, so missing parents have to be made as well.
    EXPECT_EQ(KLVTL_URL::_createKinloomFolderAtURL(QUrl::fromLocalFile(made)).toLocalFile(), made);
    EXPECT_TRUE(QFileInfo(made).isDir());
}

TEST_F(KLPrintsFolder, ChangingTheFolder)
{
    const QString old = folder("old");
    const QString next = folder("next");
    QDir().mkpath(old);
    QDir().mkpath(next);
    chooser.answer(old);
    ASSERT_FALSE(KLVTL_URL::urlDirUserKinloomImpressions(true).isEmpty());
    // The first choice was itself announced, so the count restarts to cover changes alone.
    announced = 0;

    // A cancelled change keeps the old folder, remembered again, and announces nothing.
    KLVTL_URL::changeDirImpressionByUser();
    EXPECT_EQ(chooser.requests.last().directory, old); // the panel opened in the old folder
    EXPECT_EQ(bookmarkContent(), old.toUtf8());
    EXPECT_EQ(announced, 0);

    chooser.answer(next);
    KLVTL_URL::changeDirImpressionByUser();
    EXPECT_EQ(bookmarkContent(), next.toUtf8());
    EXPECT_EQ(announced, 1);

    // Outside a change the panel opens where it likes.
    QFile::remove(bookmark());
    // No answer is left, so this request is cancelled. It is made for its starting folder, which
    // must not linger from the change above.
    KLVTL_URL::urlDirUserKinloomImpressions(true);
    EXPECT_TRUE(chooser.requests.last().directory.isEmpty());
}

// With no old folder to restore, a cancelled change must not leave even an empty bookmark, hence
// the check on the file itself.
TEST_F(KLPrintsFolder, ChangingWithoutAFolderAndCancellingWritesNothing)
{
    KLVTL_URL::changeDirImpressionByUser();
    EXPECT_FALSE(QFileInfo::exists(bookmark()));
    EXPECT_EQ(announced, 0);
}

} // namespace
