/*
 * Checks the options menu as plain data, with no widget: optionsMenu() builds the items and, in a
 * parallel list, the command behind each one, and actionFor() turns a chosen command into what is
 * to be done. The two lists share their positions, and the position is what links an item to its
 * command, since the tag of a palette may equal that of a column item. The tests cover which
 * palettes are offered, how the layout changes when there are none, and when a command leads to
 * nothing or to an alert.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesMenu.h"

#include <gtest/gtest.h>

namespace
{

namespace Menu = KLMultiPalettesMenu;
using Kind = KLMenuItemDescription::Kind;
using Command = Menu::Command;
using Action = Menu::Action;

TEST(KLMultiPalettesMenuTest, OffersThePalettesNotInUseThenTheColumnItems)
{
    const Menu::Menu menu = Menu::optionsMenu({ { 6, "Places" }, { 7, "Sources" } }, 12, false, 1);
    // Heading, two palettes, separator, two column items, separator and solo mode make eight.
    // Fatal on failure, because at() below needs these positions to exist.
    ASSERT_EQ(menu.items.size(), 8);
    // Each item needs a command at the same position, separators and heading included, or every
    // later choice would be shifted.
    ASSERT_EQ(menu.commands.size(), menu.items.size());

    const KLMenuItemDescription &heading = menu.items.at(0);
    EXPECT_EQ(heading.title, "Add a palette");
    EXPECT_FALSE(heading.enabled);
    EXPECT_TRUE(heading.greyTitle);
    EXPECT_EQ(heading.pointSize, 13);
    // The heading can't be chosen, and its command does nothing even if it were.
    EXPECT_EQ(menu.commands.at(0).kind, Command::Kind::None);

    struct Expected {
        const char *title;
        int tag;
        bool enabled;
        Command::Kind command;
    };
    const Expected items[] = {
        { "Places", 6, true, Command::Kind::AddPalette },
        { "Sources", 7, true, Command::Kind::AddPalette },
    };
    for (int i = 0; i < 2; ++i) {
        // Position 0 is the heading, so the palettes start at 1.
        const KLMenuItemDescription &item = menu.items.at(1 + i);
        EXPECT_EQ(item.title, items[i].title);
        EXPECT_EQ(item.tag, items[i].tag);
        EXPECT_EQ(item.indentation, 2);
        EXPECT_EQ(menu.commands.at(1 + i).kind, items[i].command);
        EXPECT_EQ(menu.commands.at(1 + i).codeID, items[i].tag);
    }
    EXPECT_EQ(menu.items.at(3).kind, Kind::Separator);

    const KLMenuItemDescription &add = menu.items.at(4);
    EXPECT_EQ(add.title, "Add a column");
    EXPECT_EQ(add.tag, 100);
    EXPECT_TRUE(add.enabled);
    // Indented like the palettes because a heading is present; without one the indentation is 0.
    EXPECT_EQ(add.indentation, 2);
    const KLMenuItemDescription &remove = menu.items.at(5);
    EXPECT_EQ(remove.title, "Remove a column");
    EXPECT_EQ(remove.tag, 101);
    EXPECT_FALSE(remove.enabled); // a single column never goes
    EXPECT_EQ(menu.items.at(6).kind, Kind::Separator);
    const KLMenuItemDescription &solo = menu.items.at(7);
    EXPECT_EQ(solo.title, "Solo mode");
    EXPECT_EQ(solo.tag, 200);
    EXPECT_TRUE(solo.checkable);
    EXPECT_FALSE(solo.checked);
    EXPECT_EQ(menu.commands.at(7).kind, Command::Kind::SoloMode);
}

// With no palettes the heading and its separator go too, leaving add, remove, separator and solo
// mode. Two columns enable the remove item, and solo mode passed as true shows as checked.
TEST(KLMultiPalettesMenuTest, WithNothingToOfferItStartsWithTheColumnItemsUnindented)
{
    const Menu::Menu menu = Menu::optionsMenu({}, 12, true, 2);
    ASSERT_EQ(menu.items.size(), 4);
    EXPECT_EQ(menu.items.at(0).tag, 100);
    EXPECT_EQ(menu.items.at(1).tag, 101);
    EXPECT_TRUE(menu.items.at(1).enabled);
    EXPECT_EQ(menu.items.at(2).kind, Kind::Separator);
    EXPECT_EQ(menu.items.at(3).tag, 200);
    EXPECT_TRUE(menu.items.at(3).checked);
    for (const KLMenuItemDescription &item : menu.items)
        EXPECT_EQ(item.indentation, 0);
}

TEST(KLMultiPalettesMenuTest, OffersOnlyThePalettesWithinTheOwnersLimit)
{
    // The tree window's palettes are numbered from 101, as high as the tags
    // of the column items: what each item does is read from its command.
    const QList<Menu::FreePalette> free
        = { { 9, "Dates" }, { 12, "Beyond" }, { 101, "Persons" }, { 113, "Last" }, { 114, "Over" } };
    // The limit itself is excluded: 113 is offered under a limit of 114, and 114 is not.
    const Menu::Menu trees = Menu::optionsMenu(free, 114, false, 2);
    QList<qint64> offered;
    for (const Command &command : trees.commands) {
        if (command.kind == Command::Kind::AddPalette)
            offered.append(command.codeID);
    }
    EXPECT_EQ(offered, (QList<qint64> { 9, 12, 101, 113 }));
    // Position 3 is the third palette after the heading. It has the same tag as the remove item,
    // yet its command adds a palette.
    EXPECT_EQ(trees.items.at(3).tag, 101);
    EXPECT_EQ(trees.commands.at(3).kind, Command::Kind::AddPalette);

    const Menu::Menu main = Menu::optionsMenu(free, 12, false, 2);
    // Under a limit of 12 only 9 remains, since 12 is excluded too, so the separator comes
    // straight after it.
    EXPECT_EQ(main.items.at(1).title, "Dates");
    EXPECT_EQ(main.items.at(2).kind, Kind::Separator);
    // Without a limit every palette given is offered.
    EXPECT_EQ(Menu::optionsMenu(free, std::nullopt, false, 2).items.size(), 1 + 5 + 1 + 4);
}

TEST(KLMultiPalettesMenuTest, ChoosingAnItem)
{
    struct Case {
        const char *name;
        Command command;
        bool solo;
        qsizetype columns;
        int addable;
        Action::Kind kind;
    };
    // The column count and the room left decide the outcome: adding with no room leads to the
    // alert, while removing the last column does nothing, even when two more would fit. The other
    // commands ignore both numbers.
    const Case cases[] = {
        { "a palette", { Command::Kind::AddPalette, 101 }, false, 1, 0, Action::Kind::AddPalette },
        { "add a column with room for one", { Command::Kind::AddColumn }, false, 1, 1,
            Action::Kind::AddColumn },
        { "add a column when none fits", { Command::Kind::AddColumn }, false, 1, 0,
            Action::Kind::AlertNoColumnFits },
        { "remove one of two columns", { Command::Kind::RemoveColumn }, false, 2, 0,
            Action::Kind::RemoveColumn },
        { "remove the last column", { Command::Kind::RemoveColumn }, false, 1, 2, Action::Kind::Nothing },
        { "solo mode", { Command::Kind::SoloMode }, true, 1, 0, Action::Kind::SetSoloMode },
        { "the heading", { Command::Kind::None }, false, 1, 0, Action::Kind::Nothing },
    };
    for (const Case &c : cases) {
        const Action action = Menu::actionFor(c.command, c.solo, c.columns, c.addable);
        EXPECT_EQ(action.kind, c.kind) << c.name;
        if (c.kind == Action::Kind::AddPalette) {
            EXPECT_EQ(action.codeID, 101);
        }
        if (c.kind == Action::Kind::SetSoloMode) {
            // Solo mode was on, so choosing the item asks for it to be off: the action carries the
            // new state, not the present one.
            EXPECT_FALSE(action.soloMode);
        }
    }
    // The opposite direction: from off, the same command asks for solo mode on.
    EXPECT_TRUE(Menu::actionFor({ Command::Kind::SoloMode }, false, 1, 0).soloMode);
}

} // namespace
