#pragma once

#include <QList>
#include <QString>

// A mounted file system: its name as the user sees it and its root folder.
struct KLVolume {
    QString displayName;
    QString rootPath;
};

// The list of mounted volumes. The program asks the current provider, which
// is the system's unless a test put another one in its place.
class KLVolumeProvider
{
public:
    virtual ~KLVolumeProvider();
    virtual QList<KLVolume> mountedVolumes() const = 0;

    static const KLVolumeProvider &current();
    // Puts a provider in place of the system's (nullptr puts the system's back).
    // The provider must outlive its use.
    static void setCurrent(const KLVolumeProvider *provider);
};
