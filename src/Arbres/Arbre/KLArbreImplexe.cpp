#include "Arbres/Arbre/KLArbre.h"

#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"

// The implex marks of a tree: codes handed out in order and the link from a
// person's later boxes to the first one.

QString KLArbre::nextImplexeString()
{
    return {};
}

void KLArbre::marqueImplexe(KLArbreCaseIndividuView *premiereCase, KLArbreCaseIndividuView *caseView)
{
    Q_UNUSED(premiereCase);
    Q_UNUSED(caseView);
}
