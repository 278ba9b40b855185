// The test for a file of the PC edition on paths that are no regular file:
// a disk may hold a pipe, a folder or a link where a family database lies.
#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace
{

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A pipe that nobody writes: the test answers at once. Should it wait on
// the pipe, the test opens its other end so that it ends, and fails.
TEST(KLDatabaseFilerPCFile, APipeIsAnsweredAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("Famille.kinloom"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto answer = std::async(std::launch::async, [&pipe] { return KLDatabaseFiler::IsKinloomPCFile(pipe); });
    const bool atOnce = answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!atOnce) {
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(atOnce) << "the test waited on the pipe";
    EXPECT_FALSE(answer.get());
}

// Only a regular file is read; a link is taken for the file it leads to.
TEST(KLDatabaseFilerPCFile, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pc = dir.filePath(QStringLiteral("pc.kinloom"));
    writeFile(pc, QByteArray("KINLOOM\0rest", 12));
    const QString folder = dir.filePath(QStringLiteral("folder.kinloom"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = dir.filePath(QStringLiteral("link.kinloom"));
    ASSERT_TRUE(QFile::link(pc, link));
    const QString broken = dir.filePath(QStringLiteral("broken.kinloom"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("absent")), broken));
    EXPECT_TRUE(KLDatabaseFiler::IsKinloomPCFile(pc));
    EXPECT_TRUE(KLDatabaseFiler::IsKinloomPCFile(link));
    EXPECT_FALSE(KLDatabaseFiler::IsKinloomPCFile(folder));
    EXPECT_FALSE(KLDatabaseFiler::IsKinloomPCFile(broken));
    EXPECT_FALSE(KLDatabaseFiler::IsKinloomPCFile(QStringLiteral("/dev/zero")));
}

} // namespace
