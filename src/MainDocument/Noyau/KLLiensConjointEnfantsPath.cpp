#include "MainDocument/Noyau/KLLiensConjointEnfantsPath.h"

#include <algorithm>

namespace KLLiensConjointEnfantsPath
{

double rowMiddle(double rowTop, double rowHeight, double visibleTop)
{
    return rowTop + rowHeight / 2 - visibleTop;
}

QList<QLineF> lines(double width, double spouseY, const QList<double> &childrenY)
{
    if (childrenY.isEmpty())
        return {};
    const double middle = width / 2;
    QList<QLineF> path;
    path.append(QLineF(0, spouseY, middle, spouseY));
    for (const double childY : childrenY)
        path.append(QLineF(middle, childY, width, childY));
    // The upright runs from the first child to the last one, and on to the
    // spouse when the spouse lies beyond either.
    const double top = std::min(childrenY.first(), spouseY);
    const double bottom = std::max(childrenY.last(), spouseY);
    path.append(QLineF(middle, top, middle, bottom));
    return path;
}

} // namespace KLLiensConjointEnfantsPath
