#include "Arbres/Arbre/KLArbreImplexe.h"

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

} // namespace KLArbreImplexe
