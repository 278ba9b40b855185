/*
 * Shows the completion candidates in a frame laid over the window that holds the field, and turns
 * keys and clicks into calls on the controller. A reload copies the layout of the rows into
 * m_rows, and selection, scrolling, placement and clicks then work on that copy, so it has to come
 * before showing or selecting. The frame and its table are built when a window is first known and
 * move along if the window changes. The controller's lockMaj flag links moves and heading clicks
 * to the delayed hiding: while it is set, hiding goes on to the next field and leaves the list up.
 */
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Controls/Completion/Fenetres/KLTableViewCompletion.h"
#include "Outils/Controls/Completion/KLCompletionKind.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace KLCompletionListRules;

// The rows of the list as the table shows them: headings in dark grey,
// everything else in black. Reset on each load.
class KLCompletionRowsModel : public QAbstractListModel
{
public:
    // Only the reference is stored here, as the list is still being constructed at this point. The
    // list deletes the model in its own destructor, so the reference stays valid for the model's
    // life.
    explicit KLCompletionRowsModel(const KLCompletionListFrame &list)
        : m_list(list)
    {
    }

    void reload(const Rows &rows)
    {
        // A reset makes attached views drop their selection and current row, so a row has to be
        // selected again after each reload.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list has no rows under a valid parent, and a negative total counts as empty.
        return parent.isValid() ? 0 : int(std::max<qint64>(m_rows.total, 0));
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        // The text is asked of the list at each call, while the heading colour comes from the
        // copied rows. The two agree only if reload follows each change of the candidates.
        if (role == Qt::DisplayRole)
            return m_list.completionRowText(index.row());
        if (role == Qt::ForegroundRole)
            return QColor(isHeading(m_rows, index.row()) ? Qt::darkGray : Qt::black);
        return {};
    }

private:
    const KLCompletionListFrame &m_list;
    Rows m_rows;
};

KLCompletionListFrame::KLCompletionListFrame(KLListeCompletionController &controller)
    : m_controller(controller)
    , m_model(new KLCompletionRowsModel(*this))
    , m_hideTimer(this)
    , m_beeper([] { QApplication::beep(); })
{
}

KLCompletionListFrame::~KLCompletionListFrame()
{
    // The window may have destroyed the frame already as its child; the guarded pointer is then
    // null and the delete does nothing. The model has no parent, so it is deleted by hand, after
    // the table that shows it.
    delete m_frame.data();
    delete m_model;
}

void KLCompletionListFrame::install()
{
    // The controller's constructor reads this factory once, so install has to run before the
    // controllers that need a list are created.
    KLListeCompletionController::setListViewFactory([](KLListeCompletionController &controller) {
        return std::make_unique<KLCompletionListFrame>(controller);
    });
    KLWindowController::setCompletionListFactory(
        [] { return std::make_unique<KLListeCompletionController>(); });
}

Rows KLCompletionListFrame::completionRows() const
{
    Rows rows;
    rows.kind = m_controller.typeCompletion();
    rows.total = m_controller.nbRangsTotal();
    rows.fileHeading = m_controller.indexTitreFichier();
    rows.referenceHeading = m_controller.indexTitreApplication();
    rows.newElementLine = m_controller.withNewElementLine();
    return rows;
}

QString KLCompletionListFrame::completionRowText(qint64 row) const
{
    return m_controller.rowText(row);
}

void KLCompletionListFrame::chooseRow(qint64 row)
{
    m_controller.doCompletion(row);
}

Rows KLCompletionListFrame::rows() const
{
    return m_rows;
}

QModelIndex KLCompletionListFrame::editedCell(QAbstractItemView *table) const
{
    if (!table->model())
        return {};
    return table->model()->index(
        int(m_controller.lastEditedRow()), int(m_controller.lastEditedColumn()), table->rootIndex());
}

QWidget *KLCompletionListFrame::holder() const
{
    // The window given by the controller comes first, then that of the table, then that of the
    // field. With none of them the result is null and no frame is built.
    if (KLWindow *window = m_controller.parentWindow())
        return window;
    if (QAbstractItemView *table = m_controller.theTableview())
        return table->window();
    QLineEdit *field = m_controller.currentTextField();
    return field ? field->window() : nullptr;
}

