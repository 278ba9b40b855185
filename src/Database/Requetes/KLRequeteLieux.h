#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for places: loading, saving and deleting them, lookups with and
// without creation, searches and completion lists, variant groups and unused
// places. Created for one document like KLRequete; README.md lists the
// operations it holds.
class KLRequeteLieux : public KLRequete
{
public:
    explicit KLRequeteLieux(MyDocument *document);
};
