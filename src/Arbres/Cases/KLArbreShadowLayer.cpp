/*
 * Draws soft shadows under painted content. A layer lets the caller paint into an offscreen image;
 * end() blurs that image's alpha, tints it, draws it displaced on the target and puts the content
 * on top. Plain boxes take a shorter way in drawRectShadow, which stretches a cached nine-patch
 * and falls back to a layer when the patch does not fit. Lengths exist in device units and in
 * pixels, linked by a scale, and shadow offsets and blur radii are in device units, so the
 * painter's transform does not change them. The patch cache is shared by all painters and guarded
 * by a mutex.
 */
#include "KLArbreShadowLayer.h"

#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// --- Blur ---------------------------------------------------------------------

// The widths (odd) of three box blurs whose succession is close to a Gaussian
// of the standard deviation, in pixels.
std::array<int, 3> boxWidths(double sigma)
{
    constexpr int passes = 3;
    // With sigma 2 the ideal width is the root of 17, about 4.12, so lower is 3 and upper 5.
    // lowerCount is -24 / -16 = 1.5, which rounds to 2, and the widths are 3, 3 and 5. A sigma of
    // 0.25 gives 1, 1 and 1, which is no blur.
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    lower = std::max(lower, 1);
    const int upper = lower + 2;
    const double lowerCount = (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes)
        / (-4.0 * lower - 4);
    const int m = static_cast<int>(std::lround(lowerCount));
    std::array<int, 3> widths {};
    for (int i = 0; i < passes; ++i)
        widths[i] = i < m ? lower : upper;
    return widths;
}

// The radius in pixels of a shadow's blur radius in device units.
double blurPixels(double blurRadius, double scale)
{
    if (!std::isfinite(blurRadius) || blurRadius <= 0)
        return 0;
    // The cap bounds the margin added around every blurred image, and with it the memory used.
    return std::min(blurRadius * scale, KLArbreShadowLayer::kMaxBlurPixels);
}

// One radius for each box blur; a box is 2 * radius + 1 pixels wide. The extent is the sum of the
// radii, so a margin of that size holds all that the blur spreads.
struct Blur {
    std::array<int, 3> radii {};
    int extent = 0; // how far the blur spreads, in pixels
};

Blur blurForPixels(double pixels)
{
    Blur blur;
    if (pixels <= 0)
        return blur;
    // The standard deviation is half the blur radius. A radius of 4 pixels gives widths 3, 3 and
    // 5, hence radii 1, 1 and 2 and an extent of 4.
    const std::array<int, 3> widths = boxWidths(pixels / 2);
    for (int i = 0; i < 3; ++i) {
        blur.radii[i] = (widths[i] - 1) / 2;
        blur.extent += blur.radii[i];
    }
    return blur;
}

// One box blur of a line of n values, a stride apart, zero outside the line,
// through the scratch buffer.
void boxBlurLine(std::uint8_t *values, int n, int stride, int radius, std::vector<std::uint8_t> &scratch)
{
    if (radius <= 0 || n <= 0)
        return;
    // The values are overwritten as the window moves, so the sums must read from a copy of the
    // line.
    scratch.resize(n);
    for (int i = 0; i < n; ++i)
        scratch[i] = values[static_cast<qsizetype>(i) * stride];
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(radius, n - 1); ++i)
        sum += scratch[i];
    // The running sum makes the cost independent of the radius. The divisor stays the full width
    // near the ends, so the line fades there as if zeros followed: with radius 1, the values 0 0
    // 90 0 0 become 0 30 30 30 0.
    for (int i = 0; i < n; ++i) {
        values[static_cast<qsizetype>(i) * stride] = static_cast<std::uint8_t>((sum + width / 2) / width);
        if (i + radius + 1 < n)
            sum += scratch[i + radius + 1];
        if (i - radius >= 0)
            sum -= scratch[i - radius];
    }
}

// Blurs a plane of alpha values of the width and height.
void blurPlane(std::vector<std::uint8_t> &plane, int width, int height, const Blur &blur)
{
    std::vector<std::uint8_t> scratch;
    // A box blur separates into rows and columns, so each radius runs along both. Rows have a
    // stride of 1, columns a stride of the plane's width.
    for (const int radius : blur.radii) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(plane.data() + static_cast<qsizetype>(y) * width, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            boxBlurLine(plane.data() + x, height, width, radius, scratch);
    }
}

