/*
 * Splits an attributed text in two or shortens it with an ellipsis. Widths are always measured on
 * attributed pieces, so a bold or larger run counts at its own size, while KLTextFitting works on
 * the plain characters to choose where to cut.
 */
#include "Outils/Categories/KLAttributedStringCat.h"

#include "Outils/Categories/KLTextFitting.h"

namespace KLAttributedStringCat
{

QList<KLAttributedString> splitInTwoStringsWithMinWidth(
    const KLAttributedString &text, qreal minWidth, qreal maxWidth, const KLTextMeasurer &measurer)
{
    const qreal rest
        = measurer.widthOfAttributedString(text) - measurer.widthOfString(QStringLiteral(" "), QFont());
    const qsizetype cut = KLTextFitting::chooseCut(text.string(), minWidth, maxWidth, rest, false,
        [&](qsizetype length) { return measurer.widthOfAttributedString(text.left(length)); });
    if (cut < 0)
        return { text, KLAttributedString() };
    // The cut is the index of the first line's last character: a cut of 5 puts characters 0 to 5
    // in the first line and starts the second at 6.
    return { text.left(cut + 1), text.mid(cut + 1) };
}

KLAttributedString stringByTruncatingToWidth(
    const KLAttributedString &text, qreal width, const KLTextMeasurer &measurer)
{
    if (text.isEmpty() || width < 3)
        return text;
    const KLAttributedString ellipsis(QString(KLTextFitting::kEllipsis), text.formatAt(0));
    if (measurer.widthOfAttributedString(text) <= width)
        return text;
    const qreal reduced = width - measurer.widthOfAttributedString(ellipsis);
    KLAttributedString current = text;
    for (;;) {
        if (measurer.widthOfAttributedString(current) <= reduced) {
            KLAttributedString result = current.left(KLTextFitting::lengthWithoutLast(current.string()));
            result.append(ellipsis);
            return result;
        }
        current = current.left(KLTextFitting::lengthWithoutLast(current.string()));
        // This also ends the loop when the ellipsis alone is wider than the width, since the
        // reduced width is then negative and no text can fit.
        if (current.isEmpty())
            return text;
    }
}

} // namespace KLAttributedStringCat
