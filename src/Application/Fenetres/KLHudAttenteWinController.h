#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariantMap>
#include <QWidget>

class KLHudAttenteView;
class KLHudSpinner;
#include <QLabel>
class QPropertyAnimation;
class QTimer;

// The waiting overlay: a small dark translucent panel in the middle of the
// screen with a spinning wheel and a one-line label, shown above the
// application's windows while a long piece of work runs.
//
// Everything runs on the GUI thread: the wheel turns every 0.1 s from a timer,
// so the work must either run on a worker thread or let events through
// (KLAppController::processMessage). Core code shows and labels the overlay
// through a progress report (KLHudProgress).
//
// Geometry given to changeLabelAttenteFrame has its origin at the bottom left
// of the panel.
class KLHudAttenteWinController : public QObject
{
    Q_OBJECT
public:
    // 220 by 150 points.
    explicit KLHudAttenteWinController(QObject *parent = nullptr);
    KLHudAttenteWinController(int width, int height, QObject *parent = nullptr);
    explicit KLHudAttenteWinController(const QVariantMap &userInfo, QObject *parent = nullptr);
    ~KLHudAttenteWinController() override;

    // How long the fades take, in milliseconds; windows whose delays are
    // switched off (tests, benchmarks) fade at once, still signalling the end
    // of each fade once the event loop turns.
    struct Durations {
        int fadeInMs = 300;
        int fadeOutMs = 500;
    };
    void setDurations(const Durations &durations) { m_durations = durations; }

    // Fades in over 0.3 s, then signals "KLHudAttenteDidShow".
    void showHud();
    void showHudWithoutAnimation();
    // Fades out over 0.5 s, then signals "KLHudAttenteDidHide"; draws the user's
    // attention to the application when it is not the active one.
    void hideHud();
    void hideHudWithoutAnimation();
    // Ends the overlay: stops the wheel and closes the window.
    void close();

    void changeLabel(const QString &text);
    void changeLabelAttenteFrame(const QRect &frame);
    // Puts the overlay in the middle of the window given rather than of the
    // screen, and keeps it there while that window moves or is resized.
    void centreOver(QWidget *owner);

    QWidget *window() const { return m_window; }
    QLabel *labelAttente() const { return m_label; }
    KLHudSpinner *spinControl() const { return m_spinner; }
    QVariantMap userInfo() const { return m_userInfo; }
    bool isSpinning() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The end of a fade: "KLHudAttenteDidShow" or "KLHudAttenteDidHide".
    void animationDidStop(const QString &name);

private:
    void build(int width, int height);
    void fade(double to, int milliseconds, const QString &name);
    void fadeEnded(double to, const QString &name);
    void tick();
    void startSpinning();
    void recentre();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_owner;
    KLHudAttenteView *m_view = nullptr;
    KLHudSpinner *m_spinner = nullptr;
    QPointer<QLabel> m_label;
    QTimer *m_timer = nullptr;
    QPointer<QPropertyAnimation> m_animation;
    QVariantMap m_userInfo;
    Durations m_durations;
    // The fade under way, counted.
    quint64 m_fade = 0;
    bool m_wanted = false; // shown by the caller (the window may be ordered out meanwhile)
};
