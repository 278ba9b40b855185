/*
 * Turns a contextual click on the column headers into a popup menu obtained from the controller,
 * whose method is looked up by name at run time, so the controller needs no particular class.
 */
#include "Outils/Controls/Fenetres/KLTableHeaderView.h"

#include <QMenu>
#include <QMetaMethod>

KLTableHeaderView::KLTableHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &KLTableHeaderView::showMenu);
}

QMenu *KLTableHeaderView::menuForEvent() const
{
    if (!m_controller)
        return nullptr;
    const QMetaObject *meta = m_controller->metaObject();
    const int index = meta->indexOfMethod("menuForTableHeaderView()");
    // The return type must match too, as the result is written into a QMenu pointer.
    if (index < 0 || meta->method(index).returnMetaType() != QMetaType::fromType<QMenu *>())
        return nullptr;
    QMenu *menu = nullptr;
    // The direct call fills menu before the next line reads it.
    meta->method(index).invoke(m_controller.data(), Qt::DirectConnection, Q_RETURN_ARG(QMenu *, menu));
    return menu;
}

void KLTableHeaderView::showMenu(const QPoint &position)
{
    if (QMenu *menu = menuForEvent())
        menu->popup(mapToGlobal(position));
}
