#pragma once

#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QPersistentModelIndex>
#include <QPoint>

#include <functional>
#include <optional>

class KLSaisieParenteTableDrops;
class QDrag;
class QMimeData;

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

    // --- Drags --------------------------------------------------------------------
    // Who decides on the drags of the table (not owned); none: the table
    // starts no drag and takes none.
    void setDrops(KLSaisieParenteTableDrops *drops);
    // Drags the row out of the table; false when the row may not be dragged.
    // Whatever the drop answers, the table keeps its rows.
    bool startRowDrag(int row);
    // Runs a drag started by the table; none: the platform's own
    // (QDrag::exec), which returns once the drag has ended.
    void setDragRunner(std::function<Qt::DropAction(QDrag &)> runner) { m_dragRunner = std::move(runner); }
    // While the table's own row is dragged over it: the row above which it
    // would be dropped (the number of rows: below the last); -1 otherwise.
    int dropAboveRow() const { return m_dropAbove; }
    // The place cell that a dragged place would go to, painted by the
    // delegate; invalid when none.
    QModelIndex hoveredPlaceCell() const { return m_hoveredPlace; }

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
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

    // Drags.
    bool isOwnDrag(const QDropEvent *event) const;
    // The row above which a drop at that point of the viewport falls.
    int dropRowAt(const QPoint &position) const;
    // Answers a drag of the table's own row at its point; true when it
    // would be taken.
    bool answerOwnDrag(QDropEvent *event);
    void followPlaceDrag(QDropEvent *event);
    void setDropAboveRow(int row);
    void setHoveredPlaceCell(const QModelIndex &index);
    void endDrag();

    KLSaisieParenteTableDrops *m_drops = nullptr;
    std::function<Qt::DropAction(QDrag &)> m_dragRunner;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPosition;
    bool m_ownDrag = false;
    int m_dropAbove = -1;
    QPersistentModelIndex m_hoveredPlace;
};

// What the family entry panel decides on the drags of one of its tables:
// its rows dragged out and dropped back in it.
class KLSaisieParenteTableDrops
{
public:
    virtual ~KLSaisieParenteTableDrops() = default;

    // Fills the drag of the row; false when the row may not be dragged.
    virtual bool writeRow(KLSaisieParenteTableView *view, int row, QMimeData *data) = 0;
    // The table's own row dragged over it, then dropped above that row.
    virtual Qt::DropAction validateOwnDrop(KLSaisieParenteTableView *view, const QMimeData *data) = 0;
    virtual void acceptOwnDrop(KLSaisieParenteTableView *view, int row) = 0;
    // Any other drag goes to the table's delegate (KLViewDragAndDrop); once
    // it accepted the drag: the column of the row's place cell that it
    // would go to, for the mouse at x in the viewport; -1 for none.
    virtual int placeColumnUnderDrag(KLSaisieParenteTableView *view, int row, int x) = 0;
};
