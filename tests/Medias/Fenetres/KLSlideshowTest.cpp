// The slideshow offscreen: the transition view's style table, what its
// transitions show mid-way and at their end, and the controller's timer and
// order of media (wrapping, a single media, a hidden view).
#include "Medias/Fenetres/KLSlideshowController.h"
#include "Medias/Fenetres/KLSlideshowView.h"

#include "Medias/KLMediaListe.h"
#include "support/KLMediaFilesFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QVariantAnimation>

#include <cmath>
#include <memory>

namespace
{

// Each picture colour is strong in one channel only and weak in green, so the tests can tell old
// from new even in a blended pixel.
const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);

QImage plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The tolerance holds per channel and leaves room for the small shifts that scaling and painting
// cause. Red and blue differ by 190 in two channels, far beyond 16.
bool near(QColor a, QColor b, int tolerance = 16)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

class KLSlideshowViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.resize(200, 140);
        view.show();
    }
    // The view's picture, as painted.
    QImage frame() { return view.grab().toImage(); }
    QColor at(QPoint p) { return frame().pixelColor(p); }
    // From a red picture to a blue one, stopped half-way.
    QImage halfWay(int style)
    {
        // The style is set before the transition starts. The red picture goes in without
        // animation, so it stands whole as the starting point of the change to blue.
        view.setTransitionStyle(style);
        view.showImageWithoutAnimation(plain(QSize(180, 120), kRed));
        view.transitionToImage(plain(QSize(180, 120), kBlue));
        // Paused before the time is set: a running animation would move on with the clock, and the
        // picture grabbed would depend on the speed of the machine.
        view.transitionAnimation()->pause();
        view.transitionAnimation()->setCurrentTime(KLSlideshowView::kTransitionDuration / 2);
        return frame();
    }

    KLSlideshowView view;
};

TEST_F(KLSlideshowViewTest, TheStyleTableSaysWhatEachStylePlaysAndWhichRebuildOnResize)
{
    struct Case {
        int style;
        int plays;
        bool rebuilds;
    };
    // Styles 0 to 11 play as themselves. A number outside that range, on either side, plays as 10
    // and so also rebuilds on a resize: 12, 40 and -1 check this.
    const Case cases[] = { { 0, 0, false }, { 1, 1, false }, { 2, 2, false }, { 3, 3, false }, { 4, 4, true },
        { 5, 5, true }, { 6, 6, false }, { 7, 7, true }, { 8, 8, true }, { 9, 9, true }, { 10, 10, true },
        { 11, 11, false }, { 12, 10, true }, { 40, 10, true }, { -1, 10, true } };
    for (const Case &c : cases) {
        EXPECT_EQ(KLSlideshowView::effectiveStyle(c.style), c.plays) << c.style;
        EXPECT_EQ(KLSlideshowView::rebuildsOnResize(c.style), c.rebuilds) << c.style;
        view.setTransitionStyle(c.style);
        EXPECT_EQ(view.transition().style, c.plays) << c.style;
        // Read after the style is set, so that a build made by the setter is not counted as one
        // made by the resize.
        const int builds = view.transitionBuildCount();
        // The view grows on each pass, from 200 x 140 to 210 x 146 and so on, because Qt sends no
        // resize event when the size stays the same.
        view.resize(view.width() + 10, view.height() + 6);
        EXPECT_EQ(view.transitionBuildCount(), builds + (c.rebuilds ? 1 : 0)) << c.style;
    }
}

