#include "MainDocument/Noyau/KLNoyauTablesRules.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Outils/Controls/KLIndividuDrag.h"

namespace KLNoyauTablesRules
{

std::optional<QList<qint64>> ordreUnionsApresDeplacement(const QList<qint64> &unions, qint64 from, qint64 to)
{
    const qint64 n = unions.size();
    if (from < 0 || from >= n || to < 0 || to > n)
        return std::nullopt;
    if (to == from || to == from + 1)
        return std::nullopt;
    const qint64 moved = unions.at(from);
    QList<qint64> ordre;
    if (from < to) {
        // Down: the rows passed over, the moved one before the row it lands
        // on, or last at the end.
        for (qint64 row = from + 1; row <= std::min(to, n - 1); ++row)
            ordre << unions.at(row);
        if (to < n)
            ordre.insert(ordre.size() - 1, moved);
        else
            ordre << moved;
    } else {
        // Up: from the row above the gap (the first row for the top) to the
        // row above the moved one; the moved one after the row above the gap.
        for (qint64 row = std::max<qint64>(to - 1, 0); row < from; ++row)
            ordre << unions.at(row);
        ordre.insert(to > 0 ? 1 : 0, moved);
    }
    return ordre;
}

qint64 autreIndividuID(const KLLienIndividu &lien, qint64 centreID)
{
    return lien.isXrefOrigine(centreID) ? lien.xrefDestination() : lien.xrefOrigine();
}

QString texteTypeLien(const KLLienIndividu &lien, const KLIndividu &autre, qint64 centreID)
{
    if (!lien.titre().isEmpty() && lien.typeLienIndividu() == KLLienIndividu::kAutreIndi)
        return lien.titre();
    return lien.isXrefOrigine(centreID) ? autre.lienIndiIndiSens2(lien.typeLienIndividu())
                                        : autre.lienIndiIndiSens1(lien.typeLienIndividu());
}

bool peutEtreConjoint(const KLIndividu &centre, const KLIndividu &individu)
{
    if (centre.codeID() < 1 || individu.codeID() == centre.codeID())
        return false;
    const qint64 a = centre.sexe();
    const qint64 b = individu.sexe();
    const bool known = (a == KLIndividu::kSexeMasculin || a == KLIndividu::kSexeFeminin)
        && (b == KLIndividu::kSexeMasculin || b == KLIndividu::kSexeFeminin);
    return known && a != b;
}

bool memeFichier(const QString &a, const QString &b)
{
    return KLIndividuDrag::isSameFile(a, b);
}

} // namespace KLNoyauTablesRules
