#pragma once

#include "Outils/Categories/KLAttributedString.h"

// True when two attributed texts hold the same characters with the same
// attributes on the same ranges. Formats compare by their properties: the
// order in which the properties were set does not count, as it does for
// QTextFormat's own comparison.
inline bool klSameAttributedText(const KLAttributedString &a, const KLAttributedString &b)
{
    if (a.string() != b.string() || a.formats().size() != b.formats().size())
        return false;
    for (qsizetype i = 0; i < a.formats().size(); ++i) {
        const auto &x = a.formats().at(i);
        const auto &y = b.formats().at(i);
        if (x.start != y.start || x.length != y.length || x.format.type() != y.format.type()
            || x.format.properties() != y.format.properties())
            return false;
    }
    return true;
}
