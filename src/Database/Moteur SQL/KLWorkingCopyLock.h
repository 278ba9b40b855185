#pragma once

#include <QString>

#include <memory>

// The lock that makes one document of one process the owner of an open
// family file. It is an exclusive lock of the system on a file beside the
// working copy ("<working copy>.lock"): a second owner, in this process or
// another, cannot take it while the first holds it, and the system lets go
// of it when its process ends, however it ends, so the lock of a killed
// process is taken over by the next opening.
class KLWorkingCopyLock
{
public:
    enum class Failure {
        None,
        HeldElsewhere, // another document or process holds it
        Unavailable, // the lock file cannot be made
    };

    // Takes the lock of a working copy; null when it cannot be had, with the reason.
    static std::unique_ptr<KLWorkingCopyLock> acquire(const QString &workingPath, Failure *failure = nullptr);

    // Lets go of the lock and removes its file.
    ~KLWorkingCopyLock();
    KLWorkingCopyLock(const KLWorkingCopyLock &) = delete;
    KLWorkingCopyLock &operator=(const KLWorkingCopyLock &) = delete;

    const QString &lockPath() const { return m_path; }

private:
    KLWorkingCopyLock(const QString &path, int fd);

    QString m_path;
    int m_fd;
};
