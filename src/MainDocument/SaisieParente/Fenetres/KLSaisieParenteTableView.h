#pragma once

#include "Outils/Controls/Fenetres/KLTableView.h"

#include <functional>
#include <optional>

// A table of the family entry panel. Ending the edit of a cell, by the
// editor's own keys or by moving to another cell, first asks the panel:
// a refusal keeps the editor open on its cell. The question is never asked
// again while it is being answered (an alert shown by the answer ends
// nothing).
class KLSaisieParenteTableView : public KLTableView
{
    Q_OBJECT
public:
    explicit KLSaisieParenteTableView(QWidget *parent = nullptr);

    // Answers whether the edit in progress may end; none: it always may.
    void setShouldEndEditing(std::function<bool()> shouldEnd) { m_shouldEnd = std::move(shouldEnd); }
    // Told once the edit of a cell may end and its value was written, before
    // the editor closes (not after an edit given up).
    void setDidEndEditing(std::function<void()> didEnd) { m_didEnd = std::move(didEnd); }
    // Asked before the edit of a cell starts: false refuses it. It may
    // itself open the cell's editor (a row set up for it); the key that
    // started the edit then goes to that editor.
    void setWillEdit(std::function<bool(const QModelIndex &)> willEdit) { m_willEdit = std::move(willEdit); }
    // Asked where Tab (backwards: Shift+Tab) typed on the table itself, no
    // cell being edited, goes. True when it moved the focus; false (or
    // none) leaves the move to the table.
    void setLeaveByTab(std::function<bool(bool backwards)> leave) { m_leave = std::move(leave); }
    // Opens the editor of the cell, whatever the edit triggers.
    bool startEditing(const QModelIndex &index) { return edit(index, AllEditTriggers, nullptr); }
    bool isEditing() const { return state() == EditingState; }
    // The row and column of the cell being edited; -1 for none.
    int editedRow() const;
    int editedColumn() const;
    QWidget *editor() const;
    // While the value of the editor is being written (a reload then does
    // not edit the cell again: its edit is ending).
    bool isCommitting() const { return m_committing; }

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool mayEnd();
    bool isOwnEditor(QWidget *editor) const;

    std::function<bool()> m_shouldEnd;
    std::function<void()> m_didEnd;
    // The cell whose editor is open.
    QPersistentModelIndex m_edited;
    std::function<bool(const QModelIndex &)> m_willEdit;
    std::function<bool(bool)> m_leave;
    bool m_asking = false;
    // The answer given when the value was committed, for the end that follows.
    std::optional<bool> m_answer;
    bool m_restoring = false;
    bool m_committing = false;
    // The answer was just given for a move to another cell.
    bool m_answered = false;
};
