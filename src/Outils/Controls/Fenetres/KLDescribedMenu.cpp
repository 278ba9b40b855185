/*
 * Turns a list of item descriptions into the actions of a Qt menu. menuForDescription creates the
 * menu and fillMenu fills it, calling menuForDescription again for each nested description.
 * Whatever the owner needs when an action is triggered travels on the action itself, as its data
 * and its dynamic properties.
 */
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/KLDisabledLook.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPalette>

namespace KLDescribedMenu
{

QMenu *menuForDescription(const KLMenuDescription &description, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    fillMenu(menu, description);
    return menu;
}

void fillMenu(QMenu *menu, const KLMenuDescription &description)
{
    bool greyTitles = false;
    for (const KLMenuItemDescription &item : description) {
        using Kind = KLMenuItemDescription::Kind;
        // Face items get no action, so positions in the menu can differ from those in the
        // description.
        if (item.kind == Kind::Face)
            continue;
        if (item.kind == Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        // Two spaces per level: an indentation of 2 puts four spaces before the title.
        const QString title = QString(item.indentation * 2, QLatin1Char(' ')) + item.title;
        QAction *action = nullptr;
        if (!item.submenu.isEmpty()) {
            // The parent menu owns the sub-menu, so deleting the top menu frees the whole tree.
            QMenu *submenu = menuForDescription(item.submenu, menu);
            submenu->setTitle(title);
            action = menu->addMenu(submenu);
        } else {
            action = menu->addAction(title);
        }
        // Set for sub-menu actions too, since both branches give an action.
        action->setData(item.tag);
        if (!item.image.isEmpty())
            action->setIcon(QIcon(item.image));
        // A zero codeID leaves the property unset, so a reader gets an invalid QVariant.
        if (item.codeID != 0)
            action->setProperty(kCodeIDProperty, item.codeID);
        if (!item.representedObject.isEmpty())
            action->setProperty(kRepresentedObjectProperty, item.representedObject);
        action->setEnabled(item.enabled);
        action->setCheckable(item.checkable);
        action->setChecked(item.checkable && item.checked);
        if (!item.action.isEmpty()) {
            action->setProperty(kActionProperty, item.action);
            action->setProperty(kTargetProperty, static_cast<int>(item.target));
        }
        if (item.pointSize > 0) {
            // Starting from the application font changes the size alone.
            QFont font = QApplication::font();
            font.setPointSize(item.pointSize);
            action->setFont(font);
        }
        // The grey comes from the menu's palette, not from one action, so a single grey title
        // changes the look of all disabled items in this menu.
        greyTitles = greyTitles || item.greyTitle;
    }
    if (greyTitles)
        greyDisabledItems(menu);
}

void greyDisabledItems(QMenu *menu)
{
    // Qt draws disabled items in the palette's disabled colours: every
    // disabled item of the menu is drawn dark grey.
    QPalette palette = menu->palette();
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, KLDisabledLook::foregroundColor());
    menu->setPalette(palette);
}

} // namespace KLDescribedMenu
