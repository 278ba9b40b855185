/*
 * Runs the first request directly and queues endOfTurn() on the context; until that runs, further
 * requests only add to m_details, which endOfTurn() then hands back to request().
 */
#include "MainDocument/KLReloadCoalescer.h"

#include <QMetaObject>

KLReloadCoalescer::KLReloadCoalescer(QObject *context, Reload reload)
    : m_context(context)
    , m_reload(std::move(reload))
{
}

void KLReloadCoalescer::request(const QVariantMap &details)
{
    if (!m_context)
        return;
    // A request made by the reload itself, or later in the same turn, waits.
    if (m_turnBusy || m_running) {
        for (auto it = details.cbegin(); it != details.cend(); ++it)
            m_details.insert(it.key(), it.value());
        m_pending = true;
        return;
    }
    m_turnBusy = true;
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(
        m_context,
        [this, generation] {
            if (generation == m_generation)
                endOfTurn();
        },
        Qt::QueuedConnection);
    m_running = true;
    m_reload(details);
    m_running = false;
}

void KLReloadCoalescer::endOfTurn()
{
    // Cleared before request() is called, which would otherwise merge the details again instead of
    // running them.
    m_turnBusy = false;
    if (!m_pending)
        return;
    m_pending = false;
    const QVariantMap details = std::exchange(m_details, {});
    request(details);
}

void KLReloadCoalescer::cancel()
{
    // The call already queued then finds another generation and leaves the state of a later turn
    // alone.
    ++m_generation;
    m_turnBusy = false;
    m_pending = false;
    m_details.clear();
}
