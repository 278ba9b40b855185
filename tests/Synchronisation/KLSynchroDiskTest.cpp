// Passes with external disks: folders of the test stand for the volumes
// (a mount table of the test), alerts and the folder panel are scripted.
#include "Synchronisation/KLSynchronisation.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroRecords.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace
{

// The notifications of the service, and what a test does on each progress
// notice (the copy waits on its thread meanwhile).
struct Notices : QObject {
    QList<KLNotification> received;
    std::function<void(const QVariantMap &)> onAvance;
    Notices()
    {
        for (const QString &name : QStringList { KLSynchroStart, KLSynchroAvance, KLSynchroFinished })
            KLNotificationCenter::defaultCenter().addObserver(
                this, name, nullptr, [this](const KLNotification &n) {
                    received.append(n);
                    if (n.name == KLSynchroAvance && onAvance)
                        onAvance(n.userInfo);
                });
    }
    ~Notices() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
    QList<QVariantMap> all(const QString &name) const
    {
        QList<QVariantMap> list;
        for (const KLNotification &n : received)
            if (n.name == name)
                list.append(n.userInfo);
        return list;
    }
};

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QStringList workingFiles(const QString &folder)
{
    QStringList working;
    for (const QString &file : filesUnder(folder))
        if (QFileInfo(file).fileName().startsWith(QLatin1String("~~")))
            working.append(file);
    return working;
}

class KLSynchroDiskTest : public KLFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLFamilyFileFixture::SetUp();
        diskRoot = root.filePath(QStringLiteral("Disk"));
        ASSERT_TRUE(QDir().mkpath(diskRoot));
        KLSynchroVolumes::Volume disk;
        disk.rootPath = diskRoot;
        disk.name = QStringLiteral("USB Stick");
        disk.internal = false;
        volumes = { disk };
        defaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("defaults.ini")));
        KLSynchronisation::Options options;
        options.volumes = [this] { return volumes; };
        options.mountTable.clear();
        service = std::make_unique<KLSynchronisation>(*defaults, options);
        service->setFreeSpaceSource([this](const QString &) { return freeSpace; });
        local = makeFamilyPackage(QStringLiteral("Famille"));
        addMedia(local, QStringLiteral("#1"), QStringLiteral("photo.jpg"), "first photo");
        addMedia(local, QStringLiteral("#2"), QStringLiteral("Łódź.png"), "second picture");
        setTime(KLVTL_URL::pathDatabaseFromPathFile(local), 1'700'000'000);
        onDisk = diskRoot + QStringLiteral("/KinloomSync/Famille.kmw");
    }
    void TearDown() override
    {
        KLFileCopy::setBeforeRenameHook({});
        service.reset();
        KLFamilyFileFixture::TearDown();
    }

    static void addMedia(
        const QString &package, const QString &folder, const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/") + folder));
        writeFile(package + QStringLiteral("/Media/") + folder + QLatin1Char('/') + name, bytes);
    }
    static void setTime(const QString &path, qint64 seconds)
    {
        ASSERT_TRUE(KLFileCopy::setModificationTime(path, seconds * 1000));
    }
    static QString media(const QString &package, const QString &folder, const QString &name)
    {
        return package + QStringLiteral("/Media/") + folder + QLatin1Char('/') + name;
    }

    // One pass with the disk through the service's common start, to its
    // end; the end cause.
    int pass(const QString &path, bool toDisk)
    {
        const qsizetype ends = notices.all(KLSynchroFinished).size();
        service->synchroniseFile(path, diskRoot, toDisk);
        if (!klWaitFor([&] {
                return notices.all(KLSynchroFinished).size() > ends && !service->isDiskCopyRunning();
            }))
            return -1;
        return notices.all(KLSynchroFinished).last().value(QStringLiteral("cause")).toInt();
    }

    // The local file sent to the disk once, then changed: a newer database
    // and a changed photo.
    void sentOnceThenChanged()
    {
        ASSERT_EQ(pass(local, true), 3);
        writeFile(media(local, QStringLiteral("#1"), QStringLiteral("photo.jpg")), "photo retouched");
        setTime(media(local, QStringLiteral("#1"), QStringLiteral("photo.jpg")), 1'700'000'500);
        addMedia(local, QStringLiteral("#3"), QStringLiteral("scan.tif"), "a new scan");
        QFile database(KLVTL_URL::pathDatabaseFromPathFile(local));
        ASSERT_TRUE(database.open(QIODevice::Append));
        database.write(QByteArray(4096, '\0'));
        database.close();
        setTime(KLVTL_URL::pathDatabaseFromPathFile(local), 1'700'000'600);
        before = snapshot(onDisk);
    }

    QMap<QString, QByteArray> snapshot(const QString &package) const
    {
        QMap<QString, QByteArray> files;
        for (const QString &file : filesUnder(package))
            files.insert(file, readFile(package + QLatin1Char('/') + file));
        return files;
    }

    QString diskRoot;
    QString local;
    QString onDisk;
    QList<KLSynchroVolumes::Volume> volumes;
    quint64 freeSpace = quint64(1) << 40;
    std::unique_ptr<KLUserDefaults> defaults;
    std::unique_ptr<KLSynchronisation> service;
    Notices notices;
    QMap<QString, QByteArray> before;
};

// A first copy makes the package on the disk under the final names, with
// the source's times, counts every file in its progress and records the
// disk's package under the local file.
TEST_F(KLSynchroDiskTest, FirstCopyToADisk)
{
    ASSERT_EQ(pass(local, true), 3);
    EXPECT_EQ(snapshot(onDisk), snapshot(local));
    EXPECT_TRUE(workingFiles(onDisk).isEmpty());
    EXPECT_EQ(QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(onDisk)).lastModified(),
        QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(local)).lastModified());

    const QVariantMap start = notices.all(KLSynchroStart).value(0);
    EXPECT_EQ(start.value(QStringLiteral("pathFile")).toString(), local);
    EXPECT_FALSE(start.contains(QStringLiteral("recevoir")));
    const QList<QVariantMap> avance = notices.all(KLSynchroAvance);
    ASSERT_FALSE(avance.isEmpty());
    EXPECT_EQ(avance.first().value(QStringLiteral("nombreFichierEnCours")).toInt(), 0);
    EXPECT_EQ(avance.last().value(QStringLiteral("nombreFichierEnCours")).toInt(), 3);
    EXPECT_EQ(avance.last().value(QStringLiteral("nombreFichierTotal")).toInt(), 3);
    EXPECT_EQ(avance.last().value(QStringLiteral("tailleDone")),
        avance.last().value(QStringLiteral("tailleTotaleFichierSynchro")));
    for (const QVariantMap &info : avance)
        EXPECT_EQ(info.value(QStringLiteral("etat")).toInt(), 5);

    const QVariantMap record = defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"))
                                   .value(local)
                                   .toMap()
                                   .value(diskRoot)
                                   .toMap();
    EXPECT_EQ(record.value(QStringLiteral("pathDistant")).toString(), onDisk);
    EXPECT_DOUBLE_EQ(
        record.value(QStringLiteral("timeIntervalModifLastSynchro")).toDouble(), 1'700'000'000.0);
    EXPECT_EQ(service->etatSynchro(), 1);

    // The same file again: nothing to copy.
    EXPECT_EQ(pass(local, true), 6);
}

