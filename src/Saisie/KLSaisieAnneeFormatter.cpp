/*
 * Judges a typed year both at each keystroke and when editing ends. The outer spaces and tabs are
 * dropped, then the remaining characters are checked, then the leading integer is compared with
 * the two limits. isPartialStringValid tries the full test first and falls back on the character
 * test alone, which tells an unfinished year from an impossible one. The typed text is left as it
 * is.
 */
#include "Saisie/KLSaisieAnneeFormatter.h"

#include <algorithm>
#include <limits>

namespace
{

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// The leading integer as strtol reads it after the spaces are gone (an
// optional sign, then digits up to the first other character), saturated to
// 32 bits.
qint64 leadingInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Leaves the loop one past the 32-bit maximum: the 64-bit accumulator cannot overflow
        // however many digits follow, and -2147483648 stays reachable once negated.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            break;
    }
    value = negative ? -value : value;
    return std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

} // namespace

KLSaisieAnneeFormatter::KLSaisieAnneeFormatter(QObject *parent)
    : KLFormatterValidator(parent)
{
}

bool KLSaisieAnneeFormatter::hasYearCharacters(const QString &text)
{
    const QString trimmed = trimmedSpacesAndTabs(text);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        const bool digitOrSpace = (c >= u'0' && c <= u'9') || c == u' ';
        if (!digitOrSpace && !(i == 0 && c == u'-'))
            return false;
    }
    return true;
}

bool KLSaisieAnneeFormatter::isAcceptedYear(const QString &text)
{
    const QString trimmed = trimmedSpacesAndTabs(text);
    if (trimmed.isEmpty())
        return true;
    if (!hasYearCharacters(trimmed))
        return false;
    if (trimmed == QLatin1String("0"))
        return true;
    const qint64 value = leadingInteger(trimmed);
    // A value of 0 comes here from texts such as "-" or "00", since "0" itself was accepted above.
    return value != 0 && value >= kPremiereAnnee && value <= kDerniereAnnee;
}

bool KLSaisieAnneeFormatter::getObjectValue(QString &value, const QString &text)
{
    value = text;
    return isAcceptedYear(text);
}

KLFormatterValidator::Verdict KLSaisieAnneeFormatter::isPartialStringValid(Edit &edit)
{
    if (isAcceptedYear(edit.text))
        return Verdict::Accept;
    // "-" or "9999" may stand while typing; "12a" is refused.
    return hasYearCharacters(edit.text) ? Verdict::Intermediate : Verdict::Refuse;
}
