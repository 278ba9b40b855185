#include "Database/Requetes/KLRequeteNotes.h"

KLRequeteNotes::KLRequeteNotes(MyDocument *document)
    : KLRequete(document)
{
}
