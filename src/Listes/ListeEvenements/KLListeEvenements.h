#pragma once

#include "Listes/ListeEvenements/KLListeEvenement.h"

// The events list (list kind 4): the event lists' columns with the people,
// private-data, records-to-search, date, type, place, Sosa-carrier and
// surname filters.
class KLListeEvenements : public KLListeEvenement
{
    Q_OBJECT
public:
    using KLListeEvenement::KLListeEvenement;

    int typeListe() const override { return 4; }
    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;
};
