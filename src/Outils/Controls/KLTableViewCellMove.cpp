/*
 * Walks the cells in reading order, forwards or backwards, starting beside the edited cell, and
 * returns the first one the callback accepts. The search does not wrap round: past the last or
 * first cell there is no target, and Movement::Other gives none either.
 */
#include "Outils/Controls/KLTableViewCellMove.h"

std::optional<KLCellPosition> KLTableViewCellMove::target(
    Movement movement, KLCellPosition edited, int rowCount, int columnCount, const Qualifies &qualifies)
{
    const int r = edited.row;
    const int c = edited.column;
    if (rowCount <= 0 || columnCount <= 0)
        return std::nullopt;

    if (movement == Movement::Next) {
        if (r >= rowCount - 1 && c >= columnCount - 1)
            return std::nullopt;
        int row = r;
        int column = c + 1;
        if (c >= columnCount - 1) {
            row = r + 1;
            column = 0;
        }
        // The column restarts in the loop's step, so just the first row can begin partway. With 3
        // columns, Next from (1, 2) begins at (2, 0).
        for (; row < rowCount; ++row, column = 0) {
            for (; column < columnCount; ++column) {
                if (qualifies(row, column))
                    return KLCellPosition { row, column };
            }
        }
        return std::nullopt;
    }

    if (movement == Movement::Previous) {
        if (r <= 0 && c <= 0)
            return std::nullopt;
        int row = r;
        int column = c - 1;
        // Leaving the first column moves to the end of the row above: with 3 columns, from (2, 0)
        // to (1, 2).
        if (c <= 0) {
            row = r - 1;
            column = columnCount - 1;
        }
        for (; row >= 0; --row, column = columnCount - 1) {
            for (; column >= 0; --column) {
                if (qualifies(row, column))
                    return KLCellPosition { row, column };
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}
