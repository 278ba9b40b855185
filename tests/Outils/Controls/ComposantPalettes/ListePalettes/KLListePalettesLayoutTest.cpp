/*
 * Checks the layout arithmetic on plain values, without any widget. Small builders make the
 * pieces; the height pass turns them and a visible height into new unfolded heights and a column
 * height, while stacking turns heights into spans with the drop zone below. The other tests cover
 * the start of an animation, live resizes, the scroll position and rounding. The expected results
 * are whole numbers, so doubles are compared exactly.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesLayout.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace
{

using KLListePalettesLayout::HeightPass;
using KLListePalettesLayout::Piece;
using KLListePalettesLayout::Span;

Piece flexible(double height, double minimum)
{
    return Piece::palette(height, minimum);
}

Piece kept(double height, double minimum)
{
    Piece piece = Piece::palette(height, minimum);
    piece.didExpandCollapse = true;
    return piece;
}

// Not resizable, so its height is taken off the visible height before the flexible palettes share
// the rest.
Piece fixedHeight(double height)
{
    return Piece::palette(height, 10, false);
}

// Folded, it fills only its title band of 19, while expandedHeight still holds the height it
// unfolds to. The pass must leave that height alone, hence the 200 in the expected lists.
Piece folded(double height = 200, double minimum = 50)
{
    return Piece::palette(height, minimum, true, false, 19);
}

Piece splitter()
{
    return Piece::splitter(9);
}

// Skips splitters but includes folded palettes, so an expected list has one number per palette,
// not one per piece.
QList<double> unfoldedHeights(const HeightPass &pass)
{
    QList<double> heights;
    for (const Piece &piece : pass.pieces) {
        if (piece.kind == Piece::Kind::Palette)
            heights.append(piece.expandedHeight);
    }
    return heights;
}

struct PassCase {
    const char *name;
    QList<Piece> pieces;
    double visible;
    bool solo;
    // Equals the visible height as long as the minimums fit. Otherwise it is the sum of minimums,
    // title bands and splitters: 150 + 9 + 150 = 309 for a visible height of 250, and 50 + 9 + 50
    // = 109 when nothing is visible.
    double columnHeight;
    // The unfolded heights of the palettes, in order, after the pass.
    QList<double> heights;
};

TEST(KLListePalettesLayoutTest, HeightPassSharesTheVisibleHeight)
{
    // The rounding case leaves 19 - 9 = 10 points for heights of 1 and 3: 2.5 and 7.5, which
    // become 2 and 8. With a kept palette of 100 in 518, two splitters leave 500, and the other
    // 400 are shared 1 to 2 as 133 and 267.
    const PassCase cases[] = {
        { "an empty column is as tall as the visible area", {}, 300, false, 300, {} },
        { "palettes needing more than the visible height take their minimum and the column scrolls",
            { flexible(200, 150), splitter(), flexible(200, 150) }, 250, false, 309, { 150, 150 } },
        { "a single flexible palette takes what the others leave",
            { fixedHeight(80), folded(), flexible(100, 50) }, 400, false, 400, { 80, 200, 301 } },
        { "flexible palettes share the room in proportion to their heights",
            { flexible(100, 50), splitter(), flexible(300, 50) }, 809, false, 809, { 200, 600 } },
        { "heights are taken to the nearest whole point, halves to the even one",
            { flexible(1, 0), splitter(), flexible(3, 0) }, 19, false, 19, { 2, 8 } },
        { "the palette just unfolded keeps its height and the others share the rest",
            { kept(100, 50), splitter(), flexible(100, 50), splitter(), flexible(200, 50) }, 518, false, 518,
            { 100, 133, 267 } },
        { "the palette just unfolded fills the column when it is the only flexible one",
            { fixedHeight(50), kept(100, 50) }, 300, false, 300, { 50, 250 } },
        { "a palette below its minimum takes it from the others, down to the last point",
            { flexible(300, 50), splitter(), flexible(20, 100) }, 409, false, 409, { 301, 100 } },
        { "a palette that gave points is scaled from its reduced height at its turn",
            { flexible(1, 100), splitter(), flexible(100, 95) }, 209, false, 209, { 100, 188 } },
        { "a deficit no other palette can pay is left unpaid",
            { flexible(10, 100), splitter(), flexible(100, 100) }, 309, false, 309, { 100, 273 } },
        { "palettes of no height at all share the room equally",
            { flexible(0, 20), splitter(), flexible(0, 20) }, 209, false, 209, { 100, 100 } },
        { "beside a kept palette, palettes of no height share what it leaves",
            { kept(100, 50), splitter(), flexible(0, 20) }, 309, false, 309, { 100, 200 } },
        { "in solo mode the unfolded palette fills the column less the folded title bands",
            { folded(), folded(), flexible(100, 50) }, 400, true, 400, { 200, 200, 362 } },
        { "in solo mode a palette that is not resizable keeps its height", { folded(), fixedHeight(80) }, 400,
            true, 400, { 200, 80 } },
        { "a height that is no number counts as the minimum",
            { flexible(std::nan(""), 50), splitter(), flexible(150, 50) }, 209, false, 209, { 50, 150 } },
        { "a column with no visible height keeps every height",
            { flexible(200, 50), splitter(), flexible(120, 50) }, 0, false, 109, { 200, 120 } },
    };
    // How a palette gives points, with heights 1 and 100 in 209: there are 200 points for 101 of
    // height. The first is raised to its minimum of 100; the second can give only 5 before
    // reaching its own minimum of 95, and 95 * 200 / 101 rounds to 188.
    for (const PassCase &c : cases) {
        SCOPED_TRACE(c.name);
        const HeightPass pass = KLListePalettesLayout::heightPass(c.pieces, c.visible, c.solo);
        // The column height does not follow the heights when a deficit is unpaid: 100 + 9 + 273 is
        // more than 309, yet 309 is expected.
        EXPECT_EQ(pass.columnHeight, c.columnHeight);
        // Heights that add up to zero offer no ratio to share by, so equal parts are expected. A
        // NaN has to be replaced before summing, as it would spread through the total to the other
        // palettes.
        EXPECT_EQ(unfoldedHeights(pass), c.heights);
    }
}

TEST(KLListePalettesLayoutTest, OnlyTheFirstMarkedPaletteIsKeptAndItsMarkCleared)
{
    const HeightPass pass = KLListePalettesLayout::heightPass(
        { kept(100, 50), splitter(), kept(100, 50), splitter(), flexible(100, 50) }, 418, false);
    EXPECT_FALSE(pass.pieces.at(0).didExpandCollapse);
    // This mark survives the pass, so the caller must not assume that one pass clears them all.
    EXPECT_TRUE(pass.pieces.at(2).didExpandCollapse);
    // The second marked palette shares like any other: 300 for 200 of heights.
    EXPECT_EQ(unfoldedHeights(pass), (QList<double> { 100, 150, 150 }));
}

TEST(KLListePalettesLayoutTest, StackPutsPiecesEdgeToEdgeAndTheDropZoneBelow)
{
    const QList<Piece> pieces = { flexible(100, 50), splitter(), folded(), flexible(50, 20) };
    const KLListePalettesLayout::Stack stack = KLListePalettesLayout::stack(pieces, 300);
    // A folded piece counts with its 19, not its unfolded 200: 100 + 9 + 19 + 50 = 178, which
    // leaves 300 - 178 = 122 for the drop zone.
    EXPECT_EQ(stack.pieces, (QList<Span> { { 0, 100 }, { 100, 9 }, { 109, 19 }, { 128, 50 } }));
    EXPECT_EQ(stack.dropZone, (Span { 178, 122 }));

    // An empty column is all drop zone; a full one leaves it no height.
    EXPECT_EQ(KLListePalettesLayout::stack({}, 250).dropZone, (Span { 0, 250 }));
    // The pieces end at 178, below the visible 150; the drop zone still starts there, and its
    // height stops at 0 instead of becoming -28.
    EXPECT_EQ(KLListePalettesLayout::stack(pieces, 150).dropZone, (Span { 178, 0 }));
}

TEST(KLListePalettesLayoutTest, AnimatedLayoutsStartFromTheCurrentHeightsInWholePoints)
{
    Piece first = flexible(300, 50);
    // Set apart from the unfolded height of 300, to show that the starting positions are built
    // from the current height.
    first.height = 120.7;
    Piece second = flexible(300, 50);
    second.height = 80.2;
    const KLListePalettesLayout::Stack stack
        = KLListePalettesLayout::stackAtCurrentHeights({ first, splitter(), second }, 400);
    // Fractions are cut off here, not rounded as in the height pass: 120.7 gives 120, where
    // rounding would give 121.
    EXPECT_EQ(stack.pieces, (QList<Span> { { 0, 120 }, { 120, 9 }, { 129, 80 } }));
    EXPECT_EQ(stack.dropZone, (Span { 209, 191 }));
}

TEST(KLListePalettesLayoutTest, LiveResizeMovesOnlyTheDropZone)
{
    EXPECT_EQ(KLListePalettesLayout::liveDropZone(240, true, 500), (Span { 240, 260 }));
    // With the flag false, the 240 is ignored and the drop zone takes the whole height.
    EXPECT_EQ(KLListePalettesLayout::liveDropZone(240, false, 500), (Span { 0, 500 }));
    EXPECT_EQ(KLListePalettesLayout::liveDropZone(240, true, 200), (Span { 240, 0 }));
}

TEST(KLListePalettesLayoutTest, ScrollPositionStaysDuringLiveResizeUnlessTakenToTheTop)
{
    struct Case {
        bool resizing;
        int remembered;
        int proposed;
        int position;
        int rememberedAfter;
    };
    // The last row shows that 0 also holds during a resize: once the position has gone back to the
    // top, a proposal of 60 is refused until the resize is over.
    const Case cases[] = {
        { false, 0, 120, 120, 120 }, // outside a resize the proposal is taken and remembered
        { true, 120, 40, 120, 120 }, // during one the remembered position holds
        { true, 120, 0, 0, 0 }, // back at the top: forgotten
        { true, 0, 60, 0, 0 },
    };
    for (const Case &c : cases) {
        const KLListePalettesLayout::ScrollChoice choice
            = KLListePalettesLayout::adjustScroll(c.resizing, c.remembered, c.proposed);
        EXPECT_EQ(choice.position, c.position) << c.resizing << ' ' << c.proposed;
        EXPECT_EQ(choice.remembered, c.rememberedAfter) << c.resizing << ' ' << c.proposed;
    }
}

TEST(KLListePalettesLayoutTest, RoundsHalvesToTheEvenNeighbour)
{
    // Ordinary rounding would take 0.5 to 1 and 2.5 to 3. A result of -0.0 for -0.5 also passes,
    // since it compares equal to 0.
    const std::pair<double, double> cases[]
        = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { 2.4999, 2 }, { 2.5001, 3 }, { -0.5, 0 }, { -1.5, -2 } };
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(KLListePalettesLayout::roundHalfEven(value), rounded) << value;
}

} // namespace
