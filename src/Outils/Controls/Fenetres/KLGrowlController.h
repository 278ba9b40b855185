#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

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
// inside the active window.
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

    // How notifications are shown on a platform ("xcb", "wayland", ...), given
    // whether the desktop shows tray messages and whether a window of the
    // program is active.
    static Presentation presentationFor(const QString &platformName, bool trayMessages, bool activeWindow);

private:
    Presentation presentation(QWidget **host) const;
    void showInTray(const QString &message, const QString &title, ClickContext clickContext);

    int m_displayMs;
    KLUserDefaults *m_defaults = nullptr;
    std::function<void()> m_beeper;
    QPointer<QWidget> m_noticeHost;
    QList<QPointer<KLGrowlWindow>> m_windows;
    QSystemTrayIcon *m_tray = nullptr;
    ClickContext m_trayClickContext;
};
