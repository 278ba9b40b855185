#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"

#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <memory>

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

// --- Drags -----------------------------------------------------------------------------

void KLSaisieParenteTableView::setDrops(KLSaisieParenteTableDrops *drops)
{
    m_drops = drops;
    // The table decides on the drags of its own rows; the others go to
    // its delegate, under its own highlight.
    setAcceptDrops(drops != nullptr);
    viewport()->setAcceptDrops(drops != nullptr);
    setDragEnabled(false);
    endDrag();
}

void KLSaisieParenteTableView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = QPersistentModelIndex();
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->position().toPoint();
        m_pressed = indexAt(m_pressPosition);
    }
    KLTableView::mousePressEvent(event);
}

void KLSaisieParenteTableView::mouseMoveEvent(QMouseEvent *event)
{
    // A press on a row that moves far enough drags the row (a reload
    // meanwhile takes the pressed row away).
    if (m_drops && m_pressed.isValid() && (event->buttons() & Qt::LeftButton) && !isEditing()
        && (event->position().toPoint() - m_pressPosition).manhattanLength()
            >= QApplication::startDragDistance()) {
        const int row = m_pressed.row();
        m_pressed = QPersistentModelIndex();
        startRowDrag(row);
        event->accept();
        return;
    }
    KLTableView::mouseMoveEvent(event);
}

void KLSaisieParenteTableView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = QPersistentModelIndex();
    KLTableView::mouseReleaseEvent(event);
}

void KLSaisieParenteTableView::startDrag(Qt::DropActions supportedActions)
{
    (void)supportedActions;
    if (currentIndex().isValid())
        startRowDrag(currentIndex().row());
}

bool KLSaisieParenteTableView::startRowDrag(int row)
{
    if (!m_drops || row < 0 || !model() || row >= model()->rowCount())
        return false;
    auto data = std::make_unique<QMimeData>();
    if (!m_drops->writeRow(this, row, data.get()))
        return false;
    // Known as this table's own row even where the drag carries no source.
    KLViewDragAndDrop::markDragSource(data.get(), this);
    auto *drag = new QDrag(this);
    drag->setMimeData(data.release());
    // The picture of the row's visible part goes with the mouse.
    const QRect band = visualRect(model()->index(row, 0))
                           .united(visualRect(model()->index(row, model()->columnCount() - 1)))
                           .intersected(viewport()->rect());
    if (!band.isEmpty()) {
        drag->setPixmap(viewport()->grab(band));
        drag->setHotSpot(m_pressPosition - band.topLeft());
    }
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // The answer is not acted on: a drop on the table itself reorders the
    // stored rows, and no drop elsewhere takes the row away from the table.
    if (m_dragRunner)
        (void)m_dragRunner(*drag);
    else
        (void)drag->exec(actions, Qt::CopyAction);
    drag->deleteLater();
    endDrag();
    return true;
}

bool KLSaisieParenteTableView::isOwnDrag(const QDropEvent *event) const
{
    return KLViewDragAndDrop::dragComesFrom(event, this)
        || KLViewDragAndDrop::dragComesFrom(event, viewport());
}

int KLSaisieParenteTableView::dropRowAt(const QPoint &position) const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int row = rowAt(position.y());
    if (row < 0)
        return position.y() < 0 ? 0 : rows;
    // The lower half of a row drops below it.
    return position.y() >= rowViewportPosition(row) + rowHeight(row) / 2 ? row + 1 : row;
}

bool KLSaisieParenteTableView::answerOwnDrag(QDropEvent *event)
{
    const Qt::DropAction action = m_drops->validateOwnDrop(this, event->mimeData());
    setDropAboveRow(action == Qt::IgnoreAction ? -1 : dropRowAt(event->position().toPoint()));
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return false;
    }
    // A reorder answers copy: the drag's source never removes its rows.
    event->setDropAction(action);
    event->accept();
    return true;
}

void KLSaisieParenteTableView::followPlaceDrag(QDropEvent *event)
{
    // The table's own highlight and the panel's answer for a drag from
    // elsewhere come first; then the place cell the drag would go to.
    const int row = int(currentRowUnderMouse());
    const int column = !event->isAccepted() || dragOperation() == Qt::IgnoreAction || row < 0
        ? -1
        : m_drops->placeColumnUnderDrag(this, row, event->position().toPoint().x());
    setHoveredPlaceCell(column < 0 ? QModelIndex() : model()->index(row, column));
}

void KLSaisieParenteTableView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_drops) {
        event->ignore();
        return;
    }
    m_ownDrag = isOwnDrag(event);
    if (m_ownDrag) {
        answerOwnDrag(event);
        return;
    }
    // The row under the drag is known from its first point on.
    setCurrentRowUnderMouse(rowAt(event->position().toPoint().y()));
    KLTableView::dragEnterEvent(event);
    followPlaceDrag(event);
}

void KLSaisieParenteTableView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_drops) {
        event->ignore();
        return;
    }
    if (m_ownDrag) {
        answerOwnDrag(event);
        return;
    }
    KLTableView::dragMoveEvent(event);
    followPlaceDrag(event);
}

void KLSaisieParenteTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    endDrag();
    KLTableView::dragLeaveEvent(event);
}

void KLSaisieParenteTableView::dropEvent(QDropEvent *event)
{
    if (!m_drops) {
        event->ignore();
        return;
    }
    m_ownDrag = isOwnDrag(event);
    // The drop may reload the table: the highlights go first.
    setHoveredPlaceCell(QModelIndex());
    if (m_ownDrag) {
        if (answerOwnDrag(event)) {
            const int row = dropRowAt(event->position().toPoint());
            setDropAboveRow(-1);
            m_drops->acceptOwnDrop(this, row);
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    } else if (dragOperation() == Qt::IgnoreAction) {
        // Where the drag was refused, it is not dropped either.
        event->ignore();
        QDragLeaveEvent leave;
        KLTableView::dragLeaveEvent(&leave);
    } else {
        KLTableView::dropEvent(event);
    }
    endDrag();
}

void KLSaisieParenteTableView::endDrag()
{
    setMouseOverView(false);
    setCurrentRowUnderMouse(-1);
    setHoveredPlaceCell(QModelIndex());
    setDropAboveRow(-1);
    m_ownDrag = false;
}

void KLSaisieParenteTableView::setDropAboveRow(int row)
{
    if (row == m_dropAbove)
        return;
    m_dropAbove = row;
    viewport()->update();
}

void KLSaisieParenteTableView::setHoveredPlaceCell(const QModelIndex &index)
{
    if (QModelIndex(m_hoveredPlace) == index)
        return;
    // Only the two cells concerned are drawn again, by the delegate.
    if (m_hoveredPlace.isValid())
        viewport()->update(visualRect(m_hoveredPlace));
    m_hoveredPlace = index;
    if (m_hoveredPlace.isValid())
        viewport()->update(visualRect(m_hoveredPlace));
}

void KLSaisieParenteTableView::paintEvent(QPaintEvent *event)
{
    KLTableView::paintEvent(event);
    const int rows = model() ? model()->rowCount() : 0;
    if (m_dropAbove < 0 || rows == 0)
        return;
    // The line between the rows where the dragged row would go.
    const int y = m_dropAbove < rows ? rowViewportPosition(m_dropAbove)
                                     : rowViewportPosition(rows - 1) + rowHeight(rows - 1) - 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
