#include "Outils/Categories/KLStorageVolumeProvider.h"

#include <QFileInfo>
#include <QStorageInfo>

QList<KLVolume> KLStorageVolumeProvider::mountedVolumes() const
{
    QList<KLVolume> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        // The mount folder's name first, as the file locations name volumes.
        QString name = QFileInfo(storage.rootPath()).fileName();
        if (name.isEmpty())
            name = storage.name();
        if (name.isEmpty())
            name = QFileInfo(QString::fromLocal8Bit(storage.device())).fileName();
        if (name.isEmpty())
            name = storage.rootPath();
        volumes.append({ name.left(255), storage.rootPath() });
    }
    return volumes;
}
