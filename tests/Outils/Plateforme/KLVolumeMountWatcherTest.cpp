// The mount-table watcher on a table file of the test: a new mount point
// tells once, an unmount or an unchanged table tells nothing, and escaped
// names read back as the kernel meant them.
#include "Outils/Plateforme/KLVolumeMountWatcher.h"

#include <gtest/gtest.h>

#include <QFile>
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
    EXPECT_EQ(mounted, 1) << "an unmount says nothing";

    writeTable(table, "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/anne/Mon\\040disque vfat rw 0 0\n");
    watcher.refresh();
    EXPECT_EQ(mounted, 2) << "mounted again";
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
