#pragma once

#include "Arbres/Arbre/KLArbre.h"

// The descendancy trees: the boxes of the centre person's descendants, each
// child box linked to its parent box by the loader.
class KLArbreDescendance : public KLArbre
{
public:
    using KLArbre::KLArbre;

    KLResult<bool> loadCasesIndividus() override;
};

// The grouped descendancy (kind 17): the spouses shown in the boxes, laid
// out by the builder; a change keeps the current zoom.
class KLArbreDescendanceGroupe : public KLArbreDescendance
{
public:
    using KLArbreDescendance::KLArbreDescendance;

    void construireArbre() override;
    void construireArbreApresChangement(const QVariantList &changes) override;
};
