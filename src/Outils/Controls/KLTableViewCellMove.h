#pragma once

#include "Outils/Controls/KLCellPosition.h"

#include <functional>
#include <optional>

// Where editing goes when the user ends a cell's edit with Tab or Shift-Tab: the
// first cell after (or before) the edited one, row by row, that may be edited.
class KLTableViewCellMove
{
public:
    enum class Movement { Next, Previous, Other };
    // Whether the cell at (row, column) may be edited; columns are in the
    // order the table shows them.
    using Qualifies = std::function<bool(int row, int column)>;

    static std::optional<KLCellPosition> target(
        Movement movement, KLCellPosition edited, int rowCount, int columnCount, const Qualifies &qualifies);
};
