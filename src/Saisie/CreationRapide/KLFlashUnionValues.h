#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Saisie/CreationRapide/KLFlashEventValues.h"

// Everything the union panel of the quick entry hands over when a spouse
// is validated: the indexes of the type and status menus and the union's
// event.
struct KLFlashUnionValues {
    // Index in the union-type menu (KLUnion::typeUnionByMenuIndex).
    int typeUnionIndex = 0;
    // Index in the status menu, stored as the union's status.
    int statutUnionIndex = 0;
    KLFlashEventValues evenement = KLFlashEventValues::ofType(KLEvenement::kMariageCivil);
};
