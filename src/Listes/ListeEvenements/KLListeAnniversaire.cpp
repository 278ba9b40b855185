/*
 * Narrows the base event list to a window of days in the year and adapts its sort columns,
 * captions and column menu to that use. Two static helpers compute the window from the settings,
 * and it goes to the engine as one filter; the rows, groups and cells are still built by the base
 * class.
 */
#include "Listes/ListeEvenements/KLListeAnniversaire.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Categories/KLStringCat.h"

void KLListeAnniversaire::initialiseListeFiltres()
{
    KLListeEvenement::initialiseListeFiltres();
    for (qint64 pane : { 102, 5, 107 })
        appendFiltrePane(false, pane);
    appendFiltrePane(true, 105);
}

int KLListeAnniversaire::jourDansLAnnee(const KLListePreferences &prefs)
{
    // The settings count months and days from 0, the calculation from 1: a stored month 1 and day
    // 13 ask for 14 February.
    return KLEvenement::calculeJourDansLAnneeWithMois(
        int(prefs.filtreDateMois() + 1), int(prefs.filtreDateJour() + 1));
}

int KLListeAnniversaire::largeurFenetre(const KLListePreferences &prefs)
{
    switch (prefs.filtrePrecisionDate()) {
    case 1:
        return 7;
    case 2:
        // A stored month 0 stands for January and gives 31.
        return KLEvenement::nombreDeJourDansLeMois(int(prefs.filtreDateMois() + 1));
    default:
        return 0;
    }
}

void KLListeAnniversaire::initialiseFiltresWithPreferences(const KLListePreferences &prefs)
{
    KLListeEvenement::initialiseFiltresWithPreferences(prefs);
    addFiltresTypeEvenementWithPreferences(prefs);
    addFiltresLimitationPorteurSosaWithPreferences(prefs);
    addFiltre(KLFiltre(
        212, 2, jourDansLAnnee(prefs), { { QStringLiteral("withPrecision"), largeurFenetre(prefs) } }));
    if (prefs.isOnlyIndiSupposesVivants())
        addFiltre(KLFiltre(11, 2, 1));
}

// The base leaves a union's anniversary cell blank when either spouse is excluded; answering false
// lets it be computed.
bool KLListeAnniversaire::isIndividuExclu(KLIndividu &, const KLListePreferences &) const
{
    return false;
}

// The base's search takes its sort key from here. As the date answers 116 and not 101, grouping by
// town leaves the sorting to the engine instead of using the base's in-memory sort. 0 means no
// engine column.
int KLListeAnniversaire::colonneMoteur(int typeColonne) const
{
    switch (typeColonne) {
    case kType:
        return 111;
    case kDate:
        // The day of the year: through the year, whatever the year.
        return 116;
    case kLieu:
        return 104;
    case kSubdivision:
        return 110;
    default:
        return 0;
    }
}

QString KLListeAnniversaire::intituleForTypeColonne(int typeColonne) const
{
    if (typeColonne == kAnniversaire)
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN"));
    return KLListeEvenement::intituleForTypeColonne(typeColonne);
}

QString KLListeAnniversaire::intituleCourtForTypeColonne(int typeColonne) const
{
    if (typeColonne == kAnniversaire) {
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LISTES_COLONNE_EVENEMENT_ANNIVERSAIRE_PROCHAIN_COURT"));
    }
    return KLListeEvenement::intituleCourtForTypeColonne(typeColonne);
}

QList<KLListeColonneMenu> KLListeAnniversaire::listeColonneToShow() const
{
    QList<KLListeColonneMenu> menu;
    appendSectionColonnes(menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT",
        { kType, kDate, kLieu, kSubdivision, kAnniversaire });
    appendSectionColonnes(
        menu, "KLLOC_LISTES_COLONNES_SEPARATOR_INFO_EVENEMENT_INDIVIDU", { kIndividu, kSosa });
    return menu;
}
