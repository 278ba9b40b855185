#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <functional>
#include <memory>

class KLCompletionList;
class KLUndoManager;
class KLWindow;
struct KLNotification;
class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QEvent;
class QLineEdit;
class QWidget;

// One undoable change of a control: exactly one of the controls, and the
// value to give it (a text, a button state, a pop-up index, a slider value).
struct KLSaisie {
    QPointer<QLineEdit> textField {};
    QPointer<QAbstractButton> button {};
    QPointer<QComboBox> popUp {};
    QPointer<QAbstractSlider> slider {};
    QVariant value {};
};

// The base of the program's window controllers: it owns its KLWindow, keeps
// it on screen, gives it an undo manager of its own and a completion list,
// and opens and closes the fake-modal levels.
//
// A first-level dialog: build the controller and its window (ending with
// `awakeFromNib`), fill it, `openModalFirstLevelWithOwner` with the window the
// command came from; on OK or Cancel do the work and `closeModalFirstLevel`.
// From a window that is itself fake-modal (`KLWindow::isModalWindow`), use
// the second-level pair instead. The controller is closed, not deleted, by
// these calls: its owner deletes it (for example on `closed`).
class KLWindowController : public QObject
{
    Q_OBJECT
public:
    explicit KLWindowController(QObject *parent = nullptr);
    ~KLWindowController() override;

    KLWindow *window() const { return m_window.get(); }
    // Takes the window, owned from now on (deleted with the controller).
    void setWindow(KLWindow *window);

    // Once the window is built: wires it to this controller, observes every
    // undo manager's undo and redo, makes the completion list and keeps the
    // window on screen.
    void awakeFromNib();

    // The controllers built and not yet closed, oldest first.
    static QList<KLWindowController *> openControllers();
    // True while a fake-modal window is up (the application's quit rule asks it).
    static bool fauxModalEnCours();

    // Whether the user may close the window: always while no entry is up;
    // while one is, only the front-most window.
    virtual bool windowShouldClose() const;
    // Drops the completion list and the observations, runs `invalidate`, then
    // closes the window. Also ends a fake-modal level this window still holds.
    void close();
    bool isClosed() const { return m_closed; }

    // Whether a key press may go on to the window: not when the shown
    // completion list takes it. Other events always go on.
    virtual bool canProceedEvent(QEvent *event);

    // Moves or shrinks the window so that `requested` (the frame it is about
    // to take) fits in the visible area of its screen; true when its frame changed.
    bool checkWindowInScreen(const QRect &requested);

    // The frame a window opens with. `restoreFrame` gives it the frame kept by
    // `QWidget::saveGeometry` (none when `saved` is empty), then
    // `placeInScreen`: the frame, title bar and borders included, is kept
    // inside the available area of the screen the window opens on, at least
    // as large as `minimum` and as the minimum of the window's layout, so
    // that nothing in it overlaps; a smaller screen gives it the whole area.
    void restoreFrame(const QByteArray &saved, const QSize &minimum = {});
    void placeInScreen(const QSize &minimum = {});
    // The same inside a given area of the desktop.
    void placeInArea(const QRect &area, const QSize &minimum = {});

    void openModalFirstLevelWithOwner(QWidget *owner);
    void closeModalFirstLevel();
    void openModalSecondLevelWithOwner(KLWindow *owner);
    void closeModalSecondLevel();

    // Disables (false) or re-enables (true) a marked window while a first
    // level is up; a window of a document routes this to its document.
    virtual void activationPourFauxModal(KLWindow *window, bool activate);

    // The undo manager of the window's undo and redo commands.
    virtual KLUndoManager *undoManager() const;
    KLUndoManager *undoer() const { return m_undoer.get(); }

    // Gives the control of `saisie` its value and registers the change back
    // on the undo manager; undo and redo go through here again. Nothing is
    // registered when no control is given.
    void registerSaisie(KLSaisie saisie);

    KLCompletionList *completionsController() const { return m_completions.get(); }
    void setCompletionsController(std::unique_ptr<KLCompletionList> list);
    // How the completion list of a window is made (none until one is set).
    static void setCompletionListFactory(std::function<std::unique_ptr<KLCompletionList>()> factory);

    // Run on the controllers of the fake-modal windows when the application
    // becomes active again; empty here.
    virtual void applicationDidBecomeKey() { }

signals:
    // After `close`.
    void closed();

protected:
    // Hooks, empty here.
    virtual void invalidate() { }
    virtual void undoerDidUndo(QWidget *control) { Q_UNUSED(control) }
    virtual void undoerDidRedo(QWidget *control) { Q_UNUSED(control) }
    virtual void undoNotification(const KLNotification &notification) { Q_UNUSED(notification) }
    virtual void redoNotification(const KLNotification &notification) { Q_UNUSED(notification) }

private:
    static void enableWindows(bool enable);
    void endLevels();

    std::unique_ptr<KLWindow> m_window;
    std::unique_ptr<KLUndoManager> m_undoer;
    std::unique_ptr<KLCompletionList> m_completions;
    bool m_closed = false;
};
