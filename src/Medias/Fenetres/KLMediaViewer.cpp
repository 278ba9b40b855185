/*
 * Turns mouse events of the view and the widgets below it into enter and exit signals for two
 * rectangles. Widgets are followed through an event filter as they are added, their positions are
 * mapped to the view's coordinates, and pointerMovedTo compares the result with the last known
 * state so that only a change emits.
 */
#include "Medias/Fenetres/KLMediaViewer.h"

#include <QChildEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

KLMediaViewer::KLMediaViewer(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

KLMediaViewer::~KLMediaViewer()
{
    // QWidget deletes the children after this body, so receivers can still reach them here.
    emit viewDestroying();
}

void KLMediaViewer::changeDragTrackingArea(const QRect &hudRect, const QRect &diaporamaRect)
{
    m_zoneHud = hudRect;
    m_zoneDiaporama = diaporamaRect;
}

// In a container 300 high, a rectangle with y 0 and height 20 gets its top at 280; with y -20 its
// top is 300, just below the visible area.
QRect KLMediaViewer::fromYUp(const QRectF &yUp, int containerHeight)
{
    const QRectF turned(yUp.x(), containerHeight - yUp.y() - yUp.height(), yUp.width(), yUp.height());
    return turned.toRect();
}

// The new state is stored even when exitDiaporama is held back, so the next entry is still told.
void KLMediaViewer::pointerMovedTo(std::optional<QPointF> position)
{
    const bool inHud = position && QRectF(m_zoneHud).contains(*position);
    const bool inDiaporama = position && QRectF(m_zoneDiaporama).contains(*position);
    if (inHud != m_inHud) {
        m_inHud = inHud;
        if (inHud)
            emit enterZoneHud();
        else
            emit exitZoneHud();
    }
    if (inDiaporama != m_inDiaporama) {
        m_inDiaporama = inDiaporama;
        if (inDiaporama) {
            emit enterDiaporama();
        } else if (!m_hudPanelRect.isNull() && !(position && QRectF(m_hudPanelRect).contains(*position))) {
            emit exitDiaporama();
        }
    }
}

// Recurses because a subtree may be attached whole. Installing the filter on a widget that has it
// already does not double it.
void KLMediaViewer::follow(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return;
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    for (QObject *child : widget->children())
        follow(child);
}

bool KLMediaViewer::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        follow(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::MouseMove:
        pointerMovedTo(static_cast<QMouseEvent *>(event)->position());
        break;
    case QEvent::Enter:
        pointerMovedTo(static_cast<QEnterEvent *>(event)->position());
        break;
    case QEvent::Leave:
        // Leaving the view itself (leaving for a child brings an Enter of it).
        if (!rect().contains(mapFromGlobal(QCursor::pos())))
            pointerMovedTo(std::nullopt);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool KLMediaViewer::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget != this) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            follow(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::MouseMove:
            // A child reports positions in its own coordinates, whereas the zones are in the
            // view's.
            pointerMovedTo(widget->mapTo(this, static_cast<QMouseEvent *>(event)->position()));
            break;
        case QEvent::Enter:
            pointerMovedTo(widget->mapTo(this, static_cast<QEnterEvent *>(event)->position()));
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KLMediaViewer::mousePressEvent(QMouseEvent *event)
{
    emit mouseDownInView();
    QWidget::mousePressEvent(event);
}
