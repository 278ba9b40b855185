/*
 * Chooses where a notification appears, then either hands it to the desktop's service or builds a
 * window for it. A built window is filled, placed, recorded in the shared stack, shown and given a
 * timer, in that order. When it has hidden, growlWindowDidHide removes it from the stack and
 * deletes it. The stack is common to all controllers, while m_windows holds the windows this one
 * must destroy.
 */
#include "Outils/Controls/Fenetres/KLGrowlController.h"

#include "Outils/Controls/Fenetres/KLGrowlWindow.h"
#include "Outils/Controls/KLGrowlStack.h"
#include "Outils/Controls/KLGrowlState.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

namespace
{

// Asks the desktop's notification service whether it reads markup in the
// body ("body-markup" among its capabilities). Unknown counts as yes.
bool notificationServiceReadsMarkup()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("GetCapabilities"));
    // Blocks the calling thread for at most one second.
    const QDBusReply<QStringList> reply = bus.call(call, QDBus::Block, 1000);
    return !reply.isValid() || reply.value().contains(QStringLiteral("body-markup"));
}

} // namespace

KLGrowlController::KLGrowlController(QObject *parent)
    : QObject(parent)
    , m_displayMs(KLGrowlState::kDisplayMs)
    , m_beeper([] { QApplication::beep(); })
{
    KLGrowlStack::shared();
}

KLGrowlController::~KLGrowlController()
{
    // Looping over a copy keeps the iteration valid whatever happens to m_windows as windows are
    // destroyed. A window already gone is a null pointer here, which delete accepts.
    const QList<QPointer<KLGrowlWindow>> windows = m_windows;
    for (const QPointer<KLGrowlWindow> &window : windows)
        delete window.data();
}

void KLGrowlController::klGrowlAlertWithMessage(
    const QString &message, const QString &title, ClickContext clickContext)
{
    // Stays null unless the notice goes inside a window, and null then stands for the main screen.
    QWidget *host = nullptr;
    if (presentation(&host) == Presentation::SystemTray) {
        klGrowlTrayMessage(message, title, std::move(clickContext));
    } else {
        auto *window = new KLGrowlWindow(this, host);
        window->changeTitre(title);
        window->changeMessage(message);
        window->changeClickContext(std::move(clickContext));
        // Placement reads the window's size and the frames already in the stack, so it comes after
        // the texts are set and before the window is appended; otherwise the window would be
        // placed around itself.
        _positionneGrowl(window);
        KLGrowlStack::shared().append(window, window->geometry(), host);
        m_windows.append(window);
        window->show();
        window->raise();
        window->fadeIn();
        _addTimer(window);
    }
    if (shouldBeep() && m_beeper)
        m_beeper();
}

void KLGrowlController::_addTimer(KLGrowlWindow *window)
{
    // The timer is a child of the window and dies with it, so it cannot fire for a deleted window.
    auto *timer = new QTimer(window);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, window, [window] { window->hideGrowl(false); });
    timer->start(m_displayMs);
}

void KLGrowlController::_positionneGrowl(KLGrowlWindow *window)
{
    // A host gives its own rectangle, starting at 0,0, and no host gives the screen's. The stack
    // is asked for frames on that same host, so notices in different places do not push each other
    // down.
    QWidget *host = window->host();
    QRect area;
    if (host)
        area = host->rect();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    window->setGeometry(KLGrowlStack::placement(area, window->size(), KLGrowlStack::shared().framesOn(host)));
}

void KLGrowlController::growlWindowDidHide(KLGrowlWindow *window)
{
    window->hide();
    KLGrowlStack::shared().remove(window);
    m_windows.removeAll(window);
    // Deletion waits for the event loop, because this call may come from one of the window's own
    // methods.
    window->deleteLater();
}

QList<KLGrowlWindow *> KLGrowlController::shownWindows()
{
    QList<KLGrowlWindow *> windows;
    // The stack stores untyped pointers. The cast holds only as long as nothing but KLGrowlWindow
    // pointers is appended to it.
    for (const KLGrowlStack::Entry &entry : KLGrowlStack::shared().entries())
        windows.append(static_cast<KLGrowlWindow *>(const_cast<void *>(entry.window)));
    return windows;
}

bool KLGrowlController::shouldBeep() const
{
    const KLUserDefaults &defaults = m_defaults ? *m_defaults : KLUserDefaults::standardUserDefaults();
    return defaults.boolForKey(QStringLiteral("KLPrefsAlerteSonore"));
}

KLGrowlController::Presentation KLGrowlController::presentationFor(
    const QString &platformName, bool trayMessages, bool activeWindow)
{
    // The prefix test also accepts names such as "wayland-egl". On "xcb" the answer is
    // ScreenWindow whatever the other two arguments are.
    if (!platformName.startsWith(QLatin1String("wayland")))
        return Presentation::ScreenWindow;
    if (trayMessages)
        return Presentation::SystemTray;
    // With neither, a window of its own is better than no notice at all, even
    // where the desktop decides where it goes.
    return activeWindow ? Presentation::InWindow : Presentation::ScreenWindow;
}

KLGrowlController::Presentation KLGrowlController::presentation(QWidget **host) const
{
    // A chosen host wins over the platform and the tray. Once that host is destroyed the pointer
    // reads null and the automatic choice returns.
    if (m_noticeHost) {
        *host = m_noticeHost;
        return Presentation::InWindow;
    }
    const QString platform = QGuiApplication::platformName();
    // Returning here spares other platforms the tray and active-window queries. On Wayland, tray
    // messages win over an active window.
    if (!platform.startsWith(QLatin1String("wayland")))
        return Presentation::ScreenWindow;
    const bool trayMessages = QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages();
    QWidget *active = QApplication::activeWindow();
    const Presentation chosen = presentationFor(platform, trayMessages, active != nullptr);
    if (chosen == Presentation::InWindow)
        *host = active;
    return chosen;
}

void KLGrowlController::klGrowlTrayMessage(
    const QString &message, const QString &title, ClickContext clickContext)
{
    // The service shows one message at a time: a click belongs to the latest.
    m_trayClickContext = std::move(clickContext);
    // For a service that reads markup, "A & B" is sent as "A &amp; B" and shows as typed.
    const QString body = trayBody(message, serviceReadsMarkup());
    if (m_trayMessenger)
        m_trayMessenger(title, body, m_displayMs);
    else
        showInTray(title, body, m_displayMs);
}

QString KLGrowlController::trayBody(const QString &message, bool serviceReadsMarkup)
{
    return serviceReadsMarkup ? message.toHtmlEscaped() : message;
}

bool KLGrowlController::serviceReadsMarkup()
{
    // The answer is kept after the first call, so the possible wait on the bus happens once, until
    // setMarkupProbe clears it.
    if (!m_readsMarkup)
        m_readsMarkup = m_markupProbe ? m_markupProbe() : notificationServiceReadsMarkup();
    return *m_readsMarkup;
}

void KLGrowlController::showInTray(const QString &title, const QString &body, int displayMs)
{
    // The tray icon is made at the first message and reused, so the click signal is connected a
    // single time.
    if (!m_tray) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        m_tray = new QSystemTrayIcon(icon, this);
        connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
            // Read at the moment of the click, which lets one connection serve all messages. It is
            // empty when the caller gave no action.
            if (m_trayClickContext)
                m_trayClickContext();
        });
        m_tray->show();
    }
    m_tray->showMessage(title, body, QSystemTrayIcon::Information, displayMs);
}
