#pragma once

// The consistency rules, by group. Each overrides compareIndiPrincipal only.

#include "MainDocument/ControleCoherence/KLObjetComparatorCoherence.h"

#define KL_COHERENCE_RULE(Name)                                                                              \
    class Name final : public KLObjetComparatorCoherence                                                     \
    {                                                                                                        \
    public:                                                                                                  \
        QString compareIndiPrincipal(KLCoherenceSubject &indi, bool withAllIncoherence) const override;      \
    };

// The individual's own life (KLObjetComparatorCoherenceIndividu.cpp).
// Death before birth, or an age at death from the maximum of the sex.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_AgeAuDeces)
// An own event before the main birth.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_ArriveeFirst)
// A burial, cremation or type 38 before the main death; any other own event after it.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_DepartLast)

// The father and the mother, with the mother's other children
// (KLObjetComparatorCoherenceParents.cpp).
// The parent not yet born at the birth, or of an age outside the range.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_PereAgeNaissance)
KL_COHERENCE_RULE(KLObjetComparatorCoherence_MereAgeNaissance)
// The father dead more than 270 days, the mother more than 2 days, before the birth.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_PereEnVie)
KL_COHERENCE_RULE(KLObjetComparatorCoherence_MereEnVie)
// Another child of the mother born further apart than twins and closer than two single births.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_FreresSoeurs)

// The unions (KLObjetComparatorCoherenceUnions.cpp).
// An age gap with a spouse above the setting.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_EcartAgeEpoux)
// A union's main event outside either spouse's life, or at an age outside the marriage ages.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_MainEventMariage)
// Another event of a union outside either spouse's life.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_OtherEventMariage)
// The complete dates of two unions' main events less than three days apart.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_EcartEntreUnion)
// A spouse who is a close relative.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_UnionIncestueuse)

// The person as a parent (KLObjetComparatorCoherenceEnfants.cpp).
// A child born before the person, at an age outside the parents' ages, or
// dead before the person's birth.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_AgeALaNaissanceEnfant)
// A child born more than 270 days (a man) or 2 days (a woman) after the death.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_EnVieALaNaissanceEnfant)
// For a woman: two children born further apart than twins and closer than two single births.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_EcartAgeEntreEnfants)

// Roles in events, such as witnesses (KLObjetComparatorCoherenceLiens.cpp).
// The person in a role at an event before the birth or after the death.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_LienEstTemoin)
// A holder of a role in the person's own events, not yet born or dead then.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_LienAPourTemoinIndi)
// The same for the events of the person's unions.
KL_COHERENCE_RULE(KLObjetComparatorCoherence_LienAPourTemoinUnion)

#undef KL_COHERENCE_RULE
