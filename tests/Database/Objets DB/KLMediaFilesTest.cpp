// Names and paths of media files inside a family-file package: a name from
// a database or an imported file never writes or removes anything outside
// the media's own folder.
#include "Database/Objets DB/KLMediaFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

// This helper returns void because the ASSERT macros need it. A failed assertion ends only the
// helper, so the calling test goes on and reports its own mismatches as well.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened yields a marker text instead of an empty array, so a missing file
// never compares equal to an expected empty or filled content.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file under the folder, relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    // Hidden and System entries are asked for so that dot files and broken links are listed too; a
    // stray temporary file or link would otherwise go unnoticed.
    for (const QFileInfo &info :
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A link to a folder is listed as one entry and not entered, which keeps the walk inside
        // the folder and stops it looping through links.
        if (info.isDir() && !info.isSymLink()) {
            for (const QString &inner : filesUnder(info.filePath()))
                files << info.fileName() + QLatin1Char('/') + inner;
        } else {
            files << info.fileName();
        }
    }
    // The prefixed names of inner folders are mixed with plain file names, so each level is sorted
    // again; two listings can then be compared as whole lists.
    files.sort();
    return files;
}

// Package and outside folder are siblings under one temporary root. From Media/#5 in the package,
// three steps up reach that root, so "../../../outside/victim.jpg" would hit a real file if a name
// were followed as written.
class KLMediaFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on both
        // folders existing.
        ASSERT_TRUE(root.isValid());
        package = root.filePath(QStringLiteral("Famille.kmw"));
        outside = root.filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(package));
        ASSERT_TRUE(QDir().mkpath(outside));
        writeBytes(outside + QStringLiteral("/victim.jpg"), "keep me");
        source = root.filePath(QStringLiteral("source.bin"));
        // The source holds other bytes than the victim file, so a content check tells which of the
        // two ended up at a path.
        writeBytes(source, "new bytes");
    }

    QTemporaryDir root;
    QString package;
    QString outside;
    QString source;
};

