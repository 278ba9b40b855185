/*
 * Lists a folder's files, then records them in a document as media, with the pool preparing
 * pictures while the calling thread does the database work. Paths move from the list into a short
 * queue of prepared files, and are taken from its front strictly in list order. Each one either
 * refreshes an existing media or becomes a new record whose package copy is handed back to the
 * pool. One timer, shared by the waiting loop and the end of each file, decides when events are
 * let through. Copies are waited for before the commit, and the undo group is closed after it.
 */
#include "Medias/KLMediaFolderImport.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLDicoMediasActions.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserInputHold.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>
#include <vector>

namespace
{

bool isFamilyFilePackage(const QFileInfo &info)
{
    return info.isDir() && KLAppController::isPackageForPath(info.filePath());
}

} // namespace

// Walks the tree with a list of folders still to visit instead of recursion. The order within a
// folder is the one QDirIterator gives, which is not sorted.
QStringList KLMediaFolderImport::filesOfFolder(const QString &folder, const MyDocument *document)
{
    QStringList files;
    const QFileInfo root(folder);
    if (!root.isDir())
        return files;
    // Both sides of the later comparison are canonical, so a link or a relative part in the path
    // cannot hide the open package. The text is empty without a document or when the package does
    // not exist, and the comparison is then skipped.
    const QString openPackage = document ? QFileInfo(document->packagePath()).canonicalFilePath() : QString();
    // Hidden entries are not listed (QDir::Hidden is not asked), so a hidden
    // folder's contents are never reached. Family-file packages are skipped
    // whole: their media are another file's.
    QStringList pending { root.filePath() };
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        // QDir::System also brings in broken links and special files; being neither folders nor
        // regular files, they drop out of both branches below.
        QDirIterator it(current, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QStringList subFolders;
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isHidden() || info.fileName().startsWith(QLatin1Char('.')))
                continue;
            if (info.isDir()) {
                // Linked folders are not entered: a link to a parent folder would make the walk
                // endless. A link to a regular file still counts as a file.
                if (info.isSymLink() || isFamilyFilePackage(info)
                    || (!openPackage.isEmpty() && info.canonicalFilePath() == openPackage))
                    continue;
                subFolders << info.filePath();
            } else if (info.isFile()) {
                files << info.filePath();
            }
        }
        // Sub-folders go before the folders already waiting, which makes the walk depth-first:
        // with b (holding c) and d in the root, the order is the root's files, then those of b, c
        // and d.
        pending = subFolders + pending;
    }
    return files;
}

KLMediaFolderImport::KLMediaFolderImport(MyDocument *document)
    : m_document(document)
    , m_lookAhead(qMax(2, 2 * QThread::idealThreadCount()))
{
}

void KLMediaFolderImport::setLookAhead(int files)
{
    // With 0, fill would queue nothing and importFiles would end without taking a file.
    m_lookAhead = qMax(1, files);
}

void KLMediaFolderImport::setPumpInterval(int milliseconds)
{
    // At 0 the elapsed test always holds, so events are also pumped at each turn of the wait for a
    // picture.
    m_pumpInterval = qMax(0, milliseconds);
}

