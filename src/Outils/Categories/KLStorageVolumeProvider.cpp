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
        QString name = storage.name();
        if (name.isEmpty())
            name = QFileInfo(storage.rootPath()).fileName();
        if (name.isEmpty())
            name = QFileInfo(QString::fromLocal8Bit(storage.device())).fileName();
        if (name.isEmpty())
            name = storage.rootPath();
        volumes.append({ name.left(255), storage.rootPath() });
    }
    return volumes;
}
