/*
 * Hides or removes menu items by language, working directly on the live actions of a menu. Both
 * hiding functions share one recursive walk, which only makes a tagged item invisible, so the item
 * keeps its index. Removal by position really takes the item out.
 */
#include "Application/Fenetres/KLMenuPruning.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace
{

void hideIn(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (KLMenuPruning::tag(action) >= KLMenuPruning::frenchOnlyTag)
            action->setVisible(false);
        if (QMenu *submenu = action->menu())
            hideIn(submenu->actions());
    }
}

} // namespace

int KLMenuPruning::tag(const QAction *action)
{
    return action ? action->property("tag").toInt() : 0;
}

void KLMenuPruning::setTag(QAction *action, int tag)
{
    action->setProperty("tag", tag);
}

void KLMenuPruning::hideFrenchOnlyItems(QMenu *menu, const QString &language)
{
    if (menu && language != QLatin1String("fr"))
        hideIn(menu->actions());
}

void KLMenuPruning::hideFrenchOnlyItems(QMenuBar *menuBar, const QString &language)
{
    if (menuBar && language != QLatin1String("fr"))
        hideIn(menuBar->actions());
}

void KLMenuPruning::pruneFormatLieux(QMenu *menu, const QString &language)
{
    if (!menu || language == QLatin1String("fr"))
        return;
    // The higher index goes first: removing index 0 first would shift the rest, and index 6 would
    // then name the item that stood at 7.
    for (const int index : { 6, 0 }) {
        const QList<QAction *> actions = menu->actions();
        if (index < actions.size()) {
            QAction *action = actions.at(index);
            menu->removeAction(action);
            // An action with another parent only leaves this menu, because its owner may still use
            // it.
            if (action->parent() == menu)
                delete action;
        }
    }
}
