/*
 * Works out where a media's file lives inside a package and writes or removes it there, on the
 * filesystem alone and with no state kept between calls. Writes and removals take one path: the
 * name is cut to its base name, the "#<id>" folder is resolved and checked from the package root
 * down, and the two are joined. An empty string means refusal at each of these steps, and the
 * public functions turn it into false. The other functions work on path text or resolve links to
 * tell which media, or which package, a path belongs to, and they create nothing.
 */
#include "Database/Objets DB/KLMediaFiles.h"

#include "Database/Moteur SQL/KLFileCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace
{

const QString mediaFolderName = QStringLiteral("Media");

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The folder that the path names, when it resolves to itself: no link on
// the way and a real folder. Made first when asked and missing.
bool isOwnFolder(const QString &path, const QString &parent, const QString &name, bool create)
{
    // The comparison at the end holds only if the parent is already canonical, so callers must
    // check folders from the top down.
    QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink keeps mkdir from being
    // tried over it; the final test then refuses it.
    if (!info.exists() && !info.isSymLink()) {
        if (!create || !QDir(parent).mkdir(name))
            return false;
        // QFileInfo caches what it read, so a new one is needed to see the folder just made.
        info = QFileInfo(path);
    }
    return !info.isSymLink() && info.isDir() && info.canonicalFilePath() == path;
}

// The media's folder, resolved, or an empty text (see containedFilePath).
QString resolvedFolder(const QString &packagePath, qint64 codeID, bool create, bool *missing = nullptr)
{
    // Reset first, so that the early refusals below are not mistaken for a missing folder.
    if (missing)
        *missing = false;
    if (codeID < 1 || packagePath.isEmpty())
        return {};
    const QFileInfo package(packagePath);
    const QString root = package.canonicalFilePath();
    if (root.isEmpty() || !package.isDir())
        return {};
    const QString media = root + QLatin1Char('/') + mediaFolderName;
    const QString folderName = QLatin1Char('#') + QString::number(codeID);
    const QString folder = media + QLatin1Char('/') + folderName;
    // "Missing" is told apart from "refused" because removeFile counts the first as success. A
    // dangling link also fails exists(), but it is left to isOwnFolder, which refuses it.
    if (!create && missing && (!QFileInfo::exists(media) || !QFileInfo::exists(folder))
        && !QFileInfo(media).isSymLink() && !QFileInfo(folder).isSymLink()) {
        *missing = true;
        return {};
    }
    // Media comes first: its check makes it a canonical parent for the second, mkdir creates a
    // single level, and the short circuit avoids making a folder under a refused Media.
    if (!isOwnFolder(media, root, mediaFolderName, create) || !isOwnFolder(folder, media, folderName, create))
        return {};
    return folder;
}

QString fileInFolder(const QString &folder, const QString &fileName)
{
    const QString base = KLMediaFiles::baseName(fileName);
    if (folder.isEmpty() || base.isEmpty())
        return {};
    const QString path = folder + QLatin1Char('/') + base;
    const QFileInfo info(path);
    // A folder (or a link to one) never takes a media file's place.
    if (info.isDir())
        return {};
    return path;
}

} // namespace

namespace KLMediaFiles
{

QString baseName(const QString &name)
{
    if (name.contains(QChar(0)))
        return {};
    // lastIndexOf gives -1 when a separator is absent, so a plain name is kept whole from index 0.
    // For "a\b/c.jpg" the positions are 1 and 3, the cut is 3 and "c.jpg" remains; "photos/"
    // leaves nothing and is refused.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString base = name.mid(cut + 1);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return {};
    return base;
}

QString mediaRootPath(const QString &packagePath)
{
    return packagePath + QLatin1Char('/') + mediaFolderName;
}

QString folderPath(const QString &packagePath, qint64 codeID)
{
    return mediaRootPath(packagePath) + QStringLiteral("/#") + QString::number(codeID);
}

qint64 codeIDForFolderName(const QString &name)
{
    // At most 18 digits after the "#", which always fit in a qint64.
    if (name.size() < 2 || name.size() > 19 || name.front() != QLatin1Char('#'))
        return 0;
    // Checked by hand because toLongLong would also accept a sign.
    for (qsizetype i = 1; i < name.size(); ++i) {
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 id = name.mid(1).toLongLong(&ok);
    return ok ? id : 0;
}

QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Climbs to the nearest ancestor that exists, collecting the names passed. If only "/d/A.kmw"
    // exists of "/d/A.kmw/Media/#5/x.jpg", rest grows from "x.jpg" to "#5/x.jpg" to
    // "Media/#5/x.jpg".
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && existing != QStringLiteral("/")) {
        const QFileInfo info(existing);
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty() || rest.isEmpty())
        return canonical.isEmpty() ? existing : canonical;
    // The root already ends with a slash, so a second one is not added.
    return (canonical == QStringLiteral("/") ? canonical : canonical + QLatin1Char('/')) + rest;
}

