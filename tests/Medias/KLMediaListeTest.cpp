// The media list of the strip and its slideshow: lookup by identifier, and
// the preloading passes that decode a small window of pictures at the
// slideshow's size on pool threads.
#include "Medias/KLMediaListe.h"

#include "MainDocument/MyDocument.h"
#include "support/KLMediaFilesFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace
{

// The media belongs to no document and is never saved: the lookup tests need nothing but its
// identifier.
KLMedia mediaWithId(qint64 id)
{
    KLMedia media;
    media.setCodeID(id);
    return media;
}

TEST(KLMediaListeLookupTest, IndexOfMediaIdFindsTheFirstMatchOrAnswersMinusOne)
{
    struct Case {
        const char *name;
        QList<qint64> ids;
        qint64 sought;
        qsizetype expected;
    };
    // In the last case 9 stands at positions 1, 3 and 4, and the answer is 1. The absent cases
    // give -1, which is no valid index.
    const Case cases[] = {
        { "empty list", {}, 5, -1 },
        { "empty list, identifier 0", {}, 0, -1 },
        { "absent", { 3, 4, 5 }, 6, -1 },
        { "first", { 3, 4, 5 }, 3, 0 },
        { "last", { 3, 4, 5 }, 5, 2 },
        { "duplicates give the first", { 7, 9, 4, 9, 9 }, 9, 1 },
    };
    for (const Case &c : cases) {
        QList<KLMedia> medias;
        for (const qint64 id : c.ids)
            medias.append(mediaWithId(id));
        const KLMediaListe list(medias);
        EXPECT_EQ(list.count(), c.ids.size()) << c.name;
        EXPECT_EQ(list.indexOfMediaId(c.sought), c.expected) << c.name;
    }
}

TEST(KLMediaListeLookupTest, ReplacingTheMediaChangesWhatTheListAnswers)
{
    KLMediaListe list({ mediaWithId(1), mediaWithId(2) });
    // The new media replace the old ones instead of being added, so the count falls from 2 to 1
    // and identifier 1 is no longer found.
    list.setArrMedias({ mediaWithId(8) });
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.indexOfMediaId(1), -1);
    EXPECT_EQ(list.indexOfMediaId(8), 0);
    EXPECT_EQ(list.mediaAtIndex(0).codeID(), 8);
}

// Media of a family file whose package copies are pictures of known colours.
class KLMediaListePreloadTest : public KLMediaFilesFixture
{
protected:
    // The hue moves 47 degrees per picture, so the six used at most have hues 0 to 235, far enough
    // apart for near() to tell them from one another. The modulo keeps larger indices in the range
    // QColor accepts.
    static QColor colourOf(int i) { return QColor::fromHsv((i * 47) % 360, 200, 220); }

    // Pictures of 400 x 300, each of its own colour.
    QList<KLMedia> pictures(int n) { return colouredPictures(n, QSize(400, 300), colourOf); }
    // A media recorded for a file that is not there.
    KLMedia missing(const QString &name)
    {
        // Saving succeeds although the file is absent. The record exists, but mediaExists() stays
        // false.
        KLMedia media(&familyDocument());
        media.setOriginalFilePath(file(name));
        EXPECT_TRUE(klShown(media.saveMedia()));
        EXPECT_FALSE(media.mediaExists());
        return media;
    }

    static bool near(QColor a, QColor b)
    {
        // Each channel may be off by up to 11, which leaves room for small changes from storing
        // and scaling the picture.
        return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
            && qAbs(a.blue() - b.blue()) < 12;
    }
    static QList<qsizetype> preloaded(const KLMediaListe &list)
    {
        // The indices come out in ascending order, whatever order the pictures were decoded in. A
        // window that wraps is therefore compared as a sorted list.
        QList<qsizetype> indices;
        for (qsizetype i = 0; i < list.count(); ++i)
            if (!list.preloadedImageAtIndex(i).isNull())
                indices.append(i);
        return indices;
    }
    // Counts the emissions of a signal of the list.
    template <typename Signal> static std::shared_ptr<int> count(KLMediaListe &list, Signal signal)
    {
        // The connection holds its own share of the counter, so a late emission never writes to a
        // counter that is gone. With the list as context, the connection ends when the list is
        // destroyed.
        auto n = std::make_shared<int>(0);
        QObject::connect(&list, signal, &list, [n] { ++*n; });
        return n;
    }
    static bool waitFor(const std::shared_ptr<int> &n)
    {
        // The counter is not reset, so a wait on one that has already risen succeeds at once. A
        // test that waits for a second pass needs a condition of its own.
        return klWaitFor([&] { return *n > 0; });
    }
    // Lets a dropped pass's pool work end and any late delivery arrive.
    static void settle()
    {
        // The condition is never true, so the wait runs to its limit. Tests use this before they
        // check that something did not happen.
        klWaitFor([] { return false; }, 300);
    }
};

