#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesController.h"

// While it lives, new palettes fold and unfold at once and new columns
// remove palettes without a flight; the previous timings come back after.
class KLInstantPaletteTimings
{
public:
    KLInstantPaletteTimings()
        : m_timings(KLExpandablePalette::defaultTimings())
        , m_removal(KLListePalettesController::defaultRemovalDuration())
    {
        KLExpandablePalette::setDefaultTimings({ 0, 0 });
        KLListePalettesController::setDefaultRemovalDuration(0);
    }
    ~KLInstantPaletteTimings()
    {
        KLExpandablePalette::setDefaultTimings(m_timings);
        KLListePalettesController::setDefaultRemovalDuration(m_removal);
    }
    KLInstantPaletteTimings(const KLInstantPaletteTimings &) = delete;
    KLInstantPaletteTimings &operator=(const KLInstantPaletteTimings &) = delete;

private:
    KLExpandablePalette::Timings m_timings;
    int m_removal;
};
