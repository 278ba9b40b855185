/*
 * Extends Qt's table with automatic height, focus-dependent selection colour, delegate callbacks,
 * Tab movement between editable cells and drags handled by the delegate. Model changes and resets
 * lead to afterReload(), which recomputes the height when automatic sizing is on. Edits pass
 * through edit(), which remembers the cell, and closeEditor(), which uses it to find the next one.
 * For a drag, dragEnterEvent() first decides whether it is internal; the later drag handlers, the
 * drop and the row highlight all rely on that flag and on the last operation the delegate allowed.
 */
#include "Outils/Controls/Fenetres/KLTableView.h"

#include "Outils/Controls/Fenetres/KLSelectionHighlight.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Controls/KLTableViewCellMove.h"
#include "Outils/Controls/KLTableViewSizing.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

namespace
{

// Accepts a drag with one of the allowed operations, the proposed one when it
// is allowed; refuses it when none is.
void answerDrag(QDropEvent *event, Qt::DropActions allowed)
{
    if (allowed == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // When the proposed action is not allowed, the first allowed one in the order copy, move, link
    // is taken. With move and link allowed and copy proposed, the drag becomes a move.
    if (!(allowed & event->proposedAction())) {
        for (Qt::DropAction action : { Qt::CopyAction, Qt::MoveAction, Qt::LinkAction }) {
            if (allowed & action) {
                event->setDropAction(action);
                break;
            }
        }
    } else {
        event->setDropAction(event->proposedAction());
    }
    event->accept();
}

}

KLTableView::KLTableView(QWidget *parent)
    : QTableView(parent)
{
    // Rows are selected whole, as the full-row fill of the selection shows.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The fill of selected rows depends on the focus, so each focus change in the application
    // repaints the viewport. The connection is kept so that the destructor can cut it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] {
        focusMayHaveLeft();
        viewport()->update();
    });
}

// The focus may move while the table is torn down: stop watching first.
KLTableView::~KLTableView()
{
    disconnect(m_focusWatch);
}

void KLTableView::setAlwaysShowFocusColorWhenSelected(bool on)
{
    m_alwaysShowFocusColorWhenSelected = on;
}

void KLTableView::awakeFromNib()
{
    changeVisibleRowsNumber(0);
}

void KLTableView::refreshAutosize()
{
    // Without a model the table is sized as for zero rows.
    changeVisibleRowsNumber(model() ? model()->rowCount(rootIndex()) : 0);
}

void KLTableView::changeVisibleRowsNumber(qint64 rows)
{
    QWidget *container = m_vuePrincipale ? m_vuePrincipale.data() : parentWidget();
    // A table that lies in no other widget is never sized.
    if (!m_autoHeightResize || !container || !parentWidget())
        return;

    KLTableViewSizing::Settings settings;
    settings.minRows = m_minRows;
    settings.maxRows = m_maxRows;
    settings.rowHeight = verticalHeader()->defaultSectionSize();
    // Grid lines are drawn inside the rows: no space between them.
    settings.spacingHeight = 0;
    settings.hasHeader = !horizontalHeader()->isHidden();
    // The larger of the two heights is used: a minimum of 30 with a size hint of 24 gives 30.
    settings.headerHeight
        = qMax(horizontalHeader()->minimumHeight(), horizontalHeader()->sizeHint().height());
    settings.hidesWhenEmpty = m_hidesWhenEmpty;
    settings.hidesList = m_hidesList;
    settings.resizesContainer = m_autoResizeSuperview;

    // The list's position is expressed in the container's coordinates when the container holds the
    // table at any depth; otherwise the position in its own parent is used.
    const QPoint topLeft = container->isAncestorOf(this) ? mapTo(container, QPoint(0, 0)) : pos();
    const QRect listFrame(topLeft, size());
    const KLTableViewSizing::Result result
        = KLTableViewSizing::size(rows, settings, listFrame, container->geometry());

    setVerticalScrollBarPolicy(result.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (m_autoResizeSuperview) {
        // The growth has to be taken before the resize, which would make the difference zero. If
        // the container goes from 200 to 260, growth is 60 and a band at y 170 moves to 230; a
        // shrinking container gives a negative growth and moves the band up.
        const int growth = result.containerFrame.height() - container->height();
        container->resize(container->width(), result.containerFrame.height());
        // The band under the list keeps its place above the container's lower
        // edge, unless a layout places it.
        if (m_bandeauInferieur && m_bandeauInferieur->parentWidget() == container && !container->layout())
            m_bandeauInferieur->move(m_bandeauInferieur->x(), m_bandeauInferieur->y() + growth);
    }
    setFixedHeight(result.listHeight);

    using Visibility = KLTableViewSizing::Result::Visibility;
    // A result that is neither Hidden nor Shown leaves the table's visibility as it was.
    if (result.visibility == Visibility::Hidden)
        hide();
    else if (result.visibility == Visibility::Shown)
        show();
}

void KLTableView::setModel(QAbstractItemModel *newModel)
{
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QTableView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &KLTableView::afterReload);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &KLTableView::afterReload);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &KLTableView::afterReload);
        // The header's height depends on the columns.
        connect(newModel, &QAbstractItemModel::columnsInserted, this, &KLTableView::afterReload);
        connect(newModel, &QAbstractItemModel::columnsRemoved, this, &KLTableView::afterReload);
    }
    afterReload();
}

