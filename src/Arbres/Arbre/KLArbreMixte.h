#pragma once

#include "Arbres/Arbre/KLArbre.h"

// The mixed trees: the ascendancy of the centre person above it and its
// descendancy below, sharing the root's row, in one list of boxes, one
// person dictionary and one list of rows.
class KLArbreMixte : public KLArbre
{
public:
    using KLArbre::KLArbre;

    KLResult<bool> loadCasesIndividus() override;
    void construireArbre() override;
    void construireArbreApresChangement(const QVariantList &changes) override;
};

// The mixed tree that is made (kind 6); it behaves as its base.
class KLArbreMixteGroupe : public KLArbreMixte
{
public:
    using KLArbreMixte::KLArbreMixte;
};
