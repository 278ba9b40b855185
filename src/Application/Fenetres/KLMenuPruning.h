#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Menu items that only the French interface has carry a tag of 65536 or
// more (the integer property "tag" of their action).
namespace KLMenuPruning
{
inline constexpr int frenchOnlyTag = 65536;

int tag(const QAction *action);
void setTag(QAction *action, int tag);

// Unless the language is "fr", hides every item tagged French-only, at any
// depth of submenus.
void hideFrenchOnlyItems(QMenu *menu, const QString &language);
void hideFrenchOnlyItems(QMenuBar *menuBar, const QString &language);
// Unless the language is "fr", removes the place formats that only French
// places use: the items at index 6, then at index 0.
void pruneFormatLieux(QMenu *menu, const QString &language);
} // namespace KLMenuPruning
