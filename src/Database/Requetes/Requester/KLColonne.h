#pragma once

// One result column of a search; indexed also selects the column's sort
// form, so that the results can be sorted on it.
class KLColonne
{
public:
    KLColonne() = default;
    KLColonne(int typeColonne, bool isIndexed)
        : m_typeColonne(typeColonne)
        , m_isIndexed(isIndexed)
    {
    }

    int getTypeColonne() const { return m_typeColonne; }
    bool isIndexed() const { return m_isIndexed; }

private:
    int m_typeColonne = 0;
    bool m_isIndexed = false;
};
