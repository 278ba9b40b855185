#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for sources and their citations: loading, saving and deleting
// them, searches and completion lists, citation counters. Created for one
// document like KLRequete; README.md lists the operations it holds.
class KLRequeteSources : public KLRequete
{
public:
    explicit KLRequeteSources(MyDocument *document);
};
