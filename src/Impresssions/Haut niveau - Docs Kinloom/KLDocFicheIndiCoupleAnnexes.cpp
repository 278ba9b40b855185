// The notes, sources, photos and related-persons blocks of the individual detail card.
// Each block below writes nothing yet.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

KLDocTarget KLDocFicheIndiCouple::blocNotes(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocSources(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocPhotos(KLDocTarget)
{
    return nullptr;
}

KLDocTarget KLDocFicheIndiCouple::blocPersonnesLiees(KLDocTarget)
{
    return nullptr;
}
