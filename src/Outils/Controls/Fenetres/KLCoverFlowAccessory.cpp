/*
 * Stores the item before announcing it, so a slot that calls representedObject() gets the new one.
 */
#include "Outils/Controls/Fenetres/KLCoverFlowAccessory.h"

KLCoverFlowAccessory::KLCoverFlowAccessory(QWidget *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
}

void KLCoverFlowAccessory::setRepresentedObject(const QVariantMap &item)
{
    m_representedObject = item;
    emit representedObjectChanged(item);
}
