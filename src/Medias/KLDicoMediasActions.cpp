/*
 * Runs the media commands on a document through request and media objects made for each call, so
 * nothing is kept between calls. Identifiers found by unusedMedias() or missingMedias() are of the
 * kind removeMedias() and extractMedias() take. A null document gives an empty list, 0 or false,
 * except in replaceMediaByMedia(), which returns an error. Failures come back as an error result,
 * as the names of the files left out, or as a lower count.
 */
#include "Medias/KLDicoMediasActions.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/Requester/KLREquesterMedia.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace KLDicoMediasActions
{

// Looks for a media that already stands for the file before making one, which keeps a second call
// with the same path from adding a duplicate. A result of 0 means that the path gives no media; it
// is not an error.
KLResult<qint64> makeMedia(MyDocument *document, const QString &path)
{
    if (!document || path.isEmpty() || KLAppController::isDirectoryNotPackageForPath(path))
        return qint64(0);
    KLRequeteMedias requete(document);
    // A file of this document's package names its media by its folder; a
    // recorded path names the media that records it.
    const qint64 known = document->isPathInPackage(path) ? requete.codeIDMediaForFile(path)
                                                         : requete.codeIDMediaWithFilePathUTF8Encoding(path);
    if (known > 0) {
        KLMedia media(known, document);
        media.updateMediaWithFilePath(path);
        return known;
    }
    // A package file whose folder leads to no media stops here; going on would record a path
    // inside the package as the original of a new media.
    if (document->isPathInPackage(path))
        return qint64(0);
    KLMedia media(document);
    media.setOriginalFilePath(path);
    if (const auto saved = media.saveMediaWithUndo(); !saved)
        return saved.error();
    return media.codeID();
}

KLAlertRequest refusedFilesAlert(const QStringList &paths)
{
    QStringList names;
    // Only the last part of each path is listed, one name per line, in the order given.
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Warning;
    alert.messageText = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALMEDIAS_AJOUT_ECHEC"));
    alert.informativeText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_FICHIERS_REFUSES"))
              .arg(names.join(QLatin1Char('\n')));
    return alert;
}

KLAlertRequest searchFailedAlert()
{
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Warning;
    alert.messageText = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_ECHEC_RECHERCHE"));
    alert.informativeText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MEDIAS_ECHEC_RECHERCHE_MSG"));
    return alert;
}

// An empty result means that every copy succeeded, or that there was no document. One failure does
// not stop the others.
QStringList extractMedias(MyDocument *document, const QList<qint64> &mediaIDs, const QString &folder)
{
    QStringList notCopied;
    if (!document)
        return notCopied;
    const QDir destination(folder);
    for (const qint64 codeID : mediaIDs) {
        const KLMedia media(codeID, document);
        const QString source = media.filePathInPackage();
        const QString name = QFileInfo(source).fileName();
        // Two media can hold files of the same name: if both have photo.jpg, the first is copied,
        // and the second finds that copy in place and is reported. The link test below is needed
        // as well, because QFileInfo::exists() follows links and gives false for one whose target
        // is gone.
        const QString target = destination.filePath(name);
        // Never over a file that is there already.
        if (name.isEmpty() || !media.mediaExists() || QFileInfo::exists(target)
            || QFileInfo(target).isSymLink() || !KLFileCopy::copyReplacing(source, target)) {
            // A media without a package path has no name to take from it, so the name in its
            // record is reported instead.
            notCopied << (name.isEmpty() ? media.fileName() : name);
        }
    }
    return notCopied;
}

KLResult<QList<qint64>> unusedMedias(MyDocument *document)
{
    QList<qint64> ids;
    if (!document)
        return ids;
    KLREquesterMedia requester(document, true);
    requester.addFiltre(KLFiltre(309, 2, QVariant()));
    requester.addColonne(KLColonne(201, true));
    const auto found = requester.results({}, true);
    // Released before the result is tested, so that the error path frees the requester too.
    requester.free();
    if (!found)
        return found.error();
    for (const QVariant &value : found.value())
        ids << value.toLongLong();
    return ids;
}

QList<qint64> missingMedias(MyDocument *document)
{
    QList<qint64> ids;
    if (!document)
        return ids;
    KLRequeteDictionnaires dictionnaires(document);
    KLRequeteMedias requete(document);
    for (const qint64 codeID : dictionnaires.arrayCodeIDMediasWithParams({})) {
        const QString path = requete.selectFilePathMediaForMediaID(codeID);
        // A folder found at the path counts as missing, since only a regular file passes the test.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            ids << codeID;
    }
    return ids;
}

// The list may be older than the files on disk, which is why onlyMissing tests each path again
// just before the deletion. A media that cannot be deleted is logged and skipped, so the count can
// be lower than the size of the list.
int removeMedias(MyDocument *document, const QList<qint64> &mediaIDs, bool onlyMissing)
{
    if (!document || mediaIDs.isEmpty())
        return 0;
    KLUndoManager *undo = document->undoManager();
    // Nothing between the opening and the closing of the group may return early, or the group
    // would stay open. Without an undo manager both steps are skipped.
    if (undo)
        undo->beginUndoGrouping();
    KLRequeteMedias requete(document);
    int removed = 0;
    for (const qint64 codeID : mediaIDs) {
        if (onlyMissing) {
            const QString path = requete.selectFilePathMediaForMediaID(codeID);
            if (!path.isEmpty() && QFileInfo(path).isFile())
                continue;
        }
        if (const auto deleted = requete.deleteMedia(codeID, true); deleted)
            ++removed;
        else
            qWarning().noquote() << "The media" << codeID
                                 << "could not be removed:" << deleted.error().detail;
    }
    if (undo)
        undo->endUndoGrouping();
    // When nothing was deleted, the document is not marked as changed.
    if (removed > 0)
        document->updateChangeCount(MyDocument::ChangeKind::Done);
    return removed;
}

KLResult<void> replaceMediaByMedia(MyDocument *document, qint64 replaced, qint64 replacing)
{
    const QString what = QStringLiteral("replacement of the media %1 by %2").arg(replaced).arg(replacing);
    if (!document)
        return klError(KLErrorCode::RecordNoDocument, {}, what);
    if (replaced < 1 || replacing < 1 || replaced == replacing)
        return klError(KLErrorCode::RecordIncomplete, {}, what);
    KLRequeteMedias requete(document);
    // Taken before the transaction is built: locals are destroyed in reverse order, so on each
    // early return the transaction ends while the lock is still held.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(document->connection());
    if (!tx)
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("begin of the ") + what);
    const auto moved = requete.replaceMedia(replaced, replacing);
    // The deletion runs only once the uses have moved; otherwise the error of the move is carried
    // on and returned below.
    const auto deleted = moved ? requete.deleteMedia(replaced, false) : KLResult<void>(moved.error());
    if (!deleted)
        return deleted.error();
    if (!tx.commit())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("commit of the ") + what);
    // Released by hand so that the change count is updated outside the lock; the locker's
    // destructor then has nothing left to unlock.
    documentLock.unlock();
    document->updateChangeCount(MyDocument::ChangeKind::Done);
    return {};
}

