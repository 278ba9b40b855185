#pragma once

#include <QList>
#include <QString>

class KLExpandablePaletteController;

// What a palette asks of the column that holds it: the column inserts
// dropped palettes, removes and lays out its palettes, and lists them.
class KLPaletteColumn
{
public:
    virtual ~KLPaletteColumn() = default;

    // Inserts the named palette before the current drop destination, or at
    // the end without one; false when the name is refused (a palette dropped
    // on itself, a name no window serves): nothing changes then.
    virtual bool ajoutPaletteWithName(const QString &name) = 0;
    // The palette before which a drop inserts; null for the end.
    virtual void setCurrentDropDestination(KLExpandablePaletteController *palette) = 0;
    // Takes the palette out of the column (with its removal animation).
    virtual void removePalette(KLExpandablePaletteController *palette) = 0;
    // The palette was folded or unfolded: the column lays out again.
    virtual void redrawAfterBoxDidExpand(KLExpandablePaletteController *palette) = 0;
    // A palette's height changed: the column lays out again, and stores the
    // heights when told to.
    virtual void redrawAfterBoxDidResize(bool save) = 0;
    // The column's palettes, top first.
    virtual QList<KLExpandablePaletteController *> arrPalettesController() const = 0;
};
