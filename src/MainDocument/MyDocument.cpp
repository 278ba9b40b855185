#include "MainDocument/MyDocument.h"

#include "MainDocument/KLInfosUnionWindowContract.h"
#include "MainDocument/KLNewIndiWindowContract.h"

#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLIntegrityCheck.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "Database/Requetes/KLRequeteMaintenance.h"
#include "Database/Requetes/Requester/KLSosaMaker.h"
#include "MainDocument/KLDocumentServices.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLPackageReplacement.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

namespace
{

QList<MyDocument *> &allDocuments()
{
    static QList<MyDocument *> documents;
    return documents;
}

} // namespace

MyDocument::MyDocument(QObject *parent)
    : QObject(parent)
    , m_undoManager(std::make_unique<KLUndoManager>(this))
    , m_queue(std::make_unique<QThreadPool>())
    , m_sosaMaker(std::make_unique<KLSosaMaker>(this, 0, 0))
{
    // Opening a file of an older version runs the steps of the data access.
    KLRequeteMaintenance::installUpgradeSteps();
    allDocuments().append(this);
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(
        this, KLCalculSosaWillBegin, nullptr, [this](const KLNotification &) { calculSosaWillBegin(); });
    center.addObserver(
        this, KLCalculSosaDidEnd, nullptr, [this](const KLNotification &) { calculSosaDidEnd(); });
    observeProgress();
}

MyDocument::~MyDocument()
{
    // The navigation stops following the file before the file closes.
    if (m_centrePersonNavigation == m_navigation.get())
        m_centrePersonNavigation = nullptr;
    m_navigation.reset();
    close();
    allDocuments().removeAll(this);
}

QList<MyDocument *> MyDocument::openDocuments()
{
    QList<MyDocument *> open;
    for (MyDocument *document : std::as_const(allDocuments())) {
        if (document->connection())
            open.append(document);
    }
    return open;
}

QStringList MyDocument::openDatabasePaths()
{
    QStringList paths;
    for (const MyDocument *document : openDocuments())
        paths.append(document->databasePath());
    return paths;
}

MyDocument *MyDocument::documentForDatabase(const QString &databasePath)
{
    const QString wanted = KLDatabaseFiler::canonicalPath(databasePath);
    for (MyDocument *document : openDocuments()) {
        if (document->resolvedDatabasePath() == wanted)
            return document;
    }
    return nullptr;
}

MyDocument *MyDocument::documentForPackage(const QString &packagePath)
{
    const QString wanted = KLDatabaseFiler::canonicalPath(packagePath);
    for (MyDocument *document : openDocuments()) {
        if (KLDatabaseFiler::canonicalPath(document->packagePath()) == wanted)
            return document;
    }
    return nullptr;
}

bool MyDocument::readFromURL(const QUrl &packageUrl)
{
    if (!packageUrl.isLocalFile())
        return false;
    const QString path = packageUrl.toLocalFile();
    if (QFileInfo(path).suffix().compare(QStringLiteral("kmw"), Qt::CaseInsensitive) != 0)
        return false;
    return openPackage(path, false);
}

bool MyDocument::createFamilyFile(const QUrl &packageUrl, bool beside)
{
    if (!packageUrl.isLocalFile())
        return false;
    return openPackage(packageUrl.toLocalFile(), true, beside);
}

bool MyDocument::takeItsPlace()
{
    if (!m_beside)
        return true;
    const QString made = packagePath();
    if (!KLPackageReplacement::putInPlace(made, m_destination, m_beside->filePath(QStringLiteral("aside"))))
        return fail(klError(KLErrorCode::FileCopyFailed, {},
            QStringLiteral("the new package could not take the place of ") + m_destination,
            { QFileInfo(m_destination).completeBaseName() }));
    m_fileURL = QUrl::fromLocalFile(m_destination);
    m_resolvedDatabasePath = KLDatabaseFiler::canonicalPath(databasePath());
    m_beside.reset();
    m_destination.clear();
    if (m_window)
        m_window->setTitle(displayName());
    return true;
}

