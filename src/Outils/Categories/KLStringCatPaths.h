#pragma once

#include <QString>

#include <optional>

// Paths in the forms other applications expect.
namespace KLStringCat
{

// The name of the mounted volume that holds a path: the volume whose root
// folder is the longest one containing the path. Nothing when no volume does.
std::optional<QString> volumeNameForPath(const QString &path);

// The path in colon form, as the publishing application reads it: a leading
// "~" expanded, the path made absolute and clean, then the volume's name and
// each folder and the file name below the volume's root, each after ":"
// ("/home/anne/a.jpg" on the volume "Disk" mounted at "/" gives
// "Disk:home:anne:a.jpg"). Without a volume the result begins with ":".
// A ":" inside a name is written "/", as colon paths write it.
QString convertToColonPath(const QString &path);

} // namespace KLStringCat
