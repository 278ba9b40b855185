// Volumes, display names with their place, and the synchronisation folder.
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <optional>

namespace
{

struct Volume {
    bool internal = true;
    bool network = false;
    QString name;
};

bool isNetworkFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> network { "nfs", "nfs4", "cifs", "smbfs", "smb3", "afs", "9p", "ncpfs",
        "sshfs", "fuse.sshfs", "davfs", "fuse.davfs2", "ceph", "glusterfs", "fuse.glusterfs", "lustre",
        "fuse.rclone", "fuse.s3fs", "fuse.gvfsd-fuse" };
    return network.contains(type);
}

// Removable disks are mounted below these folders by the desktop and by hand.
bool isExternalMountPoint(const QString &root)
{
    for (const char *prefix : { "/media/", "/run/media/", "/mnt/" }) {
        if (root.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// The volume of an existing file, or nothing.
std::optional<Volume> volumeOf(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return std::nullopt;
    Volume v;
    KLVTL_URL::classifyVolume(storage.rootPath(), storage.fileSystemType(), &v.internal, &v.network);
    v.name = QFileInfo(storage.rootPath()).fileName();
    if (v.name.isEmpty())
        v.name = storage.displayName();
    return v;
}

} // namespace

void KLVTL_URL::classifyVolume(
    const QString &rootPath, const QByteArray &fileSystemType, bool *isInternal, bool *isNetworkVolume)
{
    const bool network = isNetworkFileSystem(fileSystemType);
    if (isInternal)
        *isInternal = !network && !isExternalMountPoint(rootPath);
    if (isNetworkVolume)
        *isNetworkVolume = network;
}

bool KLVTL_URL::isUnderRemovableRoot(const QString &path)
{
    return isExternalMountPoint(path);
}

void KLVTL_URL::mountedVolumeAtUrl(const QUrl &url, bool *isInternal, bool *isNetworkVolume)
{
    const auto volume = volumeOf(url);
    if (!volume)
        return;
    if (isInternal)
        *isInternal = volume->internal;
    if (isNetworkVolume)
        *isNetworkVolume = volume->network;
}

QString KLVTL_URL::localizedDisplayNameByAddingFolderForFileAtURL(const QUrl &url)
{
    const QFileInfo file(url.toLocalFile());
    const QString name = file.completeBaseName();
    const auto volume = volumeOf(url);
    QString place;
    if (volume && !volume->internal && !volume->name.isEmpty())
        place = volume->name;
    else
        place = QFileInfo(file.absolutePath()).fileName();
    return QStringLiteral("%1 - %2").arg(name, place);
}

QUrl KLVTL_URL::urlDirKinloomSyncOnVolume(const QString &volumePath, const QString &customExplanation)
{
    Q_UNUSED(customExplanation);
    if (volumePath.isEmpty())
        return {};
    return _urlKinloom(QUrl::fromLocalFile(volumePath), QStringLiteral("KinloomSync"));
}
