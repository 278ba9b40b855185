#pragma once

#include <QString>

// The action names of a tree chart's contextual menu
// (KLArbre::contextualMenuForView). The selection's actions take the box
// or the generation of the item; the tree's act on the item's box.
namespace KLArbreMenuActions
{
// On the tree's selection.
inline const QString selectAllCases = QStringLiteral("selectAllCases");
inline const QString selectHommes = QStringLiteral("selectHommes");
inline const QString selectFemmes = QStringLiteral("selectFemmes");
inline const QString selectAscendance = QStringLiteral("selectAscendance:");
inline const QString selectDescendance = QStringLiteral("selectDescendance:");
inline const QString selectGeneration = QStringLiteral("selectGeneration:");
inline const QString editeCase = QStringLiteral("editeCase:");
inline const QString goToCase = QStringLiteral("goToCase:");
// On the tree (a fan chart).
inline const QString decaleAscendanceForCase = QStringLiteral("decaleAscendanceForCase:");
} // namespace KLArbreMenuActions
