/*
 * Places an image and PDF view in a scroll area and checks its zooming, scrolling, painting, page
 * bar, drag and drop, and context menu. Tests act through direct calls or through events sent
 * straight to the view, then compare scale, scroll bar values, grabbed pixels and the delegate's
 * counters. Positions come in three systems, the view, its visible part and the document, and the
 * fixture's helpers convert between them. The view is invalidated after each test, before its
 * delegate goes.
 */
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace
{

// A delegate that answers everything and records what it is told.
class RecordingDelegate : public QObject, public KLViewDelegate, public KLViewDragAndDrop
{
public:
    // Returned by drawInView: true tells the view that the delegate has done the painting.
    bool draws = false;
    int zooms = 0;
    int doubleClicks = 0;
    int drops = 0;
    int exits = 0;
    // The answer to each question about a drop; tests change it between two events to see whether
    // the view asks again.
    Qt::DropAction answer = Qt::CopyAction;
    // Not owned. Null means that the delegate offers no menu.
    QMenu *menu = nullptr;

    bool drawInView(KLView *, QPainter &painter) override
    {
        // Far larger than the view in the test that uses it, so a grabbed pixel is green wherever
        // it is taken.
        if (draws)
            painter.fillRect(QRect(0, 0, 10000, 10000), Qt::green);
        return draws;
    }
    void viewDidZoom(KLView *, float) override { ++zooms; }
    void didDoubleClickInView(KLView *) override { ++doubleClicks; }
    QMenu *contextualMenuForEvent(QContextMenuEvent *, KLView *) override { return menu; }
    Qt::DropAction validateDropOnView(QWidget *, const QDropEvent *) override { return answer; }
    void didDropOnView(QWidget *, const QDropEvent *) override { ++drops; }
    void draggingExitedFromView(QWidget *, const QDragLeaveEvent *) override { ++exits; }
};

class KLViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(500, 420);
        m_area = new QScrollArea(m_host.get());
        // With no frame and no visible scroll bars, the viewport is exactly 400 by 300; the centre
        // points and sizes worked out in the tests rest on this.
        m_area->setGeometry(10, 40, 400, 300);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view = new KLView;
        // The scroll area takes ownership of the view, so m_view must not be deleted by the
        // fixture.
        m_area->setWidget(m_view);
        m_view->setADelegate(&m_delegate);
        m_host->show();
    }

    // m_delegate is declared last and so destroyed first, before the host and the view in it. The
    // view is therefore invalidated here, while its delegate still exists.
    void TearDown() override { m_view->invalidate(); }

    // The hidden scroll bars still hold their values, which give the view position shown at the
    // top left of the viewport.
    QPointF scroll() const
    {
        return QPointF(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value());
    }

    // Where a point of the view lies in the document, in document pixels.
    QPointF documentPointAt(QPointF inView) const
    {
        // The document is centred in the view. With a view 400 wide and a document 100 wide at
        // scale 1, the origin is 150, so 200 in the view is 50 in the document. When the view is
        // as large as the scaled document, the origin is 0.
        const QSizeF scaled = m_view->documentSize() * m_view->scale();
        const QPointF origin(
            (m_view->width() - scaled.width()) / 2, (m_view->height() - scaled.height()) / 2);
        return (inView - origin) / m_view->scale();
    }

    QString writePdf(int pages)
    {
        const QString path = m_dir.filePath(QStringLiteral("pages%1.pdf").arg(pages));
        QPdfWriter writer(path);
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            // The writer starts with a first page, so a new one is asked for only before the
            // second and later ones.
            if (i > 0)
                writer.newPage();
            painter.drawText(100, 100, QString::number(i + 1));
        }
        // Ending the painter completes the file, which must be whole before its path is given to
        // loadFile.
        painter.end();
        return path;
    }

    // Qt counts wheel angles in eighths of a degree, so 80 stands for 10 degrees. The event is
    // sent directly and has been handled when this returns.
    void wheel(QPointF at, int angleY, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(at, m_view->mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view, &event);
    }

    // Declared first and so removed last, after the view that loaded files from it.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_host;
    QScrollArea *m_area = nullptr;
    KLView *m_view = nullptr;
    RecordingDelegate m_delegate;
};

