/*
 * Checks the heights, frames and visibility that KLTableViewSizing::size computes from a row
 * count, a Settings value, the list's frame and its container's frame. The tests build their
 * settings with one helper and change the fields their rule depends on. Expected heights are
 * formulas over the row height, spacing and header constants.
 */
#include "Outils/Controls/KLTableViewSizing.h"

#include <gtest/gtest.h>

namespace
{

using Visibility = KLTableViewSizing::Result::Visibility;

constexpr int RowHeight = 20;
constexpr int Spacing = 2;
constexpr int Header = 24;

KLTableViewSizing::Settings settings(bool header)
{
    // Fields not set here keep their defaults; the height cases rely on these for the minimum of 1
    // row and the maximum of 5.
    KLTableViewSizing::Settings s;
    s.rowHeight = RowHeight;
    s.spacingHeight = Spacing;
    s.hasHeader = header;
    s.headerHeight = Header;
    return s;
}

TEST(KLTableViewSizing, ListHeightFollowsRowsBetweenMinimumAndMaximum)
{
    struct Case {
        qint64 rows;
        bool header;
        qint64 visible;
        bool scrolls;
        int height;
    };
    // Spacing counts between rows, so n visible rows take n * 20 + (n - 1) * 2, plus 3, plus 24
    // for a header or 1 without one. Three rows with a header give 60 + 4 + 3 + 24 = 91.
    const Case cases[] = {
        // No row still makes room for the minimum of one.
        { 0, true, 1, false, RowHeight + 3 + Header },
        { 3, true, 3, false, 3 * RowHeight + 2 * Spacing + 3 + Header },
        // Past the maximum of five the list scrolls.
        { 7, true, 5, true, 5 * RowHeight + 4 * Spacing + 3 + Header },
        { 5, true, 5, false, 5 * RowHeight + 4 * Spacing + 3 + Header },
        // Without a header the list is one point taller than rows and spacing plus 3.
        { 0, false, 1, false, RowHeight + 3 + 1 },
        { 3, false, 3, false, 3 * RowHeight + 2 * Spacing + 3 + 1 },
        { 7, false, 5, true, 5 * RowHeight + 4 * Spacing + 3 + 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, header " << c.header);
        const auto r = KLTableViewSizing::size(
            c.rows, settings(c.header), QRect(0, 0, 100, 50), QRect(0, 0, 100, 100));
        EXPECT_EQ(r.visibleRows, c.visible);
        EXPECT_EQ(r.scrolls, c.scrolls);
        EXPECT_EQ(r.listHeight, c.height);
        EXPECT_EQ(r.listFrame.height(), c.height);
    }
}

TEST(KLTableViewSizing, NoRowsWithMinimumZeroHasNoSpacing)
{
    auto s = settings(true);
    s.minRows = 0;
    const auto r = KLTableViewSizing::size(0, s, QRect(0, 0, 100, 50), QRect(0, 0, 100, 100));
    EXPECT_EQ(r.visibleRows, 0);
    // Zero rows must not count (0 - 1) * 2 = -2 of spacing, which would give 25 instead of 27.
    EXPECT_EQ(r.listHeight, 3 + Header);
}

TEST(KLTableViewSizing, HideRules)
{
    struct Case {
        const char *name;
        qint64 minRows;
        bool hidesWhenEmpty;
        bool hidesList;
        qint64 rows;
        Visibility expected;
    };
    // Unchanged differs from Shown: without a hide rule the result asks for no change, while
    // hidesWhenEmpty with rows present asks for the list to be shown again.
    const Case cases[] = {
        { "empty with minimum 0 hides", 0, true, false, 0, Visibility::Hidden },
        { "one row with minimum 0 shows again", 0, true, false, 1, Visibility::Shown },
        { "minimum 1 never hides", 1, true, false, 0, Visibility::Shown },
        { "hidesList hides with rows", 1, false, true, 3, Visibility::Hidden },
        { "hidesList hides past the maximum", 0, true, true, 9, Visibility::Hidden },
        { "no hide rule leaves it", 0, false, false, 0, Visibility::Unchanged },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto s = settings(true);
        s.minRows = c.minRows;
        s.hidesWhenEmpty = c.hidesWhenEmpty;
        s.hidesList = c.hidesList;
        EXPECT_EQ(KLTableViewSizing::size(c.rows, s, QRect(0, 0, 100, 50), QRect(0, 0, 100, 100)).visibility,
            c.expected);
    }
}

TEST(KLTableViewSizing, ContainerKeepsTheSpaceAboveAndBelowTheList)
{
    // A container 200 high holding a 100-high list with 80 above it and 20 below.
    const QRect container(10, 30, 300, 200);
    const QRect list(5, 80, 250, 100);
    auto s = settings(true);
    s.resizesContainer = true;

    // The list becomes 47, 91 and 135 high, so the container becomes 147, 191 and 235 high, on
    // both sides of its original 200.
    for (qint64 rows : { 0, 3, 7 }) {
        SCOPED_TRACE(rows);
        const auto r = KLTableViewSizing::size(rows, s, list, container);
        EXPECT_EQ(r.listFrame.topLeft(), list.topLeft());
        EXPECT_EQ(r.listFrame.width(), list.width());
        EXPECT_EQ(r.containerFrame.topLeft(), container.topLeft());
        EXPECT_EQ(r.containerFrame.width(), container.width());
        // Above the list: unchanged; below the list: unchanged.
        EXPECT_EQ(r.listFrame.y(), 80);
        EXPECT_EQ(r.containerFrame.height() - (r.listFrame.y() + r.listFrame.height()), 20);
        EXPECT_EQ(r.containerFrame.height(), 80 + r.listHeight + 20);
    }

    // A list 135 high at y 80 ends at 215, past the container's 200, and the container still keeps
    // its frame.
    s.resizesContainer = false;
    EXPECT_EQ(KLTableViewSizing::size(7, s, list, container).containerFrame, container);
}

}
