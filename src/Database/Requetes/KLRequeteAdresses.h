#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for addresses of individuals, tasks and their links, favourites
// and user-defined fields. Created for one document like KLRequete; README.md
// lists the operations it holds.
class KLRequeteAdresses : public KLRequete
{
public:
    explicit KLRequeteAdresses(MyDocument *document);
};
