// The identity paragraph of the narrative card and the filiation sentence.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

// Not written yet: the identity block writes nothing.
KLDocTarget KLDocFicheIndiRedac::blocIdentite(KLDocTarget)
{
    return nullptr;
}

QString KLDocFicheIndiRedac::strFormatFiliation(KLIndividu &)
{
    return QString();
}

void KLDocFicheIndiRedac::addTxtFiliation(KLIndividu &, KLDocTarget, bool, bool) { }
