// The disks offered for a family file and the disk-key test, on a mount
// table of the test.
#include "Synchronisation/KLSynchroVolumeInfos.h"

#include <gtest/gtest.h>

namespace
{

using KLSynchroVolumes::Volume;

Volume disk(const QString &root, const QString &name = {})
{
    Volume v;
    v.rootPath = root;
    v.name = name;
    v.internal = false;
    return v;
}

QList<Volume> table()
{
    Volume root;
    root.rootPath = QStringLiteral("/");
    Volume home;
    home.rootPath = QStringLiteral("/home");
    Volume nfs = disk(QStringLiteral("/mnt/nas"), QStringLiteral("NAS"));
    nfs.network = true;
    Volume hidden = disk(QStringLiteral("/media/u/.cache"));
    hidden.hidden = true;
    return { root, home, disk(QStringLiteral("/media/u/Disk"), QStringLiteral("Disk")),
        disk(QStringLiteral("/media/u/Disk 2"), QStringLiteral("Second")), nfs, hidden,
        disk(QStringLiteral("/run/media/u/NONAME")) };
}

QStringList keys(const QList<KLSynchroVolumeInfos> &list)
{
    QStringList out;
    for (const KLSynchroVolumeInfos &infos : list)
        out.append(infos.serverName());
    return out;
}

TEST(KLSynchroVolumeInfosTest, DisksOfferedForAFile)
{
    struct Case {
        const char *path;
        QStringList expected;
    } cases[] = {
        { "", { "/media/u/Disk", "/media/u/Disk 2", "/run/media/u/NONAME" } },
        // Whole components: Disk does not hold what lies on Disk 2.
        { "/media/u/Disk 2/Famille.kmw", { "/media/u/Disk", "/run/media/u/NONAME" } },
        { "/media/u/Disk/Famille.kmw", { "/media/u/Disk 2", "/run/media/u/NONAME" } },
        { "/home/u/Famille.kmw", { "/media/u/Disk", "/media/u/Disk 2", "/run/media/u/NONAME" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QString::fromUtf8(c.path), table())),
            c.expected)
            << c.path;

    const QList<KLSynchroVolumeInfos> all = KLSynchroVolumes::listeOfVolumesForFileAtPath({}, table());
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].displayName(), QStringLiteral("Disk"));
    EXPECT_EQ(all[0].urlVolume(), QUrl::fromLocalFile(QStringLiteral("/media/u/Disk")));
    EXPECT_EQ(all[0].urlFichier(), all[0].urlVolume());
    EXPECT_EQ(all[2].displayName(), QStringLiteral("/run/media/u/NONAME")) << "no name: its path";
}

// The root volume of a system started from an external drive is offered
// only for files below a removable root.
TEST(KLSynchroVolumeInfosTest, AnExternalRootVolume)
{
    QList<Volume> volumes { disk(QStringLiteral("/"), QStringLiteral("Live")),
        disk(QStringLiteral("/media/u/Disk")) };
    EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QStringLiteral("/home/u/F.kmw"), volumes)),
        QStringList { "/media/u/Disk" });
    EXPECT_EQ(
        keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QStringLiteral("/media/u/Disk/F.kmw"), volumes)),
        QStringList { "/" });
    EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath({}, volumes)),
        (QStringList { "/", "/media/u/Disk" }));
}

TEST(KLSynchroVolumeInfosTest, PathsOnExternalDisks)
{
    EXPECT_TRUE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/media/u/Disk/F.kmw"), table()));
    EXPECT_TRUE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/mnt/nas/F.kmw"), table()))
        << "a network volume counts as external";
    EXPECT_FALSE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/home/u/F.kmw"), table()));
    EXPECT_FALSE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/media/u/DiskX/F.kmw"), table()));
    EXPECT_FALSE(
        KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/srv/F.kmw"), { disk(QStringLiteral("/")) }))
        << "never for the root volume";
}

} // namespace
