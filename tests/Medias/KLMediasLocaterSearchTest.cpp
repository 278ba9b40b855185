// The relinking of media whose files have moved, on family files made from
// the shipped scripts and files in the test's folder: the rewriting of a
// moved folder, the search in a chosen folder, the counts and the pauses.
#include "Medias/KLMediasLocaterSearch.h"

#include "Database/Requetes/KLRequeteMedias.h"
#include "Medias/KLMissingMediaFixture.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace
{

class KLMediasLocaterSearchTest : public KLMissingMediaFixture
{
protected:
    void SetUp() override
    {
        KLMissingMediaFixture::SetUp();
        KLNotificationCenter::defaultCenter().addObserver(&observer, QStringLiteral("KLDatabaseHasChanged"),
            nullptr, [this](const KLNotification &n) { senders << n.sender; });
    }
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(&observer);
        KLMissingMediaFixture::TearDown();
    }

    QObject observer;
    QList<const void *> senders;
};

TEST(KLMediasLocaterSearchPaths, TrailingComponentsComeOffBothPathsUntilTheyDifferOrRunOut)
{
    struct Case {
        const char *oldPath;
        const char *newPath;
        const char *oldPrefix;
        const char *newPrefix;
        bool rootReached;
    };
    const Case cases[] = {
        { "/Volumes/Disque/Photos/Famille/a.jpg", "/Users/moi/Images/Photos/Famille/a.jpg", "/Volumes/Disque",
            "/Users/moi/Images", false },
        { "/V/PHOTOS/a.jpg", "/U/Photos/a.jpg", "/V", "/U", false },
        // Another name: nothing in common.
        { "/V/a.jpg", "/U/b.jpg", "/V/a.jpg", "/U/b.jpg", false },
        // The whole tree moved below a folder.
        { "/Photos/a.jpg", "/Users/moi/Photos/a.jpg", "/", "/Users/moi", false },
        // The same file again, or in another case: the root is reached.
        { "/A/b.jpg", "/A/b.jpg", "", "", true },
        { "/A/b.jpg", "/a/B.JPG", "", "", true },
    };
    for (const Case &c : cases) {
        const auto prefixes
            = KLMediasLocaterSearch::commonPrefixes(QLatin1String(c.oldPath), QLatin1String(c.newPath));
        EXPECT_EQ(prefixes.oldPrefix, QLatin1String(c.oldPrefix)) << c.oldPath;
        EXPECT_EQ(prefixes.newPrefix, QLatin1String(c.newPrefix)) << c.newPath;
        EXPECT_EQ(prefixes.rootReached, c.rootReached) << c.oldPath;
    }
}

TEST(KLMediasLocaterSearchPaths, FolderTriesGoFromTheWholePathToTheNameAndNeverClimbOut)
{
    EXPECT_EQ(KLMediasLocaterSearch::folderCandidates(QStringLiteral("/X"), QStringLiteral("/A/B/C/d.png")),
        QStringList({ "/X/A/B/C/d.png", "/X/B/C/d.png", "/X/C/d.png", "/X/d.png" }));
    EXPECT_EQ(
        KLMediasLocaterSearch::folderCandidates(QStringLiteral("/X/"), QStringLiteral("/A/../../etc/d.png")),
        QStringList({ "/X/etc/d.png", "/X/d.png" }));
    EXPECT_TRUE(KLMediasLocaterSearch::folderCandidates(QStringLiteral("/X"), QString()).isEmpty());
}

