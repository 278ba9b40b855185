// Framing over loopback: a connection of the transport on one end, a plain
// socket on the other that writes and reads raw bytes, with chunks of 1 KiB
// and every progress step reported.
#include "Synchronisation/PelkoNetworking/PelkoTCPConnection.h"

#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>
#include <utility>
#include <vector>

namespace
{

QByteArray header(quint32 length)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(length, bytes.data());
    return bytes;
}

QByteArray frame(const QByteArray &payload)
{
    return header(quint32(payload.size())) + payload;
}

QByteArray pattern(qsizetype size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed + i / 251) & 0xff);
    return bytes;
}

// The spool files in the private temporary folder.
QStringList spoolFiles()
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QStringList found;
    for (const QString &name : QDir(KLVTL_URL::folderTemporary()).entryList(QDir::Files))
        if (uuid.match(name).hasMatch())
            found.append(name);
    return found;
}

struct Recorder : PelkoTCPConnectionDelegateProtocol {
    int opened = 0;
    QList<QByteArray> payloads;
    std::vector<std::pair<quint32, quint32>> progress;
    int ends = 0;
    QStringList errors;
    QStringList problems;

    void streamsDidOpenOnConnection(PelkoTCPConnection *) override { ++opened; }
    void didReceiveData(const QByteArray &data, PelkoTCPConnection *) override { payloads.append(data); }
    void avancementStream(quint32 done, quint32 total, PelkoTCPConnection *) override
    {
        progress.emplace_back(done, total);
    }
    void streamEndEncountered(PelkoTCPConnection *) override { ++ends; }
    void streamErrorEncountered(int, const QString &description, PelkoTCPConnection *) override
    {
        errors.append(description);
    }
    void connectionProblem(const QString &text, PelkoTCPConnection *) override { problems.append(text); }
};

class PelkoTCPConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tuning.chunkSize = 1024;
        tuning.progressIntervalMs = 0;
        tuning.keepaliveIntervalMs = 0;
        tuning.largestFrame = 4 * 1024 * 1024;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        spoolsBefore = spoolFiles();
    }

    void TearDown() override
    {
        delete connection;
        for (const QByteArray &path : recorder.payloads)
            QFile::remove(QString::fromUtf8(path));
    }

    // The connection on one end, the raw socket on the other.
    void connectPair()
    {
        auto *socket = new QTcpSocket;
        socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        ASSERT_TRUE(klWaitFor([&] { return server.hasPendingConnections(); }));
        raw = server.nextPendingConnection();
        connection = PelkoTCPConnection::initWithDelegate(&recorder, socket, tuning);
        ASSERT_NE(connection, nullptr);
        ASSERT_TRUE(connection->open());
        ASSERT_TRUE(klWaitFor([&] { return recorder.opened == 1; }));
    }

    void rawWrite(const QByteArray &bytes)
    {
        raw->write(bytes);
        raw->flush();
    }

    QByteArray rawRead(qsizetype count)
    {
        QByteArray read;
        klWaitFor([&] {
            read += raw->readAll();
            return read.size() >= count;
        });
        return read;
    }

    QByteArray payload(int index) const
    {
        QFile file(QString::fromUtf8(recorder.payloads.value(index)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString fileOf(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("sent-%1").arg(files++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    PelkoSendEntry dataEntry(const QByteArray &bytes)
    {
        PelkoSendEntry entry;
        entry.hasData = true;
        entry.data = bytes;
        return entry;
    }

    PelkoSendEntry fileEntry(const QString &path, quint32 size)
    {
        PelkoSendEntry entry;
        entry.file = path;
        entry.size = size;
        return entry;
    }

    PelkoTransportTuning tuning;
    QTcpServer server;
    QTcpSocket *raw = nullptr;
    PelkoTCPConnection *connection = nullptr;
    Recorder recorder;
    QTemporaryDir dir;
    int files = 0;
    QStringList spoolsBefore;
};

TEST_F(PelkoTCPConnectionTest, IsRefusedWithoutDelegateOrSocketAndOpensOnce)
{
    Recorder other;
    auto socket = std::make_unique<QTcpSocket>();
    EXPECT_EQ(PelkoTCPConnection::initWithDelegate(nullptr, socket.get()), nullptr);
    EXPECT_EQ(PelkoTCPConnection::initWithDelegate(&other, nullptr), nullptr);

    connectPair();
    EXPECT_FALSE(connection->open());
    ASSERT_EQ(recorder.problems.size(), 1);
    EXPECT_EQ(recorder.problems.first(),
        QStringLiteral("Tried to re-open a stream that has already been open at some point - not possible."));
}

// Frames arriving together, split headers and keepalives anywhere: every
// payload lands whole in its own spool file, keepalives leave no trace.
TEST_F(PelkoTCPConnectionTest, ReceivesFramesWhateverTheirCutIntoSpoolFiles)
{
    connectPair();
    const QByteArray first = pattern(3000, 1);
    const QByteArray second = "<xml/>";
    const QByteArray wire = header(0) + frame(first) + header(0) + header(0) + frame(second) + header(0);

    // Several frames in one write, then the same bytes cut after every
    // byte of a header and in the middle of payloads.
    rawWrite(wire);
    ASSERT_TRUE(klWaitFor([&] { return recorder.payloads.size() == 2; }));
    for (const qsizetype cut : { qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(6), qsizetype(1500) }) {
        rawWrite(wire.left(cut));
        klWaitFor([&] { return false; }, 30);
        rawWrite(wire.mid(cut));
    }
    ASSERT_TRUE(klWaitFor([&] { return recorder.payloads.size() == 12; }));
    klWaitFor([&] { return false; }, 50);
    EXPECT_EQ(recorder.payloads.size(), 12);

    const QString folder = KLVTL_URL::folderTemporary();
    for (int i = 0; i < recorder.payloads.size(); ++i) {
        const QString path = QString::fromUtf8(recorder.payloads.at(i));
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        EXPECT_EQ(path.mid(folder.size()).size(), 36);
        EXPECT_EQ(payload(i), i % 2 == 0 ? first : second) << i;
    }
    EXPECT_EQ(recorder.payloads.toList().size(),
        QSet<QByteArray>(recorder.payloads.begin(), recorder.payloads.end()).size());
    for (const auto &[done, total] : recorder.progress) {
        EXPECT_EQ(total, 3000u);
        EXPECT_LT(done, total);
    }
    EXPECT_EQ(recorder.ends + recorder.errors.size(), 0);
}

// A payload longer than the read buffer takes several reads; progress
// counts it up to its length, the read that ends it only completes it.
TEST_F(PelkoTCPConnectionTest, ReportsProgressOfAPayloadLongerThanTheReadBuffer)
{
    connectPair();
    const QByteArray big = pattern(1048577, 5);
    rawWrite(frame(big));
    ASSERT_TRUE(klWaitFor([&] { return recorder.payloads.size() == 1; }));
    ASSERT_FALSE(recorder.progress.empty());
    quint32 last = 0;
    for (const auto &[done, total] : recorder.progress) {
        EXPECT_EQ(total, 1048577u);
        EXPECT_GT(done, last);
        EXPECT_LT(done, total);
        EXPECT_LE(done - last, 1048576u);
        last = done;
    }
    EXPECT_EQ(payload(0), big);
}

// What goes out: the frame of each entry in order, progress in chunks of
// 1 KiB (a data frame counts its header, a file its bytes only), none for a
// frame sent in one chunk, the last step always.
TEST_F(PelkoTCPConnectionTest, SendsEntriesAsFramesInChunks)
{
    struct Case {
        const char *name;
        qsizetype size;
        bool file;
        std::vector<std::pair<quint32, quint32>> progress;
    };
    const std::vector<Case> cases = {
        { "data of 2000 bytes", 2000, false, { { 1024, 2004 }, { 2004, 2004 } } },
        { "data of one chunk", 1020, false, {} },
        { "file of 3000 bytes", 3000, true, { { 1024, 3000 }, { 2048, 3000 }, { 3000, 3000 } } },
        { "file of one chunk", 1024, true, {} },
    };
    connectPair();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recorder.progress.clear();
        const QByteArray bytes = pattern(c.size, int(c.size));
        connection->enqueueNextSendObject(
            c.file ? fileEntry(fileOf(bytes), quint32(bytes.size())) : dataEntry(bytes));
        EXPECT_EQ(rawRead(c.size + 4), frame(bytes));
        EXPECT_EQ(recorder.progress, c.progress);
    }
}

// Keepalives queued while a file goes out follow its frame, never split it;
// an entry that makes no frame is passed over and the next one goes.
TEST_F(PelkoTCPConnectionTest, QueuesKeepalivesBehindAFileAndSkipsEntriesWithoutFrame)
{
    tuning.writeHighWater = 1024;
    connectPair();
    const QByteArray bytes = pattern(100 * 1024, 3);
    connection->enqueueNextSendObject(fileEntry(fileOf(bytes), quint32(bytes.size())));
    connection->sendKeepalive();
    connection->enqueueNextSendObject(fileEntry(fileOf({}), 0));
    connection->sendKeepalive();
    connection->enqueueNextSendObject(dataEntry("after"));
    const QByteArray expected = frame(bytes) + header(0) + header(0) + frame("after");
    EXPECT_EQ(rawRead(expected.size()), expected);
    EXPECT_EQ(recorder.problems.size(), 1);
    EXPECT_EQ(recorder.errors.size(), 0);
}

TEST_F(PelkoTCPConnectionTest, EndsAsFailedWhenAFileIsShorterThanAnnounced)
{
    connectPair();
    const QByteArray bytes = pattern(1500);
    connection->enqueueNextSendObject(fileEntry(fileOf(bytes), 4000));
    ASSERT_TRUE(klWaitFor([&] { return !recorder.errors.isEmpty(); }));
    EXPECT_EQ(recorder.errors.first(), QStringLiteral("Synchro : mauvaise lecture de flux"));
}

// A frame over the bound is taken only at a length announced beforehand;
// otherwise, and when the peer goes in the middle of a payload, the
// connection ends and no spool file stays behind.
TEST_F(PelkoTCPConnectionTest, RefusesUnaskedOversizedFramesAndDeletesCutPayloads)
{
    tuning.largestFrame = 4096;
    connectPair();
    const QByteArray asked = pattern(5000, 9);
    connection->expectPayloadOfSize(5000);
    rawWrite(frame(asked));
    ASSERT_TRUE(klWaitFor([&] { return recorder.payloads.size() == 1; }));
    EXPECT_EQ(payload(0), asked);
    QFile::remove(QString::fromUtf8(recorder.payloads.takeFirst()));

    // The announcement was used up: the same length again is refused.
    rawWrite(frame(asked));
    ASSERT_TRUE(klWaitFor([&] { return !recorder.errors.isEmpty(); }));
    EXPECT_TRUE(recorder.errors.first().contains(QStringLiteral("5000")))
        << recorder.errors.first().toStdString();
    EXPECT_TRUE(recorder.payloads.isEmpty());
    EXPECT_EQ(spoolFiles(), spoolsBefore);
}

TEST_F(PelkoTCPConnectionTest, DeletesAPayloadCutByTheEndOfTheConnection)
{
    connectPair();
    rawWrite(header(3000) + pattern(1000));
    ASSERT_TRUE(klWaitFor([&] { return !recorder.progress.empty(); }));
    EXPECT_EQ(spoolFiles().size(), spoolsBefore.size() + 1);
    raw->close();
    ASSERT_TRUE(klWaitFor([&] { return recorder.ends == 1; }));
    EXPECT_TRUE(recorder.payloads.isEmpty());
    EXPECT_EQ(spoolFiles(), spoolsBefore);
}

// A payload whose last byte comes right before the peer closes is still
// handed over, before the end.
TEST_F(PelkoTCPConnectionTest, HandsOverAPayloadThatEndsRightBeforeTheClose)
{
    connectPair();
    rawWrite(frame("last words"));
    raw->disconnectFromHost();
    ASSERT_TRUE(klWaitFor([&] { return recorder.ends == 1; }));
    ASSERT_EQ(recorder.payloads.size(), 1);
    EXPECT_EQ(payload(0), QByteArray("last words"));
}

TEST_F(PelkoTCPConnectionTest, SendsAKeepaliveOnItsTimer)
{
    tuning.keepaliveIntervalMs = 20;
    connectPair();
    EXPECT_EQ(rawRead(8).left(8), header(0) + header(0));
}

} // namespace
