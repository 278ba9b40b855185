#include "Outils/Controls/Fenetres/KLSplitView.h"

#include "MainDocument/MyDocumentSplitViewRules.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

namespace
{

constexpr int Divider = 4;

void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Presses on a point, drags to another and lets go.
void drag(QWidget *widget, const QPointF &from, const QPointF &to)
{
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(widget, QEvent::MouseMove, to, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A split view of plain frames, laid out side by side at the given widths.
struct Frames {
    explicit Frames(const QList<int> &widths, int height = 300)
    {
        view.setDividerThickness(Divider);
        int total = 0;
        for (int w : widths)
            total += w;
        total += Divider * static_cast<int>(widths.size() - 1);
        for (qsizetype i = 0; i < widths.size(); ++i)
            view.addSubview(new QWidget);
        view.resize(total, height);
        // Shown, so that each resize reaches the view at once.
        view.show();
        int x = 0;
        QList<QRect> frames;
        for (int w : widths) {
            frames.append(QRect(x, 0, w, height));
            x += w + Divider;
        }
        view.setSubviewFrames(frames);
    }
    QList<int> widths() const
    {
        QList<int> result;
        for (const QRect &frame : view.subviewFrames())
            result.append(frame.width());
        return result;
    }
    KLSplitView view;
};

// Places the subviews itself and sets its own divider limits and grab areas.
class StubDelegate : public KLSplitViewDelegate
{
public:
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize) override
    {
        oldSizes.append(oldSize);
        // The first subview always 100 wide, the second takes the rest.
        const int h = splitView->height();
        splitView->setSubviewFrames(
            { QRect(0, 0, 100, h), QRect(100 + Divider, 0, splitView->width() - 100 - Divider, h) });
        return true;
    }
    qreal splitViewConstrainMinCoordinate(KLSplitView *, qreal, int) override { return minimum; }
    qreal splitViewConstrainMaxCoordinate(KLSplitView *, qreal, int) override { return maximum; }
    QRect splitViewEffectiveRect(KLSplitView *, const QRect &proposed, const QRect &, int index) override
    {
        return index == fixedDivider ? QRect() : proposed.adjusted(-3, 0, 3, 0);
    }
    QList<QSize> oldSizes;
    qreal minimum = 0;
    qreal maximum = 10000;
    int fixedDivider = -1;
};

TEST(KLSplitViewTest, OwnLayoutFillsTheViewWithinEachSubviewsLimits)
{
    Frames f({ 200, 200, 200 }); // 608 wide
    f.view.setMaximumSizes({ { 2, 230 } });
    f.view.setMinimumSizes({ { 1, 150 } });

    const auto sum = [&f] {
        const QList<int> w = f.widths();
        return w[0] + w[1] + w[2] + 2 * Divider;
    };

    // Wider: shared out, the last subview stopping at its maximum.
    f.view.resize(708, 300);
    QList<int> w = f.widths();
    EXPECT_EQ(w[2], 230);
    EXPECT_EQ(w[0], w[1]);
    EXPECT_EQ(sum(), 708);
    EXPECT_EQ(f.view.subviewFrames()[1].left(), w[0] + Divider);
    EXPECT_EQ(f.view.subviewFrames()[2].right(), 707);
    EXPECT_EQ(f.view.subviewFrames()[2].height(), 300);

    // Narrower: the middle stops at its minimum, the others share the rest.
    f.view.resize(408, 300);
    w = f.widths();
    EXPECT_EQ(w[1], 150);
    EXPECT_GT(w[0], 0);
    EXPECT_GT(w[2], 0);
    EXPECT_EQ(sum(), 408);

    // Smaller than the minimums: the minimum holds, the others go to nothing.
    f.view.resize(100, 300);
    EXPECT_EQ(f.widths(), QList<int>({ 0, 150, 0 }));
    EXPECT_EQ(f.view.minimumSizeHint().width(), 150 + 2 * Divider);
}

TEST(KLSplitViewTest, InstalledMinimumsApplyAtTheNextLayout)
{
    Frames f({ 100, 400 });
    f.view.installMinimumSizes({ { 0, 180 } });
    EXPECT_EQ(f.widths(), QList<int>({ 100, 400 })); // not yet
    QCoreApplication::sendPostedEvents(&f.view, QEvent::LayoutRequest);
    EXPECT_EQ(f.widths(), QList<int>({ 180, 320 }));
    EXPECT_EQ(f.view.minimumSizeHint().width(), 180 + Divider);
}

TEST(KLSplitViewTest, DelegatePlacesTheSubviewsAfterASizeChange)
{
    Frames f({ 250, 250 });
    StubDelegate delegate;
    f.view.setDelegate(&delegate);
    f.view.resize(604, 200);
    ASSERT_EQ(delegate.oldSizes.size(), 1);
    EXPECT_EQ(delegate.oldSizes[0], QSize(504, 300));
    EXPECT_EQ(f.view.subviewFrames(), QList<QRect>({ QRect(0, 0, 100, 200), QRect(104, 0, 500, 200) }));

    // A delegate that declines leaves the layout to the view.
    KLSplitViewDelegate declining;
    f.view.setDelegate(&declining);
    f.view.resize(704, 200);
    const QList<int> w = f.widths();
    EXPECT_GT(w[0], 100);
    EXPECT_GT(w[1], 500);
    EXPECT_EQ(w[0] + w[1] + Divider, 704);
}

TEST(KLSplitViewTest, DraggingADividerStaysWithinItsLimits)
{
    // The subviews' own minimums, without a delegate.
    Frames own({ 200, 200 });
    own.view.setMinimumSizes({ { 0, 120 }, { 1, 150 } });
    drag(&own.view, QPointF(201, 10), QPointF(11, 10));
    EXPECT_EQ(own.widths(), QList<int>({ 120, 280 }));
    drag(&own.view, QPointF(121, 10), QPointF(391, 10));
    EXPECT_EQ(own.widths(), QList<int>({ 250, 150 }));
    EXPECT_EQ(own.view.subviewFrames()[1].right(), 403); // the far edge stays

    // The delegate's limits have the last word.
    Frames f({ 200, 200, 200 });
    StubDelegate delegate;
    delegate.minimum = 150;
    delegate.maximum = 260;
    f.view.setDelegate(&delegate);
    const struct {
        int to;
        int first;
    } cases[] = { { 170, 170 }, { 20, 150 }, { 500, 260 } };
    for (const auto &c : cases) {
        const qreal at = f.view.positionOfDivider(0);
        drag(&f.view, QPointF(at, 50), QPointF(c.to, 50));
        EXPECT_EQ(f.widths()[0], c.first) << c.to;
        EXPECT_EQ(f.view.subviewFrames()[1].left(), c.first + Divider);
        EXPECT_EQ(f.view.subviewFrames()[1].right(), 403);
    }
    // The grab area is the delegate's: 3 points either side of the divider.
    drag(&f.view, QPointF(f.view.positionOfDivider(0) - 2, 50), QPointF(228, 50));
    EXPECT_EQ(f.widths()[0], 230);
}

TEST(KLSplitViewTest, DividerWithoutGrabAreaCannotBeDragged)
{
    Frames f({ 200, 200 });
    StubDelegate delegate;
    delegate.fixedDivider = 0;
    f.view.setDelegate(&delegate);
    EXPECT_TRUE(f.view.effectiveRectOfDivider(0).isEmpty());
    EXPECT_FALSE(f.view.dividerRect(0).isEmpty());
    drag(&f.view, QPointF(201, 10), QPointF(300, 10));
    EXPECT_EQ(f.widths(), QList<int>({ 200, 200 }));
}

TEST(KLSplitViewTest, HiddenSubviewKeepsItsWidth)
{
    Frames f({ 150, 200, 100 }); // 458 wide
    f.view.setSubviewHidden(0, true);
    EXPECT_TRUE(f.view.subview(0)->isHidden());
    EXPECT_EQ(f.view.subviewFrames()[0].width(), 150);
    // The others fill the view; the hidden one has no divider.
    EXPECT_EQ(f.view.subviewFrames()[1].left(), 0);
    EXPECT_EQ(f.view.subviewFrames()[2].right(), 457);
    EXPECT_TRUE(f.view.dividerRect(0).isEmpty());
    EXPECT_FALSE(f.view.dividerRect(1).isEmpty());

    // The last shown subview has no divider after it.
    f.view.setSubviewHidden(2, true);
    EXPECT_TRUE(f.view.dividerRect(1).isEmpty());
    EXPECT_EQ(f.view.subviewFrames()[1].width(), 458);

    // Shown again, each comes back at the width it kept; the others make room.
    const int kept = f.view.subviewFrames()[2].width();
    f.view.setSubviewHidden(0, false);
    EXPECT_EQ(f.widths()[0], 150);
    f.view.setSubviewHidden(2, false);
    EXPECT_EQ(f.widths()[2], kept);
    EXPECT_EQ(f.view.subviewFrames()[2].right(), 457);
}

// The document's rules for its main split view, as a delegate would apply them.
class MainSplitViewRules : public KLSplitViewDelegate
{
public:
    MyDocumentSplitViewGeometry geometry(KLSplitView *view) const
    {
        MyDocumentSplitViewGeometry g;
        g.size = view->size();
        g.dividerThickness = view->dividerThickness();
        for (const QRect &frame : view->subviewFrames())
            g.subviews.append(frame);
        return g;
    }
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *view, const QSize &oldSize) override
    {
        const auto frames = MyDocumentSplitViewRules::resizeSubviewsWithOldSize(
            KLDocumentSplitView::Main, state, geometry(view), oldSize);
        if (!frames)
            return false;
        QList<QRect> rects;
        for (const QRectF &frame : *frames)
            rects.append(frame.toRect());
        view->setSubviewFrames(rects);
        return true;
    }
    QRect splitViewEffectiveRect(KLSplitView *, const QRect &proposed, const QRect &drawn, int index) override
    {
        return MyDocumentSplitViewRules::effectiveRect(
            KLDocumentSplitView::Main, state, proposed, drawn, index)
            .toRect();
    }
    MyDocumentSplitViewState state;
};

TEST(KLSplitViewTest, HiddenSidePanelStaysOutsideAndWidensTheMiddle)
{
    Frames f({ 198, 600, 198 }); // 1004 wide
    MainSplitViewRules rules;
    f.view.setDelegate(&rules);

    rules.state.leftPanelCollapsed = true;
    f.view.setSubviewHidden(0, true);
    const QList<QRect> frames = f.view.subviewFrames();
    EXPECT_EQ(frames[0].width(), 198);
    EXPECT_LT(frames[0].right(), 0); // wholly left of the view
    EXPECT_EQ(frames[1], QRect(0, 0, 600 + 198 + Divider, 300));
    EXPECT_EQ(frames[2].right(), 1003);
    EXPECT_EQ(f.view.width(), 1004);
    // Neither the hidden side's divider nor a press where it stood moves anything.
    EXPECT_TRUE(f.view.effectiveRectOfDivider(0).isEmpty());
    drag(&f.view, QPointF(1, 10), QPointF(300, 10));
    EXPECT_EQ(f.view.subviewFrames(), frames);

    // Shown again, the side comes back at its width and the middle narrows.
    rules.state.leftPanelCollapsed = false;
    f.view.setSubviewHidden(0, false);
    EXPECT_EQ(f.widths(), QList<int>({ 198, 600, 198 }));
    EXPECT_EQ(f.view.subviewFrames()[0].left(), 0);
}

} // namespace
