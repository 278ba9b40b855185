/*
 * Colours selected rows according to whether the focus is within the view, and picks the context
 * menu from the row under the mouse. The colour is worked out while painting, so each focus change
 * in the application requests a repaint.
 */
#include "Outils/Controls/Fenetres/KLOutlineView.h"

#include "Outils/Controls/Fenetres/KLSelectionHighlight.h"
#include "Outils/Controls/KLNodeModel.h"

#include <QApplication>
#include <QContextMenuEvent>

KLOutlineView::KLOutlineView(QWidget *parent)
    : QTreeView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { viewport()->update(); });
}

// The focus may move while the view is torn down: stop watching first.
KLOutlineView::~KLOutlineView()
{
    disconnect(m_focusWatch);
}

QColor KLOutlineView::selectionHighlightColor() const
{
    return KLSelectionHighlight::color(this, KLSelectionHighlight::hasFocusWithin(this));
}

void KLOutlineView::initViewItemOption(QStyleOptionViewItem *option) const
{
    // The base class fills the option first, so that the highlight is applied over its values.
    QTreeView::initViewItemOption(option);
    KLSelectionHighlight::apply(option, this, KLSelectionHighlight::hasFocusWithin(this));
}

// Settles the selection before the menu opens. Empty space clears it and still gives the menu;
// nodes of type 0 or 1 give no menu and leave it alone; any other row becomes the whole selection.
QMenu *KLOutlineView::menuForEvent(const QPoint &viewportPosition)
{
    const QModelIndex index = indexAt(viewportPosition);
    if (!index.isValid()) {
        clearSelection();
        return m_menu;
    }
    if (const auto *nodes = qobject_cast<const KLNodeModel *>(model())) {
        const KLNode *node = nodes->nodeForIndex(index);
        if (node && (node->typeNode() == 0 || node->typeNode() == 1))
            return nullptr;
    }
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return m_menu;
}

void KLOutlineView::contextMenuEvent(QContextMenuEvent *event)
{
    if (QMenu *shown = menuForEvent(event->pos()))
        shown->popup(event->globalPos());
    // Accepted even when no menu is shown, so the request does not pass on to the parent widget.
    event->accept();
}
