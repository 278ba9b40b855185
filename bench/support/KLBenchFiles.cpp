/*
 * Does the file work on raw descriptors, so that flags, flushes and closes are chosen call by
 * call. Whatever fails ends in klBenchFail, so callers get no error to check. copyPackage walks a
 * folder and hands each file to copyFile.
 */
#include "support/KLBenchFiles.h"

#include "support/KLBenchEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Reads errno when called, so it must follow the failing call directly: another system call in
// between could replace the reason.
[[noreturn]] void failOn(const char *what, const QString &path)
{
    klBenchFail(QStringLiteral("%1 %2: %3")
                    .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno))));
}

// Every byte of one open file into another, copied by the system
// (copy_file_range), the fastest copy the kernel offers between two files
// of one file system.
void copyBytes(int in, int out, const QString &source)
{
    // One call may copy less than the 1 GiB asked for. The null offsets make both descriptors
    // advance by themselves, so the loop just asks again until 0 marks the end of the source.
    for (;;) {
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (copied < 0) {
            if (errno == EINTR)
                continue;
            failOn("cannot copy", source);
        }
        if (copied == 0)
            return;
    }
}

int openSource(const QString &source)
{
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        failOn("cannot open", source);
    return in;
}

int createNew(const QString &destination)
{
    // O_EXCL makes an existing file an error instead of overwriting it.
    const int out = ::open(encoded(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
        failOn("cannot create", destination);
    return out;
}

} // namespace

void KLBenchFiles::copyFile(const QString &source, const QString &destination)
{
    const int in = openSource(source);
    const int out = createNew(destination);
    copyBytes(in, out, source);
    ::close(in);
    // Checked on the written side, since a late write error may show only here.
    if (::close(out) != 0)
        failOn("cannot close", destination);
}

void KLBenchFiles::copyFileDurably(const QString &source, const QString &destination)
{
    const QString temporary = destination + QStringLiteral(".floor-copy");
    const int in = openSource(source);
    const int out = createNew(temporary);
    copyBytes(in, out, source);
    ::close(in);
    // Must come before the rename, or a crash could leave the destination's name on data that
    // never reached the disk.
    if (::fsync(out) != 0)
        failOn("cannot flush", temporary);
    if (::close(out) != 0)
        failOn("cannot close", temporary);
    if (::rename(encoded(temporary).constData(), encoded(destination).constData()) != 0)
        failOn("cannot rename", temporary);
    const QString folder = QFileInfo(destination).absolutePath();
    const int directory = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        failOn("cannot open", folder);
    // Makes the rename itself durable: the new name is an entry of the folder.
    if (::fsync(directory) != 0)
        failOn("cannot flush", folder);
    ::close(directory);
}

QString KLBenchFiles::copyPackage(const QString &package, const QString &intoFolder)
{
    const QString target = intoFolder + QLatin1Char('/') + QFileInfo(package).fileName();
    QDirIterator it(
        package, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    if (!QDir().mkpath(target))
        klBenchFail(QStringLiteral("cannot make ") + target);
    while (it.hasNext()) {
        const QString path = it.next();
        // For /c/a/media/x.jpg in package /c/a, the relative part is media/x.jpg and the copy goes
        // to target/media/x.jpg.
        const QString copy = target + QLatin1Char('/') + QDir(package).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(copy))
                klBenchFail(QStringLiteral("cannot make ") + copy);
        } else {
            copyFile(path, copy);
        }
    }
    return target;
}

void KLBenchFiles::removeFile(const QString &path)
{
    if (::unlink(encoded(path).constData()) != 0)
        failOn("cannot remove", path);
}
