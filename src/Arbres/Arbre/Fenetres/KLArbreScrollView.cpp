#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"

#include "Arbres/Arbre/Fenetres/KLArbreCaseItem.h"
#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"

#include <QEasingCurve>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <cmath>

namespace
{

// One notch of a wheel (an angle of 120 eighths of a degree) is a delta of 10.
constexpr double kAngleParUniteMolette = 12;

// The working area spans whole pixels of the view: a part of a pixel beyond
// the view's edge would need a scroll bar with nothing to scroll.
QSizeF pixelsEntiers(const QSizeF &size)
{
    return QSizeF(std::round(size.width()), std::round(size.height()));
}

} // namespace

KLArbreScrollView::KLArbreScrollView(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_canvas(new KLArbreMainView)
    , m_overlay(new KLArbreOverlayItem)
{
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setBackgroundBrush(palette().window());
    m_scene->addItem(m_canvas);
    m_scene->addItem(m_overlay);
    m_canvas->setPos(KLArbreCentrageZoom::kMarge, KLArbreCentrageZoom::kMarge);
    setSceneRect(QRectF(0, 0, 1, 1));
}

KLArbreScrollView::~KLArbreScrollView()
{
    if (m_glide)
        m_glide->stop();
    clearCaseItems();
}

QPointF KLArbreScrollView::scrollPosition() const
{
    return visibleRect().topLeft();
}

// --- Canvas host ------------------------------------------------------------------------

void KLArbreScrollView::setArbre(KLArbre *arbre)
{
    m_arbre = arbre;
    m_canvas->setArbre(arbre);
    if (!arbre)
        clearCaseItems();
}

QRectF KLArbreScrollView::canvasFrame() const
{
    return QRectF(m_canvas->pos(), m_canvasSize);
}

void KLArbreScrollView::setCanvasSize(const QSizeF &size)
{
    m_canvasSize = size;
    updateCanvasBounds();
}

void KLArbreScrollView::updateCanvasBounds()
{
    const double scale = m_canvasScale > 0 ? m_canvasScale : 1;
    m_canvas->setTaille(m_canvasSize / scale);
}

QRectF KLArbreScrollView::workingAreaBounds() const
{
    return sceneRect();
}

void KLArbreScrollView::setWorkingAreaSize(const QSizeF &size)
{
    const double zoom = m_zoom > 0 ? m_zoom : 1;
    const QSizeF pixels = pixelsEntiers(size);
    QRectF bounds(0, 0, pixels.width() / zoom, pixels.height() / zoom);
    // Zoomed back, a size divided by the zoom may come out a hair larger
    // than it was: a working area as large as the view would need scroll
    // bars. It is taken that much smaller.
    const QTransform zoomed = transform();
    while (zoomed.mapRect(bounds).width() > pixels.width())
        bounds.setWidth(std::nextafter(bounds.width(), 0.0));
    while (zoomed.mapRect(bounds).height() > pixels.height())
        bounds.setHeight(std::nextafter(bounds.height(), 0.0));
    // The view's own rectangle sets what scrolls: a change of the scene's
    // would index every box of the scene again, at each zoom step.
    setSceneRect(bounds);
    m_overlay->setRect(bounds);
}

QRectF KLArbreScrollView::visibleRect() const
{
    const double zoom = m_zoom > 0 ? m_zoom : 1;
    return QRectF(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()) / zoom,
        QSizeF(viewport()->size()) / zoom);
}

QSizeF KLArbreScrollView::visibleSize() const
{
    return QSizeF(viewport()->size());
}

