#pragma once

// The keyboard, focus and selection of the family entry panel's three
// tables: Ctrl+Return adds a row to the table that has the focus,
// Ctrl+Escape (or Ctrl+Period, for desktops that take Ctrl+Escape) abandons
// the row being created; leaving a table or selecting another row finishes
// the row being created; Tab into the spouse columns of a new child creates
// the child first; a selected spouse or child is selected in the document's
// navigation; a click on a person's row shows that person's summary.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"

#include <Qt>

class MyDocument;

// What the window does for these decisions. The panel's controller answers
// it; tests put a fake in its place.
class KLSaisieParenteClavierHost
{
public:
    virtual ~KLSaisieParenteClavierHost() = default;
    // The table that holds the keyboard focus (or whose cell editor does);
    // aucune when another view has it.
    virtual KLSaisieParenteTable focusedTable() const = 0;
    // No view of the window holds the focus (the window itself does).
    virtual bool windowHoldsFocus() const = 0;
    virtual bool isKeyWindow() const = 0;
    virtual int numberOfRows(KLSaisieParenteTable table) const = 0;
    virtual int numberOfColumns(KLSaisieParenteTable table) const = 0;
    virtual QString columnIdentifier(KLSaisieParenteTable table, int column) const = 0;
    virtual int selectedRow(KLSaisieParenteTable table) const = 0;
    // The table selects that row alone, as the panel's own selection.
    virtual void selectRow(KLSaisieParenteTable table, int row) = 0;
    // The cell being edited gets that text (nothing without an edit).
    virtual void setEditedCellText(KLSaisieParenteTable table, const QString &text) = 0;
    // The cell starts editing, its text selected.
    virtual void editCell(KLSaisieParenteTable table, int row, int column) = 0;
    // The table becomes the focus of its window.
    virtual void focusTable(KLSaisieParenteTable table) = 0;
    // The table redraws itself a little later.
    virtual void redrawLater(KLSaisieParenteTable table) = 0;

    // The panel's row operations.
    virtual void ajoutLigneUnion() = 0;
    virtual void ajoutLigneEnfant() = 0;
    virtual void ajoutPere() = 0;
    virtual void ajoutMere() = 0;
    virtual void ajoutConjointEnfant() = 0;
    // Ends the cell's edit and finishes the row being created; false when
    // the edit could not end.
    virtual bool endEditionAndCreationIfNeeded() = 0;
    // Finishes (or, with undo, abandons) the parent row being created.
    virtual void finAjoutParentByUndo(bool undo) = 0;
    virtual void updateInterface() = 0;
};

// What a key does in the panel.
enum class KLSaisieParenteTouche {
    // The window handles the key.
    fenetre,
    ajoutUnion,
    ajoutEnfant,
    ajoutPere,
    ajoutMere,
    // The spouse or child row being created is abandoned.
    abandonLigne,
    // The parent row being created is abandoned.
    abandonParent,
};

// The facts a key decision reads.
struct KLSaisieParenteToucheContexte {
    // The focused table, or the table edited last when the window itself
    // holds the focus.
    KLSaisieParenteTable table = KLSaisieParenteTable::aucune;
    bool isKeyWindow = true;
    bool hasPere = false;
    bool hasMere = false;
};

// The next key view of each table after a cell's edit; empty: unchanged.
struct KLSaisieParenteTabChain {
    QString parents, conjoints, enfants;
    bool operator==(const KLSaisieParenteTabChain &) const = default;
};

class KLSaisieParenteClavier
{
public:
    KLSaisieParenteClavier(MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteClavierHost &host);

    // The decision for a key pressed with those modifiers (Ctrl stands for
    // the command key; keypad Enter comes with Qt::KeypadModifier).
    static KLSaisieParenteTouche toucheAction(int key, Qt::KeyboardModifiers modifiers,
        const KLSaisieParenteToucheContexte &contexte, const KLSaisieParenteEtat &etat);
    // The Tab chain of the tables, by which tables have rows; after the last
    // one comes the surname field.
    static KLSaisieParenteTabChain tabChain(bool enfantsHaveRows, bool conjointsHaveRows);

    // A key pressed in the document's main window: false when the panel
    // handled it (the window drops the event), true to let the window have it.
    bool transfertKeydown(int key, Qt::KeyboardModifiers modifiers);
    // The table to which the keys go: the focused one, or the one edited
    // last while no view holds the focus.
    KLSaisieParenteTable focusedTable() const;
    // The table no longer holds the focus.
    void tableViewLostFocus(KLSaisieParenteTable table);
    // A cell of the table started editing (also by Tab between cells).
    void cellDidTakeFocus(KLSaisieParenteTable table, int row, int column);
    // A click in the table at that cell (-1 outside rows or columns).
    void didClickInTableView(KLSaisieParenteTable table, int row, int column);
    // The table's selection changed.
    void tableViewSelectionDidChange(KLSaisieParenteTable table);

private:
    void focusChangedInTableEnfants(int row, int column);
    void abandonLigne(bool parent);

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteClavierHost &m_host;
};
