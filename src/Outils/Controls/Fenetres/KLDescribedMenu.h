#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

class QMenu;
class QWidget;

// The menu of a description: one action per item, its tag in
// QAction::data(), indented items starting with spaces (Qt menus have no
// indentation), a grey title drawn dark grey. The actions do nothing of
// their own: the owner handles QMenu::triggered and reads the tag.
namespace KLDescribedMenu
{

QMenu *menuForDescription(const KLMenuDescription &description, QWidget *parent = nullptr);

} // namespace KLDescribedMenu
