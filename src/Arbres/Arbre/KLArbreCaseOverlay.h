#pragma once

class KLArbre;

// The input overlay laid over a tree's working area, as the tree sees it:
// the windows layer turns the mouse and the keys over the canvas into calls
// of the tree's selection, zoom and tree, and draws the page grid and the
// rubber band above them.
class KLArbreCaseOverlay
{
public:
    virtual ~KLArbreCaseOverlay() = default;

    // The tree whose input it takes (nullptr before it is installed and
    // after invalidate).
    virtual KLArbre *arbre() const = 0;
    virtual void setNeedsDisplay() = 0;
    // Drops the tree and whatever it held of it; it takes no input after.
    virtual void invalidate() = 0;
};
