// Files removed on a thread of their own: gone from their path at once,
// gone for good soon after; only regular files.
#include "Database/Moteur SQL/KLBackgroundRemoval.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

QStringList entries(const QString &folder)
{
    // Hidden entries are needed because a leftover's name starts with a dot. The list comes sorted
    // by name, which the comparison in the second test relies on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(KLBackgroundRemoval, AFileLeavesItsPathAtOnceAndIsGoneSoonAfter)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("ABCDEF0123"));
    writeFile(path, QByteArray(3 * 1024 * 1024, 'x'));
    ASSERT_TRUE(KLBackgroundRemoval::removeSoon(path));
    EXPECT_FALSE(QFile::exists(path)) << "the path is free at once";
    // The removal thread may already have finished, so an empty folder passes too; a name such as
    // ".ABCDEF0123.a1B2c3" is the one leftover allowed.
    for (const QString &name : entries(root.path()))
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\.ABCDEF0123\\.[A-Za-z0-9]{6}$")).match(name).hasMatch())
            << name.toStdString() << ": only a leftover name the sweep knows";
    // Without this wait the next check would race with the removal thread.
    KLBackgroundRemoval::waitForPendingRemovals();
    EXPECT_TRUE(entries(root.path()).isEmpty());
}

TEST(KLBackgroundRemoval, OnlyRegularFilesAreMoved)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = root.filePath(QStringLiteral("target"));
    writeFile(target, "keep");
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_FALSE(KLBackgroundRemoval::removeSoon(folder));
    // The link is refused for what it is, although its target is a regular file.
    EXPECT_FALSE(KLBackgroundRemoval::removeSoon(link));
    EXPECT_FALSE(KLBackgroundRemoval::removeSoon(root.filePath(QStringLiteral("absent"))));
    // Gives a wrongly queued removal time to show before the folder is listed.
    KLBackgroundRemoval::waitForPendingRemovals();
    EXPECT_EQ(entries(root.path()),
        (QStringList { QStringLiteral("folder"), QStringLiteral("link"), QStringLiteral("target") }));
}

} // namespace
