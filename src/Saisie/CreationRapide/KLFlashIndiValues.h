#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Saisie/CreationRapide/KLFlashEventValues.h"
#include "Saisie/SaisieRapide/KLSaisieRapidePersonne.h"

// Everything the person panel of the quick entry hands over when the entry
// is validated: the typed person, its birth and death, and the temporary
// owner of the media attached before the person exists.
struct KLFlashIndiValues {
    KLSaisieRapidePersonne personne;
    // The identity fields the person panel adds to the typed person. The
    // usual first name is the one in double quotes in personne.prenoms.
    QString prefixe;
    QString suffixe;
    QString surnom;
    QString titre;
    QString numeroUtilisateur;
    int filiation = 0;
    KLFlashEventValues naissance = KLFlashEventValues::ofType(KLEvenement::kNaissance);
    KLFlashEventValues deces = KLFlashEventValues::ofType(KLEvenement::kDeces);
    qint64 mediaOwner = -1;
};
