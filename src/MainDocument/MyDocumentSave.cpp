// Saving: into the package, under another package, and the media folder
// of the package kept in line with the saved database.
#include "MainDocument/MyDocument.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLIntegrityCheck.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/KLDocumentProgress.h"
#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLPackageReplacement.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLGuiThread.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{

// The entries of a folder, hidden ones included, links not resolved.
QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Removes a file, a link (not what it leads to) or a folder with what it holds.
bool removeEntry(const QFileInfo &entry)
{
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.absoluteFilePath());
    // Qt removes the links found inside a folder without following them.
    return QDir(entry.absoluteFilePath()).removeRecursively();
}

// The files under a folder, links not followed: the steps of its copy.
qint64 fileCount(const QString &folder)
{
    qint64 count = 0;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// Copies folders file by file for one progress report: a step a file, the
// cancel heard between files. On the GUI thread the events other than the
// user's input get through every 50 ms, so that the overlay and the
// progress window keep drawing; user input waits, so that nothing is edited
// in a file that is being saved elsewhere.
class FolderCopy
{
public:
    explicit FolderCopy(KLProgressMonitor &progress)
        : m_progress(progress)
        , m_pumps(KLGuiThread::isCurrent() && QCoreApplication::instance())
    {
        m_sincePump.start();
    }

    // Copies a folder and everything under it; links are not copied. False
    // on a failure or a cancel.
    bool copy(const QString &source, const QString &destination)
    {
        if (!QDir().mkpath(destination))
            return false;
        for (const QFileInfo &entry : entriesOf(source)) {
            const QString target = destination + QLatin1Char('/') + entry.fileName();
            if (entry.isSymLink())
                continue;
            if (entry.isDir()) {
                if (!copy(entry.absoluteFilePath(), target))
                    return false;
            } else if (entry.isFile()) {
                if (!goOn() || !KLFileCopy::copyReplacing(entry.absoluteFilePath(), target))
                    return false;
                m_progress.step();
            }
        }
        return true;
    }

    bool goOn()
    {
        if (m_pumps && m_sincePump.elapsed() >= kPumpMilliseconds) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kPumpMilliseconds);
            m_sincePump.restart();
        }
        return !m_progress.isCancelled();
    }

private:
    static constexpr int kPumpMilliseconds = 50;
    KLProgressMonitor &m_progress;
    bool m_pumps;
    QElapsedTimer m_sincePump;
};

// Puts a complete copy in the place of a folder: the folder there, if
// any, is set aside first and removed only once the copy has taken its
// place, else put back.
bool replaceFolder(const QString &copy, const QString &target)
{
    const QFileInfo existing(target);
    if (!existing.exists() && !existing.isSymLink())
        return QDir().rename(copy, target);
    if (existing.isSymLink() || !existing.isDir())
        return removeEntry(existing) && QDir().rename(copy, target);
    // Under a name that no media folder has, as the copies.
    QTemporaryDir aside(
        existing.absolutePath() + QStringLiteral("/.") + existing.fileName() + QStringLiteral(".old-XXXXXX"));
    if (!aside.isValid() || !QDir().rmdir(aside.path()) || !QDir().rename(target, aside.path()))
        return false;
    if (!QDir().rename(copy, target)) {
        QDir().rename(aside.path(), target);
        aside.setAutoRemove(false);
        return false;
    }
    return true;
}

// Removes the media folders ("#<CodeID>") of a package, links included
// (never what they lead to); nothing else of its "Media" is touched.
void removeMediaFolders(const QString &packagePath)
{
    const QString root = KLMediaFiles::mediaRootPath(packagePath);
    const QFileInfo rootInfo(root);
    if (rootInfo.isSymLink() || !rootInfo.isDir())
        return;
    for (const QFileInfo &entry : entriesOf(root)) {
        if (KLMediaFiles::codeIDForFolderName(entry.fileName()) > 0)
            removeEntry(entry);
    }
}

} // namespace

bool MyDocument::saveDocument()
{
    if (m_window)
        m_window->captureFocus();
    bool saved = false;
    if (!cancelLeave() && isDocumentEdited()) {
        // A numbering under way (one that ending the edit started too) is
        // waited for before the lock is taken, and so is in the file.
        const auto lock = lockAfterNumbering();
        saved = copyBackToPackage();
        if (saved)
            updateChangeCount(ChangeKind::Cleared);
    }
    if (m_window)
        m_window->restoreFocus();
    return saved;
}

void MyDocument::showSaveAlert(const QString &messageKey, const QString &informativeKey)
{
    KLAlertService::open(KLAlertRequest::Style::Critical, KLStringCat::localizedStringForKey(messageKey),
        KLStringCat::localizedStringForKey(informativeKey));
}

