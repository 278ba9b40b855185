/*
 * Pairs an object with a widget it does not own and passes the selected flag on to it.
 */
#include "Outils/Controls/Fenetres/KLCollectionViewItem.h"

#include "Outils/Controls/Fenetres/KLListeItemView.h"

KLCollectionViewItem::KLCollectionViewItem(const QVariant &representedObject, QWidget *view)
    : m_representedObject(representedObject)
    , m_view(view)
{
}

void KLCollectionViewItem::setSelected(bool selected)
{
    m_selected = selected;
    // The cast gives null for a destroyed view or another kind of widget; then only the flag
    // changes.
    if (auto *item = qobject_cast<KLListeItemView *>(m_view.data()))
        item->setSelected(selected);
}