// An update writes only working files while it copies, then puts them in
// place: the changed and the new media, the database; the media left
// alone keep their bytes.
TEST_F(KLSynchroDiskTest, UpdateWritesWorkingFilesUntilTheEnd)
{
    sentOnceThenChanged();
    QList<QMap<QString, QByteArray>> during;
    QList<QStringList> working;
    notices.onAvance = [&](const QVariantMap &) {
        // The end's last notice comes once the files are in place.
        if (!service->isDiskCopyRunning())
            return;
        QMap<QString, QByteArray> finals;
        for (auto [name, bytes] : snapshot(onDisk).asKeyValueRange())
            if (!QFileInfo(name).fileName().startsWith(QLatin1String("~~")))
                finals.insert(name, bytes);
        during.append(finals);
        working.append(workingFiles(onDisk));
    };
    ASSERT_EQ(pass(local, true), 3);
    notices.onAvance = {};
    ASSERT_GE(during.size(), 3);
    for (const auto &finals : std::as_const(during))
        EXPECT_EQ(finals, before) << "the previous files stay until every copy is made";
    EXPECT_TRUE(working.last().contains(QStringLiteral("~~Famille.kinloom")));
    EXPECT_TRUE(working.last().contains(QStringLiteral("Media/#1/~~photo.jpg")));
    EXPECT_TRUE(working.last().contains(QStringLiteral("Media/#3/~~scan.tif")));
    EXPECT_EQ(snapshot(onDisk), snapshot(local));
    EXPECT_TRUE(workingFiles(onDisk).isEmpty());
}

// A cancel, or a failed database copy, leaves the previous package as it
// was, without working files and without the media folder made for the
// copy; on a first copy the new package goes whole.
TEST_F(KLSynchroDiskTest, CancelAndFailureKeepThePreviousFiles)
{
    sentOnceThenChanged();
    // After the changed photo: the new scan's folder is made, then goes.
    notices.onAvance = [&](const QVariantMap &info) {
        if (info.value(QStringLiteral("nombreFichierEnCours")).toInt() == 2)
            service->stoppeSynchroWithEtat(2);
    };
    EXPECT_EQ(pass(local, true), 2);
    notices.onAvance = {};
    EXPECT_EQ(snapshot(onDisk), before);
    EXPECT_FALSE(QFileInfo::exists(onDisk + QStringLiteral("/Media/#3")));

    KLFileCopy::setBeforeRenameHook([] { return false; });
    EXPECT_EQ(pass(local, true), 4);
    KLFileCopy::setBeforeRenameHook({});
    EXPECT_EQ(snapshot(onDisk), before);

    QDir(onDisk).removeRecursively();
    notices.onAvance = [&](const QVariantMap &info) {
        if (info.value(QStringLiteral("nombreFichierEnCours")).toInt() == 2)
            service->stoppeSynchroWithEtat(2);
    };
    EXPECT_EQ(pass(local, true), 2);
    EXPECT_FALSE(QFileInfo::exists(onDisk)) << "a cancelled first copy leaves nothing";
}

