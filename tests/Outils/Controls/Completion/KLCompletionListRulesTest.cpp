/*
 * Checks the list rules as plain functions, without any widget: arrow moves, keys, clicks and the
 * placement of the list. The Rows constants give, in order, the kind, the number of rows, the row
 * of the file heading, the row of the reference heading (-1 for none) and whether new lines are
 * offered. Each table of cases feeds them to one function and compares its answer; the placement
 * tests start from a common input and change one thing at a time.
 */
#include "Outils/Controls/Completion/KLCompletionListRules.h"

#include <gtest/gtest.h>

#include <Qt>

namespace
{
using namespace KLCompletionListRules;

// Places with the new-place line: 0 new place, 1 file heading, 2-3 file
// places, 4 reference heading, 5-6 gazetteer towns.
const Rows kPlaces { 10, 7, 1, 4, true };
// Places without the new-place line: 0 file heading, 1-2 file, 3 heading, 4 town.
const Rows kPlacesNoNewLine { 10, 5, 0, 3, false };
// Places with the new-place line and only gazetteer towns: 0 new, 1 heading, 2-3 towns.
const Rows kPlacesReferenceOnly { 10, 4, -1, 1, true };
// First names of both groups: 0 file heading, 1-2 file, 3 reference heading, 4-5 reference.
const Rows kFirstNames { 4, 6, 0, 3, true };
// First names from the reference database only: 0 heading, 1-2 entries.
const Rows kFirstNamesReferenceOnly { 4, 3, -1, 0, true };
// Surnames: a plain list of three.
const Rows kSurnames { 2, 3, -1, -1, true };
// A single row is both first and last, so neither arrow has anywhere to go.
const Rows kOneSurname { 2, 1, -1, -1, true };

// One arrow press: the row it starts from, the row to select and the row to scroll into view. A
// case that leaves out the last value expects no scrolling.
struct MoveCase {
    const char *what;
    Rows rows;
    qint64 from;
    qint64 select; // -1: the selection stays
    qint64 scrollTo = -1;
};

TEST(KLCompletionListRules, DownArrowStepsOverHeadingsAndStopsAtTheLastRow)
{
    // A heading is never a landing place. In kPlaces, Down from row 3 meets the heading in row 4
    // and lands on 5; from row 0 it passes the heading in row 1 and lands on 2. With nothing
    // selected (-1), Down selects nothing.
    const MoveCase cases[] = {
        { "new-place line to the first place", kPlaces, 0, 2 },
        { "within the file group", kPlaces, 2, 3 },
        { "last file place over the reference heading", kPlaces, 3, 5 },
        { "last row", kPlaces, 6, -1 },
        { "new-place line over the reference heading", kPlacesReferenceOnly, 0, 2 },
        { "file heading to the first place", kPlacesNoNewLine, 0, 1 },
        { "last file first name over the reference heading", kFirstNames, 2, 4 },
        { "reference heading to its first entry", kFirstNamesReferenceOnly, 0, 1 },
        { "plain list", kSurnames, 0, 1 },
        { "plain list, last row", kSurnames, 2, -1 },
        { "only candidate", kOneSurname, 0, -1 },
        { "nothing selected", kSurnames, -1, -1 },
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Move move = moveDown(c.rows, c.from);
        EXPECT_EQ(move.select, c.select);
        // Going down asks for no scrolling in any of these cases, unlike going up.
        EXPECT_EQ(move.scrollTo, -1);
    }
}

TEST(KLCompletionListRules, UpArrowStepsOverHeadingsAndStopsAtTheFirstCandidate)
{
    // Selecting and scrolling are separate answers. In kPlaces, Up from row 2 selects row 0 and
    // scrolls to the heading in row 1. In kFirstNamesReferenceOnly, Up from row 1 keeps the
    // selection, yet scrolls to the heading in row 0; from row 1 of kFirstNames it does neither.
    const MoveCase cases[] = {
        { "first place to the new-place line, its heading shown", kPlaces, 2, 0, 1 },
        { "within the file group", kPlaces, 3, 2 },
        { "first town back over the reference heading", kPlaces, 5, 3 },
        { "first town to the new-place line", kPlacesReferenceOnly, 2, 0 },
        { "first place without a new-place line", kPlacesNoNewLine, 1, -1 },
        { "first file first name", kFirstNames, 1, -1 },
        { "first reference first name back over its heading", kFirstNames, 4, 2 },
        { "first reference first name with no file group: heading shown", kFirstNamesReferenceOnly, 1, -1,
            0 },
        { "plain list", kSurnames, 2, 1 },
        { "row 0", kSurnames, 0, -1 },
        { "only candidate", kOneSurname, 0, -1 },
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Move move = moveUp(c.rows, c.from);
        EXPECT_EQ(move.select, c.select);
        EXPECT_EQ(move.scrollTo, c.scrollTo);
    }
}

TEST(KLCompletionListRules, KeysTakenByTheListAndKeysLetThrough)
{
    // Tab is the one key that both has an action and goes on to the field; the other keys with an
    // action stop at the list, and keys without one pass through.
    const struct {
        int key;
        KeyAction action;
        bool through;
    } cases[] = {
        { Qt::Key_Return, KeyAction::Choose, false },
        { Qt::Key_Enter, KeyAction::Choose, false },
        { Qt::Key_Tab, KeyAction::MarkTab, true },
        { Qt::Key_Escape, KeyAction::Close, false },
        { Qt::Key_Down, KeyAction::Down, false },
        { Qt::Key_Up, KeyAction::Up, false },
        { Qt::Key_A, KeyAction::None, true },
        { Qt::Key_Left, KeyAction::None, true },
        { Qt::Key_Backspace, KeyAction::None, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(actionForKey(c.key), c.action);
        // Whether a key passes is worked out from its action, not from the key itself.
        EXPECT_EQ(letsKeyThrough(actionForKey(c.key)), c.through);
    }
}

TEST(KLCompletionListRules, ClicksChooseEntriesOnlyAndHoldOnHeadings)
{
    // Rows count from 0, so row 3 of the three surnames is the first one past the end. Row 0 is a
    // file heading in both kFirstNames and kPlacesNoNewLine, but the first offers new lines and
    // answers Nothing, while the second answers HoldOnHeading.
    const struct {
        const char *what;
        Rows rows;
        qint64 row;
        ClickAction action;
    } cases[] = {
        { "outside the rows", kSurnames, -1, ClickAction::Beep },
        { "past the last row", kSurnames, 3, ClickAction::Beep },
        { "plain entry", kSurnames, 0, ClickAction::Choose },
        { "new-place line", kPlaces, 0, ClickAction::OpenNewPlace },
        { "file heading", kPlaces, 1, ClickAction::HoldOnHeading },
        { "reference heading", kPlaces, 4, ClickAction::HoldOnHeading },
        { "place", kPlaces, 5, ClickAction::Choose },
        { "first-names row 0 with new lines offered", kFirstNames, 0, ClickAction::Nothing },
        { "first-names reference heading", kFirstNames, 3, ClickAction::HoldOnHeading },
        { "places without new line, file heading", kPlacesNoNewLine, 0, ClickAction::HoldOnHeading },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(actionForClick(c.rows, c.row), c.action);
    }
}

// A common input: a holder of 1000 by 600 and rows 20 high. The table, always-below and
// shown-above flags keep their defaults, so a test sets only what it is about.
PlacementInput field(QRect rect, qint64 rows, int kind = 2)
{
    PlacementInput in;
    in.kind = kind;
    in.field = rect;
    in.holder = QSize(1000, 600);
    in.rowHeight = 20;
    in.rowCount = rows;
    return in;
}

TEST(KLCompletionListRules, ListGoesBelowTheFieldWhenItFitsElseAbove)
{
    const QRect top(50, 100, 200, 24);
    const Placement below = place(field(top, 3));
    // QRect::bottom() is the last line inside the rectangle, here 100 + 24 - 1 = 123, hence the +
    // 1 to get the touching edge, 124.
    EXPECT_EQ(below.frame.top(), top.bottom() + 1) << "its top edge touches the field's bottom edge";
    EXPECT_EQ(below.frame.left(), top.left());
    EXPECT_EQ(below.frame.height(), 3 * 20 + 2);
    EXPECT_FALSE(below.shownAboveOnce);

    // The field ends at 524 and five rows take 5 * 20 + 2 = 102, which would reach 626 in a holder
    // of 600. So the list goes above, from 398 up to the field's top at 500.
    const QRect low(50, 500, 200, 24);
    const Placement above = place(field(low, 5));
    EXPECT_EQ(above.frame.bottom() + 1, low.top()) << "its bottom edge on the field's top edge";
    EXPECT_TRUE(above.shownAboveOnce);

    PlacementInput again = field(low, 1);
    ASSERT_LE(low.bottom() + 1 + 22, 600) << "one row would fit below";
    // The flag a placement returned is passed back in with the next one. One row would end at 546,
    // inside the holder, yet the list stays above and does not jump as the number of rows changes.
    again.shownAboveOnce = true;
    EXPECT_EQ(place(again).frame.bottom() + 1, low.top()) << "once above, it stays above";

    // The same five rows that went above are kept below here, though they run past the holder, and
    // the flag is not raised.
    PlacementInput forced = field(low, 5);
    forced.alwaysBelow = true;
    EXPECT_EQ(place(forced).frame.top(), low.bottom() + 1);
    EXPECT_FALSE(place(forced).shownAboveOnce);

    // Neither below nor above: above, clipped by the holder.
    const QRect cramped(50, 30, 200, 24);
    // Forty rows are cut to ten, 202 high. Below, they would end at 54 + 202 = 256, past 200;
    // above, they start at 30 - 202 = -172, so the top is cut off.
    PlacementInput shortHolder = field(cramped, 40);
    shortHolder.holder = QSize(1000, 200);
    const Placement clipped = place(shortHolder);
    EXPECT_EQ(clipped.frame.height(), 10 * 20 + 2) << "at most ten rows show";
    EXPECT_EQ(clipped.frame.bottom() + 1, cramped.top());
    EXPECT_LT(clipped.frame.top(), 0);
}

TEST(KLCompletionListRules, ListWidthFollowsTheKindOfField)
{
    // In the last case the 400 wanted from x = 700 would end at 1100, so the width is cut to the
    // 300 left in a holder of 1000.
    const struct {
        const char *what;
        bool inTable;
        int kind;
        QRect field;
        int width;
    } cases[] = {
        { "text field: its own width", false, 2, QRect(50, 100, 180, 24), 180 },
        { "table cell: always 400", true, 2, QRect(50, 100, 90, 18), 400 },
        { "narrow place field widened to 400", false, 10, QRect(50, 100, 180, 24), 400 },
        { "wide place field keeps its width", false, 10, QRect(50, 100, 520, 24), 520 },
        { "place field near the right edge stays inside", false, 10, QRect(700, 100, 180, 24), 300 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PlacementInput in = field(c.field, 2, c.kind);
        in.inTable = c.inTable;
        EXPECT_EQ(place(in).frame.width(), c.width);
    }
}

} // namespace
