// The union paragraphs of the narrative card, with the spouses and children.
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

// Not written yet: the spouses block writes nothing.
KLDocTarget KLDocFicheIndiRedac::blocConjoints(KLDocTarget)
{
    return nullptr;
}

QString KLDocFicheIndiRedac::_strVeuvageIndi(KLIndividu &, KLUnion &, const QString &)
{
    return QString();
}

void KLDocFicheIndiRedac::addInfosUnion(KLUnion &, KLDocTarget, qint64, KLIndividu *, bool) { }

void KLDocFicheIndiRedac::indiConjointsDesc(KLIndividu *, KLDocTarget, bool) { }

void KLDocFicheIndiRedac::conjointEnfantsOfUnion(KLUnion &, qint64, KLDocTarget) { }
