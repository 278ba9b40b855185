#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for notes: loading, saving and deleting them, the note of an
// owner and the note counters of individuals, unions and events. Created for
// one document like KLRequete; README.md lists the operations it holds.
class KLRequeteNotes : public KLRequete
{
public:
    explicit KLRequeteNotes(MyDocument *document);
};
