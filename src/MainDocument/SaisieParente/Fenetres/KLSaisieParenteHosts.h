/*
 * Gives four abstract host interfaces their concrete form, one for each client: the rows, the
 * editing, the keyboard handling and the identity commands. A client calls its host, and the
 * adapter carries the call to the controller or to an alert service; no widget appears in the
 * signatures. Each adapter holds only a reference to its controller, so the four can serve one
 * panel side by side and see the same state. Functions of the same name, such as editCell, exist
 * in several classes and do not behave alike, so a change to one must be weighed against the
 * others.
 */
#pragma once

// The family entry panel's widgets as its rows and its editing see them:
// thin adapters over the controller's tables, fields, completion list and
// alerts.

#include "MainDocument/SaisieParente/KLSaisieParenteClavier.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCommandes.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignesHost.h"

// A forward declaration is enough because the adapters only store a reference; code that calls
// into the controller needs its full header.
class KLSaisieParenteController;

// Serves the code that adds, removes and selects rows. It is the only one of the adapters whose
// editCell() reloads the contents for a row the model does not have yet.
class KLSaisieParenteLignesAdapter : public KLSaisieParenteLignesHost
{
public:
    // The reference is bound once and not owned, so the panel must outlive the adapter.
    explicit KLSaisieParenteLignesAdapter(KLSaisieParenteController &panel)
        : m_panel(panel)
    {
    }

    bool isEditingCell() const override;
    void endCellEditing() override;
    void resignFirstResponder() override;
    void refocusEditedField() override;
    // Refreshes the three tables whichever one is named, so a caller must not count on the other
    // two being left untouched.
    void reloadTable(KLSaisieParenteTable table) override;
    void reloadData() override;
    int selectedRow(KLSaisieParenteTable table) const override;
    void selectRow(KLSaisieParenteTable table, int row) override;
    int columnIndex(KLSaisieParenteTable table, const QString &identifier) const override;
    void editCell(KLSaisieParenteTable table, int row, int column) override;
    bool shouldEditCell(KLSaisieParenteTable table, int row, int column) const override;
    void clearCellEditor(KLSaisieParenteTable table) override;
    void redrawCell(KLSaisieParenteTable table, int row, const QString &column) override;
    void focusTable(KLSaisieParenteTable table) override;
    // Takes the column before the row, unlike the other functions here; two integers swapped by
    // mistake would still compile.
    void delayedActionsAfterLastCellWasEdited(int column, int row) override;
    void updateInterface() override;
    void positionneVuesWithAnimation(bool animate) override;
    void expandParents() override;
    void scrollToTable(KLSaisieParenteTable table) override;
    // The flag picks the button under which the menu opens, the add button when true and the
    // remove button when false. The callback receives the tag of the chosen item after this
    // function has returned.
    void popUpMenu(KLSaisieParenteTable table, bool adding, const QList<KLMenuItemDescription> &items,
        std::function<void(int tag)> chosen) override;
    void alertError(const KLError &error) override;

private:
    KLSaisieParenteController &m_panel;
};

// Serves the editing of both the named fields and the table cells. The cell functions that take no
// row act on the editor currently open in that table, and do nothing or give a neutral answer
// without one.
class KLSaisieParenteEditionAdapter : public KLSaisieParenteEditionHost
{
public:
    explicit KLSaisieParenteEditionAdapter(KLSaisieParenteController &panel)
        : m_panel(panel)
    {
    }

    QString textOfField(const QString &field) const override;
    void setTextOfField(const QString &field, const QString &text) override;
    void setAttributedTextOfField(const QString &field, const KLAttributedString &text) override;
    void focusField(const QString &field, bool caretAtEnd) override;
    QStringList tabulationFields() const override;
    int indexPopTypeNaissance() const override;
    int indexPopTypeDeces() const override;

