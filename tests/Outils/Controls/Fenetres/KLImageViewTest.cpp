/*
 * Sends synthetic mouse and drag events to an image view, and paints a drag overlay and a
 * background view, then reads the outcome from a counting delegate, from the label's own text
 * selection or from the pixels of a grabbed image. The delegate stands for the view's owner: the
 * view decides whether an event counts, then calls it. The pixel tests put a pure colour into the
 * palette first, so that comparing single points is enough.
 */
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLBackgroundView.h"
#include "Outils/Controls/Fenetres/KLDragOverlayView.h"
#include "Outils/Controls/Fenetres/KLImageViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace
{

// One object plays both roles, the one told of clicks and the one asked about drops. It is a
// QObject because the tests also hand setADelegate a plain QObject that has neither interface.
class ClickDelegate : public QObject, public KLImageViewDelegate, public KLViewDragAndDrop
{
public:
    int clicks = 0;
    int doubleClicks = 0;
    int drops = 0;
    void didClickInImageView(KLImageView *) override { ++clicks; }
    void didDoubleClick(KLImageView *) override { ++doubleClicks; }
    // Agrees to each drop it is asked about, so a drag refused in a test was not refused by this
    // answer.
    Qt::DropAction validateDropOnView(QWidget *, const QDropEvent *) override { return Qt::CopyAction; }
    void didDropOnView(QWidget *, const QDropEvent *) override { ++drops; }
};

// A label that selects its text on a press: shows whether the press reached
// the label's own handling.
void makeSelectable(KLImageView &view)
{
    // Both calls are needed: there must be text under the mouse, and a QLabel does not select text
    // by mouse unless the flag is set.
    view.setText(QStringLiteral("selectable words"));
    view.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// A double click as the platform delivers it: a click, then the second
// press as a double click, then its release.
void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// The match is exact, so test points must lie well inside a painted shape and not on a blended
// edge. They must also lie inside the image: outside it pixelColor gives an invalid colour, and an
// EXPECT_FALSE would pass for the wrong reason. Points count image pixels, which equal widget
// points only at a device pixel ratio of 1.
bool hasColourAt(const QImage &image, QPoint at, const QColor &colour)
{
    return image.pixelColor(at) == colour;
}

TEST(KLImageViewTest, ClicksReachTheDelegateWhetherOrNotThePressGoesFurther)
{
    for (bool acceptsMouseDown : { false, true }) {
        KLImageView view;
        ClickDelegate delegate;
        view.setADelegate(&delegate);
        view.resize(120, 40);
        makeSelectable(view);
        view.setAcceptsMouseDown(acceptsMouseDown);
        view.show();

        // The drag runs from x 2 to x 100 in a view 120 wide. It ends inside, so it still counts
        // as a click, and it crosses the text, so the label selects something if the press is
        // passed on to it.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 20));
        QTest::mouseMove(&view, QPoint(100, 20));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        EXPECT_EQ(delegate.clicks, 1);
        EXPECT_EQ(view.hasSelectedText(), acceptsMouseDown) << acceptsMouseDown;

        doubleClick(&view, QPoint(10, 10));
        // The drag above gave one click and the first half of the double click gives the second.
        // The release that ends the double click must add none, or the count would be 3.
        EXPECT_EQ(delegate.doubleClicks, 1) << acceptsMouseDown;
        EXPECT_EQ(delegate.clicks, 2) << acceptsMouseDown; // the first click of the two
        view.invalidate();
    }
}

TEST(KLImageViewTest, AReleaseOutsideTheViewReportsNothing)
{
    KLImageView view;
    ClickDelegate delegate;
    view.setADelegate(&delegate);
    view.resize(120, 40);
    view.show();
    // The view is 40 high, so the release at y 60 falls 20 below its edge. It is sent straight to
    // the view, as the mouse grab of a press would do.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 60)); // below
    EXPECT_EQ(delegate.clicks, 0);

    // A delegate without the operations is told nothing and nothing breaks.
    QObject plain;
    // This also replaces the counting delegate, whose count must then stay at 0 although the next
    // click is a complete one inside the view.
    view.setADelegate(&plain);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(delegate.clicks, 0);
}

TEST(KLImageViewTest, DropsGoByTheDelegateAndNotFromTheViewItself)
{
    KLImageView view;
    ClickDelegate delegate;
    view.setADelegate(&delegate);
    // Qt hands a drag enter only to a widget that accepts drops, even when the event is sent by
    // hand.
    view.setAcceptDrops(true);
    view.resize(120, 40);

    QMimeData data;
    data.setText(QStringLiteral("x"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drop);
    EXPECT_EQ(delegate.drops, 1);

    // No QDrag is running, so the event itself has no source widget. The mark on the mime data is
    // what tells the view that the drag began in it; the same data was accepted before the mark.
    KLViewDragAndDrop::markDragSource(&data, &view);
    QDragEnterEvent own(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &own);
    EXPECT_FALSE(own.isAccepted());

    // An empty drag gives the delegate nothing.
    QMimeData empty;
    QDropEvent emptyDrop(QPoint(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &emptyDrop);
    EXPECT_EQ(delegate.drops, 1);
}

TEST(KLImageViewTest, TheDropMarkerShowsAlongTheTopEdge)
{
    KLImageView view;
    view.resize(120, 40);
    QPalette palette = view.palette();
    // Without a colour group the colour is set for all groups, so the test does not depend on
    // whether the window is active.
    palette.setColor(QPalette::Highlight, Qt::red);
    view.setPalette(palette);
    // This first grab shows that the red found later comes from the marker and not from the view's
    // own look.
    EXPECT_FALSE(hasColourAt(view.grab().toImage(), QPoint(60, 4), Qt::red));
    view.setShowDropPosition(true);
    const QImage shown = view.grab().toImage();
    EXPECT_TRUE(hasColourAt(shown, QPoint(60, 4), Qt::red)); // the bar, near the top
    EXPECT_FALSE(hasColourAt(shown, QPoint(60, 30), Qt::red)); // nothing lower down
}

TEST(KLDragOverlayViewTest, TheMarkerLiesOnTheOwnersLineAndTheOverlayTakesNoFocusNorClicks)
{
    QWidget list;
    list.resize(200, 100);
    auto *overlay = new KLDragOverlayView(&list);
    overlay->resize(200, 100);
    QPalette palette = overlay->palette();
    palette.setColor(QPalette::Highlight, Qt::red);
    overlay->setPalette(palette);
    // With a width of 200, margins of 20 and 5 leave the marker x 20 to about 195. The points
    // tested at x 10 and x 198 therefore fall in the margins.
    overlay->setLeftMargin(20);
    overlay->setRightMargin(5);
    overlay->setYOffset(60);
    overlay->setShowDropPosition(true);
    list.show();

    // The overlay is grabbed alone, not through the list, so that pixels it does not paint stay
    // transparent for the alpha check below.
    const QImage shown = overlay->grab().toImage();
    EXPECT_TRUE(hasColourAt(shown, QPoint(100, 60), Qt::red)); // on the line
    EXPECT_FALSE(hasColourAt(shown, QPoint(100, 50), Qt::red)); // above it
    EXPECT_FALSE(hasColourAt(shown, QPoint(10, 60), Qt::red)); // in the left margin
    EXPECT_FALSE(hasColourAt(shown, QPoint(198, 60), Qt::red)); // in the right margin
    // Elsewhere the overlay stays clear.
    EXPECT_EQ(shown.pixelColor(QPoint(100, 20)).alpha(), 0);

    EXPECT_EQ(overlay->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(KLBackgroundViewTest, FillsWithItsColourAndIsClearWithout)
{
    QWidget window;
    window.resize(100, 100);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);
    auto *view = new KLBackgroundView(&window);
    // The view covers 25 to 74 both ways, so (50, 50) lies in it and (10, 10) only in the window.
    // The window is grabbed each time, since only there can the colour underneath show through.
    view->setGeometry(25, 25, 50, 50);
    // Without a colour, what lies under it shows.
    EXPECT_EQ(window.grab().toImage().pixelColor(50, 50), QColor(Qt::red));
    view->setCouleurDeFond(Qt::blue);
    EXPECT_EQ(window.grab().toImage().pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), QColor(Qt::red));
}

} // namespace