QSizeF KLArbreScrollView::visibleSizeForWorkingArea(const QSizeF &size) const
{
    // The view's own rule for its scroll bars, from the viewport's size
    // without them: a bar shows when the working area overflows its side,
    // or overflows it once the other bar has taken its width.
    const QSize full = maximumViewportSize();
    const bool frameOnly = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
        + (frameOnly ? 2 * frameWidth() : 0);
    int width = full.width();
    int height = full.height();
    if (frameOnly && horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height -= 2 * frameWidth();
    if (frameOnly && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= 2 * frameWidth();
    const bool barH = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const bool barV = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const QSizeF pixels = pixelsEntiers(size);
    bool needH = barH && pixels.width() > width;
    bool needV = barV && pixels.height() > height;
    if (needH && barV && pixels.height() > height - extent)
        needV = true;
    if (needV && barH && pixels.width() > width - extent)
        needH = true;
    return QSizeF(width - (needV ? extent : 0), height - (needH ? extent : 0));
}

void KLArbreScrollView::clearCaseItems()
{
    qDeleteAll(m_caseItems);
    m_caseItems.clear();
    m_cases.clear();
}

void KLArbreScrollView::setCasesShown(const QList<KLArbreCaseView *> &cases)
{
    clearCaseItems();
    m_cases = cases;
    m_caseItems.reserve(cases.size());
    for (KLArbreCaseView *caseView : cases)
        m_caseItems.append(new KLArbreCaseItem(caseView, m_canvas));
}

KLArbreCaseOverlay *KLArbreScrollView::installOverlay(KLArbre *arbre)
{
    m_overlay->setRect(sceneRect());
    m_overlay->attach(this, arbre);
    return m_overlay;
}

void KLArbreScrollView::setNeedsDisplay()
{
    // A picture loaded while painting asks for a redisplay: the painting in
    // progress already shows it.
    if (m_canvas->isPainting())
        return;
    for (KLArbreCaseItem *item : std::as_const(m_caseItems))
        item->refreshGeometry();
    m_canvas->update();
    viewport()->update();
}

void KLArbreScrollView::setNeedsDisplayForZoom()
{
    if (m_canvas->isPainting())
        return;
    m_canvas->update();
    viewport()->update();
}

void KLArbreScrollView::scrollToPoint(const QPointF &point)
{
    if (m_glide)
        m_glide->stop();
    horizontalScrollBar()->setValue(int(std::lround(point.x() * m_zoom)));
    verticalScrollBar()->setValue(int(std::lround(point.y() * m_zoom)));
}

void KLArbreScrollView::glideToPoint(
    const QPointF &point, double duration, const QPointF &c1, const QPointF &c2)
{
    if (m_glide)
        m_glide->stop();
    const int millisecondes = int(std::lround(std::max(0.0, duration * m_glideDurationScale) * 1000));
    if (millisecondes <= 0) {
        scrollToPoint(point);
        return;
    }
    auto *glide = new QVariantAnimation(this);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    glide->setEasingCurve(curve);
    glide->setDuration(millisecondes);
    glide->setStartValue(scrollPosition());
    glide->setEndValue(point);
    connect(glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const QPointF p = value.toPointF();
        horizontalScrollBar()->setValue(int(std::lround(p.x() * m_zoom)));
        verticalScrollBar()->setValue(int(std::lround(p.y() * m_zoom)));
    });
    m_glide = glide;
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLArbreScrollView::setCanvasScale(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_canvasScale = scale;
    // QGraphicsItem::setScale prepares a geometry change before it compares:
    // every box under the canvas would leave the scene's index, to be indexed
    // again at the next paint, at each zoom step that keeps the print factor.
    if (m_canvas->scale() != scale)
        m_canvas->setScale(scale);
    updateCanvasBounds();
}

void KLArbreScrollView::setWorkingAreaScale(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_zoom = scale;
    setTransform(QTransform::fromScale(scale, scale));
}

void KLArbreScrollView::renderCanvas(QPainter &painter, const QRectF &target, const QRectF &source)
{
    const bool overlayVisible = m_overlay->isVisible();
    m_overlay->setVisible(false);
    m_canvas->setPrinting(true);
    renderSceneRect(painter, target, m_canvas->mapRectToScene(source));
    m_canvas->setPrinting(false);
    m_overlay->setVisible(overlayVisible);
}

void KLArbreScrollView::renderSceneRect(
    QPainter &painter, const QRectF &target, const QRectF &sceneSource) const
{
    if (target.isEmpty() || sceneSource.isEmpty())
        return;
    // QGraphicsScene::render draws the whole tree of items under each top
    // item it finds, so that a page would draw every box of the chart; each
    // item that meets the part is drawn here, bottom first, with its part.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / sceneSource.width(), target.height() / sceneSource.height());
    painter.translate(-sceneSource.topLeft());
    const QList<QGraphicsItem *> items
        = m_scene->items(sceneSource, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (!item->isVisible())
            continue;
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->mapRectFromScene(sceneSource) & item->boundingRect();
        option.rect = item->boundingRect().toAlignedRect();
        painter.save();
        painter.setTransform(item->sceneTransform(), true);
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.restore();
}

void KLArbreScrollView::invalidateOverlay()
{
    m_overlay->invalidate();
    m_overlay->setRect(QRectF());
}

void KLArbreScrollView::invalidateCanvas()
{
    clearCaseItems();
    m_canvas->invalidate();
}

// --- Events ------------------------------------------------------------------------------

void KLArbreScrollView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_arbre && m_arbre->centrageZoom())
        m_arbre->centrageZoom()->scrollViewFrameChanged();
}

void KLArbreScrollView::wheelEvent(QWheelEvent *event)
{
    KLArbreCentrageZoom *zoom = m_arbre ? m_arbre->centrageZoom() : nullptr;
    if (zoom && event->modifiers().testFlag(Qt::AltModifier)) {
        // Some platforms turn the wheel sideways while Alt is held.
        const QPoint angle = event->angleDelta();
        const double delta = (angle.y() != 0 ? angle.y() : angle.x()) / kAngleParUniteMolette;
        if (delta != 0) {
            zoom->scale_ScrollWheel(event->position(), delta, event->modifiers());
            event->accept();
            return;
        }
    }
    QGraphicsView::wheelEvent(event);
}
