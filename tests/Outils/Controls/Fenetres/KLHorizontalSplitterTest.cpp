/*
 * Mouse events are sent to a splitter bar, and a recording owner shows which calls they turn into
 * and in what order. A drag is a press, any number of moves and a release, with each move measured
 * from the press point. A second test reads the bar's pixels.
 */
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>

namespace
{

// Writes all three calls into one list, so their order can be checked as well as their values.
class RecordingOwner : public KLHorizontalSplitterOwner
{
public:
    void splitterMouseDown(KLHorizontalSplitter *) override { calls << QStringLiteral("down"); }
    void splitterMoved(KLHorizontalSplitter *, int offset) override
    {
        calls << QStringLiteral("moved %1").arg(offset);
    }
    void splitterMouseUp(KLHorizontalSplitter *) override { calls << QStringLiteral("up"); }
    QStringList calls;
};

// The local position also stands in for the scene position, and only the global one is mapped from
// the widget.
void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST(KLHorizontalSplitterTest, DragReportsOffsetsFromThePressPoint)
{
    QWidget window;
    auto *splitter = new KLHorizontalSplitter(&window);
    splitter->setGeometry(0, 100, 300, 8);
    RecordingOwner owner;
    splitter->setOwner(&owner);
    EXPECT_EQ(splitter->cursor().shape(), Qt::SizeVerCursor);

    send(splitter, QEvent::MouseButtonPress, QPointF(20, 4), Qt::LeftButton);
    // The bar lies at y = 100 in its window, so a press at 4 inside it becomes 104.
    EXPECT_EQ(splitter->downPoint(), QPointF(20, 104)); // in window coordinates
    send(splitter, QEvent::MouseMove, QPointF(20, 4 - 10.7), Qt::LeftButton); // up
    send(splitter, QEvent::MouseMove, QPointF(20, 4 - 10.7), Qt::LeftButton);
    send(splitter, QEvent::MouseMove, QPointF(25, 4 + 10.7), Qt::LeftButton); // down
    send(splitter, QEvent::MouseButtonRelease, QPointF(25, 14.7), Qt::NoButton);
    // Offsets are positive upwards and cut towards zero, so 10.7 gives 10 and -10.7 gives -10. The
    // repeated move reports 10 again and not 0, as offsets count from the press and not from the
    // last move.
    EXPECT_EQ(owner.calls,
        QStringList({ QStringLiteral("down"), QStringLiteral("moved 10"), QStringLiteral("moved 10"),
            QStringLiteral("moved -10"), QStringLiteral("up") }));

    // After invalidate, nobody hears of a drag.
    splitter->invalidate();
    owner.calls.clear();
    send(splitter, QEvent::MouseButtonPress, QPointF(20, 4), Qt::LeftButton);
    send(splitter, QEvent::MouseMove, QPointF(20, 0), Qt::LeftButton);
    send(splitter, QEvent::MouseButtonRelease, QPointF(20, 0), Qt::NoButton);
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_EQ(splitter->owner(), nullptr);
}

TEST(KLHorizontalSplitterTest, DrawsBordersDarkerThanTheBar)
{
    KLHorizontalSplitter splitter;
    splitter.resize(300, 8);
    // grab() paints the widget into a picture without it having to be shown.
    const QImage picture = splitter.grab().toImage();
    const int border = qGray(picture.pixel(10, 0));
    // The bar is 8 pixels high, so rows 0 and 7 are its two borders, and both have the same shade.
    EXPECT_EQ(border, qGray(picture.pixel(10, 7)));
    // Lighter at the bottom than at the top, both lighter than the borders.
    EXPECT_GT(qGray(picture.pixel(10, 6)), qGray(picture.pixel(10, 1)));
    EXPECT_GT(qGray(picture.pixel(10, 1)), border);
}

} // namespace
