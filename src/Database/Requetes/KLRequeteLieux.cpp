#include "Database/Requetes/KLRequeteLieux.h"

KLRequeteLieux::KLRequeteLieux(MyDocument *document)
    : KLRequete(document)
{
}
