#pragma once

#include "Outils/Categories/KLVolumeProvider.h"

// The volumes that the system has mounted and ready, as QStorageInfo lists
// them. A volume's name is its label; without one, the name of its root folder
// (or of its device for the root file system).
class KLStorageVolumeProvider : public KLVolumeProvider
{
public:
    QList<KLVolume> mountedVolumes() const override;
};
