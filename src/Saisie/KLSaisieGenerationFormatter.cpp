/*
 * Shows and checks a count of generations: text made of ASCII digits is read by countOf, then
 * compared with the maximum and with 1, while values of other types are turned into decimal text
 * for display.
 */
#include "Saisie/KLSaisieGenerationFormatter.h"

#include <limits>

KLSaisieGenerationFormatter::KLSaisieGenerationFormatter(QObject *parent)
    : KLFormatterValidator(parent)
{
}

QString KLSaisieGenerationFormatter::stringForObjectValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString();
        return text.isEmpty() ? QStringLiteral("0") : text;
    }
    default:
        return QStringLiteral("0");
    }
}

qint32 KLSaisieGenerationFormatter::countOf(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        // Returning at the first excess keeps the 64-bit accumulator from overflowing on a long
        // run of digits.
        if (value > std::numeric_limits<qint32>::max())
            return std::numeric_limits<qint32>::max();
    }
    return qint32(value);
}

KLFormatterValidator::Verdict KLSaisieGenerationFormatter::isPartialStringValid(Edit &edit)
{
    for (const QChar c : edit.text) {
        // ASCII digits only: the count is read from them.
        if (c < u'0' || c > u'9')
            return Verdict::Refuse;
    }
    const qint32 value = countOf(edit.text);
    // countOf gives no negative number, so the widening to unsigned keeps the value. With a
    // maximum of 999, "1000" is refused, "0" is left unfinished and "12" is accepted.
    if (quint64(qint64(value)) > m_max)
        return Verdict::Refuse;
    return value < 1 ? Verdict::Intermediate : Verdict::Accept;
}
