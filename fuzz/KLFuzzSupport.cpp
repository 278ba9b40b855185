/*
 * Gives fuzzing bodies their scratch files, family databases and bounded SQL runs. One family file
 * is created per process and held in memory; each new database is a page copy of it made through
 * SQLite's backup interface, which also serves to write a database out to a file. Failures come
 * back as an empty path, null or false, for the caller to test.
 */
#include "KLFuzzSupport.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

namespace KLFuzzSupport
{

QString scratchFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kinloom-fuzz-XXXXXX"));
    return folder.path();
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QString freshScratchFolder(const QString &name)
{
    QDir folder(scratchFolder() + QLatin1Char('/') + name);
    folder.removeRecursively();
    if (!QDir().mkpath(folder.path()))
        return {};
    return folder.path();
}

namespace
{

// Copies the whole of one database over another.
bool copyDatabase(sqlite3 *from, sqlite3 *to)
{
    // The destination comes first in this call, the source after it.
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return false;
    // -1 copies all pages in a single step. Finish must run even after a failed step, since it
    // releases the backup, so it stands before the test of copied.
    const bool copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    return sqlite3_backup_finish(backup) == SQLITE_OK && copied;
}

// The new family file of the process, kept in memory: made on first use and
// left to the end of the process (a connection closed by the exit handlers
// would outlive the application it reports to).
KLDatabase *originalFamilyDatabase()
{
    // The initializer runs once, and its failure is kept too: after a null, later calls return
    // null without trying again.
    static std::shared_ptr<KLDatabase> *original = []() -> std::shared_ptr<KLDatabase> * {
        const QString folder = freshScratchFolder(QStringLiteral("Original"));
        if (folder.isEmpty())
            return nullptr;
        auto created = KLDatabaseFiler::CreateNewFamilyFile(
            folder + QStringLiteral("/Original.kmw"), folder + QStringLiteral("/Original-working.kinloom"));
        if (!created)
            return nullptr;
        const std::shared_ptr<KLDatabase> made = created.takeValue();
        auto *memory = new std::shared_ptr<KLDatabase>(KLDatabase::databaseWithPath(QStringLiteral(":memory:")));
        const bool copied = (*memory)->open() && copyDatabase(made->sqliteHandle(), (*memory)->sqliteHandle());
        made->close();
        return copied ? memory : nullptr;
    }();
    return original ? original->get() : nullptr;
}

} // namespace

std::shared_ptr<KLDatabase> newFamilyDatabase()
{
    KLDatabase *original = originalFamilyDatabase();
    if (!original)
        return nullptr;
    std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    if (!db->open())
        return nullptr;
    KLDatabaseFiler::PrefsWorkingCopy(db);
    if (!copyDatabase(original->sqliteHandle(), db->sqliteHandle())) {
        db->close();
        return nullptr;
    }
    return db;
}

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need to be asked for by type when no event loop runs. They come second so
    // that objects released by the handlers above go as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void runBoundedSql(const std::shared_ptr<KLDatabase> &db, const QByteArray &sql)
{
    sqlite3 *handle = db->sqliteHandle();
    // Both limits remain on the connection after the return, unlike the progress handler.
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, 1 << 20);
    // The handler is called about every 1000 virtual machine instructions and interrupts once the
    // budget falls below zero, at the 2001st call: roughly two million instructions for the whole
    // text, not for each statement.
    int budget = 2000;
    sqlite3_progress_handler(
        handle, 1000, [](void *left) { return --*static_cast<int *>(left) < 0 ? 1 : 0; }, &budget);
    // SQLite reads up to the first zero byte, so one inside the input ends the text there.
    const QByteArray text = sql + '\0';
    (void)sqlite3_exec(handle, text.constData(), nullptr, nullptr, nullptr);
    // The handler points at the local budget and must be gone before this function returns.
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
}

bool writeDatabaseFile(const std::shared_ptr<KLDatabase> &db, const QString &path)
{
    QFile::remove(path);
    std::shared_ptr<KLDatabase> file = KLDatabase::databaseWithPath(path);
    if (!file->open())
        return false;
    const bool copied = copyDatabase(db->sqliteHandle(), file->sqliteHandle());
    // Closing comes first so that the file is closed even when the copy failed.
    return file->close() && copied;
}

bool openNewFamilyFile(MyDocument &document, const QString &packagePath)
{
    std::shared_ptr<KLDatabase> db = newFamilyDatabase();
    // Creating Media also creates the package folder around it. Without a database nothing is
    // created and the document is left untouched.
    if (!db || !QDir().mkpath(packagePath + QStringLiteral("/Media")))
        return false;
    document.setFileURL(QUrl::fromLocalFile(packagePath));
    document.setConnection(std::move(db));
    return true;
}

} // namespace KLFuzzSupport
