// A family file on an external disk, as a synchronisation with that disk
// reads it. The disk is a folder of the scratch folder that a volume table
// lists as a removable disk; its "KinloomSync" folder holds the package
// "Famille.kmw", whose database is the input's (the SQLite bytes, or SQL
// text run on a new family file made by the program, as for `famille`) and
// whose media folder holds what the first line of the input names. The
// service then does with the disk what the program does: the window
// describes the local file and the disk's copy and compares them, the
// offers on open, close and mount look at the disk, and the disk's copy is
// received into the local package (the pass started as the window's launch
// starts it, or by the offer on mount into the folder chosen), its thread
// awaited with a bound.
//
// Byte 0 of the input holds the flags below. The rest up to the first
// newline lists entries, separated by "|", made after the database:
//   "path:size"    a regular file of that many bytes (at most 64 KiB)
//   "path"         a regular file of a few bytes
//   "path/"        a folder
//   "path@target"  a symbolic link to the target, a path from the folder of
//                  the case (it holds "Disk" and "Local"), or from "Outside",
//                  the folder of what lies elsewhere (a family file and a
//                  picture)
//   "path!"        a named pipe
// A path lies under the disk package's "Media" folder, or, with a leading
// "/", under the disk's root; an entry already there is replaced. What
// follows the newline is the database.
//
// Whatever the disk holds, what lies outside the disk and the local folder
// never changes, no file of the disk changes, the local folder changes only
// when the pass ends done, and the database it then holds opens as a
// family file: the body aborts otherwise.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroDescription.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/KLSynchronisationFenetre.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{

// The flags of byte 0.
enum Flag : uint8_t {
    // The local family file exists (made by the program); else the disk's
    // copy is received into a new package.
    kLocal = 0x01,
    // The local package holds a copy, alike (bytes and times), of each
    // media file of the first line that names a folder and a file.
    kMirror = 0x02,
    // A past synchronisation of the local file with the disk is recorded.
    kRecord = 0x04,
    // Bits 3 and 4: the disk database's time against the local one's.
    kTimeShift = 3,
    // The copy is received from the offer on mount, into the local folder
    // (an existing file there replaced); else by synchroniseFile, as the
    // window's launch starts a pass.
    kMount = 0x20,
};

constexpr qint64 kT0 = 1'700'000'000; // seconds since 1970
constexpr qint64 kTimeOffsets[] = { 0, 3, 60, -60 };
constexpr int kMaxEntries = 32;
constexpr int kMaxComponents = 6;
constexpr int kMaxName = 64;
constexpr qint64 kMaxFileSize = 64 * 1024;
constexpr qint64 kMaxTotalSize = 256 * 1024;
// How long the pass may take before the body gives up on it: well above the
// bounds of the database checks it makes.
constexpr int kPassMilliseconds = 8000;
constexpr qint64 kCheckMilliseconds = 500;

