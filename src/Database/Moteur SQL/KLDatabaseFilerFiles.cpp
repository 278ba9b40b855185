// The family-file package, its working copy, opening, creation and saving.
#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDigest.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLStatementTimeLimit.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLGuiThread.h"
#include "Outils/Plateforme/KLProgressFactory.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

KLError openFailure(const char *messageKey, const QString &detail = {})
{
    return klError(KLErrorCode::FileOpenFailed, QString::fromLatin1(messageKey), detail);
}

QString baseName(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

// Journal files left beside a database by a connection that did not end
// cleanly; a fresh copy must never be paired with them.
void removeSidecarFiles(const QString &databasePath)
{
    for (const char *suffix : { "-journal", "-wal", "-shm" })
        QFile::remove(databasePath + QLatin1String(suffix));
}

void copyModificationTimeToPackage(const QString &databasePath, const QString &packagePath)
{
    const QDateTime modified = QFileInfo(databasePath).lastModified();
    if (modified.isValid())
        KLFileCopy::setModificationTime(packagePath, modified.toMSecsSinceEpoch());
}

} // namespace

QString KLDatabaseFiler::canonicalPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

QString KLDatabaseFiler::FileToPrevDatabase(const QString &databasePath)
{
    const QString folder = _temporaryFolder();
    if (folder.isEmpty() || databasePath.isEmpty())
        return QString();
    return folder + md5HexDeChaine(canonicalPath(databasePath));
}

KLResult<void> KLDatabaseFiler::CPItemAtPath(
    const QString &source, const QString &destination, bool forceCopy, KLFileCopy::Durability durability)
{
    const QFileInfo info(source);
    const qint64 size = info.isFile() ? info.size() : 0;
    if (size == 0 && !forceCopy) {
        qWarning("CpItemAtPath - 1398");
        return klError(KLErrorCode::FileEmptyCopy, {}, source);
    }
    QString error;
    if (!KLFileCopy::copyReplacing(source, destination, &error, durability)) {
        qWarning().noquote() << "FileError" << destination << ":" << error;
        return klError(KLErrorCode::FileCopyFailed, {}, error);
    }
    return {};
}

KLResult<QString> KLDatabaseFiler::CreatePrevFiler(
    const QString &databasePath, const QString &fixedWorkingPath)
{
    // Only a regular file is read: a folder, a device or a pipe (which would
    // block the program for ever) is no family database.
    if (!QFileInfo(databasePath).isFile())
        return openFailure("KLOC_KINLOOM_FICHIER_OPEN_FAIL", QStringLiteral("not a regular file"));
    const QString workingPath
        = fixedWorkingPath.isEmpty() ? FileToPrevDatabase(databasePath) : fixedWorkingPath;
    if (workingPath.isEmpty())
        return openFailure("KLOC_KINLOOM_FICHIER_OPEN_FAIL", QStringLiteral("no private temporary folder"));
    removeSidecarFiles(workingPath);
    // The working copy is made afresh at every open and never read again
    // after a crash, so it is not flushed to disk; the rename still puts only
    // a complete copy in its place.
    if (auto copied = CPItemAtPath(databasePath, workingPath, true, KLFileCopy::Durability::Disposable);
        !copied)
        return copied.error();
    return workingPath;
}

