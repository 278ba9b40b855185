// Names received from a peer: base names, media entries, the files they
// mean in their full and their reduced form, served paths kept inside
// their package, and paths compared by whole components.
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using namespace KLSynchroNames;

// Creates or empties the file, whose folder must already exist; the destructor of QFile flushes
// and closes it. It returns void because ASSERT_TRUE needs that, and a failed ASSERT leaves only
// this helper: the calling test goes on.
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

TEST(KLSynchroNames, BaseNamesAndMediaEntries)
{
    // A leading dot is fine; only the whole names "." and ".." are refused. Control characters are
    // refused in both ranges, the newline and NUL below U+0020 as well as U+0082 among the C1
    // controls.
    const struct {
        QString name;
        bool base;
    } names[] = {
        { QStringLiteral("photo.jpg"), true },
        { QStringLiteral("#12"), true },
        { QStringLiteral(".hidden"), true },
        { QString(), false },
        { QStringLiteral("."), false },
        { QStringLiteral(".."), false },
        { QStringLiteral("a/b"), false },
        { QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false },
        { QStringLiteral("a\nb"), false },
        { QStringLiteral("a") + QChar(0x0082), false },
    };
    for (const auto &c : names)
        EXPECT_EQ(isBaseName(c.name), c.base) << c.name.toStdString();

    // The one accepted shape is a folder beginning with #, a single slash and a file that is
    // itself a base name. "#12/sub/photo.jpg" fails on its second slash, "#12/" on its empty file.
    const struct {
        QString folderMedia;
        bool valid;
    } entries[] = {
        { QStringLiteral("#12/photo.jpg"), true },
        { QStringLiteral("12/photo.jpg"), false },
        { QStringLiteral("#12"), false },
        { QStringLiteral("#12/"), false },
        { QStringLiteral("#12/../../x"), false },
        { QStringLiteral("#12/sub/photo.jpg"), false },
        { QStringLiteral("/#12/photo.jpg"), false },
        { QStringLiteral("#../photo.jpg"), true }, // a folder name, not a step up
        { QStringLiteral("#12/.."), false },
    };
    for (const auto &c : entries)
        EXPECT_EQ(mediaEntry(c.folderMedia).has_value(), c.valid) << c.folderMedia.toStdString();
    EXPECT_EQ(mediaEntry(QStringLiteral("#12/photo.jpg"))->file, QStringLiteral("photo.jpg"));
}

// The name makes the whole trip: written into a message, which reduces it, parsed, and passed
// through receivedName(). fileInFolder() must then lead from the reduced name back to the file,
// whose name on disk is still the full one.
TEST(KLSynchroNames, AReceivedNameFindsItsFileInFullOrReducedForm)
{
    QTemporaryDir dir;
    const QString full = QStringLiteral("Łukasz’s 中.jpg");
    touch(dir.filePath(full));
    touch(dir.filePath(QStringLiteral("plain.jpg")));

    // The name as it went out in a message, read back by the parser.
    const QString wire = KLSynchroMessages::xmlForDemandeInformationForFile(full);
    KLXMLParserSynchro parser(wire.toUtf8());
    ASSERT_TRUE(parser.parse());
    const QString reduced = receivedName(parser.dicoTag().value(QStringLiteral("pathFile")).toString());
    // If the trip had changed nothing, the lookup by reduced name would be the same as the one by
    // full name and prove nothing.
    ASSERT_NE(reduced, full);
    EXPECT_EQ(fileInFolder(dir.path(), reduced), dir.filePath(full));
    EXPECT_EQ(fileInFolder(dir.path(), full), dir.filePath(full));
    // The companion's quote, read back as the control character, is "’" again.
    EXPECT_TRUE(reduced.contains(QChar(0x2019)));
    EXPECT_EQ(
        fileInFolder(dir.path(), QStringLiteral("plain.jpg")), dir.filePath(QStringLiteral("plain.jpg")));
    EXPECT_TRUE(fileInFolder(dir.path(), QStringLiteral("missing.jpg")).isEmpty());
    EXPECT_TRUE(fileInFolder(dir.path(), QStringLiteral("../plain.jpg")).isEmpty());

    // Two files of the same reduced name: neither is taken for it.
    touch(dir.filePath(QStringLiteral("Łukasz’s 丁.jpg")));
    EXPECT_TRUE(fileInFolder(dir.path(), reduced).isEmpty());
    // An exact name is still found while its reduced form is ambiguous, so the exact match has to
    // come before any comparison of reduced forms.
    EXPECT_EQ(fileInFolder(dir.path(), full), dir.filePath(full));
}

