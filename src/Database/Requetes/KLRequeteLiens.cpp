#include "Database/Requetes/KLRequeteLiens.h"

KLRequeteLiens::KLRequeteLiens(MyDocument *document)
    : KLRequete(document)
{
}
