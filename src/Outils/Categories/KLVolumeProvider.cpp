#include "Outils/Categories/KLVolumeProvider.h"

#include "Outils/Categories/KLStorageVolumeProvider.h"

#include <atomic>

namespace
{
std::atomic<const KLVolumeProvider *> s_current { nullptr };
}

KLVolumeProvider::~KLVolumeProvider() = default;

const KLVolumeProvider &KLVolumeProvider::current()
{
    static const KLStorageVolumeProvider system;
    const KLVolumeProvider *provider = s_current.load();
    return provider ? *provider : system;
}

void KLVolumeProvider::setCurrent(const KLVolumeProvider *provider)
{
    s_current.store(provider);
}
