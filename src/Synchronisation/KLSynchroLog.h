#pragma once

#include <QLoggingCategory>

// What the synchronisation service logs: what it refuses of a peer (which
// peer, and why).
Q_DECLARE_LOGGING_CATEGORY(klSynchroLog)