void KLTableView::reset()
{
    // A model reset reaches the view through this method, which is why setModel() connects the
    // row, column and layout signals but not the reset one.
    QTableView::reset();
    afterReload();
}

void KLTableView::afterReload()
{
    if (m_autoHeightResize)
        refreshAutosize();
}

QColor KLTableView::selectionHighlightColor() const
{
    return KLSelectionHighlight::color(
        this, m_alwaysShowFocusColorWhenSelected || KLSelectionHighlight::hasFocusWithin(this));
}

void KLTableView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTableView::initViewItemOption(option);
    KLSelectionHighlight::apply(
        option, this, m_alwaysShowFocusColorWhenSelected || KLSelectionHighlight::hasFocusWithin(this));
}

void KLTableView::focusInEvent(QFocusEvent *event)
{
    m_hasFocus = true;
    if (m_delegate)
        m_delegate->tableViewGotFocus(this);
    QTableView::focusInEvent(event);
}

void KLTableView::focusMayHaveLeft()
{
    const bool focused = KLSelectionHighlight::hasFocusWithin(this);
    // The delegate hears of a loss only when the flag goes from true to false. Focus passing from
    // the table to an editor inside it still counts as focus within, so nothing is reported.
    if (m_hasFocus && !focused && m_delegate)
        m_delegate->tableViewLostFocus(this);
    m_hasFocus = focused;
}

void KLTableView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so the delegate sees the selection as the click left it. A click
    // outside the cells is reported too, with −1 as row or column.
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !m_delegate)
        return;
    const QPoint at = event->position().toPoint();
    m_delegate->didClickInTableView(this, KLCellPosition { rowAt(at.y()), columnAt(at.x()) });
}

