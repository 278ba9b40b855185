#pragma once

#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesLayout.h"

#include <QList>
#include <QRectF>

#include <optional>

// The rules of a column of palettes that its controller applies: where the
// splitters stand, what a splitter drag does to the heights, where a dropped
// palette goes, which palettes fold in solo mode, the heights that keep each
// palette's distance to the column's bottom, and the path of the snapshot of
// a removed palette. Coordinates run from the top downwards.
namespace KLListePalettesRules
{

using Piece = KLListePalettesLayout::Piece;
using Span = KLListePalettesLayout::Span;

// The height of a splitter between two palettes.
constexpr double kSplitterHeight = 9;

// For each palette of a column, from the top: whether a splitter follows it.
// One does below each resizable unfolded palette that has another resizable
// unfolded palette somewhere below it, and nowhere else.
QList<bool> splittersAfter(const QList<Piece> &palettes);
// The palettes with their splitters, in the column's order.
QList<Piece> withSplitters(const QList<Piece> &palettes, double splitterHeight = kSplitterHeight);

// One step of a splitter drag: the new frames of the column's pieces and
// the unfolded heights of the palette above the splitter (A) and of the
// first resizable unfolded palette below it (B). The two heights keep their
// sum; the pieces between follow A's bottom edge; an upward drag stops at
// A's minimum, a downward one at B's.
struct SplitterDrag {
    QList<Span> frames;
    int upper = -1;
    int lower = -1;
    double upperHeight = 0;
    double lowerHeight = 0;
};
// `pieces` and `frames` describe the column without its drop zone;
// `splitterBottomAtPress` is the splitter's bottom edge when the drag began
// and `offset` the whole points the pointer moved since, positive upwards.
// Nothing for a splitter at either end of the column or with no resizable
// unfolded palette below it: splitters only ever stand between two.
std::optional<SplitterDrag> dragSplitter(const QList<Piece> &pieces, const QList<Span> &frames, int splitter,
    int splitterBottomAtPress, int offset);
// The bottom edge of a splitter when a drag begins, in whole points.
int splitterBottomAtPress(const Span &splitterFrame);

// Moves the dropped palette into `target` before `destination` (at the end
// when there is none or it is not in `target`), taking it out of the column
// `source` that holds it now (which may be `target` itself, or none).
// A palette dropped on itself changes nothing: the answer is then false.
template <typename T>
bool dropPalette(QList<T> &target, QList<T> *source, const T &dropped, const std::optional<T> &destination)
{
    if (destination && *destination == dropped)
        return false;
    if (source)
        source->removeAll(dropped);
    qsizetype at = destination ? target.indexOf(*destination) : -1;
    if (at < 0)
        at = target.size();
    target.insert(at, dropped);
    return true;
}

// Solo mode keeps one palette unfolded: the first unfolded one stays, the
// later unfolded ones fold; a column with none unfolds its first palette.
struct SoloFold {
    QList<int> fold;
    int unfold = -1;
};
SoloFold soloFold(const QList<bool> &expanded);

// When a live resize begins: for each palette, the distance from its bottom
// edge to the bottom of the column.
QList<float> offsetsToBottom(double columnHeight, const QList<Span> &frames);
// The unfolded heights that keep those distances in a column now
// `visibleHeight` tall, each at least the palette's minimum, in whole
// points; nothing when the number of palettes has changed meanwhile.
std::optional<QList<double>> heightsKeepingOffsets(double visibleHeight, const QList<double> &tops,
    const QList<float> &offsets, const QList<double> &minHeights);

// The three frames of the snapshot of a removed palette, in the window's
// content coordinates: the palette's own frame, halfway, and a 20-point
// square centred on the top edge of the control from which palettes are
// added again, or on the content's lower left corner without one.
QList<QRectF> removalPath(
    const QRectF &palette, const std::optional<QRectF> &destination, double contentHeight);

} // namespace KLListePalettesRules
