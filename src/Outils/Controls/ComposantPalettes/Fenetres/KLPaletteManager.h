#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class KLExpandablePaletteController;
class KLMultiPalettesController;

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

    // --- What a block asks -------------------------------------------------------------
    // The palette of that stored row identifier; null for one not served.
    virtual KLExpandablePaletteController *createPaletteWithTag(qint64 codeID)
    {
        Q_UNUSED(codeID);
        return nullptr;
    }
    // The width the window grants the block: 0 allows no added column.
    virtual double maxWidthforMultiPalette(KLMultiPalettesController *block) const
    {
        Q_UNUSED(block);
        return 0;
    }
    // Columns were added to the block: the window may widen itself.
    virtual void didAddColonnesInMultiPalette(KLMultiPalettesController *block) { Q_UNUSED(block); }
    // The stored row identifiers of the owner's palettes stay below this
    // limit; none: no limit.
    virtual std::optional<qint64> paletteCodeLimit() const { return std::nullopt; }
};
