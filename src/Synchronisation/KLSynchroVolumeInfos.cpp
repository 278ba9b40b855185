/*
 * Turns the system's mounted volumes into plain Volume values and answers two questions from such
 * a list: which external disks a file can be synchronised with, and whether a path lies on one.
 * The listing goes from QStorageInfo through the description and classification of KLVTL_URL. Both
 * queries take the volumes as a parameter and keep nothing between calls.
 */
#include "Synchronisation/KLSynchroVolumeInfos.h"

#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroNames.h"

#include <QStorageInfo>

namespace KLSynchroVolumes
{

namespace
{

bool isRoot(const Volume &volume)
{
    return volume.rootPath == QLatin1String("/");
}

} // namespace

Volume volumeFromDescription(
    const KLVolumeDescription &description, const QString &name, const KLVolumeSystemReader &reader)
{
    Volume volume;
    volume.rootPath = description.rootPath;
    volume.name = name;
    KLVTL_URL::classifyVolume(description, reader, &volume.internal, &volume.network);
    volume.readOnly = description.readOnly;
    // Matches a dot only at the start of a component: "/home/u/.cache/m" is hidden,
    // "/media/u/Disk.1" is not.
    volume.hidden = volume.rootPath.contains(QLatin1String("/."));
    return volume;
}

QList<Volume> mountedVolumesReadWith(const KLVolumeSystemReader &reader)
{
    // The kernel's mount table is read once for the whole listing.
    const QString mountInfoPath = QStringLiteral("/proc/self/mountinfo");
    const QByteArray mountInfo = reader.readFile(mountInfoPath);
    KLVolumeSystemReader once = reader;
    // The lambda holds references to this function's locals and to the reader, so this copy must
    // not outlive the call.
    once.readFile = [&reader, &mountInfo, &mountInfoPath](const QString &path) {
        return path == mountInfoPath ? mountInfo : reader.readFile(path);
    };
    QList<Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        volumes.append(volumeFromDescription(KLVTL_URL::describeVolume(storage, once), storage.name(), once));
    }
    return volumes;
}

QList<Volume> mountedVolumes()
{
    return mountedVolumesReadWith(KLVolumeSystemReader::system());
}

QList<KLSynchroVolumeInfos> listeOfVolumesForFileAtPath(const QString &path, const QList<Volume> &volumes)
{
    QList<KLSynchroVolumeInfos> list;
    for (const Volume &volume : volumes) {
        if (volume.hidden || volume.rootPath.isEmpty())
            continue;
        if (!path.isEmpty()) {
            // For "/media/u/Disk/f", with /media a removable root, "/" does not hold the path and
            // the volume mounted at "/media/u/Disk" does.
            const bool holdsPath = isRoot(volume) ? !KLVTL_URL::isUnderRemovableRoot(path)
                                                  : KLSynchroNames::isPathInside(path, volume.rootPath);
            if (holdsPath)
                continue;
        }
        if (volume.internal || volume.network || volume.readOnly)
            continue;
        KLSynchroVolumeInfos infos;
        infos.setUrlVolume(QUrl::fromLocalFile(volume.rootPath));
        infos.setUrlFichier(infos.urlVolume());
        // KLSynchronisation::isUsbDrive compares peer keys with this exact string, so it must stay
        // the unmodified mount path.
        infos.setServerName(volume.rootPath);
        infos.setDisplayName(volume.name.isEmpty() ? volume.rootPath : volume.name);
        list.append(infos);
    }
    return list;
}

bool isPathOnExternalDisk(const QString &path, const QList<Volume> &volumes)
{
    for (const Volume &volume : volumes) {
        if (volume.hidden || isRoot(volume) || !KLSynchroNames::isPathInside(path, volume.rootPath))
            continue;
        // An internal match does not end the search: an external volume mounted deeper may also
        // contain the path.
        if (!volume.internal || volume.network)
            return true;
    }
    return false;
}

} // namespace KLSynchroVolumes
