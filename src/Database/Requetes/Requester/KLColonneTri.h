#pragma once

// One sort key of a search, in the numbering of the result columns.
//
// A key that does not order (isOrdonne false) still brings the columns that
// the key adds to the rows (the owner's surname and identifiers of the event
// search), but leaves the rows in the database's order: for a caller that
// sorts the rows its own way.
class KLColonneTri
{
public:
    KLColonneTri() = default;
    KLColonneTri(int typeColonne, bool isTriAsc, bool ordonne = true)
        : m_typeColonne(typeColonne)
        , m_triAsc(isTriAsc)
        , m_ordonne(ordonne)
    {
    }

    int mTypeColonne() const { return m_typeColonne; }
    void setMTypeColonne(int type) { m_typeColonne = type; }
    bool mTriAsc() const { return m_triAsc; }
    void setMTriAsc(bool ascending) { m_triAsc = ascending; }
    bool isOrdonne() const { return m_ordonne; }
    void setOrdonne(bool ordonne) { m_ordonne = ordonne; }

private:
    int m_typeColonne = 0;
    bool m_triAsc = true;
    bool m_ordonne = true;
};