QList<KLMedia> replaceCandidates(MyDocument *document, qint64 replaced, const QString &text)
{
    QList<KLMedia> candidates;
    if (!document)
        return candidates;
    KLDictionarySearch search;
    // The text is folded to the upper-case form that the search expects; an empty text leaves the
    // criterion at its default.
    if (!text.isEmpty())
        search.texte = KLStringCat::upperCaseNoDiacritic(text);
    search.typeRecherche = 0;
    search.orderBy = KLDictionarySearch::OrderBy::Texte;
    for (const qint64 codeID :
        KLRequeteDictionnaires(document).arrayCodeIDWithParams(KLDictionnaire::Medias, search)) {
        if (codeID != replaced)
            candidates << KLMedia(codeID, document);
    }
    return candidates;
}

QStringList dragPaths(const QStringList &listedPaths, QList<int> rows)
{
    // Sorting must come first, because std::unique drops only neighbouring duplicates. With three
    // listed paths, rows 3, 1, 3, -1 become -1, 1, 3, and only row 1 is in range. The rows are a
    // copy, so the caller's list keeps its order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList paths;
    for (const int row : rows) {
        if (row >= 0 && row < listedPaths.size())
            paths << listedPaths.at(row);
    }
    return paths;
}

bool acceptsDrop(const QMimeData *data, const MyDocument *document, bool fromOwnView)
{
    // The own-view test comes before the data is examined, so a drag within the view is refused
    // whatever it carries.
    if (!data || !document || fromOwnView)
        return false;
    return !KLMediaDrag::comesFromAnotherDocument(data, document->fileURL().toLocalFile());
}

} // namespace KLDicoMediasActions