void KLTableView::keyPressEvent(QKeyEvent *event)
{
    // A false answer means that the key stops here: it is accepted, and neither the table nor its
    // parents act on it.
    if (m_delegate && !m_delegate->tableViewKeyDown(this, event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void KLTableView::wheelEvent(QWheelEvent *event)
{
    QWidget *around = parentWidget();
    if (verticalScrollBar()->isVisible() || !around) {
        QTableView::wheelEvent(event);
        return;
    }
    // Every row shows: the wheel scrolls what lies around the list.
    const QPointF at = viewport()->mapTo(around, event->position());
    // Only the local position is translated to the parent's coordinates; the global position and
    // the deltas stay as they came.
    QWheelEvent forwarded(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
        event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(around, &forwarded);
    // Accepting the original keeps Qt from offering it to the parent a second time.
    event->accept();
}

KLCellPosition KLTableView::cellOf(const QModelIndex &index) const
{
    return KLCellPosition { index.row(), index.column() };
}

QWidget *KLTableView::currentEditor() const
{
    QWidget *editor = focusWidget();
    // The focus widget may be the table itself, so only a widget inside the viewport is taken for
    // an editor.
    if (editor && viewport()->isAncestorOf(editor))
        return editor;
    return nullptr;
}

bool KLTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool wasEditing = state() == EditingState;
    const bool started = QTableView::edit(index, trigger, event);
    // Only a call that really opens an editor goes on from here; one made while a cell was already
    // being edited is not announced again.
    if (!started || wasEditing || state() != EditingState)
        return started;
    // No text stays selected: the insertion point goes after the text.
    if (auto *line = qobject_cast<QLineEdit *>(currentEditor())) {
        line->deselect();
        line->setCursorPosition(int(line->text().size()));
    }
    // The persistent index follows its cell when rows move during the edit: if a row is inserted
    // above row 3, it then points to row 4.
    m_editedIndex = index;
    if (m_delegate)
        m_delegate->cellDidTakeFocus(cellOf(index), this);
    return started;
}

void KLTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The delegate may refuse to end an edit, and the editor then stays open and takes the focus
    // back. An edit that is being reverted, as with Escape, is closed without asking.
    if (hint != QAbstractItemDelegate::RevertModelCache && m_delegate
        && !m_delegate->textCellShouldEndEditing(this)) {
        editor->setFocus();
        return;
    }
    const KLTableViewCellMove::Movement movement = hint == QAbstractItemDelegate::EditNextItem
        ? KLTableViewCellMove::Movement::Next
        : hint == QAbstractItemDelegate::EditPreviousItem ? KLTableViewCellMove::Movement::Previous
                                                          : KLTableViewCellMove::Movement::Other;
    // The edited cell is copied before the member is cleared, because the code below still needs
    // it and the next edit() will store its own cell.
    const QModelIndex edited = m_editedIndex.isValid() ? QModelIndex(m_editedIndex) : currentIndex();
    m_editedIndex = QPersistentModelIndex();
    const int rowCount = model() ? model()->rowCount(rootIndex()) : 0;
    const int columnCount = horizontalHeader()->count();
    // Movement follows the columns as displayed, so the start is given as a visual column. If the
    // user has dragged model column 2 to the front, the search starts from column 0.
    const KLCellPosition from { edited.row(), horizontalHeader()->visualIndex(edited.column()) };

    // For Tab and Shift-Tab the base class gets no hint; otherwise Qt would also move to a cell of
    // its own choosing.
    QTableView::closeEditor(
        editor, movement == KLTableViewCellMove::Movement::Other ? hint : QAbstractItemDelegate::NoHint);
    if (movement == KLTableViewCellMove::Movement::Other || !edited.isValid())
        return;

    // A cell can be the target if its column is visible, the model lets it be edited and the
    // delegate, when there is one, agrees. The search works on visual columns, while the model and
    // the delegate take logical ones, hence the conversion.
    const auto qualifies = [this](int row, int visualColumn) {
        const int column = horizontalHeader()->logicalIndex(visualColumn);
        if (column < 0 || isColumnHidden(column))
            return false;
        const QModelIndex cell = model()->index(row, column, rootIndex());
        if (!(model()->flags(cell) & Qt::ItemIsEditable))
            return false;
        return !m_delegate || m_delegate->tableViewShouldEditColumn(this, column, row);
    };
    const auto target = KLTableViewCellMove::target(movement, from, rowCount, columnCount, qualifies);
    if (!target)
        return;
    const QModelIndex next
        = model()->index(target->row, horizontalHeader()->logicalIndex(target->column), rootIndex());
    // NoUpdate moves the current cell without altering the selected rows.
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    edit(next, AllEditTriggers, nullptr);
    if (m_delegate)
        m_delegate->cellDidTakeFocus(cellOf(next), this);
}

QMenu *KLTableView::menuForEvent(const QPoint &viewportPosition)
{
    const int row = rowAt(viewportPosition.y());
    // Below the last row there is nothing to select: the selection is cleared and the table's own
    // menu is used.
    if (row < 0) {
        clearSelection();
        return m_menu;
    }
    const QModelIndex index = model()->index(row, 0, rootIndex());
    // The clicked row replaces the whole selection: with rows 2 to 4 selected, a click on row 3
    // leaves row 3 alone.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (m_delegate) {
        // The test is on the optional, not on the pointer in it. An empty optional falls back to
        // the table's own menu, while an optional that holds a null pointer means no menu for this
        // row.
        if (const std::optional<QMenu *> answer = m_delegate->tableViewMenuForRow(this, row))
            return *answer;
    }
    return m_menu;
}

void KLTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (QMenu *shown = menuForEvent(event->pos()))
        shown->popup(event->globalPos());
    event->accept();
}

qint64 KLTableView::dropHighlightRow() const
{
    if (!m_mouseOverView || m_lastRowUnderMouse < 0 || !handlesExternalDrag()
        || m_dragOperation == Qt::IgnoreAction || !model() || m_lastRowUnderMouse >= model()->rowCount())
        return -1;
    if (selectionModel() && selectionModel()->isRowSelected(int(m_lastRowUnderMouse), rootIndex()))
        return -1;
    return m_lastRowUnderMouse;
}

void KLTableView::setDropHighlightGradient(const QColor &top, const QColor &bottom)
{
    m_dropHighlightTop = top;
    m_dropHighlightBottom = bottom;
    viewport()->update();
}

