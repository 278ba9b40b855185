/*
 * Turns a menu description into a QMenu whose items act when chosen. The menu is built first; its
 * actions are then walked, and the properties set on each decide whether it sends a command to the
 * application's router or loads a person in the document.
 */
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"

#include "Application/Fenetres/KLMenuFactory.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace MyDocumentNavigationMenuBuilder
{

namespace
{

void connectItems(QMenu *menu, MyDocument &document)
{
    QPointer<MyDocument> owner(&document);
    for (QAction *action : menu->actions()) {
        if (QMenu *submenu = action->menu()) {
            // An action that opens a submenu is not connected itself; only the items inside it
            // are.
            connectItems(submenu, document);
            continue;
        }
        const QString command = action->property(KLDescribedMenu::kActionProperty).toString();
        // Items without a command, such as separators, stay unconnected.
        if (command.isEmpty())
            continue;
        if (action->property(KLDescribedMenu::kTargetProperty).toInt()
            == static_cast<int>(KLMenuItemDescription::Target::Application)) {
            // The menu is the context object, so the connection ends with it. The factory is
            // looked up at the click, not when the menu is built.
            QObject::connect(action, &QAction::triggered, menu, [command] {
                if (KLMenuFactory *menus = KLMenuFactory::current())
                    menus->router().perform(command);
            });
            continue;
        }
        const qint64 codeID = action->property(KLDescribedMenu::kCodeIDProperty).toLongLong();
        // The command text is not used here: any other target loads the person with the item's
        // code ID, if the document still exists.
        QObject::connect(action, &QAction::triggered, menu, [owner, codeID] {
            if (owner)
                owner->loadPCWithCodeID(codeID);
        });
    }
}

} // namespace

QMenu *menuNavigation(
    MyDocument &document, qint64 codeID, bool showOrdreConjoints, bool showOrdreEnfants, QWidget *parent)
{
    const std::optional<KLMenuDescription> description
        = document.menuNavigationWithCodeID(codeID, showOrdreConjoints, showOrdreEnfants);
    // The document may have no menu for this person, so callers must expect null.
    if (!description)
        return nullptr;
    return menuForDescription(document, *description, parent);
}

QMenu *menuForDescription(MyDocument &document, const KLMenuDescription &description, QWidget *parent)
{
    QMenu *menu = KLDescribedMenu::menuForDescription(description, parent);
    menu->setObjectName(QStringLiteral("contextMenu"));
    connectItems(menu, document);
    return menu;
}

} // namespace MyDocumentNavigationMenuBuilder
