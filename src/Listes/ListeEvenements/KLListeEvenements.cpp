/*
 * Builds the filters of the general events list on top of those of the event base: one method
 * declares the panes, the other turns the preferences into engine filters before a search.
 */
#include "Listes/ListeEvenements/KLListeEvenements.h"

#include "Listes/KLListeCommun.h"
#include "Listes/KLListePreferences.h"

void KLListeEvenements::initialiseListeFiltres()
{
    KLListeEvenement::initialiseListeFiltres();
    for (qint64 pane : { 1, 3, 102, 104 })
        appendFiltrePane(false, pane);
    for (qint64 pane : { 101, 103, 5, 106 })
        appendFiltrePane(true, pane);
}

void KLListeEvenements::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListeEvenement::initialiseFiltresWithPreferences(prefs);
    // The people filter bears on the event's person, or on either spouse.
    KLListeCommun::ajouteFiltresPersonnes(*this, prefs);
    // Filter 200 is added only when private data are not wanted; with the preference on, private
    // and public events both pass.
    if (!prefs.filtreDonneesPrivees())
        addFiltre(KLFiltre(200, 2, false));
    if (prefs.isOnlyActeARechercher())
        addFiltre(KLFiltre(201, 2, 1));
    addFiltresLimitationDatesWithPreferences(prefs);
    addFiltresTypeEvenementWithPreferences(prefs);
    addFiltresLimitationLieuxWithPreferences(prefs);
    addFiltresLimitationPorteurSosaWithPreferences(prefs);
    addFiltresLimitationPatronymeWithPreferences(prefs);
}
