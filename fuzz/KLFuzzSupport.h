#pragma once

// What the bodies of the fuzzing targets share: the bytes as Qt data, and a
// scratch folder of the process where a reader that wants a path finds the
// bytes as a file.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace KLFuzzSupport
{

// The bytes, copied (a reader may keep what it was given).
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A folder of the process, made on first use and removed at exit.
QString scratchFolder();
// Writes the bytes to the file of that name in the scratch folder (a former
// file of the name replaced) and returns its path; empty when the file could
// not be written.
QString writeScratchFile(const QString &name, const QByteArray &bytes);
// A new empty folder under the scratch folder; the former one of the name
// and everything in it removed first.
QString freshScratchFolder(const QString &name);

} // namespace KLFuzzSupport
