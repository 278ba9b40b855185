#pragma once

#include <QGraphicsItem>

// The topmost item of the working area, over its whole extent, that will
// take the mouse and the keys over the canvas; it draws nothing.
class KLArbreOverlayItem : public QGraphicsItem
{
public:
    KLArbreOverlayItem();

    void setRect(const QRectF &rect);
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }

private:
    QRectF m_rect;
};
