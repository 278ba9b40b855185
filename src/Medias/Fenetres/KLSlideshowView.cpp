/*
 * Paints a picture centred on black and changes to the next one through a choice of transitions.
 * transitionToImage moves the current picture to previous and starts an animation that carries the
 * progress from 0 to 1, asking for a repaint at each step. paintEvent then has paintTransition
 * draw the whole frame again from the two pictures and the progress. Geometry and mask are
 * prepared beforehand by updateSubviewsTransition, when the style changes and, for the styles that
 * read them, when the view is resized.
 */
#include "Medias/Fenetres/KLSlideshowView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Angles are given with y upwards; the view counts y downwards.
double toViewAngle(double yUpAngle)
{
    // With y downwards a positive QPainter rotation turns clockwise, so 0.5 radian
    // counter-clockwise becomes -0.5.
    return -yUpAngle;
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// A transparent layer of the view's size.
QImage transparentLayer(const QSize &size)
{
    // At least one pixel each way, since a QPainter cannot draw on a null image.
    QImage layer(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QImage loadGrey(const QString &path)
{
    QImage image(path);
    if (image.isNull()) {
        qWarning("KLSlideshowView: the picture %s is missing", qPrintable(path));
        // A flat mid-grey stands in, so callers still get an image. As a mask it makes the whole
        // picture fade in at once around the middle of the transition.
        image = QImage(16, 16, QImage::Format_Grayscale8);
        image.fill(128);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

KLSlideshowView::KLSlideshowView(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this))
{
    // Qt no longer erases the background, so paintEvent has to cover every pixel itself; its black
    // fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kTransitionDuration);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
    // Reached when the animation runs to its end, not when stop() interrupts it. Dropping the
    // previous picture releases this view's hold on its pixels.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_progress = 1;
        m_previous = QImage();
        update();
    });
    // setTransitionStyle returns early for an unchanged style, so the initial one has to be built
    // here.
    updateSubviewsTransition();
}

KLSlideshowView::~KLSlideshowView() = default;

QImage KLSlideshowView::shadingImage()
{
    // Loaded at the first call and kept; the copies returned share its pixels.
    static const QImage image = loadGrey(QStringLiteral(":/data/Images/restrictedshine.png"));
    return image;
}

QImage KLSlideshowView::maskImage()
{
    static const QImage image = loadGrey(QStringLiteral(":/data/Images/transitionmask.png"));
    return image;
}

int KLSlideshowView::effectiveStyle(int style)
{
    // An unknown number plays as 10, the ripple, while m_transitionStyle keeps the number as it
    // was given.
    return (style >= 0 && style < kStyleCount) ? style : 10;
}

bool KLSlideshowView::rebuildsOnResize(int style)
{
    // These styles paint from the extent, centre or mask stored in m_transition. The others read
    // the view's size at each paint. A style that starts using the stored values has to be added
    // here, or it would paint with the old size after a resize.
    switch (effectiveStyle(style)) {
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

void KLSlideshowView::setTransitionStyle(int style)
{
    if (style == m_transitionStyle)
        return;
    m_transitionStyle = style;
    updateSubviewsTransition();
}

void KLSlideshowView::updateSubviewsTransition()
{
    Transition transition;
    transition.style = effectiveStyle(m_transitionStyle);
    transition.extent = QRectF(rect());
    transition.centre = transition.extent.center();
    if (transition.style == 9)
        transition.angle = toViewAngle(kPageCurlAngle);
    // Scaled to the exact size of the view, because paintTransition reads mask and picture at the
    // same x and y.
    if (transition.style == 5 && !size().isEmpty())
        transition.mask = maskImage().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_transition = transition;
    ++m_buildCount;
}

void KLSlideshowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (rebuildsOnResize(m_transitionStyle))
        updateSubviewsTransition();
}

bool KLSlideshowView::isTransitioning() const
{
    return m_animation->state() != QAbstractAnimation::Stopped;
}

void KLSlideshowView::transitionToImage(const QImage &image)
{
    // Adding the count before the second modulo keeps a negative style in range: -3 moves to -2,
    // which becomes the count minus 2. Pictures shown without animation advance the style too, as
    // they come through here.
    if (m_autoCycles)
        setTransitionStyle(((m_transitionStyle + 1) % kStyleCount + kStyleCount) % kStyleCount);
    // A change during a transition starts from the picture it was going to.
    m_animation->stop();
    m_previous = m_current;
    m_current = image;
    // One null picture still animates, against black, since drawPicture skips it; two leave
    // nothing to show.
    if (m_shouldAnimate && !(m_previous.isNull() && m_current.isNull())) {
        m_progress = 0;
        m_animation->start();
    } else {
        m_previous = QImage();
        m_progress = 1;
    }
    update();
}

void KLSlideshowView::showImageWithoutAnimation(const QImage &image)
{
    // Turned off for this one call, so that transitionToImage stops any running transition and
    // ends directly on the new picture. repaint draws it now instead of waiting for the event
    // loop.
    m_shouldAnimate = false;
    transitionToImage(image);
    repaint();
    m_shouldAnimate = true;
}

QSize KLSlideshowView::pictureAreaSize() const
{
    // A view smaller than its two margins would otherwise give a zero or negative size.
    return QSize(std::max(1, width() - 2 * kMargin), std::max(1, height() - 2 * kMargin));
}

QRectF KLSlideshowView::imageRect(const QSize &imageSize) const
{
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (imageSize.isEmpty() || area.isEmpty())
        return {};
    // The 1.0 keeps small pictures from being enlarged. A 4000 x 3000 picture in a 1000 x 600 area
    // takes min(1, 0.25, 0.2) = 0.2 and is drawn at 800 x 600.
    const double scale
        = std::min({ 1.0, area.width() / imageSize.width(), area.height() / imageSize.height() });
    QRectF target(0, 0, imageSize.width() * scale, imageSize.height() * scale);
    target.moveCenter(area.center());
    return target;
}

void KLSlideshowView::drawPicture(
    QPainter &painter, const QImage &image, QPointF offset, double opacity) const
{
    if (image.isNull() || opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(opacity);
    painter.drawImage(imageRect(image.size()).translated(offset), image);
    painter.restore();
}

void KLSlideshowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    if (isTransitioning())
        paintTransition(painter, clamp01(m_progress));
    else
        drawPicture(painter, m_current);
}

void KLSlideshowView::paintTransition(QPainter &painter, double t)
{
    const QImage &from = m_previous;
    const QImage &to = m_current;
    // The stored extent is empty when the transition was built before the view had a size.
    const QRectF extent = m_transition.extent.isEmpty() ? QRectF(rect()) : m_transition.extent;
    const QPointF centre = m_transition.centre;
    const double w = width();
    const double h = height();
    switch (m_transition.style) {
    case 0: // fade: the old picture fades out as the new one fades in
        drawPicture(painter, from, {}, 1 - t);
        drawPicture(painter, to, {}, t);
        break;
    case 1: // move-in from the left, over the old picture
        drawPicture(painter, from);
        drawPicture(painter, to, QPointF(-(1 - t) * w, 0));
        break;
    case 2: // push from the left
        // Both pictures move at the same speed, one view width apart: at t = 0.25 in a view 800
        // wide, the old one is at 200 and the new one at -600.
        drawPicture(painter, from, QPointF(t * w, 0));
        drawPicture(painter, to, QPointF(-(1 - t) * w, 0));
        break;
    case 3: // reveal: the old picture leaves to the right
        drawPicture(painter, to);
        // Drawn last, so that the leaving picture stays on top of the one it uncovers.
        drawPicture(painter, from, QPointF(t * w, 0));
        break;
    case 4: { // copy machine: a bar of light sweeps across, the new picture behind it
        const double x = extent.left() + t * extent.width();
        // For an extent 1000 wide the bar is 80: the light spans x - 80 to x + 40 and peaks at x +
        // 10, just ahead of the new picture's edge.
        const double bar = std::max(24.0, extent.width() * 0.08);
        drawPicture(painter, from);
        painter.save();
        painter.setClipRect(QRectF(extent.left(), extent.top(), x - extent.left(), extent.height()));
        drawPicture(painter, to);
        painter.restore();
        QLinearGradient light(x - bar, 0, x + bar / 2, 0);
        light.setColorAt(0, QColor(255, 255, 255, 0));
        light.setColorAt(0.75, QColor(255, 255, 255, 220));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(QRectF(x - bar, extent.top(), bar * 1.5, extent.height()), light);
        break;
    }
    case 5: { // disintegrate: the new picture shows where the mask is darker than the progress
        drawPicture(painter, from);
        // The new picture needs a layer of its own, as its alpha is changed pixel by pixel without
        // touching the old picture beneath.
        QImage layer = transparentLayer(size());
        {
            QPainter layerPainter(&layer);
            layerPainter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawPicture(layerPainter, to);
        }
        const QImage &mask = m_transition.mask;
        // A mask of another size would be read out of bounds; the layer is then drawn unmasked.
        if (mask.size() == layer.size()) {
            constexpr double edge = 0.12;
            // The level ends at 1.12 so that even a white mask pixel reaches (1.12 - 1) / 0.12 =
            // 1. At t = 0.5 the level is 0.56, and a mask value of 128 gives about 0.48.
            const double level = t * (1 + edge);
            for (int y = 0; y < layer.height(); ++y) {
                const uchar *m = mask.constScanLine(y);
                auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
                for (int x = 0; x < layer.width(); ++x) {
                    const double a = clamp01((level - m[x] / 255.0) / edge);
                    const QRgb p = line[x];
                    // The layer is premultiplied, so colours and alpha must shrink by the same
                    // factor.
                    line[x]
                        = qRgba(int(qRed(p) * a), int(qGreen(p) * a), int(qBlue(p) * a), int(qAlpha(p) * a));
                }
            }
        }
        painter.drawImage(0, 0, layer);
        break;
    }
    case 6: // dissolve: the new picture over the old one, more opaque as it goes
        drawPicture(painter, from);
        drawPicture(painter, to, {}, t);
        break;
    case 7: { // flash: a burst of white from the centre as the pictures change
        drawPicture(painter, from);
        drawPicture(painter, to, {}, t);
        // Zero at both ends and 1 halfway, so the white appears and is gone again within the
        // transition.
        const double glow = std::sin(std::numbers::pi * t);
        QRadialGradient flash(centre, std::max(extent.width(), extent.height()) * (0.25 + 0.75 * t));
        flash.setColorAt(0, QColor(255, 255, 255, int(235 * glow)));
        flash.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(extent, flash);
        break;
    }
    case 8: { // mod: turning bands that widen until they cover the view
        drawPicture(painter, from);
        // In an 800 x 600 view the period is 75 and each band is 75 * t wide, so at t = 1
        // neighbours touch. The reach of 1000, the full diagonal, keeps the corners covered at any
        // rotation.
        const double period = std::max(24.0, std::min(w, h) / 8);
        const double reach = std::hypot(w, h);
        QPainterPath bands;
        for (double x = -reach; x < reach; x += period)
            bands.addRect(QRectF(x, -reach, period * t, 2 * reach));
        painter.save();
        painter.translate(centre);
        painter.rotate(30 + 60 * t);
        // The clip is fixed with the transform in force when it is set; resetting the transform
        // afterwards leaves the bands turned but draws the picture upright.
        painter.setClipPath(bands);
        painter.resetTransform();
        drawPicture(painter, to);
        painter.restore();
        break;
    }
    case 9: { // page curl: a fold runs along the curl's direction, the new picture behind it
        drawPicture(painter, from);
        const double reach = std::hypot(extent.width(), extent.height()) / 2;
        // With a reach of 500 the band is 125 and the fold travels from -500 to 625. The extra
        // band lets the new picture, which stops at fold - band, reach 500 and fill the view at
        // the end.
        const double band = std::max(20.0, reach * 0.25);
        // The fold's distance from the centre along the direction.
        const double fold = -reach + t * (2 * reach + band);
        const double degrees = m_transition.angle * 180 / std::numbers::pi;
        // Here from and to are distances along the curl and hide the pictures of the same names.
        // As with the bands above, only the clip is rotated.
        auto clipAlong = [&](double from, double to) {
            painter.translate(centre);
            painter.rotate(degrees);
            painter.setClipRect(QRectF(from, -reach, to - from, 2 * reach));
            painter.resetTransform();
        };
        painter.save();
        clipAlong(-reach - 1, fold - band);
        drawPicture(painter, to);
        painter.restore();
        // The back of the lifted page, shaded, and its shadow on the old picture.
        painter.save();
        painter.translate(centre);
        painter.rotate(degrees);
        // The rotation stays in force from here to the restore, so the shading and the shadow turn
        // with the fold.
        const QRectF back(fold - band, -reach, band, 2 * reach);
        painter.setClipRect(back);
        painter.setOpacity(0.9);
        painter.drawImage(back, shadingImage());
        painter.setOpacity(1);
        // The shadow lies beyond the fold, outside the clip set for the page's back.
        painter.setClipping(false);
        QLinearGradient shadow(fold, 0, fold + band / 2, 0);
        shadow.setColorAt(0, QColor(0, 0, 0, 140));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(QRectF(fold, -reach, band / 2, 2 * reach), shadow);
        painter.restore();
        break;
    }
    case 10: { // ripple: a ring spreads from the centre, the new picture inside it
        drawPicture(painter, from);
        const double reach = std::hypot(extent.width(), extent.height()) / 2;
        const double ring = std::max(16.0, reach * 0.12);
        // Ends one ring past the corners: a reach of 500 gives a ring of 60 and a final radius of
        // 560.
        const double radius = t * (reach + ring);
        QPainterPath inside;
        inside.addEllipse(centre, radius, radius);
        painter.save();
        painter.setClipPath(inside);
        drawPicture(painter, to);
        painter.restore();
        QPainterPath crest;
        // Two ellipses in one path leave a ring under the default odd-even fill. At radius 280
        // with a ring of 60 it lies between 250 and 340; the max keeps the inner radius from going
        // negative at the start.
        crest.addEllipse(centre, radius + ring, radius + ring);
        crest.addEllipse(centre, std::max(0.0, radius - ring / 2), std::max(0.0, radius - ring / 2));
        painter.save();
        painter.setClipPath(crest);
        painter.setOpacity(0.35 * (1 - t) + 0.1);
        painter.drawImage(extent, shadingImage());
        painter.restore();
        break;
    }
    default: { // 11, swipe: a soft edge sweeps from the left
        drawPicture(painter, from);
        QImage layer = transparentLayer(size());
        const double soft = std::max(24.0, w * 0.3);
        // The picture is opaque up to x and gone from x + soft on. In a view 1000 wide soft is
        // 300: x starts at -300, with nothing visible, and ends at 1000, with everything opaque.
        const double x = -soft + t * (w + soft);
        {
            QPainter layerPainter(&layer);
            layerPainter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawPicture(layerPainter, to);
            // Keeps the layer's pixels in proportion to the gradient's alpha; the gradient's black
            // never shows. Done on the view itself, it would cut into the old picture too.
            layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QLinearGradient edge(x, 0, x + soft, 0);
            edge.setColorAt(0, QColor(0, 0, 0, 255));
            edge.setColorAt(1, QColor(0, 0, 0, 0));
            layerPainter.fillRect(layer.rect(), edge);
        }
        painter.drawImage(0, 0, layer);
        break;
    }
    }
}
