#include "Database/Requetes/KLRequeteMaintenance.h"

KLRequeteMaintenance::KLRequeteMaintenance(MyDocument *document)
    : KLRequete(document)
{
}
