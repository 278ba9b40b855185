#pragma once

#include <QList>

// What one notification window does when it is asked to hide, when the mouse
// comes and goes, and when it is clicked.
//
// A window asked to hide while the mouse is over it stays until the mouse
// leaves, unless the user clicked the message. At the end of its display time
// a window fades out in steps; after a user action (a click, the close button,
// the mouse leaving once the time ran out) it fades out in one animation.
class KLGrowlState
{
public:
    enum class Action {
        None, // nothing to do
        Stay, // kept under the mouse until it leaves
        FadeInSteps, // the stepped fade-out, then removal
        FadeAnimated, // the animated fade-out, then removal
    };

    struct FadeStep {
        int delayMs;
        double opacity;
    };

    // How long a notification stays by default.
    static constexpr int kDisplayMs = 5000;
    // The fade-in and the animated fade-out.
    static constexpr int kAnimationMs = 250;
    // The stepped fade-out: the opacity at each delay, then removal.
    static QList<FadeStep> fadeSteps();
    static constexpr int kRemovalAfterStepsMs = 550;

    // The display time ran out (byUser false) or a user action asks to hide.
    Action hide(bool byUser);
    void mouseEntered();
    // The mouse left: the window hides when its time ran out meanwhile.
    Action mouseExited();
    // A click on the message: closes even under the mouse.
    Action clicked();
    // The close button: closes without waiting for the mouse to leave.
    Action closeButtonClicked();

    bool mouseInView() const { return m_mouseInView; }
    bool shouldCloseAfterMouseExited() const { return m_shouldCloseAfterMouseExited; }
    bool shouldForceClosing() const { return m_shouldForceClosing; }

private:
    bool m_mouseInView = false;
    bool m_shouldCloseAfterMouseExited = false;
    bool m_shouldForceClosing = false;
};
