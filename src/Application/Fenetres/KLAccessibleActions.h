#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;

// Keeps the accessibility tree sound while menus come and go over actions
// that live longer than they do (the program's commands appear in the menu
// bar of every window and in context menus).
//
// Qt makes one accessible object per action and keeps it for the action's
// life, tied to the first menu that showed the action to a screen reader;
// once that menu is gone the object points at a deleted menu, and a screen
// reader that walks the tree brings the program down. When a menu is
// destroyed or loses an action, the accessible objects of its actions are
// dropped here, and made again for the menus that still show them.
class KLAccessibleActions : public QObject
{
    Q_OBJECT
public:
    // Watches every menu of the application while it lives.
    KLAccessibleActions();
    ~KLAccessibleActions() override;

    // Drops the accessible object of the action, when it has one.
    static void forgetAccessibleAction(QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void menuDestroyed(QObject *menu);

    // The actions each watched menu has shown.
    QHash<QObject *, QList<QPointer<QAction>>> m_actions;
};
