/*
 * Turns progress reports into calls on a single overlay, created at the first begin and dropped at
 * the end. Each call runs at once on the GUI thread and is queued there from another thread.
 */
#include "Application/Fenetres/KLHudProgress.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Outils/Plateforme/KLGuiThread.h"

KLHudProgress::KLHudProgress(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

KLHudProgress::~KLHudProgress()
{
    delete m_hud;
}

template <typename Function> void KLHudProgress::onGuiThread(Function function)
{
    if (KLGuiThread::isCurrent())
        function();
    else
        QMetaObject::invokeMethod(&m_context, function, Qt::QueuedConnection);
}

void KLHudProgress::didBegin()
{
    onGuiThread([this] {
        if (!m_hud)
            m_hud = new KLHudAttenteWinController(m_width, m_height);
        // label() is read when this step runs, which for a queued call is later than the report.
        m_hud->changeLabel(label());
        m_hud->showHudWithoutAnimation();
    });
}

void KLHudProgress::didChangeLabel()
{
    onGuiThread([this] {
        if (m_hud)
            m_hud->changeLabel(label());
    });
}

void KLHudProgress::didEnd()
{
    onGuiThread([this] {
        if (!m_hud)
            return;
        m_hud->hideHudWithoutAnimation();
        m_hud->close();
        // Deletion waits for the event loop, while the pointer is cleared at once so that another
        // begin makes a new overlay.
        m_hud->deleteLater();
        m_hud = nullptr;
    });
}

std::unique_ptr<KLProgressMonitor> KLHudProgressFactory::waitingProgress(int width, int height)
{
    return KLGuiThread::run([width, height]() -> std::unique_ptr<KLProgressMonitor> {
        return std::make_unique<KLHudProgress>(width, height);
    });
}
