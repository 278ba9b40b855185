#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"

#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

namespace KLMainDocContentPalettes
{

void registerMakers(KLPaletteMakers &makers)
{
    (void)makers;
    makers.add(QStringLiteral("KLLOC_PALETTE_LIEUX"),
        [](KLGestionPalettes *m) { return KLPaletteLieuxController::make(m); });
}

} // namespace KLMainDocContentPalettes
