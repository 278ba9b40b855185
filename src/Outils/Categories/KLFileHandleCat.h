#pragma once

#include <QString>

class KLFileCopyDelegate;

// Helpers on files.
namespace KLFileHandleCat
{

// Copies a file in blocks of 65536 bytes, telling the delegate (when there is
// one) after each block. The destination is replaced only once the whole copy
// is written; when the source cannot be read or the copy cannot be written,
// the destination is left as it was and the result is false.
bool copyFileFromPath(
    const QString &sourcePath, const QString &destinationPath, KLFileCopyDelegate *delegate);

} // namespace KLFileHandleCat
