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
    // Asked before the edit of a cell starts: false refuses it.
    void setWillEdit(std::function<bool(const QModelIndex &)> willEdit) { m_willEdit = std::move(willEdit); }
    // Opens the editor of the cell, whatever the edit triggers.
    bool startEditing(const QModelIndex &index) { return edit(index, AllEditTriggers, nullptr); }
    bool isEditing() const { return state() == EditingState; }
    // The row and column of the cell being edited; -1 for none.
    int editedRow() const;
    int editedColumn() const;
    QWidget *editor() const;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    bool mayEnd();

    std::function<bool()> m_shouldEnd;
    // The cell whose editor is open.
    QPersistentModelIndex m_edited;
    std::function<bool(const QModelIndex &)> m_willEdit;
    bool m_asking = false;
    // The answer given when the value was committed, for the end that follows.
    std::optional<bool> m_answer;
    bool m_restoring = false;
};
