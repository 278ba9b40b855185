/*
 * Relinks media to files that have moved, either by swapping one path prefix for another or by
 * looking in a folder for the trailing parts of each stored path. The path helpers work on text
 * alone, and the searches check their results against the disk before they save anything. A run
 * starts with begin(), which resets the count and the pump time, and goes through betweenMedia()
 * after the media of its loop. It ends with finish(), which reads the count that didRelink() has
 * raised.
 */
#include "Medias/KLMediasLocaterSearch.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

namespace
{

// Empty parts are skipped, so doubled and trailing slashes vanish. The leading slash is kept apart
// in absolute, because the parts alone could not tell "/a/b" from "a/b".
struct SplitPath {
    bool absolute = false;
    QStringList parts;

    explicit SplitPath(const QString &path)
        : absolute(path.startsWith(QLatin1Char('/')))
        , parts(path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
    }
    QString joined() const
    {
        // With no part left, an absolute path gives "/" and a relative one gives the empty string.
        return (absolute ? QStringLiteral("/") : QString()) + parts.join(QLatin1Char('/'));
    }
};

// The two parts as one path, with one separator between them.
QString joinPath(const QString &head, QString tail)
{
    // The rest of a path cut after its prefix still begins with a slash, which would otherwise be
    // doubled.
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    if (head.isEmpty())
        return tail;
    if (tail.isEmpty())
        return head;
    // A head of "/" already ends with the separator: "/" and "a.jpg" give "/a.jpg".
    return head.endsWith(QLatin1Char('/')) ? head + tail : head + QLatin1Char('/') + tail;
}

// A folder does not count as a file, so a path that names one is never taken for a media's file.
bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

qint64 processClock()
{
    // The timer starts at the first call, so the value means nothing by itself: only the
    // difference between two readings does.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

} // namespace

KLMediasLocaterSearch::Prefixes KLMediasLocaterSearch::commonPrefixes(
    const QString &oldPath, const QString &newPath)
{
    SplitPath older(oldPath);
    SplitPath newer(newPath);
    // "/Old/Pics/2001/a.jpg" and "/New/2001/A.JPG" lose "a.jpg" and then "2001", which leaves
    // "/Old/Pics" and "/New".
    while (!older.parts.isEmpty() && !newer.parts.isEmpty()
        && QString::compare(older.parts.last(), newer.parts.last(), Qt::CaseInsensitive) == 0) {
        older.parts.removeLast();
        newer.parts.removeLast();
    }
    Prefixes prefixes;
    // Both lists must be empty. When only one path runs out, its prefix is still usable: "/a.jpg"
    // and "/New/a.jpg" leave "/" and "/New", and "/b.jpg" then becomes "/New/b.jpg".
    prefixes.rootReached = older.parts.isEmpty() && newer.parts.isEmpty();
    if (!prefixes.rootReached) {
        prefixes.oldPrefix = older.joined();
        prefixes.newPrefix = newer.joined();
    }
    return prefixes;
}

QString KLMediasLocaterSearch::rewrittenPath(
    const QString &path, const QString &oldPrefix, const QString &newPrefix)
{
    bool under = !oldPrefix.isEmpty() && path.startsWith(oldPrefix, Qt::CaseSensitive);
    // "/Photos" is no prefix of "/Photos2/a.jpg".
    if (under && !oldPrefix.endsWith(QLatin1Char('/')) && path.size() > oldPrefix.size())
        under = path.at(oldPrefix.size()) == QLatin1Char('/');
    // From "/Old" to "/New", "/Old/2001/b.jpg" leaves "/2001/b.jpg" and gives "/New/2001/b.jpg",
    // while "/Other/c.jpg" is not under the prefix and gives "/New/Other/c.jpg".
    return joinPath(newPrefix, under ? path.mid(oldPrefix.size()) : path);
}

QStringList KLMediasLocaterSearch::folderCandidates(const QString &folder, const QString &storedPath)
{
    const QStringList parts = storedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A part that climbs or stays would lead out of the folder or nowhere:
    // only the parts after the last of them are tried.
    qsizetype first = 0;
    // For "A/../B/c.png" first ends at 2, so only "B/c.png" and "c.png" are tried. A path that
    // ends in ".." gives no candidate.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts.at(i) == QLatin1String("..") || parts.at(i) == QLatin1String("."))
            first = i + 1;
    }
    QStringList candidates;
    for (qsizetype i = first; i < parts.size(); ++i)
        candidates << joinPath(folder, parts.mid(i).join(QLatin1Char('/')));
    return candidates;
}