bool KLDatabaseFiler::CreateFiler(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return false;
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

namespace
{

// Statements on a file that has not passed its checks yet are bounded: a
// file from elsewhere may hold views or queries that never end.
constexpr qint64 uncheckedStatementMilliseconds = 10000;

} // namespace

KLResult<qint64> KLDatabaseFiler::checkFamilyDatabase(
    const Database &db, const QString &path, const std::function<bool()> &stop)
{
    return _checkFamilyDatabase(db, path, stop);
}

KLResult<qint64> KLDatabaseFiler::_checkFamilyDatabase(
    const Database &db, const QString &workingPath, const std::function<bool()> &stop)
{
    if (QFileInfo(workingPath).size() == 0)
        return openFailure("KLLOC_DATABASE_FICHIER_VIDE");
    KLStatementTimeLimit limit(
        db, uncheckedStatementMilliseconds, KLStatementTimeLimit::Interruption::Logged, stop);
    // The program reads its tables as tables: one that is a view (or any
    // other kind of object) in this file is not the program's.
    QStringList notTables;
    const QStringList programTables = referenceTableNames();
    if (auto catalogue
        = db->executeQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type IS NOT 'table'"))) {
        while (catalogue->next()) {
            const QString name = catalogue->stringForColumnIndex(0);
            if (programTables.contains(name, Qt::CaseInsensitive))
                notTables.append(name);
        }
    }
    if (db->hadError() || limit.expired())
        return openFailure("KLLOC_DATABASE_FICHIER_ILLISIBLE", db->lastErrorMessage());
    if (!notTables.isEmpty())
        return openFailure("KLLOC_DATABASE_FICHIER_ILLISIBLE",
            QStringLiteral("not tables: ") + notTables.join(QLatin1String(", ")));
    auto settings = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM Preferences"));
    const bool hasSettings = settings && settings->next() && settings->longLongIntForColumnIndex(0) >= 1;
    settings.reset();
    if (!hasSettings)
        return openFailure(limit.expired() || limit.stopped() ? "KLLOC_DATABASE_FICHIER_ILLISIBLE"
                                                              : "KLLOC_DATABASE_FICHIER_PAS_FAMILLE");
    // A settings row without a version that reads as a number is another
    // program's: it is refused, never taken for the oldest family file.
    const std::optional<qint64> version = readDatabaseVersion(db);
    if (limit.expired() || limit.stopped())
        return openFailure("KLLOC_DATABASE_FICHIER_ILLISIBLE");
    if (!version)
        return openFailure("KLLOC_DATABASE_FICHIER_PAS_FAMILLE", QStringLiteral("no version"));
    if (*version < 0)
        return openFailure("KLLOC_DATABASE_FICHIER_ILLISIBLE", QStringLiteral("version %1").arg(*version));
    return *version;
}

KLResult<KLDatabaseFiler::Database> KLDatabaseFiler::OpenDBWithPath(
    const QString &workingPath, const QString &sourcePath, MyDocument *document)
{
    if (workingPath.isEmpty() || !QFileInfo(workingPath).isFile())
        return openFailure("KLOC_KINLOOM_FICHIER_OPEN_FAIL", QStringLiteral("no working copy"));
    Database db = KLDatabase::databaseWithPath(workingPath);
    if (!db->open())
        return openFailure("KLOC_KINLOOM_FICHIER_OPEN_FAIL", db->lastErrorMessage());
    PrefsWorkingCopy(db);
    const KLResult<qint64> checked = _checkFamilyDatabase(db, workingPath);
    if (!checked) {
        db->close();
        return checked.error();
    }
    const qint64 version = checked.value();

    // Versions from this program's up to the maximum open unchanged; above it
    // the file needs a newer program.
    if (version > maximumDatabaseVersion) {
        const QString detail
            = QStringLiteral("version %1, signed by \"%2\"").arg(version).arg(GetVersion(db));
        db->close();
        return klError(KLErrorCode::FileNewerVersion, {}, detail, { baseName(sourcePath) });
    }
    if (CheckVersion(db) > 0
        && !_upgradeDatabase(db, static_cast<int>(version), workingPath, sourcePath, document)) {
        db->close();
        // The alert names the file and the version it could not be brought
        // up from.
        return klError(KLErrorCode::FileOpenFailed, QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ_ECHEC"),
            QStringLiteral("upgrade from %1 failed").arg(version),
            { baseName(sourcePath), QString::number(version) });
    }
    return db;
}

bool KLDatabaseFiler::_upgradeDatabase(const Database &db, int oldVersion, const QString &workingPath,
    const QString &sourcePath, MyDocument *document)
{
    // The waiting overlay belongs to the GUI thread; elsewhere the upgrade
    // reports to nobody.
    std::unique_ptr<KLProgressMonitor> overlay;
    if (KLGuiThread::isCurrent())
        overlay = KLProgressFactory::makeWaitingProgress(300, 150);
    if (!overlay)
        overlay = std::make_unique<KLSilentProgress>();
    overlay->begin(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_MAJ")));
    // The upgrade rewrites the whole file in one transaction: while it runs
    // the page cache may hold all of it (up to 1 GiB), so that pages written
    // early are not written out and read back by the steps that follow.
    const qint64 kibibytes = qMin(QFileInfo(workingPath).size() / 1024 * 5 / 4, qint64(1) << 20);
    const bool largerCache = kibibytes > pageCacheKibibytes;
    if (largerCache)
        db->executeUpdate(QStringLiteral("PRAGMA cache_size = %1").arg(-kibibytes));
    const bool upgraded = _upgradeUnderOverlay(db, oldVersion, workingPath, sourcePath, document, *overlay);
    if (largerCache)
        db->executeUpdate(QStringLiteral("PRAGMA cache_size = %1").arg(-pageCacheKibibytes));
    overlay->end();
    return upgraded;
}

bool KLDatabaseFiler::_upgradeUnderOverlay(const Database &db, int oldVersion, const QString &workingPath,
    const QString &sourcePath, MyDocument *document, KLProgressMonitor &overlay)
{
    // The original is kept beside it before anything of the upgrade is
    // written; a failed upgrade leaves both as they were.
    const bool intoPackage = canonicalPath(workingPath) != canonicalPath(sourcePath);
    if (intoPackage && backupBeforeUpgrade(sourcePath, oldVersion).isEmpty())
        return false;
    if (const auto difference = CompareDataBaseSchema(db)) {
        if (!ReportDataBaseSchema(db, *difference, document, &overlay))
            return false;
    } else {
        KLTransaction tx(db);
        if (!tx || !_runUpgradeSteps(db, oldVersion, document, &overlay) || !tx.commit())
            return false;
    }

    // Nothing reaches the package unless the upgraded file is signed and
    // carries its new version.
    if (!SignDatabaseWithBase(db) || !_enregistreEtatMoulinette(db, GetDatabaseVersion(nullptr)))
        return false;
    // The package gets the upgraded database at once.
    if (intoPackage) {
        if (auto copied = CPItemAtPath(workingPath, sourcePath, false); !copied)
            return false;
    }
    return true;
}

QString KLDatabaseFiler::backupBeforeUpgrade(const QString &databasePath, int version)
{
    const QString backupPath = databasePath + QStringLiteral(".v%1.backup").arg(version);
    if (QFileInfo(backupPath).isFile())
        return backupPath;
    QString error;
    if (!KLFileCopy::copyReplacing(databasePath, backupPath, &error)) {
        qWarning().noquote() << "No backup of" << databasePath << ":" << error;
        return QString();
    }
    return backupPath;
}

KLResult<KLDatabaseFiler::Database> KLDatabaseFiler::CreateNewFamilyFile(
    const QString &packagePath, const QString &fixedWorkingPath)
{
    const QString databasePath = KLVTL_URL::createPackageAtPath(packagePath);
    if (!QFileInfo(packagePath).isDir())
        return klError(KLErrorCode::FileCreateFailed, {}, QStringLiteral("no package folder"));
    const QString workingPath
        = fixedWorkingPath.isEmpty() ? FileToPrevDatabase(databasePath) : fixedWorkingPath;
    if (workingPath.isEmpty())
        return klError(KLErrorCode::FileCreateFailed, {}, QStringLiteral("no private temporary folder"));
    QFile::remove(workingPath);
    removeSidecarFiles(workingPath);
    Database db = CreateDBWithPath(workingPath);
    if (!db) {
        QFile::remove(workingPath);
        return klError(KLErrorCode::FileCreateFailed, {}, QStringLiteral("the schema scripts failed"));
    }
    PrefsWorkingCopy(db);
    KLResult<void> written = SignDatabaseWithBase(db)
        ? CPItemAtPath(workingPath, databasePath, false)
        : KLResult<void>(klError(KLErrorCode::FileCopyFailed, {}, QStringLiteral("cannot sign")));
    if (!written) {
        db->close();
        QFile::remove(workingPath);
        return written.error();
    }
    copyModificationTimeToPackage(databasePath, packagePath);
    return db;
}

namespace
{

KLError notSigned(const QString &reason)
{
    return klError(KLErrorCode::FileCopyFailed, {}, reason);
}

// True when no transaction, not even the implicit one of a statement still
// reading, is open on the connection.
bool noTransactionOpen(KLDatabase &db)
{
    return !db.inTransaction() && sqlite3_txn_state(db.sqliteHandle(), nullptr) == SQLITE_TXN_NONE;
}

// The connection's lock, held from the signature to the end of the copy so
// that no other thread writes between them.
std::unique_lock<QRecursiveMutex> lockForSaving(const KLDatabaseFiler::Database &connection)
{
    return connection ? connection->lockConnection() : std::unique_lock<QRecursiveMutex>();
}

} // namespace

// Signs the working copy before it is copied. One that cannot be signed is
// being written (a transaction is open on it) and its file may hold half of
// that work, so it is not copied. An empty copy is left to the copy, which
// refuses it with its own message.
KLResult<void> KLDatabaseFiler::signBeforeSaving(const QString &workingPath, const Database &connection)
{
    if (QFileInfo(workingPath).size() == 0)
        return {};
    if (!connection) {
        if (SignDatabaseWithPath(workingPath))
            return {};
        return notSigned(QStringLiteral("the working copy cannot be signed"));
    }
    if (!connection->isOpen() || canonicalPath(connection->databasePath()) != canonicalPath(workingPath))
        return notSigned(QStringLiteral("the connection is not on the working copy"));
    if (!noTransactionOpen(*connection))
        return notSigned(QStringLiteral("a transaction is open on the working copy"));
    // The signature is written in a transaction of its own, ended before the
    // copy reads the file.
    if (!SignDatabaseWithBase(connection) || !noTransactionOpen(*connection))
        return notSigned(QStringLiteral("the working copy cannot be signed"));
    return {};
}

KLResult<void> KLDatabaseFiler::SaveFiler(
    const QString &packagePath, const QString &fixedWorkingPath, const Database &connection)
{
    const QString databasePath = KLVTL_URL::pathDatabaseFromPathFile(packagePath);
    const QString workingPath
        = fixedWorkingPath.isEmpty() ? FileToPrevDatabase(databasePath) : fixedWorkingPath;
    if (workingPath.isEmpty())
        return klError(KLErrorCode::FileCopyFailed, {}, QStringLiteral("no working copy"));
    const auto lock = lockForSaving(connection);
    if (auto signedCopy = signBeforeSaving(workingPath, connection); !signedCopy)
        return signedCopy;
    if (auto copied = CPItemAtPath(workingPath, databasePath, false); !copied)
        return copied;
    copyModificationTimeToPackage(databasePath, packagePath);
    return {};
}

KLResult<void> KLDatabaseFiler::SaveFilerToPath(const QString &databasePath, const QString &destinationPath,
    const QString &fixedWorkingPath, const QStringList &openDatabasePaths, const Database &connection)
{
    const QString destination = canonicalPath(destinationPath);
    const QString current = canonicalPath(databasePath);
    for (const QString &openDatabasePath : openDatabasePaths) {
        const QString open = canonicalPath(openDatabasePath);
        if (open == destination && open != current)
            return klError(KLErrorCode::FileReplacesOpenDatabase, {}, destination);
    }
    const QString workingPath
        = fixedWorkingPath.isEmpty() ? FileToPrevDatabase(databasePath) : fixedWorkingPath;
    if (workingPath.isEmpty())
        return klError(KLErrorCode::FileCopyFailed, {}, QStringLiteral("no working copy"));
    const auto lock = lockForSaving(connection);
    if (auto signedCopy = signBeforeSaving(workingPath, connection); !signedCopy)
        return signedCopy;
    return CPItemAtPath(workingPath, destinationPath, false);
}

bool KLDatabaseFiler::CloseFiler(const Database &db)
{
    if (!db)
        return true;
    if (db->isOpen())
        SignDatabaseWithBase(db);
    return db->close();
}

int KLDatabaseFiler::removeLeftoverCopies(const QString &path)
{
    // The copy writes "." + the file name + "." + six letters or digits
    // beside its target; nothing else in the folder is touched.
    const QFileInfo info(path);
    const QByteArray prefix = '.' + QFile::encodeName(info.fileName()) + '.';
    const auto isLeftover = [&prefix](const char *name) {
        if (std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0)
            return false;
        const char *rest = name + prefix.size();
        for (int i = 0; i < 6; ++i) {
            const char c = rest[i];
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return false;
        }
        return rest[6] == '\0';
    };
    // Read by name alone: only the names that match are looked at closer.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    std::unique_ptr<DIR, int (*)(DIR *)> entries(::opendir(folder.constData()), ::closedir);
    if (!entries)
        return 0;
    QList<QByteArray> leftovers;
    while (const struct dirent *entry = ::readdir(entries.get())) {
        if (!isLeftover(entry->d_name))
            continue;
        // A closed copy on its way out is left to its remover.
        const QByteArray candidate = folder + '/' + entry->d_name;
        if (!KLBackgroundRemoval::isPending(candidate))
            leftovers.append(candidate);
    }
    int removed = 0;
    for (const QByteArray &candidate : std::as_const(leftovers)) {
        struct stat status;
        if (::lstat(candidate.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && ::unlink(candidate.constData()) == 0)
            ++removed;
    }
    return removed;
}

bool KLDatabaseFiler::DBfileSize(const QString &path)
{
    return static_cast<double>(QFileInfo(FileToPrevDatabase(path)).size())
        > static_cast<double>(QFileInfo(path).size());
}
