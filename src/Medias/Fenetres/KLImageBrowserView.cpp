/*
 * Shows thumbnails in a zoomable grid and turns keys, drags and drops into calls on m_delegate.
 * Without a delegate, Delete and Space fall back to QListView, no drag starts and incoming drags
 * are refused. An incoming drag is validated on entering, on moving and once more on the drop,
 * before the delegate performs it. The zoom sets the icon size and the grid size together, and the
 * cell delegate derives its size hint from that icon size.
 */
#include "Medias/Fenetres/KLImageBrowserView.h"

#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace
{
// Room under a thumbnail for two lines of its caption.
constexpr int kCaptionLines = 2;
constexpr int kCellMargin = 8;

// Every cell has the size of a whole thumbnail and its caption, whatever
// picture comes first: with uniform sizes the view asks the first item only,
// and a size made from its picture would crop the others' captions.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(QListView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        Q_UNUSED(index)
        const QSize icon = m_view->iconSize();
        return QSize(icon.width() + kCellMargin,
            icon.height() + option.fontMetrics.lineSpacing() * kCaptionLines + kCellMargin / 2);
    }

private:
    QListView *m_view;
};
} // namespace

KLImageBrowserView::KLImageBrowserView(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setItemDelegate(new CellDelegate(this));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setZoomValue(m_zoom);
}

void KLImageBrowserView::setZoomValue(double zoom)
{
    // std::clamp does not catch NaN, and rounding one gives no usable size, so a non-finite zoom,
    // infinities included, becomes the middle value 0.5.
    m_zoom = std::isfinite(zoom) ? std::clamp(zoom, 0.0, 1.0) : 0.5;
    const int side = int(std::lround(kMinimumIconSide + (kMaximumIconSide - kMinimumIconSide) * m_zoom));
    setIconSize(QSize(side, side));
    const int captionHeight = fontMetrics().lineSpacing() * kCaptionLines;
    // The grid cell must stay larger than the CellDelegate hint. With a 100-pixel icon and
    // 15-pixel lines, the hint is 108 by 134 and the cell 116 by 146.
    setGridSize(QSize(side + 2 * kCellMargin, side + captionHeight + 2 * kCellMargin));
}

int KLImageBrowserView::dropIndexAt(const QPoint &viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
    // Away from the items the result is the row count, one past the last row, or 0 without a
    // model.
    if (index.isValid())
        return index.row();
    return model() ? model()->rowCount(rootIndex()) : 0;
}

void KLImageBrowserView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        if (m_delegate && m_delegate->takesRemoveMedia()) {
            m_delegate->removeMedia(this);
            event->accept();
            return;
        }
    } else if (event->key() == Qt::Key_Space) {
        if (m_delegate && m_delegate->takesTogglePreviewPanel()) {
            m_delegate->togglePreviewPanel(this);
            event->accept();
            return;
        }
    }
    // Also reached when the delegate declines Delete or Space, so the list's own key handling
    // still applies.
    QListView::keyPressEvent(event);
}

void KLImageBrowserView::setSelectionColor(const QColor &colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Active, QPalette::Highlight, colour);
    shades.setColor(QPalette::Inactive, QPalette::Highlight, colour);
    setPalette(shades);
}

QColor KLImageBrowserView::selectionColor() const
{
    return palette().color(QPalette::Active, QPalette::Highlight);
}

void KLImageBrowserView::startDrag(Qt::DropActions supportedActions)
{
    Q_UNUSED(supportedActions)
    if (!m_delegate || !selectionModel())
        return;
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows << index.row();
    // Selected indexes come in no guaranteed order. The delegate gets rows ascending and without
    // repeats: 5, 2, 5 becomes 2, 5, and row 2 supplies the drag picture.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    QMimeData *data = m_delegate->writeItems(this, rows);
    if (!data)
        return;
    KLViewDragAndDrop::markDragSource(data, this);
    auto *drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    const QModelIndex first = model()->index(rows.first(), 0, rootIndex());
    const QIcon icon = first.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        drag->setPixmap(icon.pixmap(iconSize() / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void KLImageBrowserView::answerDrag(QDragMoveEvent *event)
{
    const Qt::DropAction answer
        = m_delegate ? m_delegate->validateBrowserDrop(this, event) : Qt::IgnoreAction;
    if (answer == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // The action is set before a plain accept(), because acceptProposedAction() would put the
    // proposed action back in place of the delegate's answer.
    event->setDropAction(answer);
    event->accept();
}

void KLImageBrowserView::dragEnterEvent(QDragEnterEvent *event)
{
    answerDrag(event);
}

void KLImageBrowserView::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(event);
}

void KLImageBrowserView::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (m_delegate)
        m_delegate->browserDragExited(this);
    event->accept();
}

void KLImageBrowserView::dropEvent(QDropEvent *event)
{
    if (!m_delegate || m_delegate->validateBrowserDrop(this, event) == Qt::IgnoreAction) {
        // No leave event follows a drop, so a refused one must tell the delegate here that the
        // drag is over.
        if (m_delegate)
            m_delegate->browserDragExited(this);
        event->ignore();
        return;
    }
    const int index = dropIndexAt(event->position().toPoint());
    m_delegate->performBrowserDrop(this, event, index);
    event->setDropAction(event->dropAction());
    event->accept();
}
