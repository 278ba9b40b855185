#pragma once

#include <QGraphicsItem>
#include <QTransform>

class KLArbreCaseView;
class KLArbreMainView;

// A person box on the canvas: a child item of the canvas that has its box
// (a plain object of the tree) draw itself in canvas coordinates, turned by
// the box's rotation about its centre. Over the implex button of a person
// box it shows the button's tooltip, and a left click there is the button's.
class KLArbreCaseItem : public QGraphicsItem
{
public:
    KLArbreCaseItem(KLArbreCaseView *caseView, KLArbreMainView *canvas);

    KLArbreCaseView *caseView() const { return m_caseView; }
    // Reads the box's place again after the layout moved it.
    void refreshGeometry();
    // Whether a point of the item lies on the implex button of the box.
    bool isOnBoutonImplexe(const QPointF &point) const;

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF boundsOfCase() const;
    // The box's turn about its centre on the canvas.
    QTransform turn() const;
    void updateToolTip(const QPointF &point);

    KLArbreCaseView *m_caseView;
    KLArbreMainView *m_canvas;
    QRectF m_bounds;
};
