#pragma once

#include "Listes/KLListe.h"
#include "Outils/Categories/KLStringCat.h"

#include <functional>
#include <optional>

// Run-break groupings that follow the engine's rows one at a time, as a
// search fold reads them: each gives the group entry that a row opens, if it
// opens one, and keeps the key of the group under way. The rows are typed
// rows (a dictionary through KLListeLigneDictionnaire).
using KLListeRupture = std::function<void(const KLRequesterLigne &row, KLListeLignes &out)>;

namespace KLListeRuptures
{

// A new group at each new integer value of the key; the entry is made from
// the key.
inline KLListeRupture surEntier(const QString &cle, std::function<void(qint64, KLListeLignes &)> entree)
{
    return
        [colonne = KLColonnesLigne<1>({ cle }), entree = std::move(entree),
            precedente = std::optional<qint64>()](const KLRequesterLigne &row, KLListeLignes &out) mutable {
            const qint64 key = row.entier(colonne.pour(row)[0]);
            if (!precedente || *precedente != key)
                entree(key, out);
            precedente = key;
        };
}

// A new group at each new text of the key (trimmed when asked), captioned
// with another entry of the row.
inline KLListeRupture surTexte(const QString &cle, const QString &intitule, bool trim)
{
    return [colonnes = KLColonnesLigne<2>({ cle, intitule }), trim, precedente = std::optional<QString>()](
               const KLRequesterLigne &row, KLListeLignes &out) mutable {
        const auto &index = colonnes.pour(row);
        QString key = row.texte(index[0]);
        if (trim)
            key = KLStringCat::stringByTrimmingWhiteSpace(key);
        if (!precedente || *precedente != key)
            out.appendIntitule(row.texte(index[1]));
        precedente = key;
    };
}

// The group of a record met through a negated identifier (a place, a
// person); a missing one under an empty caption.
inline void entreeNegative(qint64 key, KLListeLignes &out)
{
    if (key <= 0)
        out.appendIntitule(QString());
    else
        out.appendGroupe(-key);
}

// The periods of the row's date text (see KLListePeriodes).
inline KLListeRupture surPeriode(qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules)
{
    return [periodes = KLListePeriodes(filtreGroupementDate, intitules),
               colonne = KLColonnesLigne<1>({ QStringLiteral("DateGed") })](
               const KLRequesterLigne &row, KLListeLignes &out) mutable {
        if (const auto intitule = periodes.groupe(row.texte(colonne.pour(row)[0])))
            out.appendIntitule(*intitule);
    };
}

// The place groupings of a level: 0 town (the negated place identifier, so
// that two towns of one name are two groups), 1 department, 2 region,
// 3 country; none for another level.
inline KLListeRupture surLieu(qint64 filtreGroupementLieu)
{
    switch (filtreGroupementLieu) {
    case 0:
        return surEntier(QStringLiteral("codeLieu"), entreeNegative);
    case 1:
        return surTexte(QStringLiteral("DepartementUCD"), QStringLiteral("Departement"), false);
    case 2:
        return surTexte(QStringLiteral("RegionUCD"), QStringLiteral("Region"), false);
    case 3:
        return surTexte(QStringLiteral("PaysUCD"), QStringLiteral("Pays"), true);
    default:
        return {};
    }
}

} // namespace KLListeRuptures