void KLTableView::paintEvent(QPaintEvent *event)
{
    // The gradient goes under the row's cells, which draw their texts over it.
    if (const qint64 row = dropHighlightRow(); row >= 0) {
        const QRect band(0, rowViewportPosition(int(row)), viewport()->width(), rowHeight(int(row)));
        QLinearGradient gradient(band.topLeft(), band.bottomLeft());
        gradient.setColorAt(0, m_dropHighlightTop);
        gradient.setColorAt(1, m_dropHighlightBottom);
        // The painter lives only inside this block, so it has ended before the base class opens
        // its own on the same viewport.
        QPainter painter(viewport());
        painter.fillRect(band, gradient);
    }
    QTableView::paintEvent(event);
}

void KLTableView::followListFontSize()
{
    const QString key = QStringLiteral("KLAppFontSizeListes");
    const auto apply = [this](const QVariant &value) {
        const double size = value.toDouble();
        // A preference that is missing or not a number reads as 0 and leaves the current font in
        // place.
        if (size <= 0)
            return;
        QFont listFont = font();
        listFont.setPointSizeF(size);
        setFont(listFont);
        // Fixed heights, never measured on the rows' contents.
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The height is that of one text line plus 4 pixels, so a 16-pixel line gives rows of 20.
        // The sizing reads this default section size, which is why it is refreshed afterwards.
        verticalHeader()->setDefaultSectionSize(QFontMetrics(listFont).height() + 4);
        if (m_autoHeightResize)
            refreshAutosize();
    };
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    apply(defaults.objectForKey(key));
    defaults.observeKey(key, this, apply);
}

KLViewDragAndDrop *KLTableView::dropDelegate() const
{
    // The drag interface is optional for a delegate: the result is null when there is no delegate
    // or when it does not implement KLViewDragAndDrop.
    return dynamic_cast<KLViewDragAndDrop *>(m_delegate);
}

bool KLTableView::handlesExternalDrag() const
{
    return m_customHighlightOnExternalMouseDrag && !m_internalDragAndDrop;
}

void KLTableView::dragEnterEvent(QDragEnterEvent *event)
{
    QObject *source = event->source();
    // This must be set before handlesExternalDrag() is asked, as the answer depends on it. A drag
    // from another application has a null source and so counts as external, like one from another
    // widget of this program.
    m_internalDragAndDrop = source == this || (source && source == viewport());
    m_mouseOverView = true;
    if (!handlesExternalDrag()) {
        QTableView::dragEnterEvent(event);
        return;
    }
    KLViewDragAndDrop *dnd = dropDelegate();
    if (!dnd) {
        event->ignore();
        return;
    }
    m_dragOperation = dnd->validateDropOnView(this, event);
    answerDrag(event, m_dragOperation);
}

void KLTableView::dragMoveEvent(QDragMoveEvent *event)
{
    m_mouseOverView = true;
    if (!handlesExternalDrag()) {
        QTableView::dragMoveEvent(event);
        return;
    }
    m_currentRowUnderMouse = rowAt(event->position().toPoint().y());
    if (KLViewDragAndDrop *dnd = dropDelegate())
        m_dragOperation = dnd->validateDropOnView(this, event);
    // A refused position leaves the last accepted row as it was: accepted on row 3 and then
    // refused on row 4, it stays 3. No row is highlighted meanwhile, because the operation is then
    // IgnoreAction.
    if (m_dragOperation != Qt::IgnoreAction)
        m_lastRowUnderMouse = m_currentRowUnderMouse;
    viewport()->update();
    answerDrag(event, m_dragOperation);
}

void KLTableView::endDrag()
{
    m_mouseOverView = false;
    m_lastRowUnderMouse = -1;
    viewport()->update();
}

void KLTableView::dragLeaveEvent(QDragLeaveEvent *event)
{
    const bool platform = !handlesExternalDrag();
    endDrag();
    // The base class is told of the leave only if it was also given the enter and move events.
    if (platform)
        QTableView::dragLeaveEvent(event);
}

void KLTableView::dropEvent(QDropEvent *event)
{
    const bool offersNothing = !event->mimeData() || event->mimeData()->formats().isEmpty();
    if (!handlesExternalDrag()) {
        // With the custom highlight on, an internal drop without any data format is refused here;
        // with it off, Qt decides.
        if (m_customHighlightOnExternalMouseDrag && offersNothing)
            event->ignore();
        else
            QTableView::dropEvent(event);
        endDrag();
        return;
    }
    KLViewDragAndDrop *dnd = dropDelegate();
    if (offersNothing || !dnd) {
        event->ignore();
    } else {
        // The delegate is called before endDrag(), so it can still read lastRowUnderMouse() to
        // learn where the drop goes.
        dnd->didDropOnView(this, event);
        answerDrag(event, m_dragOperation == Qt::IgnoreAction ? event->proposedAction() : m_dragOperation);
    }
    endDrag();
}
