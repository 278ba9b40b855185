/*
 * Supplies the fallback volume provider, one shared instance created on first use.
 */
#include "Outils/Categories/KLVolumeProvider.h"

#include "Outils/Categories/KLStorageVolumeProvider.h"

KLVolumeProvider::~KLVolumeProvider() = default;

KLVolumeProvider &KLVolumeProvider::fallback()
{
    static KLStorageVolumeProvider system;
    return system;
}
