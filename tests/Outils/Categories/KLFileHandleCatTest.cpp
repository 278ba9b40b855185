#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLFileCopyDelegate.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>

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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(KLFileHandleCat, CopiesExactlyInBlocks)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        qsizetype size;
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
    EXPECT_FALSE(
        KLFileHandleCat::copyFileFromPath(dir.filePath(QStringLiteral("missing")), destination, &delegate));
    EXPECT_EQ(readFile(destination), QByteArray("precious"));
    EXPECT_TRUE(delegate.lengths.isEmpty());

    const QString source = dir.filePath(QStringLiteral("source"));
    ASSERT_TRUE(writeFile(source, "data"));
    EXPECT_FALSE(KLFileHandleCat::copyFileFromPath(
        source, dir.filePath(QStringLiteral("no/such/folder/copy")), nullptr));
}

} // namespace
