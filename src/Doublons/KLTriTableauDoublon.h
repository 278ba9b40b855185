#pragma once

class KLDoublonItem;

// The sort order of a view of duplicate pairs: the column (1 the first
// person's text, 2 the second's, 3 the stars, 4 the not-duplicates mark; any
// other value sorts by the ties alone) and its direction.
class KLTriTableauDoublon
{
public:
    KLTriTableauDoublon() = default;
    KLTriTableauDoublon(int typeTri, bool triAsc)
        : m_typeTri(typeTri)
        , m_triAsc(triAsc)
    {
    }
    int typeTri() const { return m_typeTri; }
    void setTypeTri(int typeTri) { m_typeTri = typeTri; }
    bool triAsc() const { return m_triAsc; }
    void setTriAsc(bool triAsc) { m_triAsc = triAsc; }

    // -1 when a comes before b, 1 after, 0 when nothing tells them apart:
    // the column in its direction, then, in this order and each skipped when
    // it is the column, more stars first, the first text, the second text
    // and marked pairs first.
    int compare(const KLDoublonItem &a, const KLDoublonItem &b) const;

private:
    int m_typeTri = 3;
    bool m_triAsc = false;
};
