#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QList>
#include <QString>

// One list command of the Document menu as the presets make it: the item
// the menu shows and, with two or more presets, the sub-menu that drops
// from it. Every item keeps the command's tag (the list kind with its sign
// changed) and its command identifier; a preset item carries the preset
// file in `representedObject`.
struct KLListCommand {
    // The command identifier ("showListeIndividus" ...).
    QString command;
    // The item at the command's place: a preset's own item (one preset), a
    // title with the sub-menu (several), or a title with no action (none:
    // `item.enabled` is false and the item stays disabled).
    KLMenuItemDescription item;
    // The presets, built-in first, then a separator, then the user's; empty
    // unless there are two presets or more.
    KLMenuDescription submenu;
    // True when the item runs the command (it has a preset of its own).
    bool hasAction() const { return item.enabled && submenu.isEmpty(); }
};

// The seven list commands of the Document menu, rebuilt from the preset
// files (extension "kdx") of two folders per list kind: the built-in
// presets in "<built-in root>/<preset folder name>" and the user's presets
// in the user folder of that kind.
namespace KLListCommands
{
struct Kind {
    int tag;
    QString folderName;
    QString titleKey;
    QString command;
};

// In the order the menu is rebuilt: tags -2, -3, -1, -4, -5, -6, -7.
const QList<Kind> &kinds();
// The kind of a tag; null for a tag that is no list command.
const Kind *kindForTag(int tag);

// The folder of the built-in presets of every kind: "Documents" among the
// program's compiled-in resources.
QString builtInPresetsRoot();

// One list command: the built-in presets of the folder name under the
// built-in root, then the user's presets in the user folder. An empty
// folder name is a programming error. A missing or unreadable folder gives
// no preset.
KLListCommand metAJourMenuItem(int tag, const QString &folderName, const QString &title,
    const QString &command, const QString &builtInRoot, const QString &userFolder);
} // namespace KLListCommands
