/*
 * Paints a drop marker from four values set by the owner: two margins, a line and a visibility
 * flag. Each setter stores its value and schedules a repaint, so several changes in a row can be
 * merged into one paint.
 */
#include "Outils/Controls/Fenetres/KLDragOverlayView.h"

#include "Outils/Controls/KLDropMarkerGeometry.h"

#include <QPainter>

KLDragOverlayView::KLDragOverlayView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KLDragOverlayView::setLeftMargin(double margin)
{
    m_leftMargin = margin;
    update();
}

void KLDragOverlayView::setRightMargin(double margin)
{
    m_rightMargin = margin;
    update();
}

void KLDragOverlayView::setYOffset(double offset)
{
    m_yOffset = offset;
    update();
}

void KLDragOverlayView::setShowDropPosition(bool show)
{
    m_showDropPosition = show;
    update();
}

void KLDragOverlayView::paintEvent(QPaintEvent *)
{
    if (!m_showDropPosition)
        return;
    QPainter painter(this);
    // The Active colour group keeps the marker's highlight colour the same when the window is
    // inactive.
    KLDropMarkerGeometry::atLine(QRectF(rect()), m_yOffset, m_leftMargin, m_rightMargin)
        .draw(painter, palette().color(QPalette::Active, QPalette::Highlight));
}
