#pragma once

#include <QString>

#include <functional>

// Shared steps of fitting texts, plain or attributed, to a width.
namespace KLTextFitting
{

// The ellipsis that ends a shortened text.
inline constexpr QChar kEllipsis = QChar(0x2026);

// Chooses where to cut a text into two lines: the position of the space that
// ends the first line, or -1 to keep the text on one line. The cut points are
// tried from the right; a first line wider than maxWidth is skipped; with equal
// limits the first one that fits is taken; a first line narrower than minWidth
// ends the search with the best line found so far; otherwise the first line
// just above half of the text (rest / 2, and maxWidth / 2 when alsoHalfOfMax)
// is preferred.
qsizetype chooseCut(const QString &text, qreal minWidth, qreal maxWidth, qreal rest, bool alsoHalfOfMax,
    const std::function<qreal(qsizetype prefixLength)> &widthOfPrefix);

// The length of a text without its last character (a surrogate pair counts as
// one character); 0 for an empty text.
qsizetype lengthWithoutLast(const QString &text);

} // namespace KLTextFitting
