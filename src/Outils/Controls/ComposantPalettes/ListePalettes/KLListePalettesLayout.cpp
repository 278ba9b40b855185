#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesLayout.h"

#include <algorithm>
#include <cmath>

namespace KLListePalettesLayout
{

namespace
{

// How many rounds a missing height is collected over before giving up.
constexpr int kMaxDeficitPasses = 1001;

// Takes up to `deficit` points, one per palette and round, from the flexible
// palettes other than `receiver` that stay at or above their minimum; stops
// when a round collects nothing. What cannot be collected is not paid.
void collectDeficit(QList<Piece> &pieces, const QList<int> &flexible, int receiver, double deficit)
{
    int passes = 0;
    bool collected = true;
    do {
        collected = false;
        for (int index : flexible) {
            if (deficit <= 0)
                break;
            Piece &giver = pieces[index];
            if (index == receiver || giver.expandedHeight - 1 < giver.minHeight)
                continue;
            giver.expandedHeight -= 1;
            deficit -= 1;
            collected = true;
        }
        ++passes;
    } while (deficit > 1 && collected && passes < kMaxDeficitPasses);
}

} // namespace

double Piece::stackedHeight() const
{
    if (kind == Kind::Splitter)
        return height;
    return expanded ? expandedHeight : collapsedHeight;
}

Piece Piece::palette(
    double expandedHeight, double minHeight, bool resizable, bool expanded, double collapsedHeight)
{
    Piece piece;
    piece.kind = Kind::Palette;
    piece.expandedHeight = expandedHeight;
    piece.minHeight = minHeight;
    piece.resizable = resizable;
    piece.expanded = expanded;
    piece.collapsedHeight = collapsedHeight;
    piece.height = expanded ? expandedHeight : collapsedHeight;
    return piece;
}

Piece Piece::splitter(double height)
{
    Piece piece;
    piece.kind = Kind::Splitter;
    piece.height = height;
    return piece;
}

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest < 0.5)
        return floor;
    if (rest > 0.5)
        return floor + 1;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

HeightPass heightPass(QList<Piece> pieces, double visibleHeight, bool soloMode)
{
    // A height that is no number counts as the palette's minimum.
    for (Piece &piece : pieces) {
        if (piece.kind == Piece::Kind::Palette && !std::isfinite(piece.expandedHeight))
            piece.expandedHeight = piece.minHeight;
    }
    // Resizable unfolded palettes are flexible and count at their minimum;
    // everything else counts at the height it shows.
    double needed = 0;
    double flexibleSum = 0;
    double fixed = 0;
    QList<int> flexible;
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces.at(i);
        if (piece.isFlexible()) {
            needed += piece.minHeight;
            flexibleSum += piece.expandedHeight;
            flexible.append(i);
        } else {
            needed += piece.stackedHeight();
            fixed += piece.stackedHeight();
        }
    }

    HeightPass result;
    // A column that shows nothing (not laid out yet, or hidden) keeps every
    // palette's height: fitting them to no room would lose what the user set.
    if (visibleHeight <= 0) {
        result.columnHeight = needed;
        result.pieces = pieces;
        return result;
    }

    if (needed >= visibleHeight) {
        // Not enough room: every flexible palette shrinks to its minimum and
        // the column grows so that it scrolls.
        result.columnHeight = needed;
        for (int index : flexible)
            pieces[index].expandedHeight = pieces.at(index).minHeight;
        result.pieces = pieces;
        return result;
    }

    result.columnHeight = visibleHeight;
    if (soloMode) {
        // The last unfolded palette takes what the folded title bands leave.
        int last = -1;
        double folded = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            const Piece &piece = pieces.at(i);
            if (piece.kind != Piece::Kind::Palette)
                continue;
            if (piece.expanded)
                last = i;
            else
                folded += piece.collapsedHeight;
        }
        if (last >= 0 && pieces.at(last).resizable)
            pieces[last].expandedHeight = std::trunc(visibleHeight - folded);
        result.pieces = pieces;
        return result;
    }

    if (pieces.isEmpty() || flexible.isEmpty()) {
        result.pieces = pieces;
        return result;
    }

    // The palette the user has just unfolded keeps its height; the others
    // share the rest in proportion to their heights.
    double available = visibleHeight - fixed;
    int kept = -1;
    for (int index : flexible) {
        if (pieces.at(index).didExpandCollapse) {
            kept = index;
            pieces[index].didExpandCollapse = false;
            available -= pieces.at(index).expandedHeight;
            flexibleSum -= pieces.at(index).expandedHeight;
            break;
        }
    }
    const int sharers = flexible.size() - (kept >= 0 ? 1 : 0);
    // Palettes of no height at all share the room equally instead.
    const bool equalShares = flexibleSum <= 0;
    const double ratio = equalShares ? 0 : available / flexibleSum;

    for (int index : flexible) {
        Piece &piece = pieces[index];
        if (index == kept) {
            if (flexible.size() == 1)
                piece.expandedHeight = std::trunc(piece.expandedHeight + available);
            continue;
        }
        double height = roundHalfEven(equalShares ? available / sharers : piece.expandedHeight * ratio);
        if (height < piece.minHeight) {
            const double deficit = piece.minHeight - height;
            height = piece.minHeight;
            collectDeficit(pieces, flexible, index, deficit);
        }
        piece.expandedHeight = height;
    }
    result.pieces = pieces;
    return result;
}

Stack stack(const QList<Piece> &pieces, double columnHeight)
{
    Stack result;
    double y = 0;
    for (const Piece &piece : pieces) {
        const double height = piece.stackedHeight();
        result.pieces.append(Span { y, height });
        y += height;
    }
    result.dropZone = Span { y, std::max(0.0, columnHeight - y) };
    return result;
}

Stack stackAtCurrentHeights(const QList<Piece> &pieces, double columnHeight)
{
    Stack result;
    double y = 0;
    for (const Piece &piece : pieces) {
        const double height = std::trunc(piece.height);
        result.pieces.append(Span { y, height });
        y += height;
    }
    result.dropZone = Span { y, std::max(0.0, columnHeight - y) };
    return result;
}

Span liveDropZone(double lastPaletteBottom, bool hasPalettes, double columnHeight)
{
    const double y = hasPalettes ? lastPaletteBottom : 0;
    return Span { y, std::max(0.0, columnHeight - y) };
}

ScrollChoice adjustScroll(bool resizing, int remembered, int proposed)
{
    if (!resizing)
        return ScrollChoice { proposed, proposed };
    if (proposed == 0)
        return ScrollChoice { 0, 0 };
    return ScrollChoice { remembered, remembered };
}

} // namespace KLListePalettesLayout