TEST_F(KLMediaListePreloadTest, APassDecodesTheShownPictureAndTheFewAfterItAtTheSlideshowSize)
{
    // Six pictures for a window of four: 4 and 5 must stay undecoded, which shows that a pass is
    // bounded.
    KLMediaListe list(pictures(6));
    // Set before the pass starts. A picture of 400 x 300 fitted in 100 x 100 shrinks by 4, to 100
    // x 75.
    list.setPreloadSize(QSize(100, 100));
    EXPECT_TRUE(list.preloadedImageAtIndex(0).isNull());
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    list.startRefresh();
    // startRefresh() returns while the pass is still running; the pictures can be counted on after
    // refreshFinished.
    EXPECT_TRUE(list.inRefresh());
    ASSERT_TRUE(waitFor(finished));
    EXPECT_FALSE(list.inRefresh());
    EXPECT_EQ(preloaded(list), (QList<qsizetype> { 0, 1, 2, 3 }));
    for (qsizetype i = 0; i < 4; ++i) {
        const QImage image = list.preloadedImageAtIndex(i);
        // Fitted in the slideshow's size, the shape kept: not the full picture.
        EXPECT_EQ(image.size(), QSize(100, 75)) << i;
        EXPECT_TRUE(near(image.pixelColor(50, 37), colourOf(int(i)))) << i;
    }
}

TEST_F(KLMediaListePreloadTest, TwoStartsMakeOnePass)
{
    KLMediaListe list(pictures(5));
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    const auto delivered = count(list, &KLMediaListe::imagePreloaded);
    list.startRefresh();
    list.startRefresh();
    ASSERT_TRUE(waitFor(finished));
    // The wait above ends at the first finish. Without this pause a second pass would go unnoticed
    // by the counts below.
    settle();
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(*delivered, 4);
    // A window already decoded starts no pass.
    list.startRefresh();
    // Four of the five pictures are decoded and the fifth lies outside the window, so there is
    // nothing left to do.
    EXPECT_FALSE(list.inRefresh());
}

TEST_F(KLMediaListePreloadTest, TheWindowMovesWithTheShownMediaAndWraps)
{
    KLMediaListe list(pictures(6));
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    list.startRefresh();
    // Moved while the first pass runs: the next pass follows by itself.
    list.setShownIndex(4);
    ASSERT_TRUE(klWaitFor([&] { return !list.inRefresh() && *finished >= 1; }));
    settle();
    EXPECT_FALSE(list.inRefresh());
    EXPECT_EQ(preloaded(list), (QList<qsizetype> { 0, 1, 4, 5 }));
    // Shown without waiting for a pass: decoded at once and kept.
    list.setShownIndex(2);
    const QImage now = list.slideshowImageAtIndex(2);
    EXPECT_TRUE(near(now.pixelColor(10, 10), colourOf(2)));
    EXPECT_FALSE(list.preloadedImageAtIndex(2).isNull());
    EXPECT_TRUE(list.preloadedImageAtIndex(1).isNull());
    // Windows wrap, but a direct request does not: one past the end and -1 both give a null image.
    EXPECT_TRUE(list.slideshowImageAtIndex(6).isNull());
    EXPECT_TRUE(list.slideshowImageAtIndex(-1).isNull());
}

