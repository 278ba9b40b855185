/*
 * Lets the base class obtain a blank row of this subclass.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLFicheTableModeleParams.h"

std::unique_ptr<KLTableModeleParams> KLFicheTableModeleParams::makeEmpty() const
{
    return std::make_unique<KLFicheTableModeleParams>();
}
