#pragma once

#include "Outils/Controls/KLCellPosition.h"

#include <optional>

class KLTableView;
class QKeyEvent;
class QMenu;

// What a table view tells and asks its delegate. Every operation is optional:
// the defaults are what the table does when its delegate has nothing to say.
// A delegate that also implements KLViewDragAndDrop handles the drags that
// come from outside the table when the table asks for it.
class KLTableViewDelegate
{
public:
    virtual ~KLTableViewDelegate() = default;

    // The table took the keyboard focus.
    virtual void tableViewGotFocus(KLTableView *table) { (void)table; }
    // The focus left the table and every widget inside it.
    virtual void tableViewLostFocus(KLTableView *table) { (void)table; }
    // After every left mouse-button press on the table.
    virtual void didClickInTableView(KLTableView *table, KLCellPosition cell)
    {
        (void)table;
        (void)cell;
    }
    // The table started editing a cell (told once more after a Tab move).
    virtual void cellDidTakeFocus(KLCellPosition cell, KLTableView *table)
    {
        (void)cell;
        (void)table;
    }
    // For every key press while the table has the focus: false consumes the key.
    virtual bool tableViewKeyDown(KLTableView *table, QKeyEvent *event)
    {
        (void)table;
        (void)event;
        return true;
    }
    // When the edited text asks to end editing: false keeps the edit going.
    virtual bool textCellShouldEndEditing(KLTableView *table)
    {
        (void)table;
        return true;
    }
    // The menu of a contextual click on a row (none for no menu); no answer
    // leaves the table's own menu.
    virtual std::optional<QMenu *> tableViewMenuForRow(KLTableView *table, int row)
    {
        (void)table;
        (void)row;
        return std::nullopt;
    }
    // Whether a cell that Tab or Shift-Tab reaches may be edited.
    virtual bool tableViewShouldEditColumn(KLTableView *table, int column, int row)
    {
        (void)table;
        (void)column;
        (void)row;
        return true;
    }
};