std::optional<MyDocument::OpenedCopy> MyDocument::openWorkingCopy(
    const QString &databasePath, const QString &workingPath)
{
    OpenedCopy copy;
    copy.workingPath = workingPath;
    copy.resolvedPath = KLDatabaseFiler::canonicalPath(databasePath);
    if (copy.workingPath.isEmpty())
        return std::nullopt;
    copy.lock = KLWorkingCopyLock::acquire(copy.workingPath);
    if (!copy.lock)
        return std::nullopt;
    KLDatabaseFiler::removeLeftoverCopies(copy.workingPath);
    if (const auto made = KLDatabaseFiler::CreatePrevFiler(databasePath, copy.workingPath); !made) {
        fail(made.error());
        return std::nullopt;
    }
    auto opened = KLDatabaseFiler::OpenDBWithPath(copy.workingPath, databasePath, this);
    if (!opened) {
        QFile::remove(copy.workingPath);
        fail(opened.error());
        return std::nullopt;
    }
    copy.connection = opened.takeValue();
    return copy;
}

bool MyDocument::saveDocumentAs()
{
    if (!m_connection)
        return false;
    const quint64 size = folderSize();
    if (m_window)
        m_window->captureFocus();
    if (cancelLeave())
        return false;

    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENREGISTRER_SOUS_TITRE"));
    request.acceptLabel = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ENREGISTRER_SOUS_BOUTON"));
    request.directory = QFileInfo(packagePath()).absolutePath();
    request.fileName = QFileInfo(packagePath()).fileName();
    request.nameFilters = { QStringLiteral("Kinloom (*.kmw)") };
    request.packagesAsFiles = true;
    QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty()) {
        if (m_window)
            m_window->restoreFocus();
        return false;
    }
    if (QFileInfo(chosen).suffix().compare(QStringLiteral("kmw"), Qt::CaseInsensitive) != 0)
        chosen += QStringLiteral(".kmw");
    chosen = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());

    // The free space of the volume that will hold the new package.
    if (size + saveAsSpareBytes > KLFreeSpace::bytesAvailable(QFileInfo(chosen).absolutePath())) {
        showSaveAlert(QStringLiteral("KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE"),
            QStringLiteral("KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE_FREESIZE"));
        return false;
    }

    // Onto its own package: a plain save, whose media are already there.
    if (KLDatabaseFiler::canonicalPath(chosen) == KLDatabaseFiler::canonicalPath(packagePath()))
        return saveAsPackage(chosen, false);
    // Something already there is replaced only once the user agrees; the
    // answer may come later, and the save then happens with it.
    auto saved = std::make_shared<bool>(false);
    QPointer<MyDocument> self(this);
    KLPackageReplacement::ask(chosen, QStringLiteral("KLLOC_REMPLACER_FICHIER_KINLOOM_ENREGISTRER_INFO"),
        [self, chosen, saved](KLPackageReplacement::Answer answer) {
            if (!self)
                return;
            if (answer == KLPackageReplacement::Answer::Refused || !self->m_connection) {
                if (self->m_window)
                    self->m_window->restoreFocus();
                return;
            }
            *saved = self->saveAsPackage(chosen, answer == KLPackageReplacement::Answer::Replace);
        });
    return *saved;
}

