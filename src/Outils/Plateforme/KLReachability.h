#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

// Whether the internet can be reached, for the views that draw from it (the
// map of an event's place). The system's answer comes from the platform's
// network information; without a backend for it, the internet counts as
// reachable. When it becomes reachable again, KL_REACHABILITY_LIEU_CHANGED_OK
// is posted (no sender, no user information). Tests install their own.
class KLReachability
{
public:
    virtual ~KLReachability() = default;
    virtual bool isReachable() = 0;

    static KLReachability &current() { return KLProcessWide<KLReachability>::current(); }
    static KLReachability *setCurrent(KLReachability *service)
    {
        return KLProcessWide<KLReachability>::setCurrent(service);
    }
    // The system's answer.
    static KLReachability &fallback();
};
