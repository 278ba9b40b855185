// The disks offered for a family file and the disk-key test, on a mount
// table of the test.
#include "Synchronisation/KLSynchroVolumeInfos.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStorageInfo>

namespace
{

using KLSynchroVolumes::Volume;

// Checks which mounted volumes are offered for synchronising a family file, and which paths count
// as lying on an external disk. The first tests hand ready-made Volume lists to
// listeOfVolumesForFileAtPath and isPathOnExternalDisk. The later ones start a step earlier, from
// a mount description and a fake set of kernel files and links, which volumeFromDescription,
// classifyVolume and describeVolume read through a KLVolumeSystemReader. Mount tables and device
// facts thus come from the tests, and only the last test asks the real system about its root
// mount.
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
    // The root and /home keep the default values of a Volume. The tests expect neither to be
    // offered, so they rely on a new Volume being internal until told otherwise.
    Volume root;
    root.rootPath = QStringLiteral("/");
    Volume home;
    home.rootPath = QStringLiteral("/home");
    // Starts as an external disk and is then marked as network: it is never offered, yet a path on
    // it still counts as external.
    Volume nfs = disk(QStringLiteral("/mnt/nas"), QStringLiteral("NAS"));
    nfs.network = true;
    // External as well, so only the hidden flag keeps it out of the expected lists.
    Volume hidden = disk(QStringLiteral("/media/u/.cache"));
    hidden.hidden = true;
    return { root, home, disk(QStringLiteral("/media/u/Disk"), QStringLiteral("Disk")),
        disk(QStringLiteral("/media/u/Disk 2"), QStringLiteral("Second")), nfs, hidden,
        disk(QStringLiteral("/run/media/u/NONAME")) };
}

// Reduces each entry to its server name, which for a disk is its root path. The order is kept, so
// the comparisons check the order of the offer too.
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
    // The volume holding the file is left out of its own offer. For /media/u/Disk 2/Famille.kmw
    // that drops "Disk 2" and keeps "Disk", although "/media/u/Disk" is a textual prefix of the
    // path. An empty path lies on no volume and drops nothing.
    for (const Case &c : cases)
        EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QString::fromUtf8(c.path), table())),
            c.expected)
            << c.path;

    const QList<KLSynchroVolumeInfos> all = KLSynchroVolumes::listeOfVolumesForFileAtPath({}, table());
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].displayName(), QStringLiteral("Disk"));
    EXPECT_EQ(all[0].urlVolume(), QUrl::fromLocalFile(QStringLiteral("/media/u/Disk")));
    // No file was given, so the file's address is that of the volume itself.
    EXPECT_EQ(all[0].urlFichier(), all[0].urlVolume());
    EXPECT_EQ(all[2].displayName(), QStringLiteral("/run/media/u/NONAME")) << "no name: its path";
}

// The root volume of a system started from an external drive is offered
// only for files below a removable root.
TEST(KLSynchroVolumeInfosTest, AnExternalRootVolume)
{
    // "/" is marked external here, and it is a prefix of every absolute path, so leaving out each
    // volume whose root starts the path would never offer it.
    QList<Volume> volumes { disk(QStringLiteral("/"), QStringLiteral("Live")),
        disk(QStringLiteral("/media/u/Disk")) };
    // The file lies on the root volume itself, which is therefore left out.
    EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QStringLiteral("/home/u/F.kmw"), volumes)),
        QStringList { "/media/u/Disk" });
    // The file lies on Disk, the deeper of the two roots that contain it. Only Disk is dropped,
    // and "/" stays.
    EXPECT_EQ(
        keys(KLSynchroVolumes::listeOfVolumesForFileAtPath(QStringLiteral("/media/u/Disk/F.kmw"), volumes)),
        QStringList { "/" });
    // Without a path there is nothing to leave out, and both are listed in table order.
    EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath({}, volumes)),
        (QStringList { "/", "/media/u/Disk" }));
}

