#pragma once

class QWidget;

// What a column of palettes asks of the block that holds it.
class KLPaletteBlock
{
public:
    virtual ~KLPaletteBlock() = default;

    // Solo mode: at most one palette of a column is unfolded.
    virtual bool modeSolo() const = 0;
    // The control from which removed palettes are added again; the snapshot
    // of a removed palette flies to it. Null when there is none.
    virtual QWidget *viewCollapsePaletteDestination() const = 0;
};
