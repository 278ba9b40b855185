#pragma once

#include <QtGlobal>

#include <limits>

// A run of positions in a text or a list: where it starts and how many
// positions it covers. Text positions count UTF-16 code units (QString
// indices). A search that finds nothing answers the not-found location with
// length 0.
struct KLRange {
    static constexpr qsizetype NotFound = std::numeric_limits<qsizetype>::max();

    qsizetype location = NotFound;
    qsizetype length = 0;

    static constexpr KLRange notFound() { return KLRange { NotFound, 0 }; }
    constexpr bool isNotFound() const { return location == NotFound; }
    // The first position after the range.
    constexpr qsizetype end() const { return location + length; }

    // The part of the range that lies within positions 0 to size - 1.
    constexpr KLRange clampedTo(qsizetype size) const
    {
        const qsizetype start = location < 0 ? 0 : (location > size ? size : location);
        const qsizetype len = length < 0 ? 0 : (length > size - start ? size - start : length);
        return KLRange { start, len };
    }

    friend constexpr bool operator==(const KLRange &, const KLRange &) = default;
};
