#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// Where a row dragged within a family-core list would go, computed from the
// pointer over the list's overlay. Every position is measured downwards.
struct KLNoyauDropGap {
    // The gap: the row before which the dragged row goes; the number of rows
    // for the end of the list.
    qint64 index = 0;
    // The gap's line, from the top of the overlay.
    double markY = 0;
    bool operator==(const KLNoyauDropGap &) const = default;
};

namespace KLNoyauListeRules
{
// The gap nearest to the pointer. n is the number of rows, rowHeight their
// height, pointerY the pointer's distance from the top of the overlay (which
// covers the visible part of the list) and scrolledY how far the list is
// scrolled down. No gap with fewer than two rows (or rows without height).
std::optional<KLNoyauDropGap> dropGap(qint64 n, double rowHeight, double pointerY, double scrolledY);

// What to store when the row at index moved is dropped at gap: the rows
// passed over, the moved row and its new neighbour, in their new relative
// order. Empty when nothing moves (the row's own gaps) or the row is not one
// of the list's.
QList<qint64> ordreApresDeplacement(const QList<qint64> &ids, qint64 moved, qint64 gap);
} // namespace KLNoyauListeRules
