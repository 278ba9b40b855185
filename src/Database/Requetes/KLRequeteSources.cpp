#include "Database/Requetes/KLRequeteSources.h"

KLRequeteSources::KLRequeteSources(MyDocument *document)
    : KLRequete(document)
{
}
