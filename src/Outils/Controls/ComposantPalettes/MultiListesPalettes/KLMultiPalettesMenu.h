#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QList>
#include <QString>

#include <optional>

// The options menu of a block of palette columns: a heading and the palettes
// not in use, then adding and removing a column and solo mode; and what
// choosing one of its items does.
namespace KLMultiPalettesMenu
{

constexpr int kTagAddColumn = 100;
constexpr int kTagRemoveColumn = 101;
constexpr int kTagSoloMode = 200;
constexpr int kIndentation = 2;
constexpr int kHeadingPointSize = 13;

// A palette not in use that the block can add: its row and its title.
struct FreePalette {
    qint64 codeID = 0;
    QString name;
};

// What an item of the menu stands for. The items' tags follow the stored
// identifiers of the palettes, which may reach the tags of the column items
// (the tree window's palettes are numbered from 101): the block reads what an
// item does here, by its place in the menu, never from its tag.
struct Command {
    enum class Kind { None, AddPalette, AddColumn, RemoveColumn, SoloMode };
    Kind kind = Kind::None;
    qint64 codeID = 0;
};

struct Menu {
    KLMenuDescription items;
    // One per item, in the same order.
    QList<Command> commands;
};

// The menu as it opens: the palettes of `freePalettes` whose identifier is
// below the owner's `codeLimit` (all without one), in the order given; the
// remove item enabled only with more than one column; solo mode checked
// when it is on.
Menu optionsMenu(const QList<FreePalette> &freePalettes, std::optional<qint64> codeLimit, bool soloMode,
    qsizetype columns);

// What choosing an item does now.
struct Action {
    enum class Kind {
        Nothing,
        AddPalette, // `codeID`: added to the emptiest column and unfolded
        AddColumn,
        // The window grants no room for another column: an alert, and
        // nothing changes.
        AlertNoColumnFits,
        RemoveColumn,
        SetSoloMode, // to `soloMode`
    };
    Kind kind = Kind::Nothing;
    qint64 codeID = 0;
    bool soloMode = false;
};
Action actionFor(const Command &command, bool soloMode, qsizetype columns, int addableColumns);

} // namespace KLMultiPalettesMenu
