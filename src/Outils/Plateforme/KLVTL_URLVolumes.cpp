// Volumes, display names with their place, and the synchronisation folder.
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cstring>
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

// File systems that hold no user's disk: the system's images, layers and
// memory or kernel file systems.
bool isSystemFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> system { "tmpfs", "ramfs", "devtmpfs", "proc", "sysfs", "devpts",
        "securityfs", "cgroup", "cgroup2", "pstore", "efivarfs", "bpf", "debugfs", "tracefs", "configfs",
        "fusectl", "mqueue", "hugetlbfs", "autofs", "binfmt_misc", "nsfs", "rpc_pipefs", "nfsd", "selinuxfs",
        "squashfs", "erofs", "cramfs", "overlay", "overlayfs", "aufs", "zram", "fuse.lxcfs", "fuse.portal",
        "fuse.snapfuse", "none", "rootfs" };
    return system.contains(type);
}

QString baseName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QString() : path.left(slash);
}

// "/media/<user>/<volume>…" or "/run/media/<user>/<volume>…": where the
// desktop's disk service mounts what a user plugs in.
bool isUserMountPoint(const QString &root)
{
    for (const char *prefix : { "/media/", "/run/media/" }) {
        if (!root.startsWith(QLatin1String(prefix)))
            continue;
        const QStringList rest = root.mid(qsizetype(strlen(prefix))).split(QLatin1Char('/'));
        return rest.size() >= 2 && !rest.at(0).isEmpty() && !rest.at(1).isEmpty();
    }
    return false;
}

// True for a block device that can be taken away: removable media, or a
// disk on a USB bus (its own flag or its parent disk's, for a partition).
bool isRemovableDevice(const QString &device, const KLVolumeSystemReader &reader)
{
    const QString name = baseName(device);
    if (name.isEmpty())
        return false;
    const QString sysPath = reader.resolvedPath(QStringLiteral("/sys/class/block/") + name);
    if (sysPath.contains(QLatin1String("/usb")))
        return true;
    QStringList disks { name };
    if (!sysPath.isEmpty())
        disks.append(baseName(parentFolder(sysPath)));
    for (const QString &disk : std::as_const(disks)) {
        if (!disk.isEmpty()
            && reader.readFile(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable")).trimmed()
                == "1")
            return true;
    }
    return false;
}

// The folder of its file system mounted at the mount point: the fourth field
// of the last line of the table for that point; "/" when it is not listed.
QString mountedFolderAt(const QByteArray &mountInfo, const QString &rootPath)
{
    QString folder = QStringLiteral("/");
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 5 && KLVolumeMountWatcher::unescapeField(fields.at(4)) == rootPath)
            folder = KLVolumeMountWatcher::unescapeField(fields.at(3));
    }
    return folder;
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
    const KLVolumeSystemReader reader = KLVolumeSystemReader::system();
    KLVTL_URL::classifyVolume(KLVTL_URL::describeVolume(storage, reader), reader, &v.internal, &v.network);
    v.name = QFileInfo(storage.rootPath()).fileName();
    if (v.name.isEmpty())
        v.name = storage.displayName();
    return v;
}

} // namespace

KLVolumeSystemReader KLVolumeSystemReader::system()
{
    KLVolumeSystemReader reader;
    reader.readFile = [](const QString &path) {
        QFile file(path);
        // Files of /proc and /sys tell no size: read until their end, within a bound.
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.read(4 * 1024 * 1024);
    };
    reader.resolvedPath = [](const QString &path) { return QFileInfo(path).canonicalFilePath(); };
    return reader;
}

KLVolumeDescription KLVTL_URL::describeVolume(const QStorageInfo &storage, const KLVolumeSystemReader &reader)
{
    KLVolumeDescription volume;
    volume.rootPath = storage.rootPath();
    volume.device = storage.device();
    volume.fileSystemType = storage.fileSystemType();
    volume.readOnly = storage.isReadOnly();
    volume.mountedFolder
        = mountedFolderAt(reader.readFile(QStringLiteral("/proc/self/mountinfo")), volume.rootPath);
    return volume;
}

void KLVTL_URL::classifyVolume(const KLVolumeDescription &volume, const KLVolumeSystemReader &reader,
    bool *isInternal, bool *isNetworkVolume)
{
    const bool network = isNetworkFileSystem(volume.fileSystemType);
    bool external = false;
    if (!network && !isSystemFileSystem(volume.fileSystemType) && volume.mountedFolder == QLatin1String("/")
        && volume.device.startsWith("/dev/")) {
        // A link of /dev (by-uuid, mapper) names the device it leads to.
        QString device = QString::fromLocal8Bit(volume.device);
        const QString resolved = reader.resolvedPath(device);
        if (!resolved.isEmpty())
            device = resolved;
        // A disk image the user attached shows in the user's folder like a
        // stick; the system's own images (loop devices elsewhere) never do.
        const bool loop = baseName(device).startsWith(QLatin1String("loop"));
        external = isUserMountPoint(volume.rootPath) || (!loop && isRemovableDevice(device, reader));
    }
    if (isInternal)
        *isInternal = !network && !external;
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