TEST_F(KLViewTest, ZoomsStayWithinTheLimitsAndTheSameScaleIsNotAskedAgain)
{
    m_view->setImage(QImage(2000, 1500, QImage::Format_RGB32));
    // Held at the upper limit of 10.
    m_view->changeZoom(20);
    EXPECT_DOUBLE_EQ(m_view->scale(), 10);
    const int zooms = m_delegate.zooms;
    m_view->changeZoom(10);
    // 30 is held at 10, which is already the scale, so the delegate hears nothing. The comparison
    // is made after the limits are applied.
    m_view->changeZoom(30);
    EXPECT_EQ(m_delegate.zooms, zooms);
    m_view->changeZoom(0.01);
    EXPECT_DOUBLE_EQ(m_view->scale(), 0.05);
    EXPECT_EQ(m_delegate.zooms, zooms + 1);

    // With the limits crossed, the minimum wins: 1.5 comes out as 2 and not as 1.
    m_view->setMinimumScale(2);
    m_view->setMaximumScale(1);
    m_view->changeZoom(1.5);
    EXPECT_DOUBLE_EQ(m_view->scale(), 2);
}

TEST_F(KLViewTest, AStepInAndAStepOutLeaveNinetySixHundredths)
{
    m_view->setImage(QImage(2000, 1500, QImage::Format_RGB32));
    m_view->changeZoom(1);
    m_view->zoomPlus();
    EXPECT_DOUBLE_EQ(m_view->scale(), 1.2);
    // The steps are factors of 1.2 and 0.8, which do not undo each other: 1.2 x 0.8 = 0.96.
    m_view->zoomMoins();
    EXPECT_DOUBLE_EQ(m_view->scale(), 0.96);
}

