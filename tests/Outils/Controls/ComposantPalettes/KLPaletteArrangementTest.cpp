/*
 * Checks the functions that turn stored palette rows into an arrangement and shown palettes back
 * into rows, with no window or store involved. A Disposition nests names in columns and columns in
 * blocks; fileEntry fills it row by row, while entriesForLayout numbers what is shown. The
 * remaining tests cover the names a store must leave alone and the block reported when a palette
 * is to be shown.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteArrangement.h"

#include <gtest/gtest.h>

namespace
{

using KLPaletteArrangement::Disposition;

KLPaletteLayoutEntry row(const char *name, bool inUse, int bloc, int colonne)
{
    KLPaletteLayoutEntry entry;
    entry.nom = QLatin1String(name);
    entry.utilisee = inUse;
    entry.bloc = bloc;
    entry.colonne = colonne;
    return entry;
}

TEST(KLPaletteArrangement, RowsAreFiledAtTheBottomOfTheirColumnWithEmptyColumnsBetween)
{
    // The two blocks exist from the start, so 0 and 1 are the valid block numbers; columns are
    // added as rows need them.
    Disposition disposition(2);
    EXPECT_TRUE(KLPaletteArrangement::fileEntry(disposition, row("A", true, 0, 0)));
    // Column 2 is asked for while only column 0 exists, so an empty column 1 is made on the way.
    EXPECT_TRUE(KLPaletteArrangement::fileEntry(disposition, row("B", true, 0, 2)));
    EXPECT_TRUE(KLPaletteArrangement::fileEntry(disposition, row("C", true, 0, 0)));
    EXPECT_TRUE(KLPaletteArrangement::fileEntry(disposition, row("D", true, 1, 0)));
    // Not in use, or in a block the window lacks: left out.
    EXPECT_FALSE(KLPaletteArrangement::fileEntry(disposition, row("E", false, 0, 1)));
    EXPECT_FALSE(KLPaletteArrangement::fileEntry(disposition, row("F", true, 2, 0)));
    EXPECT_FALSE(KLPaletteArrangement::fileEntry(disposition, row("G", true, -1, 0)));
    // Refused rows leave no trace: E asked for column 1, which stays empty.
    EXPECT_EQ(disposition, (Disposition { { { "A", "C" }, {}, { "B" } }, { { "D" } } }));
}

TEST(KLPaletteArrangement, ShownPalettesAreNumberedByBlockColumnAndRankWithinTheColumn)
{
    const QList<KLPaletteLayoutEntry> entries = KLPaletteArrangement::entriesForLayout(
        { { { { "A", true, 300 }, { "B", false, 120 } }, {}, { { "C", true, 90 } } },
            { { { "D", true, 50 } } } });
    // The empty column still takes a number, which puts C in column 2. Ranks start again at 0 in
    // each column.
    const QList<KLPaletteLayoutEntry> expected { { "A", 0, 0, 0, true, true, 300 },
        { "B", 0, 0, 1, true, false, 120 }, { "C", 0, 2, 0, true, true, 90 },
        { "D", 1, 0, 0, true, true, 50 } };
    EXPECT_EQ(entries, expected);
}

TEST(KLPaletteArrangement, StoredNamesNotServedAreLeftAloneWithTheExcludedOnes)
{
    const auto serves = [](const QString &name) { return name != QLatin1String("MEDIA"); };
    // MEDIA has two rows, one in use and one not, yet is listed once, after the exclusions passed
    // in.
    EXPECT_EQ(KLPaletteArrangement::storeExclusions({ "TREE" },
                  { row("A", true, 0, 0), row("MEDIA", true, 1, 0), row("MEDIA", false, 0, 0) }, serves),
        (QStringList { "TREE", "MEDIA" }));
    EXPECT_EQ(KLPaletteArrangement::storeExclusions({}, { row("A", true, 0, 0) }, serves), QStringList());
}

TEST(KLPaletteArrangement, APaletteInUseReportsItsStoredBlockAnyOtherTheBlockAsked)
{
    const struct {
        std::optional<KLPaletteLayoutEntry> stored;
        qint64 asked;
        bool inUse;
        qint64 bloc;
    } cases[] = {
        { row("A", true, 1, 0), 0, true, 1 },
        { row("A", false, 1, 0), 0, false, 0 },
        { std::nullopt, 1, false, 1 },
    };
    // A stored row that is not in use counts like no row at all: the second case ignores its
    // stored block 1 and returns the 0 asked for.
    for (const auto &c : cases) {
        const KLPaletteArrangement::ShowPlacement placement
            = KLPaletteArrangement::placementForShow(c.stored, c.asked);
        EXPECT_EQ(placement.inUse, c.inUse);
        EXPECT_EQ(placement.bloc, c.bloc);
    }
}

} // namespace
