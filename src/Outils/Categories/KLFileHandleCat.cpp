/*
 * Copies, commits and reads files so that a failure part-way gives false or nothing, not a partial
 * result. The copy goes through a QSaveFile, which commitSaveFile then flushes and commits.
 */
#include "Outils/Categories/KLFileHandleCat.h"

#include "Outils/Categories/KLFileCopyDelegate.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace KLFileHandleCat
{

bool copyFileFromPath(const QString &sourcePath, const QString &destinationPath, KLFileCopyDelegate *delegate)
{
    constexpr qint64 blockSize = 65536;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile destination(destinationPath);
    if (!destination.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 length = source.read(block.data(), blockSize);
        if (length < 0) {
            destination.cancelWriting();
            return false;
        }
        if (length == 0)
            break;
        if (destination.write(block.constData(), length) != length) {
            destination.cancelWriting();
            return false;
        }
        // The block may still be buffered at this point, so the delegate can have been told of
        // every byte and the copy still fail in the final commit.
        if (delegate)
            delegate->didCopyDataOfLength(length);
    }
    return commitSaveFile(destination);
}

bool commitSaveFile(QSaveFile &file)
{
    // There is nothing to flush in a file that is not open; commit alone gives the answer.
    if (!file.isOpen())
        return file.commit();
    if (!file.flush()) {
        // After the cancel, commit closes the file and discards what was written.
        file.cancelWriting();
        (void)file.commit();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the bound, in case the file grew since it was looked at.
    QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes)
        return std::nullopt;
    return data;
}

} // namespace KLFileHandleCat