TEST(KLSynchroVolumeInfosTest, PathsOnExternalDisks)
{
    EXPECT_TRUE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/media/u/Disk/F.kmw"), table()));
    EXPECT_TRUE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/mnt/nas/F.kmw"), table()))
        << "a network volume counts as external";
    EXPECT_FALSE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/home/u/F.kmw"), table()));
    // "DiskX" is not "Disk": no external root contains this path by whole folder names.
    EXPECT_FALSE(KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/media/u/DiskX/F.kmw"), table()));
    // The only volume is the root and it is marked external, yet the answer is still no.
    EXPECT_FALSE(
        KLSynchroVolumes::isPathOnExternalDisk(QStringLiteral("/srv/F.kmw"), { disk(QStringLiteral("/")) }))
        << "never for the root volume";
}

// What the kernel tells, as a table: file texts and where links lead.
struct FakeSystem {
    // A path missing from either table gives an empty value, which stands for a file that cannot
    // be read or a link that leads nowhere. The unknown device /dev/sdz9 relies on this.
    QHash<QString, QByteArray> files;
    QHash<QString, QString> links;

    // The two functions keep a pointer to this object, not a copy of its tables: the FakeSystem
    // must outlive the reader, and later changes to the tables are seen through it.
    KLVolumeSystemReader reader() const
    {
        KLVolumeSystemReader r;
        r.readFile = [this](const QString &path) { return files.value(path); };
        r.resolvedPath = [this](const QString &path) { return links.value(path); };
        return r;
    }
};

// Each device is described in up to three steps: its /dev name resolves to the real node,
// /sys/class/block/<node> resolves to a path showing its bus and its parent disk, and
// /sys/block/<disk>/removable holds the flag. For sdb1 the path ends in sdb/sdb1, so the flag is
// filed under sdb, the whole disk, and not under the partition.
FakeSystem machine()
{
    FakeSystem system;
    const QString usb = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host3/"
                                       "target3:0:0/3:0:0:0/block/");
    // A USB stick (its disk says it is not removable; the bus tells).
    system.links[QStringLiteral("/dev/sdb1")] = QStringLiteral("/dev/sdb1");
    system.links[QStringLiteral("/sys/class/block/sdb1")] = usb + QStringLiteral("sdb/sdb1");
    system.files[QStringLiteral("/sys/block/sdb/removable")] = "0\n";
    // The system's disk.
    const QString nvme
        = QStringLiteral("/sys/devices/pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0/nvme0n1/");
    for (const char *part : { "nvme0n1p2", "nvme0n1p3" }) {
        system.links[QStringLiteral("/dev/") + QLatin1String(part)]
            = QStringLiteral("/dev/") + QLatin1String(part);
        system.links[QStringLiteral("/sys/class/block/") + QLatin1String(part)] = nvme + QLatin1String(part);
    }
    system.files[QStringLiteral("/sys/block/nvme0n1/removable")] = "0\n";
    // A card reader's medium: removable, on no USB bus.
    system.links[QStringLiteral("/dev/sdc1")] = QStringLiteral("/dev/sdc1");
    system.links[QStringLiteral("/sys/class/block/sdc1")] = QStringLiteral(
        "/sys/devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sdc/sdc1");
    system.files[QStringLiteral("/sys/block/sdc/removable")] = "1\n";
    // A second internal disk, and a USB disk named through a link.
    system.links[QStringLiteral("/dev/sdd1")] = QStringLiteral("/dev/sdd1");
    system.links[QStringLiteral("/sys/class/block/sdd1")] = QStringLiteral(
        "/sys/devices/pci0000:00/0000:00:17.0/ata3/host2/target2:0:0/2:0:0:0/block/sdd/sdd1");
    system.files[QStringLiteral("/sys/block/sdd/removable")] = "0\n";
    system.links[QStringLiteral("/dev/disk/by-uuid/0A1B-2C3D")] = QStringLiteral("/dev/sde1");
    // No removable flag is given for sde: the USB part of the path is the only sign that this disk
    // is external.
    system.links[QStringLiteral("/sys/class/block/sde1")] = usb + QStringLiteral("sde/sde1");
    // Loop devices of images.
    for (const char *loop : { "loop0", "loop3" }) {
        system.links[QStringLiteral("/dev/") + QLatin1String(loop)]
            = QStringLiteral("/dev/") + QLatin1String(loop);
        // Loop devices sit under "virtual", with no bus, no parent disk and no removable flag, so
        // only the place where they are mounted can tell them apart.
        system.links[QStringLiteral("/sys/class/block/") + QLatin1String(loop)]
            = QStringLiteral("/sys/devices/virtual/block/") + QLatin1String(loop);
    }
    return system;
}

