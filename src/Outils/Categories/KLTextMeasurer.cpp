/*
 * Sums a text's width run by run: stretches covered by a format range use that range's font, the
 * gaps between and after them the default font.
 */
#include "Outils/Categories/KLTextMeasurer.h"

#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLFontMetricsMeasurer.h"

KLTextMeasurer::~KLTextMeasurer() = default;

qreal KLTextMeasurer::widthOfAttributedString(const KLAttributedString &text) const
{
    qreal width = 0;
    qsizetype position = 0;
    const QString &chars = text.string();
    // The walk counts on ranges sorted by start and not overlapping: an overlap would be measured
    // twice.
    for (const QTextLayout::FormatRange &range : text.formats()) {
        if (range.start > position)
            width += widthOfString(chars.mid(position, range.start - position), QFont());
        width += widthOfString(chars.mid(range.start, range.length), range.format.font());
        position = range.start + range.length;
    }
    if (position < chars.size())
        width += widthOfString(chars.mid(position), QFont());
    return width;
}

const KLTextMeasurer &KLTextMeasurer::standard()
{
    // Built on first use, then shared by all callers.
    static const KLFontMetricsMeasurer measurer;
    return measurer;
}
