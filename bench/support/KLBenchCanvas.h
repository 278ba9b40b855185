#pragma once

#include "Arbres/Arbre/KLArbreCanvasHost.h"

#include <QList>
#include <QRectF>

// The canvas of a tree with no window: it keeps the boxes and the size it is
// given, over a working area of a fixed size.
class KLBenchCanvas : public KLArbreCanvasHost
{
public:
    explicit KLBenchCanvas(
        const QRectF &frame = QRectF(0, 0, 100, 100), const QRectF &bounds = QRectF(0, 0, 1200, 800))
        : m_frame(frame)
        , m_bounds(bounds)
    {
    }
    void setArbre(KLArbre *) override { }
    bool isInScrollView() const override { return true; }
    QRectF canvasFrame() const override { return m_frame; }
    void setCanvasSize(const QSizeF &size) override { m_frame.setSize(size); }
    QRectF workingAreaBounds() const override { return m_bounds; }
    QList<KLArbreCaseView *> casesShown() const override { return cases; }
    void setCasesShown(const QList<KLArbreCaseView *> &value) override { cases = value; }
    KLArbreCaseOverlay *installOverlay(KLArbre *) override { return nullptr; }
    void setNeedsDisplay() override { }
    void scrollToPoint(const QPointF &) override { }
    void setCanvasScale(double) override { }
    void setWorkingAreaScale(double) override { }
    void renderCanvas(QPainter &, const QRectF &, const QRectF &) override { }
    void invalidateOverlay() override { }
    void invalidateCanvas() override { cases.clear(); }

    QList<KLArbreCaseView *> cases;

private:
    QRectF m_frame;
    QRectF m_bounds;
};
