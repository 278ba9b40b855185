#pragma once

#include "Arbres/Arbre/KLArbreShadow.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>

#include <optional>

// A transparency layer that casts a shadow, for the boxes of a tree chart.
//
// The layer is begun on an active painter for a rectangle in the painter's
// device coordinates (its coordinates with no transform: logical pixels on
// screen, points in print). Whatever is painted on painter() until end() goes
// into a premultiplied ARGB picture of that rectangle, at the same device
// pixels as it would have been painted directly (the painter's transform,
// render hints, pen, brush and font carry over). At the end the picture's
// alpha is blurred (three box blurs, close to a Gaussian whose standard
// deviation is half the blur radius), tinted with the shadow's colour and
// its alpha, drawn at the shadow's offset, and the picture is drawn over it:
// the fill and the border of a box cast one shadow together, and the layer is
// composited as one group (with the painter's opacity and clip).
//
// The shadow's offset (y downwards) and blur radius are in device
// coordinates too: the painter's transform does not scale them, so a caller
// that zooms scales them itself.
//
// Sound forms: a blur radius of zero or less (or not a number) casts a sharp
// shadow; a blur beyond kMaxBlurPixels device pixels is bounded to it; a
// shadow without a colour, with a transparent colour, or with an offset not
// finite or beyond any device (over a million units), an empty rectangle, or
// a rectangle that lies wholly off the device, casts nothing, and then the
// layer paints straight on the painter. The picture
// covers only the part of the rectangle that can show on the device, and has
// at most kMaxLayerPixels pixels (a larger one is made at a lower
// resolution).
//
// Usage:
//     KLArbreShadowLayer layer(painter, layerRect, shadow);
//     drawFill(layer.painter());
//     drawBorder(layer.painter());
//     layer.end();
class KLArbreShadowLayer
{
public:
    // Bounds of the blur radius (device pixels) and of the layer's picture.
    static constexpr double kMaxBlurPixels = 128;
    static constexpr qint64 kMaxLayerPixels = 4096 * 4096;
    // Pixels per device unit of the picture on devices that are not rasters
    // (PDF, printers), so that what the layer holds prints sharply.
    static constexpr double kVectorDeviceScale = 4;

    KLArbreShadowLayer(QPainter *painter, const QRectF &deviceRect, const KLArbreShadow &shadow);
    // Ends the layer when end() was not called.
    ~KLArbreShadowLayer();
    KLArbreShadowLayer(const KLArbreShadowLayer &) = delete;
    KLArbreShadowLayer &operator=(const KLArbreShadowLayer &) = delete;

    // The painter to paint the layer with until end(): the layer's own, or
    // the painter the layer was begun on when it casts nothing (its state is
    // then saved at the beginning and restored at the end).
    QPainter *painter();
    // Whether the layer paints into its own picture (false when it casts
    // nothing and paints straight on the painter).
    bool isOffscreen() const { return m_image.has_value(); }
    // Draws the shadow and the layer on the painter; later calls do nothing.
    void end();

    // The rectangle in device coordinates that a rectangle in the painter's
    // coordinates covers (the bounding rectangle when the painter rotates).
    static QRectF deviceRectForRect(const QPainter *painter, const QRectF &rect);

    // The shadow alone of a plain (corner radius 0) or rounded rectangle in
    // the painter's coordinates, as the layer would cast it for the
    // rectangle filled with an opaque colour; the caller then draws the box
    // over it. Drawn from a cached blurred nine-patch (by corner radius, blur
    // radius and colour) stretched to the rectangle, when the painter only
    // moves and scales and the rectangle is large enough for the patch's
    // corners; otherwise through a layer.
    static void drawRectShadow(
        QPainter *painter, const QRectF &rect, double cornerRadius, const KLArbreShadow &shadow);

    // The shadow that a box casts at the tree's display factor: none when the
    // tree has no shadow, or at a factor of kMinimumDetailFactor and below,
    // where boxes draw no details; the shadow's offset and blur radius scaled
    // by the factor when the box is scaled to the display (on screen, outside
    // previews), its own values otherwise (previews, print).
    static constexpr double kMinimumDetailFactor = 0.05;
    static std::optional<KLArbreShadow> boxShadow(
        bool hasShadow, const KLArbreShadow &shadow, double facteurAffichage, bool scaledToDisplay);

    // The number of nine-patches cached, and the emptying of the cache.
    static int ninePatchCacheCount();
    static void invalidateNinePatchCache();

private:
    KLArbreShadowLayer(
        QPainter *painter, const QRectF &deviceRect, const KLArbreShadow &shadow, bool drawContent);
    void begin(const QRectF &deviceRect);

    QPainter *m_target = nullptr;
    KLArbreShadow m_shadow;
    bool m_drawContent = true;
    bool m_ended = false;
    QRect m_layerRect; // device coordinates
    double m_scale = 1; // picture pixels per device unit
    std::optional<QImage> m_image;
    std::optional<QPainter> m_layerPainter;
};
