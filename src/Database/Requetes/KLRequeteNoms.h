#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for the name dictionaries (surnames, first names, professions):
// their records and links to individuals, searches, variant groups, unused
// entries, usage and replacement, and the rewriting of profession texts.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteNoms : public KLRequete
{
public:
    explicit KLRequeteNoms(MyDocument *document);
};
