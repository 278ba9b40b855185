/*
 * Checks where Tab and Shift-Tab land in a table by calling KLTableViewCellMove::target with a
 * movement, a start cell, the row and column counts and a predicate that accepts or refuses a
 * cell. One test runs a table of moves against a fixed predicate, one refuses every cell, and one
 * records which cells the scan asks about. A move without a destination is expected as
 * std::nullopt.
 */
#include "Outils/Controls/KLTableViewCellMove.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{

using Movement = KLTableViewCellMove::Movement;

// A 3 × 4 table in which column 1 cannot be edited and the delegate refuses
// cell (1, 2).
bool qualifies(int row, int column)
{
    if (column == 1)
        return false;
    // With column 1 already refused, row 1 accepts just columns 0 and 3, so Tab from (1, 0) has to
    // pass two cells refused for different reasons.
    return !(row == 1 && column == 2);
}

TEST(KLTableViewCellMove, TabAndShiftTabScanRowByRowSkippingRefusedCells)
{
    struct Case {
        const char *name;
        Movement movement;
        KLCellPosition from;
        std::optional<KLCellPosition> to;
    };
    const Case cases[] = {
        { "tab to the next column", Movement::Next, { 0, 2 }, KLCellPosition { 0, 3 } },
        { "tab skips a column that cannot be edited", Movement::Next, { 0, 0 }, KLCellPosition { 0, 2 } },
        { "tab from the last column goes to the next row", Movement::Next, { 0, 3 },
            KLCellPosition { 1, 0 } },
        { "tab skips a refused cell", Movement::Next, { 1, 0 }, KLCellPosition { 1, 3 } },
        { "tab in the last cell goes nowhere", Movement::Next, { 2, 3 }, std::nullopt },
        { "tab from the next-to-last cell", Movement::Next, { 2, 2 }, KLCellPosition { 2, 3 } },
        { "shift-tab to the previous column", Movement::Previous, { 0, 3 }, KLCellPosition { 0, 2 } },
        { "shift-tab skips a refused cell", Movement::Previous, { 1, 3 }, KLCellPosition { 1, 0 } },
        { "shift-tab in column 0 scans the row above from its end", Movement::Previous, { 2, 0 },
            KLCellPosition { 1, 3 } },
        { "shift-tab in the first cell goes nowhere", Movement::Previous, { 0, 0 }, std::nullopt },
        { "return moves nowhere", Movement::Other, { 0, 0 }, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KLTableViewCellMove::target(c.movement, c.from, 3, 4, qualifies), c.to);
    }
}

TEST(KLTableViewCellMove, NoQualifyingCellEndsTheMove)
{
    const auto none = [](int, int) { return false; };
    EXPECT_EQ(KLTableViewCellMove::target(Movement::Next, { 0, 0 }, 3, 4, none), std::nullopt);
    EXPECT_EQ(KLTableViewCellMove::target(Movement::Previous, { 2, 3 }, 3, 4, none), std::nullopt);
}

TEST(KLTableViewCellMove, ScanStopsAtTheFirstQualifyingCell)
{
    std::set<std::pair<int, int>> asked;
    const auto record = [&](int row, int column) {
        asked.insert({ row, column });
        return row == 2 && column == 1;
    };
    EXPECT_EQ(KLTableViewCellMove::target(Movement::Next, { 1, 2 }, 3, 3, record), (KLCellPosition { 2, 1 }));
    // From (1, 2), the last column, the scan refuses (2, 0) and stops at (2, 1). The set would
    // also hold (1, 2) if the start cell were asked about, or (2, 2) if the scan ran on.
    EXPECT_EQ(asked, (std::set<std::pair<int, int>> { { 2, 0 }, { 2, 1 } }));
}

}
