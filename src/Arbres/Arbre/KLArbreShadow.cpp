/*
 * Writes a shadow to a map of plain values and reads it back, both ways through the same four
 * keys. An unreadable colour rejects the whole archive, whereas an unreadable number only counts
 * as 0.
 */
#include "Arbres/Arbre/KLArbreShadow.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace
{
const QString kColour = QStringLiteral("couleur");
const QString kBlur = QStringLiteral("blurRadius");
const QString kOffsetX = QStringLiteral("offsetX");
const QString kOffsetY = QStringLiteral("offsetY");

// Shadows beyond this size (points) come from damaged archives.
constexpr double kLimit = 1000;

// A number of the archive within the limits, 0 otherwise.
double boundedNumber(const QVariantMap &archive, const QString &key)
{
    bool ok = false;
    const double value = archive.value(key).toDouble(&ok);
    // 2500 comes out as 1000 and -2500 as -1000; infinity fails the finite test first, so it gives
    // 0 and not the limit.
    return ok && std::isfinite(value) ? qBound(-kLimit, value, kLimit) : 0;
}
} // namespace

QVariantMap KLArbreShadow::encodeWithCoder() const
{
    return { { kColour, static_cast<qulonglong>(couleur.rgba64()) }, { kBlur, blurRadius },
        { kOffsetX, offset.x() }, { kOffsetY, offset.y() } };
}

std::optional<KLArbreShadow> KLArbreShadow::initWithCoder(const QVariantMap &archive)
{
    bool ok = false;
    const qulonglong rgba = archive.value(kColour).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    KLArbreShadow shadow;
    shadow.couleur = QColor::fromRgba64(QRgba64::fromRgba64(rgba));
    // A negative blur becomes 0, so the radius ends between 0 and 1000; the offsets keep their
    // sign.
    shadow.blurRadius = std::max(0.0, boundedNumber(archive, kBlur));
    shadow.offset = QPointF(boundedNumber(archive, kOffsetX), boundedNumber(archive, kOffsetY));
    return shadow;
}