// The blurred alpha of a premultiplied picture, spread by the blur's extent
// on every side, tinted with the colour (its alpha applied).
QImage shadowOfImage(const QImage &image, const Blur &blur, const QColor &colour)
{
    // The image must hold 32-bit pixels with alpha, as its lines are read as QRgb. Its colours are
    // ignored, and just the alpha goes into the plane, shifted by the margin right and down.
    const int margin = blur.extent;
    const int width = image.width() + 2 * margin;
    const int height = image.height() + 2 * margin;
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        std::uint8_t *out = plane.data() + static_cast<qsizetype>(y + margin) * width + margin;
        for (int x = 0; x < image.width(); ++x)
            out[x] = static_cast<std::uint8_t>(qAlpha(line[x]));
    }
    blurPlane(plane, width, height, blur);

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    if (shadow.isNull())
        return shadow;
    const int alpha = colour.alpha();
    // The colour is premultiplied first, so that no component exceeds the alpha, as the image
    // format demands. Red at alpha 128 becomes red 128, and a plane value of 128 then gives a
    // pixel with red 64 and alpha 64.
    const int red = colour.red() * alpha / 255;
    const int green = colour.green() * alpha / 255;
    const int blue = colour.blue() * alpha / 255;
    const auto scaled = [](int component, int value) { return (component * value + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        const std::uint8_t *in = plane.data() + static_cast<qsizetype>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int value = in[x];
            line[x]
                = qRgba(scaled(red, value), scaled(green, value), scaled(blue, value), scaled(alpha, value));
        }
    }
    return shadow;
}

// Device coordinates beyond this lie off any device.
constexpr double kFarAway = 1e6;

bool castsShadow(const KLArbreShadow &shadow)
{
    // An offset that is not a number fails the comparisons, so it casts no shadow.
    return shadow.couleur.isValid() && shadow.couleur.alpha() > 0 && std::abs(shadow.offset.x()) <= kFarAway
        && std::abs(shadow.offset.y()) <= kFarAway;
}

bool isFiniteRect(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// The pixels per device unit of a device's rasters (its pixel ratio).
double pixelRatio(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    const double ratio = device ? device->devicePixelRatioF() : 1.0;
    return ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
}

// The painter's transform to device coordinates: its combined transform
// without the scaling to the pixels of a high-density device.
QTransform baseTransform(const QPainter *painter)
{
    // On a device of ratio 2, a point that the combined transform puts at pixel 20 comes out at
    // device coordinate 10. Multiply by the ratio to get back to pixels.
    const double ratio = pixelRatio(painter);
    return painter->combinedTransform() * QTransform::fromScale(1 / ratio, 1 / ratio);
}

// The pixels per device unit of a device: its pixel ratio on rasters, more on
// vector devices.
double deviceScale(QPainter *painter)
{
    const double ratio = pixelRatio(painter);
    const QPaintEngine *engine = painter->paintEngine();
    // A vector device has no pixels of its own to match, so a layer for it gets at least
    // kVectorDeviceScale. Raster and picture devices keep their pixel ratio.
    if (engine && engine->type() != QPaintEngine::Raster && engine->type() != QPaintEngine::Picture)
        return std::max(ratio, KLArbreShadowLayer::kVectorDeviceScale);
    return ratio;
}

// --- Nine-patch -----------------------------------------------------------------

struct NinePatchKey {
    // Quarter steps let nearly equal boxes share a patch: radii 3.0 and 3.1 both give 12.
    // ninePatch builds the patch from these rounded values, so the result does not depend on which
    // box asked first.
    int radiusQuarters; // corner radius in quarter pixels
    int blurQuarters; // blur radius in quarter pixels
    quint64 colour;
    friend bool operator==(const NinePatchKey &, const NinePatchKey &) = default;
};

size_t qHash(const NinePatchKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.radiusQuarters, key.blurQuarters, key.colour);
}

// The blurred shadow of a small rounded square cut in nine: corners of
// `corner` pixels, edges of one pixel across, and the centre pixel. The
// square is wide enough that the middle row and column lie where the blur sees
// straight edges only, so stretching them gives the shadow of a longer box.
struct NinePatch {
    int corner = 0;
    int extent = 0;
    std::array<QImage, 9> parts; // row by row: top-left, top, top-right, left, centre, right, ...
};

constexpr int kMaxCachedPatches = 64;

struct PatchCache {
    QMutex mutex;
    QHash<NinePatchKey, std::shared_ptr<const NinePatch>> patches;
};

PatchCache &patchCache()
{
    static PatchCache s_cache;
    return s_cache;
}

