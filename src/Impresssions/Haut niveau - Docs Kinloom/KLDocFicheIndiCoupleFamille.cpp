// The family blocks of the individual detail card: the couple, the spouses, the spouses with their children,
// the children, the parents and the siblings. Each block below writes nothing yet.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

KLDocTarget KLDocFicheIndiCouple::blocCouple(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocConjoints(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocConjointsEnfants(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocEnfants(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocParents(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocFratrie(KLDocTarget)
{
    return nullptr;
}
