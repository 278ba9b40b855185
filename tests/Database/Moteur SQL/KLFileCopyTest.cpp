// Whole-file copies: every byte, whatever the way the system copies them, and
// a flush to disk for the copies that must survive a crash only.
#include "Database/Moteur SQL/KLFileCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

using Durability = KLFileCopy::Durability;

// The hooks are set through static calls of KLFileCopy, so they belong to the whole process and
// not to one test. The fixture gives each test its own folder and takes the hooks away again.
class KLFileCopyTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The hooks set below capture local variables by reference, which are gone once the test
        // body has returned. An empty function must replace them before another test copies a
        // file.
        KLFileCopy::setFlushHook({});
        KLFileCopy::setSystemCopyHook({});
    }

    // The size is the seed: the same size gives the same bytes at every run. Two files that must
    // differ need different sizes, or a comparison between them would prove nothing.
    static QByteArray randomBytes(qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator generator(static_cast<quint32>(size));
        for (char &byte : bytes)
            byte = static_cast<char>(generator.bounded(256));
        return bytes;
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = root.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // A file that cannot be opened gives a marker text and not empty bytes, so that a missing
    // destination cannot pass for the copy of an empty file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The files of the folder: no temporary copy may be left among them.
    QStringList files() const { return QDir(root.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir root;
};

TEST_F(KLFileCopyTest, CopiesEveryByteOverWhateverWasThere)
{
    // Sizes around the copy's blocks of 1 MiB.
    const qsizetype sizes[]
        = { 0, 1, 4096, 65537, 3 * 1024 * 1024 + 7, 4 * 1024 * 1024, 9 * 1024 * 1024 + 3 };
    // The size 65537 is one byte past 64 KiB, and 3 MiB + 7 leaves a tail of 7 bytes after the
    // last whole block. Both durabilities must give the same bytes.
    for (const Durability durability : { Durability::Durable, Durability::Disposable }) {
        for (const qsizetype size : sizes) {
            SCOPED_TRACE(testing::Message()
                << "size " << size << (durability == Durability::Durable ? " durable" : " disposable"));
            const QByteArray bytes = randomBytes(size);
            const QString source = write(QStringLiteral("source"), bytes);
            // A longer file at the destination is replaced, not overwritten in place.
            const QString destination = write(QStringLiteral("destination"), randomBytes(size + 9000));
            // Set by hand, because the mode of a new file depends on the umask of the process. The
            // group's right to read is the bit looked at after the copy.
            ASSERT_EQ(::chmod(QFile::encodeName(destination).constData(), 0640), 0);
            QString error;
            ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination, &error, durability))
                << error.toStdString();
            EXPECT_EQ(read(destination), bytes);
            EXPECT_EQ(QFileInfo(destination).permissions() & QFile::ReadGroup, QFile::ReadGroup)
                << "the copy keeps the mode of the file it replaces";
            // The folder lists its files sorted by name, so "destination" comes first in the
            // expected list.
            EXPECT_EQ(files(), (QStringList { QStringLiteral("destination"), QStringLiteral("source") }));
        }
    }
}

TEST_F(KLFileCopyTest, AWriteThatStopsShortFailsAndLeavesTheDestinationAsItWas)
{
    // One size is below a single block and the other spans several. The limit falls at 50000 bytes
    // for the first and at 4718592 for the second.
    for (const qsizetype size : { qsizetype(100000), qsizetype(9 * 1024 * 1024) }) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        const QString source = write(QStringLiteral("source"), randomBytes(size));
        const QByteArray before = randomBytes(100);
        const QString destination = write(QStringLiteral("destination"), before);
        // The file-size limit of the process stops the writing half way.
        struct rlimit previous;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Writing past the limit sends SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that the copy can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = previous;
        // The soft limit alone is lowered. The hard one stays as it was, so an unprivileged
        // process may raise the soft limit again afterwards. The source is already written by now,
        // since it is larger than this limit.
        tight.rlim_cur = static_cast<rlim_t>(size / 2);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        QString error;
        // The result is kept and looked at after the limit is restored: the limit holds for any
        // file this process writes, not just for the copy.
        const bool copied = KLFileCopy::copyReplacing(source, destination, &error, Durability::Disposable);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_FALSE(copied);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read(destination), before);
        EXPECT_EQ(files(), (QStringList { QStringLiteral("destination"), QStringLiteral("source") }));
    }
}

