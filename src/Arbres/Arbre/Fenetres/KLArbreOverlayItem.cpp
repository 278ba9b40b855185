#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"

KLArbreOverlayItem::KLArbreOverlayItem()
{
    setZValue(1000);
    setFlag(ItemHasNoContents);
}

void KLArbreOverlayItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
}
