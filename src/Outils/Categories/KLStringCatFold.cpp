// Search keys (folded and UCD forms) and the letter case of names.
#include "Outils/Categories/KLStringCat.h"

#include <array>

namespace
{

bool isMark(char32_t cp)
{
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isAsciiAlnum(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

char16_t asciiUpper(char16_t u)
{
    return (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
}

// The code point at i and the number of code units it takes (an unpaired
// surrogate stands for itself).
char32_t codePointAt(const QString &text, qsizetype i, qsizetype *units)
{
    const char16_t u = text.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
    }
    *units = 1;
    return u;
}

// Appends the ASCII form of one non-ASCII character: its canonical
// decomposition without combining marks when that is ASCII and begins with a
// letter or a digit, "?" for each of its code units otherwise.
void appendFolded(QString &out, const QString &text, qsizetype start, qsizetype units, char32_t cp)
{
    if (cp == 0x0152 || cp == 0x0153) { // Œ, œ
        out += QLatin1String("OE");
        return;
    }
    if (isMark(cp))
        return;
    const QString decomposed = text.mid(start, units).normalized(QString::NormalizationForm_D);
    QString ascii;
    bool ok = true;
    for (qsizetype j = 0; j < decomposed.size() && ok;) {
        qsizetype n = 0;
        const char32_t d = codePointAt(decomposed, j, &n);
        j += n;
        if (isMark(d))
            continue;
        if (d >= 0x80 || (ascii.isEmpty() && !isAsciiAlnum(char16_t(d))))
            ok = false;
        else
            ascii += QChar(asciiUpper(char16_t(d)));
    }
    if (ok && !ascii.isEmpty())
        out += ascii;
    else
        out += QString(units, QLatin1Char('?'));
}

// The folded forms of the characters from U+0080 to U+02FF (accented
// Latin letters), worked out once.
constexpr char16_t kFoldTableEnd = 0x0300;

const std::array<QString, kFoldTableEnd - 0x80> &foldTable()
{
    static const std::array<QString, kFoldTableEnd - 0x80> table = [] {
        std::array<QString, kFoldTableEnd - 0x80> forms;
        for (char16_t u = 0x80; u < kFoldTableEnd; ++u)
            appendFolded(forms[u - 0x80], QString(QChar(u)), 0, 1, u);
        return forms;
    }();
    return table;
}

bool isWordDelimiter(char32_t cp)
{
    return QChar::isSpace(cp);
}

QString codePointString(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

// Each run of characters between white space or line breaks gets its first
// character in upper case; every other letter stays as typed, so a capital
// the user typed ("George_III", "McDonald", "Reuss-Ebersdorf") is never
// lowered.
QString capitalizeWords(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 0;
        const char32_t cp = codePointAt(text, i, &units);
        const bool delimiter = isWordDelimiter(cp);
        if (wordStart && !delimiter)
            out += codePointString(cp).toUpper();
        else
            out += QStringView(text).mid(i, units);
        wordStart = delimiter;
        i += units;
    }
    return out;
}

// The letters after an apostrophe that end an English possessive or
// contraction ("Ed's", "don't", "we'll"): they belong to the word before the
// apostrophe and are not a name of their own.
bool isContractionEnding(const QString &text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    const QStringView ending = QStringView(text).mid(start, end - start);
    for (const char *candidate : { "s", "t", "d", "m", "ll", "re", "ve" }) {
        if (ending.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The character after each apostrophe in upper case ("d'artagnan" gives
// "D'Artagnan"), except before a possessive or contraction ending.
void capitalizeAfterApostrophes(QString &text)
{
    for (qsizetype p = text.indexOf(QLatin1Char('\'')); p >= 0 && p + 1 < text.size();
         p = text.indexOf(QLatin1Char('\''), p + 1)) {
        if (isContractionEnding(text, p + 1))
            continue;
        qsizetype units = 0;
        const char32_t cp = codePointAt(text, p + 1, &units);
        text.replace(p + 1, units, codePointString(cp).toUpper());
    }
}

} // namespace

namespace KLStringCat
{

QString upperCaseNoDiacritic(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            out += QChar(asciiUpper(u));
            ++i;
            continue;
        }
        if (u < kFoldTableEnd) {
            out += foldTable()[u - 0x80];
            ++i;
            continue;
        }
        qsizetype units = 0;
        const char32_t cp = codePointAt(text, i, &units);
        appendFolded(out, text, i, units, cp);
        i += units;
    }
    return out;
}

QString stringUCD(const QString &text)
{
    QString ucd = upperCaseNoDiacritic(text);
    for (QChar &c : ucd) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')))
            c = QLatin1Char(' ');
    }
    return ucd;
}

std::optional<QString> strWithCase(const QString &text, int caseMode)
{
    switch (caseMode) {
    case CaseAsTyped:
        return text;
    case CaseUpper:
        return text.toUpper();
    case CaseCapitalized:
        break;
    default:
        return std::nullopt;
    }
    QString result = capitalizeWords(text);
    capitalizeAfterApostrophes(result);
    return result;
}

} // namespace KLStringCat