bool MyDocument::saveAsPackage(const QString &chosen, bool replacing)
{
    // Taken after the panel and the question: nothing waits on the document
    // while the user chooses.
    const auto lock = lockAfterNumbering();
    if (m_window)
        m_window->showWaitingOverlay(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAUVEGARDE_FICHIER")), false, {});
    const auto hideOverlay = [this] {
        if (m_window) {
            m_window->hideWaitingOverlay(false);
            m_window->restoreFocus();
        }
    };

    if (KLDatabaseFiler::canonicalPath(chosen) == KLDatabaseFiler::canonicalPath(packagePath())) {
        const bool saved = copyBackToPackage();
        if (saved)
            updateChangeCount(ChangeKind::Cleared);
        hideOverlay();
        return saved;
    }

    // A file (not a package) that the user agreed to replace makes way for
    // the package; a package replaced keeps what it holds until the copy
    // over its database has succeeded.
    if (replacing && !QFileInfo(chosen).isDir() && !KLPackageReplacement::removeExisting(chosen)) {
        hideOverlay();
        return false;
    }
    const QString newDatabase = KLVTL_URL::pathDatabaseFromPathFile(chosen);
    const bool madePackage = !QFileInfo::exists(chosen) && QDir().mkdir(chosen);
    if (madePackage)
        QDir().mkdir(chosen + QStringLiteral("/Media"));
    // What a failure leaves: the document on its package, the new package
    // gone when this save made it.
    const auto abandon = [&] {
        if (madePackage)
            QDir(chosen).removeRecursively();
        hideOverlay();
        return false;
    };

    const KLResult<void> copied = KLDatabaseFiler::SaveFilerToPath(
        databasePath(), newDatabase, m_workingCopyPath, openDatabasePaths(), m_connection);
    if (!copied) {
        fail(copied.error());
        return abandon();
    }
    // The media of the family file replaced go with its database: none of
    // them belongs to the records now there.
    if (replacing)
        removeMediaFolders(chosen);
    KLDocumentProgress mediaProgress(this);
    if (!copyFolderMediaFromURL(m_fileURL, QUrl::fromLocalFile(chosen), &mediaProgress)) {
        if (!mediaProgress.isCancelled())
            showSaveAlert(QStringLiteral("KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE"),
                QStringLiteral("KLLOC_ENREGISTRER_MEDIAS_IMPOSSIBLE"));
        return abandon();
    }
    // The new working copy is open before the document lets go of its own.
    std::optional<OpenedCopy> next
        = openWorkingCopy(newDatabase, KLDatabaseFiler::FileToPrevDatabase(newDatabase));
    if (!next)
        return abandon();

    m_integrityCheck.reset();
    if (m_connection->close()) {
        const QString oldWorking = m_workingCopyPath;
        QFile::remove(oldWorking);
    }
    m_connection = std::move(next->connection);
    m_ownerLock = std::move(next->lock);
    m_workingCopyPath = next->workingPath;
    m_resolvedDatabasePath = next->resolvedPath;
    m_fileURL = QUrl::fromLocalFile(chosen);
    m_damaged = false;
    // Prunes the new package against what it now holds.
    majFolderMedia();
    updateChangeCount(ChangeKind::Cleared);
    if (m_window)
        m_window->setTitle(displayName());
    hideOverlay();
    return true;
}

void MyDocument::majFolderMedia()
{
    QMutexLocker locker(&m_documentLock);
    if (!m_connection || packagePath().isEmpty())
        return;
    // Nothing goes when the database cannot tell which media it holds.
    if (!m_connection->int64ForQuery(QStringLiteral("SELECT COUNT(*) FROM Medias")))
        return;
    const QString root = KLMediaFiles::mediaRootPath(packagePath());
    const QFileInfo rootInfo(root);
    if (rootInfo.isSymLink() || !rootInfo.isDir())
        return;
    for (const QFileInfo &entry : entriesOf(root)) {
        // Only "#" and digits names a media folder; a link is never followed.
        const qint64 codeID = KLMediaFiles::codeIDForFolderName(entry.fileName());
        if (codeID < 1 || entry.isSymLink())
            continue;
        const std::optional<qint64> present = m_connection->int64ForQuery(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM Medias WHERE CodeID = ?)"),
            { QVariant::fromValue(codeID) });
        if (!present)
            continue;
        if (*present == 0) {
            if (!removeEntry(entry))
                qWarning().noquote() << "The folder of a deleted media could not be removed:"
                                     << entry.absoluteFilePath();
            continue;
        }
        if (!entry.isDir())
            continue;
        const QFileInfoList files = entriesOf(entry.absoluteFilePath());
        if (files.size() < 2)
            continue;
        const KLMedia media(codeID, this);
        const QString keep = KLMediaFiles::baseName(media.fileName());
        if (keep.isEmpty())
            continue;
        for (const QFileInfo &file : files) {
            if (file.fileName() != keep)
                removeEntry(file);
        }
    }
}

bool MyDocument::copyFolderMediaFromURL(
    const QUrl &source, const QUrl &destination, KLProgressMonitor *progress)
{
    const QString from = KLMediaFiles::mediaRootPath(source.toLocalFile());
    const QString to = KLMediaFiles::mediaRootPath(destination.toLocalFile());
    // The same package: its folders are already where they belong.
    if (KLDatabaseFiler::canonicalPath(from) == KLDatabaseFiler::canonicalPath(to))
        return true;
    if (!QDir().mkpath(to))
        return false;
    QFileInfoList folders;
    qint64 files = 0;
    for (const QFileInfo &entry : entriesOf(from)) {
        if (KLMediaFiles::codeIDForFolderName(entry.fileName()) < 1 || entry.isSymLink() || !entry.isDir())
            continue;
        folders << entry;
        files += fileCount(entry.absoluteFilePath());
    }
    KLSilentProgress silent;
    KLProgressMonitor &report = progress ? *progress : silent;
    report.begin(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_SAUVEGARDE_FICHIER")), files);
    // Every folder is copied whole beside its place, under a name that no
    // media folder has, before any of them takes its place: a failure or a
    // cancel removes the copies and leaves the destination as it was.
    FolderCopy copier(report);
    std::vector<std::unique_ptr<QTemporaryDir>> copies;
    bool copied = true;
    for (const QFileInfo &entry : folders) {
        copies.push_back(std::make_unique<QTemporaryDir>(
            to + QStringLiteral("/.") + entry.fileName() + QStringLiteral(".copy-XXXXXX")));
        copied = copies.back()->isValid() && copier.copy(entry.absoluteFilePath(), copies.back()->path());
        if (!copied)
            break;
    }
    copied = copied && copier.goOn();
    for (qsizetype i = 0; copied && i < folders.size(); ++i) {
        copied = replaceFolder(copies[i]->path(), to + QLatin1Char('/') + folders[i].fileName());
        if (copied)
            copies[i]->setAutoRemove(false);
    }
    report.end();
    return copied;
}

quint64 MyDocument::folderSize() const
{
    quint64 total = 0;
    QDirIterator it(packagePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink())
            total += quint64(info.size());
    }
    return total;
}
