#pragma once

// What the family entry panel's window does for drags and drops on its
// tables and identity area: ending the edit in progress, telling where the
// drag is, and the selection, focus and redraws that follow a drop. The
// panel's controller answers it; tests put a fake in its place.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

#include <QString>

class KLSaisieParenteDropHost
{
public:
    virtual ~KLSaisieParenteDropHost() = default;

    // Ends the cell edit in progress and finishes the row being created;
    // false when the edit cannot end (its value is refused).
    virtual bool endEditionAndCreationIfNeeded() = 0;
    // A window that holds the others back is up.
    virtual bool fauxModalEnCours() const = 0;
    // The row of the table under the drag; -1 outside the rows.
    virtual int rowUnderMouse(KLSaisieParenteTable table) const = 0;
    // The place field of the identity area under the drag: 0 none, 1 the
    // birth place, 2 the death place.
    virtual int lieuFieldUnderDrag() const = 0;
    // The index selected in the birth (death) kind pop-up of the identity area.
    virtual int indexPopTypeNaissance() const = 0;
    virtual int indexPopTypeDeces() const = 0;

    // The identity area shows (or stops showing) that it would take the drop.
    virtual void setDrawGradientDragOver(bool on) = 0;
    virtual void redrawTable(KLSaisieParenteTable table) = 0;
    // The table becomes the focus of its window.
    virtual void focusTable(KLSaisieParenteTable table) = 0;
    // The row alone is selected in the table.
    virtual void selectRowAlone(KLSaisieParenteTable table, int row) = 0;
    virtual void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) = 0;
    // The table becomes the focus and the cell starts editing, its text
    // selected.
    virtual void editCellSelectingText(KLSaisieParenteTable table, int row, const QString &identifier) = 0;
    // The identity field (by object name) becomes the focus.
    virtual void focusField(const QString &field) = 0;
};
