/*
 * Builds one notification and turns user and timer events into fades. Each event goes to the state
 * object first, and perform() carries out the action it answers with: a series of timed opacity
 * steps or one animation. Both ways of hiding end in didHide(), which hands the window to its
 * controller or, when that is gone, removes it directly. Every opacity change passes through
 * _changeOpacity(), so a separate window and a hosted notice share the same fading code.
 */
#include "Outils/Controls/Fenetres/KLGrowlWindow.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLGrowlController.h"
#include "Outils/Controls/Fenetres/KLGrowlView.h"
#include "Outils/Controls/KLGrowlStack.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace
{

const QString kDidHideHud = QStringLiteral("didHideHud");

QLabel *whiteLabel(QWidget *parent, const QRect &frame, int pixelSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setGeometry(frame);
    // Titles and messages appear literally: markup in them is not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks on the text reach the widget beneath instead of stopping at the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QIcon kinloomIcon()
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation) : icon;
}

} // namespace

KLGrowlWindow::KLGrowlWindow(KLGrowlController *controller, QWidget *host)
    : QWidget(host)
    , m_growlController(controller)
    , m_host(host)
{
    using S = KLGrowlStack;
    setObjectName(QStringLiteral("KlGrowlWindow"));
    setWindowTitle(QStringLiteral("KlGrowlWindow"));
    if (!host) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    } else {
        // Window opacity works only for top-level windows, so a hosted notice fades through a
        // graphics effect. _changeOpacity() tells the two cases apart by this pointer.
        m_effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_effect);
    }
    resize(S::kWindowWidth, S::kWindowHeight);
    // Starts invisible, so that showing the window displays nothing before fadeIn() runs.
    _changeOpacity(0);

    // Frames in window coordinates (y downwards) for the standard height; the
    // message field takes any extra height, the rest keeps its distance to the top.
    m_view = new KLGrowlView(this);
    m_view->setGeometry(0, 0, S::kWindowWidth, S::kWindowHeight);

    m_imgViewKinloom = new QLabel(this);
    m_imgViewKinloom->setGeometry(10, 10, 32, 32);
    m_imgViewKinloom->setPixmap(kinloomIcon().pixmap(32, 32));
    m_imgViewKinloom->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_tfTitre = whiteLabel(this, QRect(60, 13, 230, 17), 13, true);
    m_tfMessage = whiteLabel(this, QRect(60, 34, S::kMessageWidth, S::kMessageHeight), 12, false);
    m_tfMessage->setWordWrap(true);

    // Created after the view, so it is stacked above it and gets its own clicks.
    m_btnClose = new QToolButton(this);
    m_btnClose->setGeometry(5, 8, 22, 22);
    m_btnClose->setAutoRaise(true);
    m_btnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_btnClose->setAccessibleName(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_GROWL_FERMER")));
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnClose->hide();
    connect(m_btnClose, &QToolButton::clicked, this, &KLGrowlWindow::didClickOnCloseButton);
}

KLGrowlWindow::~KLGrowlWindow()
{
    // The shared stack must not keep a pointer to a destroyed window. When didHide() ran without a
    // controller, this is the second removal of the same window.
    KLGrowlStack::shared().remove(this);
}

void KLGrowlWindow::changeTitre(const QString &titre)
{
    m_tfTitre->setText(titre);
}

// Measures the text with the label's own font and width, then gives the height beyond the standard
// to the message label. If the result is 20 pixels above kWindowHeight, the window and the view
// grow by 20 and the label becomes kMessageHeight + 20 high. The sizes come from the constants,
// not from the current size, so repeated calls do not add up.
void KLGrowlWindow::changeMessage(const QString &message)
{
    m_tfMessage->setText(message);
    const int height = KLGrowlStack::windowHeightForMessage(
        KLGrowlStack::messageTextHeight(message, m_tfMessage->font(), m_tfMessage->width()));
    const int extra = height - KLGrowlStack::kWindowHeight;
    resize(KLGrowlStack::kWindowWidth, height);
    m_view->resize(KLGrowlStack::kWindowWidth, height);
    m_tfMessage->resize(m_tfMessage->width(), KLGrowlStack::kMessageHeight + extra);
}

