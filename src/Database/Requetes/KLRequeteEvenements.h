#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for event records: searches, loading, saving and deleting them,
// the event types in use and their retyping, chronologies, the event-type
// language. Created for one document like KLRequete; README.md lists the
// operations it holds.
class KLRequeteEvenements : public KLRequete
{
public:
    explicit KLRequeteEvenements(MyDocument *document);
};
