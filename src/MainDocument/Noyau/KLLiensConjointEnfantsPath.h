#pragma once

#include <QLineF>
#include <QList>

// The lines that join the selected spouse to that spouse's children in the
// family core: heights are the middles of the rows measured from the top of
// the visible part of each list (y downwards), in a view of the given width
// between the two lists.
namespace KLLiensConjointEnfantsPath
{
// The middle of a row, from the top of the visible part of its list.
double rowMiddle(double rowTop, double rowHeight, double visibleTop);

// A segment from the spouse to the middle, one from the middle to each
// child, and the upright that joins them; nothing without children.
QList<QLineF> lines(double width, double spouseY, const QList<double> &childrenY);
} // namespace KLLiensConjointEnfantsPath
