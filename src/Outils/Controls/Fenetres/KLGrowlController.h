#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class KLGrowlWindow;
class KLUserDefaults;
class QSystemTrayIcon;
class QWidget;

// Shows short notifications that need no answer ("a date in the future",
// "links added") in small windows in the top-right corner of the main screen,
// each below the ones already shown. Each one hides after its display time
// (longer while the mouse is over it), and a click on it runs the action its
// caller gave. Beeps with each notification when the user asked for sounds
// ("KLPrefsAlerteSonore").
//
// Where the program may not place its own windows (Wayland), notifications go
// to the desktop's notification service when one is available, or else show
// inside the active window. That service reads the message as markup when it
// says so (a subset of HTML): the message is then escaped, so that a name
// holding "<", ">" or "&" shows as typed and never as a link or an image.
// The title is plain text for the service and goes as it is.
//
// Used on the GUI thread only.
class KLGrowlController : public QObject
{
    Q_OBJECT
public:
    using ClickContext = std::function<void()>;

    enum class Presentation {
        ScreenWindow, // a window of its own, placed on the main screen
        SystemTray, // the desktop's notification service
        InWindow, // a notice inside a window of the program
    };

    explicit KLGrowlController(QObject *parent = nullptr);
    ~KLGrowlController() override;

    // Shows one notification and returns at once; clickContext (optional) runs
    // on the GUI thread when the user clicks the notification.
    void klGrowlAlertWithMessage(
        const QString &message, const QString &title, ClickContext clickContext = {});

    // Starts the display timer of a window.
    void _addTimer(KLGrowlWindow *window);
    // Places a window below the notifications already shown in its area.
    void _positionneGrowl(KLGrowlWindow *window);
    // Takes a window off the screen and out of the list of shown ones.
    void growlWindowDidHide(KLGrowlWindow *window);

    // The notification windows shown, oldest first (of every controller).
    static QList<KLGrowlWindow *> shownWindows();

    // How long a notification stays, 5 s by default (shorter in tests).
    void setDisplayDuration(int milliseconds) { m_displayMs = milliseconds; }
    int displayDuration() const { return m_displayMs; }

    // The settings read for the sound (the application's by default).
    void setUserDefaults(KLUserDefaults *defaults) { m_defaults = defaults; }
    // What makes the sound (QApplication::beep by default).
    void setBeeper(std::function<void()> beeper) { m_beeper = std::move(beeper); }
    // True when the user asked for a sound with each notification.
    bool shouldBeep() const;

    // Shows every later notification inside the given window (none: back to
    // the automatic choice).
    void showNoticesIn(QWidget *host) { m_noticeHost = host; }

    // Shows one notification through the desktop's notification service
    // (what klGrowlAlertWithMessage does on Wayland when the service is
    // there); a click on it runs clickContext.
    void klGrowlTrayMessage(const QString &message, const QString &title, ClickContext clickContext = {});
    // What hands a notification to the service: the title, the body as the
    // service reads it, the display time (the tray icon's by default; tests
    // record it instead).
    using TrayMessenger = std::function<void(const QString &title, const QString &body, int displayMs)>;
    void setTrayMessenger(TrayMessenger messenger) { m_trayMessenger = std::move(messenger); }
    // Whether the service reads the body as markup (by default it is asked
    // once over the session bus; a service that cannot be asked is taken to
    // read markup, so that nothing typed is ever read as markup).
    void setMarkupProbe(std::function<bool()> probe)
    {
        m_markupProbe = std::move(probe);
        m_readsMarkup.reset();
    }

    // How notifications are shown on a platform ("xcb", "wayland", ...), given
    // whether the desktop shows tray messages and whether a window of the
    // program is active.
    static Presentation presentationFor(const QString &platformName, bool trayMessages, bool activeWindow);

private:
    Presentation presentation(QWidget **host) const;
    // The body of a notification for a service that reads markup or not.
    static QString trayBody(const QString &message, bool serviceReadsMarkup);
    void showInTray(const QString &title, const QString &body, int displayMs);
    bool serviceReadsMarkup();

    int m_displayMs;
    KLUserDefaults *m_defaults = nullptr;
    std::function<void()> m_beeper;
    QPointer<QWidget> m_noticeHost;
    QList<QPointer<KLGrowlWindow>> m_windows;
    QSystemTrayIcon *m_tray = nullptr;
    ClickContext m_trayClickContext;
    TrayMessenger m_trayMessenger;
    std::function<bool()> m_markupProbe;
    std::optional<bool> m_readsMarkup;
};