// Only the last component counts, with slash and backslash both taken as separators whatever the
// platform. "x/.." ends in ".." and "a/b/" ends in nothing, so both give an empty name, the sign
// of refusal; ".hidden" is an ordinary name.
TEST(KLMediaFilesNames, BaseNamesRefuseWhatIsNoName)
{
    const struct {
        const char *name;
        const char *base;
    } cases[] = {
        { "photo.jpg", "photo.jpg" },
        { "../../victim.jpg", "victim.jpg" },
        { "..\\..\\victim.jpg", "victim.jpg" },
        { "/etc/passwd", "passwd" },
        { "a/b/", "" },
        { "", "" },
        { ".", "" },
        { "..", "" },
        { "x/..", "" },
        { ".hidden", ".hidden" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLMediaFiles::baseName(QString::fromUtf8(c.name)), QString::fromUtf8(c.base)) << c.name;
    // The zero character is joined in as a QChar because a C string in the table above would end
    // at it. The whole name is refused, not cut to "a".
    EXPECT_EQ(KLMediaFiles::baseName(QStringLiteral("a") + QChar(0) + QStringLiteral("b.jpg")), QString());
}

// Zero stands for "not a media folder". Leading zeros are accepted, so "#0012" gives 12, while a
// sign, a space or a trailing letter refuses the name. The twenty-digit number is beyond the range
// of qint64 and gives 0 instead of a wrapped value.
TEST(KLMediaFilesNames, OnlyHashAndDigitsNameAMediaFolder)
{
    const struct {
        const char *name;
        qint64 id;
    } cases[] = {
        { "#12", 12 },
        { "#0012", 12 },
        { "#", 0 },
        { "#12a", 0 },
        { "#-3", 0 },
        { "# 3", 0 },
        { "12", 0 },
        { "#99999999999999999999", 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLMediaFiles::codeIDForFolderName(QString::fromUtf8(c.name)), c.id) << c.name;
}

TEST_F(KLMediaFilesTest, TheMediaOfAPathIsTheFolderDirectlyUnderMedia)
{
    // Dot segments are resolved before the folders are compared: "/Media/#7/../#8/a.jpg" belongs
    // to 8. The last row appends "x" to the package name, a sibling folder that a bare text prefix
    // test would wrongly take for the package. A file one level deeper, under "sub", belongs to no
    // media.
    const struct {
        QString path;
        qint64 id;
    } cases[] = {
        { package + QStringLiteral("/Media/#7/a.jpg"), 7 },
        { package + QStringLiteral("/Media/#7/sub/a.jpg"), 0 },
        { package + QStringLiteral("/Media/7/a.jpg"), 0 },
        { package + QStringLiteral("/Other/#7/a.jpg"), 0 },
        { package + QStringLiteral("/Media/#7/../#8/a.jpg"), 8 },
        { package + QStringLiteral("/../Famille.kmw/Media/#9/a.jpg"), 9 },
        { outside + QStringLiteral("/Media/#7/a.jpg"), 0 },
        { package + QStringLiteral("x/Media/#7/a.jpg"), 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLMediaFiles::idMediaWithMediaPath(package, c.path), c.id) << qPrintable(c.path);
    // Nothing has been created under Media in this test, so a path need not exist to count as
    // inside the package.
    EXPECT_TRUE(KLMediaFiles::isPathInPackage(package, package + QStringLiteral("/Media/#1/a")));
    EXPECT_FALSE(KLMediaFiles::isPathInPackage(package, package + QStringLiteral("/../outside/victim.jpg")));
    // "Famille.kmw-old" starts with the package's own name; the match has to end at a folder
    // boundary.
    EXPECT_FALSE(KLMediaFiles::isPathInPackage(package, package + QStringLiteral("-old/a")));
}

TEST_F(KLMediaFilesTest, CraftedNamesWriteAndRemoveOnlyInsideTheMediaFolder)
{
    const QStringList before = filesUnder(outside);
    // The three spellings climb with slashes, climb with backslashes and give an absolute path.
    // Each of them ends in victim.jpg, so each must land in Media/#5 under that name.
    for (const QString &name :
        { QStringLiteral("../../../outside/victim.jpg"), QStringLiteral("..\\..\\outside\\victim.jpg"),
            QStringLiteral("/") + outside + QStringLiteral("/victim.jpg") }) {
        ASSERT_TRUE(KLMediaFiles::installFile(package, 5, name, source)) << qPrintable(name);
        EXPECT_EQ(readBytes(package + QStringLiteral("/Media/#5/victim.jpg")), QByteArray("new bytes"));
        // Removal is given the same crafted name and must reduce it the way the install did;
        // otherwise it would miss the file just written.
        EXPECT_TRUE(KLMediaFiles::removeFile(package, 5, name));
        EXPECT_FALSE(QFileInfo::exists(package + QStringLiteral("/Media/#5/victim.jpg")));
    }
    // Names that are no names are refused outright.
    for (const QString &name :
        { QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../") }) {
        EXPECT_FALSE(KLMediaFiles::installFile(package, 5, name, source)) << qPrintable(name);
        EXPECT_FALSE(KLMediaFiles::installData(package, 5, name, "x")) << qPrintable(name);
        // A refused name returns false here, whereas a valid name with no file behind it counts as
        // a successful removal, as the last test of this file checks.
        EXPECT_FALSE(KLMediaFiles::removeFile(package, 5, name)) << qPrintable(name);
    }
    // No media folder without an identifier.
    EXPECT_FALSE(KLMediaFiles::installData(package, 0, QStringLiteral("a.jpg"), "x"));
    // An identifier has to be positive: zero and negative values are both refused.
    EXPECT_FALSE(KLMediaFiles::installData(package, -2, QStringLiteral("a.jpg"), "x"));
    // The listing shows files added or removed outside, and the content check below shows a victim
    // overwritten in place; neither alone covers both.
    EXPECT_EQ(filesUnder(outside), before);
    EXPECT_EQ(readBytes(outside + QStringLiteral("/victim.jpg")), QByteArray("keep me"));
}

TEST_F(KLMediaFilesTest, LinksThatLeadOutOfThePackageAreRefused)
{
    const QStringList before = filesUnder(outside);
    // "Media" itself a link to a folder outside.
    ASSERT_TRUE(QFile::link(outside, package + QStringLiteral("/Media")));
    // The folder and file are made through the real outside path, so that following the "Media"
    // link would find an existing a.jpg to overwrite or delete.
    QDir().mkpath(outside + QStringLiteral("/#3"));
    writeBytes(outside + QStringLiteral("/#3/a.jpg"), "outside copy");
    // An empty path is how containedFilePath() reports a refusal.
    EXPECT_TRUE(KLMediaFiles::containedFilePath(package, 3, QStringLiteral("a.jpg"), true).isEmpty());
    EXPECT_FALSE(KLMediaFiles::installData(package, 3, QStringLiteral("a.jpg"), "x"));
    EXPECT_FALSE(KLMediaFiles::removeFile(package, 3, QStringLiteral("a.jpg")));
    EXPECT_EQ(readBytes(outside + QStringLiteral("/#3/a.jpg")), QByteArray("outside copy"));
    // Removing a link removes the link itself and not its target. It has to go before a real Media
    // folder can be made in its place.
    ASSERT_TRUE(QFile::remove(package + QStringLiteral("/Media")));

    // A media folder that is a link to a folder outside.
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media")));
    // Media is now a real folder and the link sits one level lower, so a check of the Media folder
    // alone would not catch it.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/#3"), package + QStringLiteral("/Media/#3")));
    EXPECT_FALSE(KLMediaFiles::installFile(package, 3, QStringLiteral("a.jpg"), source));
    EXPECT_FALSE(KLMediaFiles::removeFile(package, 3, QStringLiteral("a.jpg")));
    EXPECT_EQ(readBytes(outside + QStringLiteral("/#3/a.jpg")), QByteArray("outside copy"));

    // A file of the media folder that is a link outside: a write replaces the
    // link, a removal removes the link; the file outside stays.
    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#4")));
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/victim.jpg"), package + QStringLiteral("/Media/#4/b.jpg")));
    EXPECT_TRUE(KLMediaFiles::installData(package, 4, QStringLiteral("b.jpg"), "inside"));
    EXPECT_FALSE(QFileInfo(package + QStringLiteral("/Media/#4/b.jpg")).isSymLink());
    EXPECT_EQ(readBytes(package + QStringLiteral("/Media/#4/b.jpg")), QByteArray("inside"));
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/victim.jpg"), package + QStringLiteral("/Media/#4/c.jpg")));
    EXPECT_TRUE(KLMediaFiles::removeFile(package, 4, QStringLiteral("c.jpg")));
    EXPECT_FALSE(QFileInfo(package + QStringLiteral("/Media/#4/c.jpg")).isSymLink());

    EXPECT_EQ(readBytes(outside + QStringLiteral("/victim.jpg")), QByteArray("keep me"));
    // The one addition is the file this test put there itself. The sort moves "#3/a.jpg" before
    // "victim.jpg", the order filesUnder() gives.
    QStringList expected = before + QStringList { QStringLiteral("#3/a.jpg") };
    expected.sort();
    EXPECT_EQ(filesUnder(outside), expected);
}

TEST_F(KLMediaFilesTest, AWriteReplacesTheFileWholeAndAFolderIsNeverRemoved)
{
    ASSERT_TRUE(KLMediaFiles::installData(package, 9, QStringLiteral("a.jpg"), "first"));
    // The second write goes to a name that already exists, so an install must replace the earlier
    // content instead of failing.
    ASSERT_TRUE(KLMediaFiles::installFile(package, 9, QStringLiteral("a.jpg"), source));
    EXPECT_EQ(readBytes(package + QStringLiteral("/Media/#9/a.jpg")), QByteArray("new bytes"));
    // No temporary file is left behind.
    EXPECT_EQ(filesUnder(package + QStringLiteral("/Media/#9")), QStringList { QStringLiteral("a.jpg") });
    // A source that is not a regular file writes nothing.
    EXPECT_FALSE(KLMediaFiles::installFile(package, 9, QStringLiteral("a.jpg"), outside));
    EXPECT_EQ(readBytes(package + QStringLiteral("/Media/#9/a.jpg")), QByteArray("new bytes"));

    ASSERT_TRUE(QDir().mkpath(package + QStringLiteral("/Media/#9/sub")));
    EXPECT_FALSE(KLMediaFiles::removeFile(package, 9, QStringLiteral("sub")));
    // A folder that already holds the name blocks a write as well as a removal, and it stays a
    // folder.
    EXPECT_FALSE(KLMediaFiles::installData(package, 9, QStringLiteral("sub"), "x"));
    EXPECT_TRUE(QFileInfo(package + QStringLiteral("/Media/#9/sub")).isDir());
    // Nothing to remove in a media folder that does not exist.
    EXPECT_TRUE(KLMediaFiles::removeFile(package, 10, QStringLiteral("a.jpg")));
    // The removal above succeeded without creating the folder of media 10 on the way.
    EXPECT_FALSE(QFileInfo::exists(package + QStringLiteral("/Media/#10")));
}

} // namespace
