// Trimming, spaces, first letters and character tests.
#include "Outils/Categories/KLStringCat.h"

namespace
{

// The first character of a text: one code unit, or two for a surrogate pair.
qsizetype firstCharacterLength(const QString &text)
{
    // An unpaired surrogate counts as one unit. An empty text would also give 1, so callers test
    // for emptiness first.
    return (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) ? 2 : 1;
}

QString collapseSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Comparing with the last character written reduces a run of any length to one space; tabs
        // and other blanks are kept.
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))
            continue;
        out += c;
    }
    return out;
}

} // namespace

namespace KLStringCat
{

QString stringByTrimmingWhiteSpace(const QString &text)
{
    const KLCharacterSet white = KLCharacterSet::whitespace();
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && white.contains(text.at(start)))
        ++start;
    while (end > start && white.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString stringByLeftTrimmingCharactersInSet(const QString &text, const KLCharacterSet &set)
{
    qsizetype start = 0;
    while (start < text.size() && set.contains(text.at(start)))
        ++start;
    return text.mid(start);
}

QString removeDoubleSpaces(const QString &text)
{
    return collapseSpaces(stringByTrimmingWhiteSpace(text));
}

QString removeDoubleSpacesNoTrim(const QString &text)
{
    return collapseSpaces(text);
}

QString lastWord(const QString &text)
{
    // Trimming first keeps a trailing space from producing an empty last word. An empty text still
    // splits into one empty piece, so constLast has an element to return.
    return removeDoubleSpaces(text).split(QLatin1Char(' ')).constLast();
}

// Only an empty first text suppresses the space; an empty second one leaves the first with a
// trailing space.
QString stringByAppendingStringAndSpace(const QString &text, const QString &other)
{
    if (text.isEmpty())
        return other;
    return text + QLatin1Char(' ') + other;
}

QString ajouteEspaceInsecableAvantPointInterrogation(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String(" ?"), QStringLiteral("\u00a0?"));
    return result;
}

QString capitalizedFirstLetterString(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype n = firstCharacterLength(text);
    // The case is changed on a string, not on a single QChar, because the result may be longer:
    // "ßa" gives "SSa".
    return text.left(n).toUpper() + text.mid(n);
}

QString lowerCaseFirstLetterString(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype n = firstCharacterLength(text);
    return text.left(n).toLower() + text.mid(n);
}

bool isMajusculeAtRange(const QString &text, KLRange range)
{
    const KLRange r = range.clampedTo(text.size());
    const QString part = text.mid(r.location, r.length);
    // Characters without case equal their upper form, so "12" or an empty range also gives true.
    return part == part.toUpper();
}

bool beginWithVowel(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QString first = text.left(firstCharacterLength(text)).toLower();
    // The size test rules out surrogate pairs and letters whose lower case takes several units.
    // Accented vowels are not in the list, so "é" gives false.
    return first.size() == 1 && QStringLiteral("aeiouy").contains(first.at(0));
}

bool isBeginOrSeparatorAtRange(const QString &text, KLRange range, const KLCharacterSet &set)
{
    if (range.location == 0)
        return true;
    const qsizetype before = range.location - 1;
    // A location just after the last character is still accepted, since only the character before
    // it is read.
    return before >= 0 && before < text.size() && set.contains(text.at(before));
}

bool isEndOrSeparatorAtRange(const QString &text, KLRange range, const KLCharacterSet &set)
{
    if (range.location < 0 || range.location > text.size() || range.length < 0)
        return false;
    // Subtracting from the size avoids the overflow that adding a huge length to the location
    // could cause, and guarantees that the index read below lies inside the text.
    if (range.length >= text.size() - range.location)
        return true;
    return set.contains(text.at(range.location + range.length));
}

// Any Unicode decimal digit counts, not just 0 to 9; a sign or a space gives false, and an empty
// text gives true.
bool isInteger(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text.at(i).unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (QChar::category(cp) != QChar::Number_DecimalDigit)
            return false;
    }
    return true;
}

// The order is reversed, so an ascending sort puts the longest text first.
int compareLength(const QString &text, const QString &other)
{
    if (text.size() > other.size())
        return -1;
    if (text.size() < other.size())
        return 1;
    return 0;
}

} // namespace KLStringCat
