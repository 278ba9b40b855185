#include "Synchronisation/KLSynchroDiskCopy.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace
{

const QString kWorking = QStringLiteral("~~");

// "Locked": the owner may not write the file.
bool isLocked(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

void unlock(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

// The copy replaces a file at the target in one step.
bool copyFile(const QString &source, const QString &target)
{
    return !source.isEmpty() && KLFileCopy::copyReplacing(source, target);
}

// A rename that replaces the file at the target in one step, then written
// out with its folder.
bool moveOver(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    const int fd
        = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// The placed file takes the source's modification time as the description
// gave it, so that the next comparison finds the two copies alike.
void keepTime(double seconds, const QString &placed)
{
    if (seconds > 0)
        KLFileCopy::setModificationTime(placed, qint64(seconds * 1000.0 + 0.5));
}

bool isEmptyFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink()
        && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString unescaped(const QVariant &value)
{
    return KLSynchroMessages::dechappeXMLFromString(value.toString());
}

} // namespace

KLSynchroDiskCopy::KLSynchroDiskCopy(Job job, Hooks hooks, std::function<bool()> cancelled)
    : m_job(std::move(job))
    , m_hooks(std::move(hooks))
    , m_cancelled(std::move(cancelled))
{
}

void KLSynchroDiskCopy::post()
{
    if (m_hooks.progress)
        m_hooks.progress(m_counters);
}

// The media entries of the request whose names are a "#" folder and a file
// name of this package; the source file is found under its full name or
// under the reduced form the description gives it.
QList<KLSynchroDiskCopy::Media> KLSynchroDiskCopy::medias() const
{
    QList<Media> list;
    const QVariantMap dicoMedia = m_job.request.value(QStringLiteral("dicoMedia")).toMap();
    const QString mediaFolder = KLVTL_URL::urlFolderMediasFromPathFile(source()).toLocalFile();
    for (auto it = dicoMedia.cbegin(); it != dicoMedia.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        Media media;
        media.folder = unescaped(entry.value(QStringLiteral("value")));
        media.size = entry.value(QStringLiteral("size")).toULongLong();
        media.time = entry.value(QStringLiteral("timeIntervalModif")).toDouble();
        const QString name = unescaped(entry.value(QStringLiteral("name")));
        if (KLSynchroNames::mediaEntry(media.folder + QLatin1Char('/') + name)) {
            media.source = KLSynchroNames::fileInFolder(mediaFolder + QLatin1Char('/') + media.folder, name);
            media.name = media.source.isEmpty() ? name : QFileInfo(media.source).fileName();
        }
        list.append(media);
    }
    return list;
}

// Every file the copy reads or writes on the disk, from the volume's root
// down: its package lies in the disk's folder, and no component on the way
// is a link (the files written there, under their final and working names,
// included).
bool KLSynchroDiskCopy::diskSideIsFreeOfLinks() const
{
    const QString volume = m_job.volumePath;
    const QString package = QDir::cleanPath(m_job.cheminSynchro);
    if (volume.isEmpty()
        || QFileInfo(package).absolutePath() != QDir::cleanPath(volume + QStringLiteral("/KinloomSync")))
        return false;
    QStringList paths { KLVTL_URL::pathDatabaseFromPathFile(package) };
    const QString media = package + QStringLiteral("/Media/");
    for (const Media &entry : m_medias) {
        if (entry.source.isEmpty())
            continue;
        if (m_job.envoieServer) {
            paths.append(media + entry.folder + QLatin1Char('/') + entry.name);
            paths.append(media + entry.folder + QLatin1Char('/') + kWorking + entry.name);
        } else {
            paths.append(entry.source);
        }
    }
    if (m_job.envoieServer)
        paths.append(package + QLatin1Char('/') + kWorking + m_baseName + QStringLiteral(".kinloom"));
    for (const QString &path : std::as_const(paths)) {
        if (!KLSynchroNames::isFreeOfLinks(path, volume))
            return false;
    }
    return true;
}

QString KLSynchroDiskCopy::target(const QString &folder, const QString &name) const
{
    return destination() + QStringLiteral("/Media/") + folder + QLatin1Char('/')
        + (m_newPackage ? name : kWorking + name);
}

QString KLSynchroDiskCopy::destination() const
{
    const QString path = m_job.envoieServer ? m_job.cheminSynchro : m_job.cheminLocalFile;
    if (!m_job.remplacer)
        return path;
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + kWorking + info.fileName();
}

// The package replaced moves aside, the new one takes its place, then the
// old one goes; it comes back when the new one cannot take its place.
bool KLSynchroDiskCopy::replace()
{
    const QString path = m_job.envoieServer ? m_job.cheminSynchro : m_job.cheminLocalFile;
    const QString aside = path + QStringLiteral(".old");
    const bool existed = QFileInfo::exists(path);
    if (QFileInfo::exists(aside))
        QDir(aside).removeRecursively();
    if (existed
        && std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    if (!moveOver(destination(), path)) {
        if (existed)
            moveOver(aside, path);
        return false;
    }
    if (existed)
        QDir(aside).removeRecursively();
    return true;
}

int KLSynchroDiskCopy::run()
{
    const QVariantMap dataFile = m_job.request.value(QStringLiteral("dicoDataFile")).toMap();
    m_medias = medias();
    m_counters.tailleTotaleFichierSynchro
        = m_job.request.value(QStringLiteral("sizeFileTotale")).toULongLong();
    m_counters.nbFichierTotal
        = (m_job.request.contains(QStringLiteral("nomFichier")) ? 1 : 0) + qint64(m_medias.size());
    post();

    const QString sourceDatabase = KLVTL_URL::pathDatabaseFromPathFile(source());
    m_baseName = QFileInfo(sourceDatabase).completeBaseName();
    const QString diskDatabase = KLVTL_URL::pathDatabaseFromPathFile(m_job.cheminSynchro);
    const QString destinationPath = destination();
    // Nothing on the disk is read or written through a link.
    if (!diskSideIsFreeOfLinks()) {
        if (m_hooks.link)
            m_hooks.link(m_job.volumeName);
        return 4;
    }
    if (m_job.remplacer) {
        const QFileInfo previous(destinationPath);
        if (previous.isSymLink())
            QFile::remove(destinationPath);
        else if (previous.exists())
            QDir(destinationPath).removeRecursively();
    }
    m_newPackage = !QFileInfo::exists(destinationPath);
    // The databases from elsewhere are checked within bounds a cancel stops.
    const KLSynchroDescription::CheckBounds bounds { m_job.checkMilliseconds, m_cancelled };
    // The disk's copy is read before anything is written: a newer copy on
    // the disk is never overwritten, and one this program cannot read is
    // never taken.
    if ((!m_newPackage || !m_job.envoieServer)
        && !KLSynchroDescription::IsCompatibleVersion(diskDatabase, bounds)) {
        if (m_cancelled())
            return 2;
        if (m_hooks.incompatible)
            m_hooks.incompatible(m_job.volumeName);
        return 4;
    }
    if (m_newPackage) {
        if (!QDir().mkdir(destinationPath))
            return 4;
        KLVTL_URL::createPackageAtPath(destinationPath);
    }

    const QString databaseTarget = destinationPath + QLatin1Char('/') + (m_newPackage ? QString() : kWorking)
        + m_baseName + QStringLiteral(".kinloom");
    if (!copyFile(sourceDatabase, databaseTarget)) {
        undo();
        return 4;
    }
    if (m_cancelled()) {
        undo();
        return 2;
    }
    // The copy from the disk takes the local file's place only once it is
    // known to open as a family file.
    if (!m_job.envoieServer && !KLSynchroDescription::checkFamilyDatabase(databaseTarget, bounds)) {
        undo();
        if (m_cancelled())
            return 2;
        if (m_hooks.incompatible)
            m_hooks.incompatible(m_job.volumeName);
        return 4;
    }
    m_counters.tailleDone = dataFile.value(QStringLiteral("size")).toULongLong();
    ++m_counters.nbFichierRecu;
    post();

    for (Media &media : m_medias) {
        if (!media.source.isEmpty()) {
            const QString folder = destinationPath + QStringLiteral("/Media/") + media.folder;
            if (QDir().mkdir(folder))
                m_madeFolders.append(folder);
            else if (!QFileInfo(folder).isDir())
                QDir().mkpath(folder);
            const QString to = target(media.folder, media.name);
            if (!copyFile(media.source, to)) {
                if (m_cancelled()) {
                    undo();
                    return 2;
                }
                if (isLocked(to)) {
                    unlock(to);
                    QFile::remove(to);
                    copyFile(media.source, to);
                }
            }
        }
        if (m_cancelled()) {
            undo();
            return 2;
        }
        m_counters.tailleDone += media.size;
        ++m_counters.nbFichierRecu;
        post();
    }

    if (!m_newPackage) {
        m_counters.nbFichierRecu = m_counters.nbFichierTotal;
        post();
    }
    place();
    keepTime(dataFile.value(QStringLiteral("timeIntervalModif")).toDouble(),
        KLVTL_URL::pathDatabaseFromPathFile(destinationPath));
    if (m_job.remplacer && !replace()) {
        undo();
        return 4;
    }

    m_job.request.insert(QStringLiteral("dateSynchro"), KLDateCat::currentSqlDateTime());
    m_job.request.insert(QStringLiteral("localPath"), m_job.cheminSynchro);
    m_job.request.insert(QStringLiteral("distantPath"), m_job.request.value(QStringLiteral("nomFichier")));
    if (dataFile.contains(QStringLiteral("timeIntervalModif")))
        m_job.request.insert(
            QStringLiteral("timeIntervalModif"), dataFile.value(QStringLiteral("timeIntervalModif")));
    return 3;
}

// The working files take the place of the previous ones; a media file left
// out has no working file, and its previous copy stays.
void KLSynchroDiskCopy::place()
{
    const QString destinationPath = destination();
    if (!m_newPackage)
        moveOver(destinationPath + QLatin1Char('/') + kWorking + m_baseName + QStringLiteral(".kinloom"),
            KLVTL_URL::pathDatabaseFromPathFile(destinationPath));
    for (const Media &media : std::as_const(m_medias)) {
        if (media.source.isEmpty())
            continue;
        const QString placed
            = destinationPath + QStringLiteral("/Media/") + media.folder + QLatin1Char('/') + media.name;
        if (!m_newPackage) {
            const QString working = target(media.folder, media.name);
            if (!QFileInfo::exists(working))
                continue;
            if (!moveOver(working, placed)) {
                if (!isLocked(working) && !isLocked(placed))
                    continue;
                unlock(working);
                unlock(placed);
                if (!moveOver(working, placed))
                    continue;
            }
        }
        keepTime(media.time, placed);
    }
}

void KLSynchroDiskCopy::undo()
{
    if (m_newPackage)
        QDir(destination()).removeRecursively();
    else
        cleanUp();
}

// The working files go, with the media folders made for them; the
// previous files were never touched.
void KLSynchroDiskCopy::cleanUp()
{
    const QString destinationPath = destination();
    QFile::remove(destinationPath + QLatin1Char('/') + kWorking + m_baseName + QStringLiteral(".kinloom"));
    for (const Media &media : std::as_const(m_medias)) {
        if (!media.source.isEmpty())
            QFile::remove(target(media.folder, media.name));
    }
    for (const QString &folder : std::as_const(m_madeFolders)) {
        if (isEmptyFolder(folder))
            QDir().rmdir(folder);
    }
    const QString diskMedia = KLVTL_URL::urlFolderMediasFromPathFile(m_job.cheminSynchro).toLocalFile();
    if (isEmptyFolder(diskMedia))
        QDir().rmdir(diskMedia);
    if (isEmptyFolder(m_job.cheminSynchro))
        QDir().rmdir(m_job.cheminSynchro);
}
