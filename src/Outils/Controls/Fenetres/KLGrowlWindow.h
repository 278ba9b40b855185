#pragma once

#include "Outils/Controls/KLGrowlState.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class KLGrowlController;
class KLGrowlView;
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QToolButton;

// One notification: an icon, a bold title and a wrapped message in a small
// borderless window that fades in, stays until its controller's timer asks it
// to hide, and fades out. A click on it closes it and runs its click action; a
// close button shows while the mouse is over it.
//
// Made with no host it is a window of its own on the screen; made with a host
// it is a notice inside that window (where the program may not place windows).
class KLGrowlWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal growlOpacity READ opacity WRITE _changeOpacity)
public:
    // A transparent window of the standard size, for the controller that shows it.
    explicit KLGrowlWindow(KLGrowlController *controller, QWidget *host = nullptr);
    ~KLGrowlWindow() override;

    void changeTitre(const QString &titre);
    // Shows the message and grows the window downwards when it needs more
    // room than the message field has.
    void changeMessage(const QString &message);
    // The action run when the user clicks the message (none: nothing runs).
    void changeClickContext(std::function<void()> clickContext);

    // Fades in (the controller calls it once the window is shown).
    void fadeIn();
    // Asked by the display timer (byUser false) or by a user action.
    void hideGrowl(bool byUser = false);

    void didClickInWindow();
    void didClickOnCloseButton();
    void mouseDidEnter();
    void mouseDidExit();

    void _changeOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }

    QToolButton *btnClose() const { return m_btnClose; }
    QLabel *tfTitre() const { return m_tfTitre; }
    QLabel *tfMessage() const { return m_tfMessage; }
    KLGrowlView *view() const { return m_view; }
    const KLGrowlState &state() const { return m_state; }
    // The window it is shown in, or none for a window of its own.
    QWidget *host() const { return m_host; }

private:
    void perform(KLGrowlState::Action action);
    void fadeInSteps();
    void animateOpacityTo(qreal opacity, const QString &name);
    void didHide();

    QPointer<KLGrowlController> m_growlController;
    QPointer<QWidget> m_host;
    KLGrowlView *m_view;
    QLabel *m_imgViewKinloom;
    QToolButton *m_btnClose;
    QLabel *m_tfTitre;
    QLabel *m_tfMessage;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPointer<QPropertyAnimation> m_animation;
    std::function<void()> m_clickContext;
    KLGrowlState m_state;
    qreal m_opacity = 0;
};
