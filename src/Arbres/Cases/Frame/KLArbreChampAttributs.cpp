#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"

#include "Outils/Categories/KLKeyedArchive.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

const QString KLArbreChampAttributs::kFontAttributeName = QStringLiteral("Font");
const QString KLArbreChampAttributs::kColorAttributeName = QStringLiteral("ForegroundColor");
const QString KLArbreChampAttributs::kParagraphStyleAttributeName = QStringLiteral("ParagraphStyle");
const QString KLArbreChampAttributs::kUnderlineStyleAttributeName = QStringLiteral("UnderlineStyle");
const QString KLArbreChampAttributs::kObliquenessAttributeName = QStringLiteral("Obliqueness");
const QString KLArbreChampAttributs::kExpansionAttributeName = QStringLiteral("Expansion");

namespace
{

// The stretch of a font is a percentage from 1 to 4000.
constexpr double kMinStretch = 1;
constexpr double kMaxStretch = 4000;
// Slants and expansions beyond these make no readable text.
constexpr double kMaxObliquite = 10;
constexpr double kMaxExpansion = 8;

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

std::optional<double> boundedReal(const QVariant &value, double bound)
{
    if (!isNumber(value))
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::abs(number) > bound)
        return std::nullopt;
    return number;
}

std::optional<qint64> boundedInteger(const QVariant &value, qint64 low, qint64 high)
{
    if (!isNumber(value))
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < double(low)
        || number > double(high))
        return std::nullopt;
    return qint64(number);
}

} // namespace

QFont KLArbreChampAttributs::policeDessin() const
{
    QFont font = police ? *police : QGuiApplication::font();
    if (obliquite && *obliquite != 0)
        font.setStyle(QFont::StyleOblique);
    if (soulignement)
        font.setUnderline(*soulignement != 0);
    if (expansion && *expansion != 0) {
        const double stretch = std::clamp(100 * std::exp(*expansion), kMinStretch, kMaxStretch);
        font.setStretch(int(std::lround(stretch)));
    }
    return font;
}

QTextCharFormat KLArbreChampAttributs::format() const
{
    QTextCharFormat result;
    result.setFont(policeDessin());
    if (couleur)
        result.setForeground(*couleur);
    return result;
}

Qt::Alignment KLArbreChampAttributs::alignementQt() const
{
    switch (alignement.value_or(0)) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

bool KLArbreChampAttributs::setValue(const QString &name, const QVariant &value)
{
    if (name == kFontAttributeName) {
        if (value.typeId() != QMetaType::QFont)
            return false;
        police = value.value<QFont>();
    } else if (name == kColorAttributeName) {
        if (value.typeId() != QMetaType::QColor || !value.value<QColor>().isValid())
            return false;
        couleur = value.value<QColor>();
    } else if (name == kParagraphStyleAttributeName) {
        const auto code = boundedInteger(value, 0, 4);
        if (!code)
            return false;
        alignement = quint64(*code);
    } else if (name == kUnderlineStyleAttributeName) {
        const auto style = boundedInteger(value, 0, 0xffff);
        if (!style)
            return false;
        soulignement = *style;
    } else if (name == kObliquenessAttributeName) {
        const auto number = boundedReal(value, kMaxObliquite);
        if (!number)
            return false;
        obliquite = *number;
    } else if (name == kExpansionAttributeName) {
        const auto number = boundedReal(value, kMaxExpansion);
        if (!number)
            return false;
        expansion = *number;
    } else {
        return false;
    }
    return true;
}

QVariantMap KLArbreChampAttributs::toValue() const
{
    QVariantMap result;
    if (police)
        result.insert(kFontAttributeName, KLKeyedArchive::fontToValue(*police));
    if (couleur)
        result.insert(kColorAttributeName, KLKeyedArchive::colorToValue(*couleur));
    if (alignement)
        result.insert(kParagraphStyleAttributeName, qint64(*alignement));
    if (soulignement)
        result.insert(kUnderlineStyleAttributeName, *soulignement);
    if (obliquite)
        result.insert(kObliquenessAttributeName, *obliquite);
    if (expansion)
        result.insert(kExpansionAttributeName, *expansion);
    return result;
}

KLArbreChampAttributs KLArbreChampAttributs::fromValue(const QVariantMap &value)
{
    KLArbreChampAttributs result;
    if (auto font = KLKeyedArchive::fontFromValue(value.value(kFontAttributeName))) {
        if (font->pointSizeF() > kMaxPointSize)
            font->setPointSizeF(kMaxPointSize);
        result.police = *font;
    }
    if (const auto colour = KLKeyedArchive::colorFromValue(value.value(kColorAttributeName)))
        if (colour->isValid())
            result.couleur = *colour;
    for (const QString &name : { kParagraphStyleAttributeName, kUnderlineStyleAttributeName,
             kObliquenessAttributeName, kExpansionAttributeName })
        if (value.contains(name))
            result.setValue(name, value.value(name));
    return result;
}
