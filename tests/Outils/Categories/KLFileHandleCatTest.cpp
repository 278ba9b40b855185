/*
 * Copies and saves real files in temporary folders and checks both the bytes on disk and what is
 * left after a failure. RecordingDelegate notes the length of each block reported during a copy,
 * which shows the block size and the order of the calls. The last test lowers the process's file
 * size limit to make a flush fail, so it must put the limit back before anything can end it.
 */
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLFileCopyDelegate.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace
{

class RecordingDelegate : public KLFileCopyDelegate
{
public:
    void didCopyDataOfLength(qint64 length) override { lengths.append(length); }
    QList<qint64> lengths;
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run.
    QRandomGenerator generator(42);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(KLFileHandleCat, CopiesExactlyInBlocks)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        qsizetype size;
        // Blocks hold 65536 bytes and the last one takes the rest: 200000 is 3 × 65536 + 3392. An
        // empty file reports no block, yet the copy succeeds.
        QList<qint64> blocks;
    } cases[] = {
        { 0, {} },
        { 1, { 1 } },
        { 65535, { 65535 } },
        { 65536, { 65536 } },
        { 65537, { 65536, 1 } },
        { 200000, { 65536, 65536, 65536, 3392 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        const QString source = dir.filePath(QStringLiteral("source-%1").arg(c.size));
        const QString destination = dir.filePath(QStringLiteral("copy-%1").arg(c.size));
        const QByteArray bytes = randomBytes(c.size);
        ASSERT_TRUE(writeFile(source, bytes));
        // A longer file already there is replaced whole.
        ASSERT_TRUE(writeFile(destination, QByteArray(300000, 'x')));

        RecordingDelegate delegate;
        EXPECT_TRUE(KLFileHandleCat::copyFileFromPath(source, destination, &delegate));
        EXPECT_EQ(readFile(destination), bytes);
        EXPECT_EQ(delegate.lengths, c.blocks);

        EXPECT_TRUE(KLFileHandleCat::copyFileFromPath(source, destination, nullptr));
        EXPECT_EQ(readFile(destination), bytes);
    }
}

TEST(KLFileHandleCat, AFailedCopyLeavesTheDestination)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString destination = dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(writeFile(destination, "precious"));

    RecordingDelegate delegate;
    // The source is missing, so the existing destination must keep its contents and the delegate
    // must hear of no block.
    EXPECT_FALSE(
        KLFileHandleCat::copyFileFromPath(dir.filePath(QStringLiteral("missing")), destination, &delegate));
    EXPECT_EQ(readFile(destination), QByteArray("precious"));
    EXPECT_TRUE(delegate.lengths.isEmpty());

    const QString source = dir.filePath(QStringLiteral("source"));
    ASSERT_TRUE(writeFile(source, "data"));
    // Missing folders on the way to the destination are not created; the copy fails instead.
    EXPECT_FALSE(KLFileHandleCat::copyFileFromPath(
        source, dir.filePath(QStringLiteral("no/such/folder/copy")), nullptr));
}

} // namespace

// A save whose buffered bytes cannot all be written (a full disk, here a file
// size limit that binds whoever runs the tests) keeps the former file; the
// plain commit of QSaveFile would put the cut file in its place.
TEST(KLFileHandleCat, ASaveThatCannotBeFlushedKeepsTheFormerFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("family.txt"));
    {
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly));
        former.write("former contents");
    }

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The copy keeps the hard limit and lowers the soft one alone, which an ordinary process may
    // raise again afterwards.
    rlimit low = limit;
    low.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    QSaveFile save(path);
    // Results are stored and checked after the limit is restored: an ASSERT returning from here
    // would leave 16 bytes as the limit for all later tests.
    const bool opened = save.open(QIODevice::WriteOnly);
    const qint64 written = save.write(QByteArray(1000, 'x'));
    const bool committed = KLFileHandleCat::commitSaveFile(save);
    setrlimit(RLIMIT_FSIZE, &limit);

    ASSERT_TRUE(opened);
    EXPECT_EQ(written, 1000); // held in the buffer
    EXPECT_FALSE(committed);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("former contents"));
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("family.txt") });

    // Within the limit, the save goes through.
    QSaveFile ok(path);
    ASSERT_TRUE(ok.open(QIODevice::WriteOnly));
    ok.write("new");
    EXPECT_TRUE(KLFileHandleCat::commitSaveFile(ok));
    QFile replaced(path);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), QByteArray("new"));
}