// A media file that cannot be copied is left out; its previous copy on the
// disk stays, the rest is placed.
TEST_F(KLSynchroDiskTest, AMediaLeftOutKeepsItsPreviousCopy)
{
    sentOnceThenChanged();
    int copies = 0;
    // The database, then the changed photo (media "#1").
    KLFileCopy::setBeforeRenameHook([&] { return ++copies != 2; });
    ASSERT_EQ(pass(local, true), 3);
    KLFileCopy::setBeforeRenameHook({});
    EXPECT_EQ(readFile(media(onDisk, QStringLiteral("#1"), QStringLiteral("photo.jpg"))),
        before.value(QStringLiteral("Media/#1/photo.jpg")));
    EXPECT_EQ(
        readFile(media(onDisk, QStringLiteral("#3"), QStringLiteral("scan.tif"))), QByteArray("a new scan"));
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(onDisk)),
        readFile(KLVTL_URL::pathDatabaseFromPathFile(local)));
    EXPECT_TRUE(workingFiles(onDisk).isEmpty());
}

// The space on the disk must hold every byte: one byte short ends with
// cause 11 before anything is written; receiving never asks.
TEST_F(KLSynchroDiskTest, OneByteShortOfSpace)
{
    service->synchroniseFile(local, diskRoot, true);
    service->stoppeSynchroWithEtat(2);
    ASSERT_EQ(notices.all(KLSynchroFinished).size(), 1);
    const quint64 total = QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(local)).size()
        + QByteArray("first photo").size() + QByteArray("second picture").size();

    freeSpace = total - 1;
    EXPECT_EQ(pass(local, true), 11);
    EXPECT_FALSE(QFileInfo::exists(onDisk));
    freeSpace = total;
    EXPECT_EQ(pass(local, true), 3);

    freeSpace = 0;
    QDir(local).removeRecursively();
    EXPECT_EQ(pass(local, false), 3);
    EXPECT_EQ(snapshot(local), snapshot(onDisk));
}

