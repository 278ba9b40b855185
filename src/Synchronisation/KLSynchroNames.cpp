/*
 * Turns names and paths sent by a peer into files of this machine: the text is tested first, then
 * matched against the file system, and a file to be served is finally tested for where it really
 * lies. Absolute paths and media entries both go through fileInFolder, which maps one name at a
 * time. An empty path means refusal and can be handed to the next step, which refuses it in turn.
 * No state is kept between calls.
 */
#include "Synchronisation/KLSynchroNames.h"

#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroMessages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace KLSynchroNames
{

QString receivedName(const QString &value)
{
    return KLSynchroMessages::dechappeXMLFromString(value);
}

bool isBaseName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::optional<MediaEntry> mediaEntry(const QString &folderMedia)
{
    const QStringList parts = folderMedia.split(QLatin1Char('/'));
    // "#a/b" gives two parts and passes; "#a/b/c" gives three, and "#a/" leaves an empty file name
    // that isBaseName refuses.
    if (parts.size() != 2 || !parts[0].startsWith(QLatin1Char('#')) || !isBaseName(parts[0])
        || !isBaseName(parts[1]))
        return std::nullopt;
    return MediaEntry { parts[0], parts[1] };
}

QString fileInFolder(const QString &folder, const QString &name)
{
    if (!isBaseName(name) || folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // The exact name wins before the folder is listed, so a second entry with the same reduced
    // form cannot make it ambiguous.
    if (QFileInfo(exact).exists())
        return exact;
    QString found;
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (KLStringCat::convertMacRomanToUTF8(entry) != name)
            continue;
        // Two entries can reduce to the same name; neither is chosen, as a guess could hand over
        // the wrong file.
        if (!found.isEmpty())
            return {};
        found = dir.filePath(entry);
    }
    return found;
}

QString fileForReceivedPath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    // The shortcut takes only a path already in clean form. One with ".." goes to the walk below,
    // where fileInFolder refuses that step.
    if (QFileInfo::exists(path) && QDir::cleanPath(path) == path)
        return path;
    QString current = QStringLiteral("/");
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        current = fileInFolder(current, part);
        if (current.isEmpty())
            return {};
    }
    return current;
}

namespace
{

// The file with links resolved, when it is a regular file inside the
// package (itself resolved).
QString insidePackage(const QString &packagePath, const QString &file)
{
    if (file.isEmpty())
        return {};
    // canonicalFilePath is empty for a file that does not exist. Both sides are resolved because a
    // package reached through a link would otherwise never be a prefix of its own files.
    const QString package = QFileInfo(packagePath).canonicalFilePath();
    const QFileInfo resolved(QFileInfo(file).canonicalFilePath());
    if (package.isEmpty() || resolved.filePath().isEmpty() || !resolved.isFile())
        return {};
    return isPathInside(resolved.filePath(), package) ? resolved.filePath() : QString();
}

} // namespace

QString servedMediaPath(const QString &packagePath, const MediaEntry &entry)
{
    // MediaEntry is a plain struct that can be filled without mediaEntry, so its folder is tested
    // again here; fileInFolder tests the file name.
    if (!isBaseName(entry.folder) || !entry.folder.startsWith(QLatin1Char('#')))
        return {};
    const QString media = KLVTL_URL::urlFolderMediasFromPathFile(packagePath).toLocalFile();
    const QString folder = fileInFolder(media, entry.folder);
    return insidePackage(packagePath, fileInFolder(folder, entry.file));
}

QString servedDataFilePath(const QString &packagePath)
{
    return insidePackage(packagePath, KLVTL_URL::pathDatabaseFromPathFile(packagePath));
}

bool isPathInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanPath = QDir::cleanPath(path);
    const QString cleanFolder = QDir::cleanPath(folder);
    if (cleanPath == cleanFolder)
        return true;
    // The closing "/" keeps "/a/Disk 2/x" out of "/a/Disk". The root already ends with one, and a
    // second would match no path.
    const QString prefix
        = cleanFolder.endsWith(QLatin1Char('/')) ? cleanFolder : cleanFolder + QLatin1Char('/');
    return cleanPath.startsWith(prefix);
}

namespace
{

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

} // namespace

bool isFreeOfLinks(const QString &path, const QString &folder)
{
    if (!isPathInside(path, folder))
        return false;
    const QString base = QDir::cleanPath(folder);
    // With folder "/a" and path "/a/b/c" the parts are "b" and "c", and the loop looks at "/a/b",
    // then "/a/b/c". The folder itself is not looked at.
    const QStringList parts
        = QDir::cleanPath(path).mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = base;
    for (const QString &part : parts) {
        if (!current.endsWith(QLatin1Char('/')))
            current += QLatin1Char('/');
        current += part;
        const QFileInfo info(current);
        // The link test must precede the existence test: exists() follows links, so a broken link
        // would pass for a component not yet created.
        if (isLink(info))
            return false;
        if (!info.exists())
            return true;
    }
    return true;
}

bool isTreeFreeOfLinks(const QString &path, const QString &folder)
{
    if (!isFreeOfLinks(path, folder))
        return false;
    const QFileInfo info(path);
    if (!info.isDir())
        return true;
    // Links to folders are not followed; broken links are listed too.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (isLink(it.fileInfo()))
            return false;
    }
    return true;
}

} // namespace KLSynchroNames
