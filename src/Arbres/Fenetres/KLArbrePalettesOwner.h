#pragma once

class KLArbre;
class KLExpandablePaletteController;
class MyDocument;

// What the palette set of a tree window asks of the window that owns it:
// the family file, the tree kind and the tree the palettes work on, and to
// keep each of the six palettes as the set makes it.
class KLArbrePalettesOwner
{
public:
    virtual ~KLArbrePalettesOwner() = default;

    // The family file the tree was built from; null for a tree read from a
    // tree file, or once the family file is closed.
    virtual MyDocument *mainDocument() const = 0;
    // The tree kind (KLArbreInfo::typeArbre).
    virtual int typeArbre() const = 0;
    // The tree; null while it is not built yet.
    virtual KLArbre *arbre() const = 0;

    // The palettes, handed over by the set as it makes them (once each).
    virtual void setPaletteIndividus(KLExpandablePaletteController *palette) = 0;
    virtual void setPaletteResume(KLExpandablePaletteController *palette) = 0;
    virtual void setPaletteArbre(KLExpandablePaletteController *palette) = 0;
    virtual void setPaletteCases(KLExpandablePaletteController *palette) = 0;
    virtual void setPaletteImpression(KLExpandablePaletteController *palette) = 0;
    virtual void setPaletteVignette(KLExpandablePaletteController *palette) = 0;
};
