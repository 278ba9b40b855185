/*
 * Lets the base class create an empty row of this type.
 */
#include "Arbres/KLObjetArbreTableModeleParams.h"

std::unique_ptr<KLTableModeleParams> KLObjetArbreTableModeleParams::makeEmpty() const
{
    return std::make_unique<KLObjetArbreTableModeleParams>();
}
