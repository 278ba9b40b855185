#include "Medias/Fenetres/KLImageBrowserView.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace
{
// Room under a thumbnail for two lines of its caption.
constexpr int kCaptionLines = 2;
constexpr int kCellMargin = 8;
} // namespace

KLImageBrowserView::KLImageBrowserView(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setZoomValue(m_zoom);
}

void KLImageBrowserView::setZoomValue(double zoom)
{
    m_zoom = std::isfinite(zoom) ? std::clamp(zoom, 0.0, 1.0) : 0.5;
    const int side = int(std::lround(kMinimumIconSide + (kMaximumIconSide - kMinimumIconSide) * m_zoom));
    setIconSize(QSize(side, side));
    const int captionHeight = fontMetrics().lineSpacing() * kCaptionLines;
    setGridSize(QSize(side + 2 * kCellMargin, side + captionHeight + 2 * kCellMargin));
}

int KLImageBrowserView::dropIndexAt(const QPoint &viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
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
    QListView::keyPressEvent(event);
}
