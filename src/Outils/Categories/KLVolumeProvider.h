#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QList>
#include <QString>

// A mounted file system: its name as the user sees it and its root folder.
struct KLVolume {
    QString displayName;
    QString rootPath;
};

// The list of mounted volumes. The program asks the current provider
// (KLProcessWide), which is the system's unless a test put another one in its
// place; the provider must outlive its use.
class KLVolumeProvider : public KLProcessWide<KLVolumeProvider>
{
public:
    virtual ~KLVolumeProvider();
    virtual QList<KLVolume> mountedVolumes() const = 0;

    // Used while none is installed: the system's volumes.
    static KLVolumeProvider &fallback();
};