// Once the undo group is open there is no early return: every path, a transaction that does not
// start included, must reach the closing of the group and of the progress below.
KLMediaFolderImport::Result KLMediaFolderImport::importFiles(
    const QStringList &paths, KLProgressMonitor *progress)
{
    Result result;
    if (!m_document || paths.isEmpty())
        return result;
    QThreadPool *pool = QThreadPool::globalInstance();
    KLRequeteMedias requete(m_document);
    if (progress)
        progress->begin(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ATTENTE_IMPORTER_MEDIAS")),
            paths.size());

    // A file already recorded is refreshed on the GUI thread; the others are
    // read ahead on the pool.
    struct Pending {
        QString path;
        QFuture<KLMedia::PreparedFile> prepared;
    };
    std::deque<Pending> ahead;
    struct Write {
        qint64 codeID;
        QFuture<bool> installed;
    };
    std::vector<Write> writes;
    // Read once here, so that the pool's copies work from plain values and never touch the
    // document.
    const QString package = m_document->packagePath();
    qsizetype next = 0;
    // Tops the queue up to the look-ahead. Files already in the package, recorded paths and plain
    // folders get no future; the loop below recognises them by that and passes them to makeMedia.
    auto fill = [&] {
        while (next < paths.size() && qsizetype(ahead.size()) < m_lookAhead) {
            const QString path = paths.at(next++);
            Pending pending { path, {} };
            const bool known = m_document->isPathInPackage(path)
                || requete.codeIDMediaWithFilePathUTF8Encoding(path) > 0
                || KLAppController::isDirectoryNotPackageForPath(path);
            if (!known)
                pending.prepared = QtConcurrent::run(pool, &KLMedia::prepareFile, path);
            ahead.push_back(std::move(pending));
        }
    };

    KLUndoManager *undo = m_document->undoManager();
    if (undo)
        undo->beginUndoGrouping();
    QElapsedTimer sincePump;
    sincePump.start();
    {
        KLTransaction tx(m_document->connection());
        if (!tx) {
            result.failed = true;
        } else {
            fill();
            while (!ahead.empty()) {
                Pending pending = std::move(ahead.front());
                ahead.pop_front();
                // Refilled before waiting on the file just taken, so the pool stays busy
                // meanwhile.
                fill();
                qint64 codeID = 0;
                if (pending.prepared.isValid()) {
                    // Events keep flowing while the picture is still decoding.
                    while (!pending.prepared.isFinished()) {
                        if (sincePump.elapsed() >= m_pumpInterval) {
                            KLUserInputHold::pumpEvents();
                            sincePump.restart();
                        }
                        QThread::usleep(250);
                    }
                    // Another file of the list may have recorded the path meanwhile.
                    codeID = requete.codeIDMediaWithFilePathUTF8Encoding(pending.path);
                    // For a list A, B, A and a look-ahead of 4, all three are prepared before any
                    // record exists. The second A then finds the first one's record and refreshes
                    // it, and its identifier appears twice in the result.
                    if (codeID > 0) {
                        KLMedia(codeID, m_document).updateMediaWithFilePath(pending.path);
                    } else {
                        KLMedia media(m_document);
                        const KLMedia::PreparedFile prepared = pending.prepared.result();
                        if (const auto saved = media.saveNewMediaWithUndo(prepared, false); saved) {
                            codeID = media.codeID();
                            // The package copy is written on the pool, beside the decoding.
                            writes.push_back({ codeID,
                                QtConcurrent::run(pool, &KLMedia::installPreparedFile, package, codeID,
                                    media.fileName(), prepared) });
                        } else {
                            qWarning().noquote() << "The media of" << pending.path
                                                 << "could not be saved:" << saved.error().detail;
                        }
                    }
                } else if (const KLResult<qint64> made
                           = KLDicoMediasActions::makeMedia(m_document, pending.path);
                           made) {
                    codeID = made.value();
                } else {
                    qWarning().noquote()
                        << "The media of" << pending.path << "could not be saved:" << made.error().detail;
                }
                // One entry is added per file taken, even on failure, so positions match those of
                // the paths; after a cancel the list is just shorter.
                result.medias << codeID;
                if (codeID > 0)
                    result.lastMedia = codeID;
                if (progress)
                    progress->step();
                // The transaction is open: the user's input waits for its end,
                // but for the progress window's cancel.
                if (sincePump.elapsed() >= m_pumpInterval) {
                    KLUserInputHold::pumpEvents();
                    sincePump.restart();
                }
                // Tested once the current file is recorded. A cancel only stops the intake: the
                // code below still commits, so the files taken so far are kept.
                if (progress && progress->isCancelled()) {
                    result.cancelled = true;
                    break;
                }
            }
            // Files read ahead and not taken are let go.
            for (Pending &pending : ahead) {
                // Entries remain here only after a cancel. A preparation already running cannot be
                // interrupted, so it is waited for and its result dropped.
                if (pending.prepared.isValid())
                    pending.prepared.waitForFinished();
            }
            ahead.clear();
            // Every copy is written before the records are; a copy that
            // failed is made the ordinary way.
            for (Write &write : writes) {
                write.installed.waitForFinished();
                if (!write.installed.result())
                    KLMedia(write.codeID, m_document).finishPreparedFile(false);
            }
            writes.clear();
            if (!tx.commit()) {
                // The identifiers gathered belong to records that were not kept, so the caller
                // gets none of them.
                result.failed = true;
                result.medias.clear();
                result.lastMedia = 0;
            }
        }
    }
    // A cancelled import closes its group like a complete one; only a failed one discards it,
    // since its undo steps would refer to records that do not exist.
    if (undo) {
        if (result.failed)
            undo->discardUndoGrouping();
        else
            undo->endUndoGrouping();
    }
    if (progress)
        progress->end();
    return result;
}
