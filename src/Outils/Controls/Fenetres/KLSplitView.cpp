/*
 * Lays subviews out along one axis and lets the mouse move the dividers between them. The
 * subviews' own geometries are the only store of lengths: each layout reads them, corrects them
 * and writes them back, and divider positions are computed from them. Resizing, hiding and showing
 * go through resizeSubviewsWithOldSize, which asks the delegate first and otherwise runs
 * adjustSubviews. A drag goes from dividerAt on the press to setPosition on each move, and changes
 * only the two shown subviews around the divider. Lists and maps are keyed by subview index,
 * hidden subviews included.
 */
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

KLSplitViewDelegate::~KLSplitViewDelegate() = default;

bool KLSplitViewDelegate::splitViewResizeSubviewsWithOldSize(KLSplitView *, const QSize &)
{
    return false;
}

qreal KLSplitViewDelegate::splitViewConstrainMinCoordinate(KLSplitView *, qreal proposedMin, int)
{
    return proposedMin;
}

qreal KLSplitViewDelegate::splitViewConstrainMaxCoordinate(KLSplitView *, qreal proposedMax, int)
{
    return proposedMax;
}

QRect KLSplitViewDelegate::splitViewEffectiveRect(
    KLSplitView *, const QRect &proposedEffectiveRect, const QRect &, int)
{
    return proposedEffectiveRect;
}

KLSplitView::KLSplitView(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // when the pointer merely passes over a divider.
    setMouseTracking(true);
}

KLSplitView::KLSplitView(QWidget *parent)
    : KLSplitView(Qt::Horizontal, parent)
{
}

KLSplitView::~KLSplitView() = default;

void KLSplitView::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    updateGeometry();
    // The current frames are now read along the new axis: two subviews side by side, both 300
    // high, count as 300 and 300 and so end up stacked in equal shares, limits permitting.
    adjustSubviews();
    update();
}

void KLSplitView::addSubview(QWidget *subview)
{
    subview->setParent(this);
    m_subviews.append(subview);
    // m_hidden runs parallel to m_subviews, so both must grow together. The new subview keeps its
    // geometry until the next layout.
    m_hidden.append(false);
    subview->show();
    updateGeometry();
}

QList<QRect> KLSplitView::subviewFrames() const
{
    QList<QRect> frames;
    frames.reserve(m_subviews.size());
    for (const QWidget *subview : m_subviews)
        frames.append(subview->geometry());
    return frames;
}

void KLSplitView::setSubviewFrames(const QList<QRect> &frames)
{
    // Surplus frames are ignored, and subviews without a frame stay where they are. The frames are
    // applied as given, without checking minimums or maximums.
    const qsizetype n = std::min(frames.size(), m_subviews.size());
    for (qsizetype i = 0; i < n; ++i)
        m_subviews[i]->setGeometry(frames[i]);
    update();
}

void KLSplitView::setDividerThickness(int thickness)
{
    m_dividerThickness = std::max(0, thickness);
    updateGeometry();
}

void KLSplitView::setMinimumSizes(const QMap<int, int> &sizes)
{
    m_minimumSizes = sizes;
    updateGeometry();
}

