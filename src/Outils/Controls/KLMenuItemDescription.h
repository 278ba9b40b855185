#pragma once

#include <QList>
#include <QString>

// One item of a menu that a plain class decides and a window draws: its
// title, tag, check mark, enabled state and indentation. The menu of a
// window is a list of these, turned into widgets by the windows' builder.
struct KLMenuItemDescription {
    enum class Kind {
        Item,
        Separator,
        // The face of a pull-down button: its title shows on the button, and
        // the menu that drops from it does not list it.
        Face,
    };

    Kind kind = Kind::Item;
    QString title;
    // The item's value, handed back when it is chosen.
    int tag = 0;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    // Levels of indentation.
    int indentation = 0;
    // A title that looks like a disabled item (dark grey), at this point
    // size when not 0.
    bool greyTitle = false;
    int pointSize = 0;
    // What the item stands for or acts on (a file path, for instance),
    // handed back with the tag or to the action when it is chosen; empty for
    // most items.
    QString representedObject;

    // For menus whose items call an action back instead of handing back a
    // tag: who performs it (the window the menu was built for, the
    // application controller, or, in a tree chart's menu, the tree's
    // selection or the tree itself) and the action's name.
    enum class Target {
        Owner,
        Application,
        ArbreSelection,
        Arbre,
    };
    Target target = Target::Owner;
    QString action;

    // The menu that opens from the item; empty for none.
    QList<KLMenuItemDescription> submenu;
    // The image shown before the title (a resource path); empty for none.
    QString image;
    // The person the item stands for (a CodeID), 0 for none.
    qint64 codeID = 0;

    static KLMenuItemDescription separator()
    {
        KLMenuItemDescription item;
        item.kind = Kind::Separator;
        return item;
    }
};

using KLMenuDescription = QList<KLMenuItemDescription>;