bool MyDocument::openPackage(const QString &packagePath, bool create, bool beside)
{
    m_lastError = KLError {};
    // One package is open in one document only, whatever path leads to it.
    if (m_connection || documentForPackage(packagePath))
        return false;
    m_fileURL = QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(packagePath).absoluteFilePath()));
    const QString source = databasePath();
    const QString resolved = KLDatabaseFiler::canonicalPath(source);
    // Another package whose database leads to the same file.
    if (documentForDatabase(resolved)) {
        m_fileURL = QUrl();
        return false;
    }
    const QString workingPath = KLDatabaseFiler::FileToPrevDatabase(source);
    if (workingPath.isEmpty()) {
        m_fileURL = QUrl();
        return false;
    }
    // Nothing of the working copy is touched before its lock is held: it
    // may be another owner's live work.
    KLWorkingCopyLock::Failure failure = KLWorkingCopyLock::Failure::None;
    m_ownerLock = KLWorkingCopyLock::acquire(workingPath, &failure);
    if (!m_ownerLock) {
        m_fileURL = QUrl();
        if (failure == KLWorkingCopyLock::Failure::HeldElsewhere) {
            return fail(klError(
                KLErrorCode::FileOpenElsewhere, {}, resolved, { QFileInfo(packagePath).completeBaseName() }));
        }
        return fail(klError(KLErrorCode::FileOpenFailed, QStringLiteral("KLOC_KINLOOM_FICHIER_OPEN_FAIL"),
            QStringLiteral("no lock for ") + workingPath));
    }
    m_workingCopyPath = workingPath;
    m_resolvedDatabasePath = resolved;
    if (create && beside) {
        // What is at the path stays as it is until the new package takes
        // its place: that is built in a folder of its own beside it, on the
        // same volume.
        const QFileInfo chosen(m_fileURL.toLocalFile());
        auto folder = std::make_unique<QTemporaryDir>(chosen.absolutePath() + QStringLiteral("/.")
            + chosen.fileName() + QStringLiteral(".nouveau-XXXXXX"));
        if (!folder->isValid()) {
            releaseWorkingCopy();
            m_fileURL = QUrl();
            return fail(klError(KLErrorCode::FileCreateFailed, {},
                QStringLiteral("no temporary folder beside the package: ") + folder->errorString()));
        }
        m_destination = chosen.absoluteFilePath();
        m_fileURL = QUrl::fromLocalFile(folder->filePath(chosen.fileName()));
        m_beside = std::move(folder);
    } else {
        // Copies that an interrupted save or open left behind.
        KLDatabaseFiler::removeLeftoverCopies(source);
    }
    KLDatabaseFiler::removeLeftoverCopies(workingPath);

    KLResult<std::shared_ptr<KLDatabase>> opened = KLError {};
    if (create) {
        opened = KLDatabaseFiler::CreateNewFamilyFile(m_fileURL.toLocalFile(), workingPath);
    } else if (const auto copied = KLDatabaseFiler::CreatePrevFiler(source, workingPath); !copied) {
        opened = copied.error();
    } else {
        opened = KLDatabaseFiler::OpenDBWithPath(workingPath, source, this);
    }
    if (!opened) {
        releaseWorkingCopy();
        m_fileURL = QUrl();
        return fail(opened.error());
    }
    setConnection(opened.takeValue());
    if (m_beside)
        m_resolvedDatabasePath = KLDatabaseFiler::canonicalPath(databasePath());
    m_damaged = false;
    purgeTemporaryOwnerLinks();
    if (!create) {
        m_integrityCheck = std::make_unique<KLIntegrityCheck>();
        connect(
            m_integrityCheck.get(), &KLIntegrityCheck::finished, this, &MyDocument::integrityCheckFinished);
        m_integrityCheck->start(resolved);
    }
    return true;
}

void MyDocument::releaseWorkingCopy()
{
    m_integrityCheck.reset();
    // The copy leaves its path at once; the system frees a large one on a
    // thread of its own.
    if (!m_workingCopyPath.isEmpty() && !KLBackgroundRemoval::removeSoon(m_workingCopyPath))
        QFile::remove(m_workingCopyPath);
    // A new package that never took its place goes with its folder.
    m_beside.reset();
    m_destination.clear();
    // The lock goes last: until then no other owner may take the copy.
    m_ownerLock.reset();
    m_workingCopyPath.clear();
    m_resolvedDatabasePath.clear();
}

void MyDocument::close()
{
    emit connectionWillClose();
    // A numbering under way ends without writing before the connection goes.
    m_sosaMaker->cancelCalculSosa();
    m_sosaMaker->WaitUntilCalculSosaFinish();
    // Jobs not started are dropped; those running end before the connection goes.
    m_queue->clear();
    m_queue->waitForDone();
    QMutexLocker locker(&m_documentLock);
    if (!m_connection)
        return;
    // The working copy goes only once its connection is closed.
    if (!m_connection->close())
        return;
    m_connection.reset();
    releaseWorkingCopy();
}

std::unique_lock<QRecursiveMutex> MyDocument::lockAfterNumbering()
{
    for (;;) {
        m_sosaMaker->WaitUntilCalculSosaFinish();
        std::unique_lock<QRecursiveMutex> lock(m_documentLock);
        // One started meanwhile is waited for too, again with the lock free.
        if (!m_sosaMaker->isCalculSosaRunning())
            return lock;
    }
}

