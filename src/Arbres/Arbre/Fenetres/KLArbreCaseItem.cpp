/*
 * Draws one tree box as a graphics item and handles the pointer over its implex button. The box's
 * frame is in the item's own coordinates, and turn() maps the upright box to its rotated place;
 * painting applies that transform, while hit testing applies its inverse. The bounds are cached
 * for boundingRect(), so refreshGeometry() has to be called after the box's frame, rotation,
 * border, shadow or print factor changes.
 */
#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"

#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreCaseView.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

#include <cmath>

KLArbreCaseItem::KLArbreCaseItem(KLArbreCaseView *caseView, KLArbreMainView *canvas)
    : QGraphicsItem(canvas)
    , m_caseView(caseView)
    , m_canvas(canvas)
{
    // Without this flag Qt gives paint() the whole bounding rectangle as exposedRect, not just the
    // part to redraw.
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptHoverEvents(true);
    m_bounds = boundsOfCase();
}

QTransform KLArbreCaseItem::turn() const
{
    QTransform turn;
    if (!m_caseView)
        return turn;
    const double rotation
        = std::isfinite(m_caseView->frameCenterRotation()) ? m_caseView->frameCenterRotation() : 0;
    if (rotation != 0) {
        // Turned clockwise on the canvas, y downwards, as the box's angle reads.
        const QPointF centre = m_caseView->frame().center();
        // QTransform applies the last call first: a point is moved so that the centre is the
        // origin, rotated, then moved back.
        turn.translate(centre.x(), centre.y());
        turn.rotate(rotation);
        turn.translate(-centre.x(), -centre.y());
    }
    return turn;
}

QRectF KLArbreCaseItem::boundsOfCase() const
{
    if (!m_caseView)
        return {};
    const auto look = m_caseView->apparence();
    // The border, the selection outline (half its widest line, which the
    // print factor enlarges) and the shadow may reach beyond the box.
    const auto finite = [](double value) { return std::isfinite(value) ? std::max(0.0, value) : 0.0; };
    double marge = 2 + (look ? finite(look->largeurBordure()) : 1);
    if (const KLArbre *tree = m_caseView->arbre()) {
        const double impression = tree->infos().facteurImpression();
        // Dividing by the factor widens the margin on reduced prints: with a border of 1, no
        // shadow and a factor of 0.5 it is 2 + 1 + 26 = 29. A zero, negative or non-finite factor
        // counts as 1.
        marge += 13 / (std::isfinite(impression) && impression > 0 ? impression : 1.0);
        if (tree->infos().hasShadow()) {
            const KLArbreShadow &shadow = tree->infos().shadow();
            // An offset of (3, -5) with a blur of 4 adds 5 + 8 = 13. The cap keeps an extreme
            // shadow from giving the item huge bounds.
            marge += std::min(1e4,
                finite(std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y())))
                    + 2 * finite(shadow.blurRadius));
        }
    }
    // The upright rectangle around the turned frame; the margin is added after the turn, so it is
    // the same on all four sides.
    const QRectF rect = turn().mapRect(m_caseView->frame());
    return rect.adjusted(-marge, -marge, marge, marge);
}

void KLArbreCaseItem::refreshGeometry()
{
    const QRectF bounds = boundsOfCase();
    if (bounds == m_bounds)
        return;
    // Has to come before m_bounds changes, because the scene still needs the old boundingRect() to
    // update its index and repaint the area left behind.
    prepareGeometryChange();
    m_bounds = bounds;
}

void KLArbreCaseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!m_caseView || !m_canvas->arbre() || !m_canvas->arbre()->isLoaded())
        return;
    QRectF dirty = option ? option->exposedRect : m_bounds;
    const QTransform turned = turn();
    painter->save();
    if (!turned.isIdentity()) {
        painter->setTransform(turned, true);
        // The painter now works in the upright box's coordinates, so the exposed area is taken
        // back through the turn as well.
        dirty = turned.inverted().mapRect(dirty);
    }
    // Printing shows no selection.
    KLArbreDrawContext context = m_caseView->drawContext();
    context.toScreen = !m_canvas->isPrinting();
    m_caseView->drawRectInContext(*painter, dirty, context);
    painter->restore();
}

bool KLArbreCaseItem::isOnBoutonImplexe(const QPointF &point) const
{
    const auto *box = dynamic_cast<const KLArbreCaseIndividuView *>(m_caseView);
    if (!box || !box->btnImplexe() || box->nextCaseImplexeId() < 1 || box->isPreview())
        return false;
    // The point is turned back first, because the button's rectangle is relative to the top left
    // corner of the unrotated frame.
    const QPointF upright = turn().inverted().map(point);
    return box->rectBoutonImplexe().translated(box->frameDroit().topLeft()).contains(upright);
}

void KLArbreCaseItem::updateToolTip(const QPointF &point)
{
    const auto *box = dynamic_cast<const KLArbreCaseIndividuView *>(m_caseView);
    const QString text = box && isOnBoutonImplexe(point) ? box->btnImplexe()->toolTip : QString();
    // Hover moves come in constantly; the tooltip is set only when the pointer enters or leaves
    // the button or the text changes.
    if (toolTip() != text)
        setToolTip(text);
}

void KLArbreCaseItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    updateToolTip(event->pos());
    QGraphicsItem::hoverEnterEvent(event);
}

void KLArbreCaseItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    updateToolTip(event->pos());
    QGraphicsItem::hoverMoveEvent(event);
}

void KLArbreCaseItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(QString());
    QGraphicsItem::hoverLeaveEvent(event);
}

void KLArbreCaseItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isOnBoutonImplexe(event->pos())) {
        if (auto *box = dynamic_cast<KLArbreCaseIndividuView *>(m_caseView)) {
            // Accepting the press keeps it from going on to the items beneath; any other press is
            // left to the base class.
            event->accept();
            box->didClickOnButtonImplexe();
            return;
        }
    }
    QGraphicsItem::mousePressEvent(event);
}
