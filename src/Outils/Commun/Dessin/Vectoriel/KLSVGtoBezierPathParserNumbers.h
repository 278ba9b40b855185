#pragma once

#include <QList>
#include <QStringView>

// Numbers in SVG texts, read the same whatever the locale: an optional sign,
// digits with an optional decimal point, an optional exponent, in single
// precision.
namespace KLSVGtoBezierPathParserNumbers
{

// The number the text begins with after blanks; what follows it (a unit, a
// per-cent sign) is ignored. 0 when the text begins with no number or the
// number is out of range.
float leadingFloat(QStringView text);

// At most the count of numbers read one after the other, blanks and line
// ends skipped; the reading stops at the first character that begins no
// number (a comma, a parenthesis).
QList<float> scannedFloats(QStringView text, qsizetype maximumCount);

} // namespace KLSVGtoBezierPathParserNumbers