// Only removable disks and a user's mounts are offered, and only when they
// can be written to; the machine's own mounts are not, wherever they are.
TEST(KLSynchroVolumeInfosTest, OnlyRemovableAndUserMountedWritableVolumesAreOffered)
{
    struct Case {
        const char *what;
        KLVolumeDescription volume;
        // Being offered asks for more than being external: the read-only stick and the network
        // share are external but not offered.
        bool offered;
        bool external; // a path on it lies on an external disk
    };
    // By default a mount is writable and shows its file system from the top ("/"). Another folder,
    // such as "/etc", describes a bind mount of part of a file system.
    auto v = [](const char *root, const char *device, const char *type, bool readOnly = false,
                 const char *folder = "/") {
        KLVolumeDescription d;
        d.rootPath = QString::fromUtf8(root);
        d.device = device;
        d.fileSystemType = type;
        d.readOnly = readOnly;
        d.mountedFolder = QString::fromUtf8(folder);
        return d;
    };
    // Several cases differ in one fact only. loop3 is accepted in alice's folder and refused under
    // /mnt; the stick is refused once read-only. The internal disk sdd1 has no removable flag set
    // and no USB bus, so it is accepted for its place under /run/media/bob. /media/alice itself is
    // one level too high to be a user's mount.
    const Case cases[] = {
        { "a USB stick mounted for alice", v("/media/alice/STICK", "/dev/sdb1", "vfat"), true, true },
        { "the same stick, read-only", v("/media/alice/STICK", "/dev/sdb1", "vfat", true), false, true },
        { "a USB disk mounted by hand under /mnt, named by its UUID",
            v("/mnt/backup", "/dev/disk/by-uuid/0A1B-2C3D", "exfat"), true, true },
        { "a removable medium under /mnt/usb", v("/mnt/usb", "/dev/sdc1", "ext4"), true, true },
        { "an internal disk that bob mounted", v("/run/media/bob/DISK", "/dev/sdd1", "ntfs3"), true, true },
        { "an ext4 system disk under /mnt/data", v("/mnt/data", "/dev/nvme0n1p3", "ext4"), false, false },
        { "a read-only squashfs image under /mnt", v("/mnt/image", "/dev/loop0", "squashfs", true), false,
            false },
        { "a disk image attached in alice's folder", v("/media/alice/IMAGE", "/dev/loop3", "ext4"), true,
            true },
        { "a loop device under /mnt", v("/mnt/image2", "/dev/loop3", "ext4"), false, false },
        { "a memory file system in alice's folder", v("/media/alice/ram", "tmpfs", "tmpfs"), false, false },
        { "an overlay under /mnt", v("/mnt/merged", "overlay", "overlay"), false, false },
        { "a system folder bound into alice's folder",
            v("/media/alice/etc", "/dev/nvme0n1p2", "ext4", false, "/etc"), false, false },
        { "the media folder itself, not a user's mount", v("/media/alice", "/dev/nvme0n1p2", "ext4"), false,
            false },
        { "a network share under /mnt", v("/mnt/nas", "nas:/export", "nfs4"), false, true },
        { "an unknown device with no facts", v("/mnt/other", "/dev/sdz9", "ext4"), false, false },
    };
    const FakeSystem system = machine();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Volume volume
            = KLSynchroVolumes::volumeFromDescription(c.volume, QStringLiteral("Name"), system.reader());
        // The list holds this one volume and the path is empty, so the result is either its own
        // root or nothing.
        EXPECT_EQ(keys(KLSynchroVolumes::listeOfVolumesForFileAtPath({}, { volume })),
            c.offered ? QStringList { c.volume.rootPath } : QStringList());
        EXPECT_EQ(
            KLSynchroVolumes::isPathOnExternalDisk(c.volume.rootPath + QStringLiteral("/F.kmw"), { volume }),
            c.external);
        bool internal = true, network = false;
        KLVTL_URL::classifyVolume(c.volume, system.reader(), &internal, &network);
        // classifyVolume has to agree with the path test above: a volume is external when it is
        // not internal or when it is a network one.
        EXPECT_EQ(!internal || network, c.external);
    }
}

// The folder of its file system that a mount shows comes from the kernel's
// table, escapes decoded, the last mount at that point winning.
TEST(KLSynchroVolumeInfosTest, TheMountedFolderComesFromTheKernelsTable)
{
    FakeSystem system;
    // The first and third lines both mount at "/", and the third wins. Its folder field
    // /srv/a\040b carries the kernel's octal escape for a space and must read "/srv/a b". The vfat
    // line in between belongs to another mount point and must not be picked up.
    system.files[QStringLiteral("/proc/self/mountinfo")]
        = "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
          "41 22 8:17 / /media/alice/Files rw shared:10 - vfat /dev/sdb1 rw\n"
          "42 22 259:2 /srv/a\\040b / rw shared:11 - ext4 /dev/nvme0n1p2 rw\n";
    // The real root is used because it exists on every system; only the table is replaced.
    const KLVolumeDescription root
        = KLVTL_URL::describeVolume(QStorageInfo(QStringLiteral("/")), system.reader());
    EXPECT_EQ(root.rootPath, QStringLiteral("/"));
    EXPECT_EQ(root.mountedFolder, QStringLiteral("/srv/a b"));

    // A line without fields, a blank line and a line with too few fields: each must be passed
    // over, which leaves no entry for "/".
    system.files[QStringLiteral("/proc/self/mountinfo")] = "garbage\n\n1 2\n";
    EXPECT_EQ(KLVTL_URL::describeVolume(QStorageInfo(QStringLiteral("/")), system.reader()).mountedFolder,
        QStringLiteral("/"))
        << "a mount the table does not list is taken whole";
}

} // namespace
