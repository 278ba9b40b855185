#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/KLDisabledLook.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>

namespace KLDescribedMenu
{

QMenu *menuForDescription(const KLMenuDescription &description, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    bool greyTitles = false;
    for (const KLMenuItemDescription &item : description) {
        using Kind = KLMenuItemDescription::Kind;
        if (item.kind == Kind::Face)
            continue;
        if (item.kind == Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        auto *action = menu->addAction(QString(item.indentation * 2, QLatin1Char(' ')) + item.title);
        action->setData(item.tag);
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
            QFont font = QApplication::font();
            font.setPointSize(item.pointSize);
            action->setFont(font);
        }
        greyTitles = greyTitles || item.greyTitle;
    }
    if (greyTitles) {
        // Qt draws disabled items in the palette's disabled colours: every
        // disabled item of a menu with grey titles is drawn dark grey.
        QPalette palette = menu->palette();
        for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
            palette.setColor(QPalette::Disabled, role, KLDisabledLook::foregroundColor());
        menu->setPalette(palette);
    }
    return menu;
}

} // namespace KLDescribedMenu