void KLGrowlWindow::changeClickContext(std::function<void()> clickContext)
{
    m_clickContext = std::move(clickContext);
}

void KLGrowlWindow::fadeIn()
{
    // Any name other than kDidHideHud keeps the end of this animation from removing the window.
    animateOpacityTo(1.0, QString());
}

void KLGrowlWindow::hideGrowl(bool byUser)
{
    perform(m_state.hide(byUser));
}

void KLGrowlWindow::didClickInWindow()
{
    perform(m_state.clicked());
    if (!m_clickContext)
        return;
    // Run once the click has been handled, so that the action may open windows
    // or dialogs of its own.
    QObject *context = m_growlController ? static_cast<QObject *>(m_growlController.data()) : qApp;
    // The function is copied into the queued call, so it outlives this window. With the controller
    // as context, the call is dropped if the controller is destroyed first.
    QMetaObject::invokeMethod(context, m_clickContext, Qt::QueuedConnection);
}

// Unlike a click on the message, this does not run the click action.
void KLGrowlWindow::didClickOnCloseButton()
{
    perform(m_state.closeButtonClicked());
    m_view->update();
}

void KLGrowlWindow::mouseDidEnter()
{
    m_state.mouseEntered();
    m_btnClose->show();
    m_view->update();
}

void KLGrowlWindow::mouseDidExit()
{
    // The state is updated first, but its action waits until the button is hidden, because it may
    // start a fade.
    const KLGrowlState::Action action = m_state.mouseExited();
    m_btnClose->hide();
    m_view->update();
    perform(action);
}

void KLGrowlWindow::_changeOpacity(qreal opacity)
{
    // Remembered because the next animation starts from this value.
    m_opacity = opacity;
    if (m_effect)
        m_effect->setOpacity(opacity);
    else
        setWindowOpacity(opacity);
}

void KLGrowlWindow::perform(KLGrowlState::Action action)
{
    switch (action) {
    case KLGrowlState::Action::None:
    case KLGrowlState::Action::Stay:
        break;
    case KLGrowlState::Action::FadeInSteps:
        fadeInSteps();
        break;
    case KLGrowlState::Action::FadeAnimated:
        animateOpacityTo(0.0, kDidHideHud);
        break;
    }
}

// Stops a running animation first, since both would write the opacity. Every delay counts from
// now, not from the step before. The timers have this window as context, so they are dropped if it
// is deleted earlier.
void KLGrowlWindow::fadeInSteps()
{
    if (m_animation)
        m_animation->stop();
    for (const KLGrowlState::FadeStep &step : KLGrowlState::fadeSteps()) {
        const qreal opacity = step.opacity;
        QTimer::singleShot(step.delayMs, this, [this, opacity] { _changeOpacity(opacity); });
    }
    QTimer::singleShot(KLGrowlState::kRemovalAfterStepsMs, this, &KLGrowlWindow::didHide);
}

// Fades from the current opacity, so a hide asked at 0.4 during the fade-in runs from 0.4 to 0
// without a jump. An animation stopped before its end does not emit finished, so a replaced fade
// cannot call didHide().
void KLGrowlWindow::animateOpacityTo(qreal opacity, const QString &name)
{
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
    }
    // The name must match the Q_PROPERTY in the header, whose write function is _changeOpacity().
    auto *animation = new QPropertyAnimation(this, "growlOpacity", this);
    animation->setObjectName(name);
    animation->setDuration(KLGrowlState::kAnimationMs);
    animation->setStartValue(m_opacity);
    animation->setEndValue(opacity);
    connect(animation, &QPropertyAnimation::finished, this, [this, animation] {
        if (animation->objectName() != kDidHideHud)
            return;
        m_animation = nullptr;
        // Deletion waits for the event loop, because the animation is still emitting its signal.
        animation->deleteLater();
        didHide();
    });
    m_animation = animation;
    animation->start();
}

void KLGrowlWindow::didHide()
{
    if (m_growlController) {
        m_growlController->growlWindowDidHide(this);
        return;
    }
    // The controller is gone: take the window off on its own.
    hide();
    KLGrowlStack::shared().remove(this);
    // Deferred, because this runs inside a timer or animation callback of this same window.
    deleteLater();
}
