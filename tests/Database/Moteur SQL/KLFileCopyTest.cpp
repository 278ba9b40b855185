// Whole-file copies: every byte, whatever the way the system copies them, and
// a flush to disk for the copies that must survive a crash only.
#include "Database/Moteur SQL/KLFileCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace
{

using Durability = KLFileCopy::Durability;

class KLFileCopyTest : public ::testing::Test
{
protected:
    void TearDown() override { KLFileCopy::setFlushHook({}); }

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
    const qsizetype sizes[] = { 0, 1, 4096, 65537, 3 * 1024 * 1024 + 7 };
    for (const Durability durability : { Durability::Durable, Durability::Disposable }) {
        for (const qsizetype size : sizes) {
            SCOPED_TRACE(testing::Message()
                << "size " << size << (durability == Durability::Durable ? " durable" : " disposable"));
            const QByteArray bytes = randomBytes(size);
            const QString source = write(QStringLiteral("source"), bytes);
            // A longer file at the destination is replaced, not overwritten in place.
            const QString destination = write(QStringLiteral("destination"), randomBytes(size + 9000));
            ASSERT_EQ(::chmod(QFile::encodeName(destination).constData(), 0640), 0);
            QString error;
            ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination, &error, durability))
                << error.toStdString();
            EXPECT_EQ(read(destination), bytes);
            EXPECT_EQ(QFileInfo(destination).permissions() & QFile::ReadGroup, QFile::ReadGroup)
                << "the copy keeps the mode of the file it replaces";
            EXPECT_EQ(files(), (QStringList { QStringLiteral("destination"), QStringLiteral("source") }));
        }
    }
}

TEST_F(KLFileCopyTest, OnlyADurableCopyIsFlushedToDiskWithItsFolder)
{
    QStringList flushed;
    KLFileCopy::setFlushHook([&flushed](const QString &path) { flushed.append(path); });
    const QString source = write(QStringLiteral("source"), randomBytes(100000));
    const QString destination = root.filePath(QStringLiteral("copy"));

    ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination, nullptr, Durability::Disposable));
    EXPECT_TRUE(flushed.isEmpty()) << flushed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(read(destination), read(source));

    ASSERT_TRUE(KLFileCopy::copyReplacing(source, destination));
    EXPECT_EQ(flushed,
        (QStringList {
            QFileInfo(destination).absoluteFilePath(), QFileInfo(root.path()).absoluteFilePath() }))
        << "the copy before its rename, then the folder after it";
    EXPECT_EQ(read(destination), read(source));

    // A copy that fails flushes nothing and leaves the destination as it was.
    flushed.clear();
    const QByteArray before = read(destination);
    EXPECT_FALSE(KLFileCopy::copyReplacing(root.filePath(QStringLiteral("absent")), destination));
    EXPECT_FALSE(KLFileCopy::copyReplacing(root.path(), destination, nullptr, Durability::Disposable));
    EXPECT_TRUE(flushed.isEmpty());
    EXPECT_EQ(read(destination), before);
}

} // namespace