void KLCompletionListFrame::ensureFrame(QWidget *window)
{
    if (!window)
        return;
    // The guarded pointer turns null when a window is destroyed with the frame inside it, so the
    // next call builds a new frame and table on the same model.
    if (!m_frame) {
        m_frame = new QFrame(window);
        m_frame->setObjectName(QStringLiteral("KLCompletionList"));
        m_frame->setFocusPolicy(Qt::NoFocus);
        m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_frame->setLineWidth(1);
        QPalette look = m_frame->palette();
        look.setColor(QPalette::WindowText, Qt::gray);
        look.setColor(QPalette::Window, Qt::white);
        look.setColor(QPalette::Base, Qt::white);
        m_frame->setPalette(look);
        m_frame->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(m_frame);
        layout->setContentsMargins(0, 0, 0, 0); // the frame's line takes the 2 px of the height
        layout->setSpacing(0);
        m_tableView = new KLTableViewCompletion(m_frame);
        m_tableView->setModel(m_model);
        layout->addWidget(m_tableView);
        connect(
            m_tableView, &KLTableViewCompletion::shouldSelectRow, this, &KLCompletionListFrame::rowClicked);
        m_frame->hide();
    } else if (m_frame->parentWidget() != window) {
        // Leaves the list hidden in its new window until showList has worked out a place for it
        // there.
        m_frame->setParent(window);
        m_frame->hide();
    }
}

void KLCompletionListFrame::reloadRows()
{
    // Comes first so that the table is already attached to the model when the reset is announced.
    ensureFrame(holder());
    m_rows = completionRows();
    m_model->reload(m_rows);
}

void KLCompletionListFrame::showList()
{
    QWidget *window = holder();
    ensureFrame(window);
    if (!m_frame)
        return;
    PlacementInput in;
    QAbstractItemView *table = m_controller.theTableview();
    in.inTable = table != nullptr;
    in.kind = m_controller.typeCompletion();
    if (table) {
        const QModelIndex edited = editedCell(table);
        const QRect cell = table->visualRect(edited);
        // The cell's rectangle is relative to the table's viewport, but the frame is a child of
        // the window, so the position is converted to window coordinates.
        in.field = QRect(table->viewport()->mapTo(window, cell.topLeft()), cell.size());
    } else if (QLineEdit *field = m_controller.currentTextField()) {
        in.field = QRect(field->mapTo(window, QPoint(0, 0)), field->size());
    }
    in.holder = window->size();
    in.rowHeight = m_tableView->rowStep();
    in.rowCount = rows().total;
    in.alwaysBelow = m_controller.alwaysBelow();
    // The flag goes into the placement and the result goes back to the controller, so one showing
    // can influence the next until the flag is reset.
    in.shownAboveOnce = m_controller.shownAboveOnce();
    const Placement placement = place(in);
    m_controller.setShownAboveOnce(placement.shownAboveOnce);
    m_frame->setGeometry(placement.frame);
    m_frame->show();
    // Without this, sibling widgets created later in the window could cover the list.
    m_frame->raise();
}

void KLCompletionListFrame::removeList()
{
    if (m_frame)
        m_frame->hide();
}

bool KLCompletionListFrame::isListShown() const
{
    // isHidden reads the frame's own state, so the list counts as shown even while its window is
    // not visible.
    return m_frame && m_frame->parentWidget() && !m_frame->isHidden();
}