// With radius 3 and blur 4 the extent is 4, the core 4 and the square 17 pixels wide. Its shadow
// is 17 + 2 * 4 = 25 wide and the corner 4 + 2 * 4 = 12, so the cuts of 12, 1 and 12 use it up
// exactly.
std::shared_ptr<const NinePatch> makeNinePatch(double radius, double blurPx, const QColor &colour)
{
    const Blur blur = blurForPixels(blurPx);
    const int core = static_cast<int>(std::ceil(radius)) + 1;
    const int shape = 2 * (core + blur.extent) + 1;
    QImage square(shape, shape, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        // The inner block ends the painter before the square's pixels are read.
        QPainter painter(&square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(0, 0, shape, shape), radius, radius);
    }
    const QImage shadow = shadowOfImage(square, blur, colour);
    auto patch = std::make_shared<NinePatch>();
    patch->extent = blur.extent;
    patch->corner = core + 2 * blur.extent;
    const int c = patch->corner;
    const std::array<int, 3> starts { 0, c, c + 1 };
    const std::array<int, 3> sizes { c, 1, c };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            patch->parts[row * 3 + column]
                = shadow.copy(starts[column], starts[row], sizes[column], sizes[row]);
    return patch;
}

std::shared_ptr<const NinePatch> ninePatch(double radius, double blurPx, const QColor &colour)
{
    const NinePatchKey key { static_cast<int>(std::lround(radius * 4)),
        static_cast<int>(std::lround(blurPx * 4)), colour.rgba64() };
    PatchCache &cache = patchCache();
    {
        QMutexLocker locker(&cache.mutex);
        if (const auto found = cache.patches.constFind(key); found != cache.patches.cend())
            return found.value();
    }
    // The patch is made without the lock, so a slow blur does not hold up other threads. Two
    // threads may make the same patch, and the later insert replaces an equal one. Clearing a full
    // cache does no harm to patches in use, as their users share ownership.
    auto patch = makeNinePatch(key.radiusQuarters / 4.0, key.blurQuarters / 4.0, colour);
    QMutexLocker locker(&cache.mutex);
    if (cache.patches.size() >= kMaxCachedPatches)
        cache.patches.clear();
    cache.patches.insert(key, patch);
    return patch;
}

// Draws the nine-patch shadow of a box, in device pixels, on the painter
// whose transform is reset. False when the transform or the size does not
// allow it.
bool drawNinePatchShadow(
    QPainter *painter, const QRectF &rect, double cornerRadius, const KLArbreShadow &shadow)
{
    const QTransform transform = baseTransform(painter);
    // Translation and scaling pass; a rotation, shear or projection would need corners that the
    // upright patch does not have.
    if (transform.type() > QTransform::TxScale)
        return false;
    const double ratio = pixelRatio(painter);
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && engine->type() != QPaintEngine::Raster)
        return false; // stretched pixels would print coarse; the layer keeps its resolution
    const double radiusX = std::max(0.0, cornerRadius) * std::abs(transform.m11()) * ratio;
    const double radiusY = std::max(0.0, cornerRadius) * std::abs(transform.m22()) * ratio;
    // Unequal scaling turns the round corners into ellipses, which the one radius of a patch
    // cannot describe.
    if (std::abs(radiusX - radiusY) > 0.01)
        return false;
    const double blurPx = blurPixels(shadow.blurRadius, ratio);

    const QRectF device = transform.mapRect(rect).normalized().translated(shadow.offset);
    if (!isFiniteRect(device) || !QRectF(-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway).contains(device))
        return false;
    // The edges go to whole pixels so that the parts meet without gaps and the corners are not
    // resampled.
    const int left = static_cast<int>(std::lround(device.left() * ratio));
    const int top = static_cast<int>(std::lround(device.top() * ratio));
    const int right = static_cast<int>(std::lround(device.right() * ratio));
    const int bottom = static_cast<int>(std::lround(device.bottom() * ratio));
    if (blurPx <= 0) {
        // A sharp shadow is the shape itself.
        painter->save();
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shadow.couleur);
        painter->drawRoundedRect(device, radiusX / ratio, radiusX / ratio);
        painter->restore();
        return true;
    }
    const auto patch = ninePatch(radiusX, blurPx, shadow.couleur);
    const int c = patch->corner;
    const int x0 = left - patch->extent;
    const int y0 = top - patch->extent;
    const int x1 = right + patch->extent;
    const int y1 = bottom + patch->extent;
    // The two corners must fit side by side. With corner 12 and extent 4, a box 16 pixels wide
    // gives 24 and passes with an empty middle column, which is skipped below; one of 15 gives 23
    // and goes to the layer.
    if (x1 - x0 < 2 * c || y1 - y0 < 2 * c)
        return false;
    const std::array<int, 4> xs { x0, x0 + c, x1 - c, x1 };
    const std::array<int, 4> ys { y0, y0 + c, y1 - c, y1 };
    painter->save();
    painter->resetTransform();
    // Resetting the transform leaves the device's pixel ratio in force, hence the divisions by
    // ratio below. Without smoothing, the one-pixel edges stretch as plain repeated pixels.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF target(xs[column] / ratio, ys[row] / ratio, (xs[column + 1] - xs[column]) / ratio,
                (ys[row + 1] - ys[row]) / ratio);
            if (!target.isEmpty())
                painter->drawImage(target, patch->parts[row * 3 + column]);
        }
    painter->restore();
    return true;
}

} // namespace

