#include "Database/Requetes/KLRequeteUnions.h"

KLRequeteUnions::KLRequeteUnions(MyDocument *document)
    : KLRequete(document)
{
}
