/*
 * Fills the widget with black at 65 % opacity inside corners of radius 15; the translucent
 * background attribute keeps the area outside them see-through.
 */
#include "Application/Fenetres/KLHudAttenteView.h"

#include <QPainter>
#include <QPainterPath>

KLHudAttenteView::KLHudAttenteView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void KLHudAttenteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 15, 15);
    painter.fillPath(panel, QColor::fromRgbF(0, 0, 0, 0.65f));
}
