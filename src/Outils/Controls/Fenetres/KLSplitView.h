#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QWidget>

class KLSplitView;

// Answers a split view's layout and divider questions in place of its own
// rules. Each call is optional: the defaults keep what the split view proposes.
class KLSplitViewDelegate
{
public:
    virtual ~KLSplitViewDelegate();
    // Lays the subviews out after the split view went from oldSize to its
    // present size (through KLSplitView::setSubviewFrames or the subviews'
    // geometries). Returning false leaves it to the split view's own adjustment.
    virtual bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize);
    // The nearest a divider may come to the start (left or top) and to the end.
    virtual qreal splitViewConstrainMinCoordinate(
        KLSplitView *splitView, qreal proposedMin, int dividerIndex);
    virtual qreal splitViewConstrainMaxCoordinate(
        KLSplitView *splitView, qreal proposedMax, int dividerIndex);
    // Where the divider can be grabbed; an empty rectangle makes it fixed.
    virtual QRect splitViewEffectiveRect(
        KLSplitView *splitView, const QRect &proposedEffectiveRect, const QRect &drawnRect, int dividerIndex);
};

// Subviews side by side (Qt::Horizontal, dividers upright) or stacked from the
// top (Qt::Vertical), with dividers of a given thickness that the mouse drags.
// Each subview may have a minimum and a maximum length along the split; a
// hidden subview takes no room in the split view's own layout and keeps its
// length for when it comes back. Divider i follows subview i.
class KLSplitView : public QWidget
{
    Q_OBJECT
public:
    explicit KLSplitView(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);
    // Side by side, as a form makes it; setOrientation turns it.
    explicit KLSplitView(QWidget *parent);
    ~KLSplitView() override;

    Qt::Orientation orientation() const { return m_orientation; }
    // Lays the subviews out again along the new direction.
    void setOrientation(Qt::Orientation orientation);

    void addSubview(QWidget *subview);
    int count() const { return static_cast<int>(m_subviews.size()); }
    QWidget *subview(int index) const { return m_subviews.value(index); }
    QList<QRect> subviewFrames() const;
    void setSubviewFrames(const QList<QRect> &frames);

    int dividerThickness() const { return m_dividerThickness; }
    void setDividerThickness(int thickness);

    KLSplitViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(KLSplitViewDelegate *delegate) { m_delegate = delegate; }

    // Minimum and maximum lengths by subview index; a subview not listed has
    // none. The minimums also make the split view's minimum size.
    QMap<int, int> minimumSizes() const { return m_minimumSizes; }
    void setMinimumSizes(const QMap<int, int> &sizes);
    // Installs minimums and adjusts the subviews to them at the next layout.
    void installMinimumSizes(const QMap<int, int> &sizes);
    QMap<int, int> maximumSizes() const { return m_maximumSizes; }
    void setMaximumSizes(const QMap<int, int> &sizes) { m_maximumSizes = sizes; }

    bool isSubviewHidden(int index) const;
    // Hides or shows a subview (its length is kept) and lays the subviews out again.
    void setSubviewHidden(int index, bool hidden);

    // Lays the subviews out after a change from oldSize: the delegate's
    // layout, else adjustSubviews().
    void resizeSubviewsWithOldSize(const QSize &oldSize);
    // The split view's own layout: the shown subviews fill it, sharing the
    // difference in proportion to their lengths, each within its minimum and
    // maximum; a subview shown again comes back at the length it kept.
    void adjustSubviews();

    // Where divider i stands: the end of subview i along the split.
    qreal positionOfDivider(int dividerIndex) const;
    // Moves divider i within its limits (the subviews' minimums and maximums,
    // then the delegate's); the subview after it keeps its far edge.
    void setPosition(qreal position, int dividerIndex);
    // The limits of divider i, the delegate's answer included.
    qreal minimumPositionOfDivider(int dividerIndex) const;
    qreal maximumPositionOfDivider(int dividerIndex) const;

    // The divider as drawn after subview i (empty when that subview is
    // hidden or no shown subview follows it), and where it can be grabbed.
    QRect dividerRect(int dividerIndex) const;
    QRect effectiveRectOfDivider(int dividerIndex) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Shares a difference of length out among the open subviews in proportion
    // to their lengths, within their limits; returns what none could take.
    int distribute(QMap<int, int> &lengths, QList<int> open, int difference) const;
    int start(const QRect &frame) const;
    int length(const QRect &frame) const;
    int along(const QPointF &point) const;
    int crossLength() const;
    QRect frameAlong(int start, int length) const;
    int nextShown(int index) const;
    int minimumOf(int index) const;
    int maximumOf(int index) const;
    int dividerAt(const QPointF &point) const;

    Qt::Orientation m_orientation;
    QList<QWidget *> m_subviews;
    QList<bool> m_hidden;
    int m_dividerThickness = 1;
    KLSplitViewDelegate *m_delegate = nullptr;
    QMap<int, int> m_minimumSizes;
    QMap<int, int> m_maximumSizes;
    QList<int> m_returning;
    bool m_adjustAtNextLayout = false;
    int m_dragDivider = -1;
    int m_dragOffset = 0;
};
