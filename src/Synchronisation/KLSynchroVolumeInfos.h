#pragma once

#include "Outils/Plateforme/KLVTL_URL.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

// One place the service can synchronise a family file with: an external
// disk (its mount point is its key everywhere in the service) or, in the
// peer list, a network peer (only the key and the display name set).
class KLSynchroVolumeInfos
{
public:
    QUrl urlVolume() const { return m_urlVolume; }
    void setUrlVolume(const QUrl &url) { m_urlVolume = url; }
    QUrl urlFichier() const { return m_urlFichier; }
    void setUrlFichier(const QUrl &url) { m_urlFichier = url; }
    // The peer key: the volume's mount path, or a network peer's server key.
    QString serverName() const { return m_serverName; }
    void setServerName(const QString &name) { m_serverName = name; }
    // The volume's name as the system gives it, else its path.
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &name) { m_displayName = name; }

private:
    QUrl m_urlVolume;
    QUrl m_urlFichier;
    QString m_serverName;
    QString m_displayName;
};

// The mounted volumes, as the system lists them (QStorageInfo), or a table
// given by a test.
namespace KLSynchroVolumes
{

struct Volume {
    QString rootPath;
    QString name;
    bool hidden = false;
    // As KLVTL_URL classifies the volume: only removable disks and a user's
    // mounts are external.
    bool internal = true;
    bool network = false;
    // A read-only volume is never offered: a pass writes to its disk.
    bool readOnly = false;
};
using VolumeSource = std::function<QList<Volume>()>;

// The ready volumes of the system, in its order; a mount point with a
// component that starts with "." is hidden.
QList<Volume> mountedVolumes();
// The same from the system's descriptions, with the kernel's facts read
// through the reader.
QList<Volume> mountedVolumesReadWith(const KLVolumeSystemReader &reader);
// One volume of the list, from its description and its name.
Volume volumeFromDescription(
    const KLVolumeDescription &description, const QString &name, const KLVolumeSystemReader &reader);

// The external disks (neither internal nor on the network nor read-only)
// other than the one that holds the path; an empty path lists them all. The root volume
// counts as holding every path but those below a removable root. Paths are
// compared by whole components.
QList<KLSynchroVolumeInfos> listeOfVolumesForFileAtPath(const QString &path, const QList<Volume> &volumes);

// True when the path lies on a volume other than "/" that is external or on
// the network.
bool isPathOnExternalDisk(const QString &path, const QList<Volume> &volumes);

} // namespace KLSynchroVolumes
