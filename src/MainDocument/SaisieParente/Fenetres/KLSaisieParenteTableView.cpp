#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"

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
    const bool started = KLTableView::edit(index, trigger, event);
    if (opens && started && state() == EditingState)
        m_edited = index;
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

void KLSaisieParenteTableView::commitData(QWidget *editor)
{
    // The question comes before the value is written: a refused end writes nothing.
    m_answer = mayEnd();
    if (*m_answer)
        KLTableView::commitData(editor);
}

void KLSaisieParenteTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const std::optional<bool> answer = std::exchange(m_answer, std::nullopt);
    if (hint != QAbstractItemDelegate::RevertModelCache && !(answer ? *answer : mayEnd())) {
        editor->setFocus();
        return;
    }
    KLTableView::closeEditor(editor, hint);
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
    KLTableView::currentChanged(current, previous);
}
