#pragma once

#include <QObject>
#include <QString>

#include <functional>

// What the progress window of a long operation shows, without the window: a
// title line, a message line, a bar that is determinate (a value between 0
// and a maximum) or indeterminate, and a cancel button that is shown only
// when the caller gives a cancel action. It keeps the start time of the
// operation too, so that the caller shows the window only once the
// operation turns out to be long.
class KLProgressBarState : public QObject
{
    Q_OBJECT
public:
    // The width of the bar beside a shown cancel button, in points.
    static constexpr int kBarWidthWithCancel = 472;

    // The bar as the window's layout has it: that width, no cancel button.
    explicit KLProgressBarState(int layoutBarWidth, QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    double minimum() const { return 0.0; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    bool indeterminate() const { return m_indeterminate; }
    // Shows the value (in the unit of the maximum) on a determinate bar.
    void setProgress(double value);
    void setModeIndeterminate();
    // Bar from 0 to the maximum, at 0, determinate. With a cancel action the
    // bar narrows to kBarWidthWithCancel and the enabled button shows;
    // without one bar and button stay as they were.
    void setModeDeterminateWithMaxValue(double maximum, std::function<void()> cancelAction);
    void setCancelAction(std::function<void()> action) { m_cancelAction = std::move(action); }
    // Shows the enabled cancel button with that action, the bar narrowed to
    // kBarWidthWithCancel, whatever the mode; a later change of mode keeps
    // it. Without an action nothing changes.
    void showCancelWithAction(std::function<void()> cancelAction);

    int barWidth() const { return m_barWidth; }
    bool cancelShown() const { return m_cancelShown; }
    bool cancelEnabled() const { return m_cancelEnabled; }
    // The cancel button was clicked: runs the action, when there is one.
    void cancel();

    // When the operation started, in seconds since 1 January 2001 (UTC).
    double dateBegin() const { return m_dateBegin; }
    void setDateBegin(double seconds) { m_dateBegin = seconds; }
    // Starts the operation now.
    void beginNow() { m_dateBegin = now(); }
    // True once more than that many seconds have passed since dateBegin.
    bool tooLongNeedAffiche(qint64 seconds) const;

    // The clock in seconds since 1 January 2001; the system's by default
    // (tests give their own).
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }
    double now() const;
    static double systemNow();

signals:
    void changed();

private:
    QString m_title;
    QString m_message;
    double m_maximum = 1.0;
    double m_value = 0.0;
    bool m_indeterminate = false;
    int m_barWidth = 0;
    bool m_cancelShown = false;
    bool m_cancelEnabled = false;
    std::function<void()> m_cancelAction;
    double m_dateBegin = 0.0;
    std::function<double()> m_clock;
};

// A progress window as its owners see it: its state, and how it stands on
// the screen. The windows target gives the real window; a silent one keeps
// the state alone (no window, as in tests and hidden work).
class KLProgressBarWindowHandle
{
public:
    virtual ~KLProgressBarWindowHandle();
    virtual KLProgressBarState &state() = 0;
    // No title bar or frame, at the level of modal panels.
    virtual void setBorderlessModalPanel() = 0;
    virtual void orderFront() = 0;
    // Ends the modal state of a window that was run as a modal one.
    virtual void fermeFenetreModale() = 0;
    virtual void close() = 0;

    // Hides or shows the window again; a window is shown once made.
    virtual void setVisible(bool visible) { (void)visible; }
    virtual bool isVisible() const { return true; }
    // The application's quit command is heard while this window is in
    // front, as from a menu (a panel without a menu bar of its own).
    virtual void takesQuitCommand() { }
};

class KLSilentProgressBarWindow : public KLProgressBarWindowHandle
{
public:
    KLSilentProgressBarWindow();
    KLProgressBarState &state() override { return m_state; }
    void setBorderlessModalPanel() override { }
    void orderFront() override { }
    void fermeFenetreModale() override { }
    void close() override { }
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() const override { return m_visible; }

private:
    KLProgressBarState m_state;
    bool m_visible = true;
};
