#include "Arbres/Arbre/KLArbreImplexe.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Outils/Categories/KLStringCatNumbering.h"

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

void markNewCase(KLArbre &arbre, KLArbreCaseIndividuView &first, KLArbreCaseIndividuView &newCase,
    KLIndividuArbre &earlier)
{
    if (first.nextCaseImplexeId() < 1) {
        first.setNextCaseImplexeId(newCase.caseID());
        first.setStrImplexe(arbre.nextImplexeString());
    }
    newCase.setNextCaseImplexeId(first.caseID());
    newCase.setStrImplexe(first.strImplexe());
    if (const auto person = newCase.mainIndi())
        flagPersons(*person, &earlier);
}

void flagPersons(KLIndividuArbre &newPerson, KLIndividuArbre *earlier)
{
    newPerson.setSosaMultiple(earlier != nullptr);
    newPerson.setFirstImplexe(false);
    if (earlier) {
        earlier->setSosaMultiple(true);
        earlier->setFirstImplexe(true);
    }
}

} // namespace KLArbreImplexe