TEST_F(KLSlideshowViewTest, AResizeRebuildsThePageCurlForTheNewBoundsButNotTheDissolve)
{
    // Style 9 was chosen while the view was still 200 x 140, so an extent of 300 x 200 can only
    // come from the resize.
    view.setTransitionStyle(9);
    view.resize(300, 200);
    EXPECT_EQ(view.transition().extent, QRectF(0, 0, 300, 200));
    EXPECT_EQ(view.transition().centre, QPointF(150, 100));
    // The curl runs towards the lower right of the screen.
    EXPECT_GT(std::cos(view.transition().angle), 0.5);
    // With the cosine above 0.5 as well, the angle lies between 30 and 60 degrees. Qt's y axis
    // points down, so both parts being positive means right and down.
    EXPECT_GT(std::sin(view.transition().angle), 0.5);

    view.setTransitionStyle(6);
    // Taken after the switch to style 6 and before the resize: this is the extent that has to
    // survive unchanged.
    const QRectF before = view.transition().extent;
    view.resize(320, 240);
    EXPECT_EQ(view.transition().extent, before);

    // The mask is stretched over the whole view.
    view.setTransitionStyle(5);
    view.resize(250, 120);
    EXPECT_EQ(view.transition().mask.size(), QSize(250, 120));
}

TEST_F(KLSlideshowViewTest, AutomaticCyclingMovesToTheNextStyleAndFromElevenToZero)
{
    view.setAutoCyclesTransitionStyle(true);
    // Each transition moves the stored style on by one, 3 to 4, and 11 goes back to 0. With
    // cycling off, the last transition leaves it at 0.
    view.setTransitionStyle(3);
    view.transitionToImage(plain(QSize(20, 20), kRed));
    EXPECT_EQ(view.transitionStyle(), 4);
    view.setTransitionStyle(11);
    view.transitionToImage(plain(QSize(20, 20), kBlue));
    EXPECT_EQ(view.transitionStyle(), 0);
    view.setAutoCyclesTransitionStyle(false);
    view.transitionToImage(plain(QSize(20, 20), kRed));
    EXPECT_EQ(view.transitionStyle(), 0);
}

TEST_F(KLSlideshowViewTest, MidWayBothPicturesShowAndAtTheEndTheNewOneShowsWhole)
{
    for (int style = 0; style < KLSlideshowView::kStyleCount; ++style) {
        const QImage mid = halfWay(style);
        ASSERT_TRUE(view.isTransitioning()) << style;
        bool red = false;
        bool blue = false;
        // The grid stays inside the picture, which covers x 10 to 189 and y 10 to 129, so the
        // black margin is not sampled.
        for (int y = 12; y < 128; y += 6)
            for (int x = 12; x < 188; x += 6) {
                const QColor c = mid.pixelColor(x, y);
                // The two tests don't exclude each other. An even blend of red and blue is about
                // (125, 30, 125) and counts as both, as in a dissolve; pure blue has only 30 of
                // red and fails this one.
                red = red || (c.red() > 60 && c.red() > c.green() + 30);
                blue = blue || (c.blue() > 60 && c.blue() > c.green() + 30);
            }
        EXPECT_TRUE(red) << "the old picture is gone mid-way, style " << style;
        EXPECT_TRUE(blue) << "the new picture is not there mid-way, style " << style;

        // Only the remaining half is hurried, so that the loop over the styles doesn't wait out a
        // full duration each time.
        view.transitionAnimation()->setDuration(40);
        view.transitionAnimation()->resume();
        ASSERT_TRUE(klWaitFor([&] { return !view.isTransitioning(); })) << style;
        // The view serves all the passes, and halfWay() computes its stop from
        // kTransitionDuration. With 40 ms left in place, the next style would not be stopped at
        // its middle.
        view.transitionAnimation()->setDuration(KLSlideshowView::kTransitionDuration);
        const QImage end = frame();
        // The centre and four points just inside the corners: a transition that ends short of its
        // full area would leave red or black there. The point at (4, 4) lies in the margin and has
        // to stay black.
        for (const QPoint p :
            { QPoint(11, 11), QPoint(100, 70), QPoint(188, 128), QPoint(11, 128), QPoint(188, 11) })
            EXPECT_TRUE(near(end.pixelColor(p), kBlue))
                << "style " << style << " at " << p.x() << "," << p.y();
        EXPECT_TRUE(near(end.pixelColor(4, 4), Qt::black)) << style;
    }
}

