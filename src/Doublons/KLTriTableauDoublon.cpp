/*
 * Orders two duplicate pairs by the chosen column, then by the other columns to settle ties.
 * byColumn gives the ascending order of one column, and compare turns it round where a descending
 * one is wanted.
 */
#include "Doublons/KLTriTableauDoublon.h"

#include "Doublons/KLDoublonItem.h"

namespace
{

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int byColumn(int column, const KLDoublonItem &a, const KLDoublonItem &b)
{
    switch (column) {
    case 1:
        return sign(a.strTriIndi1().compare(b.strTriIndi1()));
    case 2:
        return sign(a.strTriIndi2().compare(b.strTriIndi2()));
    case 3:
        return sign(a.nombreEtoileForDoublonItem() - b.nombreEtoileForDoublonItem());
    case 4:
        // Marked pairs first.
        return a.noteNonDoublon() == b.noteNonDoublon() ? 0 : (a.noteNonDoublon() ? -1 : 1);
    default:
        return 0;
    }
}

} // namespace

int KLTriTableauDoublon::compare(const KLDoublonItem &a, const KLDoublonItem &b) const
{
    // With column 3 descending, 2 stars against 5 gives -1, turned into 1, so the pair with 5
    // comes first. Descending on column 4 likewise puts marked pairs last.
    if (const int primary = byColumn(m_typeTri, a, b); primary != 0)
        return m_triAsc ? primary : -primary;
    // The ties, whatever the direction: more stars first, both texts
    // ascending, marked pairs first.
    if (m_typeTri != 3)
        if (const int stars = byColumn(3, a, b); stars != 0)
            return -stars;
    for (int column : { 1, 2, 4 })
        if (m_typeTri != column)
            if (const int tie = byColumn(column, a, b); tie != 0)
                return tie;
    return 0;
}
