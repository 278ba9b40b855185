/*
 * Picks the space at which a text is cut into two lines, and measures a text less its last
 * character.
 */
#include "Outils/Categories/KLTextFitting.h"

namespace KLTextFitting
{

qsizetype chooseCut(const QString &text, qreal minWidth, qreal maxWidth, qreal rest, bool alsoHalfOfMax,
    const std::function<qreal(qsizetype prefixLength)> &widthOfPrefix)
{
    const bool equal = maxWidth == minWidth;
    qsizetype candidate = -1;
    qsizetype end = text.size();
    while (end > 0) {
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end - 1);
        if (space < 0)
            break;
        // The next search starts left of this space. The loop stops at 0 because lastIndexOf takes
        // -1 as the last character and would start over.
        end = space;
        const qreal width = widthOfPrefix(space);
        if (width > maxWidth)
            continue;
        if (equal)
            return space;
        if (width < minWidth)
            return candidate;
        // Further left the first line only gets shorter, so the last wider candidate wins, and
        // this space serves only if there was none.
        if (width < rest / 2 || (alsoHalfOfMax && width < maxWidth / 2))
            return candidate >= 0 ? candidate : space;
        candidate = space;
    }
    // No cut point left: a first line found within the limits still beats
    // keeping the whole text on one line.
    return candidate;
}

// A surrogate pair is removed whole, so no half character remains.
qsizetype lengthWithoutLast(const QString &text)
{
    const qsizetype length = text.size();
    if (length >= 2 && text.at(length - 1).isLowSurrogate() && text.at(length - 2).isHighSurrogate())
        return length - 2;
    return length > 0 ? length - 1 : 0;
}

} // namespace KLTextFitting