// From the disk: a database this program cannot read is refused with the
// disk's name in a critical alert, the local file untouched; a media file
// found under its reduced name is placed under its full one, and a locked
// file is replaced.
TEST_F(KLSynchroDiskTest, ReceivingFromTheDisk)
{
    ASSERT_EQ(pass(local, true), 3);
    writeFile(media(onDisk, QStringLiteral("#1"), QStringLiteral("photo.jpg")), "photo from elsewhere");
    setTime(media(onDisk, QStringLiteral("#1"), QStringLiteral("photo.jpg")), 1'700'000'900);
    setTime(KLVTL_URL::pathDatabaseFromPathFile(onDisk), 1'700'000'900);
    const QString locked = media(local, QStringLiteral("#1"), QStringLiteral("photo.jpg"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    ASSERT_EQ(pass(local, false), 3);
    EXPECT_EQ(readFile(locked), QByteArray("photo from elsewhere"));
    EXPECT_EQ(snapshot(local), snapshot(onDisk));
    EXPECT_TRUE(notices.all(KLSynchroStart).last().contains(QStringLiteral("recevoir")));

    const QMap<QString, QByteArray> kept = snapshot(local);
    QFile::remove(KLVTL_URL::pathDatabaseFromPathFile(onDisk));
    makeFamilyPackage(QStringLiteral("Newer"), QStringLiteral("99, '99'"));
    ASSERT_TRUE(QFile::copy(KLVTL_URL::pathDatabaseFromPathFile(packagePath(QStringLiteral("Newer"))),
        KLVTL_URL::pathDatabaseFromPathFile(onDisk)));
    setTime(KLVTL_URL::pathDatabaseFromPathFile(onDisk), 1'700'001'000);
    alerts.requests.clear();
    EXPECT_EQ(pass(local, false), 4);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Disk")));
    EXPECT_EQ(snapshot(local), kept);
}

// A disk gone before its pass starts (its mount point left as an empty
// folder) gets nothing written.
TEST_F(KLSynchroDiskTest, ADiskGoneGetsNothing)
{
    volumes.clear();
    EXPECT_EQ(pass(local, true), 4);
    EXPECT_FALSE(QFileInfo::exists(diskRoot + QStringLiteral("/KinloomSync")));
}

// A disk package whose database is a pipe or a folder holds no copy to
// receive: the pass ends with the source missing (7), not as in step, and
// records nothing.
TEST_F(KLSynchroDiskTest, ADatabaseThatIsNoFileIsMissing)
{
    ASSERT_EQ(pass(local, true), 3);
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(onDisk);
    const QVariantMap records = defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"));
    const QMap<QString, QByteArray> kept = snapshot(local);
    for (const bool pipe : { true, false }) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        ASSERT_TRUE(QFile::remove(database) || QDir(database).removeRecursively());
        if (pipe)
            ASSERT_EQ(::mkfifo(QFile::encodeName(database).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(database));
        EXPECT_EQ(pass(local, false), 7);
        EXPECT_EQ(snapshot(local), kept);
        EXPECT_EQ(defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation")), records);
    }
}

// An end from outside (the disk unmounted) in the middle of a copy ends the
// pass at once; the copy stops at its next check on its own values and
// leaves the previous files.
TEST_F(KLSynchroDiskTest, AnEndFromOutsideStopsTheCopy)
{
    sentOnceThenChanged();
    notices.onAvance = [&](const QVariantMap &info) {
        if (info.value(QStringLiteral("nombreFichierEnCours")).toInt() == 1)
            service->didReceiveVolumeUnmount(diskRoot);
    };
    EXPECT_EQ(pass(local, true), 2);
    notices.onAvance = {};
    EXPECT_EQ(service->etatSynchro(), 1);
    EXPECT_EQ(snapshot(onDisk), before);
    // A new pass can start at once.
    EXPECT_EQ(pass(local, true), 3);
}

// Every file under a folder with what a write through a link would change:
// its bytes, its permissions and its modification time.
QStringList stateOf(const QString &folder)
{
    QStringList state;
    for (const QString &file : filesUnder(folder)) {
        const QFileInfo info(folder + QLatin1Char('/') + file);
        QFile content(info.filePath());
        const QByteArray bytes = content.open(QIODevice::ReadOnly) ? content.readAll() : QByteArray("?");
        state.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(file)
                         .arg(qHash(bytes))
                         .arg(int(info.permissions()), 0, 16)
                         .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    return state;
}

// A copy of the folder's files (and folders) at the destination.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(
        from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (QFile::copy(path, target))
            KLFileCopy::setModificationTime(target, it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
}

// A disk database whose settings are a view over a query without end: the
// version check of the disk's copy gives way to a cancel (cause 2) and to
// its time limit (cause 4, with the alert), both ways, and nothing is
// written.
TEST_F(KLSynchroDiskTest, AnEndlessDiskDatabaseGivesWayToACancelAndToTime)
{
    sentOnceThenChanged();
    const QString endless = makePackage(QStringLiteral("Endless"),
        QStringLiteral("CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text, Prenoms text);"
                       "CREATE TABLE Journal (CodeID integer, Texte text);"
                       "CREATE VIEW Preferences AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                       "SELECT x + 1 FROM c) SELECT 22 AS DatabaseVersion, '23' AS UserField "
                       "FROM c WHERE x < 0;"));
    writeFile(
        KLVTL_URL::pathDatabaseFromPathFile(onDisk), readFile(KLVTL_URL::pathDatabaseFromPathFile(endless)));
    setTime(KLVTL_URL::pathDatabaseFromPathFile(onDisk), 1'700'000'900);
    const QMap<QString, QByteArray> disk = snapshot(onDisk);
    const QMap<QString, QByteArray> here = snapshot(local);

    struct Case {
        const char *what;
        bool toDisk;
        bool cancel;
        int cause;
    } cases[] = {
        { "sending, cancelled", true, true, 2 },
        { "receiving, cancelled", false, true, 2 },
        { "sending, out of time", true, false, 4 },
        { "receiving, out of time", false, false, 4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        alerts.requests.clear();
        // The cancel comes while the copy is in the check; the time limit
        // is then far off.
        service->setDelaiVerification(c.cancel ? 60'000 : 200);
        notices.onAvance = [&](const QVariantMap &info) {
            if (c.cancel && info.value(QStringLiteral("nombreFichierEnCours")).toInt() == 0)
                QTimer::singleShot(100, service.get(), [&] { service->stoppeSynchroWithEtat(2); });
        };
        EXPECT_EQ(pass(local, c.toDisk), c.cause);
        notices.onAvance = {};
        EXPECT_EQ(service->etatSynchro(), 1);
        EXPECT_EQ(snapshot(onDisk), disk);
        EXPECT_EQ(snapshot(local), here);
        if (c.cancel) {
            EXPECT_TRUE(alerts.requests.isEmpty());
        } else {
            ASSERT_EQ(alerts.requests.size(), 1);
            EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
            EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Disk")));
        }
    }
}

// A copy from the disk takes the local file's place only once it would
// open as a family file: one whose persons are a view is refused with the
// alert, and the local file stays byte for byte, into an existing package
// as into a new one.
TEST_F(KLSynchroDiskTest, ACopyFromTheDiskThatWouldNotOpenIsRefused)
{
    ASSERT_EQ(pass(local, true), 3);
    const QString viewed = makePackage(QStringLiteral("Viewed"),
        QStringLiteral("CREATE TABLE Preferences (DatabaseVersion integer, UserField text, GUID text);"
                       "INSERT INTO Preferences VALUES (22, '23', 'G');"
                       "CREATE TABLE Journal (CodeID integer, Texte text);"
                       "CREATE VIEW Individus AS SELECT 1 AS CodeID, 'Martin' AS Nom, 'Paul' AS Prenoms;"));
    writeFile(
        KLVTL_URL::pathDatabaseFromPathFile(onDisk), readFile(KLVTL_URL::pathDatabaseFromPathFile(viewed)));
    setTime(KLVTL_URL::pathDatabaseFromPathFile(onDisk), 1'700'000'900);
    const QMap<QString, QByteArray> kept = snapshot(local);
    EXPECT_EQ(pass(local, false), 4);
    EXPECT_EQ(snapshot(local), kept);
    EXPECT_TRUE(workingFiles(local).isEmpty());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);

    QDir(local).removeRecursively();
    EXPECT_EQ(pass(local, false), 4);
    EXPECT_FALSE(QFileInfo::exists(local));
}

// A link on the disk side, on the way to any file of the pass, refuses the
// pass with the alert that says so (cause 4): nothing outside the disk's
// folder changes, in either direction, and the disk's own files and the
// local file stay.
TEST_F(KLSynchroDiskTest, APassNeverFollowsALinkOnTheDisk)
{
    sentOnceThenChanged();
    const QString sync = diskRoot + QStringLiteral("/KinloomSync");
    const QString pristine = root.filePath(QStringLiteral("Pristine"));
    ASSERT_TRUE(QDir().rename(sync, pristine));
    // Outside the disk: another family file of the same name, a media
    // folder, a file nobody may write.
    const QString elsewhere = root.filePath(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/Sync")));
    ASSERT_TRUE(QDir().rename(
        makeFamilyPackage(QStringLiteral("Other")), elsewhere + QStringLiteral("/Sync/Famille.kmw")));
    ASSERT_TRUE(QFile::rename(elsewhere + QStringLiteral("/Sync/Famille.kmw/Other.kinloom"),
        elsewhere + QStringLiteral("/Sync/Famille.kmw/Famille.kinloom")));
    addMedia(elsewhere + QStringLiteral("/Sync/Famille.kmw"), QStringLiteral("#1"),
        QStringLiteral("photo.jpg"), "someone else's photo");
    addMedia(elsewhere, QStringLiteral("#1"), QStringLiteral("photo.jpg"), "a photo of elsewhere");
    writeFile(elsewhere + QStringLiteral("/locked.jpg"), "a file nobody may write");
    ASSERT_TRUE(QFile::setPermissions(elsewhere + QStringLiteral("/locked.jpg"), QFileDevice::ReadOwner));
    const QString outsidePackage = elsewhere + QStringLiteral("/Sync/Famille.kmw");

    struct Case {
        const char *what;
        bool toDisk;
        std::function<void()> link;
        bool failFirstMediaCopy = false;
    } cases[] = {
        { "the disk's folder is a link", true,
            [&] {
                QDir(sync).removeRecursively();
                QFile::link(elsewhere + QStringLiteral("/Sync"), sync);
            } },
        { "the package is a link to a folder outside", true,
            [&] {
                QDir(onDisk).removeRecursively();
                QFile::link(outsidePackage, onDisk);
            } },
        { "a media folder is a link", true,
            [&] {
                QDir(onDisk + QStringLiteral("/Media/#1")).removeRecursively();
                QFile::link(elsewhere + QStringLiteral("/Media/#1"), onDisk + QStringLiteral("/Media/#1"));
            } },
        { "a working file is a link to a locked file", true,
            [&] {
                QFile::link(elsewhere + QStringLiteral("/locked.jpg"),
                    onDisk + QStringLiteral("/Media/#1/~~photo.jpg"));
            },
            true },
        { "receiving from a package that is a link to one outside", false,
            [&] {
                QDir(onDisk).removeRecursively();
                QFile::link(outsidePackage, onDisk);
            } },
        { "receiving a media file that is a link to a file outside", false,
            [&] {
                const QString file = media(onDisk, QStringLiteral("#2"), QStringLiteral("Łódź.png"));
                QFile::remove(file);
                QFile::link(elsewhere + QStringLiteral("/locked.jpg"), file);
            } },
    };
    const QStringList outside = stateOf(elsewhere);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The disk as the first pass left it, then the link.
        if (QFileInfo(sync).isSymLink())
            QFile::remove(sync);
        QDir(sync).removeRecursively();
        copyTree(pristine, sync);
        c.link();
        const QStringList disk = stateOf(sync);
        const QStringList here = stateOf(local);
        int copies = 0;
        if (c.failFirstMediaCopy)
            KLFileCopy::setBeforeRenameHook([&] { return ++copies != 2; });
        alerts.requests.clear();
        EXPECT_EQ(pass(local, c.toDisk), 4);
        KLFileCopy::setBeforeRenameHook({});
        EXPECT_EQ(stateOf(elsewhere), outside);
        EXPECT_EQ(stateOf(sync), disk);
        EXPECT_EQ(stateOf(local), here);
        ASSERT_FALSE(alerts.requests.isEmpty());
        EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
        EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("holds a link")))
            << alerts.requests[0].messageText.toStdString();
        EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("“Disk”")))
            << alerts.requests[0].messageText.toStdString();
    }
}

// The offers on open, close and mount, with two disks; the copies on the
// disks are recorded as synchronised with the local file unless told.
class KLSynchroDiskOffersTest : public KLSynchroDiskTest
{
protected:
    void SetUp() override
    {
        KLSynchroDiskTest::SetUp();
        diskRoot2 = root.filePath(QStringLiteral("Disk2"));
        ASSERT_TRUE(QDir().mkpath(diskRoot2));
        KLSynchroVolumes::Volume disk;
        disk.rootPath = diskRoot2;
        disk.name = QStringLiteral("Backup");
        disk.internal = false;
        volumes.append(disk);
        onDisk2 = diskRoot2 + QStringLiteral("/KinloomSync/Famille.kmw");
        service->setFileOpener([this](const QString &path) {
            opened.append(path);
            reopenedWithoutQuestion = !service->synchroniseOuverture(path);
        });
        service->setDocumentOuvert([this](const QString &path) { return openDocuments.contains(path); });
    }

    // Both disks get a copy of the local file, as a close would send it.
    void copiesOnBothDisks()
    {
        ASSERT_EQ(pass(local, true), 3);
        service->synchroniseFile(local, diskRoot2, true);
        ASSERT_TRUE(klWaitFor([&] { return service->etatSynchro() == 1 && !service->isDiskCopyRunning(); }));
        ASSERT_TRUE(QFileInfo::exists(onDisk2));
        alerts.requests.clear();
    }
    static void setDatabaseTime(const QString &package, qint64 seconds)
    {
        setTime(KLVTL_URL::pathDatabaseFromPathFile(package), seconds);
    }
    int ends() const { return int(notices.all(KLSynchroFinished).size()); }
    // A family file made under that name, moved into the folder.
    QString packageIn(const QString &folder, const QString &name)
    {
        const QString made = makeFamilyPackage(name);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".kmw");
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QDir().rename(made, path));
        return path;
    }

    QString diskRoot2;
    QString onDisk2;
    QStringList opened;
    bool reopenedWithoutQuestion = false;
    QStringList openDocuments;
    KLScriptedFileChooser chooser;
};

// On open the newest synchronised copy is offered, newer by the rule the
// copy follows (5 seconds or more): the latest of two, the first listed on a
// tie; a copy of the PC edition or of a disk never synchronised with the
// file is passed over. "No" opens the file, which then asks nothing.
TEST_F(KLSynchroDiskOffersTest, OpenOffersTheNewestDiskCopy)
{
    copiesOnBothDisks();
    const qint64 t = 1'700'000'000;
    struct Case {
        const char *name;
        qint64 first, second;
        bool secondIsPc;
        bool secondRecorded;
        QString offered;
    };
    const QList<Case> cases {
        { "four seconds newer is the same", t + 4, t, false, true, QString() },
        { "five seconds newer", t + 5, t, false, true, QStringLiteral("USB Stick") },
        { "the same time", t, t, false, true, QString() },
        { "older", t - 1, t - 10, false, true, QString() },
        { "the latest of two", t + 5, t + 8, false, true, QStringLiteral("Backup") },
        { "the only one newer by the rule", t + 9, t + 3, false, true, QStringLiteral("USB Stick") },
        { "a tie goes to the first listed", t + 6, t + 6, false, true, QStringLiteral("USB Stick") },
        { "the PC edition is passed over", t + 5, t + 8, true, true, QStringLiteral("USB Stick") },
        { "a disk never synchronised is passed over", t + 5, t + 8, false, false,
            QStringLiteral("USB Stick") },
    };
    const QVariantMap records = defaults->dictionaryForKey(QStringLiteral("KLPrefsSynchronisation"));
    const QByteArray database = readFile(KLVTL_URL::pathDatabaseFromPathFile(onDisk2));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        defaults->setObject(records, QStringLiteral("KLPrefsSynchronisation"));
        if (!c.secondRecorded) {
            QVariantMap changed = records;
            QVariantMap peers = changed.value(local).toMap();
            peers.remove(diskRoot2);
            changed.insert(local, peers);
            defaults->setObject(changed, QStringLiteral("KLPrefsSynchronisation"));
        }
        writeFile(KLVTL_URL::pathDatabaseFromPathFile(onDisk2),
            c.secondIsPc ? QByteArray("KINLOOM\0rest", 12) : database);
        setDatabaseTime(onDisk, c.first);
        setDatabaseTime(onDisk2, c.second);
        alerts.requests.clear();
        opened.clear();
        alerts.answer(KLAlertButton::Alternate);
        const bool asked = service->synchroniseOuverture(local);
        EXPECT_EQ(asked, !c.offered.isEmpty());
        if (c.offered.isEmpty()) {
            EXPECT_TRUE(alerts.requests.isEmpty()) << alerts.requests.value(0).messageText.toStdString();
            alerts.requests.clear();
            continue;
        }
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_TRUE(alerts.requests[0].messageText.contains(c.offered))
            << alerts.requests[0].messageText.toStdString();
        EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Famille")));
        EXPECT_EQ(opened, QStringList { local });
        EXPECT_TRUE(reopenedWithoutQuestion);
        EXPECT_EQ(alerts.requests.size(), 1);
    }
    // A family file on a disk is never compared with the disks.
    setDatabaseTime(onDisk, t + 100);
    alerts.requests.clear();
    EXPECT_FALSE(service->synchroniseOuverture(onDisk2));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// "Yes" fetches the newer copy over the local file; the end names the file
// for opening, inside the folder the service received into. While a pass
// runs the open hook asks nothing.
TEST_F(KLSynchroDiskOffersTest, OpenTakesTheNewerCopy)
{
    copiesOnBothDisks();
    QDir(onDisk2).removeRecursively();
    writeFile(media(onDisk, QStringLiteral("#1"), QStringLiteral("photo.jpg")), "photo from the disk");
    setTime(media(onDisk, QStringLiteral("#1"), QStringLiteral("photo.jpg")), 1'700'000'700);
    setDatabaseTime(onDisk, 1'700'000'700);
    bool askedDuringPass = true;
    notices.onAvance = [&](const QVariantMap &) { askedDuringPass = service->synchroniseOuverture(local); };
    const int before = ends();
    EXPECT_TRUE(service->synchroniseOuverture(local));
    ASSERT_TRUE(klWaitFor([&] { return ends() > before && !service->isDiskCopyRunning(); }));
    notices.onAvance = {};
    EXPECT_FALSE(askedDuringPass);
    const QVariantMap end = notices.all(KLSynchroFinished).last();
    EXPECT_EQ(end.value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_EQ(end.value(QStringLiteral("localPath")).toString(), local);
    EXPECT_EQ(service->receiveFolder(), QFileInfo(local).absolutePath());
    EXPECT_EQ(readFile(media(local, QStringLiteral("#1"), QStringLiteral("photo.jpg"))),
        QByteArray("photo from the disk"));
    EXPECT_TRUE(opened.isEmpty());
}

// What the open offers is what the copy takes: a disk copy 2 seconds newer
// counts as the same file, is not offered and a pass finds nothing to copy;
// one 6 seconds newer is offered, copied when taken, and the next open asks
// nothing.
TEST_F(KLSynchroDiskOffersTest, WhatOpenOffersIsWhatTheCopyTakes)
{
    copiesOnBothDisks();
    QDir(onDisk2).removeRecursively();
    const qint64 t = 1'700'000'000;
    {
        auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(onDisk));
        ASSERT_TRUE(db->open());
        seed(db, QStringLiteral("INSERT INTO Individus VALUES (3, 'Disque', 'Seul');"));
        db->close();
    }
    setDatabaseTime(onDisk, t + 2);
    EXPECT_FALSE(service->synchroniseOuverture(local));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(pass(local, false), 6);

    setDatabaseTime(onDisk, t + 6);
    alerts.answer(KLAlertButton::Default);
    const int before = ends();
    EXPECT_TRUE(service->synchroniseOuverture(local));
    ASSERT_TRUE(klWaitFor([&] { return ends() > before && !service->isDiskCopyRunning(); }));
    EXPECT_EQ(notices.all(KLSynchroFinished).last().value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(local)),
        readFile(KLVTL_URL::pathDatabaseFromPathFile(onDisk)));
    alerts.requests.clear();
    EXPECT_FALSE(service->synchroniseOuverture(local));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// On close a disk copy is offered for update only when it is older by 5
// seconds or more; a "No" asks about the next disk at once, a "Yes" copies
// and asks about the next one when that copy ends, without naming the
// closed file for opening.
TEST_F(KLSynchroDiskOffersTest, CloseOffersOlderCopiesOneDiskAtATime)
{
    copiesOnBothDisks();
    const qint64 t = 1'700'000'000;
    setDatabaseTime(onDisk, t - 4);
    setDatabaseTime(onDisk2, t - 5);
    alerts.answer(KLAlertButton::Alternate);
    service->synchroniseFermeture(local);
    ASSERT_EQ(alerts.requests.size(), 1) << "only the copy 5 seconds older";
    EXPECT_TRUE(alerts.requests[0].messageText.contains(QStringLiteral("Backup")));

    // Both older: "No" to the first, "No" to the second; nothing pending.
    setDatabaseTime(onDisk, t - 60);
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Alternate);
    alerts.answer(KLAlertButton::Alternate);
    const int before = ends();
    service->synchroniseFermeture(local);
    ASSERT_EQ(alerts.requests.size(), 2);
    EXPECT_TRUE(alerts.requests[1].messageText.contains(QStringLiteral("Backup")));
    EXPECT_EQ(ends(), before);

    // "Yes" to the first: the copy runs, then the second is asked.
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Alternate);
    service->synchroniseFermeture(local);
    ASSERT_TRUE(klWaitFor([&] { return alerts.requests.size() == 2 && !service->isDiskCopyRunning(); }));
    EXPECT_TRUE(alerts.requests[1].messageText.contains(QStringLiteral("Backup")));
    const QVariantMap end = notices.all(KLSynchroFinished).last();
    EXPECT_EQ(end.value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_FALSE(end.contains(QStringLiteral("localPath")));
    EXPECT_EQ(QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(onDisk)).lastModified().toSecsSinceEpoch(), t);
    EXPECT_EQ(
        QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(onDisk2)).lastModified().toSecsSinceEpoch(), t - 5);

    // A file on a disk offers nothing when it closes.
    alerts.requests.clear();
    service->synchroniseFermeture(onDisk2);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// On mount the family files of a disk never synchronised with this
// computer are offered one at a time, by whole names; a file fetched into
// the chosen folder ends named for opening; a target open in a document
// ends with cause 9 and the next file is offered; a cancelled panel goes
// on with the next one.
TEST_F(KLSynchroDiskOffersTest, MountOffersFilesNotSynchronised)
{
    const QString sync = diskRoot + QStringLiteral("/KinloomSync");
    packageIn(sync, QStringLiteral("Family"));
    packageIn(sync, QStringLiteral("MyFamily"));
    packageIn(sync, QStringLiteral("Zeta"));
    writeFile(diskRoot + QStringLiteral("/KinloomSync/notes.txt"), "not a family file");
    const QString mine = packageIn(root.filePath(QStringLiteral("Mine")), QStringLiteral("MyFamily"));
    KLSynchroRecords::recordSynchronisation(
        *defaults, mine, diskRoot, diskRoot + QStringLiteral("/KinloomSync/MyFamily.kmw"), 0, QString());
    const QString folder = root.filePath(QStringLiteral("Chosen"));
    ASSERT_TRUE(QDir().mkpath(folder));

    // Family: yes, a folder where it is open; Zeta: yes, the panel cancelled.
    openDocuments = { folder + QStringLiteral("/Family.kmw") };
    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Default);
    chooser.answer(folder);
    chooser.answer(QStringList());
    service->synchroniseDemarrage();
    QStringList asked;
    for (const KLAlertRequest &request : std::as_const(alerts.requests))
        asked.append(request.messageText);
    ASSERT_EQ(asked.size(), 2) << asked.join(QLatin1Char(10)).toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("“Family”")));
    EXPECT_TRUE(asked[1].contains(QStringLiteral("“Zeta”"))) << "MyFamily is synchronised";
    EXPECT_EQ(notices.all(KLSynchroFinished).value(0).value(QStringLiteral("cause")).toInt(), 9);
    EXPECT_EQ(chooser.requests.size(), 2);
    EXPECT_EQ(chooser.requests[0].mode, KLFileChooserRequest::Mode::OpenFolder);

    // Fetched: the copy ends named for opening in the chosen folder.
    openDocuments.clear();
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Alternate);
    chooser.answer(folder);
    const int before = ends();
    service->synchroniseDemarrage();
    ASSERT_TRUE(klWaitFor([&] { return ends() > before && !service->isDiskCopyRunning(); }));
    const QVariantMap end = notices.all(KLSynchroFinished).last();
    EXPECT_EQ(end.value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_EQ(end.value(QStringLiteral("localPath")).toString(), folder + QStringLiteral("/Family.kmw"));
    EXPECT_EQ(service->receiveFolder(), folder);
    EXPECT_EQ(readFile(folder + QStringLiteral("/Family.kmw/Family.kinloom")),
        readFile(diskRoot + QStringLiteral("/KinloomSync/Family.kmw/Family.kinloom")));
    ASSERT_TRUE(klWaitFor([&] { return alerts.requests.size() == 2; })) << "then Zeta";
}

