#pragma once

#include <QRect>

class QWidget;

// What a column of palettes needs of one of its palettes: its view and the
// heights and flags the column lays it out by. The palette's controller
// answers it.
class KLListePalettesPalette
{
public:
    virtual ~KLListePalettesPalette() = default;

    virtual QWidget *paletteView() const = 0;
    virtual bool expanded() const = 0;
    virtual bool resizable() const = 0;
    virtual double expandedHeight() const = 0;
    virtual void setExpandedHeight(double height) = 0;
    virtual double collapsedHeight() const = 0;
    virtual double minHeight() const = 0;
    // Set when the user has just unfolded the palette: the next layout keeps
    // its height and clears the mark.
    virtual bool didExpandCollapse() const = 0;
    virtual void setDidExpandCollapse(bool mark) = 0;
    // Places the palette's view in the column, animated or at once.
    virtual void changeFrame(const QRect &frame, bool animate) = 0;
};

// What a column needs of its owner: whether its block is in solo mode, and
// to be told when a live resize of the window begins.
class KLListePalettesOwner
{
public:
    virtual ~KLListePalettesOwner() = default;

    virtual bool modeSolo() const = 0;
    virtual void didBeginLiveResize() { }
};
