#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

// Runs a view's reload at most once per turn of the event loop. The first
// request of a turn reloads at once, so a single change is shown before the
// caller goes on; the requests that follow in the same turn are merged into
// one reload at the start of the next turn. Merged requests keep every key
// of their details, the later value winning.
class KLReloadCoalescer
{
public:
    using Reload = std::function<void(const QVariantMap &details)>;

    // The reload runs in the thread of the context and never after the
    // context is gone.
    KLReloadCoalescer(QObject *context, Reload reload);

    void request(const QVariantMap &details = {});
    // Whether a merged reload waits for the next turn.
    bool isPending() const { return m_pending; }
    // Drops a waiting reload (the view goes away).
    void cancel();

private:
    void endOfTurn();

    QPointer<QObject> m_context;
    Reload m_reload;
    bool m_turnBusy = false;
    bool m_pending = false;
    bool m_running = false;
    QVariantMap m_details;
    // Counts the turns scheduled, so that a cancelled one does nothing.
    quint64 m_generation = 0;
};
