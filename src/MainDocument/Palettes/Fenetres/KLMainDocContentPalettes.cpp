#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

namespace KLMainDocContentPalettes
{

void registerMakers(KLPaletteMakers &makers)
{
    (void)makers;
}

} // namespace KLMainDocContentPalettes
