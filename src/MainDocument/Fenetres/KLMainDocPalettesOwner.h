#pragma once

class KLMultiPalettesController;
class MyDocument;

// What the palette manager of a document's main window asks of the window
// that owns it: the document its palettes read, how wide a block of palette
// columns may grow, and to be told when a block gained columns. The
// defaults grant nothing and do nothing.
class KLMainDocPalettesOwner
{
public:
    virtual ~KLMainDocPalettesOwner() = default;

    // The document whose family file the palettes show; null without one.
    virtual MyDocument *document() const { return nullptr; }
    // The widest the block's side may become while the middle of the window
    // keeps its room, in points; 0 allows no added column.
    virtual float maxWidthForMultiPalette(KLMultiPalettesController *block) const
    {
        (void)block;
        return 0;
    }
    // Columns were added to the block: its side may widen to hold them.
    virtual void didAddColonnesInMultiPalette(KLMultiPalettesController *block) { (void)block; }
};
