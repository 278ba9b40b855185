#pragma once

#include "Listes/ListeUnions/KLListeUnion.h"

// The unions list (list kind 6).
class KLListeUnions : public KLListeUnion
{
    Q_OBJECT
public:
    using KLListeUnion::KLListeUnion;

    int typeListe() const override { return 6; }
};
