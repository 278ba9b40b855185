/*
 * Finds the mounted volume that holds a path and writes paths in colon form with that volume's
 * name in front. Both public functions use the same search over the provider's current volumes.
 * Roots are compared as plain text, so the colon conversion expands and cleans the path before
 * searching.
 */
#include "Outils/Categories/KLStringCatPaths.h"

#include "Outils/Categories/KLVolumeProvider.h"

#include <QDir>
#include <QFileInfo>

namespace
{

struct VolumeMatch {
    QString name;
    QString root; // without a trailing "/", empty for the root file system
};

QString withoutTrailingSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

std::optional<VolumeMatch> volumeForPath(const QString &path)
{
    std::optional<VolumeMatch> best;
    for (const KLVolume &volume : KLVolumeProvider::current().mountedVolumes()) {
        if (volume.rootPath.isEmpty())
            continue;
        const QString root = withoutTrailingSlash(volume.rootPath);
        // The slash added after the root keeps "/mnt/a" from claiming "/mnt/ab". An empty root is
        // the root file system, which holds every absolute path.
        const bool contains = root.isEmpty() ? path.startsWith(QLatin1Char('/'))
                                             : path == root || path.startsWith(root + QLatin1Char('/'));
        if (contains && (!best || root.size() > best->root.size()))
            best = VolumeMatch { volume.displayName, root };
    }
    return best;
}

QString expandTilde(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

} // namespace

namespace KLStringCat
{

std::optional<QString> volumeNameForPath(const QString &path)
{
    // The path is matched as given: a "~" or a relative path is not resolved here.
    const std::optional<VolumeMatch> volume = volumeForPath(path);
    if (!volume)
        return std::nullopt;
    return volume->name;
}

QString convertToColonPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(expandTilde(path)).absoluteFilePath());
    const std::optional<VolumeMatch> volume = volumeForPath(absolute);
    const QString below = volume ? absolute.mid(volume->root.size()) : absolute;
    QString colons;
    for (const QString &component : below.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        colons += QLatin1Char(':') + QString(component).replace(QLatin1Char(':'), QLatin1Char('/'));
    // The volume's own root folder leaves no component, so it becomes the name and a single colon,
    // as in "Disk:".
    if (colons.isEmpty())
        colons = QStringLiteral(":");
    return volume ? volume->name + colons : colons;
}

} // namespace KLStringCat
