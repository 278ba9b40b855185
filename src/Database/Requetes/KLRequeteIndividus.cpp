#include "Database/Requetes/KLRequeteIndividus.h"

KLRequeteIndividus::KLRequeteIndividus(MyDocument *document)
    : KLRequete(document)
{
}
