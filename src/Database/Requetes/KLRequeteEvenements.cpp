#include "Database/Requetes/KLRequeteEvenements.h"

KLRequeteEvenements::KLRequeteEvenements(MyDocument *document)
    : KLRequete(document)
{
}
