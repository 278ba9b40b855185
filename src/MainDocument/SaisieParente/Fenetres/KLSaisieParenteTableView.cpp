#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <utility>

KLSaisieParenteTableView::KLSaisieParenteTableView(QWidget *parent)
    : KLTableView(parent)
{
}

int KLSaisieParenteTableView::editedRow() const
{
    return isEditing() && m_edited.isValid() ? m_edited.row() : -1;
}

int KLSaisieParenteTableView::editedColumn() const
{
    return isEditing() && m_edited.isValid() ? m_edited.column() : -1;
}

QWidget *KLSaisieParenteTableView::editor() const
{
    return isEditing() && m_edited.isValid() ? indexWidget(m_edited) : nullptr;
}

bool KLSaisieParenteTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only a request that would open an editor asks first.
    const bool opens = index.isValid() && state() != EditingState
        && (model()->flags(index) & Qt::ItemIsEditable)
        && (editTriggers() & trigger || trigger == AllEditTriggers);
    if (opens && m_willEdit && !m_willEdit(index))
        return false;
    if (opens && state() == EditingState) {
        // The answer opened an editor: the key typed goes on into it.
        if (QWidget *opened = editor(); opened && event && event->type() == QEvent::KeyPress)
            QCoreApplication::sendEvent(opened, event);
        return state() == EditingState;
    }
    // The cell is known before its editor opens: the key that opens it
    // reaches an editor whose cell can be asked.
    if (opens)
        m_edited = index;
    const bool started = KLTableView::edit(index, trigger, event);
    if (opens && !(started && state() == EditingState))
        m_edited = QPersistentModelIndex();
    return started;
}

bool KLSaisieParenteTableView::mayEnd()
{
    if (!m_shouldEnd || m_asking)
        return true;
    m_asking = true;
    const bool may = m_shouldEnd();
    m_asking = false;
    return may;
}

bool KLSaisieParenteTableView::isOwnEditor(QWidget *editor) const
{
    return editor && m_edited.isValid() && indexWidget(m_edited) == editor;
}

void KLSaisieParenteTableView::commitData(QWidget *editor)
{
    // An editor that a reload of the table already took away writes nothing.
    if (!isOwnEditor(editor))
        return;
    // The question comes before the value is written: a refused end writes
    // nothing. A move to another cell has asked it already.
    if (!std::exchange(m_answered, false) || !m_answer)
        m_answer = mayEnd();
    if (*m_answer) {
        m_committing = true;
        KLTableView::commitData(editor);
        m_committing = false;
    }
}

void KLSaisieParenteTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const std::optional<bool> answer = std::exchange(m_answer, std::nullopt);
    // The value was written and the table reloaded meanwhile: that editor is gone.
    if (!isOwnEditor(editor)) {
        if (answer.value_or(false) && m_didEnd)
            m_didEnd();
        return;
    }
    if (hint != QAbstractItemDelegate::RevertModelCache && !(answer ? *answer : mayEnd())) {
        editor->setFocus();
        return;
    }
    // The value is written: the panel hears of the end before a Tab opens
    // the next cell.
    if (hint != QAbstractItemDelegate::RevertModelCache && m_didEnd)
        m_didEnd();
    KLTableView::closeEditor(editor, hint);
}

bool KLSaisieParenteTableView::focusNextPrevChild(bool next)
{
    // Tab on the table itself (no cell being edited) goes to the next view.
    if (!isEditing() && m_leave && m_leave(!next))
        return true;
    return KLTableView::focusNextPrevChild(next);
}

void KLSaisieParenteTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_restoring && isEditing() && previous.isValid() && current != previous && !mayEnd()) {
        // The edit stays where it was: the selection goes back without the
        // table hearing of the move.
        m_restoring = true;
        {
            const QSignalBlocker blocker(selectionModel());
            selectionModel()->setCurrentIndex(
                previous, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        m_restoring = false;
        viewport()->update();
        return;
    }
    // The end was granted: the base commits and closes the editor without asking again.
    const bool granted = !m_restoring && isEditing() && previous.isValid() && current != previous;
    if (granted) {
        m_answer = true;
        m_answered = true;
    }
    KLTableView::currentChanged(current, previous);
    if (granted) {
        m_answer.reset();
        m_answered = false;
    }
}