bool MyDocument::saveFiler()
{
    // A numbering under way is written first (it needs the document lock).
    const auto lock = lockAfterNumbering();
    return copyBackToPackage();
}

bool MyDocument::copyBackToPackage()
{
    QMutexLocker locker(&m_documentLock);
    if (!m_connection || m_workingCopyPath.isEmpty())
        return false;
    // A check still running decides first: a damaged file is never saved
    // over, however soon after the open the save comes.
    if (m_integrityCheck) {
        if (const auto outcome = m_integrityCheck->waitForOutcome()) {
            integrityCheckFinished(outcome->sound, outcome->detail);
            if (!outcome->sound)
                return false; // its alert has just been shown
        }
    }
    if (m_damaged)
        return fail(damagedError());
    // Signed through the document's own connection, which refuses while one
    // of its transactions is open.
    const KLResult<void> saved = KLDatabaseFiler::SaveFiler(packagePath(), m_workingCopyPath, m_connection);
    if (!saved)
        return fail(saved.error());
    // The media folder follows the database only once the database is saved.
    majFolderMedia();
    return true;
}

bool MyDocument::fail(const KLError &error)
{
    m_lastError = error;
    KLFamilyFileAlerts::show(error);
    return false;
}

KLError MyDocument::damagedError() const
{
    return klError(KLErrorCode::FileDamaged, {}, m_resolvedDatabasePath,
        { QFileInfo(packagePath()).completeBaseName() });
}

bool MyDocument::integrityCheckRunning() const
{
    return m_integrityCheck && m_integrityCheck->isRunning();
}

void MyDocument::integrityCheckFinished(bool sound, const QString &detail)
{
    if (!m_connection)
        return;
    if (!sound) {
        qWarning().noquote() << "Damaged family file" << m_resolvedDatabasePath << ":" << detail;
        m_damaged = true;
        fail(damagedError());
    }
    emit integrityChecked(sound);
}

void MyDocument::setConnection(std::shared_ptr<KLDatabase> connection)
{
    m_connection = std::move(connection);
}

QString MyDocument::packagePath() const
{
    return m_fileURL.isLocalFile() ? m_fileURL.toLocalFile() : QString();
}

QString MyDocument::databasePath() const
{
    const QString package = packagePath();
    return package.isEmpty() ? QString() : KLVTL_URL::pathDatabaseFromPathFile(package);
}

QString MyDocument::description() const
{
    return QFileInfo(packagePath()).fileName();
}

qint64 MyDocument::deCujusID() const
{
    if (!m_connection)
        return 0;
    auto rs = m_connection->executeQuery(QStringLiteral("SELECT Num1Sosa FROM Preferences"));
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
}

QVariantMap MyDocument::numSosaForIndiId(qint64 indiID, qint64 deCujusID) const
{
    return m_sosaMaker ? m_sosaMaker->numSosaForIndiId(indiID, deCujusID) : QVariantMap();
}

void MyDocument::purgeTemporaryOwnerLinks()
{
    // Links made for a record still being entered hold a negative owner
    // until the record is validated; a crash can leave them behind, and they
    // would then attach to the next record validated.
    if (!m_connection)
        return;
    // Looked for first: a file without any (nearly every file) is only read,
    // with no transaction to begin and end.
    QStringList withLinks;
    bool ok = true;
    for (const QString &table : { QStringLiteral("LiensMedias"), QStringLiteral("LiensSources") }) {
        if (!ok || !m_connection->tableHasColumn(table, QStringLiteral("XrefProprietaire")))
            continue;
        const std::optional<qint64> found = m_connection->int64ForQuery(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE XrefProprietaire < 0)").arg(table));
        ok = found.has_value();
        if (ok && *found != 0)
            withLinks.append(table);
    }
    if (ok && !withLinks.isEmpty()) {
        KLTransaction tx(m_connection);
        ok = bool(tx);
        for (const QString &table : std::as_const(withLinks)) {
            if (ok)
                ok = m_connection->executeUpdate(
                    QStringLiteral("DELETE FROM %1 WHERE XrefProprietaire < 0").arg(table));
        }
        ok = ok && tx.commit();
    }
    if (!ok)
        qWarning().noquote() << "The links of unsaved records could not be removed:"
                             << m_connection->lastErrorMessage();
}

void MyDocument::postDatabaseHasChanged(const void *sender) const
{
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, fileURL() } });
}

void MyDocument::setNewIndiWinController(std::unique_ptr<KLNewIndiWindow> window)
{
    m_newIndiWinController = std::move(window);
}

void MyDocument::forgetNewIndiWinController()
{
    // Taken out first: closing may bring the window back to the document.
    std::unique_ptr<KLNewIndiWindow> window = std::move(m_newIndiWinController);
    if (!window)
        return;
    window->closeModalFirstLevel();
    window->close();
}
