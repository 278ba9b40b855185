#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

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

// The one rule by which the modification times of two copies of a file
// (seconds since 1970) count as the same: cut to whole seconds, they are
// less than 5 seconds apart. What a description leaves out as held already
// and what the offers on open and close take for a newer copy both follow it.
bool sameDataFileTime(double first, double second);
// True when the candidate's time is later than the reference's and not the
// same by that rule.
bool isNewerDataFile(double candidate, double reference);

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
// read, fails the checks an open makes, or is not read within the bounds
// of a check. Opens the saved database read-only on a connection of its own.
QVariantMap dicoDescriptionForFile(const QString &packagePath);

// The GUID of the family file (its settings row), empty when none can be
// read. The first package path a GUID is seen at is recorded under
// "KLPrefsSynchronisationGUID" and never changed afterwards.
QString guidForFile(const QString &packagePath, KLUserDefaults &defaults);
// The file URL of the package recorded for the GUID, when its last
// component is the file name; empty otherwise (the path need not exist).
QUrl fileURLForGuid(const QString &guid, const QString &fileName, KLUserDefaults &defaults);

// The bounds of the checks of a family database from elsewhere, which may
// hold views or queries that never end: every statement is interrupted once
// the time is up or once the stop, when given, gives true (a cancel, asked
// from the checking thread).
inline constexpr qint64 kCheckMilliseconds = 10000;
struct CheckBounds {
    qint64 milliseconds = kCheckMilliseconds;
    std::function<bool()> stop;
};

// True when this program can open the family database: a regular file (not
// a link) whose version is not newer than the program's, read within the
// bounds. Opens the file read-only.
bool IsCompatibleVersion(const QString &databasePath, const CheckBounds &bounds = {});

// A family database from elsewhere (received from a peer or copied from a
// disk) checked as an open checks one, before it takes any file's place: a
// regular file (not a link), its program tables tables, a settings row with
// a version not above the program's, and sound for quick_check; within the
// bounds (quick_check gets more time in proportion to the file's size).
// Read-only. Gives the file's version; FileOpenFailed, FileNewerVersion or
// FileDamaged otherwise, also when the bounds stopped a statement.
KLResult<qint64> checkFamilyDatabase(const QString &databasePath, const CheckBounds &bounds = {});

} // namespace KLSynchroDescription
