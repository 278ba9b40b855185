#pragma once

#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLTextMeasurer.h"

#include <QList>

// Fitting an attributed text to a width; the text's own attributes give its
// widths.
namespace KLAttributedStringCat
{

// Two lines, the attributes kept: the first line keeps the space it was cut
// at, the second starts after it; when the text is better kept whole, the text
// and an empty attributed text.
QList<KLAttributedString> splitInTwoStringsWithMinWidth(const KLAttributedString &text, qreal minWidth,
    qreal maxWidth, const KLTextMeasurer &measurer = KLTextMeasurer::standard());

// The text when it fits in the width (or is empty, or the width is below 3),
// else the text shortened until it fits with an ellipsis that takes the
// attributes of the first character. When not even one character and the
// ellipsis fit, the text is returned unchanged.
KLAttributedString stringByTruncatingToWidth(
    const KLAttributedString &text, qreal width, const KLTextMeasurer &measurer = KLTextMeasurer::standard());

} // namespace KLAttributedStringCat
