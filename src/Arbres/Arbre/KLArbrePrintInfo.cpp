/*
 * Writes a chart's print settings as the XML text of a keyed archive, reads them back, and derives
 * the paper and printable rectangles in points from the page layout. toText and fromText share one
 * set of keys. Reading checks paper sides, margins and scale against bounds and answers nothing if
 * one of them is missing or outside. A bad page size id or orientation is milder: the first falls
 * back to the saved dimensions, the second to portrait.
 */
#include "Arbres/Arbre/KLArbrePrintInfo.h"

#include "Outils/Categories/KLKeyedArchive.h"

#include <cmath>

namespace
{
// These strings are the stored format. Renaming the key of a side, a margin or the scale makes
// fromText refuse the texts already saved.
const QString kClassName = QStringLiteral("KLArbrePrintInfo");
const QString kKeyRoot = QStringLiteral("root");
const QString kKeyPageSizeId = QStringLiteral("pageSizeId");
const QString kKeyPaperWidth = QStringLiteral("paperWidth");
const QString kKeyPaperHeight = QStringLiteral("paperHeight");
const QString kKeyOrientation = QStringLiteral("orientation");
const QString kKeyMarginLeft = QStringLiteral("marginLeft");
const QString kKeyMarginTop = QStringLiteral("marginTop");
const QString kKeyMarginRight = QStringLiteral("marginRight");
const QString kKeyMarginBottom = QStringLiteral("marginBottom");
const QString kKeyScale = QStringLiteral("scale");

// Paper sides and margins read from a text stay within these points.
constexpr double kMaxPaperSide = 14400; // 200 inches
constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 100;

// A missing value fails, and so does NaN, since its comparisons are false. Both bounds are
// accepted.
bool inRange(const std::optional<double> &value, double low, double high)
{
    return value && *value >= low && *value <= high;
}
} // namespace

KLArbrePrintInfo KLArbrePrintInfo::defaultPrintInfo()
{
    return { QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                 QPageLayout::Point),
        1 };
}

KLArbrePrintInfo KLArbrePrintInfo::fromLayout(const QPageLayout &layout)
{
    // setUnits converts the margins too: 12.7 mm becomes about 36 points.
    QPageLayout points = layout;
    points.setUnits(QPageLayout::Point);
    return { points, 1 };
}

QString KLArbrePrintInfo::toText() const
{
    KLKeyedArchive object;
    object.setClassName(kClassName);
    // This size ignores the orientation, which is saved apart: landscape A4 is written as 595 by
    // 842 with orientation 1, while paperSize answers 842 by 595.
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    object.encodeInt(kKeyPageSizeId, static_cast<int>(layout.pageSize().id()));
    object.encodeDouble(kKeyPaperWidth, paper.width());
    object.encodeDouble(kKeyPaperHeight, paper.height());
    object.encodeInt(kKeyOrientation, layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    object.encodeDouble(kKeyMarginLeft, margins.left());
    object.encodeDouble(kKeyMarginTop, margins.top());
    object.encodeDouble(kKeyMarginRight, margins.right());
    object.encodeDouble(kKeyMarginBottom, margins.bottom());
    object.encodeDouble(kKeyScale, scale);
    KLKeyedArchive archive;
    archive.encodeObject(kKeyRoot, object);
    const KLResult<QByteArray> xml = archive.toXml();
    // A failed encoding gives an empty text, which fromText reads as no settings.
    return xml ? QString::fromUtf8(xml.value()) : QString();
}

std::optional<KLArbrePrintInfo> KLArbrePrintInfo::fromText(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const KLResult<KLKeyedArchive> archive = KLKeyedArchive::fromXml(text.toUtf8(), { kClassName });
    if (!archive)
        return std::nullopt;
    const std::optional<KLKeyedArchive> object = archive.value().decodeObject(kKeyRoot, { kClassName });
    if (!object)
        return std::nullopt;

    const std::optional<double> width = object->decodeReal(kKeyPaperWidth);
    const std::optional<double> height = object->decodeReal(kKeyPaperHeight);
    const std::optional<double> echelle = object->decodeReal(kKeyScale);
    if (!inRange(width, 1, kMaxPaperSide) || !inRange(height, 1, kMaxPaperSide)
        || !inRange(echelle, kMinScale, kMaxScale))
        return std::nullopt;
    QMarginsF margins;
    for (const auto &[key, side] :
        { std::pair { kKeyMarginLeft, &QMarginsF::setLeft }, std::pair { kKeyMarginTop, &QMarginsF::setTop },
            std::pair { kKeyMarginRight, &QMarginsF::setRight },
            std::pair { kKeyMarginBottom, &QMarginsF::setBottom } }) {
        const std::optional<double> value = object->decodeReal(key);
        // A margin of 0 is valid, but a missing one refuses the whole text.
        if (!inRange(value, 0, kMaxPaperSide))
            return std::nullopt;
        (margins.*side)(*value);
    }

    // A known paper keeps its name; any other is a paper of its own size.
    const std::optional<qint64> id = object->decodeInteger(kKeyPageSizeId);
    QPageSize pageSize;
    // The range test comes before the cast, so that no arbitrary number from the text becomes an
    // enum value.
    if (id && *id >= 0 && *id < QPageSize::LastPageSize && *id != QPageSize::Custom) {
        pageSize = QPageSize(static_cast<QPageSize::PageSizeId>(*id));
        // The id counts only if its paper agrees with the saved sides within 0.01 point. An A4 id
        // beside a width of 600 is dropped, and the 600 wins.
        const QSizeF named = pageSize.size(QPageSize::Point);
        if (!pageSize.isValid() || std::abs(named.width() - *width) > 0.01
            || std::abs(named.height() - *height) > 0.01)
            pageSize = QPageSize();
    }
    // ExactMatch keeps the saved sides instead of snapping them to a standard paper of nearly the
    // same size.
    if (!pageSize.isValid())
        pageSize = QPageSize(QSizeF(*width, *height), QPageSize::Point, QString(), QPageSize::ExactMatch);
    const auto orientation = object->decodeInteger(kKeyOrientation).value_or(0) == 1 ? QPageLayout::Landscape
                                                                                     : QPageLayout::Portrait;
    // The layout starts without margins because setMargins reports whether they fit. Two side
    // margins of 300 on a width of 595 each fit, yet leave -5 to print, which the paintRect test
    // catches.
    QPageLayout layout(pageSize, orientation, QMarginsF(), QPageLayout::Point);
    // Margins that leave nothing to print are not kept.
    if (!layout.setMargins(margins) || layout.paintRect(QPageLayout::Point).isEmpty())
        return std::nullopt;
    return KLArbrePrintInfo { layout, *echelle };
}

QSizeF KLArbrePrintInfo::paperSize() const
{
    return layout.fullRect(QPageLayout::Point).size();
}

QRectF KLArbrePrintInfo::imageableRect() const
{
    return layout.paintRect(QPageLayout::Point);
}