void KLSplitView::installMinimumSizes(const QMap<int, int> &sizes)
{
    setMinimumSizes(sizes);
    // The flag merges several calls into one posted event. adjustSubviews clears it, so a layout
    // that happens earlier leaves the event with nothing to do.
    if (!m_adjustAtNextLayout) {
        m_adjustAtNextLayout = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

bool KLSplitView::isSubviewHidden(int index) const
{
    return m_hidden.value(index, false);
}

void KLSplitView::setSubviewHidden(int index, bool hidden)
{
    if (index < 0 || index >= count() || m_hidden[index] == hidden)
        return;
    m_hidden[index] = hidden;
    // Noted so that adjustSubviews makes the other subviews give up room first and this one can
    // return at its kept length.
    if (!hidden)
        m_returning.append(index);
    m_subviews[index]->setVisible(!hidden);
    updateGeometry();
    // The split view itself has not changed size, so its present size also serves as the old one.
    resizeSubviewsWithOldSize(size());
}

void KLSplitView::resizeSubviewsWithOldSize(const QSize &oldSize)
{
    if (m_delegate && m_delegate->splitViewResizeSubviewsWithOldSize(this, oldSize)) {
        update();
        return;
    }
    adjustSubviews();
}

void KLSplitView::adjustSubviews()
{
    m_adjustAtNextLayout = false;
    QList<int> shown;
    for (int i = 0; i < count(); ++i) {
        if (!m_hidden[i])
            shown.append(i);
    }
    if (shown.isEmpty())
        return;
    const int total = (m_orientation == Qt::Horizontal ? width() : height());
    // Dividers stand only between shown subviews: a width of 302 with three shown and a thickness
    // of 1 leaves 300 to share.
    const int available = std::max(0, total - m_dividerThickness * static_cast<int>(shown.size() - 1));

    QMap<int, int> lengths;
    int sum = 0;
    for (int i : shown) {
        lengths[i] = length(m_subviews[i]->geometry());
        sum += lengths[i];
    }
    if (sum == 0) {
        // Never laid out: equal shares.
        for (int i : shown)
            lengths[i] = available / static_cast<int>(shown.size());
        // The last subview takes the remainder of the division: 100 among three gives 33, 33 and
        // 34.
        lengths[shown.last()] += available % static_cast<int>(shown.size());
    } else {
        // Within the limits first, then the difference shared out in
        // proportion to the lengths; subviews that were just shown again
        // keep their lengths unless the others cannot take it all.
        sum = 0;
        for (int i : shown) {
            // The upper bound is raised to the minimum because std::clamp needs ordered bounds;
            // when the two limits conflict, the minimum wins.
            lengths[i] = std::clamp(lengths[i], minimumOf(i), std::max(minimumOf(i), maximumOf(i)));
            sum += lengths[i];
        }
        QList<int> settled;
        QList<int> returning;
        for (int i : shown)
            (m_returning.contains(i) ? returning : settled).append(i);
        // The settled subviews absorb the difference before the returning ones. With 300
        // available, settled lengths 100 and 200 and a returning 50, the difference is -50: the
        // settled ones become 84 and 166, and the returning one keeps 50.
        int difference = distribute(lengths, settled, available - sum);
        difference = distribute(lengths, returning, difference);
        // Limits that cannot all hold: the last shown subview takes the rest.
        if (difference != 0)
            lengths[shown.last()] = std::max(0, lengths[shown.last()] + difference);
    }
    m_returning.clear();

    int position = 0;
    for (int i : shown) {
        m_subviews[i]->setGeometry(frameAlong(position, lengths[i]));
        position += lengths[i] + m_dividerThickness;
    }
    // Hidden subviews keep their lengths for when they are shown again.
    for (int i = 0; i < count(); ++i) {
        // Start and length stay as they were; the frame is rebuilt to follow the split view's
        // current cross length.
        if (m_hidden[i])
            m_subviews[i]->setGeometry(
                frameAlong(start(m_subviews[i]->geometry()), length(m_subviews[i]->geometry())));
    }
    update();
}

qreal KLSplitView::positionOfDivider(int dividerIndex) const
{
    // value() gives null for an index out of range, and the position is then 0.
    const QWidget *subview = m_subviews.value(dividerIndex);
    if (!subview)
        return 0;
    return start(subview->geometry()) + length(subview->geometry());
}

qreal KLSplitView::minimumPositionOfDivider(int dividerIndex) const
{
    const int next = nextShown(dividerIndex);
    if (next < 0)
        return positionOfDivider(dividerIndex);
    const QRect before = m_subviews[dividerIndex]->geometry();
    const QRect after = m_subviews[next]->geometry();
    const int farEdge = start(after) + length(after);
    // Two rules push the divider away from the start: the subview before it needs its minimum, and
    // the one after it may not exceed its maximum. If the latter ends at 300 with a maximum of 200
    // and the thickness is 1, the divider cannot go below 99.
    qreal proposed = std::max(start(before) + minimumOf(dividerIndex),
        farEdge - m_dividerThickness - std::max(minimumOf(next), maximumOf(next)));
    if (m_delegate)
        proposed = m_delegate->splitViewConstrainMinCoordinate(
            const_cast<KLSplitView *>(this), proposed, dividerIndex);
    return proposed;
}

qreal KLSplitView::maximumPositionOfDivider(int dividerIndex) const
{
    const int next = nextShown(dividerIndex);
    if (next < 0)
        return positionOfDivider(dividerIndex);
    const QRect before = m_subviews[dividerIndex]->geometry();
    const QRect after = m_subviews[next]->geometry();
    const int farEdge = start(after) + length(after);
    // Added in 64 bits, since a start plus a very large maximum could overflow an int.
    const qint64 beforeLimit
        = qint64(start(before)) + std::max(minimumOf(dividerIndex), maximumOf(dividerIndex));
    qreal proposed = static_cast<qreal>(
        std::min<qint64>(beforeLimit, qint64(farEdge) - m_dividerThickness - minimumOf(next)));
    if (m_delegate)
        proposed = m_delegate->splitViewConstrainMaxCoordinate(
            const_cast<KLSplitView *>(this), proposed, dividerIndex);
    return proposed;
}

void KLSplitView::setPosition(qreal position, int dividerIndex)
{
    const int next = nextShown(dividerIndex);
    if (next < 0)
        return;
    // Both limits are taken from the frames before either one is changed, and already include the
    // delegate's answer.
    const qreal lowest = minimumPositionOfDivider(dividerIndex);
    const qreal highest = maximumPositionOfDivider(dividerIndex);
    // The minimum holds over the maximum when they cross.
    const int p = static_cast<int>(std::lround(std::max(lowest, std::min(position, highest))));
    const QRect before = m_subviews[dividerIndex]->geometry();
    const QRect after = m_subviews[next]->geometry();
    // The far edge is fixed before the move, so one subview gains what the other loses. From 0 to
    // 300 with a thickness of 1, a divider put at 120 gives lengths 120 and 179, the second
    // starting at 121.
    const int farEdge = start(after) + length(after);
    const int nextStart = p + m_dividerThickness;
    m_subviews[dividerIndex]->setGeometry(frameAlong(start(before), std::max(0, p - start(before))));
    m_subviews[next]->setGeometry(frameAlong(nextStart, std::max(0, farEdge - nextStart)));
    update();
}

QRect KLSplitView::dividerRect(int dividerIndex) const
{
    if (dividerIndex < 0 || dividerIndex >= count() || m_hidden[dividerIndex] || nextShown(dividerIndex) < 0)
        return QRect();
    return frameAlong(static_cast<int>(positionOfDivider(dividerIndex)), m_dividerThickness);
}

QRect KLSplitView::effectiveRectOfDivider(int dividerIndex) const
{
    const QRect drawn = dividerRect(dividerIndex);
    // A divider of thickness 0 also gives an empty rectangle, so it cannot be grabbed and the
    // delegate is not asked about it.
    if (drawn.isEmpty())
        return QRect();
    if (!m_delegate)
        return drawn;
    return m_delegate->splitViewEffectiveRect(const_cast<KLSplitView *>(this), drawn, drawn, dividerIndex);
}

QSize KLSplitView::minimumSizeHint() const
{
    int along = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        if (m_hidden[i])
            continue;
        along += minimumOf(i);
        ++shown;
    }
    // Minimums of 80 and 120 with one divider of 1 make 201. The cross direction asks for nothing.
    along += m_dividerThickness * std::max(0, shown - 1);
    return m_orientation == Qt::Horizontal ? QSize(along, 0) : QSize(0, along);
}

QSize KLSplitView::sizeHint() const
{
    return minimumSizeHint().expandedTo(QSize(100, 100));
}

bool KLSplitView::event(QEvent *event)
{
    // Other layout requests pass through without moving any subview; only installMinimumSizes sets
    // the flag.
    if (event->type() == QEvent::LayoutRequest && m_adjustAtNextLayout)
        adjustSubviews();
    return QWidget::event(event);
}

void KLSplitView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        const QRect divider = dividerRect(i).intersected(rect());
        if (!divider.isEmpty())
            painter.fillRect(divider, palette().color(QPalette::Mid));
    }
}

void KLSplitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An invalid old size, as a first resize can carry, is replaced by the present size so that
    // the delegate gets a usable one.
    resizeSubviewsWithOldSize(event->oldSize().isValid() ? event->oldSize() : size());
}

void KLSplitView::mousePressEvent(QMouseEvent *event)
{
    const int divider = event->button() == Qt::LeftButton ? dividerAt(event->position()) : -1;
    if (divider < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragDivider = divider;
    // Keeps the grabbed point under the pointer: a press at 123 on a divider at 120 stores 3, and
    // a move to 150 then asks for position 147.
    m_dragOffset = along(event->position()) - static_cast<int>(positionOfDivider(divider));
    event->accept();
}

void KLSplitView::mouseMoveEvent(QMouseEvent *event)
{
    // A drag goes on without a new hit test, so the pointer may leave the divider or run past its
    // limits.
    if (m_dragDivider >= 0) {
        setPosition(along(event->position()) - m_dragOffset, m_dragDivider);
        event->accept();
        return;
    }
    if (dividerAt(event->position()) >= 0)
        setCursor(m_orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void KLSplitView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragDivider >= 0) {
        m_dragDivider = -1;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Works in rounds, because a subview stopped by a limit leaves part of its share over. Lengths 100
// and 300 with 40 to add and a maximum of 310 on the second: the shares are 10 and 30, the second
// takes only 10, and the next round gives the remaining 20 to the first, ending at 130 and 310.
int KLSplitView::distribute(QMap<int, int> &lengths, QList<int> open, int difference) const
{
    while (difference != 0 && !open.isEmpty()) {
        qint64 weight = 0;
        for (int i : open)
            weight += lengths[i];
        int given = 0;
        QList<int> stillOpen;
        for (qsizetype k = 0; k < open.size(); ++k) {
            const int i = open[k];
            const bool last = k == open.size() - 1;
            // The last open subview is offered all that is left of the round, which covers the
            // rounding loss. The product is taken in 64 bits to avoid overflow, and lengths that
            // are all zero share equally instead of dividing by zero.
            const int share = last ? difference - given
                                   : static_cast<int>(weight > 0 ? qint64(difference) * lengths[i] / weight
                                                                 : difference / open.size());
            const int was = lengths[i];
            const int now = std::clamp(was + share, minimumOf(i), std::max(minimumOf(i), maximumOf(i)));
            lengths[i] = now;
            given += now - was;
            // A subview stopped by a limit takes no further share.
            if (now - was == share)
                stillOpen.append(i);
        }
        difference -= given;
        // A round that changed nothing ends the loop, which could otherwise repeat without
        // progress.
        if (given == 0)
            break;
        open = stillOpen;
    }
    return difference;
}

int KLSplitView::start(const QRect &frame) const
{
    return m_orientation == Qt::Horizontal ? frame.x() : frame.y();
}

int KLSplitView::length(const QRect &frame) const
{
    return m_orientation == Qt::Horizontal ? frame.width() : frame.height();
}

int KLSplitView::along(const QPointF &point) const
{
    // Floor, not truncation, keeps pixels even across the origin: -0.5 becomes -1, not 0.
    return static_cast<int>(std::floor(m_orientation == Qt::Horizontal ? point.x() : point.y()));
}

int KLSplitView::crossLength() const
{
    return m_orientation == Qt::Horizontal ? height() : width();
}

QRect KLSplitView::frameAlong(int start, int length) const
{
    return m_orientation == Qt::Horizontal ? QRect(start, 0, length, crossLength())
                                           : QRect(0, start, crossLength(), length);
}

int KLSplitView::nextShown(int index) const
{
    for (int i = index + 1; i < count(); ++i) {
        if (!m_hidden[i])
            return i;
    }
    return -1;
}

int KLSplitView::minimumOf(int index) const
{
    // A subview without an entry, or with a negative one, has a minimum of 0, so lengths never
    // clamp below zero.
    return std::max(0, m_minimumSizes.value(index, 0));
}

int KLSplitView::maximumOf(int index) const
{
    // Half of INT_MAX acts as no limit while leaving room to add or subtract a position.
    return m_maximumSizes.value(index, INT_MAX / 2);
}

int KLSplitView::dividerAt(const QPointF &point) const
{
    // Where grab areas overlap, the divider with the lower index wins.
    for (int i = 0; i < count(); ++i) {
        if (effectiveRectOfDivider(i).contains(point.toPoint()))
            return i;
    }
    return -1;
}