qint64 KLCompletionListFrame::selectedRow() const
{
    if (!m_tableView)
        return -1;
    const QModelIndexList selected = m_tableView->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void KLCompletionListFrame::selectRow(qint64 row)
{
    if (!m_tableView)
        return;
    // A row outside the last reloaded rows, such as -1, clears the selection.
    if (row < 0 || row >= rows().total) {
        m_tableView->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(int(row));
    m_tableView->selectionModel()->select(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The current row follows for keyboard and scrolling purposes; NoUpdate leaves the selection
    // made just above as it is.
    m_tableView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void KLCompletionListFrame::scrollRowToVisible(qint64 row)
{
    if (m_tableView && row >= 0 && row < rows().total)
        m_tableView->scrollTo(m_model->index(int(row)));
}

void KLCompletionListFrame::applyMove(const Move &move)
{
    // While the flag is set, a call to hideCompletionList leaves the list up. It ends false
    // whatever it was before, so a move also releases a hold left by a heading click.
    m_controller.setLockMaj(true);
    if (move.select >= 0)
        selectRow(move.select);
    if (move.scrollTo >= 0)
        scrollRowToVisible(move.scrollTo);
    // Done last so that the selected row ends up in view even if scrollTo has just brought a
    // different one there.
    scrollRowToVisible(selectedRow());
    m_controller.setLockMaj(false);
}

void KLCompletionListFrame::moveDown()
{
    // The qualified name is needed: inside the class, plain moveDown would find this method and
    // not the rule.
    applyMove(KLCompletionListRules::moveDown(rows(), selectedRow()));
}

void KLCompletionListFrame::moveUp()
{
    applyMove(KLCompletionListRules::moveUp(rows(), selectedRow()));
}

bool KLCompletionListFrame::transfertKeyDown(int key)
{
    // True lets the key go on to the field, as when no list is in the way.
    if (!isListShown())
        return true;
    const KeyAction action = actionForKey(key);
    switch (action) {
    case KeyAction::Choose:
        // With no row selected nothing is chosen, but the key is still handled as a Choose key by
        // the return value.
        if (const qint64 row = selectedRow(); row >= 0)
            chooseRow(row);
        break;
    case KeyAction::MarkTab:
        m_controller.setDidPressTabKey(true);
        break;
    case KeyAction::Close:
        removeList();
        if (m_controller.typeCompletion() == int(KLCompletionKind::Lieu) && m_controller.placeHandler())
            m_controller.placeHandler()->annulationNouveauLieu();
        break;
    case KeyAction::Down:
        moveDown();
        break;
    case KeyAction::Up:
        moveUp();
        break;
    case KeyAction::None:
        break;
    }
    return letsKeyThrough(action);
}

void KLCompletionListFrame::rowClicked(qint64 row)
{
    switch (actionForClick(rows(), row)) {
    case ClickAction::Beep:
        if (m_beeper)
            m_beeper();
        break;
    case ClickAction::OpenNewPlace:
        if (m_controller.placeHandler())
            m_controller.placeHandler()->openSaisieLieu();
        break;
    case ClickAction::Nothing:
        break;
    case ClickAction::HoldOnHeading:
        // The flag stays set after the click, so the hiding that is still pending spares the list.
        m_controller.setLockMaj(true);
        break;
    case ClickAction::Choose:
        chooseRow(row);
        break;
    }
}

void KLCompletionListFrame::fieldDidEndEditing()
{
    // The delay leaves time for a click in the list to be handled, and for a heading click to set
    // the flag read when the timer fires.
    m_hideTimer.start(KLCompletionDelays::kHideMs, [this] { hideCompletionList(); });
}

void KLCompletionListFrame::hideCompletionList()
{
    // Also serves direct calls, which would otherwise be followed by a second hiding from the
    // timer.
    m_hideTimer.cancel();
    if (m_controller.lockMaj()) {
        m_controller.goToNextKeyView();
        // In a table the editor has just been closed by the move to the next cell, so only a plain
        // field gets its caret put at the end.
        if (!m_controller.theTableview()) {
            if (QLineEdit *field = m_controller.currentTextField())
                field->setCursorPosition(int(field->text().size()));
        }
    } else {
        removeList();
    }
    // The hold works once: the next hiding takes the list away unless a new click sets it again.
    m_controller.setLockMaj(false);
    m_controller.setShownAboveOnce(false);
}

bool KLCompletionListFrame::isMouseInList() const
{
    return isListShown() && m_frame->rect().contains(m_frame->mapFromGlobal(QCursor::pos()));
}
