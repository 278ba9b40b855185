// The records of past synchronisations and the mapping of a peer's path to
// the local family file.
#include "Synchronisation/KLSynchroRecords.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using namespace KLSynchroRecords;

// Exercises the records of past synchronisations kept in a settings file, and the lookup that
// turns a path named by a peer into a path on this machine. Every test starts with a fresh
// temporary folder that holds the settings file and the family files, which here are plain
// directories. A test writes records with recordSynchronisation, then queries them with
// timeIntervalForLastSynchro or localPathFromDistantPath. What exists on disk counts as much as
// what was recorded: a lookup whose target is gone yields an empty string.
class KLSynchroRecordsTest : public ::testing::Test
{
protected:
    QString make(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QTemporaryDir dir;
    // Must stay declared after dir: members are initialised in declaration order and this one
    // needs the folder's path. Destruction runs the other way, so the store goes before its folder
    // is removed.
    KLUserDefaults defaults { dir.filePath(QStringLiteral("settings.ini")) };
};

TEST_F(KLSynchroRecordsTest, RecordsPerPeerAndTheLastTime)
{
    const QString local = make(QStringLiteral("Famille.kmw"));
    // With no record yet, the answer is the sentinel, not a time of zero.
    EXPECT_EQ(timeIntervalForLastSynchro(defaults, local, QStringLiteral("iPad")), kNoSynchroTime);
    recordSynchronisation(defaults, local, QStringLiteral("iPad"), QStringLiteral("/var/a.kmw"), 1000.5,
        QStringLiteral("2024-03-05 14:07:00 +0100"));
    recordSynchronisation(defaults, local, QStringLiteral("/media/u/Disk"),
        QStringLiteral("/media/u/Disk/KinloomSync/Famille.kmw"), 2000,
        QStringLiteral("2024-03-06 10:00:00 +0100"));
    // Same file and same peer as the first call, so the entry is replaced rather than added: two
    // peers remain, with the path /var/b.kmw and the time 3000.
    recordSynchronisation(defaults, local, QStringLiteral("iPad"), QStringLiteral("/var/b.kmw"), 3000,
        QStringLiteral("2024-03-07 10:00:00 +0100"));

    // Records nest by local path, then by peer name, then by field.
    const QVariantMap peers
        = defaults.dictionaryForKey(QStringLiteral("KLPrefsSynchronisation")).value(local).toMap();
    ASSERT_EQ(peers.size(), 2);
    EXPECT_EQ(peers.value(QStringLiteral("iPad")).toMap().value(QStringLiteral("pathDistant")),
        QStringLiteral("/var/b.kmw"));
    EXPECT_EQ(peers.value(QStringLiteral("/media/u/Disk")).toMap().value(QStringLiteral("dateLastSynchro")),
        QStringLiteral("2024-03-06 10:00:00 +0100"));
    EXPECT_EQ(timeIntervalForLastSynchro(defaults, local, QStringLiteral("iPad")), 3000);
    EXPECT_EQ(timeIntervalForLastSynchro(defaults, local, QStringLiteral("/media/u/Disk")), 2000);
    EXPECT_EQ(timeIntervalForLastSynchro(defaults, local, QStringLiteral("other")), kNoSynchroTime);
    // The peer is known, but under another file: a record is found only by file and peer together.
    EXPECT_EQ(timeIntervalForLastSynchro(
                  defaults, dir.filePath(QStringLiteral("Autre.kmw")), QStringLiteral("iPad")),
        kNoSynchroTime);

    // The records outlive the store object.
    defaults.synchronize();
    KLUserDefaults reread(dir.filePath(QStringLiteral("settings.ini")));
    EXPECT_EQ(timeIntervalForLastSynchro(reread, local, QStringLiteral("iPad")), 3000);
}

TEST_F(KLSynchroRecordsTest, NetworkPeersPaths)
{
    const QString local = make(QStringLiteral("Famille.kmw"));
    // Only the path is built, no directory, which makes the record below point at nothing.
    const QString gone = dir.filePath(QStringLiteral("Gone.kmw"));
    const QString other = make(QStringLiteral("Autre.kmw"));
    const QString app = QStringLiteral("/var/mobile/Applications/0A1B-OLD/Documents/Autre.kmw");
    recordSynchronisation(
        defaults, local, QStringLiteral("iPad"), QStringLiteral("/var/x/Famille.kmw"), 1, {});
    recordSynchronisation(defaults, gone, QStringLiteral("iPad"), QStringLiteral("/var/x/Gone.kmw"), 1, {});
    recordSynchronisation(defaults, other, QStringLiteral("iPad"), app, 1, {});

    // A network peer has no volume, hence the empty path. The last flag stays true, so the empty
    // results below also show that it finds nothing without a volume.
    const auto mapped = [&](const QString &distant, const QString &peer = QStringLiteral("iPad")) {
        return localPathFromDistantPath(defaults, distant, peer, QString(), true);
    };
    EXPECT_EQ(mapped(QStringLiteral("/var/x/Famille.kmw")), local);
    EXPECT_EQ(mapped(QStringLiteral("/var/x/Famille.kmw"), QStringLiteral("iPhone")), QString());
    // The recorded file was deleted.
    EXPECT_EQ(mapped(QStringLiteral("/var/x/Gone.kmw")), QString());
    // The companion's installation folder changed; its "Documents" part did not.
    EXPECT_EQ(mapped(QStringLiteral("/var/mobile/Applications/9Z8Y-NEW/Documents/Autre.kmw")), other);
    // "Documents" has to match as a whole folder name, not as a prefix.
    EXPECT_EQ(mapped(QStringLiteral("/var/mobile/Applications/9Z8Y-NEW/DocumentsX/Autre.kmw")), QString());
    // Famille.kmw was recorded below /var/x, without a "Documents" part, so sharing a file name is
    // not enough.
    EXPECT_EQ(mapped(QStringLiteral("/var/mobile/Applications/9Z8Y-NEW/Documents/Famille.kmw")), QString());
    // The tail Documents/Autre.kmw is the recorded one, but what stands before it is no
    // installation folder like the recorded path's.
    EXPECT_EQ(mapped(QStringLiteral("/home/u/Documents/Autre.kmw")), QString());
    EXPECT_EQ(mapped(QString()), QString());
    EXPECT_EQ(mapped(QStringLiteral("/var/x/..")), QString());
}

TEST_F(KLSynchroRecordsTest, ExternalDiskPaths)
{
    const QString local = make(QStringLiteral("home/Famille.kmw"));
    const QString volume = make(QStringLiteral("media/Disk"));
    // One volume path is a textual prefix of the other, which would expose a comparison by
    // characters instead of by folders.
    const QString volume2 = make(QStringLiteral("media/Disk 2"));
    const QString copy = make(QStringLiteral("media/Disk/KinloomSync/Famille.kmw"));
    const QString copy2 = make(QStringLiteral("media/Disk 2/KinloomSync/Famille.kmw"));
    make(QStringLiteral("media/Disk 2/KinloomSync/Seul.kmw"));
    recordSynchronisation(defaults, local, volume, copy, 1, {});
    // A record for "Disk 2" under the name of "Disk": not a copy on "Disk".
    recordSynchronisation(defaults, dir.filePath(QStringLiteral("home/B.kmw")), volume, copy2, 1, {});

    EXPECT_EQ(localPathFromDistantPath(defaults, copy, volume, volume, false), copy);
    // The folder differs from the record's, and only the name Famille.kmw leads to the copy on the
    // disk.
    EXPECT_EQ(
        localPathFromDistantPath(defaults, QStringLiteral("/elsewhere/Famille.kmw"), volume, volume, false),
        copy);
    // Not synchronised with that disk: its KinloomSync folder holds a copy of that name.
    EXPECT_EQ(localPathFromDistantPath(defaults, QStringLiteral("/x/Seul.kmw"), volume2, volume2, true),
        QDir(volume2).filePath(QStringLiteral("KinloomSync/Seul.kmw")));
    // Same query with the flag off: no record names this disk, and its folder is not searched.
    EXPECT_EQ(localPathFromDistantPath(defaults, QStringLiteral("/x/Seul.kmw"), volume2, volume2, false),
        QString());

    // A copy whose name lies outside the 8-bit set, named back by the
    // disk's messages in its reduced form.
    const QString polish = make(QStringLiteral("media/Disk/KinloomSync/Łódź.kmw"));
    // Ł has become "?", ź has become a plain z, and ó is kept because it belongs to the 8-bit set.
    const QString reducedName = QStringLiteral("/x/?ódz.kmw");
    EXPECT_EQ(localPathFromDistantPath(defaults, reducedName, volume, volume, true), polish);
    // With a record in place the reduced name is matched even with the flag off. The home file is
    // never created; the copy on the disk is.
    recordSynchronisation(defaults, dir.filePath(QStringLiteral("home/Łódź.kmw")), volume, polish, 1, {});
    EXPECT_EQ(localPathFromDistantPath(defaults, reducedName, volume, volume, false), polish);

    // The copy is gone from the disk: the record does not match, the flag
    // finds nothing either.
    ASSERT_TRUE(QDir(copy).removeRecursively());
    EXPECT_EQ(localPathFromDistantPath(defaults, copy, volume, volume, false), QString());
    EXPECT_EQ(localPathFromDistantPath(defaults, copy, volume, volume, true), QString());
}

} // namespace
