#pragma once

#include <QString>

// The layout rules of the quick-entry window of a person, as plain
// functions: heights per role, the main divider's bounds, which button is the default, and what a
// display-options menu item does. Heights are in points, measured from the top.
namespace KLNewIndiLayout
{

// The settings key of the main split view's saved state.
inline const QString kSplitSettingsKey = QStringLiteral("KLNewIndiSplitFlashMain");

// Minimum pane sizes: the main split view (top, bottom) and the upper split
// view (left, right).
inline constexpr int kMinHautPrincipal = 275;
inline constexpr int kMinBasPrincipal = 100;
inline constexpr int kMinGaucheHaut = 505;
inline constexpr int kMinDroiteHaut = 170;
// The main divider never comes nearer the top than this.
inline constexpr int kMinDivider = 200;

// The window height at first use (no saved layout): 540 for the roles with
// a union zone, 450 for the others.
int initialHeight(int type);
// The main divider's distance from the top at first use.
inline constexpr int kDividerDefault = 360;

// A proposed divider position, bounded.
int constrainSplitPosition(int proposed);

enum class DefaultButton { Create, Choose, OK };
// OK while the union zone is open; else Choose when the candidates list
// has the focus, Create otherwise.
DefaultButton defaultButton(bool bottomExpanded, bool listHasFocus);

enum class MenuChoice { Nothing, Customise, Mode };
// An item of the display-options menu: a separator does nothing, a
// negative tag opens the customisation, any other tag is a mode.
MenuChoice choiceForMenuItem(bool separator, qint64 tag);

} // namespace KLNewIndiLayout
