/*
 * Works out, from plain values and without touching a widget, where splitters go in a column of
 * palettes, how a splitter drag reshapes it, which palettes fold in solo mode, which heights a
 * resize gives and which way a removed palette's snapshot flies. The functions share no state, so
 * two results must be carried by the caller: the splitter's bottom at the press goes into the drag
 * calculation, and offsets taken before a resize go into the heights after it. Impossible input
 * yields an empty optional instead of a partial result.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesRules.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace KLListePalettesRules
{

QList<bool> splittersAfter(const QList<Piece> &palettes)
{
    QList<bool> after(palettes.size(), false);
    bool flexibleBelow = false;
    // Scanning from the bottom tells each palette whether a flexible one lies below it. Flexible,
    // folded, flexible gives true, false, false: the bar sits directly under the first palette.
    for (qsizetype i = palettes.size() - 1; i >= 0; --i) {
        const bool flexible = palettes.at(i).isFlexible();
        after[i] = flexible && flexibleBelow;
        flexibleBelow = flexibleBelow || flexible;
    }
    return after;
}

QList<Piece> withSplitters(const QList<Piece> &palettes, double splitterHeight)
{
    const QList<bool> after = splittersAfter(palettes);
    QList<Piece> pieces;
    for (qsizetype i = 0; i < palettes.size(); ++i) {
        pieces.append(palettes.at(i));
        if (after.at(i))
            pieces.append(Piece::splitter(splitterHeight));
    }
    return pieces;
}

int splitterBottomAtPress(const Span &splitterFrame)
{
    return static_cast<int>(std::trunc(splitterFrame.y + splitterFrame.height));
}

std::optional<SplitterDrag> dragSplitter(const QList<Piece> &pieces, const QList<Span> &frames, int splitter,
    int splitterBottomAtPress, int offset)
{
    // The bounds are tested before the kind, so at() is never reached with a bad index.
    if (pieces.size() != frames.size() || splitter <= 0 || splitter >= pieces.size() - 1
        || pieces.at(splitter).kind != Piece::Kind::Splitter) {
        qWarning("Le splitter est à une extrémité de la liste");
        return std::nullopt;
    }
    const int upper = splitter - 1;
    if (pieces.at(upper).kind != Piece::Kind::Palette)
        return std::nullopt;

    // The first resizable unfolded palette below; the palettes passed on the
    // way (folded or fixed) add their heights to `between`.
    int lower = -1;
    double between = 0;
    for (int i = splitter + 1; i < pieces.size(); ++i) {
        const Piece &piece = pieces.at(i);
        if (piece.kind == Piece::Kind::Splitter)
            continue;
        if (piece.isFlexible()) {
            lower = i;
            break;
        }
        between = std::trunc(between + frames.at(i).height);
    }
    if (lower < 0)
        return std::nullopt;

    const double bar = frames.at(splitter).height;
    Span a = frames.at(upper);
    Span b = frames.at(lower);
    // A positive offset moves the bar up. The offset counts from the press, not from the previous
    // move. With the upper palette at 0, a bar of 9, a press bottom of 109 and offset 20, the
    // upper height becomes 80; a lower palette at 109, 200 high, moves to 89 and grows to 220, its
    // bottom staying at 309.
    if (offset > 0) {
        a.height = std::max(splitterBottomAtPress - bar - offset - a.y, pieces.at(upper).minHeight);
        const double delta = (b.y - between - bar) - (a.y + a.height);
        b.y -= delta;
        b.height += delta;
    } else {
        // Downwards the lower palette's minimum is the limit, so its height is settled first and
        // the upper palette takes what is freed.
        const double height
            = std::max(b.y + b.height - between - splitterBottomAtPress + offset, pieces.at(lower).minHeight);
        const double delta = b.height - height;
        b.height = height;
        b.y += delta;
        a.height = b.y - between - bar - a.y;
    }

    SplitterDrag drag;
    drag.frames = frames;
    drag.upper = upper;
    drag.lower = lower;
    drag.frames[upper] = a;
    drag.upperHeight = std::trunc(a.height);
    double y = std::trunc(a.y + a.height);
    // The bar and the palettes passed over keep their heights and are restacked under the upper
    // palette.
    for (int i = splitter; i < lower; ++i) {
        drag.frames[i].y = y;
        y = std::trunc(y + drag.frames.at(i).height);
    }
    drag.frames[lower] = b;
    drag.lowerHeight = std::trunc(b.height);
    return drag;
}

SoloFold soloFold(const QList<bool> &expanded)
{
    SoloFold result;
    const qsizetype first = expanded.indexOf(true);
    if (first < 0) {
        if (!expanded.isEmpty())
            result.unfold = 0;
        return result;
    }
    // The topmost unfolded palette wins: false, true, true folds only index 2.
    for (qsizetype i = first + 1; i < expanded.size(); ++i) {
        if (expanded.at(i))
            result.fold.append(static_cast<int>(i));
    }
    return result;
}

QList<float> offsetsToBottom(double columnHeight, const QList<Span> &frames)
{
    QList<float> offsets;
    for (const Span &frame : frames)
        offsets.append(static_cast<float>(columnHeight - (frame.y + frame.height)));
    return offsets;
}

std::optional<QList<double>> heightsKeepingOffsets(double visibleHeight, const QList<double> &tops,
    const QList<float> &offsets, const QList<double> &minHeights)
{
    if (offsets.size() != tops.size() || minHeights.size() != tops.size())
        return std::nullopt;
    QList<double> heights;
    // A top of 100 and an offset of 300 give 300 in a visible height of 700; when too little room
    // is left, the minimum wins and the offset is not kept.
    for (qsizetype i = 0; i < tops.size(); ++i)
        heights.append(std::trunc(std::max(minHeights.at(i), visibleHeight - tops.at(i) - offsets.at(i))));
    return heights;
}

QList<QRectF> removalPath(
    const QRectF &palette, const std::optional<QRectF> &destination, double contentHeight)
{
    // The target is centred on the middle of the destination's top edge, or on the content's left
    // edge at contentHeight without one.
    const QPointF centre = destination
        ? QPointF(destination->x() + destination->width() * 0.5, destination->y())
        : QPointF(0, contentHeight);
    const QRectF target(centre.x() - 10, centre.y() - 10, 20, 20);
    const QRectF halfway((palette.x() + target.x()) / 2, (palette.y() + target.y()) / 2,
        (palette.width() + target.width()) / 2, (palette.height() + target.height()) / 2);
    return { palette, halfway, target };
}

} // namespace KLListePalettesRules
