#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"

#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseView.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

KLArbreCaseItem::KLArbreCaseItem(KLArbreCaseView *caseView, KLArbreMainView *canvas)
    : QGraphicsItem(canvas)
    , m_caseView(caseView)
    , m_canvas(canvas)
{
    setFlag(ItemUsesExtendedStyleOption);
    m_bounds = boundsOfCase();
}

QRectF KLArbreCaseItem::boundsOfCase() const
{
    if (!m_caseView)
        return {};
    const auto look = m_caseView->apparence();
    // The border and the shadow may reach beyond the box.
    const double marge = 2 + (look ? std::max(0.0, look->largeurBordure()) : 1);
    const double rotation
        = std::isfinite(m_caseView->frameCenterRotation()) ? m_caseView->frameCenterRotation() : 0;
    QRectF rect = m_caseView->frame();
    if (rotation != 0) {
        QTransform turn;
        turn.translate(rect.center().x(), rect.center().y());
        turn.rotate(rotation);
        turn.translate(-rect.center().x(), -rect.center().y());
        rect = turn.mapRect(rect);
    }
    return rect.adjusted(-marge, -marge, marge, marge);
}

void KLArbreCaseItem::refreshGeometry()
{
    const QRectF bounds = boundsOfCase();
    if (bounds == m_bounds)
        return;
    prepareGeometryChange();
    m_bounds = bounds;
}

void KLArbreCaseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!m_caseView || !m_canvas->arbre() || !m_canvas->arbre()->isLoaded())
        return;
    QRectF dirty = option ? option->exposedRect : m_bounds;
    const double rotation
        = std::isfinite(m_caseView->frameCenterRotation()) ? m_caseView->frameCenterRotation() : 0;
    painter->save();
    if (rotation != 0) {
        // Turned clockwise on the canvas, y downwards, as the box's angle reads.
        const QPointF centre = m_caseView->frame().center();
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(rotation);
        turn.translate(-centre.x(), -centre.y());
        painter->setTransform(turn, true);
        dirty = turn.inverted().mapRect(dirty);
    }
    m_caseView->drawRect(*painter, dirty);
    painter->restore();
}
