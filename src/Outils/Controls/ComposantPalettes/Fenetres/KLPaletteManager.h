#pragma once

#include <QString>

class KLExpandablePaletteController;

// What the columns and blocks of a window ask of its palette manager: the
// palettes by name, and to be told of every change of the arrangement, which
// the manager lays out again in every column and stores.
class KLPaletteManager
{
public:
    virtual ~KLPaletteManager() = default;

    // Re-reads the arrangement from every column, sends each column its list
    // again and stores the layout.
    virtual void didPalettesChanged() = 0;
    // Stores the columns (widths, counts) and/or the palettes (order, fold
    // states, heights) as they stand.
    virtual void saveStateListes(bool listes, bool palettes) = 0;
    // The palette of that name, made when the manager has none yet; null for
    // a name the manager does not serve (nothing is made then).
    virtual KLExpandablePaletteController *createPaletteWithName(const QString &name) = 0;
};
