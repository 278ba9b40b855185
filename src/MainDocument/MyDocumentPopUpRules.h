#pragma once

#include "MainDocument/MyDocumentValidationRules.h"

#include <QList>
#include <QString>

// The states of the items of the toolbar's pull-down menus of additions
// ("popAjouterIndi": father, mother, union, child) and removals
// ("popSuprimerIndi": centre person, father, mother, selected union,
// selected child) as a menu opens; a pure function of the centre person, its
// parents and the selection.
namespace MyDocumentPopUpRules
{

// One state per item in the menu's order; empty for the other buttons,
// whose items are left as they are.
QList<bool> itemStates(const QString &buttonName, const MyDocumentValidationState &state);

} // namespace MyDocumentPopUpRules