TEST_F(KLFileCopyTest, OnlyADurableCopyIsFlushedToDiskWithItsFolder)
{
    QStringList flushed;
    // Records the paths in the order in which they are flushed, which the comparison of lists
    // below checks along with their number.
    KLFileCopy::setFlushHook([&flushed](const QString &path) { flushed.append(path); });
    const QString source = write(QStringLiteral("source"), randomBytes(100000));
    const QString destination = root.filePath(QStringLiteral("copy"));

    // The destination does not exist yet, so this copy creates it. The error text is optional: a
    // null pointer is accepted.
    ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination, nullptr, Durability::Disposable));
    EXPECT_TRUE(flushed.isEmpty()) << flushed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(read(destination), read(source));

    // Without a durability argument the copy is a durable one, as the two flushes show.
    ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination));
    EXPECT_EQ(flushed,
        (QStringList {
            QFileInfo(destination).absoluteFilePath(), QFileInfo(root.path()).absoluteFilePath() }))
        << "the copy before its rename, then the folder after it";
    EXPECT_EQ(read(destination), read(source));

    // A copy that fails flushes nothing and leaves the destination as it was.
    flushed.clear();
    const QByteArray before = read(destination);
    // Two ways to fail: a source that does not exist, with the durable default, then a folder
    // given as the source of a disposable copy.
    EXPECT_FALSE(KLFileCopy::copyReplacing(root.filePath(QStringLiteral("absent")), destination));
    EXPECT_FALSE(KLFileCopy::copyReplacing(root.path(), destination, nullptr, Durability::Disposable));
    EXPECT_TRUE(flushed.isEmpty());
    EXPECT_EQ(read(destination), before);
}

// Where the system cannot copy between the two files, the program reads
// and writes the bytes itself; an error of the copy itself is an error.
TEST_F(KLFileCopyTest, TheProgramCopiesTheBytesWhereTheSystemCannot)
{
    // One answer of the system's copy: the errno it gives, and whether the program is expected to
    // go on and copy the bytes itself.
    struct RefusalCase {
        const char *what;
        int error;
        bool copies;
    };
    const RefusalCase cases[] = {
        { "other file systems", EXDEV, true },
        { "no such call", ENOSYS, true },
        { "not supported", EOPNOTSUPP, true },
        { "a read error", EIO, false },
        { "a full disk", ENOSPC, false },
    };
    for (const RefusalCase &c : cases) {
        // Size 0 matters here: the system is asked even for an empty file, so EIO must fail a copy
        // that has no byte to move.
        for (const qsizetype size : { qsizetype(0), qsizetype(1), qsizetype(3 * 1024 * 1024 + 7) }) {
            SCOPED_TRACE(testing::Message() << c.what << ", size " << size);
            int calls = 0;
            // The same errno is given at each call. The hook of the round before refers to a
            // counter that is gone, so it must be replaced before anything is copied in this
            // round.
            KLFileCopy::setSystemCopyHook([&calls, &c] {
                ++calls;
                return c.error;
            });
            const QByteArray bytes = randomBytes(size);
            const QString source = write(QStringLiteral("source"), bytes);
            const QByteArray before = randomBytes(50);
            const QString destination = write(QStringLiteral("destination"), before);
            QString error;
            EXPECT_EQ(
                KLFileCopy::copyReplacing(source, destination, &error, Durability::Disposable), c.copies);
            EXPECT_GE(calls, 1) << "the system was asked first";
            EXPECT_EQ(read(destination), c.copies ? bytes : before);
            // An error text goes with a failure only: a refusal that the program worked around
            // must leave none behind.
            EXPECT_EQ(error.isEmpty(), c.copies);
            EXPECT_EQ(files(), (QStringList { QStringLiteral("destination"), QStringLiteral("source") }));
        }
    }
}

} // namespace