const QString kPackage = QStringLiteral("Famille.kmw");

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "disque: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The bytes of the database of a family file, written at once without the
// journal and flushes of a database file (the scratch folder is no user's).
QByteArray databaseBytes(const std::shared_ptr<KLDatabase> &db)
{
    sqlite3_int64 size = 0;
    unsigned char *bytes = sqlite3_serialize(db->sqliteHandle(), "main", &size, 0);
    if (!bytes)
        return {};
    QByteArray copy(reinterpret_cast<const char *>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return copy;
}

// A new family file as a save leaves it: signed. Made once per process.
const QByteArray &localDatabase()
{
    static const QByteArray bytes = [] {
        const std::shared_ptr<KLDatabase> db = KLFuzzSupport::newFamilyDatabase();
        if (!db)
            return QByteArray();
        QByteArray made = KLDatabaseFiler::SignDatabaseWithBase(db) ? databaseBytes(db) : QByteArray();
        db->close();
        return made;
    }();
    return bytes;
}

// The disk's database from SQL text run on a new family file (no attached
// database, values and run time bounded), signed as a save leaves it.
QByteArray databaseFromSql(const QByteArray &sql)
{
    const std::shared_ptr<KLDatabase> db = KLFuzzSupport::newFamilyDatabase();
    if (!db)
        return {};
    KLFuzzSupport::runBoundedSql(db, sql);
    const QByteArray bytes = KLDatabaseFiler::SignDatabaseWithBase(db) ? databaseBytes(db) : QByteArray();
    db->close();
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes, qint64 seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return KLFileCopy::setModificationTime(path, seconds * 1000);
}

// True when no component of the path below the folder is a link and each
// is a folder (the folder itself included).
bool isRealFolderBelow(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(folder);
    const QString clean = QDir::cleanPath(path);
    if (clean != base && !clean.startsWith(base + QLatin1Char('/')))
        return false;
    QString current = base;
    for (const QString &part : clean.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        struct stat st;
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

// One entry of the first line.
struct Entry {
    enum Kind { File, Folder, Link, Pipe } kind = File;
    bool fromRoot = false;
    QStringList components;
    qint64 size = 8;
    QString target; // for a link: the path from the case's folder or from "Outside"
};

bool isComponent(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && name.size() <= kMaxName && !name.contains(QChar(0));
}

std::optional<Entry> parseEntry(QString text)
{
    Entry entry;
    if (text.startsWith(QLatin1Char('/'))) {
        entry.fromRoot = true;
        text.remove(0, 1);
    }
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        entry.kind = Entry::Link;
        QStringList target;
        for (const QString &part : text.mid(at + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (part == QLatin1String(".."))
                return std::nullopt;
            if (part != QLatin1String("."))
                target.append(part);
        }
        if (target.size() > kMaxComponents + 3)
            return std::nullopt;
        entry.target = target.join(QLatin1Char('/'));
        text.truncate(at);
    } else if (text.endsWith(QLatin1Char('!'))) {
        entry.kind = Entry::Pipe;
        text.chop(1);
    } else if (text.endsWith(QLatin1Char('/'))) {
        entry.kind = Entry::Folder;
        text.chop(1);
    } else {
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const qint64 size = colon >= 0 && text.size() - colon <= 7 ? text.mid(colon + 1).toLongLong(&ok) : 0;
        if (ok && size >= 0) {
            entry.size = qMin(size, kMaxFileSize);
            text.truncate(colon);
        }
    }
    entry.components = text.split(QLatin1Char('/'));
    if (entry.components.size() > kMaxComponents)
        return std::nullopt;
    for (const QString &part : std::as_const(entry.components)) {
        if (!isComponent(part))
            return std::nullopt;
    }
    return entry;
}

// The bytes of a file entry: its path, repeated to its size.
QByteArray contentOf(const Entry &entry)
{
    const QByteArray unit = entry.components.join(QLatin1Char('/')).toUtf8();
    QByteArray bytes;
    bytes.reserve(entry.size);
    while (bytes.size() < entry.size)
        bytes += unit;
    bytes.truncate(entry.size);
    return bytes;
}

// The folder of what lies elsewhere: a family file and a picture that links
// may name. Made once; nothing may change it.
QString outsideFolder()
{
    static const QString folder = [] {
        const QString made = KLFuzzSupport::freshScratchFolder(QStringLiteral("DisqueOutside"));
        if (made.isEmpty() || localDatabase().isEmpty()
            || !QDir().mkpath(made + QStringLiteral("/Famille.kmw/Media/#1"))
            || !writeFile(made + QStringLiteral("/Famille.kmw/Famille.kinloom"), localDatabase(), kT0)
            || !writeFile(made + QStringLiteral("/Famille.kmw/Media/#1/photo.jpg"), "a photo elsewhere", kT0))
            return QString();
        return made;
    }();
    return folder;
}

// The path a link's target names: under the folder of what lies elsewhere
// for "Outside", else under the case's folder.
QString linkTarget(const QString &caseFolder, const QString &target)
{
    const QString first = target.section(QLatin1Char('/'), 0, 0);
    if (first == QLatin1String("Outside"))
        return QDir::cleanPath(outsideFolder() + QLatin1Char('/') + target.section(QLatin1Char('/'), 1));
    return QDir::cleanPath(caseFolder + QLatin1Char('/') + target);
}

// Makes the entry under the base folder (never through a link: the folders
// on its way are made or must be folders); false when it was not made.
bool makeEntry(const QString &caseFolder, const QString &base, const Entry &entry)
{
    if (!isRealFolderBelow(caseFolder, base))
        return false;
    QString path = base;
    for (qsizetype i = 0; i + 1 < entry.components.size(); ++i) {
        path += QLatin1Char('/') + entry.components.at(i);
        struct stat st;
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &st) != 0) {
            if (!QDir().mkdir(path))
                return false;
        } else if (!S_ISDIR(st.st_mode)) {
            return false;
        }
    }
    path += QLatin1Char('/') + entry.components.last();
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    switch (entry.kind) {
    case Entry::File:
        return writeFile(path, contentOf(entry), kT0);
    case Entry::Folder:
        return QDir().mkdir(path);
    case Entry::Link:
        return QFile::link(linkTarget(caseFolder, entry.target), path);
    case Entry::Pipe:
        return ::mkfifo(native.constData(), 0600) == 0;
    }
    return false;
}

// What a change to the files under the folder would change: for every
// entry (links looked at themselves, never followed), its kind and mode, and
// for all but folders its size, inode and modification time, a link's
// target and a small file's bytes. Folders are left out when asked.
QStringList stateOf(const QString &folder, bool withFolders)
{
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && !withFolders)
            continue;
        QString line = QDir(folder).relativeFilePath(path) + QStringLiteral(" %1").arg(st.st_mode, 0, 8);
        if (S_ISDIR(st.st_mode)) {
            // A folder's own times follow the files made and removed in it.
            state.append(line);
            continue;
        }
        line += QStringLiteral(" %1 %2 %3.%4")
                    .arg(qint64(st.st_size))
                    .arg(quint64(st.st_ino))
                    .arg(qint64(st.st_mtim.tv_sec))
                    .arg(qint64(st.st_mtim.tv_nsec));
        if (S_ISLNK(st.st_mode)) {
            line += QLatin1Char(' ') + QFile::symLinkTarget(path);
        } else if (S_ISREG(st.st_mode) && st.st_size <= kMaxFileSize) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                line += QStringLiteral(" %1").arg(qHash(file.readAll()));
        }
        state.append(line);
    }
    state.sort();
    return state;
}

