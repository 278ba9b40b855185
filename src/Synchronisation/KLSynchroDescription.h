#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

class KLUserDefaults;

// What the service tells a peer about a family file of this machine: the
// file description block of the request and answer messages (which data
// file and media files the package holds, less what the peer has), the
// summary of a file that the synchronisation window compares (its
// modification moment, its number of persons and the five changed last),
// and the GUID by which a family file is known across machines.
namespace KLSynchroDescription
{

// The largest file a frame can carry: its length is written in 32 bits.
inline constexpr qint64 kMaxFramedSize = 0xFFFFFFFFLL;

// The description block of the package (empty when there is no package or
// data file, or when the data file is the peer's within 4 seconds).
// dataExclu is the peer's "dicoDataFile", mediaExclu its "dicoMedia" (empty
// maps: nothing excluded). A file of 4 GiB or more, or an empty data file,
// cannot be sent: SynchroFileNotFramable (the pass ends with cause 4).
KLResult<QString> descFileForFichier(
    const QString &packagePath, const QVariantMap &dataExclu = {}, const QVariantMap &mediaExclu = {});

// The summary of the family file: "timeIntervalModif" (double),
// "dateModif" (day, month, year, hour, minute joined by "|VTL_SEP|"),
// "nombreIndividus" (integer) and "lstIndividus" (the five persons changed
// last, joined the same way). Empty when its database cannot be opened and
// read. Opens the saved database read-only on a connection of its own.
QVariantMap dicoDescriptionForFile(const QString &packagePath);

// The GUID of the family file (its settings row), empty when none can be
// read. The first package path a GUID is seen at is recorded under
// "KLPrefsSynchronisationGUID" and never changed afterwards.
QString guidForFile(const QString &packagePath, KLUserDefaults &defaults);
// The file URL of the package recorded for the GUID, when its last
// component is the file name; empty otherwise (the path need not exist).
QUrl fileURLForGuid(const QString &guid, const QString &fileName, KLUserDefaults &defaults);

// True when this program can open the family database: its version is not
// newer than the program's. Opens the file read-only.
bool IsCompatibleVersion(const QString &databasePath);

} // namespace KLSynchroDescription
