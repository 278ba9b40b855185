#include "Database/Moteur SQL/KLFileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::function<bool()> &beforeRenameHook()
{
    static std::function<bool()> hook;
    return hook;
}

std::function<void(const QString &)> &flushHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

std::function<int()> &systemCopyHook()
{
    static std::function<int()> hook;
    return hook;
}

void flushed(const QByteArray &path)
{
    if (flushHook())
        flushHook()(QFile::decodeName(path));
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(
        QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies every byte from the files' offsets on by reading and writing them;
// gives the number copied, -1 on a read or write error. Blocks of 1 MiB.
qint64 readAndWrite(int in, int out)
{
    constexpr size_t blockSize = size_t(1) << 20;
    thread_local std::unique_ptr<char[]> buffer(new char[blockSize]);
    qint64 total = 0;
    for (;;) {
        const ssize_t read = ::read(in, buffer.get(), blockSize);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (read == 0)
            return total;
        if (!writeAll(out, buffer.get(), static_cast<size_t>(read)))
            return -1;
        total += read;
    }
}

// The error that the system's own copy of the bytes is to fail with, 0 to
// let it run.
int systemCopyRefusal()
{
    return systemCopyHook() ? systemCopyHook()() : 0;
}

// Errors that say the system cannot copy between these two files (other
// file systems, a kernel or a file system without the call): the bytes are
// then read and written by the program.
bool systemCopyUnavailable(int error)
{
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

// Copies every byte from the files' offsets on; gives the number copied, -1
// on an error. The system copies them itself (copy_file_range: no pass
// through the program's memory); where it cannot, or gives up before the
// end, the bytes left are read and written from where it stopped (the call
// moves both files' offsets by what it copied).
qint64 copyBytes(int in, int out, qint64 size)
{
    qint64 total = 0;
    for (;;) {
        ssize_t copied = -1;
        if (const int refusal = systemCopyRefusal())
            errno = refusal;
        else
            copied = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && !systemCopyUnavailable(errno))
            return -1;
        if (copied > 0) {
            total += copied;
            continue;
        }
        // The end of the source, or a system that copies no more.
        if (copied == 0 && total >= size)
            return total;
        const qint64 rest = readAndWrite(in, out);
        return rest < 0 ? -1 : total + rest;
    }
}

// Copies every byte into the empty output; gives the number of bytes the
// output then holds, -1 on an error. A clone shares the source's blocks
// until either file is written; where the file system cannot clone, the
// bytes are copied into blocks reserved for the whole size at once: the file
// system (ext4's delayed allocation) would otherwise reserve them page by
// page as the bytes come. Where nothing can be reserved the bytes are
// written all the same; a copy that writes another number of bytes than the
// source held is refused by the caller whatever was reserved.
qint64 copyFile(int in, int out, qint64 size)
{
    const int refusal = systemCopyRefusal();
    if (refusal == 0 && ::ioctl(out, FICLONE, in) == 0) {
        struct stat info;
        return ::fstat(out, &info) == 0 ? static_cast<qint64>(info.st_size) : -1;
    }
    if (size > 0)
        (void)::fallocate(out, 0, 0, static_cast<off_t>(size));
    return copyBytes(in, out, size);
}

// Mode of the new file: that of the file it replaces, else readable by
// others only when the folder is.
mode_t modeFor(const QByteArray &destination, const QByteArray &folder)
{
    struct stat info;
    if (::stat(destination.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    if (::stat(folder.constData(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return S_IRUSR | S_IWUSR;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
}

void syncFolder(const QByteArray &folder)
{
    FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid() && ::fsync(fd.get()) == 0)
        flushed(folder);
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool KLFileCopy::copyReplacing(
    const QString &source, const QString &destination, QString *error, Durability durability)
{
    const bool durable = durability == Durability::Durable;
    const QByteArray sourcePath = QFile::encodeName(source);
    const QFileInfo destinationInfo(destination);
    const QByteArray destinationPath = QFile::encodeName(destinationInfo.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(destinationInfo.absolutePath());

    // Opened without waiting, so that a pipe put in the file's place cannot
    // block the program; anything but a regular file is refused.
    FileDescriptor in(::open(sourcePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!in.valid())
        return fail(error, systemError("cannot read the source"));
    struct stat sourceInfo;
    if (::fstat(in.get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode))
        return fail(error, QStringLiteral("the source is not a file"));
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

    QByteArray temporary = folder + "/." + QFile::encodeName(destinationInfo.fileName()) + ".XXXXXX";
    FileDescriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out.valid())
        return fail(error, systemError("cannot create the copy"));
    auto abandon = [&](const QString &reason) {
        out.reset();
        ::unlink(temporary.constData());
        return fail(error, reason);
    };

    const qint64 copied = copyFile(in.get(), out.get(), static_cast<qint64>(sourceInfo.st_size));
    if (copied < 0)
        return abandon(systemError("cannot copy"));
    if (copied != static_cast<qint64>(sourceInfo.st_size))
        return abandon(QStringLiteral("short copy: %1 of %2 bytes").arg(copied).arg(sourceInfo.st_size));
    if (::fchmod(out.get(), modeFor(destinationPath, folder)) != 0)
        return abandon(systemError("cannot set the permissions"));
    if (durable) {
        if (::fsync(out.get()) != 0)
            return abandon(systemError("cannot flush the copy"));
        flushed(destinationPath);
    }
    if (::close(out.release()) != 0)
        return abandon(systemError("cannot close the copy"));
    if (beforeRenameHook() && !beforeRenameHook()())
        return abandon(QStringLiteral("interrupted before the copy replaced the file"));
    if (::rename(temporary.constData(), destinationPath.constData()) != 0)
        return abandon(systemError("cannot replace the file"));
    if (durable)
        syncFolder(folder);
    return true;
}

bool KLFileCopy::setModificationTime(const QString &path, qint64 msecsSinceEpoch)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(msecsSinceEpoch / 1000);
    times[1].tv_nsec = static_cast<long>((msecsSinceEpoch % 1000) * 1000000);
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

void KLFileCopy::setBeforeRenameHook(std::function<bool()> hook)
{
    beforeRenameHook() = std::move(hook);
}

void KLFileCopy::setFlushHook(std::function<void(const QString &flushedPath)> hook)
{
    flushHook() = std::move(hook);
}

void KLFileCopy::setSystemCopyHook(std::function<int()> hook)
{
    systemCopyHook() = std::move(hook);
}
