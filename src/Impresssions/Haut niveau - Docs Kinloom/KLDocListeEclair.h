#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

// The printed list of quick lists: every column on every row.
class KLDocListeEclair : public KLDocListe
{
public:
    using KLDocListe::KLDocListe;

    void cntLine(qint64 row, KLDocTarget table) override;
};
