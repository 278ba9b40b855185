#include "Database/Moteur SQL/KLWorkingCopyLock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<KLWorkingCopyLock> KLWorkingCopyLock::acquire(const QString &workingPath, Failure *failure)
{
    auto fail = [failure](Failure reason) {
        if (failure)
            *failure = reason;
        return nullptr;
    };
    if (workingPath.isEmpty())
        return fail(Failure::Unavailable);
    const QString path = workingPath + QStringLiteral(".lock");
    const QByteArray native = QFile::encodeName(path);
    // A holder removes the file before it lets go: a lock taken on a file
    // that has since been removed or replaced is no lock, so try again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return fail(Failure::Unavailable);
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return fail(Failure::Unavailable);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return fail(held ? Failure::HeldElsewhere : Failure::Unavailable);
        }
        struct stat current;
        if (::stat(native.constData(), &current) == 0 && current.st_dev == opened.st_dev
            && current.st_ino == opened.st_ino) {
            // Who holds it, for whoever looks at the file. A fresh file is
            // not truncated: on some file systems a file cut to nothing is
            // written out when it is closed, and its release then waits for
            // the disk.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if ((current.st_size == 0 || ::ftruncate(fd, 0) == 0)
                && ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
                // The text is only informative.
            }
            if (failure)
                *failure = Failure::None;
            return std::unique_ptr<KLWorkingCopyLock>(new KLWorkingCopyLock(path, fd));
        }
        ::close(fd);
    }
    return fail(Failure::Unavailable);
}

KLWorkingCopyLock::KLWorkingCopyLock(const QString &path, int fd)
    : m_path(path)
    , m_fd(fd)
{
}

KLWorkingCopyLock::~KLWorkingCopyLock()
{
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}
