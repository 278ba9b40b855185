/*
 * Keeps the title, message, bar and cancel button of a progress window as plain values, and emits
 * changed after each setter here so that a window can redraw. Timing is separate: the start date
 * and the clock only serve tooLongNeedAffiche.
 */
#include "Application/KLProgressBarState.h"

#include <QDateTime>
#include <QTimeZone>

namespace
{
// The bar of the window layout, without the cancel button.
constexpr int kSilentBarWidth = 560;
} // namespace

KLProgressBarState::KLProgressBarState(int layoutBarWidth, QObject *parent)
    : QObject(parent)
    , m_barWidth(layoutBarWidth)
{
}

void KLProgressBarState::setTitle(const QString &title)
{
    m_title = title;
    emit changed();
}

void KLProgressBarState::setMessage(const QString &message)
{
    m_message = message;
    emit changed();
}

void KLProgressBarState::setProgress(double value)
{
    // Stored as given, without a check against the maximum; a bar that was indeterminate becomes
    // determinate.
    m_value = value;
    m_indeterminate = false;
    emit changed();
}

void KLProgressBarState::setModeIndeterminate()
{
    m_indeterminate = true;
    emit changed();
}

void KLProgressBarState::setModeDeterminateWithMaxValue(double maximum, std::function<void()> cancelAction)
{
    m_maximum = maximum;
    m_value = 0.0;
    m_indeterminate = false;
    // An empty action leaves an earlier button and its action in place.
    if (cancelAction) {
        m_cancelAction = std::move(cancelAction);
        m_cancelEnabled = true;
        m_cancelShown = true;
        m_barWidth = kBarWidthWithCancel;
    }
    emit changed();
}

void KLProgressBarState::showCancelWithAction(std::function<void()> cancelAction)
{
    if (!cancelAction)
        return;
    m_cancelAction = std::move(cancelAction);
    m_cancelEnabled = true;
    m_cancelShown = true;
    m_barWidth = kBarWidthWithCancel;
    emit changed();
}

void KLProgressBarState::cancel()
{
    if (m_cancelAction)
        m_cancelAction();
}

bool KLProgressBarState::tooLongNeedAffiche(qint64 seconds) const
{
    // The comparison is strict: with a start at 100.0 and a limit of 2, 102.0 is not yet too long
    // but 102.5 is. Set the start first, since the default 0.0 counts from 2001.
    return now() - m_dateBegin > double(seconds);
}

double KLProgressBarState::now() const
{
    return m_clock ? m_clock() : systemNow();
}

double KLProgressBarState::systemNow()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // Whole milliseconds turned into seconds, so 1500 ms gives 1.5.
    return double(reference.msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
}

KLProgressBarWindowHandle::~KLProgressBarWindowHandle() = default;

KLSilentProgressBarWindow::KLSilentProgressBarWindow()
    : m_state(kSilentBarWidth)
{
}