TEST_F(KLViewTest, TheWheelWithAltOrCtrlZoomsAroundTheMouse)
{
    m_view->setImage(QImage(2000, 1500, QImage::Format_RGB32));
    for (Qt::KeyboardModifier modifier : { Qt::AltModifier, Qt::ControlModifier }) {
        // Puts the scale back for the second modifier, which would otherwise start from 1.06.
        m_view->changeZoom(1);
        m_area->horizontalScrollBar()->setValue(300);
        m_area->verticalScrollBar()->setValue(200);
        const QPointF mouse(450, 320); // in the view, inside the visible part
        const QPointF underMouse = documentPointAt(mouse);
        // With the bars at 300 and 200, the mouse is at (150, 120) in the visible part.
        const QPointF inVisible = mouse - scroll();

        // A turn of 10 degrees.
        wheel(mouse, 80, modifier);
        EXPECT_DOUBLE_EQ(m_view->scale(), 1.06);
        // The same document point is still under the mouse (to the pixel of
        // the scroll bars).
        const QPointF nowInVisible = underMouse * m_view->scale() - scroll();
        EXPECT_NEAR(nowInVisible.x(), inVisible.x(), 1.0);
        EXPECT_NEAR(nowInVisible.y(), inVisible.y(), 1.0);
    }

    // Neither a turn of zero with the modifier nor a real turn without one may zoom.
    const double before = m_view->scale();
    wheel(QPointF(100, 100), 0, Qt::AltModifier);
    wheel(QPointF(100, 100), 80, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(m_view->scale(), before);
}

TEST_F(KLViewTest, ASmallDocumentIsCentredInTheWholeVisibleArea)
{
    m_view->setMinimumScale(1);
    m_view->setImage(QImage(100, 60, QImage::Format_RGB32));
    m_view->changeZoom(1);
    // The view takes the whole 400 by 300 of the viewport and not just the 100 by 60 of the image;
    // otherwise there would be no room around the image to paint.
    EXPECT_EQ(m_view->size(), m_area->viewport()->size());
    EXPECT_EQ(m_area->viewport()->cursor().shape(), Qt::ArrowCursor);

    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_view->setBackgroundColor(Qt::blue);
    m_view->setImage(image);
    m_view->changeZoom(1);
    const QImage shown = m_view->grab().toImage();
    // The image reaches 50 pixels to each side of this point and 30 above and below, so 55 to the
    // left and 35 up are background, while (45, 25) is still inside.
    const QPoint centre(m_view->width() / 2, m_view->height() / 2);
    EXPECT_EQ(shown.pixelColor(centre), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(centre + QPoint(-55, 0)), QColor(Qt::blue)); // left of the image
    EXPECT_EQ(shown.pixelColor(centre + QPoint(0, -35)), QColor(Qt::blue)); // above it
    EXPECT_EQ(shown.pixelColor(centre + QPoint(45, 25)), QColor(Qt::red));

    // A document larger than the visible area takes the open hand.
    m_view->changeZoom(8);
    EXPECT_EQ(m_area->viewport()->cursor().shape(), Qt::OpenHandCursor);

    // A delegate that draws suppresses the background and the image.
    m_delegate.draws = true;
    // Back at scale 1 the view has its earlier size, so the centre computed above is valid again.
    m_view->changeZoom(1);
    EXPECT_EQ(m_view->grab().toImage().pixelColor(centre), QColor(Qt::green));
}

TEST_F(KLViewTest, APdfOfSeveralPagesGetsThePageBarAboveTheScrollArea)
{
    const QRect areaBefore = m_area->geometry();
    ASSERT_TRUE(m_view->loadFile(writePdf(3)));
    ASSERT_TRUE(m_view->isPdf());
    QWidget *bar = m_view->pageBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar fills the strip at the top; the scroll area starts under it.
    EXPECT_EQ(bar->geometry().top(), areaBefore.top());
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // bar: the two touch without a gap or an overlap.
    EXPECT_EQ(m_area->geometry().top(), bar->geometry().bottom() + 1);
    EXPECT_EQ(m_area->geometry().bottom(), areaBefore.bottom());
    EXPECT_EQ(bar->geometry().center().x(), areaBefore.center().x());

    EXPECT_EQ(m_view->pageField()->text(), QStringLiteral("1"));
    EXPECT_EQ(m_view->pageCountLabel()->text(), QStringLiteral("/ 3"));
    EXPECT_FALSE(m_view->previousPageButton()->isEnabled());
    EXPECT_TRUE(m_view->nextPageButton()->isEnabled());

    QTest::mouseClick(m_view->nextPageButton(), Qt::LeftButton);
    QTest::mouseClick(m_view->nextPageButton(), Qt::LeftButton);
    // Pages count from 0 in the view and from 1 in the field, so the third page is 2 here and "3"
    // there.
    EXPECT_EQ(m_view->currentPdfPage(), 2);
    EXPECT_EQ(m_view->pageField()->text(), QStringLiteral("3"));
    EXPECT_FALSE(m_view->nextPageButton()->isEnabled());

    // Only pages 1 to 3: anything else changes nothing and the text stays.
    for (const char *typed : { "4", "0", "-1", "x" }) {
        m_view->pageField()->setText(QString::fromLatin1(typed));
        QTest::keyClick(m_view->pageField(), Qt::Key_Return);
        EXPECT_EQ(m_view->currentPdfPage(), 2) << typed;
        EXPECT_EQ(m_view->pageField()->text(), QString::fromLatin1(typed));
    }
    m_view->pageField()->setText(QStringLiteral("2"));
    QTest::keyClick(m_view->pageField(), Qt::Key_Return);
    EXPECT_EQ(m_view->currentPdfPage(), 1);
    EXPECT_TRUE(m_view->previousPageButton()->isEnabled());

    // One page: the bar goes and the scroll area has its strip back.
    ASSERT_TRUE(m_view->loadFile(writePdf(1)));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(m_area->geometry(), areaBefore);
}

TEST_F(KLViewTest, AOnePagePdfBuildsNoBar)
{
    ASSERT_TRUE(m_view->loadFile(writePdf(1)));
    // The bar is built when a file first needs it, so a single page leaves none behind.
    EXPECT_EQ(m_view->pageBar(), nullptr);
    // A file that cannot be opened is reported through the return value.
    EXPECT_FALSE(m_view->loadFile(m_dir.filePath(QStringLiteral("missing.pdf"))));
}

TEST_F(KLViewTest, InAColumnTheBarTakesTheRowAboveTheScrollArea)
{
    auto *column = new QVBoxLayout(m_host.get());
    column->addWidget(m_area);
    // One pixel more than the fixture's height, so that a real resize takes place.
    m_host->resize(500, 421); // lays the column out
    // The area was 400 wide when placed by hand; more than that shows that the column now sets its
    // geometry.
    ASSERT_TRUE(klWaitFor([&] { return m_area->width() > 400; }));
    ASSERT_TRUE(m_view->loadFile(writePdf(3)));
    QWidget *bar = m_view->pageBar();
    ASSERT_NE(bar, nullptr);
    // A layout may do its work in a later event, so the new positions are awaited.
    ASSERT_TRUE(klWaitFor([&] { return bar->geometry().bottom() < m_area->geometry().top(); }));
    // Taken while the bar is shown, to see the area grow once the bar gives up its row.
    const int areaHeight = m_area->height();
    ASSERT_TRUE(m_view->loadFile(writePdf(1)));
    ASSERT_TRUE(klWaitFor([&] { return m_area->height() > areaHeight; }));
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(KLViewTest, APdfPageIsRenderedOncePerScale)
{
    ASSERT_TRUE(m_view->loadFile(writePdf(2)));
    m_view->changeZoom(1);
    m_view->grab();
    // Counted after a first painting, so the two grabs that follow must reuse the page already
    // rendered.
    const int rendered = m_view->pdfRenderCount();
    m_view->grab();
    m_view->grab();
    EXPECT_EQ(m_view->pdfRenderCount(), rendered);
    m_view->zoomPlus();
    m_view->grab();
    EXPECT_EQ(m_view->pdfRenderCount(), rendered + 1);
    QTest::mouseClick(m_view->nextPageButton(), Qt::LeftButton);
    m_view->grab();
    // One rendering for the new scale and one for the new page, each made by the first painting
    // after the change.
    EXPECT_EQ(m_view->pdfRenderCount(), rendered + 2);
}

TEST_F(KLViewTest, DropsGoByTheDelegateAndADragOfTheViewItselfIsRefused)
{
    m_view->setAcceptDrops(true); // as the owner does
    QMimeData data;
    data.setText(QStringLiteral("x"));
    const QPoint at(20, 20);

    // From elsewhere: the delegate's answer, the gradient, the drop.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &enter);
    // The answer given on entering is kept in the view and goes on applying to the movements that
    // follow.
    EXPECT_EQ(m_view->currentDragOperation(), Qt::CopyAction);
    EXPECT_TRUE(m_view->drawGradientDragOver());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(m_delegate.drops, 1);
    EXPECT_FALSE(m_view->drawGradientDragOver());

    // From the view itself: refused on entering and on moving.
    QMimeData own;
    own.setText(QStringLiteral("x"));
    // The data holds the same text as before, so the mark alone makes the view refuse it.
    KLViewDragAndDrop::markDragSource(&own, m_view);
    QDragEnterEvent ownEnter(at, Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &ownEnter);
    EXPECT_EQ(m_view->currentDragOperation(), Qt::IgnoreAction);
    QDragMoveEvent ownMove(at, Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &ownMove);
    EXPECT_FALSE(ownMove.isAccepted());
    EXPECT_FALSE(m_view->drawGradientDragOver());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_view, &leave);
    // The delegate hears of the exit even though the drag was refused.
    EXPECT_EQ(m_delegate.exits, 1);

    // A refused drag that the delegate accepts on a later movement, when the
    // view asks it again.
    m_delegate.answer = Qt::IgnoreAction;
    QDragEnterEvent refused(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &refused);
    // The delegate would now accept, but the view still goes by the refusal it kept on entering,
    // until it is told to ask on each movement.
    m_delegate.answer = Qt::CopyAction;
    QDragMoveEvent stillRefused(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &stillRefused);
    EXPECT_FALSE(stillRefused.isAccepted());
    m_view->setCheckDelegateOnDraggingUpdate(true);
    QDragMoveEvent askedAgain(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &askedAgain);
    EXPECT_TRUE(askedAgain.isAccepted());
    EXPECT_TRUE(m_view->drawGradientDragOver());

    // A delegate without the drop protocol refuses everything.
    QObject plain;
    m_view->setADelegate(&plain);
    QDragEnterEvent noProtocol(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &noProtocol);
    EXPECT_EQ(m_view->currentDragOperation(), Qt::IgnoreAction);
}

TEST_F(KLViewTest, ADoubleClickIsToldOnItsRelease)
{
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(m_delegate.doubleClicks, 0);
    QTest::mouseDClick(m_view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(m_view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The count is read after the release and is one: the single click before it added nothing.
    EXPECT_EQ(m_delegate.doubleClicks, 1);
}

TEST_F(KLViewTest, DraggingScrollsSoThatTheDocumentFollowsTheHand)
{
    m_view->setImage(QImage(2000, 1500, QImage::Format_RGB32));
    m_view->changeZoom(1);
    // At scale 1 the bars can go to 1600 and 1200, so there is room to move in both directions
    // from here.
    m_area->horizontalScrollBar()->setValue(500);
    m_area->verticalScrollBar()->setValue(400);
    const QPointF start = scroll();
    const QPoint press(700, 600); // in the view
    QTest::mousePress(m_view, Qt::LeftButton, Qt::NoModifier, press);
    // The hand moves 30 left and 20 up: the document goes with it, so the
    // visible part moves 30 right and 20 down.
    QMouseEvent move(QEvent::MouseMove, QPointF(press - QPoint(30, 20)),
        m_view->mapToGlobal(QPointF(press - QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view, &move);
    // 500 + 30 and 400 + 20: the bars move against the hand.
    EXPECT_EQ(scroll(), start + QPointF(30, 20));
    QTest::mouseRelease(m_view, Qt::LeftButton, Qt::NoModifier, press - QPoint(30, 20));
}

TEST_F(KLViewTest, TheContextMenuIsTheDelegatesWhenItGivesOne)
{
    // The menu belongs to the test; the delegate only points to it.
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    m_delegate.menu = &menu;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), m_view->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(m_view, &event);
    EXPECT_TRUE(event.isAccepted());
    // The menu is still open after the event has been handled, so the view shows it without
    // waiting for a choice.
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    // Without one, the event goes on to the parents.
    m_delegate.menu = nullptr;
    QContextMenuEvent none(QContextMenuEvent::Mouse, QPoint(10, 10), m_view->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(m_view, &none);
    // An ignored event is what lets Qt offer it to the parent widget.
    EXPECT_FALSE(none.isAccepted());
}

TEST_F(KLViewTest, ResizingTheScrollAreaKeepsTheCentrePointAndTheFrameCoversIt)
{
    m_view->setImage(QImage(2000, 1500, QImage::Format_RGB32));
    m_view->changeZoom(1);
    m_area->horizontalScrollBar()->setValue(500);
    m_area->verticalScrollBar()->setValue(400);
    // The middle of the 400 by 300 viewport, here (700, 550) in the document.
    const QPointF centre = documentPointAt(scroll() + QPointF(200, 150));
    m_area->resize(300, 200);
    ASSERT_TRUE(klWaitFor([&] { return m_area->viewport()->width() == 300; }));
    // The viewport is now 300 by 200, so its middle is at (150, 100) and the bars should have gone
    // to about 550 and 450.
    const QPointF nowCentre = documentPointAt(scroll() + QPointF(150, 100));
    EXPECT_NEAR(nowCentre.x(), centre.x(), 1.0);
    EXPECT_NEAR(nowCentre.y(), centre.y(), 1.0);

    // A small document: the frame follows the visible area as it grows.
    m_view->setMinimumScale(1);
    m_view->setImage(QImage(50, 50, QImage::Format_RGB32));
    m_area->resize(450, 350);
    ASSERT_TRUE(klWaitFor([&] { return m_view->size() == m_area->viewport()->size(); }));
}

} // namespace
