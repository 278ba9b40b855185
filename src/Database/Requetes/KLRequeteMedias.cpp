#include "Database/Requetes/KLRequeteMedias.h"

KLRequeteMedias::KLRequeteMedias(MyDocument *document)
    : KLRequete(document)
{
}
