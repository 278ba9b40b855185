/*
 * Holds the optional text attributes of a field and converts them two ways: into Qt fonts, formats
 * and alignments for drawing, and into a map of plain values for storage. An attribute left unset
 * stays out of the map and leaves the drawing default in place. Values come in by name through
 * setValue, which checks type and range; fromValue uses it for the numeric attributes and reads
 * the font and colour through KLKeyedArchive. toValue keeps a small list per thread of the maps it
 * made last.
 */
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"

#include "Outils/Categories/KLKeyedArchive.h"

#include <QGuiApplication>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// Text is not a number here, even "2", which QVariant itself would convert; a boolean is, and
// counts as 0 or 1.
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

// Accepts a real without fraction: 2.0 gives 2, 2.5 gives none. The range is tested before the
// cast, because casting a double that qint64 cannot hold is undefined.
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

// Starts from the field's font, or the application's when none is set, and lays the other
// attributes over a copy.
QFont KLArbreChampAttributs::policeDessin() const
{
    QFont font = police ? *police : QGuiApplication::font();
    // Only the presence of a slant counts: 0.1 and -3 both give the same oblique style.
    if (obliquite && *obliquite != 0)
        font.setStyle(QFont::StyleOblique);
    // A style of 0 removes an underline the font carries, while an unset one leaves the font as it
    // is.
    if (soulignement)
        font.setUnderline(*soulignement != 0);
    // The expansion is the natural logarithm of the width factor: 0.2 gives exp(0.2) = 1.221, a
    // stretch of 122. The clamp is needed within the accepted range, since 8 would give about
    // 298000. An expansion of 0 keeps the font's own stretch.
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

// Code 4, which setValue accepts, is drawn to the left, as are 0 and an unset alignment.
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

// Answers false for an unknown name or a refused value, and the attribute then keeps what it held,
// because each test comes before the assignment.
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

namespace
{

// What the plain-value form of attributes is made of, compared exactly:
// reals by their bits, a colour by its validity and 16-bit components.
struct FormeAttributs {
    bool police = false;
    QString famille;
    quint64 taille = 0;
    int graisse = 0;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    bool couleur = false;
    // Tells an invalid colour from a valid one whose components are all 0.
    bool couleurValide = false;
    quint64 composantes = 0;
    std::optional<quint64> alignement;
    std::optional<qint64> soulignement;
    std::optional<quint64> obliquite;
    std::optional<quint64> expansion;

    friend bool operator==(const FormeAttributs &, const FormeAttributs &) = default;
};

// Comparing bits keeps 0.0 and -0.0 apart, and lets a NaN match itself, which comparing doubles
// would not.
std::optional<quint64> bits(const std::optional<double> &value)
{
    return value ? std::optional<quint64>(std::bit_cast<quint64>(*value)) : std::nullopt;
}

FormeAttributs formeDe(const KLArbreChampAttributs &attributs)
{
    FormeAttributs forme;
    if (attributs.police) {
        forme.police = true;
        forme.famille = attributs.police->family();
        forme.taille = std::bit_cast<quint64>(attributs.police->pointSizeF());
        forme.graisse = attributs.police->weight();
        forme.italique = attributs.police->italic();
        forme.souligne = attributs.police->underline();
        forme.barre = attributs.police->strikeOut();
    }
    if (attributs.couleur) {
        forme.couleur = true;
        forme.couleurValide = attributs.couleur->isValid();
        forme.composantes = forme.couleurValide ? quint64(attributs.couleur->toRgb().rgba64()) : 0;
    }
    forme.alignement = attributs.alignement;
    forme.soulignement = attributs.soulignement;
    forme.obliquite = bits(attributs.obliquite);
    forme.expansion = bits(attributs.expansion);
    return forme;
}

// The plain-value form of the attributes, made anew.
QVariantMap valeurDe(const KLArbreChampAttributs &attributs)
{
    QVariantMap result;
    if (attributs.police)
        result.insert(
            KLArbreChampAttributs::kFontAttributeName, KLKeyedArchive::fontToValue(*attributs.police));
    if (attributs.couleur)
        result.insert(
            KLArbreChampAttributs::kColorAttributeName, KLKeyedArchive::colorToValue(*attributs.couleur));
    if (attributs.alignement)
        result.insert(KLArbreChampAttributs::kParagraphStyleAttributeName, qint64(*attributs.alignement));
    if (attributs.soulignement)
        result.insert(KLArbreChampAttributs::kUnderlineStyleAttributeName, *attributs.soulignement);
    if (attributs.obliquite)
        result.insert(KLArbreChampAttributs::kObliquenessAttributeName, *attributs.obliquite);
    if (attributs.expansion)
        result.insert(KLArbreChampAttributs::kExpansionAttributeName, *attributs.expansion);
    return result;
}

} // namespace

// Each thread has its own list, so no lock is needed. A linear search is enough for 32 entries.
QVariantMap KLArbreChampAttributs::toValue() const
{
    // The fields of a chart share a few sets of attributes: the form of
    // each is made once, and handed out again sharing its storage.
    constexpr std::size_t kMaxRemembered = 32;
    constexpr qsizetype kMaxFamille = 256;
    thread_local std::vector<std::pair<FormeAttributs, QVariantMap>> remembered;
    FormeAttributs forme = formeDe(*this);
    for (const auto &[known, value] : remembered) {
        if (known == forme)
            return value;
    }
    QVariantMap result = valeurDe(*this);
    // A longer family name still gets its map, but is not remembered, which bounds what the list
    // retains.
    if (forme.famille.size() <= kMaxFamille) {
        // The oldest entry goes first, however often it was found: the 33rd distinct form pushes
        // out the first.
        if (remembered.size() >= kMaxRemembered)
            remembered.erase(remembered.begin());
        // The form is moved only now that its family has been measured; the map is copied, as it
        // is still to be returned.
        remembered.emplace_back(std::move(forme), result);
    }
    return result;
}

// Each attribute is read on its own, so an unreadable one stays unset without costing the others.
KLArbreChampAttributs KLArbreChampAttributs::fromValue(const QVariantMap &value)
{
    KLArbreChampAttributs result;
    if (auto font = KLKeyedArchive::fontFromValue(value.value(kFontAttributeName))) {
        // A font that is too large is brought down to the limit rather than dropped.
        if (font->pointSizeF() > kMaxPointSize)
            font->setPointSizeF(kMaxPointSize);
        result.police = *font;
    }
    if (const auto colour = KLKeyedArchive::colorFromValue(value.value(kColorAttributeName)))
        if (colour->isValid())
            result.couleur = *colour;
    // The answer of setValue is ignored on purpose: a refused value leaves its attribute unset in
    // the fresh result.
    for (const QString &name : { kParagraphStyleAttributeName, kUnderlineStyleAttributeName,
             kObliquenessAttributeName, kExpansionAttributeName })
        if (value.contains(name))
            result.setValue(name, value.value(name));
    return result;
}
