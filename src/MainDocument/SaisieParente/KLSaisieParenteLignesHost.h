#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLError.h"

#include <QList>
#include <QString>

#include <functional>

// What the rows being created ask of the family entry panel's window: its
// tables, their cell editors, its layout and its alerts. The panel's
// controller answers it; tests put a fake in its place.
class KLSaisieParenteLignesHost
{
public:
    virtual ~KLSaisieParenteLignesHost();

    // --- The edit in progress --------------------------------------------------
    // Whether a table cell is being edited (the children table is looked at
    // first, then the spouses and the parents).
    virtual bool isEditingCell() const = 0;
    // Ends the editing of that cell: the cell handlers validate and write the
    // text; when they set endEditingFailed, the same cell is edited again
    // with the text typed, selected.
    virtual void endCellEditing() = 0;
    // Takes the focus away from every view of the window, which ends the
    // edit of an identity field.
    virtual void resignFirstResponder() = 0;
    // Gives the identity field being edited (currentEditedField) the focus.
    virtual void refocusEditedField() = 0;

    // --- Tables ------------------------------------------------------------------
    virtual void reloadTable(KLSaisieParenteTable table) = 0;
    // The identity events and the three tables (the panel's reloadData).
    virtual void reloadData() = 0;
    virtual int selectedRow(KLSaisieParenteTable table) const = 0;
    // Selects that row alone.
    virtual void selectRow(KLSaisieParenteTable table, int row) = 0;
    // The index of a column by its identifier, -1 when the table lacks it.
    virtual int columnIndex(KLSaisieParenteTable table, const QString &identifier) const = 0;
    // Starts editing the cell with its text selected.
    virtual void editCell(KLSaisieParenteTable table, int row, int column) = 0;
    // Whether the cell may be edited (the table's own rule).
    virtual bool shouldEditCell(KLSaisieParenteTable table, int row, int column) const = 0;
    // Empties the text of the table's cell editor.
    virtual void clearCellEditor(KLSaisieParenteTable table) = 0;
    virtual void redrawCell(KLSaisieParenteTable table, int row, const QString &column) = 0;
    virtual void focusTable(KLSaisieParenteTable table) = 0;
    // Resumes editing after the last cell of a row was edited (column and row
    // of the cell to edit next).
    virtual void delayedActionsAfterLastCellWasEdited(int column, int row) = 0;

    // --- Layout and buttons -----------------------------------------------------
    virtual void updateInterface() = 0;
    virtual void positionneVuesWithAnimation(bool animate) = 0;
    // Unfolds the parents box when it is folded.
    virtual void expandParents() = 0;
    // Scrolls the whole box of the table into view.
    virtual void scrollToTable(KLSaisieParenteTable table) = 0;

    // --- Menus and alerts -------------------------------------------------------
    // Pops up a menu over the add (adding) or remove button of the table;
    // chosen gets the tag of the item chosen, and is not called when the
    // menu closes without a choice.
    virtual void popUpMenu(KLSaisieParenteTable table, bool adding, const QList<KLMenuItemDescription> &items,
        std::function<void(int tag)> chosen)
        = 0;
    // Tells why a row could not be written.
    virtual void alertError(const KLError &error) = 0;
};
