#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for unions: parent links, couples and single-parent unions, the
// ordered sequences of children and unions, loading, saving and deleting
// unions. Created for one document like KLRequete; README.md lists the
// operations it holds.
class KLRequeteUnions : public KLRequete
{
public:
    explicit KLRequeteUnions(MyDocument *document);
};
