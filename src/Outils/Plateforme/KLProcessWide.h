#pragma once

#include <atomic>

// The process-wide current instance of a service interface. The program installs
// its real implementation at start; tests install scripted ones. While none is
// installed, current() answers the interface's own fallback (T::fallback()),
// which shows nothing and answers as a user who cancels would.
template <typename T> class KLProcessWide
{
public:
    static T &current()
    {
        T *service = s_current.load();
        return service ? *service : T::fallback();
    }
    // Installs a service (nullptr removes it) and returns the one it replaces.
    static T *setCurrent(T *service) { return s_current.exchange(service); }
    static T *installed() { return s_current.load(); }

private:
    static inline std::atomic<T *> s_current { nullptr };
};
