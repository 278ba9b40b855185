/*
 * Holds the process-wide services documents rely on: free disk space, timers, deferred calls and
 * the current window factory. The first three have a built-in Qt version and a replaceable hook;
 * an empty hook means the built-in version is used. Deferred calls pass through the event loop and
 * then wait until no alert is open.
 */
#include "MainDocument/KLDocumentServices.h"

#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLDocumentWindowMakers.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QPointer>
#include <QStorageInfo>
#include <QTimer>

namespace
{

// The hook lives inside the function so that it is constructed on first use, even when installed
// during static initialisation.
std::function<quint64(const QString &)> &freeSpaceProvider()
{
    static std::function<quint64(const QString &)> provider;
    return provider;
}

KLDocumentTimer::Maker &timerMaker()
{
    static KLDocumentTimer::Maker maker;
    return maker;
}

class KLQtDocumentTimer : public KLDocumentTimer
{
public:
    void start(qint64 intervalMs, std::function<void()> fire) override
    {
        // Drops the callback of an earlier start; otherwise a restarted timer would run both the
        // old and the new one at each timeout.
        m_timer.disconnect();
        m_timer.setInterval(std::chrono::milliseconds(intervalMs));
        QObject::connect(&m_timer, &QTimer::timeout, std::move(fire));
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    qint64 intervalMs() const override { return m_timer.intervalAsDuration().count(); }

private:
    QTimer m_timer;
};

// While an alert is up the call waits, looking again at this interval.
constexpr int alertPollMs = 100;

// Runs the call at once when no alert is open, otherwise looks again every 100 ms. With an alert
// closed 250 ms after the first look, the looks at 100 and 200 ms still wait and the call runs at
// about 300 ms. If the context dies meanwhile, the call is dropped.
void runWhenNoAlert(QPointer<QObject> context, std::function<void()> call)
{
    if (!context)
        return;
    if (KLAlertService::openAlertCount() > 0) {
        QTimer::singleShot(alertPollMs, context.data(),
            [context, call = std::move(call)]() mutable { runWhenNoAlert(context, std::move(call)); });
        return;
    }
    call();
}

KLDocumentWindowFactory *s_windowFactory = nullptr;

MyDocument::DeferScheduler &deferScheduler()
{
    static MyDocument::DeferScheduler scheduler;
    return scheduler;
}

} // namespace

quint64 KLFreeSpace::bytesAvailable(const QString &path)
{
    if (freeSpaceProvider())
        return freeSpaceProvider()(path);
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0;
    const qint64 available = storage.bytesAvailable();
    // QStorageInfo reports an unknown size as -1, which the unsigned cast would turn into an
    // enormous amount; it becomes 0 instead.
    return available > 0 ? static_cast<quint64>(available) : 0;
}

void KLFreeSpace::setProvider(std::function<quint64(const QString &)> provider)
{
    freeSpaceProvider() = std::move(provider);
}

KLDocumentTimer::~KLDocumentTimer() = default;

std::unique_ptr<KLDocumentTimer> KLDocumentTimer::make()
{
    if (timerMaker())
        return timerMaker()();
    return std::make_unique<KLQtDocumentTimer>();
}

void KLDocumentTimer::setMaker(Maker maker)
{
    timerMaker() = std::move(maker);
}

// Even with a delay of 0 the call runs later from the event loop, never inside this function.
void klDeferCall(QObject *context, int delayMs, std::function<void()> call)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(delayMs, context,
        [guard, call = std::move(call)]() mutable { runWhenNoAlert(guard, std::move(call)); });
}

KLDocumentWindowHandle::~KLDocumentWindowHandle() = default;
KLDocumentWindow::~KLDocumentWindow() = default;
KLDocumentWindowFactory::~KLDocumentWindowFactory() = default;
KLDocumentListWindow::~KLDocumentListWindow() = default;

KLDocumentWindowFactory *KLDocumentWindowFactory::current()
{
    return s_windowFactory;
}

// Returns the former factory so that a caller can put it back. Neither is owned here, so an
// installed factory must outlive its use.
KLDocumentWindowFactory *KLDocumentWindowFactory::setCurrent(KLDocumentWindowFactory *factory)
{
    return std::exchange(s_windowFactory, factory);
}

void MyDocument::deferCall(int delayMs, std::function<void()> call)
{
    // An installed scheduler takes over entirely: neither the delay nor the wait for alerts is
    // applied here.
    if (deferScheduler()) {
        deferScheduler()(*this, delayMs, std::move(call));
        return;
    }
    klDeferCall(this, delayMs, std::move(call));
}

MyDocument::DeferScheduler MyDocument::setDeferScheduler(DeferScheduler scheduler)
{
    return std::exchange(deferScheduler(), std::move(scheduler));
}
