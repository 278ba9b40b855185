#pragma once

// What the auto-completion list decides without drawing: where it goes
// beside the field, how the arrow keys step over the group headings, what a
// key or a click does. The list widget (Fenetres/KLCompletionListFrame) only
// applies these answers.
#include <QRect>
#include <QtGlobal>

namespace KLCompletionListRules
{
// How the rows of the list are laid out.
struct Rows {
    int kind = 0;
    qint64 total = 0;
    qint64 fileHeading = -1; // row of the family file's heading, -1 when none
    qint64 referenceHeading = -1; // row of the reference databases' heading, -1 when none
    bool newElementLine = false; // places: row 0 offers a new place
};

// A move of the selection: the row to select (-1 keeps the selection) and
// the row to scroll into view (-1: none beyond the selected one).
struct Move {
    qint64 select = -1;
    qint64 scrollTo = -1;
};

// The down and up arrows from the selected row.
Move moveDown(const Rows &rows, qint64 selected);
Move moveUp(const Rows &rows, qint64 selected);

// True for a heading row.
bool isHeading(const Rows &rows, qint64 row);

enum class KeyAction {
    Choose, // Return, Enter: take the selected row
    MarkTab, // Tab: let it through, remembered for the place resolution
    Close, // Escape
    Down,
    Up,
    None
};
KeyAction actionForKey(int qtKey);
// False when the key is taken by the list and must not reach the field.
bool letsKeyThrough(KeyAction action);

enum class ClickAction {
    Beep, // outside the rows
    OpenNewPlace, // the new-place line of a place list
    Nothing, // row 0 of a first-names or professions list (its heading) while new lines are offered
    HoldOnHeading, // a heading: the list stays when the field ends editing
    Choose
};
ClickAction actionForClick(const Rows &rows, qint64 row);

// Where the list goes, in the coordinates of the widget that holds it (y
// grows downwards).
struct PlacementInput {
    bool inTable = false; // completing a cell of a table
    int kind = 0;
    QRect field; // the field, or the edited cell, in the holder's coordinates
    QSize holder; // size of the widget that holds the list
    int rowHeight = 0; // height of one row of the list, spacing included
    qint64 rowCount = 0;
    bool alwaysBelow = false;
    bool shownAboveOnce = false; // already put above during this editing
};
struct Placement {
    QRect frame;
    bool shownAboveOnce = false;
};
// Below the field when it fits (or always, when asked), otherwise above it;
// once above it stays above until the list is hidden.
Placement place(const PlacementInput &input);

// Rows visible at once; longer lists scroll.
constexpr int kVisibleRows = 10;
// Width of a table's list, and the least width of a place field's list.
constexpr int kWideListWidth = 400;
} // namespace KLCompletionListRules
