#pragma once

#include <QByteArray>
#include <QString>

// The media files of a family-file package: "<package>/Media/#<CodeID>/<name>".
//
// Every name that reaches these functions may come from a database or an
// imported file, so it is reduced to its base name first, and every write or
// removal is made only after the media folder, resolved through its links,
// is found to be "<package>/Media/#<CodeID>" of the package itself. A
// write goes to a new file of the folder that is renamed over the name once
// it is complete, so a failed write leaves what was there.
namespace KLMediaFiles
{

// The last component of a name ("/" and "\" both separate), or an empty
// text when that is refused: "", ".", "..", or a name holding NUL.
QString baseName(const QString &name);

// "<package>/Media" and "<package>/Media/#<codeID>" as plain paths (nothing
// resolved, nothing created).
QString mediaRootPath(const QString &packagePath);
QString folderPath(const QString &packagePath, qint64 codeID);

// The identifier of a media folder name: "#" followed by digits only, 0
// otherwise ("#12a", "#", "#-3", "12" give 0).
qint64 codeIDForFolderName(const QString &name);

// True when the path, made absolute and clean with its links resolved as
// far as it exists, lies inside the package (also resolved).
bool isPathInPackage(const QString &packagePath, const QString &path);
// The same for a package resolved once by resolvedPath, for many paths.
bool isPathInResolvedPackage(const QString &resolvedPackage, const QString &path);
// The path made absolute and clean, with its links resolved as far as it
// exists and the rest appended.
QString resolvedPath(const QString &path);
// The media identifier of a path inside the package: the file's folder is a
// media folder directly under "Media"; 0 otherwise.
qint64 idMediaWithMediaPath(const QString &packagePath, const QString &path);

// The path of the file of that name in the media's folder, resolved: empty
// when the name is refused, the identifier is below 1, or the folder (or
// "Media", or the package) does not resolve to where it should. With
// createFolder the missing folders are made first.
QString containedFilePath(
    const QString &packagePath, qint64 codeID, const QString &fileName, bool createFolder);

// Copies a regular file to the name in the media's folder (temporary file,
// then rename over). False, with the reason, when nothing was written.
bool installFile(const QString &packagePath, qint64 codeID, const QString &fileName,
    const QString &sourcePath, QString *error = nullptr);
// The same for bytes.
bool installData(const QString &packagePath, qint64 codeID, const QString &fileName, const QByteArray &data,
    QString *error = nullptr);
// Removes the file of that name from the media's folder when it lies
// there; a folder of that name is never removed. True when no such file is
// left there.
bool removeFile(const QString &packagePath, qint64 codeID, const QString &fileName);

} // namespace KLMediaFiles
