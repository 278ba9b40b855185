#pragma once

#include "Arbres/Arbre/KLArbreCanvasHost.h"

#include <QGraphicsView>
#include <QPointer>
#include <QVariantAnimation>

class KLArbreCaseItem;
class KLArbreMainView;
class KLArbreOverlayItem;
class QGraphicsScene;

// The tree window's scroll view: its scene is the working area in document
// units, its transform the zoom. The working area holds the canvas at the
// margin from its corner and, above everything, the input overlay. It is
// the tree's canvas host.
class KLArbreScrollView : public QGraphicsView, public KLArbreCanvasHost
{
    Q_OBJECT

public:
    explicit KLArbreScrollView(QWidget *parent = nullptr);
    ~KLArbreScrollView() override;

    KLArbreMainView *canvas() const { return m_canvas; }
    KLArbreOverlayItem *overlay() const { return m_overlay; }
    KLArbre *arbre() const { return m_arbre; }
    // Glide durations are multiplied by this (0 scrolls at once).
    void setGlideDurationScale(double scale) { m_glideDurationScale = scale; }
    QVariantAnimation *glideAnimation() const { return m_glide; }
    // The scroll position: the working-area point at the visible area's
    // top-left corner.
    QPointF scrollPosition() const;

    // --- Canvas host ---------------------------------------------------------------
    void setArbre(KLArbre *arbre) override;
    bool isInScrollView() const override { return true; }
    QRectF canvasFrame() const override;
    void setCanvasSize(const QSizeF &size) override;
    QRectF workingAreaBounds() const override;
    void setWorkingAreaSize(const QSizeF &size) override;
    QRectF visibleRect() const override;
    QSizeF visibleSize() const override;
    QSizeF visibleSizeForWorkingArea(const QSizeF &size) const override;
    QList<KLArbreCaseView *> casesShown() const override { return m_cases; }
    void setCasesShown(const QList<KLArbreCaseView *> &cases) override;
    KLArbreCaseOverlay *installOverlay(KLArbre *arbre) override;
    void setNeedsDisplay() override;
    void setNeedsDisplayForZoom() override;
    void scrollToPoint(const QPointF &point) override;
    void glideToPoint(const QPointF &point, double duration, const QPointF &c1, const QPointF &c2) override;
    void setCanvasScale(double scale) override;
    void setWorkingAreaScale(double scale) override;
    void renderCanvas(QPainter &painter, const QRectF &target, const QRectF &source) override;
    void invalidateOverlay() override;
    void invalidateCanvas() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Draws the items that meet a rectangle of the scene into the target.
    void renderSceneRect(QPainter &painter, const QRectF &target, const QRectF &sceneSource) const;
    void updateCanvasBounds();
    void clearCaseItems();

    QGraphicsScene *m_scene;
    KLArbreMainView *m_canvas;
    KLArbreOverlayItem *m_overlay;
    KLArbre *m_arbre = nullptr;
    QList<KLArbreCaseView *> m_cases;
    QList<KLArbreCaseItem *> m_caseItems;
    QSizeF m_canvasSize;
    double m_canvasScale = 1;
    double m_zoom = 1;
    double m_glideDurationScale = 1;
    QPointer<QVariantAnimation> m_glide;
};
