/*
 * Decides what a null or empty value becomes when it enters a row dictionary, and turns a single
 * value into SQLite literal text by its type, with reals going through realLiteral and texts and
 * dates through the quoting of KLStringCat.
 */
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace KLMutableDictionaryCat
{

void setSQLValue(QVariantMap &dict, const QVariant &value, const QString &key)
{
    if (!value.isValid() || value.isNull()) {
        dict.remove(key);
        return;
    }
    // A null QString is swapped for an empty one that is not null, so a later isNull test on the
    // text cannot take it for a missing value.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        dict.insert(key, QString(QLatin1String("")));
    else
        dict.insert(key, value);
}

namespace
{
// NaN and infinity are sorted out first, since their usual texts are not SQL numbers. 2.0 gives
// "2" and becomes "2.0", while "1e+20" already has its "e" and stays as it is.
QString realLiteral(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NULL");
    // 9e999 is beyond the range of a double, so SQLite reads it as infinity.
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
    // QString::number is locale-independent: always a dot.
    QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
    // Keep a real a real: "2" would read back as an integer.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}
} // namespace

QString sqlLiteralForValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    // Unsigned types have their own branch so that 18446744073709551615 does not turn into -1.
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return realLiteral(value.toDouble());
    case QMetaType::QByteArray:
        return QLatin1String("X'") + QString::fromLatin1(value.toByteArray().toHex().toUpper())
            + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return KLStringCat::escapeSQLWithBornes(KLDateCat::sqlDateTime(value.toDateTime()));
    case QMetaType::QDate:
        return KLStringCat::escapeSQLWithBornes(value.toDate().toString(Qt::ISODate));
    default:
        return KLStringCat::escapeSQLWithBornes(value.toString());
    }
}

} // namespace KLMutableDictionaryCat
