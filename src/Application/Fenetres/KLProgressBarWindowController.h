#pragma once

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLProgressBarState.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The small window that shows the progress of a long operation: a title
// line, a message line, a bar (indeterminate while its range is 0 to 0) and
// a cancel button shown only when the owner gives a cancel action. What it
// shows is its state's; the controller only mirrors that state on the
// controls. Building the window shows it, centred and in front.
class KLProgressBarWindowController : public KLWindowController, public KLProgressBarWindowHandle
{
    Q_OBJECT
public:
    // The bar of the layout without the cancel button, in points.
    static constexpr int kLayoutBarWidth = 560;

    explicit KLProgressBarWindowController(QObject *parent = nullptr);
    ~KLProgressBarWindowController() override;

    KLProgressBarState &state() override { return m_state; }
    void setBorderlessModalPanel() override;
    void orderFront() override;
    // The window never runs a modal loop of its own: nothing to end.
    void fermeFenetreModale() override { }
    void close() override { KLWindowController::close(); }
    void setVisible(bool visible) override;
    bool isVisible() const override;
    // The shared quit command of the menus, with its shortcut, on this window.
    void takesQuitCommand() override;

    // The layout "KLProgressBar".
    void buildKLProgressBar();

    QLabel *titleField() const { return m_titleField; }
    QLabel *messageField() const { return m_messageField; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void invalidate() override;

private:
    void sync();

    KLProgressBarState m_state;
    QLabel *m_titleField = nullptr;
    QLabel *m_messageField = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
