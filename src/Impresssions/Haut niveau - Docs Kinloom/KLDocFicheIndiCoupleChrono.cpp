// The chronology block of the individual detail card and its source citations.
// Each block below writes nothing yet.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

KLDocTarget KLDocFicheIndiCouple::blocChrono(KLDocTarget)
{
    return nullptr;
}
