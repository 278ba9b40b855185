/*
 * Converts a typed page number, counted from 1, to a page index counted from 0.
 */
#include "Outils/Controls/KLPdfPageBarState.h"

std::optional<int> KLPdfPageBarState::pageForTypedNumber(const QString &text) const
{
    bool ok = false;
    // Read as 64 bits and compared before the cast, so a huge number is refused rather than cut
    // down; with 5 pages, "5" gives 4 and "6" nothing.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || number < 1 || number > m_pageCount)
        return std::nullopt;
    return static_cast<int>(number - 1);
}