QString KLMediasLocaterSearch::progressLabel(qint64 count)
{
    if (count <= 1)
        return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ATTENTE_CHERCHE_MEDIA"));
    return QString::number(count) + QLatin1Char(' ')
        + KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ATTENTE_CHERCHE_MEDIAS"));
}

QString KLMediasLocaterSearch::reportText(qint64 count)
{
    if (count == 0)
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LOCALISATION_RECHERCHE_MEDIA_NO_REMPLACEMENT"));
    if (count == 1)
        return KLStringCat::localizedStringForKey(
            QStringLiteral("KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENT"));
    return KLStringCat::localizedStringForKey(
        QStringLiteral("KLLOC_LOCALISATION_RECHERCHE_MEDIA_REMPLACEMENTS"))
        .arg(count);
}

KLMediasLocaterSearch::KLMediasLocaterSearch(MyDocument &document)
    : m_document(document)
{
}

qint64 KLMediasLocaterSearch::now() const
{
    return clock ? clock() : processClock();
}

void KLMediasLocaterSearch::begin()
{
    // The count is reset before a search can leave early, so remplacement() speaks of the latest
    // run alone. The pump time starts at the present, so the first pump waits a whole interval.
    m_remplacement = 0;
    m_lastPump = now();
}

// To be called only once a media has been saved: the count raised here decides whether finish()
// announces a change.
void KLMediasLocaterSearch::didRelink()
{
    ++m_remplacement;
    if (relinked)
        relinked(m_remplacement);
    // Loading and saving keep their statements in the connection's cache:
    // dropped now and then so that a long run does not pile them up.
    if (m_remplacement % kStatementsBatch == 0) {
        if (const auto &db = m_document.connection())
            db->clearCachedStatements();
        // With a batch of 20, this is reached at relinks 20, 40, 60 and so on.
        if (statementsCleared)
            statementsCleared(m_remplacement);
    }
}

void KLMediasLocaterSearch::betweenMedia()
{
    const qint64 time = now();
    // With the last pump at 100, a media that ends at 149 returns here and one that ends at 150
    // lets the events through.
    if (time - m_lastPump < kPumpIntervalMs)
        return;
    if (pumpEvents)
        pumpEvents();
    // The clock is read again, so the time spent on the events is not counted in the next
    // interval.
    m_lastPump = now();
}

void KLMediasLocaterSearch::finish()
{
    if (m_remplacement <= 0)
        return;
    m_document.postDatabaseHasChanged(this);
    m_document.updateChangeCount(MyDocument::ChangeKind::Done);
}

bool KLMediasLocaterSearch::relinkAt(KLMedia &media, const QString &path)
{
    media.setOriginalFilePath(path);
    media.replaceVignette();
    // The save comes last, once the path and the thumbnail are in place. On false the callers do
    // not count the media.
    if (const auto saved = media.saveMedia(); !saved) {
        qWarning("The media %lld could not be saved with its new path", media.codeID());
        return false;
    }
    return true;
}

bool KLMediasLocaterSearch::relinkFromFolder(KLMedia &media, const QString &path)
{
    const QString former = media.originalFilePath();
    KLRequeteMedias requete(&m_document);
    // Making the copy drops the stored thumbnail first; kept to be put back
    // if the copy fails.
    const std::optional<QByteArray> thumbnail = requete.selectVignetteForMediasID(media.codeID());
    // Undoes a failed attempt. The thumbnail is inserted only when there was one and the row has
    // none now, so one that was not dropped is not inserted twice.
    auto restore = [&] {
        media.setOriginalFilePath(former);
        if (thumbnail && !requete.selectVignetteForMediasID(media.codeID()))
            requete.insertVignetteForMediasID(media.codeID(), *thumbnail);
    };
    // The copy is made from the path the media holds, so the path has to change first.
    media.setOriginalFilePath(path);
    if (!media.createMediaInPackageWithImage()) {
        qWarning("The media %lld was found, but its file could not be copied into the family file",
            media.codeID());
        restore();
        return false;
    }
    // The row alone: the thumbnail is made from the new copy when the media
    // is first shown, not for every media of a long run.
    media._makeFileNameUCD();
    media._makeFilePathUCD();
    if (const auto saved = requete.saveMedia(media, false); !saved) {
        qWarning("The media %lld could not be saved with its new path", media.codeID());
        // The copy was already made, and the row that goes with it was not written.
        KLMediaFiles::removeFile(m_document.packagePath(), media.codeID(), media.fileName());
        restore();
        return false;
    }
    return true;
}

