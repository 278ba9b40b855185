/*
 * Fills the part of the widget being repainted with the stored colour, and paints nothing while
 * that colour is invalid.
 */
#include "Outils/Controls/Fenetres/KLBackgroundView.h"

#include <QPaintEvent>
#include <QPainter>

void KLBackgroundView::setCouleurDeFond(const QColor &color)
{
    m_couleurDeFond = color;
    update();
}

void KLBackgroundView::paintEvent(QPaintEvent *event)
{
    if (!m_couleurDeFond.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_couleurDeFond);
}
