/*
 * Scans numbers character by character, copies the accepted characters into a plain ASCII text and
 * lets std::from_chars convert it, which never consults the locale. Both public functions skip
 * blanks and then rely on scanFloat, which moves the position only on success.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParserNumbers.h"

#include <charconv>
#include <string>

namespace KLSVGtoBezierPathParserNumbers
{

namespace
{

// ASCII digits only, unlike QChar::isDigit, so the casts to char in scanFloat lose nothing.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\f') || c == QLatin1Char('\v');
}

void skipBlanks(QStringView text, qsizetype &position)
{
    while (position < text.size() && isBlank(text.at(position)))
        ++position;
}

// Reads the number that starts at the position and moves past it; false,
// with the position unchanged, when none starts there.
bool scanFloat(QStringView text, qsizetype &position, float &value)
{
    const qsizetype n = text.size();
    qsizetype i = position;
    std::string ascii;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        // A plus sign is passed over but not copied, because std::from_chars refuses one at the
        // start.
        if (text.at(i) == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    qsizetype digits = 0;
    while (i < n && isDigit(text.at(i))) {
        ascii += char(text.at(i).unicode());
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        while (i < n && isDigit(text.at(i))) {
            ascii += char(text.at(i).unicode());
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point suffice: ".5" and "5." are numbers, a lone "-" or "." is
    // not.
    if (digits == 0)
        return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
            exponent += char(text.at(j).unicode());
            ++j;
        }
        const qsizetype exponentStart = j;
        while (j < n && isDigit(text.at(j))) {
            exponent += char(text.at(j).unicode());
            ++j;
        }
        // An "e" counts only with digits after it: "2em" reads 2 and stops before the "e".
        if (j > exponentStart) {
            ascii += exponent;
            i = j;
        }
    }
    float parsed = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    // A number out of range, such as 1e99, becomes 0 but still counts as read, so the numbers
    // after it keep their places.
    value = error == std::errc() ? parsed : 0;
    position = i;
    return true;
}

} // namespace

float leadingFloat(QStringView text)
{
    qsizetype position = 0;
    skipBlanks(text, position);
    float value = 0;
    return scanFloat(text, position, value) ? value : 0;
}

QList<float> scannedFloats(QStringView text, qsizetype maximumCount)
{
    QList<float> numbers;
    qsizetype position = 0;
    // Blanks between numbers are optional: "1.5-2" gives 1.5 and -2.
    while (numbers.size() < maximumCount) {
        skipBlanks(text, position);
        float value = 0;
        if (!scanFloat(text, position, value))
            break;
        numbers.append(value);
    }
    return numbers;
}

} // namespace KLSVGtoBezierPathParserNumbers
