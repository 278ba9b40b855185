/*
 * Prepares fixed gradient stops once, then stretches them over the current width at each paint, so
 * a resize needs no recalculation.
 */
#include "Outils/Controls/Fenetres/KLCoverFlowGradientView.h"

#include <QPainter>

KLCoverFlowGradientView::KLCoverFlowGradientView(QWidget *parent)
    : QWidget(parent)
{
    initialisations();
}

void KLCoverFlowGradientView::initialisations()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    const QColor dark(0, 0, 0, qRound(0.8 * 255));
    const QColor clear(0, 0, 0, 0);
    // At a width of 500, the shade fades out from 0 to 200, is absent up to 300 and deepens again
    // to 500.
    m_maskGradient = { { 0.0, dark }, { 0.4, clear }, { 0.6, clear }, { 1.0, dark } };
}

void KLCoverFlowGradientView::paintEvent(QPaintEvent *)
{
    // From the left edge to the right one.
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setStops(m_maskGradient);
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}