// A file of that name already in the chosen folder is replaced only on
// the user's word, and only once the new copy is complete; declined, it
// stays and the offer ends with cause 2.
TEST_F(KLSynchroDiskOffersTest, MountReplacesAFileOnlyWhenAllowed)
{
    packageIn(diskRoot + QStringLiteral("/KinloomSync"), QStringLiteral("Family"));
    const QString folder = root.filePath(QStringLiteral("Chosen"));
    const QString there = packageIn(folder, QStringLiteral("Family"));
    addMedia(there, QStringLiteral("#9"), QStringLiteral("kept.jpg"), "other file's media");
    const QMap<QString, QByteArray> previous = snapshot(there);

    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Alternate);
    chooser.answer(folder);
    service->synchroniseDemarrage();
    EXPECT_EQ(notices.all(KLSynchroFinished).last().value(QStringLiteral("cause")).toInt(), 2);
    EXPECT_EQ(snapshot(there), previous);

    alerts.answer(KLAlertButton::Default);
    alerts.answer(KLAlertButton::Default);
    chooser.answer(folder);
    const int before = ends();
    service->synchroniseDemarrage();
    ASSERT_TRUE(klWaitFor([&] { return ends() > before && !service->isDiskCopyRunning(); }));
    EXPECT_EQ(notices.all(KLSynchroFinished).last().value(QStringLiteral("cause")).toInt(), 3);
    EXPECT_EQ(snapshot(there), snapshot(diskRoot + QStringLiteral("/KinloomSync/Family.kmw")));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("Family.kmw") });
}

} // namespace
