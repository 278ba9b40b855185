#pragma once

#include <QHeaderView>
#include <QPointer>

class QMenu;

// The column headers of a table, whose contextual menu comes from a controller:
// an object with an invokable "QMenu *menuForTableHeaderView()". Without a
// controller, or one that has no such method, the headers show no menu.
class KLTableHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit KLTableHeaderView(QWidget *parent = nullptr);

    QObject *controller() const { return m_controller; }
    void setController(QObject *controller) { m_controller = controller; }
    // Drops the controller: no menu from now on.
    void invalidate() { m_controller = nullptr; }

    // The menu the controller gives, or none.
    QMenu *menuForEvent() const;

private:
    void showMenu(const QPoint &position);

    QPointer<QObject> m_controller;
};