    int editedRow(KLSaisieParenteTable table) const override;
    int editedColumn(KLSaisieParenteTable table) const override;
    QString columnIdentifier(KLSaisieParenteTable table, int column) const override;
    int columnOfIdentifier(KLSaisieParenteTable table, const QString &identifier) const override;
    int selectedRow(KLSaisieParenteTable table) const override;
    int numberOfRows(KLSaisieParenteTable table) const override;
    QString editedCellText(KLSaisieParenteTable table) const override;
    void setEditedCellText(KLSaisieParenteTable table, const QString &text) override;
    QVariant cellValue(KLSaisieParenteTable table, int row, const QString &identifier) const override;
    void editCell(KLSaisieParenteTable table, int row, int column) override;
    void reloadCell(KLSaisieParenteTable table, int row, const QString &identifier) override;
    void renewTabChain() override;

    // Answers true even while the panel has no completion list; the functions below test for the
    // list themselves.
    bool hasCompletionEngine() const override { return true; }
    void loadCompletionsForField(const QString &field, int typeCompletion) override;
    void loadCompletionsForCell(KLSaisieParenteTable table, int typeCompletion) override;
    void setCompletionInitialLieuId(qint64 lieuID) override;
    void setCompletionLieuEvent(const KLEvenement &event) override;
    void setCompletionPreventTabulation(bool prevent) override;
    // Both questions answer true when the list has no say, so only the field or cell being
    // completed can be held back.
    bool completionShouldEndEditingField(const QString &field) override;
    bool completionShouldEndEditingCell(KLSaisieParenteTable table) override;
    void completionFieldDidEndEditing() override;

    void selectPC() override;
    void checkDoublons(const QString &text, const QString &key) override;
    void checkDoublonsConjointEnfant(const QString &text, const QString &key) override;
    bool checkSexeEnfantAndAlertInRow(int row) override;
    QString formattedPrenoms(const QString &text, const KLIndividu *person) const override;
    void showAlert(const KLAlertRequest &request, KLAlertCompletion completion) override;

private:
    KLSaisieParenteController &m_panel;
};

// Serves key handling and focus moves. Counts fall to 0 and identifiers to an empty string when a
// table has no model, so loops over cells simply do not run.
class KLSaisieParenteClavierAdapter : public KLSaisieParenteClavierHost
{
public:
    explicit KLSaisieParenteClavierAdapter(KLSaisieParenteController &panel)
        : m_panel(panel)
    {
    }

    KLSaisieParenteTable focusedTable() const override;
    bool windowHoldsFocus() const override;
    bool isKeyWindow() const override;
    int numberOfRows(KLSaisieParenteTable table) const override;
    int numberOfColumns(KLSaisieParenteTable table) const override;
    QString columnIdentifier(KLSaisieParenteTable table, int column) const override;
    int selectedRow(KLSaisieParenteTable table) const override;
    void selectRow(KLSaisieParenteTable table, int row) override;
    void setEditedCellText(KLSaisieParenteTable table, const QString &text) override;
    void editCell(KLSaisieParenteTable table, int row, int column) override;
    void focusTable(KLSaisieParenteTable table) override;
    // The repaint waits for the event loop, so changes made in the rest of the current handler are
    // already in place when it happens.
    void redrawLater(KLSaisieParenteTable table) override;

    void ajoutLigneUnion() override;
    void ajoutLigneEnfant() override;
    void ajoutPere() override;
    void ajoutMere() override;
    void ajoutConjointEnfant() override;
    bool endEditionAndCreationIfNeeded() override;
    void finAjoutParentByUndo(bool undo) override;
    void updateInterface() override;

private:
    KLSaisieParenteController &m_panel;
};

// The smallest of the adapters: commands only need to close a pending edit, move the focus and
// know which row is selected.
class KLSaisieParenteCommandesAdapter : public KLSaisieParenteCommandesHost
{
public:
    explicit KLSaisieParenteCommandesAdapter(KLSaisieParenteController &panel)
        : m_panel(panel)
    {
    }

    void endEditingAndFocus() override;
    void focusWindow() override;
    bool endEditionAndCreationIfNeeded() override;
    int selectedRow(KLSaisieParenteTable table) const override;

private:
    KLSaisieParenteController &m_panel;
};
