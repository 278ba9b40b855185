/*
 * Computes selection moves, key and click actions, and the list's frame from plain values, keeping
 * no state between calls. Arrow moves and clicks read the same Rows description, in which the
 * grouped kinds carry heading rows for the arrows to step over. The caller has to pass
 * shownAboveOnce back in with the next placement, or a list put above the field could jump below
 * it again.
 */
#include "Outils/Controls/Completion/KLCompletionListRules.h"

#include "Outils/Controls/Completion/KLCompletionKind.h"

#include <Qt>

#include <algorithm>

namespace KLCompletionListRules
{
namespace
{
constexpr int kKindPlaces = int(KLCompletionKind::Lieu);

bool isGroupedKind(int kind)
{
    return KLCompletionKinds::isGrouped(kind);
}

qint64 firstEntryOf(qint64 heading)
{
    // -2 can equal no row, whereas -1 + 1 would give 0 and make row 0 pass for the first entry of
    // an absent group.
    return heading < 0 ? -2 : heading + 1;
}
} // namespace

bool isHeading(const Rows &rows, qint64 row)
{
    return isGroupedKind(rows.kind) && row >= 0 && (row == rows.fileHeading || row == rows.referenceHeading);
}

Move moveDown(const Rows &rows, qint64 r)
{
    Move move;
    if (r < 0 || r >= rows.total - 1)
        return move;
    if (!isGroupedKind(rows.kind)) {
        move.select = r + 1;
    } else if (r + 1 == rows.referenceHeading) {
        // With file entries at 1 to 3 and the reference heading at 4, down from 3 selects 5; if
        // nothing follows the heading, the selection stays.
        if (r + 2 < rows.total)
            move.select = r + 2;
    } else if (r == 0) {
        // Steps over the file heading (after the new-place line of places).
        move.select = (rows.kind == kKindPlaces && rows.newElementLine) ? 2 : 1;
        if (move.select >= rows.total)
            move.select = -1;
    } else {
        move.select = r + 1;
    }
    return move;
}

Move moveUp(const Rows &rows, qint64 r)
{
    Move move;
    if (r <= 0 || r >= rows.total)
        return move;
    if (!isGroupedKind(rows.kind)) {
        move.select = r - 1;
        return move;
    }
    const qint64 firstReference = firstEntryOf(rows.referenceHeading);
    const qint64 firstFile = firstEntryOf(rows.fileHeading);
    // With the file heading at row 0, going on from row 1 would reach the file branch and select
    // that heading.
    if (rows.kind == kKindPlaces && r == 1 && !rows.newElementLine)
        return move;
    if (r == firstReference) {
        // Two rows up skips the heading, so 5 goes back to 3; when the heading is row 0, it is
        // only scrolled into view.
        if (r - 2 < 0)
            move.scrollTo = rows.referenceHeading;
        else
            move.select = r - 2;
    } else if (r == firstFile) {
        if (rows.kind == kKindPlaces) {
            move.select = 0;
            move.scrollTo = rows.fileHeading;
        }
    } else {
        move.select = r - 1;
    }
    return move;
}

KeyAction actionForKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Choose;
    case Qt::Key_Tab:
        return KeyAction::MarkTab;
    case Qt::Key_Escape:
        return KeyAction::Close;
    case Qt::Key_Down:
        return KeyAction::Down;
    case Qt::Key_Up:
        return KeyAction::Up;
    default:
        return KeyAction::None;
    }
}

bool letsKeyThrough(KeyAction action)
{
    return action == KeyAction::MarkTab || action == KeyAction::None;
}

ClickAction actionForClick(const Rows &rows, qint64 row)
{
    if (row < 0 || row >= rows.total)
        return ClickAction::Beep;
    if (!isGroupedKind(rows.kind))
        return ClickAction::Choose;
    if (row == 0 && rows.newElementLine)
        return rows.kind == kKindPlaces ? ClickAction::OpenNewPlace : ClickAction::Nothing;
    if (isHeading(rows, row))
        return ClickAction::HoldOnHeading;
    return ClickAction::Choose;
}

Placement place(const PlacementInput &in)
{
    int width = in.field.width();
    // A place list is widened to 400 but stops at the holder's right edge: a 200-wide field at x
    // 300 in a 600-wide holder gives 300.
    if (in.inTable)
        width = kWideListWidth;
    else if (in.kind == kKindPlaces)
        width = std::min(std::max(in.field.width(), kWideListWidth), in.holder.width() - in.field.x());
    // The count is clamped before it is narrowed to int: 25 rows of height 20 give 10 * 20 + 2 =
    // 202, and no rows give 2.
    const int height
        = int(std::min<qint64>(std::max<qint64>(in.rowCount, 0), kVisibleRows)) * in.rowHeight + 2;

    Placement out;
    const int belowTop = in.field.y() + in.field.height();
    const bool fitsBelow = belowTop + height <= in.holder.height();
    if (in.alwaysBelow || (fitsBelow && !in.shownAboveOnce)) {
        out.frame = QRect(in.field.x(), belowTop, width, height);
        out.shownAboveOnce = in.shownAboveOnce;
    } else {
        // Its bottom edge on the field's top edge; clipped when it does not fit either.
        out.frame = QRect(in.field.x(), in.field.y() - height, width, height);
        out.shownAboveOnce = true;
    }
    return out;
}
} // namespace KLCompletionListRules
