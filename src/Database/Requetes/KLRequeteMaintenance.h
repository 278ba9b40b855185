#pragma once

#include "Database/Requetes/KLRequete.h"
#include "Outils/Plateforme/KLResult.h"

// Data access for whole-file work: clean-up and recomputing passes, corrections
// of stored dates and stamps, database dumps, and the data steps of upgrades.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteMaintenance : public KLRequete
{
public:
    explicit KLRequeteMaintenance(MyDocument *document);

    // --- Clean-up passes over unions and places ------------------------------------------
    // Both run at the end of imports and conversions, inside the caller's
    // transaction (as a savepoint of it): a failed step undoes the whole pass
    // and is returned. They register no undo and announce nothing.

    // Persons without parents belong to no parents' union; single-parent
    // unions that no child points to are deleted. Unions of two spouses stay.
    KLResult<void> nettoyageUnions();
    // Events on a place without town whose subdivision names a town of the
    // file (one of its comma-separated parts) move to that town's place and
    // lose that part; places that no event uses are deleted; a place without
    // town whose department (else region) is a town of the gazetteer takes
    // it as its town.
    KLResult<void> nettoyageLieux();
};