// The folder a.jpg lay in moved with its sub-folders: every missing media
// under the old folder whose file lies at the same place under the new one
// is relinked, and no other.
TEST_F(KLMediasLocaterSearchTest, AMovedFolderRelinksTheMissingMediaThatLieAtTheSamePlaceBelowIt)
{
    const QString oldRoot = at(QStringLiteral("Volumes/Disque"));
    const QString newRoot = at(QStringLiteral("Users/moi/Images"));
    const qint64 a = missingMedia(oldRoot + QStringLiteral("/Photos/Famille/a.jpg"));
    const qint64 b = missingMedia(oldRoot + QStringLiteral("/Photos/Famille/b.jpg"));
    const qint64 c = missingMedia(oldRoot + QStringLiteral("/Photos/Autres/c.pdf"));
    const qint64 gone = missingMedia(oldRoot + QStringLiteral("/Photos/gone.jpg"));
    const qint64 elsewhere = missingMedia(at(QStringLiteral("Ailleurs/Photos/Famille/e.jpg")));
    const QString chosen = put(newRoot + QStringLiteral("/Photos/Famille/a.jpg"));
    put(newRoot + QStringLiteral("/Photos/Famille/b.jpg"));
    put(newRoot + QStringLiteral("/Photos/Autres/c.pdf"));
    put(newRoot + QStringLiteral("/Photos/Famille/e.jpg"));
    ASSERT_FALSE(doc().isDocumentEdited());

    KLMediasLocaterSearch search(doc());
    EXPECT_EQ(search.locateWithPath(a, storedPath(a), chosen), 3);

    EXPECT_EQ(storedPath(a), chosen);
    EXPECT_EQ(storedPath(b), newRoot + QStringLiteral("/Photos/Famille/b.jpg"));
    EXPECT_EQ(storedPath(c), newRoot + QStringLiteral("/Photos/Autres/c.pdf"));
    EXPECT_TRUE(hasPackageCopy(a) && hasPackageCopy(b) && hasPackageCopy(c));
    EXPECT_EQ(storedPath(gone), oldRoot + QStringLiteral("/Photos/gone.jpg"));
    EXPECT_EQ(storedPath(elsewhere), at(QStringLiteral("Ailleurs/Photos/Famille/e.jpg")));
    EXPECT_EQ(senders, QList<const void *>({ &search })) << "one announcement at the end";
    EXPECT_TRUE(doc().isDocumentEdited());
}

// PHOTOS matches Photos when the prefixes are found, but the old prefix
// comes off the other paths only as it is written, case included.
TEST_F(KLMediasLocaterSearchTest, TheOldPrefixComesOffOtherPathsOnlyAsItIsWritten)
{
    const QString oldRoot = at(QStringLiteral("old/Disque"));
    const QString otherCase = at(QStringLiteral("old/DISQUE"));
    const QString newRoot = at(QStringLiteral("new/Images"));
    const qint64 a = missingMedia(oldRoot + QStringLiteral("/Photos/a.jpg"));
    const qint64 b = missingMedia(oldRoot + QStringLiteral("/Photos/b.jpg"));
    const qint64 c = missingMedia(otherCase + QStringLiteral("/Photos/c.jpg"));
    const qint64 e = missingMedia(otherCase + QStringLiteral("/Photos/e.jpg"));
    const QString chosen = put(newRoot + QStringLiteral("/PHOTOS/a.jpg"));
    put(newRoot + QStringLiteral("/Photos/b.jpg"));
    put(newRoot + QStringLiteral("/Photos/c.jpg"));
    // The whole old path of e below the new prefix.
    const QString eMoved = put(newRoot + otherCase + QStringLiteral("/Photos/e.jpg"));

    KLMediasLocaterSearch search(doc());
    EXPECT_EQ(search.locateWithPath(a, storedPath(a), chosen), 3);
    EXPECT_EQ(storedPath(a), chosen) << "the chosen file, whatever the case of its folders";
    EXPECT_EQ(storedPath(b), newRoot + QStringLiteral("/Photos/b.jpg"));
    EXPECT_EQ(storedPath(c), otherCase + QStringLiteral("/Photos/c.jpg"));
    EXPECT_EQ(storedPath(e), eMoved);
}

// "%" and "_" of the old prefix are plain characters: a path that they
// would match as wildcards is not under the prefix.
TEST_F(KLMediasLocaterSearchTest, WildcardCharactersOfThePrefixMatchOnlyThemselves)
{
    struct Case {
        const char *oldFolder;
        const char *lookalike;
    };
    const Case cases[] = { { "old_1", "oldX1" }, { "100%", "1000" } };
    for (const Case &c : cases) {
        const QString oldFolder = at(QLatin1String(c.oldFolder));
        const QString newFolder = at(QStringLiteral("new-") + QLatin1String(c.lookalike));
        const QString lookalikePath = at(QLatin1String(c.lookalike) + QStringLiteral("/b.jpg"));
        const qint64 a = missingMedia(oldFolder + QStringLiteral("/Photos/a.jpg"));
        const qint64 under = missingMedia(oldFolder + QStringLiteral("/Photos/u.jpg"));
        const qint64 lookalike = missingMedia(lookalikePath);
        const QString chosen = put(newFolder + QStringLiteral("/Photos/a.jpg"));
        put(newFolder + QStringLiteral("/Photos/u.jpg"));
        // Where a wildcard match would look for it: what it would be
        // relinked to if it were taken as under the prefix.
        put(newFolder + lookalikePath);
        EXPECT_EQ(KLMediasLocaterSearch(doc()).locateWithPath(a, storedPath(a), chosen), 2) << c.oldFolder;
        EXPECT_EQ(storedPath(under), newFolder + QStringLiteral("/Photos/u.jpg"));
        EXPECT_EQ(storedPath(lookalike), lookalikePath) << c.oldFolder;
    }
}