TEST_F(KLSlideshowViewTest, PicturesSitInsideTheMarginLetterboxedAndNeverEnlarged)
{
    view.showImageWithoutAnimation(plain(QSize(900, 300), kRed));
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(view.shouldAnimate());
    // 180 x 60 in the middle of the 180 x 120 room: black above and below.
    EXPECT_EQ(view.imageRect(QSize(900, 300)), QRectF(10, 40, 180, 60));
    EXPECT_TRUE(near(at(QPoint(100, 70)), kRed));
    EXPECT_TRUE(near(at(QPoint(100, 30)), Qt::black));
    EXPECT_TRUE(near(at(QPoint(5, 70)), Qt::black));
    // A small picture keeps its size and is only centred: (200 - 40) / 2 = 80 and (140 - 20) / 2 =
    // 60.
    EXPECT_EQ(view.imageRect(QSize(40, 20)), QRectF(80, 60, 40, 20));
    // No picture: all black.
    view.showImageWithoutAnimation(QImage());
    EXPECT_TRUE(near(at(QPoint(100, 70)), Qt::black));
}

// The controller over pictures of a family file, one colour each.
class KLSlideshowControllerTest : public KLMediaFilesFixture
{
protected:
    void SetUp() override
    {
        KLMediaFilesFixture::SetUp();
        view.resize(200, 140);
        view.show();
        // A short transition, since shown() waits for the end of each one before it reads the
        // colour.
        view.transitionAnimation()->setDuration(20);
    }
    // Hues 0, 110 and 220 give three colours that stay distinct within the tolerance of 20 used by
    // shown(), and none of them is near black.
    static QColor colourOf(int i) { return QColor::fromHsv(i * 110, 220, 220); }
    std::shared_ptr<KLMediaListe> pictures(int n)
    {
        // 360 x 240 has the proportions of the 180 x 120 room, so each picture fills it and the
        // view's centre (100, 70) always falls on the picture.
        return std::make_shared<KLMediaListe>(colouredPictures(n, QSize(360, 240), colourOf));
    }
    // Which picture the view shows, once its transition is over; -1 when none.
    int shown(int n)
    {
        // Reading earlier would give a mixture of two pictures, which matches no colour or the
        // wrong one.
        EXPECT_TRUE(klWaitFor([&] { return !view.isTransitioning(); }));
        const QColor c = view.grab().toImage().pixelColor(100, 70);
        for (int i = 0; i < n; ++i)
            if (near(c, colourOf(i), 20))
                return i;
        return -1;
    }
    qint64 currentId() const
    {
        return controller.slideshowCurrentAsset() ? controller.slideshowCurrentAsset()->codeID() : -1;
    }

    // Declared before the controller, which is given its address: members are built in this order
    // and destroyed in reverse, so the view outlives the controller.
    KLSlideshowView view;
    KLSlideshowController controller { &view };
};

TEST_F(KLSlideshowControllerTest, TheTimerRunsOnlyWhileASlideshowPlays)
{
    EXPECT_EQ(controller.slideshowInterval(), 2.5);
    controller.setAssetCollection(pictures(2));
    // Showing the first picture is separate from playing: resetImage() leaves the timer stopped
    // until resetTimer() is called.
    controller.resetImage();
    EXPECT_FALSE(controller.isTimerRunning());
    // A new interval does not start a stopped timer.
    controller.setSlideshowInterval(1.5);
    EXPECT_FALSE(controller.isTimerRunning());
    controller.resetTimer();
    EXPECT_TRUE(controller.isTimerRunning());
    controller.setSlideshowInterval(3);
    EXPECT_TRUE(controller.isTimerRunning());
    controller.stopSlideshowTimer();
    EXPECT_FALSE(controller.isTimerRunning());
    controller.resetTimer();
    // An interval of 0 stops a running timer, and resetTimer() can't start it again while the
    // interval stays 0.
    controller.setSlideshowInterval(0);
    EXPECT_FALSE(controller.isTimerRunning());
    controller.resetTimer();
    EXPECT_FALSE(controller.isTimerRunning());
}

