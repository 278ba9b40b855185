#pragma once

#include <QList>

// What the column of palettes decides without drawing: the heights of its
// palettes and where each piece of the stack stands. A column is a list of
// pieces from top to bottom (palettes and the splitters between them); the
// drop zone below the last piece is not one of them. Coordinates run from
// the top of the column downwards.
namespace KLListePalettesLayout
{

struct Piece {
    enum class Kind { Palette, Splitter };
    Kind kind = Kind::Palette;
    // Palette fields.
    bool expanded = true;
    bool resizable = false;
    double expandedHeight = 0;
    double collapsedHeight = 0;
    double minHeight = 0;
    // Set on a palette the user has just unfolded: it keeps its height once.
    bool didExpandCollapse = false;
    // The height a splitter has, or a palette's current frame height.
    double height = 0;

    bool isFlexible() const { return kind == Kind::Palette && expanded && resizable; }
    // The height the palette takes in the stack: unfolded or folded.
    double stackedHeight() const;

    static Piece palette(double expandedHeight, double minHeight, bool resizable = true, bool expanded = true,
        double collapsedHeight = 19);
    static Piece splitter(double height = 9);
};

struct HeightPass {
    // The height of the column's stack: the visible height, or more when the
    // palettes need more (the column then scrolls).
    double columnHeight = 0;
    // The pieces with their new unfolded heights and cleared marks.
    QList<Piece> pieces;
};

// Shares the visible height among the resizable unfolded palettes; see the
// comments in the source for the rules. `soloMode` gives the last unfolded
// palette all the height the folded title bands leave.
HeightPass heightPass(QList<Piece> pieces, double visibleHeight, bool soloMode);

struct Span {
    double y = 0;
    double height = 0;
    bool operator==(const Span &other) const { return y == other.y && height == other.height; }
};

struct Stack {
    QList<Span> pieces;
    // The drop zone fills the column below the last piece.
    Span dropZone;
};

// Stacks the pieces without gaps from the top: a palette at its unfolded or
// folded height, a splitter at its own height.
Stack stack(const QList<Piece> &pieces, double columnHeight);
// Stacks the pieces at their current frame heights, in whole points: the
// starting point of an animated layout.
Stack stackAtCurrentHeights(const QList<Piece> &pieces, double columnHeight);
// During a live resize nothing moves but the drop zone, which spans from the
// bottom of the last palette (0 without one) to the new height.
Span liveDropZone(double lastPaletteBottom, bool hasPalettes, double columnHeight);

// The scroll position during a live resize: outside one, the proposed
// position is taken and remembered; during one, the remembered position is
// kept unless the column is taken back to the top, which forgets it.
struct ScrollChoice {
    int position = 0;
    int remembered = 0;
};
ScrollChoice adjustScroll(bool resizing, int remembered, int proposed);

// The nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

} // namespace KLListePalettesLayout
