#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

// The number of the latest of a view's searches, shared with the jobs that
// run them on a worker: a search begun later makes the earlier ones stale,
// and whatever they still deliver is dropped. begin() on the view's thread;
// the stale test from any thread.
class KLDerniereRecherche
{
public:
    // A new search: its number.
    quint64 begin() { return ++*m_latest; }
    bool isStale(quint64 number) const { return m_latest->load() != number; }
    // The test a job keeps: true once a later search has begun. It outlives
    // the view.
    std::function<bool()> staleTest(quint64 number) const
    {
        return [latest = m_latest, number] { return latest->load() != number; };
    }

private:
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
};
