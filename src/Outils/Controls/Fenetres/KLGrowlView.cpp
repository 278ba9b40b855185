/*
 * Draws the panel and turns mouse events into calls on its window, which holds the state and
 * decides what follows. The view keeps no hover flag: painting asks the window's state each time.
 */
#include "Outils/Controls/Fenetres/KLGrowlView.h"

#include "Outils/Controls/Fenetres/KLGrowlWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KLGrowlView::KLGrowlView(KLGrowlWindow *window)
    : QWidget(window)
    , m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool KLGrowlView::mouseInView() const
{
    return m_window->state().mouseInView();
}

void KLGrowlView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(panel, QColor::fromRgbF(0, 0, 0, 0.67f));
    if (mouseInView()) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        // A 2-pixel pen is centred on its path, so moving the path in by 1 keeps the whole outline
        // inside the view.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

void KLGrowlView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_window->mouseDidEnter();
}

void KLGrowlView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_window->mouseDidExit();
}

void KLGrowlView::mouseReleaseEvent(QMouseEvent *event)
{
    // Other buttons keep the default handling and do not count as a click.
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // Comes last, so nothing here uses the view or the event after the window has reacted.
    m_window->didClickInWindow();
}
