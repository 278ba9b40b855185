/*
 * Turns the media paths written in a GEDCOM file into media of a document, in two stages. The
 * first only looks at the disk and gives each path a status and, when something was found, its
 * link-free path. The second takes that list in the same order, obtains a media identifier for
 * each accepted file and makes its package copy. The link-free path ties the stages together: it
 * reveals two spellings of one file, and lets a duplicate receive the identifier of the entry
 * before it.
 */
#include "Database/Objets DB/KLMediaImportCandidates.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace
{

// The places a GEDCOM path may lead to, in the order they are tried.
QStringList placesFor(const QString &gedcomFolder, const QString &written)
{
    QStringList places;
    QString path = written.trimmed();
    if (path.isEmpty() || path.contains(QChar(0)))
        return places;
    // From here on a Windows path and a Unix one are split alike.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The length is tested first because at(1) needs two characters.
    const bool drive = path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
    if (drive) {
        // "C:/Photos/a.jpg" as a mounted folder "/C/Photos/a.jpg".
        places << QDir::cleanPath(QLatin1Char('/') + path.left(1) + QLatin1Char('/') + path.mid(2));
    } else if (path.startsWith(QLatin1Char('/'))) {
        places << QDir::cleanPath(path);
    } else {
        places << QDir::cleanPath(gedcomFolder + QLatin1Char('/') + path);
    }
    // The fallback comes last, so a file at the written path wins over one of the same name beside
    // the GEDCOM file.
    const QString base = KLMediaFiles::baseName(path);
    if (!base.isEmpty())
        places << QDir::cleanPath(gedcomFolder + QLatin1Char('/') + base);
    return places;
}

} // namespace

namespace KLMediaImportCandidates
{

QList<KLMediaImportCandidate> resolve(
    const QString &gedcomFilePath, const QStringList &mediaPaths, qint64 maxBytes)
{
    const QString folder = QFileInfo(gedcomFilePath).absolutePath();
    QList<KLMediaImportCandidate> candidates;
    QSet<QString> seen;
    for (const QString &written : mediaPaths) {
        KLMediaImportCandidate candidate;
        candidate.gedcomPath = written;
        for (const QString &place : placesFor(folder, written)) {
            const QFileInfo info(place);
            // The first place that exists ends the search, whatever stands there; its kind is
            // judged below.
            if (info.exists()) {
                candidate.resolvedPath = info.canonicalFilePath();
                break;
            }
        }
        // The status is still the default NotFound, and the entry is kept so that the result has
        // one per path.
        if (candidate.resolvedPath.isEmpty()) {
            candidates << candidate;
            continue;
        }
        struct stat st;
        // One stat gives both kind and size. A file that vanished since the search fails here and
        // is reported as not regular.
        if (::stat(QFile::encodeName(candidate.resolvedPath).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            candidate.status = KLMediaImportCandidate::Status::NotRegularFile;
        } else {
            candidate.size = qint64(st.st_size);
            // The kind of the file itself, not of a link's name.
            if (!KLMedia::isMediaExtension(QFileInfo(candidate.resolvedPath).suffix()))
                candidate.status = KLMediaImportCandidate::Status::NotMediaType;
            else if (candidate.size > maxBytes)
                candidate.status = KLMediaImportCandidate::Status::TooLarge;
            else if (seen.contains(candidate.resolvedPath))
                candidate.status = KLMediaImportCandidate::Status::Duplicate;
            else
                candidate.status = KLMediaImportCandidate::Status::Accepted;
        }
        // Only accepted files are remembered, so a file over the cap that is named twice is
        // TooLarge both times. "a.jpg" and "./a.jpg" lead to one resolved path: the first is
        // accepted, the second is a Duplicate.
        if (candidate.accepted())
            seen.insert(candidate.resolvedPath);
        candidates << candidate;
    }
    return candidates;
}

KLResult<QHash<QString, qint64>> importAccepted(
    MyDocument *document, const QList<KLMediaImportCandidate> &candidates, KLProgressMonitor *progress)
{
    if (!document)
        return klError(KLErrorCode::RecordNoDocument);
    KLSilentProgress silent;
    KLProgressMonitor &report = progress ? *progress : silent;
    // Duplicates are not counted, which matches the single step made per accepted file below.
    report.begin(QStringLiteral("media"),
        std::count_if(candidates.begin(), candidates.end(), [](const auto &c) { return c.accepted(); }));
    // Calls end() from its destructor, so the progress is closed on every return, errors and
    // cancel included.
    struct End {
        KLProgressMonitor &report;
        ~End() { report.end(); }
    } end { report };
    QHash<QString, qint64> media;
    // Identifiers by resolved path, for the duplicates; the map above is keyed by the path as
    // written and is what the caller gets.
    QHash<QString, qint64> byFile;
    KLRequeteMedias requete(document);
    for (const KLMediaImportCandidate &candidate : candidates) {
        // Relies on the accepted entry coming earlier in the list, as resolve orders it. A
        // duplicate without one falls to the next test and is skipped.
        if (candidate.status == KLMediaImportCandidate::Status::Duplicate
            && byFile.contains(candidate.resolvedPath)) {
            media.insert(candidate.gedcomPath, byFile.value(candidate.resolvedPath));
            continue;
        }
        if (!candidate.accepted())
            continue;
        // Asked before the file's record is looked up, so a cancel never falls between a media and
        // its copy.
        if (report.isCancelled())
            return klError(KLErrorCode::ImportCancelled);
        KLMedia record(document);
        record.setOriginalFilePath(candidate.resolvedPath);
        const auto found = requete.codeIDMedia(record);
        if (!found)
            return found.error();
        // A media the import recorded for that file gets its package copy now.
        if (KLMedia recorded(found.value(), document); !recorded.createMediaInPackageWithImage())
            return klError(KLErrorCode::RecordWriteFailed, {},
                QStringLiteral("the package copy of %1").arg(recorded.fileName()));
        // Recorded only once the copy succeeded. A path that was not accepted, and is no duplicate
        // of an imported file, stays absent from the map.
        media.insert(candidate.gedcomPath, found.value());
        byFile.insert(candidate.resolvedPath, found.value());
        report.step();
    }
    return media;
}

} // namespace KLMediaImportCandidates