TEST_F(KLSlideshowControllerTest, ThreeMediaWrapFromTheLastToTheFirst)
{
    const auto list = pictures(3);
    controller.setAssetCollection(list);
    controller.resetImage();
    EXPECT_FALSE(view.isTransitioning());
    // The picture shown before any advance opens the list, so three advances give four entries,
    // the last being the wrap.
    QList<int> order { shown(3) };
    for (int i = 0; i < 3; ++i) {
        controller.advanceSlideshow();
        order.append(shown(3));
    }
    EXPECT_EQ(order, (QList<int> { 0, 1, 2, 0 }));
    EXPECT_EQ(currentId(), list->mediaAtIndex(0).codeID());
    // The list decodes around the shown media.
    EXPECT_EQ(list->shownIndex(), 0);
}

TEST_F(KLSlideshowControllerTest, TheTimerMakesTheFirstChangeOneIntervalAfterTheStart)
{
    const auto list = pictures(3);
    controller.setAssetCollection(list);
    controller.resetImage();
    controller.setSlideshowInterval(0.15);
    QElapsedTimer clock;
    // Started before the timer, so the measured time can't be shorter than the wait itself. The
    // bound of 140 ms leaves 10 ms for a timer that fires a little early.
    clock.start();
    controller.resetTimer();
    EXPECT_EQ(currentId(), list->mediaAtIndex(0).codeID());
    ASSERT_TRUE(klWaitFor([&] { return currentId() == list->mediaAtIndex(1).codeID(); }));
    EXPECT_GE(clock.elapsed(), 140);
    ASSERT_TRUE(klWaitFor([&] { return currentId() == list->mediaAtIndex(2).codeID(); }));
    controller.stopSlideshowTimer();
}

TEST_F(KLSlideshowControllerTest, OneMediaNeverChangesAndAHiddenViewAdvancesNothing)
{
    controller.setAssetCollection(pictures(1));
    controller.resetImage();
    for (int i = 0; i < 3; ++i)
        controller.advanceSlideshow();
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_EQ(shown(1), 0);

    const auto list = pictures(3);
    controller.setAssetCollection(list);
    controller.resetImage();
    view.hide();
    controller.advanceSlideshow();
    // The advance asked for while hidden is dropped, not saved up: after the view is shown again,
    // one advance leads to the second media, not the third.
    EXPECT_EQ(currentId(), list->mediaAtIndex(0).codeID());
    view.show();
    controller.advanceSlideshow();
    EXPECT_EQ(currentId(), list->mediaAtIndex(1).codeID());

    // No list, or an empty one: nothing happens.
    controller.setAssetCollection(std::make_shared<KLMediaListe>());
    controller.resetImage();
    controller.advanceSlideshow();
    controller.setAssetCollection(nullptr);
    controller.advanceSlideshow();
    // Neither the empty list nor the null one clears the current media, even though resetImage()
    // was called on the empty one. It is still the second media of the earlier list.
    EXPECT_EQ(currentId(), list->mediaAtIndex(1).codeID());
}

TEST_F(KLSlideshowControllerTest, AMediaListedTwiceDoesNotTrapTheShow)
{
    const auto three = pictures(2);
    // The list becomes A, B, A: the same record at positions 0 and 2.
    QList<KLMedia> medias = three->arrMedias();
    medias.append(medias.first());
    controller.setAssetCollection(std::make_shared<KLMediaListe>(medias));
    controller.resetImage();
    QList<int> order { shown(2) };
    for (int i = 0; i < 4; ++i) {
        controller.advanceSlideshow();
        order.append(shown(2));
    }
    // Positions 0, 1, 2, 0, 1 show A, B, A, A, B. Finding the current place by the media's id
    // would take position 2 for 0 and give 0, 1, 0, 1, 0, without ever reaching the wrap.
    EXPECT_EQ(order, (QList<int> { 0, 1, 0, 0, 1 }));
}

} // namespace
