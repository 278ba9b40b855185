/*
 * Translates model values that are more than one plain archive entry to and from their stored
 * shape. Block lists and sizes are read all or nothing: one bad part gives nullopt, never a partly
 * filled result. The scalar readers fall back to 0, false or an invalid colour instead, so a
 * caller cannot tell a missing key from a stored default.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFicheArchive.h"

#include "Outils/Categories/KLKeyedArchive.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace KLModeleFicheArchive
{

namespace
{

constexpr double kCmParInch = 2.54;

// Tests the stored type first, because QVariant::toString would also turn a number into text and
// let it through.
std::optional<QString> texteBloc(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    if (text.size() > KLModeleFiche::kMaxTexteBloc)
        return std::nullopt;
    return text;
}

// Integers are accepted as well as booleans, so a stored 1 reads as true and 0 as false; a double
// or a text is refused.
std::optional<bool> flagBloc(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong() != 0;
    default:
        return std::nullopt;
    }
}

QString number(double value)
{
    // Gives the fewest digits that read back to the same double, with a dot as decimal point
    // whatever the locale, so the comma in sizeToText stays a pure separator.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QVariantList blocsToValue(const QList<KLModeleFicheBloc> &blocs)
{
    QVariantList list;
    list.reserve(blocs.size());
    // The explicit QVariant keeps each block as one nested entry; appending the bare QVariantList
    // would splice its three values into the outer list.
    for (const KLModeleFicheBloc &bloc : blocs)
        list.append(QVariant(QVariantList { bloc.code, bloc.actif, bloc.cleLibelle }));
    return list;
}

std::optional<QList<KLModeleFicheBloc>> blocsFromArchive(const KLKeyedArchive &archive)
{
    const QVariant *value = archive.find(kKeyListeBlocs);
    if (!value || value->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList entries = value->toList();
    if (entries.size() > KLModeleFiche::kMaxBlocs)
        return std::nullopt;
    QList<KLModeleFicheBloc> blocs;
    blocs.reserve(entries.size());
    for (const QVariant &entry : entries) {
        if (entry.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        const QVariantList parts = entry.toList();
        if (parts.size() != 3)
            return std::nullopt;
        const std::optional<QString> code = texteBloc(parts.at(0));
        const std::optional<bool> actif = flagBloc(parts.at(1));
        const std::optional<QString> libelle = texteBloc(parts.at(2));
        if (!code || !actif || !libelle)
            return std::nullopt;
        blocs.append(KLModeleFicheBloc { *code, *actif, *libelle });
    }
    return blocs;
}

QString sizeToText(const QSizeF &size)
{
    return QStringLiteral("{%1, %2}").arg(number(size.width()), number(size.height()));
}

std::optional<QSizeF> sizeFromText(const std::optional<QString> &text)
{
    if (!text || text->size() > 128)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (!trimmed.startsWith(QLatin1Char('{')) || !trimmed.endsWith(QLatin1Char('}')))
        return std::nullopt;
    // "{595, 842}" becomes "595, 842", then two parts that are trimmed to 595 and 842. "{}" leaves
    // a single empty part and is refused.
    const QStringList parts = trimmed.mid(1, trimmed.size() - 2).split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    const double width = parts.at(0).trimmed().toDouble(&okWidth);
    const double height = parts.at(1).trimmed().toDouble(&okHeight);
    if (!okWidth || !okHeight || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    return QSizeF(width, height);
}

void encodeLongueur(KLKeyedArchive &archive, const QString &base, double value, bool centimetres)
{
    // With centimetres in force, 5.08 is stored as 5.08 and 2; with inches, 2 is stored as 5.08
    // and 2.
    const double cm = centimetres ? value : value * kCmParInch;
    const double inch = centimetres ? value / kCmParInch : value;
    archive.encodeFloat(base + QStringLiteral("Cm"), float(cm));
    archive.encodeFloat(base + QStringLiteral("Inch"), float(inch));
}

double decodeLongueur(const KLKeyedArchive &archive, const QString &base, bool centimetres)
{
    return archive.decodeFloat(base + (centimetres ? QStringLiteral("Cm") : QStringLiteral("Inch")))
        .value_or(0.0F);
}

void encodeCouleur(KLKeyedArchive &archive, const QString &key, const QColor &color)
{
    if (color.isValid())
        archive.encodeColor(key, color);
}

QColor decodeCouleur(const KLKeyedArchive &archive, const QString &key)
{
    return archive.decodeColor(key).value_or(QColor());
}

qint32 int32(const KLKeyedArchive &archive, const QString &key)
{
    return qint32(archive.decodeInteger(key).value_or(0));
}

bool flag(const KLKeyedArchive &archive, const QString &key)
{
    return archive.decodeBool(key).value_or(false);
}

} // namespace KLModeleFicheArchive
