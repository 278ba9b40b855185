#include "Database/Requetes/KLRequeteAdresses.h"

KLRequeteAdresses::KLRequeteAdresses(MyDocument *document)
    : KLRequete(document)
{
}
