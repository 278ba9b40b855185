/*
 * Fits a text to a width by measuring ever different prefixes of it with the caller's measurer and
 * font. One function cuts the text in two at a space; the others shorten it and add an ellipsis.
 * Shortening goes through lengthWithoutLast rather than a plain decrement, and the halving search
 * also cuts at positions it computes itself.
 */
#include "Outils/Categories/KLStringCatFit.h"

#include "Outils/Categories/KLTextFitting.h"

using KLTextFitting::kEllipsis;
using KLTextFitting::lengthWithoutLast;

namespace KLStringCat
{

QStringList splitInTwoStringsWithMinWidth(const QString &text, qreal minWidth, qreal maxWidth,
    const QFont &attributes, const KLTextMeasurer &measurer)
{
    // The width the two lines share once the space at the cut is gone.
    const qreal rest
        = measurer.widthOfString(text, attributes) - measurer.widthOfString(QStringLiteral(" "), attributes);
    const qsizetype cut = KLTextFitting::chooseCut(text, minWidth, maxWidth, rest, true,
        [&](qsizetype length) { return measurer.widthOfString(text.left(length), attributes); });
    if (cut < 0)
        return { text, QString() };
    // cut is the index of the space: with 4, "Jean Pierre" gives "Jean" and "Pierre".
    return { text.left(cut), text.mid(cut + 1) };
}

QString stringByTruncatingToWidthDicho(
    const QString &text, qreal width, const QFont &attributes, const KLTextMeasurer &measurer)
{
    if (measurer.widthOfString(text, attributes) <= width)
        return text;
    const qreal reduced = width - 2.3 * measurer.widthOfString(QString(kEllipsis), attributes);
    if (text.size() <= 1)
        return text;

    qsizetype step = text.size();
    qsizetype position = text.size();
    QString current = text;
    // Each move is half the previous one, and the loop ends when a step of 1 halves to 0. With 10
    // characters of which 7 fit, position goes 10, 5, 7, 8 and stays at 8, one too many.
    while (step > 0) {
        const qsizetype previous = position;
        if (measurer.widthOfString(current, attributes) > reduced)
            position -= step / 2;
        else
            position += step / 2;
        current = text.left(position);
        step = qAbs(previous - position);
    }
    // The search can stop past the limit, as above; these two cuts and the margin of 2.3 ellipses
    // make up for it. In that example 6 characters remain before the ellipsis.
    current.truncate(lengthWithoutLast(current));
    current.truncate(lengthWithoutLast(current));
    return current + kEllipsis;
}

QString stringByTruncatingToWidth(
    const QString &text, qreal width, const QFont &attributes, const KLTextMeasurer &measurer)
{
    if (text.size() <= 1 || measurer.widthOfString(text, attributes) <= width)
        return text;
    const qreal reduced = width - measurer.widthOfString(QString(kEllipsis), attributes);
    QString current = text;
    while (current.size() >= 2 && measurer.widthOfString(current, attributes) > reduced)
        current.truncate(lengthWithoutLast(current));
    // The ellipsis takes the place of one more character, even though its width is already
    // reserved: if "ab" is what fits, the result is "a…".
    current.truncate(lengthWithoutLast(current));
    return current + kEllipsis;
}

QString stringWithPointsDeSuite(const QString &text, const QFont &attributes, const KLTextMeasurer &measurer)
{
    const qreal whole = measurer.widthOfString(text, attributes);
    QString current = text;
    // Shortens before the first measure, so that even a narrow ellipsis replaces something. Once
    // nothing is left, the ellipsis is returned whatever its width.
    do {
        current.truncate(lengthWithoutLast(current));
    } while (!current.isEmpty() && measurer.widthOfString(current + kEllipsis, attributes) > whole);
    return current + kEllipsis;
}

} // namespace KLStringCat