TEST_F(KLMediasLocaterSearchTest, AStoredFileThatStillExistsIsNeverTouchedByThePathSearch)
{
    const QString oldRoot = at(QStringLiteral("old"));
    const QString newRoot = at(QStringLiteral("new"));
    const qint64 a = missingMedia(oldRoot + QStringLiteral("/a.jpg"));
    const qint64 kept = missingMedia(oldRoot + QStringLiteral("/kept.txt"));
    put(oldRoot + QStringLiteral("/kept.txt"));
    put(newRoot + QStringLiteral("/kept.txt"));
    const QString chosen = put(newRoot + QStringLiteral("/a.jpg"));

    EXPECT_EQ(KLMediasLocaterSearch(doc()).locateWithPath(a, storedPath(a), chosen), 1);
    EXPECT_EQ(storedPath(kept), oldRoot + QStringLiteral("/kept.txt"));
}

// The same file chosen again, or its path in another case: the stripping
// reaches the root, and only the located media is relinked.
TEST_F(KLMediasLocaterSearchTest, TheSameFileChosenAgainRelinksThatMediaAlone)
{
    const QString file = at(QStringLiteral("Photos/a.txt"));
    const qint64 a = missingMedia(file);
    put(file);
    const qint64 other = missingMedia(at(QStringLiteral("old/Photos/o.txt")));
    put(at(QStringLiteral("Photos/o.txt")));
    KLMediasLocaterSearch search(doc());
    EXPECT_EQ(search.locateWithPath(a, storedPath(a), file), 1);
    EXPECT_EQ(storedPath(a), file);
    EXPECT_TRUE(hasPackageCopy(a)) << "its copy made again";

    // Paths that differ in case only.
    const QString upper = put(at(QStringLiteral("PHOTOS/A.TXT")));
    const qint64 b = missingMedia(at(QStringLiteral("photos/a.txt")));
    EXPECT_EQ(KLMediasLocaterSearch(doc()).locateWithPath(b, storedPath(b), upper), 1);
    EXPECT_EQ(storedPath(b), upper);
    EXPECT_EQ(storedPath(other), at(QStringLiteral("old/Photos/o.txt")));
}

// Each media is looked for from its whole stored path below the folder down
// to its name alone; the first file found wins and the package copy is made
// from it.
TEST_F(KLMediasLocaterSearchTest, TheFolderSearchTakesTheLongestTrailingPartFirstAndRestoresTheCopy)
{
    const QString folder = at(QStringLiteral("X"));
    struct Case {
        const char *name;
        QStringList present; // below the folder, in place of A/B/C
        const char *expected;
    };
    const QList<Case> cases = {
        { "d1.png", { "A/B/C", "B/C", "C", "" }, "A/B/C" },
        { "d2.png", { "C", "" }, "C" },
        { "d3.png", { "B/C", "" }, "B/C" },
        { "d4.png", { "" }, "" },
        { "d5.png", {}, nullptr },
    };
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QList<qint64> ids;
    for (const Case &c : cases) {
        const QString name = QLatin1String(c.name);
        ids << missingMedia(QStringLiteral("/A/B/C/") + name);
        for (const QString &place : c.present) {
            const QString path
                = folder + QLatin1Char('/') + (place.isEmpty() ? name : place + QLatin1Char('/') + name);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            ASSERT_TRUE(picture.save(path, "PNG"));
        }
    }
    // A media whose copy is there stays as it is, even with a file in the folder.
    const QString ownFile = put(at(QStringLiteral("own/kept.txt")));
    KLMedia kept(&doc());
    kept.setOriginalFilePath(ownFile);
    ASSERT_TRUE(klShown(kept.saveMedia()));
    ASSERT_TRUE(kept.mediaExists());
    put(folder + QStringLiteral("/kept.txt"));

    KLMediasLocaterSearch search(doc());
    EXPECT_EQ(search.locateWithFolder(folder), 4);
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        if (!c.expected) {
            EXPECT_EQ(storedPath(ids[i]), QStringLiteral("/A/B/C/d5.png"));
            EXPECT_FALSE(hasPackageCopy(ids[i]));
            continue;
        }
        const QString place = QLatin1String(c.expected);
        EXPECT_EQ(storedPath(ids[i]),
            folder + QLatin1Char('/') + (place.isEmpty() ? QString() : place + QLatin1Char('/'))
                + QLatin1String(c.name));
        EXPECT_TRUE(hasPackageCopy(ids[i])) << c.name;
    }
    EXPECT_EQ(storedPath(kept.codeID()), ownFile);
    EXPECT_EQ(senders, QList<const void *>({ &search }));
}

