/*
 * Checks the rules behind user actions on a palette column: where splitters stand, how a drag
 * moves height between two palettes, where a dropped palette lands, and which palettes solo mode
 * folds. It also covers the heights kept during a live resize and the path of a removed palette.
 * The rules work on plain lists, spans and rectangles, so no window is needed. Those that may have
 * nothing to do answer with an empty optional, false or -1, and the tests check these answers
 * beside the normal ones.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/KLListePalettesRules.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace
{

using KLListePalettesRules::Piece;
using KLListePalettesRules::Span;

Piece resizable(double height = 200, double minimum = 50)
{
    return Piece::palette(height, minimum);
}

Piece fixedHeight(double height = 80)
{
    return Piece::palette(height, 10, false);
}

Piece folded()
{
    return Piece::palette(200, 50, true, false, 19);
}

TEST(KLListePalettesRulesTest, SplittersStandOnlyBetweenResizableUnfoldedPalettes)
{
    struct Case {
        const char *name;
        QList<Piece> palettes;
        QList<bool> after;
    };
    // A splitter stands right below a resizable unfolded palette if another one follows anywhere
    // further down, so a folded or fixed palette in between does not prevent it. The last palette
    // therefore has none.
    const Case cases[] = {
        { "two resizable palettes", { resizable(), resizable() }, { true, false } },
        { "three resizable palettes", { resizable(), resizable(), resizable() }, { true, true, false } },
        { "a folded palette between", { resizable(), folded(), resizable() }, { true, false, false } },
        { "a fixed palette between", { resizable(), fixedHeight(), resizable() }, { true, false, false } },
        { "nothing resizable below", { resizable(), folded(), fixedHeight() }, { false, false, false } },
        { "a fixed palette above", { fixedHeight(), resizable() }, { false, false } },
        { "a single palette", { resizable() }, { false } },
        { "no palette", {}, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLListePalettesRules::splittersAfter(c.palettes), c.after) << c.name;

    // Three palettes give four pieces, because the splitter is inserted at index 1 and shifts the
    // folded palette to 2.
    const QList<Piece> pieces = KLListePalettesRules::withSplitters({ resizable(), folded(), resizable() });
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_EQ(pieces.at(1).kind, Piece::Kind::Splitter);
    EXPECT_EQ(pieces.at(1).height, 9);
}

// A above the splitter (200 high, at least 50), a folded palette, then B
// (172 high, at least 60); 372 points between them.
struct DragColumn {
    QList<Piece> pieces = { resizable(200, 50), Piece::splitter(9), folded(), resizable(172, 60) };
    // The spans touch and end at 228 + 172 = 400, the bottom edge that a drag must leave in place.
    QList<Span> frames = { { 0, 200 }, { 200, 9 }, { 209, 19 }, { 228, 172 } };
};

TEST(KLListePalettesRulesTest, SplitterDragKeepsTheSumAndStopsAtBothMinimums)
{
    struct Case {
        const char *name;
        // The sign is opposite to the y of the spans, which grows downwards: an offset of 30 moves
        // the splitter up and makes the upper palette 30 smaller.
        int offset; // positive upwards
        double upper;
        double lower;
    };
    const Case cases[] = {
        { "up", 30, 170, 202 },
        { "up beyond the upper minimum", 500, 50, 322 },
        { "down", -40, 240, 132 },
        { "down beyond the lower minimum", -500, 312, 60 },
        { "not moved", 0, 200, 172 },
    };
    const DragColumn column;
    // Taken once at the press, 200 + 9 = 209, and passed unchanged to each step of the drag.
    const int bottom = KLListePalettesRules::splitterBottomAtPress(column.frames.at(1));
    EXPECT_EQ(bottom, 209);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto drag
            = KLListePalettesRules::dragSplitter(column.pieces, column.frames, 1, bottom, c.offset);
        ASSERT_TRUE(drag.has_value());
        // Both are indices into the pieces. The search below the splitter passes over the folded
        // palette at 2 and finds the resizable one at 3.
        EXPECT_EQ(drag->upper, 0);
        EXPECT_EQ(drag->lower, 3);
        EXPECT_EQ(drag->upperHeight, c.upper);
        EXPECT_EQ(drag->lowerHeight, c.lower);
        // What one palette loses the other gains, even at a limit: dragged up by 500, the upper
        // one stops at 50 and the lower one gets 372 - 50 = 322.
        EXPECT_EQ(drag->upperHeight + drag->lowerHeight, 372);
        // The splitter and the folded palette follow the upper palette's
        // bottom edge, and the lower palette keeps its own bottom edge.
        const QList<Span> &f = drag->frames;
        EXPECT_EQ(f.at(0), (Span { 0, c.upper }));
        EXPECT_EQ(f.at(1), (Span { c.upper, 9 }));
        EXPECT_EQ(f.at(2), (Span { c.upper + 9, 19 }));
        EXPECT_EQ(f.at(3), (Span { c.upper + 28, c.lower }));
    }
}

TEST(KLListePalettesRulesTest, SplitterDragStartsFromThePressEveryStep)
{
    // Each step gives the offset from the press, not from the last step.
    const DragColumn column;
    const auto first = KLListePalettesRules::dragSplitter(column.pieces, column.frames, 1, 209, 30);
    ASSERT_TRUE(first);
    // The frames are those of the first step, with the upper palette at 170, but 209 is still the
    // press. The splitter's bottom goes to 209 + 10 = 219, so the upper palette ends at 219 - 9 =
    // 210; counting from the last step would give 180.
    const auto second = KLListePalettesRules::dragSplitter(column.pieces, first->frames, 1, 209, -10);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->upperHeight, 210);
    EXPECT_EQ(second->lowerHeight, 162);
}

TEST(KLListePalettesRulesTest, SplitterAtAnEndOfTheColumnMovesNothing)
{
    const QList<Piece> pieces = { Piece::splitter(9), resizable(), Piece::splitter(9) };
    const QList<Span> frames = { { 0, 9 }, { 9, 200 }, { 209, 9 } };
    // The first splitter has no palette above it and the last none below, so neither has a pair to
    // share height between.
    EXPECT_FALSE(KLListePalettesRules::dragSplitter(pieces, frames, 0, 9, 10));
    EXPECT_FALSE(KLListePalettesRules::dragSplitter(pieces, frames, 2, 218, 10));
    // A palette is no splitter; nor is a splitter with nothing resizable below.
    const DragColumn column;
    EXPECT_FALSE(KLListePalettesRules::dragSplitter(column.pieces, column.frames, 2, 209, 10));
    const QList<Piece> noLower = { resizable(), Piece::splitter(9), folded() };
    EXPECT_FALSE(
        KLListePalettesRules::dragSplitter(noLower, { { 0, 200 }, { 200, 9 }, { 209, 19 } }, 1, 209, 5));
}

TEST(KLListePalettesRulesTest, DroppedPaletteGoesBeforeItsDestinationOrAtTheEnd)
{
    using Names = QStringList;
    struct Case {
        const char *name;
        Names target;
        // When true, source is unused, as one list is both origin and destination.
        bool fromTarget; // the palette comes from the target column itself
        Names source;
        QString dropped;
        // No value stands for the drop zone; a name that is not in the column also puts the
        // palette at the end.
        std::optional<QString> destination;
        bool accepted;
        Names targetAfter;
        Names sourceAfter;
    };
    // In its own column the palette must be taken out before its new place is looked up. Dropping
    // A before C in A, B, C first leaves B, C, where C is at 1, giving B, A, C; the old index 2
    // would put A last.
    const Case cases[] = {
        { "before a palette of another column", { "A", "B" }, false, { "X", "Y" }, "X", QString("B"), true,
            { "A", "X", "B" }, { "Y" } },
        { "on the drop zone of another column", { "A", "B" }, false, { "X", "Y" }, "Y", std::nullopt, true,
            { "A", "B", "Y" }, { "X" } },
        { "on itself", { "A", "B", "C" }, true, {}, "B", QString("B"), false, { "A", "B", "C" }, {} },
        { "on its own column's drop zone", { "A", "B", "C" }, true, {}, "A", std::nullopt, true,
            { "B", "C", "A" }, {} },
        { "higher in its own column", { "A", "B", "C" }, true, {}, "C", QString("A"), true, { "C", "A", "B" },
            {} },
        { "lower in its own column", { "A", "B", "C" }, true, {}, "A", QString("C"), true, { "B", "A", "C" },
            {} },
        { "before a palette that is not in the column", { "A" }, false, { "X" }, "X", QString("Q"), true,
            { "A", "X" }, {} },
        { "a palette not in use yet", { "A" }, false, {}, "N", QString("A"), true, { "N", "A" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Names target = c.target;
        Names source = c.source;
        // Passes the address of target itself for a move within the column, so dropPalette must
        // cope with both arguments being the same list. A null pointer means that the palette
        // comes from no column.
        Names *from = c.fromTarget ? &target : (source.isEmpty() ? nullptr : &source);
        EXPECT_EQ(KLListePalettesRules::dropPalette(target, from, c.dropped, c.destination), c.accepted);
        EXPECT_EQ(target, c.targetAfter);
        if (!c.fromTarget) {
            EXPECT_EQ(source, c.sourceAfter);
        }
    }
}

TEST(KLListePalettesRulesTest, SoloModeKeepsTheFirstUnfoldedPalette)
{
    const auto fold = KLListePalettesRules::soloFold({ false, true, true, false, true });
    // Index 1 is the first unfolded palette and stays open, so only the later ones, 2 and 4, are
    // to be folded.
    EXPECT_EQ(fold.fold, (QList<int> { 2, 4 }));
    EXPECT_EQ(fold.unfold, -1);

    const auto none = KLListePalettesRules::soloFold({ false, false });
    EXPECT_TRUE(none.fold.isEmpty());
    // With everything folded, the first palette is to be unfolded, so that one stays open.
    EXPECT_EQ(none.unfold, 0);

    // Here -1 is needed because an empty column has no index 0 to unfold.
    EXPECT_EQ(KLListePalettesRules::soloFold({}).unfold, -1);
}

TEST(KLListePalettesRulesTest, LiveResizeKeepsEachPalettesDistanceToTheBottom)
{
    // A column 400 high: palettes of 100 and 200 from the top, 100 left below.
    const QList<float> offsets = KLListePalettesRules::offsetsToBottom(400, { { 0, 100 }, { 100, 200 } });
    // Measured from each palette's bottom edge: 400 - 100 = 300 and 400 - 300 = 100.
    EXPECT_EQ(offsets, (QList<float> { 300, 100 }));

    const auto taller = KLListePalettesRules::heightsKeepingOffsets(500.6, { 0, 100 }, offsets, { 50, 50 });
    ASSERT_TRUE(taller);
    // Each height is the column height less the offset and the palette's given top, with the
    // fraction cut off: 500.6 - 300 - 0 gives 200 and 500.6 - 100 - 100 gives 300. The second top
    // stays 100 as passed, whatever the first palette's new height is.
    EXPECT_EQ(*taller, (QList<double> { 200, 300 }));

    // Shrunk below what the offsets leave: the minimums hold.
    const auto shorter = KLListePalettesRules::heightsKeepingOffsets(320, { 0, 100 }, offsets, { 50, 60 });
    ASSERT_TRUE(shorter);
    // The first would get 320 - 300 = 20 and is held at 50; the second gets 320 - 100 - 100 = 120,
    // above its minimum of 60.
    EXPECT_EQ(*shorter, (QList<double> { 50, 120 }));

    // A palette added or removed since the resize began: nothing to keep.
    EXPECT_FALSE(KLListePalettesRules::heightsKeepingOffsets(500, { 0 }, offsets, { 50 }));
}

TEST(KLListePalettesRulesTest, RemovedPaletteFliesToTheTopEdgeOfTheAddControl)
{
    const QRectF palette(10, 50, 200, 100);
    const QList<QRectF> path = KLListePalettesRules::removalPath(palette, QRectF(100, 400, 40, 20), 600);
    ASSERT_EQ(path.size(), 3);
    EXPECT_EQ(path.at(0), palette);
    // Centred horizontally on the control, its centre on the control's top edge.
    EXPECT_EQ(path.at(2), QRectF(110, 390, 20, 20));
    // The middle step is halfway between start and end in position and size: x (10 + 110) / 2 =
    // 60, y (50 + 390) / 2 = 220, width (200 + 20) / 2 = 110, height (100 + 20) / 2 = 60.
    EXPECT_EQ(path.at(1), QRectF(60, 220, 110, 60));

    // Without a control: the lower left corner of the window's content.
    EXPECT_EQ(KLListePalettesRules::removalPath(palette, std::nullopt, 600).at(2), QRectF(-10, 590, 20, 20));
}

} // namespace
