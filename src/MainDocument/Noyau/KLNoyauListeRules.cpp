#include "MainDocument/Noyau/KLNoyauListeRules.h"

#include <algorithm>
#include <cmath>

namespace KLNoyauListeRules
{

std::optional<KLNoyauDropGap> dropGap(qint64 n, double rowHeight, double pointerY, double scrolledY)
{
    if (n <= 1 || !(rowHeight > 0))
        return std::nullopt;
    // The part of the first visible row scrolled out of sight, and the
    // pointer's distance from that row's top.
    const double hidden = std::fmod(scrolledY, rowHeight);
    const double distance = pointerY + hidden;
    qint64 k = qint64(std::trunc(distance / rowHeight));
    if (std::fmod(distance, rowHeight) > rowHeight / 2)
        ++k;
    const qint64 index = std::clamp<qint64>(qint64(std::trunc(scrolledY / rowHeight)) + k, 0, n);
    // The mark lies on the gap's boundary between rows, measured from the top
    // of the visible part; past the end it stays under the last row.
    return KLNoyauDropGap { index, double(index) * rowHeight - scrolledY };
}

QList<qint64> ordreApresDeplacement(const QList<qint64> &ids, qint64 moved, qint64 gap)
{
    const qint64 n = ids.size();
    if (moved < 0 || moved >= n || gap < 0 || moved == gap || moved == gap - 1)
        return {};
    QList<qint64> ordre;
    if (moved < gap) {
        // Moving down: the rows passed over, then the moved row before the
        // row that will follow it, or last at the end.
        for (qint64 i = moved + 1; i <= std::min(gap, n - 1); ++i)
            ordre.append(ids.at(i));
        if (gap < n)
            ordre.insert(ordre.size() - 1, ids.at(moved));
        else
            ordre.append(ids.at(moved));
    } else {
        // Moving up: the row that will precede it, the moved row, then the
        // rows passed over.
        for (qint64 i = std::max<qint64>(0, gap - 1); i <= moved - 1; ++i)
            ordre.append(ids.at(i));
        ordre.insert(gap > 0 ? 1 : 0, ids.at(moved));
    }
    return ordre;
}

} // namespace KLNoyauListeRules
