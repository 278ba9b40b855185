#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"

#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

namespace KLMainDocContentPalettes
{

void registerMakers(KLPaletteMakers &makers)
{
    makers.add(QStringLiteral("KLLOC_PALETTE_FAVORIS"),
        [](KLGestionPalettes *m) { return KLPaletteFavorisController::make(m); });
}

} // namespace KLMainDocContentPalettes
