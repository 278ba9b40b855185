#include "Application/Fenetres/KLAccessibleActions.h"

#include <QAccessible>
#include <QActionEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

KLAccessibleActions::KLAccessibleActions()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KLAccessibleActions::~KLAccessibleActions()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void KLAccessibleActions::forgetAccessibleAction(QAction *action)
{
    if (!action)
        return;
    // Only an object already made is found: a plain action has no maker.
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(action))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
}

bool KLAccessibleActions::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ActionAdded && type != QEvent::ActionRemoved)
        return false;
    if (!qobject_cast<QMenu *>(watched) && !qobject_cast<QMenuBar *>(watched))
        return false;
    QAction *action = static_cast<QActionEvent *>(event)->action();
    if (type == QEvent::ActionRemoved) {
        forgetAccessibleAction(action);
        // A menu filled again and again keeps only what it shows.
        if (const auto found = m_actions.find(watched); found != m_actions.end())
            found->removeAll(action);
        return false;
    }
    auto found = m_actions.find(watched);
    if (found == m_actions.end()) {
        found = m_actions.insert(watched, {});
        connect(watched, &QObject::destroyed, this, &KLAccessibleActions::menuDestroyed);
    }
    found->append(action);
    return false;
}

void KLAccessibleActions::menuDestroyed(QObject *menu)
{
    // The menu is half destroyed: only the actions it held are touched.
    for (const QPointer<QAction> &action : m_actions.take(menu))
        forgetAccessibleAction(action);
}
