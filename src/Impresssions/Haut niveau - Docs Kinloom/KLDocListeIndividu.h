#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

// The printed list of individuals, ancestors or descendants. While a union
// column is shown, an individual with several unions takes one row per
// union: the first row holds every column; each further row holds only the
// union columns (spouse, union date and place, spouse's parents) of its
// union, and in the name column the union's marker ("Union 2" …).
class KLDocListeIndividu : public KLDocListe
{
public:
    using KLDocListe::KLDocListe;

    void cntLine(qint64 row, KLDocTarget table) override;
};
