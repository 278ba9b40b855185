// The progress window that long operations of other parts drive through the
// notices "KLProgress" and "KLEndProgress".
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QMetaObject>

#include <cmath>

namespace
{

const QLatin1String kMainDocument("mainDocument");

// The document a notice names under "mainDocument"; null when it names none.
const QObject *namedDocument(const KLNotification &notification)
{
    return notification.userInfo.value(kMainDocument).value<QObject *>();
}

} // namespace

void MyDocument::observeProgress()
{
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLProgress, nullptr, &MyDocument::changeProgressBarNotification);
    center.addObserver(this, KLEndProgress, nullptr, &MyDocument::endProgressBarNotification);
}

void MyDocument::progressBarwWithTitle(
    const QString &title, const QString &message, QObject *target, const QByteArray &selector)
{
    if (m_progressBarWinController)
        return;
    KLAppController *controller = KLAppController::shared();
    m_progressBarWinController = controller ? controller->makeProgressBarWindow() : nullptr;
    if (!m_progressBarWinController)
        m_progressBarWinController = std::make_unique<KLSilentProgressBarWindow>();
    KLProgressBarWindowHandle &window = *m_progressBarWinController;
    // Hidden until the operation turns out to be long.
    window.setVisible(false);
    window.setBorderlessModalPanel();
    KLProgressBarState &state = window.state();
    state.setTitle(title);
    state.setMessage(message);
    if (target && !selector.isEmpty()) {
        QPointer<QObject> receiver(target);
        // The cancel button shows, enabled.
        state.setModeDeterminateWithMaxValue(state.maximum(), [receiver, selector] {
            if (receiver)
                QMetaObject::invokeMethod(receiver, selector.constData());
        });
    }
}

void MyDocument::changeProgressBarNotification(const KLNotification &notification)
{
    // Only the notices of this document count: with several files open, a
    // notice naming none would drive every document's window.
    if (namedDocument(notification) != this)
        return;
    const QVariantMap &info = notification.userInfo;
    if (!m_progressBarWinController) {
        progressBarwWithTitle(info.value(QStringLiteral("title")).toString(),
            info.value(QStringLiteral("message")).toString(),
            info.value(QStringLiteral("target")).value<QObject *>(),
            info.value(QStringLiteral("selector")).toByteArray());
        KLProgressBarState &state = m_progressBarWinController->state();
        // Without a number of steps the maximum is 0: the window never shows.
        state.setModeDeterminateWithMaxValue(info.value(QStringLiteral("number")).toLongLong(), {});
        if (info.contains(QStringLiteral("date")))
            state.setDateBegin(info.value(QStringLiteral("date")).toDouble());
        else
            state.beginNow();
    }
    KLProgressBarWindowHandle &window = *m_progressBarWinController;
    KLProgressBarState &state = window.state();
    const qint64 waitTime = info.value(QStringLiteral("waitTime")).toLongLong();
    const double maximum = state.maximum();
    const double value = state.value();
    if (state.tooLongNeedAffiche(waitTime) && !window.isVisible()) {
        // value is never below 0, so the division is by 1 at least.
        const double remaining = maximum / (value + 1.0);
        if (remaining > double(waitTime)) {
            window.setVisible(true);
            window.orderFront();
        }
    }
    const qint64 done = qint64(std::floor(value));
    qint64 fifth = qint64(std::floor(maximum)) / 5;
    if (fifth == 0)
        fifth = 1;
    if (window.isVisible() && done % fifth == 0)
        window.orderFront();
    state.setProgress(value + 1.0);
}

void MyDocument::endProgressBarNotification(const KLNotification &notification)
{
    // A notice that names another document leaves this one's window.
    const QObject *named = namedDocument(notification);
    if (named && named != this)
        return;
    std::unique_ptr<KLProgressBarWindowHandle> window = std::move(m_progressBarWinController);
    if (window)
        window->close();
}