// --- Layer ----------------------------------------------------------------------

KLArbreShadowLayer::KLArbreShadowLayer(
    QPainter *painter, const QRectF &deviceRect, const KLArbreShadow &shadow)
    : KLArbreShadowLayer(painter, deviceRect, shadow, true)
{
}

KLArbreShadowLayer::KLArbreShadowLayer(
    QPainter *painter, const QRectF &deviceRect, const KLArbreShadow &shadow, bool drawContent)
    : m_target(painter)
    , m_shadow(shadow)
    , m_drawContent(drawContent)
{
    begin(deviceRect);
}

KLArbreShadowLayer::~KLArbreShadowLayer()
{
    end();
}

void KLArbreShadowLayer::begin(const QRectF &deviceRect)
{
    // Marking the layer ended here keeps end() from using a null or inactive target. The other
    // ways out of this method leave either a saved target or a layer image, and end() undoes or
    // draws accordingly.
    if (!m_target || !m_target->isActive()) {
        m_ended = true;
        return;
    }
    const double scale = deviceScale(m_target);
    const double blurPx = blurPixels(m_shadow.blurRadius, scale);
    QRectF area = castsShadow(m_shadow) && isFiniteRect(deviceRect) ? deviceRect.normalized() : QRectF();
    if (!area.isEmpty()) {
        // Only what can show on the device, directly or through its shadow.
        QRectF reach(-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway);
        if (const QPaintDevice *device = m_target->device();
            device && device->width() > 0 && device->height() > 0) {
            const double margin = std::ceil(3 * blurPx / scale) + 1;
            const QRectF bounds(0, 0, device->width(), device->height());
            // The device's area is also taken shifted back by the offset, because content outside
            // it may throw its shadow inside. With an offset of 10 to the right, content at x = -8
            // shows its shadow at x = 2.
            reach = bounds.united(bounds.translated(-m_shadow.offset))
                        .adjusted(-margin, -margin, margin, margin);
        }
        area &= reach;
    }
    const QRect rect = area.isEmpty() ? QRect() : area.toAlignedRect();
    // Without a layer the caller draws straight on the target. The save() is paired with the
    // restore() in end(), so pens and transforms set meanwhile do not outlast the layer.
    if (rect.isEmpty()) {
        m_target->save();
        return;
    }
    double pixels = double(rect.width()) * rect.height() * scale * scale;
    // The scale works on both sides, hence the square root: a layer of four times the allowed
    // pixels gets half the scale. It becomes coarser but covers the same area.
    m_scale = pixels > kMaxLayerPixels ? scale * std::sqrt(kMaxLayerPixels / pixels) : scale;
    const int width = std::max(1, static_cast<int>(std::ceil(rect.width() * m_scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(rect.height() * m_scale)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        m_target->save();
        return;
    }
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(m_scale);
    if (const QPaintDevice *device = m_target->device()) {
        // Fonts take the size they have on the device.
        image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    }
    m_layerRect = rect;
    m_image = std::move(image);

    // The painter keeps a pointer to its image, so it is opened on the member, after the move.
    m_layerPainter.emplace(&*m_image);
    QPainter &layer = *m_layerPainter;
    layer.setRenderHints(m_target->renderHints());
    layer.setPen(m_target->pen());
    layer.setBrush(m_target->brush());
    layer.setBrushOrigin(m_target->brushOrigin());
    layer.setFont(m_target->font());
    layer.setBackground(m_target->background());
    layer.setBackgroundMode(m_target->backgroundMode());
    layer.setLayoutDirection(m_target->layoutDirection());
    // The shift puts the layer's corner at the image's origin, and the caller goes on using the
    // target's coordinates. Clip, opacity and composition mode are not copied, since they act on
    // the target when end() draws the images.
    layer.setTransform(baseTransform(m_target) * QTransform::fromTranslate(-rect.x(), -rect.y()));
}

// A layer painter returned here is gone after end(), so ask again instead of keeping the pointer.
QPainter *KLArbreShadowLayer::painter()
{
    if (m_layerPainter)
        return &*m_layerPainter;
    return m_target;
}

void KLArbreShadowLayer::end()
{
    // An explicit end() and the one in the destructor may both run, and the second does nothing.
    if (m_ended)
        return;
    m_ended = true;
    if (m_layerPainter) {
        // The layer painter must finish before the image's pixels are read and before the image is
        // dropped.
        m_layerPainter->end();
        m_layerPainter.reset();
    }
    if (!m_target->isActive()) {
        m_image.reset(); // the painter was ended first: nothing to draw on
        return;
    }
    if (!m_image) {
        m_target->restore();
        return;
    }

    // The blur uses the layer's own scale, so a layer made coarser is blurred over fewer pixels
    // and the shadow keeps its size on the device.
    const Blur blur = blurForPixels(blurPixels(m_shadow.blurRadius, m_scale));
    QImage shadow = shadowOfImage(*m_image, blur, m_shadow.couleur);
    m_target->save();
    m_target->resetTransform();
    if (!shadow.isNull()) {
        const double margin = blur.extent / m_scale;
        const QRectF target
            = QRectF(m_layerRect).translated(m_shadow.offset).adjusted(-margin, -margin, margin, margin);
        shadow.setDevicePixelRatio(m_scale);
        // The size comes from the image's pixels, not from the target rectangle, because begin()
        // rounded them up. Each pixel thus keeps its scale, and shadow and content stay aligned.
        m_target->drawImage(
            QRectF(target.topLeft(), QSizeF(shadow.width(), shadow.height()) / m_scale), shadow);
    }
    if (m_drawContent)
        m_target->drawImage(QRectF(m_layerRect.topLeft(), QSizeF(m_image->size()) / m_scale), *m_image);
    m_target->restore();
    m_image.reset();
}

// --- Helpers --------------------------------------------------------------------

QRectF KLArbreShadowLayer::deviceRectForRect(const QPainter *painter, const QRectF &rect)
{
    if (!painter)
        return rect;
    // For a rotated painter this is the upright rectangle around the turned one.
    return baseTransform(painter).mapRect(rect.normalized());
}

void KLArbreShadowLayer::drawRectShadow(
    QPainter *painter, const QRectF &rect, double cornerRadius, const KLArbreShadow &shadow)
{
    if (!painter || !painter->isActive() || !castsShadow(shadow) || !isFiniteRect(rect) || rect.isEmpty())
        return;
    const double radius = std::isfinite(cornerRadius) ? std::max(0.0, cornerRadius) : 0.0;
    if (drawNinePatchShadow(painter, rect, radius, shadow))
        return;
    // Rotated, unevenly scaled, printed or small boxes: the shape through a
    // layer that draws the shadow alone.
    const QRectF device = deviceRectForRect(painter, rect).adjusted(-1, -1, 1, 1);
    KLArbreShadowLayer layer(painter, device, shadow, false);
    // Returning here still runs the layer's destructor, which restores the state saved on the
    // painter.
    if (!layer.isOffscreen())
        return; // nothing of it can show
    QPainter *p = layer.painter();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    // The brush colour does not show, as just the alpha of the shape is used, but it must be
    // opaque to give the shadow its full strength.
    p->setBrush(Qt::black);
    p->drawRoundedRect(rect, radius, radius);
    layer.end();
}

std::optional<KLArbreShadow> KLArbreShadowLayer::boxShadow(
    bool hasShadow, const KLArbreShadow &shadow, double facteurAffichage, bool scaledToDisplay)
{
    if (!hasShadow || !std::isfinite(facteurAffichage) || facteurAffichage <= kMinimumDetailFactor)
        return std::nullopt;
    KLArbreShadow copy = shadow;
    // Offset and blur are not touched by the painter's transform, so the display factor has to be
    // applied here. At 1.5, an offset of (2, 2) with blur 4 becomes (3, 3) with blur 6.
    if (scaledToDisplay) {
        copy.offset *= facteurAffichage;
        copy.blurRadius *= facteurAffichage;
    }
    return copy;
}

int KLArbreShadowLayer::ninePatchCacheCount()
{
    PatchCache &cache = patchCache();
    QMutexLocker locker(&cache.mutex);
    return static_cast<int>(cache.patches.size());
}

// Patches being drawn live on through their shared pointers; later boxes make theirs anew.
void KLArbreShadowLayer::invalidateNinePatchCache()
{
    PatchCache &cache = patchCache();
    QMutexLocker locker(&cache.mutex);
    cache.patches.clear();
}
