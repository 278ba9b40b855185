#pragma once

#include <QColor>
#include <QPointF>
#include <QVariantMap>

#include <optional>

// The shadow that the boxes of a tree cast: its colour (with the opacity as
// alpha), its blur radius and its offset, in points with y downwards (a
// positive vertical offset falls below the box).
struct KLArbreShadow {
    QColor couleur = QColor(0, 0, 0);
    double blurRadius = 0;
    QPointF offset;

    friend bool operator==(const KLArbreShadow &, const KLArbreShadow &) = default;

    // An archive of the colour (64-bit RGBA), the blur radius and the offset.
    QVariantMap encodeWithCoder() const;
    // The shadow of an archive written by encodeWithCoder; none without a
    // readable colour.
    static std::optional<KLArbreShadow> initWithCoder(const QVariantMap &archive);
};
