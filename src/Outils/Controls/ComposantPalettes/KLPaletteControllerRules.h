#pragma once

#include <QRect>
#include <QSize>

// What the controller of a palette decides without its window: how the
// palette grows around its content, which unfolded heights it takes, and
// whether it can be seen (palettes skip their reloads while they cannot).
namespace KLPaletteControllerRules
{

struct ContentFit {
    QSize paletteSize; // the palette, grown or shrunk by the content's excess
    int expandedHeight = 0; // its new unfolded height
    QRect boxFrame; // the box, as tall as the content
};

// The palette of that size, whose box has that frame, receiving content of
// that height.
ContentFit fitContent(const QSize &palette, const QRect &box, int contentHeight);

// An unfolded height is taken only by a resizable palette, and only when it
// is at least the palette's minimum.
bool acceptsExpandedHeight(bool resizable, int minHeight, int height);

// A palette can be seen while it is unfolded, stands in its column and its
// left edge lies within its window's width: a side panel pushed out of the
// window, on the left or on the right, hides its palettes.
bool isPaletteVisible(bool expanded, bool inItsColumn, int leftInWindow, int windowWidth);

} // namespace KLPaletteControllerRules
