#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListe.h"

// The printed list of events and anniversaries (the event lists): every column on every row.
class KLDocListeEvenement : public KLDocListe
{
public:
    using KLDocListe::KLDocListe;

    void cntLine(qint64 row, KLDocTarget table) override;
};
