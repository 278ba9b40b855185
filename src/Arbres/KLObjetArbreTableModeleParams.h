#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLTableModeleParams.h"

// A row of the new-tree chooser's list of tree types: a category row
// (ascendancy, descendancy, mixed) or a tree type with its picture.
class KLObjetArbreTableModeleParams : public KLTableModeleParams
{
public:
    KLObjetArbreTableModeleParams() = default;

    // 0 ascendancy, 1 descendancy, 2 mixed (category rows).
    int categorieArbre() const { return m_categorieArbre; }
    void setCategorieArbre(int categorie) { m_categorieArbre = categorie; }
    int typeArbre() const { return m_typeArbre; }
    void setTypeArbre(int type) { m_typeArbre = type; }

protected:
    std::unique_ptr<KLTableModeleParams> makeEmpty() const override;

private:
    int m_categorieArbre = 0;
    int m_typeArbre = 0;
};
