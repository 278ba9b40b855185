#pragma once

#include <QAction>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class KLWindowController;

// The base of the program's windows, driven by a KLWindowController.
//
// While a fake-modal entry dialog is up, a window marked with
// `needsDisablingWhenModal` has its enabled toolbar items and controls
// disabled one by one (never the window itself: Qt would disable its
// dialogs with it) and its editable text views made read-only; exactly those
// come back afterwards. A window behind the dialog cannot close, no window
// can be minimised, and activating the first-level dialog while a second
// level is up brings the second level forward instead.
class KLWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit KLWindow(QWidget *parent = nullptr);
    ~KLWindow() override;

    KLWindowController *winController() const { return m_winController; }
    void setWinController(KLWindowController *controller) { m_winController = controller; }

    bool needsDisablingWhenModal() const { return m_needsDisablingWhenModal; }
    void setNeedsDisablingWhenModal(bool needs) { m_needsDisablingWhenModal = needs; }

    // false: disables the enabled visible toolbar items, then the enabled
    // controls and editable text views of the content, and remembers them;
    // true: restores what the last disabling remembered, in the same order.
    void enableWindow(bool enable);

    // True when a first level is up and this window is it or the top window.
    bool isModalWindow() const;

    // Minimises the window, or shows the entry-in-progress alert while a
    // fake-modal entry is up.
    void miniaturize();

    // Commits the text being typed in the focused field, gives the focus back
    // to it and tells the completion list; always true. Run before reading the
    // values of a dialog.
    bool endEditingAndFocus();

    // Raises the window to the level of fake-modal windows (above the other
    // windows of the program) or back to the normal level; a shown window
    // stays shown.
    void setModalPanelLevel(bool modalPanel);
    bool isAtModalPanelLevel() const;

    // Raises, activates and puts the window first of `orderedWindows`.
    void orderFront();

    // The shown windows of the program, front-most first: those at the level
    // of fake-modal windows, then the others, each in the order in which they
    // were last shown or activated.
    static QList<KLWindow *> orderedWindows();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class KLWindowController;

    QPointer<KLWindowController> m_winController;
    bool m_needsDisablingWhenModal = false;
    QList<QPointer<QAction>> m_disabledActions;
    QList<QPointer<QWidget>> m_disabledControls;
    bool m_closingByController = false;
};
