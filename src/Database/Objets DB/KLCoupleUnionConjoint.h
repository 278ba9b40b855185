#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"

// One union of a person together with the spouse that the union gives that
// person: lists and menus of a person's unions are built from such pairs.
class KLCoupleUnionConjoint
{
public:
    KLCoupleUnionConjoint() = default;
    KLCoupleUnionConjoint(const KLUnion &couple, const KLIndividu &conjoint)
        : m_conjoint(conjoint)
        , m_couple(couple)
    {
    }

    const KLIndividu &conjoint() const { return m_conjoint; }
    void setConjoint(const KLIndividu &conjoint) { m_conjoint = conjoint; }
    const KLUnion &couple() const { return m_couple; }
    void setCouple(const KLUnion &couple) { m_couple = couple; }

private:
    KLIndividu m_conjoint;
    KLUnion m_couple;
};
