#pragma once

#include <QString>

class KLUserDefaults;

// The records of past synchronisations in the user defaults
// "KLPrefsSynchronisation": local package path → peer's service name (the
// volume path for an external disk) → "pathDistant", "timeIntervalModifLastSynchro"
// and "dateLastSynchro"; and the rules that map a path a peer names to the
// local family file.
namespace KLSynchroRecords
{

// The data-file time that means "never synchronised" (the first instant of
// 2001, in seconds since 1970).
inline constexpr double kNoSynchroTime = 978307200.0;

// Records a synchronisation of the local file with that peer; the other
// peers' entries stay.
void recordSynchronisation(KLUserDefaults &defaults, const QString &localPath, const QString &serviceName,
    const QString &distantPath, double timeIntervalDataFile, const QString &dateSynchro);

// The local path of the file a peer names by its own path, or empty.
// serviceName is the peer's (its volume path for a disk, volumePath then
// being that path too; empty for a network peer). With
// includeNotSynchronizedUSB, a copy of that name in the disk's
// "KinloomSync" folder is taken when no record matches.
QString localPathFromDistantPath(KLUserDefaults &defaults, const QString &distantPath,
    const QString &serviceName, const QString &volumePath, bool includeNotSynchronizedUSB);

// The data-file time of the last synchronisation of the local file with
// that peer, or kNoSynchroTime.
double timeIntervalForLastSynchro(
    KLUserDefaults &defaults, const QString &localPath, const QString &serviceName);

} // namespace KLSynchroRecords
