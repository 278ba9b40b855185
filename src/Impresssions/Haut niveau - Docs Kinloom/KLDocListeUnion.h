#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

// The printed list of unions (the unions list): every column on every row.
class KLDocListeUnion : public KLDocListe
{
public:
    using KLDocListe::KLDocListe;

    void cntLine(qint64 row, KLDocTarget table) override;
};