// A file found whose copy cannot be made leaves its media as it was, its
// thumbnail kept, and the run goes on.
TEST_F(KLMediasLocaterSearchTest, AFoundFileThatCannotBeCopiedLeavesItsMediaUnchanged)
{
    const QString folder = at(QStringLiteral("X"));
    const qint64 blocked = missingMedia(QStringLiteral("/old/blocked.txt"));
    const qint64 fine = missingMedia(QStringLiteral("/old/fine.txt"));
    put(folder + QStringLiteral("/blocked.txt"));
    put(folder + QStringLiteral("/fine.txt"));
    // A file where the media's folder of the package should be.
    const QString mediaFolder = KLMedia(blocked, &doc()).folderPathInPackage();
    put(mediaFolder);
    ASSERT_TRUE(KLRequeteMedias(&doc()).insertVignetteForMediasID(blocked, "thumbnail bytes"));

    EXPECT_EQ(KLMediasLocaterSearch(doc()).locateWithFolder(folder), 1);
    EXPECT_EQ(storedPath(blocked), QStringLiteral("/old/blocked.txt"));
    EXPECT_EQ(KLRequeteMedias(&doc()).selectVignetteForMediasID(blocked), QByteArray("thumbnail bytes"));
    EXPECT_EQ(storedPath(fine), folder + QStringLiteral("/fine.txt"));
}

TEST_F(KLMediasLocaterSearchTest, ARunThatFindsNothingAnnouncesNothing)
{
    missingMedia(QStringLiteral("/old/a.txt"));
    EXPECT_EQ(KLMediasLocaterSearch(doc()).locateWithFolder(at(QStringLiteral("empty"))), 0);
    EXPECT_TRUE(senders.isEmpty());
    EXPECT_FALSE(doc().isDocumentEdited());
}

// The label follows the count, and the cached statements go at every 20th
// relink.
TEST_F(KLMediasLocaterSearchTest, LabelsFollowTheCountAndTheStatementsGoEveryTwentyRelinks)
{
    const QString folder = at(QStringLiteral("X"));
    for (int i = 0; i < 41; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        missingMedia(QStringLiteral("/old/") + name);
        put(folder + QLatin1Char('/') + name);
    }
    KLMediasLocaterSearch search(doc());
    QStringList labels;
    QList<qint64> cleared;
    search.relinked = [&](qint64 count) { labels << KLMediasLocaterSearch::progressLabel(count); };
    search.statementsCleared = [&](qint64 count) { cleared << count; };
    EXPECT_EQ(search.locateWithFolder(folder), 41);
    ASSERT_EQ(labels.size(), 41);
    EXPECT_EQ(labels[0], text("KLLOC_ATTENTE_CHERCHE_MEDIA"));
    EXPECT_EQ(labels[1], QStringLiteral("2 ") + text("KLLOC_ATTENTE_CHERCHE_MEDIAS"));
    EXPECT_EQ(labels[20], QStringLiteral("21 ") + text("KLLOC_ATTENTE_CHERCHE_MEDIAS"));
    EXPECT_EQ(cleared, QList<qint64>({ 20, 40 }));
}

// Events go through by the clock, whether media are relinked or not.
TEST_F(KLMediasLocaterSearchTest, EventsAreLetThroughEveryFiftyMillisecondsOfSearch)
{
    for (int i = 0; i < 6; ++i)
        missingMedia(QStringLiteral("/old/f%1.txt").arg(i));
    KLMediasLocaterSearch search(doc());
    qint64 time = 0;
    int pumps = 0;
    search.clock = [&time] { return time += 20; };
    search.pumpEvents = [&pumps] { ++pumps; };
    EXPECT_EQ(search.locateWithFolder(at(QStringLiteral("empty"))), 0);
    // Begun at 20; 60 ms have passed at the third media and again at the sixth.
    EXPECT_EQ(pumps, 2);
}

} // namespace
