#include "Database/Requetes/KLRequeteNoms.h"

KLRequeteNoms::KLRequeteNoms(MyDocument *document)
    : KLRequete(document)
{
}