// What lies elsewhere, as it was made.
const QStringList &outsideState()
{
    static const QStringList state = stateOf(outsideFolder(), true);
    return state;
}

// The answers of the user: "No" to every question, or "Yes" to all.
class Answers final : public KLAlertService
{
public:
    Answers()
        : m_previous(KLAlertService::setCurrent(this))
    {
    }
    ~Answers() override { KLAlertService::setCurrent(m_previous); }
    void openAlert(const KLAlertRequest &, KLAlertCompletion completion) override
    {
        if (completion)
            completion(yes ? KLAlertButton::Default : KLAlertButton::Alternate);
    }
    bool yes = false;

private:
    KLAlertService *m_previous;
};

// The folder panel: the folder given, once; a cancel afterwards.
class Chooser final : public KLFileChooser
{
public:
    Chooser()
        : m_previous(KLFileChooser::setCurrent(this))
    {
    }
    ~Chooser() override { KLFileChooser::setCurrent(m_previous); }
    QStringList choose(const KLFileChooserRequest &) override
    {
        QStringList chosen;
        if (!folder.isEmpty())
            chosen.append(folder);
        folder.clear();
        return chosen;
    }
    QString folder;

private:
    KLFileChooser *m_previous;
};

// The ends of the passes: how many, and the local files of those done.
struct Ends : QObject {
    int count = 0;
    QStringList done;
    explicit Ends(QObject *service)
    {
        KLNotificationCenter::defaultCenter().addObserver(
            this, KLSynchroFinished, service, [this](const KLNotification &n) {
                ++count;
                if (n.userInfo.value(QStringLiteral("cause")).toInt() == KLSynchronisationService::kCauseOk)
                    done.append(n.userInfo.value(QStringLiteral("localPath")).toString());
            });
    }
    ~Ends() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
};

