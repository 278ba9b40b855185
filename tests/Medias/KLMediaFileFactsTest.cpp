// The facts shown of a media's file: kind, size in kilobytes and pixel size
// read from headers, on small files written by the tests; damaged headers
// give "-".
#include "Medias/KLMediaFileFacts.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace
{

// A small, complete EXR file: one half-float channel "Y", no compression,
// the data window of the given size placed away from the origin so that a
// reader that takes the window's corner for its size is caught.
QByteArray exrFile(int width, int height)
{
    // The stream writes straight into this array, so bytes.size() is the current file position at
    // any point. The offset table below relies on that.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream is big-endian unless told otherwise, while EXR numbers are little-endian. Each
    // helper stream below needs the same setting for its own bytes.
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writing matters: streaming a QByteArray with << would put a 32-bit length in front of
    // the data.
    auto raw = [&](const QByteArray &data) { out.writeRawData(data.constData(), int(data.size())); };
    // One header attribute is its name and its type, each ended by a zero byte, then the byte
    // count of the value, then the value. The count covers the value alone, and a reader uses it
    // to step to the next attribute.
    auto attribute = [&](const char *name, const char *type, const QByteArray &value) {
        raw(QByteArray(name) + '\0' + QByteArray(type) + '\0');
        out << qint32(value.size());
        raw(value);
    };
    auto ints = [](std::initializer_list<qint32> values) {
        QByteArray data;
        QDataStream s(&data, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        for (qint32 v : values)
            s << v;
        return data;
    };
    auto floats = [](std::initializer_list<float> values) {
        QByteArray data;
        QDataStream s(&data, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        // Without this QDataStream writes a float as an 8-byte double, and the attribute's size
        // would no longer fit its type.
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        for (float v : values)
            s << v;
        return data;
    };
    const qint32 x0 = 10, y0 = 20;
    out << quint32(20000630) << quint32(2);
    // Channel list: name, pixel type (1: half), linear, reserved, sampling.
    attribute("channels", "chlist",
        QByteArray("Y\0", 2) + ints({ 1 }) + QByteArray(4, '\0') + ints({ 1, 1 }) + '\0');
    attribute("compression", "compression", QByteArray(1, '\0'));
    // Both corners are inclusive, hence the -1. For 9 x 4 the window runs from (10, 20) to (18,
    // 23), and a reader gets the size back as 18 - 10 + 1 and 23 - 20 + 1.
    const QByteArray window = ints({ x0, y0, x0 + width - 1, y0 + height - 1 });
    attribute("dataWindow", "box2i", window);
    attribute("displayWindow", "box2i", window);
    attribute("lineOrder", "lineOrder", QByteArray(1, '\0'));
    attribute("pixelAspectRatio", "float", floats({ 1.0f }));
    attribute("screenWindowCenter", "v2f", floats({ 0.0f, 0.0f }));
    attribute("screenWindowWidth", "float", floats({ 1.0f }));
    // A zero byte where the next attribute name would start ends the header.
    raw(QByteArray(1, '\0'));
    // Offset table, then one chunk per line.
    const qint64 lineBytes = qint64(width) * 2;
    // Taken before the first offset is written, since bytes.size() grows with each one. The table
    // holds one 8-byte offset per line, and the first chunk starts right behind it.
    const qint64 tableEnd = bytes.size() + qint64(height) * 8;
    // A chunk is an 8-byte head plus the line's pixels. At width 9 a line takes 18 bytes, so the
    // chunks start at tableEnd, then 26, 52 and 78 bytes further on.
    for (int y = 0; y < height; ++y)
        out << quint64(tableEnd + y * (8 + lineBytes));
    // Lines are numbered in the coordinates of the data window, so the first chunk carries 20, not
    // 0.
    for (int y = 0; y < height; ++y) {
        out << qint32(y0 + y) << qint32(lineBytes);
        raw(QByteArray(lineBytes, '\x3c'));
    }
    return bytes;
}

QByteArray randomBytes(int count, quint32 seed)
{
    // A fixed seed gives the same bytes on each run, so a failure on noise can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char &c : bytes)
        c = char(random.generate() & 0xff);
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so each test has its own temporary folder,
// removed with its files when the object goes. File names need to differ only within one test.
class KLMediaFileFactsTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // The file is closed when the local QFile goes out of scope, so its bytes are on disk before
    // the caller uses the returned path. That lets a call stand directly inside an expectation or
    // a table.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }
    // The format is passed apart from the name, so the extension does not choose the encoding.
    // This is how a PNG can be stored as .jpg.
    QString picture(const QString &name, const char *format, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path(name), format)) << name.toStdString();
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(KLMediaFileFactsTest, TheKindIsTheExtensionAsWritten)
{
    // Only the part after the last dot of the file name counts: "tar.gz" gives "gz", and the dot
    // in the folder "a.b" gives nothing.
    const struct {
        const char *path;
        const char *kind;
    } cases[] = {
        { "/a/scan.jpg", "jpg" },
        { "/a/scan.JPG", "JPG" },
        { "/a/archive.tar.gz", "gz" },
        { "/a/no extension", "" },
        { "/a.b/plain", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLMediaFileFacts::kind(QString::fromUtf8(c.path)), QString::fromUtf8(c.kind)) << c.path;
}

TEST_F(KLMediaFileFactsTest, TheSizeIsInWholeKilobytesOrADashWithoutAFile)
{
    // The division by 1024 rounds down: 2047 bytes are still 1 KB, and 1023 bytes show as 0 KB,
    // which stays distinct from the dash of a missing file.
    const struct {
        int bytes;
        const char *text;
    } cases[] = {
        { 0, "0 KB" },
        { 1023, "0 KB" },
        { 1024, "1 KB" },
        { 1500, "1 KB" },
        { 2047, "1 KB" },
        { 10 * 1024, "10 KB" },
    };
    for (const auto &c : cases) {
        const QString file = write(QStringLiteral("f%1.bin").arg(c.bytes), QByteArray(c.bytes, 'x'));
        EXPECT_EQ(KLMediaFileFacts::sizeText(file), QString::fromUtf8(c.text)) << c.bytes;
    }
    EXPECT_EQ(KLMediaFileFacts::sizeText(path(QStringLiteral("missing.jpg"))), QStringLiteral("-"));
    EXPECT_EQ(KLMediaFileFacts::sizeText(QString()), QStringLiteral("-"));
    EXPECT_EQ(KLMediaFileFacts::sizeText(dir.path()), QStringLiteral("-")) << "a folder";

    // The language holds until the end of the scope, so this comes after the English expectations.
    // It reads f1500.bin, written by the loop above, and the unit changes while the number does
    // not.
    const KLScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(KLMediaFileFacts::sizeText(path(QStringLiteral("f1500.bin"))), QStringLiteral("1 Ko"));
}

TEST_F(KLMediaFileFactsTest, PicturesGiveTheirPixelSizeFromTheirHeaders)
{
    // Width and height differ in each picture, so a swapped pair would fail.
    const QString png = picture(QStringLiteral("p.png"), "PNG", QSize(37, 21));
    const QString tiff = picture(QStringLiteral("t.tif"), "TIFF", QSize(12, 34));
    const QString jpeg = picture(QStringLiteral("j.jpeg"), "JPEG", QSize(64, 48));
    // A PNG under a wrong name: the content decides.
    const QString misnamed = picture(QStringLiteral("really-a-png.jpg"), "PNG", QSize(5, 7));
    const QString exr = write(QStringLiteral("e.exr"), exrFile(9, 4));
    const struct {
        const char *kind;
        QString file;
        const char *text;
    } cases[] = {
        { "png", png, "37 x 21" },
        { "tif", tiff, "12 x 34" },
        { "tiff", tiff, "12 x 34" },
        { "jpeg", jpeg, "64 x 48" },
        { "jpg", misnamed, "5 x 7" },
        { "exr", exr, "9 x 4" },
        // Kinds compared exactly: capitals and other kinds show no size.
        { "JPG", jpeg, "-" },
        { "PNG", png, "-" },
        { "gif", png, "-" },
        { "pdf", png, "-" },
        { "", png, "-" },
    };
    // The kind is an argument of its own and is not taken from the path. A valid PNG passed as
    // "gif" gives a dash, while passed as "jpg" it gives its size.
    for (const auto &c : cases)
        EXPECT_EQ(
            KLMediaFileFacts::pixelSizeText(QString::fromUtf8(c.kind), c.file), QString::fromUtf8(c.text))
            << c.kind << " " << c.file.toStdString();
}

TEST_F(KLMediaFileFactsTest, MissingOrDamagedFilesGiveADash)
{
    const QByteArray noise = randomBytes(4096, 7);
    // A header that starts right and then lies: an EXR whose data window
    // claims more than two billion lines, a PNG cut after its signature.
    QByteArray hugeExr = exrFile(4, 4);
    // The first "box2i" is the type of the data window, as that attribute comes before the display
    // window. Skipping 6 bytes for the type name and its zero byte, then 4 for the size, leads to
    // the first of the four corner values.
    const int window = int(hugeExr.indexOf("box2i")) + 6 + 4;
    QDataStream patch(&hugeExr, QIODevice::ReadWrite);
    patch.setByteOrder(QDataStream::LittleEndian);
    // Three 4-byte values further on lies the last line of the window. Overwriting it leaves the
    // file length unchanged, and with the first line at 20 the header now claims 2147483613 lines.
    patch.device()->seek(window + 12);
    patch << qint32(0x7ffffff0);
    QByteArray cutPng;
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&cutPng);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Twelve bytes keep the 8-byte signature and the length field of the first chunk, but
        // neither the width nor the height.
        cutPng.truncate(12);
    }
    const char *rawKinds[] = { "crw", "cr2", "raf", "mrw", "nef", "srf" };
    // Each kind is tried on noise stored under its own extension, then on a path that was never
    // written.
    for (const char *kind : rawKinds) {
        const QString name = QStringLiteral("damaged.%1").arg(QLatin1String(kind));
        EXPECT_EQ(KLMediaFileFacts::pixelSizeText(QString::fromLatin1(kind), write(name, noise)),
            QStringLiteral("-"))
            << kind;
        EXPECT_EQ(
            KLMediaFileFacts::pixelSizeText(QString::fromLatin1(kind), path(QStringLiteral("none.nef"))),
            QStringLiteral("-"))
            << kind;
    }
    // The files are written while this table is built, and the last expectation needs noise.exr
    // from it. The cut at 30 bytes falls inside the channel list: 8 leading bytes, 16 for name and
    // type, 4 for the size and 2 of the value, so no data window is left.
    const struct {
        const char *kind;
        QString file;
    } cases[] = {
        { "exr", write(QStringLiteral("noise.exr"), noise) },
        { "exr", write(QStringLiteral("huge.exr"), hugeExr) },
        { "exr", write(QStringLiteral("cut.exr"), exrFile(4, 4).left(30)) },
        { "png", write(QStringLiteral("noise.png"), noise) },
        { "png", write(QStringLiteral("cut.png"), cutPng) },
        { "tiff", write(QStringLiteral("noise.tiff"), noise) },
        { "jpg", write(QStringLiteral("empty.jpg"), QByteArray()) },
        { "jpg", path(QStringLiteral("missing.jpg")) },
        { "png", dir.path() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLMediaFileFacts::pixelSizeText(QString::fromUtf8(c.kind), c.file), QStringLiteral("-"))
            << c.file.toStdString();
    // The size of those files is still known.
    EXPECT_EQ(KLMediaFileFacts::sizeText(path(QStringLiteral("noise.exr"))), QStringLiteral("4 KB"));
}

} // namespace
