/*
 * Works out which text field the Edit commands apply to, whether each may run, and runs it.
 * focusedEditor() finds the field and an Editor wraps it, hiding the differences between the three
 * Qt text classes. For Undo and Redo, validate() and perform() ask the field first and the undo
 * manager second. eventFilter() uses the same Editor tests to decide whether a key stays with the
 * field or goes on to the menu.
 */
#include "Application/Fenetres/KLEditCommands.h"

#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace
{

// These names are compared in isEditCommand(), validate() and perform(): a new command needs its
// branch in all three, or it stays disabled.
const QString kUndo = QStringLiteral("undo");
const QString kRedo = QStringLiteral("redo");
const QString kCut = QStringLiteral("cut");
const QString kCopy = QStringLiteral("copy");
const QString kPaste = QStringLiteral("paste");
const QString kSelectAll = QStringLiteral("selectAll");

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// "Undo" alone, or "Undo New Person" when the change has a name.
QString titled(bool redo, const QString &name)
{
    // The named texts are patterns whose place marker arg() fills with the name; an empty name
    // takes the plain text instead.
    if (name.isEmpty())
        return text(redo ? "KLLOC_MENU_RETABLIR" : "KLLOC_MENU_ANNULER");
    return text(redo ? "KLLOC_MENU_RETABLIR_ACTION" : "KLLOC_MENU_ANNULER_ACTION").arg(name);
}

// Needed for QLineEdit alone, which has no canPaste() of its own.
bool clipboardHasText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

// What the commands need of a text field, whichever kind it is.
struct Editor {
    // At most one of the three is set, since none of these classes derives from another. A null or
    // other object leaves all three null, and every test below then answers as for a field that
    // can do nothing.
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;

    explicit Editor(QObject *widget)
        : line(qobject_cast<QLineEdit *>(widget))
        , rich(qobject_cast<QTextEdit *>(widget))
        , plain(qobject_cast<QPlainTextEdit *>(widget))
    {
    }
    bool isEditor() const { return line || rich || plain; }
    bool readOnly() const
    {
        // No field counts as read-only, which makes canUndo(), canRedo() and canPaste() false
        // without a check of their own.
        return line ? line->isReadOnly() : rich ? rich->isReadOnly() : plain ? plain->isReadOnly() : true;
    }
    // A password field gives nothing away.
    bool hidesText() const { return line && line->echoMode() != QLineEdit::Normal; }
    bool hasSelection() const
    {
        if (line)
            return line->hasSelectedText();
        if (rich)
            return rich->textCursor().hasSelection();
        return plain && plain->textCursor().hasSelection();
    }
    bool isEmpty() const
    {
        if (line)
            return line->text().isEmpty();
        if (rich)
            return rich->document()->isEmpty();
        return !plain || plain->document()->isEmpty();
    }
    // Typing is taken back until the field hands its text over: a field of
    // an entry window marks itself unmodified once its edit is saved, and
    // Undo then takes back the saved change.
    bool canUndo() const
    {
        if (readOnly())
            return false;
        if (line)
            return line->isUndoAvailable() && line->isModified();
        if (rich)
            return rich->isUndoRedoEnabled() && rich->document()->isUndoAvailable()
                && rich->document()->isModified();
        return plain && plain->isUndoRedoEnabled() && plain->document()->isUndoAvailable()
            && plain->document()->isModified();
    }
    bool canRedo() const
    {
        // Unlike canUndo(), the modified flag is not asked for: undoing back to the unmodified
        // state clears it while there is still typing to redo.
        if (readOnly())
            return false;
        if (line)
            return line->isRedoAvailable();
        if (rich)
            return rich->isUndoRedoEnabled() && rich->document()->isRedoAvailable();
        return plain && plain->isUndoRedoEnabled() && plain->document()->isRedoAvailable();
    }
    bool canPaste() const
    {
        if (readOnly())
            return false;
        if (rich)
            return rich->canPaste();
        if (plain)
            return plain->canPaste();
        return clipboardHasText();
    }
    // Calls the action with the field's real class, because undo(), cut() and the like have no
    // common base that declares them. The action must therefore be a generic lambda that compiles
    // for all three classes. Without a field nothing runs.
    template <typename Run> void run(Run &&action) const
    {
        if (line)
            action(line);
        else if (rich)
            action(rich);
        else if (plain)
            action(plain);
    }
};

} // namespace

