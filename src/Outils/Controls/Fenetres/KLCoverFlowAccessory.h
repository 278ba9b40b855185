#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

// The view the cover-flow browser shows under its pictures, with the item it
// represents: the browser keeps the represented item bound to its selection.
class KLCoverFlowAccessory : public QObject
{
    Q_OBJECT
public:
    explicit KLCoverFlowAccessory(QWidget *view, QObject *parent = nullptr);

    QWidget *view() const { return m_view; }
    QVariantMap representedObject() const { return m_representedObject; }
    void setRepresentedObject(const QVariantMap &item);

signals:
    void representedObjectChanged(const QVariantMap &item);

private:
    QPointer<QWidget> m_view;
    QVariantMap m_representedObject;
};