bool isPathInPackage(const QString &packagePath, const QString &path)
{
    if (packagePath.isEmpty() || path.isEmpty())
        return false;
    return isPathInResolvedPackage(resolvedPath(packagePath), path);
}

bool isPathInResolvedPackage(const QString &resolvedPackage, const QString &path)
{
    if (resolvedPackage.isEmpty() || path.isEmpty())
        return false;
    // Links resolved on both sides, and a whole component: "A.kmw2" is not
    // inside "A.kmw".
    return resolvedPath(path).startsWith(resolvedPackage + QLatin1Char('/'));
}

qint64 idMediaWithMediaPath(const QString &packagePath, const QString &path)
{
    if (packagePath.isEmpty() || path.isEmpty())
        return 0;
    // Compares text only, with no links resolved, so the file need not exist. Cleaning first folds
    // "..": "Media/#12/../x.jpg" becomes "Media/x.jpg", two parts, and gives 0.
    const QString package = QDir::cleanPath(QFileInfo(packagePath).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!file.startsWith(package + QLatin1Char('/')))
        return 0;
    // "Media/#<id>/<name>" and nothing deeper.
    const QStringList parts = file.mid(package.size() + 1).split(QLatin1Char('/'));
    if (parts.size() != 3 || parts.at(0) != mediaFolderName)
        return 0;
    return codeIDForFolderName(parts.at(1));
}

QString containedFilePath(
    const QString &packagePath, qint64 codeID, const QString &fileName, bool createFolder)
{
    // Tested before the folder is resolved, so a refused name never causes folders to be created.
    if (baseName(fileName).isEmpty())
        return {};
    return fileInFolder(resolvedFolder(packagePath, codeID, createFolder), fileName);
}

bool installFile(const QString &packagePath, qint64 codeID, const QString &fileName,
    const QString &sourcePath, QString *error)
{
    const QString destination = containedFilePath(packagePath, codeID, fileName, true);
    if (destination.isEmpty())
        return fail(error, QStringLiteral("the name or the media folder is refused"));
    return KLFileCopy::copyReplacing(sourcePath, destination, error);
}

bool installData(const QString &packagePath, qint64 codeID, const QString &fileName, const QByteArray &data,
    QString *error)
{
    const QString destination = containedFilePath(packagePath, codeID, fileName, true);
    if (destination.isEmpty())
        return fail(error, QStringLiteral("the name or the media folder is refused"));
    // Made in the destination's own folder because rename cannot cross filesystems. Until
    // auto-removal is turned off, every return below deletes it.
    QTemporaryFile temporary(QFileInfo(destination).absolutePath() + QStringLiteral("/.media-XXXXXX"));
    if (!temporary.open())
        return fail(error, temporary.errorString());
    // flush empties Qt's buffer and fsync pushes the bytes to disk, both before the rename, so
    // that the name is not given to incomplete content.
    if (temporary.write(data) != data.size() || !temporary.flush() || ::fsync(temporary.handle()) != 0)
        return fail(error, QStringLiteral("cannot write the file"));
    // QTemporaryFile creates its file for the owner only; this lets group and others read it.
    temporary.setPermissions(
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    temporary.close();
    // The rename replaces whatever stood at the name (a link included)
    // without following it.
    if (std::rename(
            QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(destination).constData())
        != 0)
        return fail(error, QStringLiteral("cannot replace the file"));
    // The rename took the temporary name away, so nothing is left for the destructor to delete.
    temporary.setAutoRemove(false);
    return true;
}

bool removeFile(const QString &packagePath, qint64 codeID, const QString &fileName)
{
    if (baseName(fileName).isEmpty())
        return false;
    bool missing = false;
    const QString folder = resolvedFolder(packagePath, codeID, false, &missing);
    // No folder means no file, which is the result asked for.
    if (missing)
        return true;
    const QString path = fileInFolder(folder, fileName);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A dangling link does not "exist" but still occupies the name, so it goes on to unlink.
    if (!info.exists() && !info.isSymLink())
        return true;
    // unlink removes a link itself, never what it points to.
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

} // namespace KLMediaFiles
