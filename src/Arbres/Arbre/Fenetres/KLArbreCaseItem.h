#pragma once

#include <QGraphicsItem>

class KLArbreCaseView;
class KLArbreMainView;

// A person box on the canvas: a child item of the canvas that has its box
// (a plain object of the tree) draw itself in canvas coordinates, turned by
// the box's rotation about its centre.
class KLArbreCaseItem : public QGraphicsItem
{
public:
    KLArbreCaseItem(KLArbreCaseView *caseView, KLArbreMainView *canvas);

    KLArbreCaseView *caseView() const { return m_caseView; }
    // Reads the box's place again after the layout moved it.
    void refreshGeometry();

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF boundsOfCase() const;

    KLArbreCaseView *m_caseView;
    KLArbreMainView *m_canvas;
    QRectF m_bounds;
};
