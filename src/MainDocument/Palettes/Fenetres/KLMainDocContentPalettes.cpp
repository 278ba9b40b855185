#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"

#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

namespace KLMainDocContentPalettes
{

void registerMakers(KLPaletteMakers &makers)
{
    makers.add(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"),
        [](KLGestionPalettes *m) { return KLPaletteListeIndisController::make(m); });
}

} // namespace KLMainDocContentPalettes
