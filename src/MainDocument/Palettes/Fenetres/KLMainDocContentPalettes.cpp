/*
 * Ties nine palette names to functions that each build the matching controller for a given palette
 * manager. Registration creates no controller: the functions are handed to the makers object and
 * run when one of them is called.
 */
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"

#include "MainDocument/Palettes/Fenetres/KLPaletteDateController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLiensController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteNavigationController.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"
#include "MainDocument/Resume/Fenetres/KLPaletteResumeController.h"
#include "Medias/Fenetres/KLPaletteMediasController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

namespace KLMainDocContentPalettes
{

void registerMakers(KLPaletteMakers &makers)
{
    // The makers capture nothing and receive the manager as their argument, so one registration
    // can serve several windows.
    makers.add(QStringLiteral("KLLOC_PALETTE_LIEUX"),
        [](KLGestionPalettes *m) { return KLPaletteLieuxController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_SOURCES"),
        [](KLGestionPalettes *m) { return KLPaletteSourcesController::make(m); });
    // The name must equal the one the controller hands to its base class; here that is paletteName
    // in the dates controller.
    makers.add(QStringLiteral("KLLOC_PALETTE_DATES"),
        [](KLGestionPalettes *m) { return KLPaletteDateController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_LIENS"),
        [](KLGestionPalettes *m) { return KLPaletteLiensController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_NAVIGATION"),
        [](KLGestionPalettes *m) { return KLPaletteNavigationController::make(m); });
    // This maker may return null: the favourites need a main-window manager whose owner has a
    // document. Whoever calls a maker has to allow for that.
    makers.add(QStringLiteral("KLLOC_PALETTE_FAVORIS"),
        [](KLGestionPalettes *m) { return KLPaletteFavorisController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"),
        [](KLGestionPalettes *m) { return KLPaletteListeIndisController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_RESUME"),
        [](KLGestionPalettes *m) { return KLPaletteResumeController::make(m); });
    makers.add(QStringLiteral("KLLOC_PALETTE_MEDIAS"),
        [](KLGestionPalettes *m) { return KLPaletteMediasController::make(m); });
}

} // namespace KLMainDocContentPalettes
