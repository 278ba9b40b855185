#pragma once

// Lowers the largest file the process may write to a few bytes, so that any
// write fails as on a full disk, whoever runs the tests;
// klRestoreFileSize puts the former limit back.
#include <sys/resource.h>

#include <csignal>
#include <optional>

inline std::optional<rlimit> &klSavedFileSizeLimit()
{
    static std::optional<rlimit> saved;
    return saved;
}

inline bool klLimitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    rlimit low = limit;
    low.rlim_cur = 16;
    if (setrlimit(RLIMIT_FSIZE, &low) != 0)
        return false;
    klSavedFileSizeLimit() = limit;
    return true;
}

inline void klRestoreFileSize()
{
    if (klSavedFileSizeLimit())
        setrlimit(RLIMIT_FSIZE, &*klSavedFileSizeLimit());
    klSavedFileSizeLimit().reset();
}
