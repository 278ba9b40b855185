// The mount-table watcher on a table file of the test: a new mount point
// tells once, an unmount names its point, a moved device is a rename, an
// unchanged table tells nothing, and escaped
// names read back as the kernel meant them.
#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

namespace
{

void writeTable(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
}

TEST(KLVolumeMountWatcherTest, ANewMountPointTellsOnce)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("mounts"));
    writeTable(table, "/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n");
    KLVolumeMountWatcher watcher(table);
    int mounted = 0;
    QObject::connect(&watcher, &KLVolumeMountWatcher::volumeMounted, [&] { ++mounted; });

    watcher.refresh();
    EXPECT_EQ(mounted, 0) << "nothing new";

    writeTable(table,
        "/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/anne/Mon\\040disque vfat rw 0 0\n");
    watcher.refresh();
    EXPECT_EQ(mounted, 1);
    EXPECT_TRUE(watcher.mountPoints().contains(QStringLiteral("/media/anne/Mon disque")));

    writeTable(table, "/dev/sda1 / ext4 rw 0 0\n");
    watcher.refresh();
    EXPECT_EQ(mounted, 1) << "an unmount is no mount";

    writeTable(table, "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/anne/Mon\\040disque vfat rw 0 0\n");
    watcher.refresh();
    EXPECT_EQ(mounted, 2) << "mounted again";
}

// An unmount names its point; a device that moves to a new point is a
// rename, not an unmount and a mount; pseudo devices never pair.
TEST(KLVolumeMountWatcherTest, UnmountsAndRenamesNameTheirPoints)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("mounts"));
    writeTable(table,
        "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/anne/Disk vfat rw 0 0\n"
        "/dev/sdc1 /media/anne/Other vfat rw 0 0\ntmpfs /run/a tmpfs rw 0 0\n");
    KLVolumeMountWatcher watcher(table);
    int mounted = 0;
    QStringList unmounted;
    QList<QPair<QString, QString>> renamed;
    QObject::connect(&watcher, &KLVolumeMountWatcher::volumeMounted, [&] { ++mounted; });
    QObject::connect(&watcher, &KLVolumeMountWatcher::volumeUnmounted,
        [&](const QString &point) { unmounted.append(point); });
    QObject::connect(
        &watcher, &KLVolumeMountWatcher::volumeRenamed, [&](const QString &from, const QString &to) {
            renamed.append({ from, to });
        });

    writeTable(table,
        "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/anne/Disk\\0402 vfat rw 0 0\n"
        "tmpfs /run/b tmpfs rw 0 0\n");
    watcher.refresh();
    EXPECT_EQ(renamed, (QList<QPair<QString, QString>> { { "/media/anne/Disk", "/media/anne/Disk 2" } }));
    EXPECT_EQ(unmounted, (QStringList { "/media/anne/Other", "/run/a" }));
    EXPECT_EQ(mounted, 1) << "the new tmpfs point is a mount, not a rename";
}

TEST(KLVolumeMountWatcherTest, TheTableReadsItsEscapes)
{
    EXPECT_EQ(KLVolumeMountWatcher::parseMountPoints("a /x\\011y\\134z t o 0 0\n\n  \nb /w t\n"),
        (QSet<QString> { QStringLiteral("/x\ty\\z"), QStringLiteral("/w") }));
    EXPECT_TRUE(KLVolumeMountWatcher::parseMountPoints("only-one-field\n").isEmpty());
    KLVolumeMountWatcher missing(QStringLiteral("/nonexistent/mounts"));
    EXPECT_TRUE(missing.mountPoints().isEmpty());
    missing.refresh();
}

} // namespace