// Turns the event loop until the service is idle again, within the bound.
bool awaitIdle(KLSynchronisation &service)
{
    QDeadlineTimer deadline(kPassMilliseconds);
    QTimer tick;
    tick.start(10);
    while (service.etatSynchro() != KLSynchronisation::kEtatLibre || service.isDiskCopyRunning()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The window of the local file: its description and lists, each disk
// selected (its description asked and compared), its texts read.
void showWindow(KLSynchronisation &service, KLUserDefaults &defaults, const QString &local)
{
    KLSynchronisationFenetre fenetre(service, defaults, local);
    fenetre.setUp();
    for (int row = 0; row < fenetre.lignes().size(); ++row) {
        if (!fenetre.isSelectable(row))
            continue;
        fenetre.select(row);
        (void)fenetre.descriptionDistant();
        (void)fenetre.titreSynchroniser();
    }
    for (int row = 0; row < fenetre.lignes().size(); ++row)
        (void)fenetre.texteLigne(row);
    (void)fenetre.descriptionLocal();
    fenetre.stop();
}

} // namespace

int klFuzzDisque(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray rest = KLFuzzSupport::bytes(data + 1, size - 1);
    const qsizetype newline = rest.indexOf('\n');
    const QByteArray line = newline < 0 ? QByteArray() : rest.left(newline);
    const QByteArray database = newline < 0 ? rest : rest.mid(newline + 1);

    const QString folder = KLFuzzSupport::freshScratchFolder(QStringLiteral("Disque"));
    const QByteArray localBytes = localDatabase();
    if (folder.isEmpty() || localBytes.isEmpty() || outsideFolder().isEmpty() || outsideState().isEmpty())
        return 0;
    const QString diskRoot = folder + QStringLiteral("/Disk");
    const QString onDisk = diskRoot + QStringLiteral("/KinloomSync/") + kPackage;
    const QString localFolder = folder + QStringLiteral("/Local");
    const QString local = localFolder + QLatin1Char('/') + kPackage;
    const QString outside = outsideFolder();

    // The disk's package.
    const QByteArray diskBytes
        = database.startsWith(QByteArrayLiteral("SQLite format 3")) ? database : databaseFromSql(database);
    const qint64 diskTime = kT0 + kTimeOffsets[(flags >> kTimeShift) & 3];
    if (diskBytes.isEmpty() || !QDir().mkpath(onDisk + QStringLiteral("/Media"))
        || !writeFile(KLVTL_URL::pathDatabaseFromPathFile(onDisk), diskBytes, diskTime))
        return 0;
    if (!QDir().mkpath(localFolder))
        return 0;
    if (flags & kLocal) {
        if (!QDir().mkpath(local + QStringLiteral("/Media"))
            || !writeFile(KLVTL_URL::pathDatabaseFromPathFile(local), localBytes, kT0))
            return 0;
    }

    // The entries of the first line.
    qint64 total = 0;
    int made = 0;
    for (const QByteArray &text : line.split('|')) {
        if (made >= kMaxEntries)
            break;
        const std::optional<Entry> entry = parseEntry(QString::fromUtf8(text));
        if (!entry || (entry->kind == Entry::File && total + entry->size > kMaxTotalSize))
            continue;
        ++made;
        const QString base = entry->fromRoot ? diskRoot : onDisk + QStringLiteral("/Media");
        if (!makeEntry(folder, base, *entry))
            continue;
        if (entry->kind == Entry::File)
            total += entry->size;
        // The local package's copy of a media file, alike.
        if ((flags & kMirror) && (flags & kLocal) && entry->kind == Entry::File && !entry->fromRoot
            && entry->components.size() == 2)
            (void)makeEntry(folder, local + QStringLiteral("/Media"), *entry);
    }

    {
        KLUserDefaults defaults(folder + QStringLiteral("/defaults.ini"));
        defaults.removeAllStoredValues();
        KLSynchroVolumes::Volume disk;
        disk.rootPath = diskRoot;
        disk.name = QStringLiteral("Disk");
        disk.internal = false;
        KLSynchronisation::Options options;
        options.volumes = [disk] { return QList<KLSynchroVolumes::Volume> { disk }; };
        options.mountTable.clear();
        Answers answers;
        Chooser chooser;
        KLSynchronisation service(defaults, options);
        service.setDelaiVerification(kCheckMilliseconds);
        service.setFreeSpaceSource([](const QString &) { return quint64(1) << 40; });
        Ends ends(&service);
        if (flags & kRecord)
            KLSynchroRecords::recordSynchronisation(
                defaults, local, diskRoot, onDisk, double(kT0), QStringLiteral("2023-11-14 23:13:20"));

        const QStringList diskBefore = stateOf(diskRoot, false);
        const QStringList localBefore = stateOf(localFolder, true);

        // What the window and the offers on open and close read of the disk
        // (every question answered "No").
        if (flags & kLocal) {
            showWindow(service, defaults, local);
            (void)service.synchroniseOuverture(local);
            service.synchroniseFermeture(local);
        }
        // The reception of the disk's copy.
        if (flags & kMount) {
            answers.yes = true;
            chooser.folder = localFolder;
            service.synchroniseDemarrage();
        } else {
            service.synchroniseDemarrage();
            service.synchroniseFile(local, diskRoot, false);
        }
        if (!awaitIdle(service))
            fail("the pass with the disk did not end");
        KLFuzzSupport::deliverPostedEvents();
        if (stateOf(outside, true) != outsideState())
            fail("a file outside the disk and the local folder changed");
        if (stateOf(diskRoot, false) != diskBefore)
            fail("a file on the disk changed while its copy was received");
        if (ends.done.isEmpty() && stateOf(localFolder, true) != localBefore)
            fail("the local folder changed, yet no pass ended done");
        for (const QString &received : std::as_const(ends.done)) {
            if (received.isEmpty())
                continue;
            if (!KLSynchroDescription::checkFamilyDatabase(KLVTL_URL::pathDatabaseFromPathFile(received)))
                fail("the database received from the disk does not open as a family file");
            (void)KLSynchroDescription::guidForFile(received, defaults);
        }
    }
    KLFuzzSupport::deliverPostedEvents();
    return 0;
}
