#pragma once

#include "Listes/ListeEvenements/KLListeEvenement.h"

// The anniversaries list (list kind 5): the events whose anniversary falls
// on the chosen day and month, or within a week or the chosen month from it,
// with the number of years each reaches on its next anniversary. Only the
// event types, the Sosa carriers and, when asked, the persons presumed
// living limit it: no people filter, and the spouses of a union's event are
// always shown. Sorting on the date orders the events through the year,
// whatever their year.
class KLListeAnniversaire : public KLListeEvenement
{
    Q_OBJECT
public:
    using KLListeEvenement::KLListeEvenement;

    int typeListe() const override { return 5; }
    QList<KLListeColonneMenu> listeColonneToShow() const override;
    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;
    bool isIndividuExclu(KLIndividu &individu, const KLListePreferences &prefs) const override;
    QString intituleForTypeColonne(int typeColonne) const override;
    QString intituleCourtForTypeColonne(int typeColonne) const override;
    int colonneMoteur(int typeColonne) const override;

    // The window of the settings: the chosen day of the year (on a year of
    // 366 days) and the number of days that follow it (0 the day only, 7 a
    // week, the days of the chosen month).
    static int jourDansLAnnee(const KLListePreferences &prefs);
    static int largeurFenetre(const KLListePreferences &prefs);
};
