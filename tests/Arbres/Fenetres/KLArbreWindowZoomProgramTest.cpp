// The tree window's zoom buttons in the program as the executable wires it:
// at each step the scroll bars show as the chart needs them and the window
// settles, also when the chart is about as large as the view, within a
// scroll bar's width or a fraction of a pixel.

#include "Arbres/Fenetres/KLArbreNewTreeOnProgram.h"

#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace
{

// Counts the times the scroll bars of a view show or hide. Past a limit
// it turns them off for good, so that a view whose bars would go on
// flipping fails the test instead of holding the event loop.
class KLScrollBarFlips : public QObject
{
public:
    static constexpr int kLimit = 100;

    explicit KLScrollBarFlips(QAbstractScrollArea &view)
        : m_view(view)
    {
        view.horizontalScrollBar()->installEventFilter(this);
        view.verticalScrollBar()->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && ++count == kLimit) {
            m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractScrollArea &m_view;
};

class KLArbreWindowZoomProgramTest : public KLArbreNewTreeOnProgram
{
protected:
    // The scroll bars' show and hide events in a bounded number of passes
    // of the event loop.
    static int flipsWhileSettling(KLScrollBarFlips &flips)
    {
        const int before = flips.count;
        for (int pass = 0; pass < 40; ++pass)
            QCoreApplication::processEvents();
        return flips.count - before;
    }

    // After a step: each scroll bar has shown or hidden once at most and
    // stays as it is; the working area covers the view, and a bar shows
    // where it goes beyond; a chart that fits in the view shows no bars.
    static void expectSettled(KLArbreWindowController &window, KLScrollBarFlips &flips)
    {
        KLArbreScrollView *view = window.scrollArbre();
        EXPECT_LE(flipsWhileSettling(flips), 2);
        EXPECT_EQ(flipsWhileSettling(flips), 0);
        const double zoom = window.arbre()->centrageZoom()->scale();
        const QSizeF area = view->workingAreaBounds().size() * zoom;
        EXPECT_GE(area.width(), view->viewport()->width() - 1e-6);
        EXPECT_GE(area.height(), view->viewport()->height() - 1e-6);
        EXPECT_EQ(view->horizontalScrollBar()->isVisible(), area.width() > view->viewport()->width() + 0.5);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), area.height() > view->viewport()->height() + 0.5);
        const QSizeF chart = (window.arbre()->centrageZoom()->taillePlanDeTravail()
                                 + QSizeF(2, 2) * KLArbreCentrageZoom::kMarge)
            * zoom;
        const QSize full = view->maximumViewportSize();
        if (chart.width() <= full.width() && chart.height() <= full.height()) {
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(view->verticalScrollBar()->isVisible());
        }
    }
};

TEST_F(KLArbreWindowZoomProgramTest, EachZoomStepSettlesWithTheScrollBarsTheChartNeeds)
{
    KLArbreWindowController *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNewTree(4, window));
    ASSERT_TRUE(window);
    KLArbreScrollView *view = window->scrollArbre();
    KLArbreCentrageZoom *zoom = window->arbre()->centrageZoom();
    ASSERT_TRUE(klWaitFor([view] { return view->isVisible() && !view->viewport()->size().isEmpty(); }));
    KLScrollBarFlips flips(*view);

    const QSizeF chart = zoom->taillePlanDeTravail() + QSizeF(2, 2) * KLArbreCentrageZoom::kMarge;
    const QSize full = view->maximumViewportSize();
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    ASSERT_GT(chart.width(), 0);
    ASSERT_GT(chart.height(), 0);
    // The chart, on the side that meets the view's edge first, a fraction of
    // a pixel larger than the view, as large, or smaller by less than a
    // scroll bar; from each, five steps out and five back in.
    const bool wide = chart.width() / full.width() > chart.height() / full.height();
    const double side = wide ? chart.width() : chart.height();
    const int edge = wide ? full.width() : full.height();
    for (const double pixels : { edge + 0.25, double(edge), edge - 0.25, edge - bar / 2.0 }) {
        SCOPED_TRACE(pixels);
        zoom->scale_ChangeZoom(pixels / side);
        expectSettled(*window, flips);
        ASSERT_LT(flips.count, KLScrollBarFlips::kLimit);
        for (QToolButton *button : { window->btnZoomMoins(), window->btnZoomPlus() }) {
            SCOPED_TRACE(button == window->btnZoomMoins() ? "out" : "in");
            for (int step = 0; step < 5; ++step) {
                SCOPED_TRACE(step);
                QTest::mouseClick(button, Qt::LeftButton);
                expectSettled(*window, flips);
            }
        }
    }
    ASSERT_LT(flips.count, KLScrollBarFlips::kLimit);
}

} // namespace
