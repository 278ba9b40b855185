#pragma once

// One sort key of a search, in the numbering of the result columns.
class KLColonneTri
{
public:
    KLColonneTri() = default;
    KLColonneTri(int typeColonne, bool isTriAsc)
        : m_typeColonne(typeColonne)
        , m_triAsc(isTriAsc)
    {
    }

    int mTypeColonne() const { return m_typeColonne; }
    void setMTypeColonne(int type) { m_typeColonne = type; }
    bool mTriAsc() const { return m_triAsc; }
    void setMTriAsc(bool ascending) { m_triAsc = ascending; }

private:
    int m_typeColonne = 0;
    bool m_triAsc = true;
};
