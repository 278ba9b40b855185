#pragma once

#include "Application/KLCommandTarget.h"

#include <QHash>

#include <functional>

class MyDocument;

// The document as the target of the shared commands while its main window
// is active: it handles the commands the document decides
// (MyDocumentValidationRules::documentActions) and validates them with the
// document's state. A command runs the handler set for it; the document's
// own operations (save, revert, root person, history and relatives) are set
// from the start, and a command with no handler yet shows the
// under-development alert.
class MyDocumentCommands : public KLCommandTarget
{
public:
    using Handler = std::function<void(const QVariant &argument)>;

    explicit MyDocumentCommands(MyDocument &document);

    bool handlesCommand(const QString &command) const override;
    void performCommand(const QString &command, const QVariant &argument) override;
    // From any control but a menu item (a shortcut, a toolbar button).
    bool validateCommand(const QString &command) const override;
    bool validateMenuItem(const QString &command, int tag) const override;
    // The family file's: Undo and Redo take back its edits.
    KLUndoManager *undoManager() const override;

    // Replaces (or with an empty handler removes) what the command does.
    void setHandler(const QString &command, Handler handler);
    bool hasHandler(const QString &command) const { return m_handlers.contains(command); }

private:
    MyDocument &m_document;
    QHash<QString, Handler> m_handlers;
};
