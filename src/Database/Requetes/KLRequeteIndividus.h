#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for individual records: loading and saving them, their deletion,
// searches with a parameter dictionary, kinship and main events, tree-chart
// persons, duplicate candidates and the support of duplicate detection, flags.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteIndividus : public KLRequete
{
public:
    explicit KLRequeteIndividus(MyDocument *document);
};
