/*
 * Runs the overlay from two clocks: a 100 ms timer that turns the wheel and matches the window's
 * visibility to the application's state, and an animation of the window's opacity for the fades.
 * The show and hide methods record the caller's wish in m_wanted, which tick() reads before it
 * shows or hides the window by itself. A fade that runs to its end goes through fadeEnded(), which
 * hides a window faded to 0 and emits the signal; the variants without animation emit nothing.
 * close() deletes the window, and from then on the show, hide and label methods return without
 * effect.
 */
#include "Application/Fenetres/KLHudAttenteWinController.h"

#include "Application/Fenetres/KLHudAttenteView.h"
#include "Application/Fenetres/KLHudSpinner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace
{

const QString kDidShow = QStringLiteral("KLHudAttenteDidShow");
const QString kDidHide = QStringLiteral("KLHudAttenteDidHide");

// A frame given with its origin at the bottom left of a panel of that height.
QRect fromBottomLeft(const QRect &frame, int panelHeight)
{
    // For a panel 150 high, the label's frame (20, 15, 180, 17) gets y = 150 - 15 - 17 = 118, near
    // the bottom in Qt's top-down coordinates.
    return QRect(frame.x(), panelHeight - frame.y() - frame.height(), frame.width(), frame.height());
}

// Draws the user's attention to the application's windows when it is not active.
void requestAttention(const QWidget *overlay)
{
    // alert() has no effect on a window that is active, so the application's state needs no test
    // here. The overlay is skipped because it is the window being hidden.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != overlay && w->isVisible())
            QApplication::alert(w);
    }
}

} // namespace

KLHudAttenteWinController::KLHudAttenteWinController(QObject *parent)
    : KLHudAttenteWinController(220, 150, parent)
{
}

KLHudAttenteWinController::KLHudAttenteWinController(int width, int height, QObject *parent)
    : QObject(parent)
{
    build(width, height);
}

KLHudAttenteWinController::KLHudAttenteWinController(const QVariantMap &userInfo, QObject *parent)
    : KLHudAttenteWinController(220, 150, parent)
{
    m_userInfo = userInfo;
}

KLHudAttenteWinController::~KLHudAttenteWinController()
{
    close();
}

void KLHudAttenteWinController::build(int width, int height)
{
    // A borderless panel that stays above the application's windows and never takes the focus.
    m_window = new QWidget(nullptr,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setWindowTitle(QStringLiteral("Spinning HUD"));
    m_window->setFixedSize(width, height);
    // The window starts fully transparent so that the first showHud() has something to fade in
    // from.
    m_window->setWindowOpacity(0.0);

    // The view belongs to the window and holds the wheel and the label, so deleting the window in
    // close() deletes all of them.
    m_view = new KLHudAttenteView(m_window);
    m_view->setGeometry(0, 0, width, height);

    m_spinner = new KLHudSpinner(m_view);
    // At 220 by 150 the wheel's square lands at x = 110 - 45 = 65 and y = 150 - 45 - 90 = 15.
    m_spinner->setGeometry(fromBottomLeft(QRect(width / 2 - 45, 45, 90, 90), height));

    m_label = new QLabel(m_view);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(QFont(QStringLiteral("Lucida Grande"), 14));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    m_label->setGeometry(fromBottomLeft(QRect(20, 15, width - 40, 17), height));

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), QSize(width, height));
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }

    // Only created here: the timer first runs when the overlay is shown, and hiding does not stop
    // it, only close() does.
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &KLHudAttenteWinController::tick);
}

