#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class KLProgressMonitor;
class MyDocument;

// The media files that an imported GEDCOM file names, found on disk and
// checked before anything is copied into the family file, so that the
// import can list them for the user first.
struct KLMediaImportCandidate {
    enum class Status {
        Accepted, // a regular file of a media type, under the size cap
        NotFound, // no file at the path, nor beside the GEDCOM file
        NotRegularFile, // a folder, a device, a pipe …
        NotMediaType, // an extension that is no picture, sound or film
        TooLarge, // above the size cap
        Duplicate, // the same file as an earlier path of the list
    };

    QString gedcomPath; // as the GEDCOM file writes it
    QString resolvedPath; // the file found (links resolved), empty when none
    qint64 size = 0;
    Status status = Status::NotFound;

    bool accepted() const { return status == Status::Accepted; }
};

namespace KLMediaImportCandidates
{

// The largest media file an import copies.
inline constexpr qint64 kDefaultMaxBytes = 512LL * 1024 * 1024;

// Resolves each path against the GEDCOM file's folder: a relative path from
// that folder, an absolute one as it is (a Windows path with its drive
// letter as "/<drive>/…"), and, when neither leads to a file, the file of
// the same name beside the GEDCOM file. Then checks what was found. One
// entry per path, in order.
QList<KLMediaImportCandidate> resolve(
    const QString &gedcomFilePath, const QStringList &mediaPaths, qint64 maxBytes = kDefaultMaxBytes);

// After the user agreed: the accepted files become media of the document
// (one per file, the media already recorded for a file reused, as the
// import's own media are), copied into the package, without undo. The media
// identifier by GEDCOM path. Any thread, the caller holding the document
// lock when it is not the GUI thread. The progress counts a step for each
// accepted file and is asked before each: a cancel stops there with
// ImportCancelled, the files copied before it kept as their media's (each
// file is copied whole or not at all).
KLResult<QHash<QString, qint64>> importAccepted(MyDocument *document,
    const QList<KLMediaImportCandidate> &candidates, KLProgressMonitor *progress = nullptr);

} // namespace KLMediaImportCandidates
