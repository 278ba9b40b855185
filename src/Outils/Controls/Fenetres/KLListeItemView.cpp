/*
 * Passes an item's states on to its box and turns a press into a selection in the enclosing
 * collection view. The setters store the state even when there is no box. A press walks up the
 * parents to the collection, then either changes the selection or reports a click on the current
 * item.
 */
#include "Outils/Controls/Fenetres/KLListeItemView.h"

#include "MainDocument/Noyau/KLNoyauListeController.h"
#include "Outils/Controls/Fenetres/KLBoxNoyau.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"

#include <QMouseEvent>

KLBoxNoyau *KLListeItemView::boxIndi()
{
    // The pointer becomes null when the box is deleted, which leads to a new search on the next
    // call.
    if (!m_box) {
        const QList<KLBoxNoyau *> boxes = findChildren<KLBoxNoyau *>(Qt::FindDirectChildrenOnly);
        if (!boxes.isEmpty())
            m_box = boxes.last();
    }
    return m_box;
}

void KLListeItemView::setSelected(bool selected)
{
    m_selected = selected;
    if (KLBoxNoyau *box = boxIndi()) {
        box->setSelected(selected);
        box->update();
    }
}

void KLListeItemView::setShowLien(bool show)
{
    m_showLien = show;
    if (KLBoxNoyau *box = boxIndi()) {
        box->setShowLien(show);
        box->update();
    }
}

void KLListeItemView::showMedia(bool show)
{
    if (KLBoxNoyau *box = boxIndi())
        box->showMedia(show);
}

void KLListeItemView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    KLCollectionView *collection = nullptr;
    for (QWidget *w = parentWidget(); w && !collection; w = w->parentWidget())
        collection = qobject_cast<KLCollectionView *>(w);
    if (!collection)
        return;
    const int position = collection->indexOfView(this);
    // An item view that is not one of the collection's items selects nothing.
    if (position < 0)
        return;
    KLNoyauListeController *controller = collection->listeController();
    if (collection->firstSelectedIndex() == position) {
        if (controller)
            controller->didClickOnList();
        return;
    }
    // Selects this item alone, and before the controller is told, so that the controller finds the
    // new selection in place. Without a controller the selection still changes.
    collection->setSelectionIndexes({ position });
    if (controller)
        controller->selectionDidChange();
}