bool KLMediasLocaterSearch::relinkOne(qint64 mediaID, const QString &chosenPath)
{
    // Run before the checks, so a refused call leaves a count of zero and not that of an earlier
    // run.
    begin();
    KLMedia media(mediaID, &m_document);
    if (!media.isStored() || chosenPath.isEmpty())
        return false;
    media.setOriginalFilePath(chosenPath);
    if (const auto saved = media.saveMedia(); !saved) {
        qWarning("The media %lld could not be saved with its new path", mediaID);
        return false;
    }
    // Set directly and not through didRelink(), so the relinked callback does not run; finish()
    // needs it above zero to announce the change.
    m_remplacement = 1;
    finish();
    return true;
}

qint64 KLMediasLocaterSearch::locateWithPath(
    qint64 mediaID, const QString &storedPath, const QString &chosenPath)
{
    begin();
    const Prefixes prefixes = commonPrefixes(storedPath, chosenPath);
    {
        // The media located takes the file the user chose, even where the
        // file system tells the case of names apart and the rewritten path
        // would not find it. Both paths naming the same file, nothing tells
        // where the other media went: that media alone is relinked.
        KLMedia media(mediaID, &m_document);
        // With different prefixes the media must have lost its own file. With rootReached that
        // test is skipped, since "/P/a.jpg" and "/P/A.jpg" may both be found on a disk that
        // ignores case. relinkAt stands last so that it runs only when the other tests pass.
        if (media.isStored() && isFile(chosenPath)
            && (prefixes.rootReached || !isFile(media.originalFilePath())) && relinkAt(media, chosenPath))
            didRelink();
    }
    if (prefixes.rootReached) {
        finish();
        return m_remplacement;
    }
    // The identifiers are all read before the loop, because relinking changes the very paths that
    // the prefix selects.
    const QList<qint64> ids
        = KLRequeteDictionnaires(&m_document)
              .arrayCodeIDMediasWithParams({ { QStringLiteral("MediaTriBeginWith"), prefixes.oldPrefix },
                  { QStringLiteral("SearchFilePath"), QString() } });
    for (const qint64 id : ids) {
        // This media had its turn above, whether or not it was relinked.
        if (id == mediaID)
            continue;
        {
            KLMedia media(id, &m_document);
            // A file still where it was recorded is left alone.
            if (media.isStored() && !isFile(media.originalFilePath())) {
                const QString moved
                    = rewrittenPath(media.originalFilePath(), prefixes.oldPrefix, prefixes.newPrefix);
                // The rewritten path is only a supposition until a file is found there; otherwise
                // the media keeps its stored path.
                if (isFile(moved) && relinkAt(media, moved))
                    didRelink();
            }
        }
        // Called once the block above has closed, so no KLMedia of the loop is alive while events
        // are handled.
        betweenMedia();
    }
    finish();
    return m_remplacement;
}

qint64 KLMediasLocaterSearch::locateWithFolder(const QString &folder)
{
    begin();
    const QList<qint64> ids = KLRequeteDictionnaires(&m_document).arrayCodeIDMediasWithParams({});
    for (const qint64 id : ids) {
        {
            KLMedia media(id, &m_document);
            // The test is on the media's own copy, not on the stored path as in the search by
            // path.
            if (media.isStored() && !media.mediaExists()) {
                for (const QString &candidate : folderCandidates(folder, media.originalFilePath())) {
                    if (!isFile(candidate))
                        continue;
                    if (relinkFromFolder(media, candidate))
                        didRelink();
                    // The first candidate that is a file settles the matter: when its copy fails,
                    // the shorter candidates are not tried.
                    break;
                }
            }
        }
        betweenMedia();
    }
    finish();
    return m_remplacement;
}