TEST_F(KLMediaListePreloadTest, MissingAndDamagedFilesPreloadQuietlyAsTheMissingFilePicture)
{
    const QString damaged = file(QStringLiteral("damaged.jpg"));
    writeFile(damaged, "not a picture at all");
    // Three different failures: a picture that is absent, a file present but not decodable, and an
    // absent file that is no picture by its name.
    KLMediaListe list({ missing(QStringLiteral("gone.jpg")), klSavedMedia(familyDocument(), damaged),
        missing(QStringLiteral("gone.pdf")) });
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    const auto delivered = count(list, &KLMediaListe::imagePreloaded);
    list.startRefresh();
    ASSERT_TRUE(waitFor(finished));
    // A failed decode is delivered like any other, so the pass still reaches its end and the
    // slideshow has something to show at each index.
    EXPECT_EQ(*delivered, 3);
    const QImage notFound = KLMedia::notFoundImage();
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(list.preloadedImageAtIndex(i), notFound) << i;
}

TEST_F(KLMediaListePreloadTest, AReplacedOrDestroyedListDropsItsPass)
{
    const QList<KLMedia> medias = pictures(4);
    KLMediaListe list(medias);
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    const auto delivered = count(list, &KLMediaListe::imagePreloaded);
    list.startRefresh();
    // The first two media are the same as before, yet the running pass is dropped whole: nothing
    // from it is delivered and no finish is announced.
    list.setArrMedias(medias.mid(0, 2));
    EXPECT_FALSE(list.inRefresh());
    // Pool jobs may still be running, so the zero counts below mean something only after this
    // pause.
    settle();
    EXPECT_EQ(*finished, 0);
    EXPECT_EQ(*delivered, 0);
    EXPECT_TRUE(preloaded(list).isEmpty());
    // The replaced list preloads again when asked.
    list.startRefresh();
    ASSERT_TRUE(waitFor(finished));
    // With two media the window stops at the count; wrapping adds no further entries.
    EXPECT_EQ(preloaded(list), (QList<qsizetype> { 0, 1 }));

    auto doomed = std::make_unique<KLMediaListe>(medias);
    doomed->startRefresh();
    // The list goes while its pass may still be decoding. There is nothing to compare afterwards:
    // the test passes if the remaining jobs end without touching the destroyed list.
    doomed.reset();
    settle();
}

TEST_F(KLMediaListePreloadTest, ANewSizeDropsThePicturesOfTheFormerOne)
{
    KLMediaListe list(pictures(2));
    const auto finished = count(list, &KLMediaListe::refreshFinished);
    list.setPreloadSize(QSize(200, 200));
    list.startRefresh();
    // Changed during the pass: that pass is dropped for one at the new size.
    list.setPreloadSize(QSize(80, 80));
    // startRefresh() is not called again, so the list itself must begin the new pass. The dropped
    // one announces no finish, which is why the count below is 1.
    ASSERT_TRUE(waitFor(finished));
    settle();
    EXPECT_EQ(*finished, 1);
    // 400 x 300 fitted in 80 x 80 is 80 x 60. A picture left from the former size would measure
    // 200 x 150.
    EXPECT_EQ(list.preloadedImageAtIndex(0).size(), QSize(80, 60));
    EXPECT_EQ(list.preloadedImageAtIndex(1).size(), QSize(80, 60));
}

TEST(KLMediaListeDecodeTest, DecodingFitsWithoutEnlargingAndRefusesWhatIsNotAPicture)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString dir = temporary.path();
    const QString small = klPicture(dir + QStringLiteral("/kl-liste-small.png"), QSize(40, 30));
    const QString tall = klPicture(dir + QStringLiteral("/kl-liste-tall.png"), QSize(300, 600));
    // The small picture already fits and keeps its size. The tall one is limited by its height:
    // 600 to 100 is a sixth, and 300 becomes 50.
    EXPECT_EQ(KLMediaListe::decodeImageFile(small, QSize(100, 100)).size(), QSize(40, 30));
    EXPECT_EQ(KLMediaListe::decodeImageFile(tall, QSize(100, 100)).size(), QSize(50, 100));
    // A default QSize is invalid, and the answer is a null image even though the file is a good
    // picture.
    EXPECT_TRUE(KLMediaListe::decodeImageFile(tall, QSize()).isNull());
    EXPECT_TRUE(
        KLMediaListe::decodeImageFile(dir + QStringLiteral("/kl-liste-none.png"), QSize(9, 9)).isNull());
    EXPECT_TRUE(KLMediaListe::decodeImageFile(QString(), QSize(9, 9)).isNull());
}

} // namespace
