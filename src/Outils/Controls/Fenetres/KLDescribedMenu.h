#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

class QMenu;
class QWidget;

// The menu of a description: one action per item, its tag in
// QAction::data(), indented items starting with spaces (Qt menus have no
// indentation), a grey title drawn dark grey. The actions do nothing of
// their own: the owner handles QMenu::triggered and reads the tag. An item
// that names an action also carries it, with its represented object and its
// target, in the properties below, and an item that stands for a person
// carries its CodeID. An item with a sub-menu opens the sub-menu's
// described menu.
namespace KLDescribedMenu
{

inline constexpr char kActionProperty[] = "klAction";
inline constexpr char kRepresentedObjectProperty[] = "representedObject";
// The item's KLMenuItemDescription::Target, as an int.
inline constexpr char kTargetProperty[] = "klTarget";
// The item's KLMenuItemDescription::codeID, as a qint64.
inline constexpr char kCodeIDProperty[] = "klCodeID";

QMenu *menuForDescription(const KLMenuDescription &description, QWidget *parent = nullptr);
// Adds the description's actions to a menu that exists (a button's menu
// rebuilt as it opens; clear it first).
void fillMenu(QMenu *menu, const KLMenuDescription &description);
// Draws every disabled item of the menu (headings, spacers) in the dark
// grey of disabled menu items rather than the style's pale grey.
void greyDisabledItems(QMenu *menu);

} // namespace KLDescribedMenu