KLEditCommands::KLEditCommands(
    std::function<QWidget *()> activeWindow, std::function<KLUndoManager *()> undoManager, QObject *parent)
    : QObject(parent)
    , m_activeWindow(std::move(activeWindow))
    , m_undoManager(std::move(undoManager))
{
    // A filter on the application sees the events of all objects in its thread, so eventFilter()
    // has to turn away what does not concern it quickly.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

// Qt drops a destroyed filter object by itself, so nothing is removed here.
KLEditCommands::~KLEditCommands() = default;

bool KLEditCommands::isEditCommand(const QString &command)
{
    return command == kUndo || command == kRedo || command == kCut || command == kCopy || command == kPaste
        || command == kSelectAll;
}

QWidget *KLEditCommands::focusedEditor() const
{
    QWidget *window = m_activeWindow ? m_activeWindow() : nullptr;
    // The window remembers its focus widget even while something else, such as an open menu, has
    // the keyboard; QApplication::focusWidget() would not do here.
    QWidget *focus = window ? window->window()->focusWidget() : nullptr;
    if (!focus)
        return nullptr;
    // A spin box and an editable pop-up edit through their own field.
    if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
        focus = combo->lineEdit();
    else if (qobject_cast<QAbstractSpinBox *>(focus))
        focus = focus->findChild<QLineEdit *>();
    // A button or a pop-up that is not editable ends here as null, and the field commands are then
    // disabled.
    return focus && Editor(focus).isEditor() ? focus : nullptr;
}

KLUndoManager *KLEditCommands::managerForUndo() const
{
    // Nothing of the family file changes behind a fake-modal window.
    if (KLFauxModal::fauxModalEnCours())
        return nullptr;
    return m_undoManager ? m_undoManager() : nullptr;
}

KLEditCommands::State KLEditCommands::validate(const QString &command) const
{
    const Editor editor(focusedEditor());
    const bool redo = command == kRedo;
    if (command == kUndo || redo) {
        // Typing goes before the manager's changes. With typed text in the field the title names
        // the typing, even if the manager also has a change to undo.
        if (redo ? editor.canRedo() : editor.canUndo())
            return { true, titled(redo, text("KLLOC_UNDO_FRAPPE")) };
        const KLUndoManager *manager = managerForUndo();
        const bool can = manager && (redo ? manager->canRedo() : manager->canUndo());
        // The name is asked for only when the manager can act, so a disabled item shows the plain
        // title.
        const QString name = can ? (redo ? manager->redoActionName() : manager->undoActionName()) : QString();
        return { can, titled(redo, name) };
    }

    // An unknown command keeps these defaults: disabled, with an empty title.
    State state;
    if (command == kCut) {
        state.title = text("KLLOC_MENU_COUPER");
        state.enabled
            = editor.isEditor() && !editor.readOnly() && !editor.hidesText() && editor.hasSelection();
    } else if (command == kCopy) {
        state.title = text("KLLOC_MENU_COPIER");
        // Copy leaves out the read-only test that Cut makes, since it changes nothing in the
        // field.
        state.enabled = editor.isEditor() && !editor.hidesText() && editor.hasSelection();
    } else if (command == kPaste) {
        state.title = text("KLLOC_MENU_COLLER");
        // Pasting into a password field is allowed, as it shows nothing; canPaste() already
        // refuses a read-only field.
        state.enabled = editor.isEditor() && editor.canPaste();
    } else if (command == kSelectAll) {
        state.title = text("KLLOC_MENU_TOUT_SELECTIONNER");
        state.enabled = editor.isEditor() && !editor.isEmpty();
    }
    return state;
}

bool KLEditCommands::perform(const QString &command)
{
    // Checked again on each call, since focus, selection or clipboard may have changed since the
    // menu was last updated.
    if (!validate(command).enabled)
        return false;
    const Editor editor(focusedEditor());
    if (command == kUndo || command == kRedo) {
        const bool redo = command == kRedo;
        // The same choice in the same order as in validate(), so that what is undone is what the
        // title named. Change both together.
        if (redo ? editor.canRedo() : editor.canUndo()) {
            editor.run([redo](auto *field) { redo ? field->redo() : field->undo(); });
        } else if (KLUndoManager *manager = managerForUndo()) {
            redo ? manager->redo() : manager->undo();
        }
    } else if (command == kCut) {
        editor.run([](auto *field) { field->cut(); });
    } else if (command == kCopy) {
        editor.run([](auto *field) { field->copy(); });
    } else if (command == kPaste) {
        editor.run([](auto *field) { field->paste(); });
    } else if (command == kSelectAll) {
        editor.run([](auto *field) { field->selectAll(); });
    }
    return true;
}

bool KLEditCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts. A widget that
    // accepts it gets the key as an ordinary key press, and the shortcut does not fire.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    // The field is the event's receiver, not the result of focusedEditor().
    const Editor editor(watched);
    if (!editor.isEditor())
        return false;
    // A field takes the Undo and Redo keys for its own typing; with none to
    // take back they go to the menu's command, which undoes the last change.
    auto *key = static_cast<QKeyEvent *>(event);
    // matches() compares with the platform's own bindings, of which there may be several for one
    // command.
    const bool undoKey = key->matches(QKeySequence::Undo);
    const bool redoKey = key->matches(QKeySequence::Redo);
    if ((undoKey && !editor.canUndo()) || (redoKey && !editor.canRedo())) {
        // Has to run before the shortcut is tried: a disabled action does not react to its
        // shortcut, even if the command has since become possible.
        if (m_beforeKey)
            m_beforeKey();
        // Both steps are needed: returning true keeps the field from seeing the event and
        // accepting it, and ignoring it tells Qt that nobody claimed the key, so the shortcut is
        // tried.
        event->ignore();
        return true;
    }
    return false;
}
