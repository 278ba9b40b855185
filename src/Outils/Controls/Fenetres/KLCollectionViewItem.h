#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

// One item of a collection view: the object it shows and its view. Selecting
// the item selects its view when that is a list item view.
class KLCollectionViewItem
{
public:
    KLCollectionViewItem(const QVariant &representedObject, QWidget *view);

    QVariant representedObject() const { return m_representedObject; }
    QWidget *view() const { return m_view; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

private:
    QVariant m_representedObject;
    QPointer<QWidget> m_view;
    bool m_selected = false;
};