// Here both the folder and the last component hold letters outside the set, so restoring the file
// name alone is not enough: each reduced component has to be matched with what is on disk.
TEST(KLSynchroNames, AReceivedPathFindsItsFileInFullOrReducedForm)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("Łódź 中/Famille 丁.kmw"));
    // The .kmw is made as a folder, so the lookup must accept a directory as its last component.
    ASSERT_TRUE(QDir().mkpath(full));
    // The path as this machine wrote it into a message, read back.
    KLXMLParserSynchro parser(KLSynchroMessages::xmlForDemandeInformationForFile(full).toUtf8());
    ASSERT_TRUE(parser.parse());
    const QString reduced = receivedName(parser.dicoTag().value(QStringLiteral("pathFile")).toString());
    ASSERT_NE(reduced, full);
    EXPECT_EQ(fileForReceivedPath(reduced), full);
    EXPECT_EQ(fileForReceivedPath(full), full);
    EXPECT_TRUE(fileForReceivedPath(dir.filePath(QStringLiteral("Absent/Famille.kmw"))).isEmpty());
    EXPECT_TRUE(fileForReceivedPath(QStringLiteral("relative/Famille.kmw")).isEmpty());
    // Normalised, this path would name a folder that exists; the empty result shows that a path
    // with a step up is refused, not resolved.
    EXPECT_TRUE(fileForReceivedPath(dir.filePath(QStringLiteral("x/../Łódź 中"))).isEmpty());
}

TEST(KLSynchroNames, ServedPathsStayInsideTheirPackage)
{
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("Famille.kmw"));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#1")));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#2")));
    touch(package + QStringLiteral("/Famille.kinloom"));
    touch(package + QStringLiteral("/Media/#1/a.jpg"));
    touch(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(QFile::link(
        dir.filePath(QStringLiteral("secret.txt")), package + QStringLiteral("/Media/#1/out.jpg")));
    // A link that stays within the package, unlike the one above: it is served, but under the path
    // of its target.
    ASSERT_TRUE(QFile::link(
        package + QStringLiteral("/Media/#1/a.jpg"), package + QStringLiteral("/Media/#2/in.jpg")));
    // Leads to the folder around the package, so "#3/secret.txt" is a well-formed entry whose file
    // lies outside. Only resolving the folder link can tell.
    ASSERT_TRUE(QFile::link(dir.path(), package + QStringLiteral("/Media/#3")));
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#1/sub")));

    // Chains the two stages a requested entry goes through. An empty result can come from either:
    // mediaEntry() refuses the text, or servedMediaPath() refuses the file it leads to.
    const auto served = [&](const char *entry) {
        const auto parsed = mediaEntry(QString::fromUtf8(entry));
        return parsed ? servedMediaPath(package, *parsed) : QString();
    };
    // Served paths are canonical, with links resolved, so the expected path has to be canonical
    // too: the temporary folder may itself lie behind a link.
    EXPECT_EQ(served("#1/a.jpg"), QFileInfo(package + QStringLiteral("/Media/#1/a.jpg")).canonicalFilePath());
    EXPECT_EQ(
        served("#2/in.jpg"), QFileInfo(package + QStringLiteral("/Media/#1/a.jpg")).canonicalFilePath());
    EXPECT_TRUE(served("#1/out.jpg").isEmpty());
    EXPECT_TRUE(served("#3/secret.txt").isEmpty());
    EXPECT_TRUE(served("#1/sub").isEmpty());
    EXPECT_TRUE(served("#1/../../secret.txt").isEmpty());
    // An entry made by hand skips mediaEntry(), so servedMediaPath() has to refuse the ".." folder
    // by itself.
    EXPECT_TRUE(servedMediaPath(package, { QStringLiteral(".."), QStringLiteral("secret.txt") }).isEmpty());
    // The data file is found from the package's own name: Famille.kmw holds Famille.kinloom.
    EXPECT_EQ(servedDataFilePath(package),
        QFileInfo(package + QStringLiteral("/Famille.kinloom")).canonicalFilePath());

    // A data file that is a link out of its package is not served.
    const QString other = dir.filePath(QStringLiteral("Autre.kmw"));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("secret.txt")), other + QStringLiteral("/Autre.kinloom")));
    EXPECT_TRUE(servedDataFilePath(other).isEmpty());
}

