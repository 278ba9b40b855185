#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class KLUndoManager;
class QWidget;

// The Edit menu's standard commands: Undo, Redo, Cut, Copy, Paste and Select
// All. Cut, Copy, Paste and Select All act on the text field that has the
// focus in the front window. Undo and Redo take back the typing of that
// field while it has some to take back, else the last change of the front
// window's undo manager (a family file's edits in its main window), and are
// titled after what they take back ("Undo Typing", "Undo New Person").
//
// Installed on the application, it also lets the Undo and Redo keys reach
// the menu's commands when the focused field has no typing to take back:
// a text field would otherwise swallow them.
class KLEditCommands : public QObject
{
    Q_OBJECT
public:
    struct State {
        bool enabled = false;
        QString title;
    };

    // `activeWindow` gives the front window, `undoManager` the undo manager
    // of its document or controller (null when it has none).
    KLEditCommands(std::function<QWidget *()> activeWindow, std::function<KLUndoManager *()> undoManager,
        QObject *parent = nullptr);
    ~KLEditCommands() override;

    static bool isEditCommand(const QString &command);

    // Whether the command may run now, and the title its item shows.
    State validate(const QString &command) const;
    // Carries the command out when it may run now; false otherwise.
    bool perform(const QString &command);
    // Run just before the Undo or Redo key goes to the menu's command, so
    // that the command's enabled state is the present one.
    void setBeforeKey(std::function<void()> beforeKey) { m_beforeKey = std::move(beforeKey); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *focusedEditor() const;
    KLUndoManager *managerForUndo() const;

    std::function<QWidget *()> m_activeWindow;
    std::function<KLUndoManager *()> m_undoManager;
    std::function<void()> m_beforeKey;
};
