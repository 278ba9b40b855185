#pragma once

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

#include <array>
#include <cstddef>

// What several list kinds share beyond the base model: the captions of a
// kind's table of column keys, and the search filters of the people filter.
namespace KLListeCommun
{

// The caption of a column type from a kind's table of keys; the short
// caption's key adds "_COURT". A type outside the table is a programming
// error of the operation named.
template <std::size_t N>
QString intituleColonne(
    const std::array<const char *, N> &cles, int typeColonne, bool court, const QString &operation)
{
    if (typeColonne < 0 || typeColonne >= int(N)) {
        KLListe::reportProgrammingError(operation + QStringLiteral(" : colonne non traitée !"));
        return {};
    }
    const QString cle = QLatin1String(cles.at(std::size_t(typeColonne)));
    return KLStringCat::localizedStringForKey(court ? cle + QStringLiteral("_COURT") : cle);
}

// The people filter of the settings as search filters: secondary, marked
// and confidential persons left out, and those younger than the age limit.
inline void ajouteFiltresPersonnes(KLListe &liste, const KLListePreferences &prefs)
{
    const auto &filtre = prefs.individusAExporter();
    if (!filtre)
        return;
    if (!filtre->withIndiSecondaires)
        liste.addFiltre(KLFiltre(5, 2, false));
    if (!filtre->withIndiMarques)
        liste.addFiltre(KLFiltre(3, 2, false));
    if (!filtre->withIndiConfidentiels)
        liste.addFiltre(KLFiltre(4, 2, false));
    if (!filtre->withMoinsDeXAns)
        liste.addFiltre(KLFiltre(9, 0, QVariant::fromValue(filtre->ageMoinsDeXAns)));
}

} // namespace KLListeCommun
