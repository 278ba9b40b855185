#pragma once

#include <QString>
#include <QVariant>

class KLUndoManager;

// Something that carries out commands of the shared menus: a window's
// controller or its document. A command sent "to the first responder" goes
// to the target of the active window when it handles the command, else to
// the application's own target.
class KLCommandTarget
{
public:
    virtual ~KLCommandTarget() = default;

    virtual bool handlesCommand(const QString &command) const = 0;
    // The argument is what the chosen item stands for (a preset file of a
    // list command), or null.
    virtual void performCommand(const QString &command, const QVariant &argument) = 0;
    // Whether the command may run now; only asked for handled commands.
    virtual bool validateCommand(const QString &command) const
    {
        (void)command;
        return true;
    }
    // The same for a menu item, whose tag may tell what it stands for (add
    // or remove); as validateCommand unless the target reads the tag.
    virtual bool validateMenuItem(const QString &command, int tag) const
    {
        (void)tag;
        return validateCommand(command);
    }
    // The undo manager that the Edit menu's Undo and Redo work on while the
    // target's window is in front; null when the target has none.
    virtual KLUndoManager *undoManager() const { return nullptr; }
};
