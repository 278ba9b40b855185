#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class KLFileCopyDelegate;
class QSaveFile;

// Helpers on files.
namespace KLFileHandleCat
{

// Copies a file in blocks of 65536 bytes, telling the delegate (when there is
// one) after each block. The destination is replaced only once the whole copy
// is written; when the source cannot be read or the copy cannot be written,
// the destination is left as it was and the result is false.
bool copyFileFromPath(
    const QString &sourcePath, const QString &destinationPath, KLFileCopyDelegate *delegate);

// Puts what was written to the save file in the place of the former file,
// only when all of it reached the disk: the bytes still buffered are flushed
// first, and a flush that fails (a full disk, a size limit) cancels the save
// and leaves the former file as it was. QSaveFile::commit alone does not see
// such a failure and would put a cut file in its place.
bool commitSaveFile(QSaveFile &file);

// The bytes of a regular file (a link is followed only to one; a resource
// path reads the resource) of at most maxBytes; nothing when it is missing,
// not a regular file, larger, or unreadable.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

} // namespace KLFileHandleCat
