/*
 * Builds the options menu as two parallel lists, the items shown and the commands behind them, and
 * turns a chosen command into a decision. Both lists grow through one helper, so an item's place
 * finds its command. The decision is made from the state passed in at that moment, not from the
 * state the menu was built with, and is only returned: carrying it out is left to the caller.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesMenu.h"

#include "Outils/Categories/KLStringCat.h"

namespace KLMultiPalettesMenu
{

namespace
{

KLMenuItemDescription item(const QString &title, int tag, int indentation)
{
    KLMenuItemDescription entry;
    entry.title = title;
    entry.tag = tag;
    entry.indentation = indentation;
    return entry;
}

} // namespace

Menu optionsMenu(
    const QList<FreePalette> &freePalettes, std::optional<qint64> codeLimit, bool soloMode, qsizetype columns)
{
    Menu menu;
    // The heading and the separators get a command too, of kind None; without it every later item
    // would answer to its neighbour's command.
    auto add = [&menu](const KLMenuItemDescription &entry, Command::Kind kind, qint64 codeID = 0) {
        menu.items.append(entry);
        menu.commands.append(Command { kind, codeID });
    };

    QList<FreePalette> offered;
    for (const FreePalette &palette : freePalettes) {
        // The limit itself is excluded: with a limit of 200, palette 199 is offered and 200 is
        // not.
        if (!codeLimit || palette.codeID < *codeLimit)
            offered.append(palette);
    }

    // Stays 0 when nothing is offered, since there is then no heading to indent under.
    int indentation = 0;
    if (!offered.isEmpty()) {
        indentation = kIndentation;
        KLMenuItemDescription heading
            = item(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_ADD_TITRE")), 0, 0);
        heading.enabled = false;
        heading.greyTitle = true;
        heading.pointSize = kHeadingPointSize;
        add(heading, Command::Kind::None);
        for (const FreePalette &palette : offered)
            add(item(palette.name, static_cast<int>(palette.codeID), indentation), Command::Kind::AddPalette,
                palette.codeID);
        add(KLMenuItemDescription::separator(), Command::Kind::None);
    }

    add(item(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_ADD_LISTE")), kTagAddColumn,
            indentation),
        Command::Kind::AddColumn);
    KLMenuItemDescription remove
        = item(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_SUPPR_LISTE")),
            kTagRemoveColumn, indentation);
    remove.enabled = columns > 1;
    add(remove, Command::Kind::RemoveColumn);
    add(KLMenuItemDescription::separator(), Command::Kind::None);
    KLMenuItemDescription solo
        = item(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTES_MODE_SOLO")), kTagSoloMode,
            indentation);
    solo.checkable = true;
    solo.checked = soloMode;
    add(solo, Command::Kind::SoloMode);
    return menu;
}

Action actionFor(const Command &command, bool soloMode, qsizetype columns, int addableColumns)
{
    // Starts as Nothing, which is what a heading, a separator or a refused removal gives back.
    Action action;
    switch (command.kind) {
    case Command::Kind::AddPalette:
        action.kind = Action::Kind::AddPalette;
        action.codeID = command.codeID;
        break;
    case Command::Kind::AddColumn:
        action.kind = addableColumns > 0 ? Action::Kind::AddColumn : Action::Kind::AlertNoColumnFits;
        break;
    case Command::Kind::RemoveColumn:
        // The last column never goes.
        if (columns > 1)
            action.kind = Action::Kind::RemoveColumn;
        break;
    case Command::Kind::SoloMode:
        action.kind = Action::Kind::SetSoloMode;
        // Flips the mode given now, whatever check mark the menu showed.
        action.soloMode = !soloMode;
        break;
    case Command::Kind::None:
        break;
    }
    return action;
}

} // namespace KLMultiPalettesMenu
