#pragma once

#include <QColor>
#include <QGradientStops>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

// An outline that knows how it is painted: filled, stroked or both, with a
// plain colour or a linear or radial gradient, optionally clipped. Each paint
// colour is kept twice: as read from the file (origin) and as currently drawn
// (new), so that recolouring can always be undone.
//
// Copying gives an independent path (outline, line width, cap style, colours,
// gradients, gradient geometry and clip); the mixing flag is not carried over.
class KLBezierPath
{
public:
    // Drawing modes.
    enum { FillOnly = 0, StrokeOnly = 1, FillAndStroke = 2 };
    // Colour modes; any other value fills nothing.
    enum { PlainColor = 0, GradientColor = 1 };

    KLBezierPath();
    KLBezierPath(const KLBezierPath &other);
    KLBezierPath &operator=(const KLBezierPath &other);
    ~KLBezierPath();

    // The outline (non-zero winding fill unless it was given another rule).
    QPainterPath &path() { return m_path; }
    const QPainterPath &path() const { return m_path; }
    void setPath(const QPainterPath &path) { m_path = path; }

    // Line width (1 by default; 0 draws a hairline) and cap style.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    Qt::PenCapStyle lineCapStyle() const { return m_lineCapStyle; }
    void setLineCapStyle(Qt::PenCapStyle style) { m_lineCapStyle = style; }

    int drawingMode() const { return m_drawingMode; }
    void setDrawingMode(int mode) { m_drawingMode = mode; }
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }

    // An invalid colour stands for "none". Setting an origin colour sets the
    // current colour of the same kind to it as well.
    QColor fillColorOrigin() const { return m_fillColorOrigin; }
    void setFillColorOrigin(const QColor &color);
    QColor fillColorNew() const { return m_fillColorNew; }
    void setFillColorNew(const QColor &color) { m_fillColorNew = color; }
    QColor strokeColorOrigin() const { return m_strokeColorOrigin; }
    void setStrokeColorOrigin(const QColor &color);
    QColor strokeColorNew() const { return m_strokeColorNew; }
    void setStrokeColorNew(const QColor &color) { m_strokeColorNew = color; }

    // Gradients are colours at locations from 0 to 1; an empty list stands
    // for "no gradient". Only the origin gradient is drawn.
    QGradientStops gradientOrigin() const { return m_gradientOrigin; }
    void setGradientOrigin(const QGradientStops &stops) { m_gradientOrigin = stops; }
    QGradientStops gradientNew() const { return m_gradientNew; }
    void setGradientNew(const QGradientStops &stops) { m_gradientNew = stops; }

    // Gradient geometry at scale 100 %: setting one of these sets its scaled
    // twin too. The scaled values follow the scalings.
    QPointF gradientBeginPoint100PerCent() const { return m_gradientBeginPoint100PerCent; }
    void setGradientBeginPoint100PerCent(const QPointF &point);
    QPointF gradientEndPoint100PerCent() const { return m_gradientEndPoint100PerCent; }
    void setGradientEndPoint100PerCent(const QPointF &point);
    double gradientRadius100PerCent() const { return m_gradientRadius100PerCent; }
    void setGradientRadius100PerCent(double radius);

    QPointF gradientBeginPointScaled() const { return m_gradientBeginPointScaled; }
    void setGradientBeginPointScaled(const QPointF &point) { m_gradientBeginPointScaled = point; }
    QPointF gradientEndPointScaled() const { return m_gradientEndPointScaled; }
    void setGradientEndPointScaled(const QPointF &point) { m_gradientEndPointScaled = point; }
    double gradientRadiusScaled() const { return m_gradientRadiusScaled; }
    void setGradientRadiusScaled(double radius) { m_gradientRadiusScaled = radius; }

    bool gradientIsLinear() const { return m_gradientIsLinear; }
    void setGradientIsLinear(bool linear) { m_gradientIsLinear = linear; }

    bool shouldMixColor() const { return m_shouldMixColor; }
    // Sets the mixing flag, then recolours the fill with the colour.
    void shouldMixColor(bool mix, const QColor &color);

    // The outline that clips everything this path draws; none by default.
    const std::optional<QPainterPath> &clipPath() const { return m_clipPath; }
    void setClipPath(const std::optional<QPainterPath> &clip) { m_clipPath = clip; }

    // Draws the path with the painter. A gradient is bounded by the clip
    // only; without a clip it covers the painter's whole visible area, after
    // the alert sound (sounded once for a path and its copies).
    void drawPath(QPainter &painter) const;

    // Line width and radius follow the width factor; the outline and the
    // clip follow the transform; in gradient mode the scaled gradient points
    // are scaled by the factor and moved by the translation.
    void scaleWithFactor(const QSizeF &factor, const QTransform &transform, const QSizeF &translation);

    // The current colour becomes the colour, or its equal mix with the
    // origin colour when mixing is on (none when there is no origin colour).
    void changeFillColor(const QColor &color);
    void changeStrokeColor(const QColor &color);
    // The current fill colour becomes the origin fill colour again.
    void restoreColorOrigin();

    // Replaces what sounds the alert (nothing by default); returns what it
    // replaces. Tests and the windows layer install their own.
    static std::function<void()> setAlertSound(std::function<void()> sound);

private:
    void copyFrom(const KLBezierPath &other);

    QPainterPath m_path;
    double m_lineWidth = 1;
    Qt::PenCapStyle m_lineCapStyle = Qt::FlatCap;
    int m_drawingMode = FillOnly;
    int m_colorMode = PlainColor;
    QColor m_fillColorOrigin { Qt::black };
    QColor m_fillColorNew { Qt::black };
    QColor m_strokeColorOrigin;
    QColor m_strokeColorNew;
    QGradientStops m_gradientOrigin;
    QGradientStops m_gradientNew;
    QPointF m_gradientBeginPoint100PerCent;
    QPointF m_gradientEndPoint100PerCent;
    QPointF m_gradientBeginPointScaled;
    QPointF m_gradientEndPointScaled;
    double m_gradientRadius100PerCent = 0;
    double m_gradientRadiusScaled = 0;
    bool m_gradientIsLinear = false;
    bool m_shouldMixColor = false;
    std::optional<QPainterPath> m_clipPath;
    // Shared by a path and its copies, so that a gradient drawn without a
    // clip sounds the alert once, not on every repaint of a fresh copy.
    std::shared_ptr<std::atomic<bool>> m_alertSounded;
};
