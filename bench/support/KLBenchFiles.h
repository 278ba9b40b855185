#pragma once

#include <QString>

// Plain file work for the floors of the benchmarks, and untimed copies of
// the cached family files.
namespace KLBenchFiles
{

// Copies the file into a new file at the destination, in this process,
// by the system (copy_file_range), with no flush: the floor of an open. Stops the program on failure.
void copyFile(const QString &source, const QString &destination);
// Copies the file to a new file beside the destination (copy_file_range),
// flushes it, renames it over the destination and flushes the folder: the
// floor of a save.
// Stops the program on failure.
void copyFileDurably(const QString &source, const QString &destination);
// Copies a family package (its database and media folder) into the folder;
// gives the new package's path. Stops the program on failure.
QString copyPackage(const QString &package, const QString &intoFolder);
// Removes the file; stops the program on failure.
void removeFile(const QString &path);

} // namespace KLBenchFiles
