#include "Arbres/Arbre/KLArbreImplexe.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLStringCatNumbering.h"

// The implex marks of a tree: codes handed out in order and the link from a
// person's later boxes to the first one.

namespace KLArbreImplexe
{

QString codeForNumber(qint64 n)
{
    if (n < 1)
        return {};
    const qint64 second = n % 26 == 0 ? 26 : n % 26;
    const qint64 first = n <= 26 ? 0 : (n + 25) / 26;
    if (first > 26)
        return QStringLiteral("++");
    return (KLStringCat::letterAtIndex(first) + KLStringCat::letterAtIndex(second)).toLower();
}

} // namespace KLArbreImplexe

QString KLArbre::nextImplexeString()
{
    return KLArbreImplexe::codeForNumber(++m_nextCodeImplexe);
}

void KLArbre::marqueImplexe(
    KLArbreCaseIndividuView *premiereCase, KLArbreCaseIndividuView *caseView, KLIndividuArbre *precedent)
{
    if (!premiereCase || !caseView)
        return;
    if (premiereCase->nextCaseImplexeId() < 1) {
        premiereCase->setNextCaseImplexeId(caseView->caseID());
        premiereCase->setStrImplexe(nextImplexeString());
    }
    caseView->setNextCaseImplexeId(premiereCase->caseID());
    caseView->setStrImplexe(premiereCase->strImplexe());
    // The Sosa number is read first: its lazy reading sets the same flag
    // and must not undo these.
    if (const auto individu = caseView->mainIndi()) {
        (void)individu->sosaMultiple();
        individu->setSosaMultiple(true);
        individu->setFirstImplexe(false);
    }
    if (precedent) {
        (void)precedent->sosaMultiple();
        precedent->setSosaMultiple(true);
        precedent->setFirstImplexe(true);
    }
}
