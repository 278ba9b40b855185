#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for whole-file work: clean-up and recomputing passes, corrections
// of stored dates and stamps, database dumps, and the data steps of upgrades.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteMaintenance : public KLRequete
{
public:
    explicit KLRequeteMaintenance(MyDocument *document);
};
