/*
 * QPainter fetches the engine through paintEngine() and sends its drawing there. State changes
 * reach updateState(), which keeps the current pen and brush; the path, rectangle and polygon
 * calls then append a Stroke carrying copies of both. begin() and end() leave the list alone, so
 * successive painters on one device add to the same strokes().
 */
#pragma once

#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

// A paint device of 1000 x 1000 points at 72 dpi that draws nothing and
// keeps every path, polygon and rectangle drawn on it, in order, with the
// pen and brush it was drawn with.
class KLRecordingPaintDevice : public QPaintDevice
{
public:
    struct Stroke {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Stroke> &strokes() const { return m_engine.strokes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as a fixed-point number, so the ratio of 1 has to be multiplied
            // by its scale.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        QList<Stroke> strokes;

        // With all features claimed, QPainter passes shapes on untransformed: a recorded path is
        // in the painter's logical coordinates.
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                m_pen = state.pen();
            if (state.state() & QPaintEngine::DirtyBrush)
                m_brush = state.brush();
        }
        void drawPath(const QPainterPath &path) override { strokes.append({ path, m_pen, m_brush }); }
        // One call gives one stroke: three rectangles become three subpaths of a single path.
        void drawRects(const QRectF *rects, int count) override
        {
            QPainterPath path;
            for (int i = 0; i < count; ++i)
                path.addRect(rects[i]);
            strokes.append({ path, m_pen, m_brush });
        }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
        {
            QPainterPath path;
            // addPolygon() doesn't close the outline: four points give one move and three lines,
            // whatever the draw mode.
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
            strokes.append({ path, m_pen, m_brush });
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        Type type() const override { return QPaintEngine::User; }

    private:
        QPen m_pen;
        QBrush m_brush;
    };

    // Mutable because the const paintEngine() must hand out a non-const pointer.
    mutable Engine m_engine;
};
