/*
 * Makes a menu from a description and, when an item is chosen, reads the action name, the path and
 * the destination from the item's properties to call either the application controller or the
 * media's window.
 */
#include "Application/Fenetres/KLMediaMenuBuilder.h"

#include "Application/KLAppController.h"
#include "Application/KLMediaMenuTarget.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QAction>
#include <QMenu>

namespace KLMediaMenuBuilder
{

QMenu *menuForDescription(const KLMenuDescription &description, KLAppController &application,
    KLMediaMenuTarget &target, QWidget *parent)
{
    QMenu *menu = KLDescribedMenu::menuForDescription(description, parent);
    const QString title = QStringLiteral("contextMenu");
    menu->setTitle(title);
    menu->setObjectName(title);
    // The menu is also the connection's context, so the connection ends with it; both objects are
    // captured by reference.
    QObject::connect(menu, &QMenu::triggered, menu, [&application, &target](QAction *action) {
        const QString name = action->property(KLDescribedMenu::kActionProperty).toString();
        if (name.isEmpty())
            return;
        const QString path = action->property(KLDescribedMenu::kRepresentedObjectProperty).toString();
        const auto destination = static_cast<KLMenuItemDescription::Target>(
            action->property(KLDescribedMenu::kTargetProperty).toInt());
        if (destination == KLMenuItemDescription::Target::Application) {
            if (name == KLMediaActions::revealInFinder)
                application.revealInFinder(path);
            // An application item never reaches the window, even when its name is not the reveal
            // action and nothing has been done.
            return;
        }
        target.performMediaAction(name, path);
    });
    return menu;
}

QMenu *menuForMedia(KLAppController &application, KLMediaMenuTarget &target, const QString &mediaPath,
    const QString &nomAffichage, const QString &originalPath, QWidget *parent)
{
    // The description is asked for on each call, so a menu kept for later does not follow changes.
    return menuForDescription(application.menuForMediaStr(mediaPath, target, nomAffichage, originalPath),
        application, target, parent);
}

} // namespace KLMediaMenuBuilder
