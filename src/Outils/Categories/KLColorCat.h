#pragma once

#include <QColor>
#include <QString>

// Colours from components, and the text forms colours are stored and written in.
namespace KLColorCat
{

// The RGB colour of components on a 0 to 255 scale (each divided by 255;
// values outside the scale are brought back into it).
QColor rgbColorWithRed(qint64 red, qint64 green, qint64 blue, qint64 alpha);

// The colour of a stored text of four numbers from 0 to 1 (red, green, blue,
// alpha) joined by the separator; an invalid colour unless there are exactly
// four parts. A part that does not begin with a number counts 0.
QColor colorWithStrRedGreenBlueAlpha(const QString &text, const QString &separator);

// The stored text of a colour: red, green, blue and alpha with six decimals,
// joined by the separator ("1.000000|1.000000|1.000000|1.000000" for opaque
// white with "|"). An invalid colour is written as that opaque white, with "|".
QString strRedGreenBlueAlphaWithSeparator(const QColor &color, const QString &separator);

// The six lower-case hexadecimal digits of a colour in documents ("ff7f00"),
// alpha left out; a null string for an invalid colour.
QString strRedGreenBlue(const QColor &color);

// The colour of an SVG text "#rrggbb" (either case); black for any other form.
QColor colorFromSVGString(const QString &text);

// The colour moved the fraction (0 to 1) of the way toward the other one,
// every component alpha included, in RGB; an invalid colour when either is.
QColor blendedColorWithFraction(const QColor &color, float fraction, const QColor &other);

} // namespace KLColorCat
