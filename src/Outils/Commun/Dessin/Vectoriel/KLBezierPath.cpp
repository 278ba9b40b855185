/*
 * Paints an outline in a fixed order: clip, then fill or gradient, then stroke. Recolouring writes
 * only the current colours and computes them from the origin ones, which also decide whether
 * anything is painted at all. Scaling changes the outline, clip, line width and scaled gradient
 * geometry in place, so successive scalings add up, while the 100 % geometry stays as it was set.
 * The alert sound is one setting for the whole program, whereas the flag that silences it belongs
 * to a path and its copies.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"

#include "Outils/Categories/KLColorCat.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <utility>

namespace
{

// Handed out by reference so that setAlertSound can swap the stored function in place.
std::function<void()> &alertSound()
{
    static std::function<void()> sound;
    return sound;
}

// Stops in the order and range Qt draws them: locations kept within 0 to 1,
// sorted (equal locations keep their order).
QGradientStops drawableStops(QGradientStops stops)
{
    // Stops at 1.2, 0.5 and -0.1 end up at 0, 0.5 and 1 after the sort below.
    for (QGradientStop &stop : stops)
        stop.first = std::clamp(stop.first, 0.0, 1.0);
    // Two stops at one location make a sharp colour edge, and their order decides which colour
    // lies on which side; an unstable sort could swap them.
    std::stable_sort(stops.begin(), stops.end(),
        [](const QGradientStop &a, const QGradientStop &b) { return a.first < b.first; });
    return stops;
}

// What the painter can still paint on, in its own coordinates.
QRectF visibleArea(const QPainter &painter)
{
    // The clip's bounds are already in the painter's coordinates, while the device's rectangle has
    // to be mapped back through the inverse transform. A transform without an inverse gives an
    // empty rectangle, so nothing is filled.
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    const QPaintDevice *device = painter.device();
    const QRectF deviceRect(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    return invertible ? toLogical.mapRect(deviceRect) : QRectF();
}

} // namespace

KLBezierPath::KLBezierPath()
    : m_alertSounded(std::make_shared<std::atomic<bool>>(false))
{
    m_path.setFillRule(Qt::WindingFill);
}

// The alert flag pointer is null until copyFrom shares the other path's flag; drawPath
// dereferences it without a check.
KLBezierPath::KLBezierPath(const KLBezierPath &other)
{
    copyFrom(other);
}

KLBezierPath &KLBezierPath::operator=(const KLBezierPath &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

KLBezierPath::~KLBezierPath() = default;

// Serves both the copy constructor and assignment. A new member has to be added here by hand, or
// copies will silently miss it.
void KLBezierPath::copyFrom(const KLBezierPath &other)
{
    m_path = other.m_path;
    m_lineWidth = other.m_lineWidth;
    m_lineCapStyle = other.m_lineCapStyle;
    m_drawingMode = other.m_drawingMode;
    m_colorMode = other.m_colorMode;
    m_fillColorOrigin = other.m_fillColorOrigin;
    m_fillColorNew = other.m_fillColorNew;
    m_strokeColorOrigin = other.m_strokeColorOrigin;
    m_strokeColorNew = other.m_strokeColorNew;
    m_gradientOrigin = other.m_gradientOrigin;
    m_gradientNew = other.m_gradientNew;
    m_gradientBeginPoint100PerCent = other.m_gradientBeginPoint100PerCent;
    m_gradientEndPoint100PerCent = other.m_gradientEndPoint100PerCent;
    m_gradientBeginPointScaled = other.m_gradientBeginPointScaled;
    m_gradientEndPointScaled = other.m_gradientEndPointScaled;
    m_gradientRadius100PerCent = other.m_gradientRadius100PerCent;
    m_gradientRadiusScaled = other.m_gradientRadiusScaled;
    m_gradientIsLinear = other.m_gradientIsLinear;
    // Assignment clears the flag too, even if the target was mixing before.
    m_shouldMixColor = false;
    m_clipPath = other.m_clipPath;
    m_alertSounded = other.m_alertSounded;
}

void KLBezierPath::setFillColorOrigin(const QColor &color)
{
    m_fillColorOrigin = color;
    m_fillColorNew = color;
}

void KLBezierPath::setStrokeColorOrigin(const QColor &color)
{
    m_strokeColorOrigin = color;
    m_strokeColorNew = color;
}

// Also discards any scaling the scaled point had gathered, so set the geometry before calling
// scaleWithFactor.
void KLBezierPath::setGradientBeginPoint100PerCent(const QPointF &point)
{
    m_gradientBeginPoint100PerCent = point;
    m_gradientBeginPointScaled = point;
}

void KLBezierPath::setGradientEndPoint100PerCent(const QPointF &point)
{
    m_gradientEndPoint100PerCent = point;
    m_gradientEndPointScaled = point;
}

void KLBezierPath::setGradientRadius100PerCent(double radius)
{
    m_gradientRadius100PerCent = radius;
    m_gradientRadiusScaled = radius;
}

void KLBezierPath::shouldMixColor(bool mix, const QColor &color)
{
    // Set first, because changeFillColor reads the flag. The stroke colour is left alone.
    m_shouldMixColor = mix;
    changeFillColor(color);
}

void KLBezierPath::changeFillColor(const QColor &color)
{
    // Mixing starts from the origin colour, not the current one, so repeated recolouring does not
    // drift.
    m_fillColorNew
        = m_shouldMixColor ? KLColorCat::blendedColorWithFraction(m_fillColorOrigin, 0.5f, color) : color;
}

void KLBezierPath::changeStrokeColor(const QColor &color)
{
    m_strokeColorNew
        = m_shouldMixColor ? KLColorCat::blendedColorWithFraction(m_strokeColorOrigin, 0.5f, color) : color;
}

void KLBezierPath::restoreColorOrigin()
{
    m_fillColorNew = m_fillColorOrigin;
}

// The caller can keep the returned function and install it again later.
std::function<void()> KLBezierPath::setAlertSound(std::function<void()> sound)
{
    return std::exchange(alertSound(), std::move(sound));
}

void KLBezierPath::drawPath(QPainter &painter) const
{
    if (!painter.isActive())
        return;
    const bool clipped = m_clipPath.has_value();
    if (clipped) {
        painter.save();
        painter.setClipPath(*m_clipPath, Qt::IntersectClip);
    }
    // Every way out after the save above has to call this, or the clip would stay on the caller's
    // painter.
    const auto restore = [&] {
        if (clipped)
            painter.restore();
    };

    if (m_colorMode == PlainColor) {
        // The origin is checked as well as the current colour: a path read without a fill stays
        // unfilled even after a valid current colour is set.
        if ((m_drawingMode == FillOnly || m_drawingMode == FillAndStroke) && m_fillColorOrigin.isValid()
            && m_fillColorNew.isValid())
            painter.fillPath(m_path, m_fillColorNew);
    } else if (m_colorMode == GradientColor) {
        if (m_gradientOrigin.isEmpty()) {
            restore();
            return;
        }
        // The exchange tests and sets the flag in one step, so copies drawn at the same time
        // cannot both sound the alert. A clipped drawing leaves the flag untouched.
        if (!clipped && !m_alertSounded->exchange(true) && alertSound())
            alertSound()();
        QGradient gradient;
        if (m_gradientIsLinear)
            gradient = QLinearGradient(m_gradientBeginPointScaled, m_gradientEndPointScaled);
        else
            gradient = QRadialGradient(m_gradientBeginPointScaled, m_gradientRadiusScaled);
        gradient.setSpread(QGradient::PadSpread);
        gradient.setStops(drawableStops(m_gradientOrigin));
        // Fills a rectangle, not the outline: the clip set above is what gives the gradient its
        // shape.
        painter.fillRect(visibleArea(painter), QBrush(gradient));
    }

    if ((m_drawingMode == StrokeOnly || m_drawingMode == FillAndStroke) && m_strokeColorOrigin.isValid()
        && m_strokeColorNew.isValid()) {
        QPen pen(m_strokeColorNew, m_lineWidth, Qt::SolidLine, m_lineCapStyle, Qt::MiterJoin);
        // Qt's default limit is 2; the higher one keeps sharper corners pointed instead of cutting
        // them off.
        pen.setMiterLimit(10);
        painter.strokePath(m_path, pen);
    }
    restore();
}

void KLBezierPath::scaleWithFactor(
    const QSizeF &factor, const QTransform &transform, const QSizeF &translation)
{
    m_lineWidth *= factor.width();
    m_path = transform.map(m_path);
    if (m_clipPath)
        m_clipPath = transform.map(*m_clipPath);
    // Starts from the already scaled values. With a factor of 2 by 3 and a translation of (10, 0),
    // the point (5, 4) becomes (20, 12).
    if (m_colorMode == GradientColor) {
        const auto scaled = [&](const QPointF &p) {
            return QPointF(
                p.x() * factor.width() + translation.width(), p.y() * factor.height() + translation.height());
        };
        m_gradientBeginPointScaled = scaled(m_gradientBeginPointScaled);
        m_gradientEndPointScaled = scaled(m_gradientEndPointScaled);
        m_gradientRadiusScaled *= factor.width();
    }
}
