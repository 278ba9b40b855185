/*
 * Checks how names become safe file names and how file paths become colon-separated paths headed
 * by a volume name. The name tests are tables of input and expected text, followed by a set of
 * awkward inputs on which both cleaning functions must keep the same rules. The path tests put a
 * fixed list of volumes in place of the current provider, so that their results do not depend on
 * the disks of the machine. The closing test asks the real storage provider instead, and is
 * skipped where the root file system gives no information.
 */
#include "Outils/Categories/KLStorageVolumeProvider.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Categories/KLStringCatPaths.h"
#include "Outils/Categories/KLVolumeProvider.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>

namespace
{

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(KLFileNames, WindowsForbiddenCharactersBecomeUnderscores)
{
    // One character becomes one underscore, so the length is kept, and accents and outer spaces
    // stay. "." and ".." would name folders, so their dots are replaced, while "..." is an
    // ordinary name and stays. An empty name becomes "_".
    const struct {
        const char *name;
        const char *cleaned;
    } cases[] = {
        { "Acte: mariage? l’église & Cie", "Acte_ mariage_ l_église _ Cie" },
        { "a/b\\c*d\"e<f>g|h`i'j", "a_b_c_d_e_f_g_h_i_j" },
        { "Portrait d'Anne.jpg", "Portrait d_Anne.jpg" },
        { "  Noël  ", "  Noël  " },
        { "...", "..." },
        { "", "_" },
        { ".", "_" },
        { "..", "__" },
        { "/", "_" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            KLStringCat::escapeCaracteresInterditsFichiersWindows(fromUtf8(c.name)), fromUtf8(c.cleaned));
    }
    // The zero character is tested apart from the table, because a C string would end at it.
    EXPECT_EQ(KLStringCat::escapeCaracteresInterditsFichiersWindows(
                  QStringLiteral("a") + QChar(0) + QStringLiteral("b")),
        QStringLiteral("a_b"));
}

TEST(KLFileNames, PresetNamesKeepTheirSlashes)
{
    // A slash becomes a colon, which escapeNomFichierToPrint turns back into a slash: "Ascendants
    // 1/2" is stored as "Ascendants 1:2" and shown as it was typed.
    const struct {
        const char *name;
        const char *fileName;
    } cases[] = {
        { "Ascendants 1/2", "Ascendants 1:2" },
        { "a/b/c", "a:b:c" },
        { "Liste simple", "Liste simple" },
        { "", "_" },
        { "..", "__" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString fileName = KLStringCat::escapeNomFichier(fromUtf8(c.name));
        EXPECT_EQ(fileName, fromUtf8(c.fileName));
        // The empty name and ".." are left out of the way back, since "_" and "__" no longer tell
        // what they came from.
        if (!QString::fromUtf8(c.name).isEmpty() && QString::fromUtf8(c.name) != QLatin1String("..")) {
            EXPECT_EQ(KLStringCat::escapeNomFichierToPrint(fileName), fromUtf8(c.name));
        }
    }
}

TEST(KLFileNames, CleanedNamesAreAlwaysPlainNames)
{
    // Several of these would lead to another folder if a slash survived. The exact results are not
    // compared, only the rules that make a result usable as one file name.
    const QString nasty[] = { QString(), QStringLiteral("."), QStringLiteral(".."),
        QStringLiteral("../../etc/passwd"), QStringLiteral("/"), QStringLiteral("//"), QStringLiteral("a/.."),
        QString(QChar(0)), QStringLiteral("\\..\\") };
    for (const QString &name : nasty) {
        SCOPED_TRACE(qPrintable(name));
        for (const QString &cleaned : { KLStringCat::escapeCaracteresInterditsFichiersWindows(name),
                 KLStringCat::escapeNomFichier(name) }) {
            EXPECT_FALSE(cleaned.isEmpty());
            EXPECT_NE(cleaned, QLatin1String("."));
            EXPECT_NE(cleaned, QLatin1String(".."));
            EXPECT_FALSE(cleaned.contains(QLatin1Char('/')));
            EXPECT_FALSE(cleaned.contains(QChar(0)));
        }
    }
}

// Makes itself the current provider for as long as it lives, then puts the former one back.
// Instances may be nested, but must be destroyed in the reverse order of their creation, as local
// variables are.
class FixedVolumes : public KLVolumeProvider
{
public:
    explicit FixedVolumes(QList<KLVolume> volumes)
        : m_volumes(std::move(volumes))
        , m_previous(KLVolumeProvider::setCurrent(this))
    {
    }
    ~FixedVolumes() override { KLVolumeProvider::setCurrent(m_previous); }
    QList<KLVolume> mountedVolumes() const override { return m_volumes; }

private:
    // Declared before m_previous, so the list is filled before the constructor makes this object
    // current.
    QList<KLVolume> m_volumes;
    // Not owned: it is only kept to be put back.
    KLVolumeProvider *m_previous;
};

TEST(KLFileNames, VolumeOfAPath)
{
    // The last root ends with a slash and the USB one does not; both forms must match the paths
    // below them.
    const FixedVolumes volumes({ { QStringLiteral("Disk"), QStringLiteral("/") },
        { QStringLiteral("USB"), QStringLiteral("/media/anne/USB") },
        { QStringLiteral("Photos 2"), QStringLiteral("/media/anne/Photos 2/") } });
    // A path may lie under several roots, and the longest one wins: "/media/anne/USB/photo.jpg" is
    // under "/" too, but belongs to "USB".
    const struct {
        const char *path;
        const char *volume;
    } cases[] = {
        { "/home/anne/a.jpg", "Disk" },
        { "/media/anne/USB/photo.jpg", "USB" },
        { "/media/anne/USB", "USB" },
        { "/media/anne/USBX/photo.jpg", "Disk" }, // a name that only begins like the volume's root
        { "/media/anne/Photos 2/x", "Photos 2" },
        { "/", "Disk" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(KLStringCat::volumeNameForPath(fromUtf8(c.path)), fromUtf8(c.volume));
    }
    // Takes over from the list above until the end of the test. Without a volume at "/", a path
    // outside the USB root has no volume at all, and neither has a relative path.
    const FixedVolumes onlyUsb({ { QStringLiteral("USB"), QStringLiteral("/media/anne/USB") } });
    EXPECT_EQ(KLStringCat::volumeNameForPath(QStringLiteral("/home/anne/a.jpg")), std::nullopt);
    EXPECT_EQ(KLStringCat::volumeNameForPath(QStringLiteral("relative/a.jpg")), std::nullopt);
}

TEST(KLFileNames, ColonPaths)
{
    const FixedVolumes volumes({ { QStringLiteral("Disk"), QStringLiteral("/") },
        { QStringLiteral("USB"), QStringLiteral("/media/anne/USB") } });
    // The home folder differs between machines, so its expected form is built here: "/home/anne"
    // gives ":home:anne". Skipping empty parts keeps the leading slash from adding a second colon.
    QString home;
    for (const QString &component : QDir::homePath().split(QLatin1Char('/'), Qt::SkipEmptyParts))
        home += QLatin1Char(':') + component;
    // The volume's name takes the place of its root, after "." and ".." are resolved. A colon
    // inside a name becomes a slash, as it would otherwise read as a separator: "2024:05 a.jpg"
    // gives "2024/05 a.jpg".
    const struct {
        QString path;
        QString colonPath;
    } cases[] = {
        { QStringLiteral("/Users/anne/a.jpg"), QStringLiteral("Disk:Users:anne:a.jpg") },
        { QStringLiteral("/media/anne/USB/Photos/a.jpg"), QStringLiteral("USB:Photos:a.jpg") },
        { QStringLiteral("/home/anne/../bob/./a.jpg"), QStringLiteral("Disk:home:bob:a.jpg") },
        { QStringLiteral("/home/anne/2024:05 a.jpg"), QStringLiteral("Disk:home:anne:2024/05 a.jpg") },
        { QStringLiteral("~/a.jpg"), QStringLiteral("Disk") + home + QStringLiteral(":a.jpg") },
        { QStringLiteral("~"), QStringLiteral("Disk") + home },
        { QStringLiteral("/"), QStringLiteral("Disk:") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        EXPECT_EQ(KLStringCat::convertToColonPath(c.path), c.colonPath);
    }
    // With no volume the name before the first colon is empty, but the path is still converted.
    const FixedVolumes none({});
    EXPECT_EQ(KLStringCat::convertToColonPath(QStringLiteral("/Users/anne/a.jpg")),
        QStringLiteral(":Users:anne:a.jpg"));
}

TEST(KLFileNames, SystemVolumesHoldTheRootFolder)
{
    if (!QStorageInfo::root().isValid())
        GTEST_SKIP() << "no file system information here";
    const QList<KLVolume> volumes = KLStorageVolumeProvider().mountedVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    for (const KLVolume &volume : volumes) {
        EXPECT_FALSE(volume.displayName.isEmpty());
        EXPECT_LE(volume.displayName.size(), 255);
    }
    // No fixed list is alive here, so the lookup goes through the provider that is current by
    // default.
    EXPECT_TRUE(KLStringCat::volumeNameForPath(QDir::homePath()).has_value());
}

} // namespace
