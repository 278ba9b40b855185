#include "Arbres/Arbre/KLArbreShadow.h"

#include <cmath>

namespace
{
const QString kColour = QStringLiteral("couleur");
const QString kBlur = QStringLiteral("blurRadius");
const QString kOffsetX = QStringLiteral("offsetX");
const QString kOffsetY = QStringLiteral("offsetY");

// A finite number of the archive, 0 otherwise.
double finiteNumber(const QVariantMap &archive, const QString &key)
{
    bool ok = false;
    const double value = archive.value(key).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}
} // namespace

QVariantMap KLArbreShadow::encodeWithCoder() const
{
    return { { kColour, couleur.name(QColor::HexArgb) }, { kBlur, blurRadius }, { kOffsetX, offset.x() },
        { kOffsetY, offset.y() } };
}

std::optional<KLArbreShadow> KLArbreShadow::initWithCoder(const QVariantMap &archive)
{
    const QColor colour = QColor::fromString(archive.value(kColour).toString());
    if (archive.isEmpty() || !colour.isValid())
        return std::nullopt;
    KLArbreShadow shadow;
    shadow.couleur = colour;
    shadow.blurRadius = finiteNumber(archive, kBlur);
    shadow.offset = QPointF(finiteNumber(archive, kOffsetX), finiteNumber(archive, kOffsetY));
    return shadow;
}
