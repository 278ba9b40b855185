#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class KLMultiPalettesController;

// What the side panels of the main window ask of the window's palette
// manager: block 0 is the left block of palette columns, block 1 the right
// one.
class KLSidePanelsPalettes
{
public:
    virtual ~KLSidePanelsPalettes() = default;

    // True when the block at that index exists and is visible; false for an
    // index out of range.
    virtual bool isMultiPaletteVisibleAtIndex(int index) const = 0;
    // The minimum width of the block at that place of multiPalettesArr().
    virtual double largeurMiniforMultiAtIndex(int index) const = 0;
    // Marks the block visible or not; an index out of range is ignored.
    virtual void makeMultiPaletteVisible(bool visible, int index) = 0;
    // The block's side was shown again: its unfolded palettes reload keeping
    // their criteria; an index out of range is ignored.
    virtual void reloadMultiPaletteAtIndex(int index) = 0;
    // Shows the palette (a palette key) and answers the block that now holds
    // it: its stored block when it is in use, else the given one.
    virtual qint64 showPaletteWithName(const QString &name, qint64 bloc) = 0;
    // Every block reads its stored state again (column widths, visibility,
    // solo mode).
    virtual void loadMultiPalettes() = 0;
    // Reads the stored palette rows and rebuilds the arrangement.
    virtual void initialStateLoading() = 0;
    virtual void affichePalettesAndLoadContent(bool loadContent, bool saveState, bool withAnimation) = 0;
    // Stores the blocks' states and/or the palettes' rows.
    virtual void saveStateListes(bool listes, bool palettes) = 0;
    // The blocks that exist, left block first.
    virtual QList<KLMultiPalettesController *> multiPalettesArr() const = 0;
};
