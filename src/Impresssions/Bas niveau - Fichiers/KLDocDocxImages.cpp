#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

// Pictures: inline drawings in the main document, stored once per media.

KLDocTarget KLDocDocx::addImage(const KLMedia &, KLDocTarget, int, double, bool)
{
    return nullptr;
}
