#pragma once

#include <QString>

#include <optional>

// The names a peer sends (file names, media entries, paths of its files)
// checked and mapped to the files of this machine.
namespace KLSynchroNames
{

// A received name unescaped as the service uses it (character references
// left in the value undone).
QString receivedName(const QString &value);

// True for a name that names one entry of a folder: not empty, not "." or
// "..", without "/", NUL or another control character.
bool isBaseName(const QString &name);

// A media entry as commands 7 and the descriptions name it: one folder of
// the package's media folder, whose name begins with "#", and one file.
struct MediaEntry {
    QString folder;
    QString file;
};
// The entry of "#folder/file", or nothing for any other form.
std::optional<MediaEntry> mediaEntry(const QString &folderMedia);

// The file of the folder that a received name means: the file of that very
// name, else the one whose name, reduced to the 8-bit set the names go out
// in, is the received name, when one file alone has it. Empty when none.
QString fileInFolder(const QString &folder, const QString &name);

// The file that a received absolute path means, each of its components
// mapped as fileInFolder maps a name (the full name, else the one name
// whose reduced form it is). Empty when none, or for a path that is not
// absolute or has a step that is no base name.
QString fileForReceivedPath(const QString &path);

// The path of a file a peer asks for, inside the package: the media file
// of the entry (mapped as fileInFolder does), with links resolved, a
// regular file that stays inside the package. Empty otherwise.
QString servedMediaPath(const QString &packagePath, const MediaEntry &entry);
// The data file of the package, with links resolved, when it is a regular
// file inside the package; empty otherwise.
QString servedDataFilePath(const QString &packagePath);

// True when the path is the folder or lies inside it, compared by whole
// components ("/media/u/Disk" does not hold "/media/u/Disk 2").
bool isPathInside(const QString &path, const QString &folder);

// True when the path lies inside the folder and none of its components
// below the folder is a symbolic link or a junction, each looked at itself
// (lstat: no link is followed); components that do not exist yet count as
// none.
bool isFreeOfLinks(const QString &path, const QString &folder);
// The same, and, when the path is a folder, nothing inside it at any depth
// is a link.
bool isTreeFreeOfLinks(const QString &path, const QString &folder);

} // namespace KLSynchroNames
