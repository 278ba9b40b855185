#pragma once

// A cell of a table: its row and its column, −1 where a point lies on no row or
// no column.
struct KLCellPosition {
    int row = -1;
    int column = -1;

    friend bool operator==(const KLCellPosition &, const KLCellPosition &) = default;
};