// A bare prefix test would put "/media/u/Diskette" inside "/media/u/Disk". A folder counts as
// inside itself, a slash at its end changes nothing, and steps up are resolved first:
// "/media/u/Disk/../Disk 2/a" is in "Disk 2". An empty path is inside nothing.
TEST(KLSynchroNames, PathsAreComparedByWholeComponents)
{
    const struct {
        const char *path;
        const char *folder;
        bool inside;
    } cases[] = {
        { "/media/u/Disk", "/media/u/Disk", true },
        { "/media/u/Disk/KinloomSync/a.kmw", "/media/u/Disk", true },
        { "/media/u/Disk/KinloomSync/a.kmw", "/media/u/Disk/", true },
        { "/media/u/Disk 2", "/media/u/Disk", false },
        { "/media/u/Disk 2/a.kmw", "/media/u/Disk", false },
        { "/media/u/Diskette", "/media/u/Disk", false },
        { "/media/u/Disk/../Disk 2/a", "/media/u/Disk", false },
        { "/anything", "/", true },
        { "", "/media", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPathInside(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.inside) << c.path;
}

// Links are looked at themselves, from just below the folder down: a
// link anywhere on the way (to a folder, to a file, broken) or inside a
// folder's tree counts; the folder itself, parts not made yet and a path
// outside the folder do not pass for free of links unless they are.
TEST(KLSynchroNames, LinksOnTheWayAndInsideATree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString disk = dir.filePath(QStringLiteral("Disk"));
    // Placed beside Disk in the same temporary folder, so that "/../Outside/file" in the table
    // below names a real file.
    const QString outside = dir.filePath(QStringLiteral("Outside"));
    ASSERT_TRUE(QDir().mkpath(disk + QStringLiteral("/KinloomSync/A.kmw/Media/#1")));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/B.kmw/Media")));
    touch(disk + QStringLiteral("/KinloomSync/A.kmw/A.kinloom"));
    touch(outside + QStringLiteral("/file"));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/B.kmw"), disk + QStringLiteral("/KinloomSync/B.kmw")));
    ASSERT_TRUE(QFile::link(
        outside + QStringLiteral("/file"), disk + QStringLiteral("/KinloomSync/A.kmw/Media/#1/~~p.jpg")));
    // The target is never made. A check that follows links would find nothing there and could take
    // the path for one not made yet, so the link itself has to be looked at.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/gone"), disk + QStringLiteral("/KinloomSync/C.kmw")));

    // free concerns the components of the path, treeFree also what lies beneath it. A.kmw is
    // reached without a link but holds "~~p.jpg" deeper down, hence true and false. "p.jpg" does
    // not exist and passes both: a link beside it does not count.
    const struct {
        const char *path;
        bool free;
        bool treeFree;
    } cases[] = {
        { "", true, false },
        { "/KinloomSync/A.kmw/A.kinloom", true, true },
        { "/KinloomSync/A.kmw", true, false },
        { "/KinloomSync/A.kmw/Media/#1/p.jpg", true, true },
        { "/KinloomSync/A.kmw/Media/#1/~~p.jpg", false, false },
        { "/KinloomSync/A.kmw/Media/#2/not/made/yet.jpg", true, true },
        { "/KinloomSync/B.kmw", false, false },
        { "/KinloomSync/B.kmw/Media/#1/x.jpg", false, false },
        { "/KinloomSync/C.kmw", false, false },
        { "/KinloomSync/C.kmw/C.kinloom", false, false },
        { "/../Outside/file", false, false },
    };
    for (const auto &c : cases) {
        const QString path = disk + QString::fromUtf8(c.path);
        EXPECT_EQ(isFreeOfLinks(path, disk), c.free) << c.path;
        EXPECT_EQ(isTreeFreeOfLinks(path, disk), c.treeFree) << c.path;
    }
}

} // namespace
