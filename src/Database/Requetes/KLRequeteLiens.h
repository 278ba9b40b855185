#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for person links and witnesses: links between individuals, roles
// in events, witness counters and the titles offered for links. Created for one
// document like KLRequete; README.md lists the operations it holds.
class KLRequeteLiens : public KLRequete
{
public:
    explicit KLRequeteLiens(MyDocument *document);
};