void KLHudAttenteWinController::fade(double to, int milliseconds, const QString &name)
{
    // A new fade replaces the one under way, whose end is then never told.
    if (m_animation)
        m_animation->stop();
    // The number lets a zero-length fade find out later whether a newer one has replaced it. With
    // both durations at 0, hideHud() followed at once by showHud() leaves the first callback
    // holding 1 while m_fade is 2, so it is dropped and the window stays visible.
    const quint64 fade = ++m_fade;
    if (milliseconds <= 0) {
        // At once, the end told on the next turn of the event loop as an
        // animation's end would be.
        if (m_window)
            m_window->setWindowOpacity(to);
        QTimer::singleShot(0, this, [this, fade, to, name] {
            if (fade == m_fade)
                fadeEnded(to, name);
        });
        return;
    }
    // No start value is set, so the animation begins at the current opacity: a hide in the middle
    // of a fade-in goes on from there without a jump.
    auto *animation = new QPropertyAnimation(m_window, "windowOpacity", this);
    animation->setDuration(milliseconds);
    animation->setEndValue(to);
    connect(animation, &QPropertyAnimation::finished, this, [this, to, name] { fadeEnded(to, name); });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLHudAttenteWinController::fadeEnded(double to, const QString &name)
{
    // The exact comparison works because this is the target handed to fade(), not an opacity
    // computed along the way. The window may already be gone when a zero-length fade ends after
    // close().
    if (to == 0.0 && m_window)
        m_window->hide();
    // Emitted after the hide, so a listener finds the window already hidden.
    emit animationDidStop(name);
}

void KLHudAttenteWinController::startSpinning()
{
    // Starting a running timer again would restart its interval, and frequent calls would hold
    // back the next turn of the wheel.
    if (!m_timer->isActive())
        m_timer->start();
}

void KLHudAttenteWinController::centreOver(QWidget *owner)
{
    // The former owner's filter goes first, otherwise its moves would still reach eventFilter().
    // With a null owner the overlay simply stays where it is.
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = owner;
    if (owner)
        owner->installEventFilter(this);
    recentre();
}

void KLHudAttenteWinController::recentre()
{
    if (!m_window || !m_owner)
        return;
    // A top-level window is measured with its title bar and borders; a child widget knows only its
    // place in its parent, so its origin is mapped to the screen.
    const QRect area = m_owner->isWindow() ? m_owner->frameGeometry()
                                           : QRect(m_owner->mapToGlobal(QPoint()), m_owner->size());
    QRect frame(QPoint(), m_window->size());
    frame.moveCenter(area.center());
    m_window->move(frame.topLeft());
}

bool KLHudAttenteWinController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and passed on, so the owner still handles its own move or resize.
    if (watched == m_owner && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        recentre();
    return QObject::eventFilter(watched, event);
}

void KLHudAttenteWinController::showHud()
{
    if (!m_window)
        return;
    // Set before the timer runs, as tick() leaves the window's visibility alone while this is
    // false.
    m_wanted = true;
    m_window->show();
    m_window->raise();
    fade(1.0, m_durations.fadeInMs, kDidShow);
    startSpinning();
}

void KLHudAttenteWinController::showHudWithoutAnimation()
{
    if (!m_window)
        return;
    // A fade still running would go on writing its own opacity over the value set below.
    if (m_animation)
        m_animation->stop();
    m_wanted = true;
    m_window->setWindowOpacity(1.0);
    m_window->show();
    m_window->raise();
    startSpinning();
}

void KLHudAttenteWinController::hideHud()
{
    if (!m_window)
        return;
    // Cleared before the fade so that no later tick shows the window again once fadeEnded() has
    // hidden it.
    m_wanted = false;
    fade(0.0, m_durations.fadeOutMs, kDidHide);
    requestAttention(m_window);
}

void KLHudAttenteWinController::hideHudWithoutAnimation()
{
    if (!m_window)
        return;
    if (m_animation)
        m_animation->stop();
    m_wanted = false;
    m_window->setWindowOpacity(0.0);
    m_window->hide();
    requestAttention(m_window);
}

void KLHudAttenteWinController::close()
{
    m_wanted = false;
    // The animation is stopped before its target is deleted. m_window turns null by itself on
    // deletion, but the view and the wheel are plain pointers and must be reset by hand. A second
    // call, such as the destructor's, finds null pointers and changes nothing.
    if (m_animation)
        m_animation->stop();
    m_timer->stop();
    delete m_window;
    m_view = nullptr;
    m_spinner = nullptr;
    m_label = nullptr;
}

void KLHudAttenteWinController::changeLabel(const QString &text)
{
    if (m_label)
        m_label->setText(text);
}

void KLHudAttenteWinController::changeLabelAttenteFrame(const QRect &frame)
{
    if (m_label && m_window)
        m_label->setGeometry(fromBottomLeft(frame, m_window->height()));
}

bool KLHudAttenteWinController::isSpinning() const
{
    return m_timer->isActive();
}

void KLHudAttenteWinController::tick()
{
    if (!m_window)
        return;
    // The wheel and the label live as long as the window, so the test above covers them too.
    m_spinner->advance();
    m_label->update();

    // Once the application has been active, the overlay follows it: it never
    // floats above another application's windows.
    static bool everActive = false;
    // The flag is shared by all overlays and never goes back to false. Hiding here leaves m_wanted
    // true, so the window returns on the next tick after the application becomes active again,
    // within about 100 ms.
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    everActive = everActive || active;
    if (!everActive || !m_wanted)
        return;
    if (active && !m_window->isVisible())
        m_window->show();
    else if (!active && m_window->isVisible())
        m_window->hide();
}
