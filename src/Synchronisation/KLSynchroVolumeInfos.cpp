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

QList<Volume> mountedVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        Volume volume;
        volume.rootPath = storage.rootPath();
        volume.name = storage.name();
        KLVTL_URL::classifyVolume(
            volume.rootPath, storage.fileSystemType(), &volume.internal, &volume.network);
        volume.hidden = volume.rootPath.contains(QLatin1String("/."));
        volumes.append(volume);
    }
    return volumes;
}

QList<KLSynchroVolumeInfos> listeOfVolumesForFileAtPath(const QString &path, const QList<Volume> &volumes)
{
    QList<KLSynchroVolumeInfos> list;
    for (const Volume &volume : volumes) {
        if (volume.hidden || volume.rootPath.isEmpty())
            continue;
        if (!path.isEmpty()) {
            const bool holdsPath = isRoot(volume) ? !KLVTL_URL::isUnderRemovableRoot(path)
                                                  : KLSynchroNames::isPathInside(path, volume.rootPath);
            if (holdsPath)
                continue;
        }
        if (volume.internal || volume.network)
            continue;
        KLSynchroVolumeInfos infos;
        infos.setUrlVolume(QUrl::fromLocalFile(volume.rootPath));
        infos.setUrlFichier(infos.urlVolume());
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
        if (!volume.internal || volume.network)
            return true;
    }
    return false;
}

} // namespace KLSynchroVolumes
