/*
 * Paints the bar and turns mouse events into calls to its owner. A press stores the pointer
 * position and announces the drag, moves report the distance from that press, and a release
 * announces the end. Without an owner only the press point is recorded.
 */
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"

#include "Outils/Controls/KLHorizontalSplitterGeometry.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace
{
QColor grey(int level)
{
    return QColor::fromRgbF(level / 255.0f, level / 255.0f, level / 255.0f);
}
} // namespace

KLHorizontalSplitterOwner::~KLHorizontalSplitterOwner() = default;
void KLHorizontalSplitterOwner::splitterMouseDown(KLHorizontalSplitter *) { }
void KLHorizontalSplitterOwner::splitterMoved(KLHorizontalSplitter *, int) { }
void KLHorizontalSplitterOwner::splitterMouseUp(KLHorizontalSplitter *) { }

KLHorizontalSplitter::KLHorizontalSplitter(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

KLHorizontalSplitter::~KLHorizontalSplitter() = default;

void KLHorizontalSplitter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bar = rect();
    // Lighter at the bottom, darker at the top, between the two border lines.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    gradient.setColorAt(0, grey(253));
    gradient.setColorAt(1, grey(222));
    // Leaves one row free at each end for the border lines: a bar 8 high gets a fill 6 high.
    painter.fillRect(QRectF(bar.x(), bar.y() + 1, bar.width(), bar.height() - 2), gradient);
    painter.setPen(QPen(grey(165), 1));
    // The half pixel centres the 1-wide pen on a pixel row.
    painter.drawLine(QPointF(0, 0.5), QPointF(bar.width(), 0.5));
    painter.drawLine(QPointF(0, bar.height() - 0.5), QPointF(bar.width(), bar.height() - 0.5));
    // The dimple: a small sunken square.
    const QRectF dimple = KLHorizontalSplitterGeometry::dimpleRect(bar);
    painter.fillRect(dimple, grey(165));
    // Each fill covers part of the previous one: the dark grey stays visible at the left and top,
    // the light one at the right and bottom.
    painter.fillRect(dimple.adjusted(1, 1, 0, 0), grey(253));
    painter.fillRect(dimple.adjusted(1, 1, -1, -1), grey(200));
}

void KLHorizontalSplitter::mousePressEvent(QMouseEvent *event)
{
    // Window coordinates, because the bar shifts when its owner resizes the palettes, and a point
    // relative to the bar would shift with it.
    m_downPoint = mapTo(window(), event->position());
    if (m_owner)
        m_owner->splitterMouseDown(this);
}

void KLHorizontalSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Counted from the press, not from the previous move: an owner that added up successive
    // offsets would count the same distance repeatedly.
    const int offset
        = KLHorizontalSplitterGeometry::dragOffset(m_downPoint, mapTo(window(), event->position()));
    if (m_owner)
        m_owner->splitterMoved(this, offset);
}

void KLHorizontalSplitter::mouseReleaseEvent(QMouseEvent *)
{
    if (m_owner)
        m_owner->splitterMouseUp(this);
}
