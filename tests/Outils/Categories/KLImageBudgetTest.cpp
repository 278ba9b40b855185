#include "Outils/Categories/KLImageBudget.h"
#include "support/KLHostilePictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>

using namespace KLHostilePictures;

namespace
{

TEST(KLImageBudget, SharedPictureDecodesOnceAndCountsOnce)
{
    KLImageBudget budget(1000);
    const QByteArray data = png(20, 20);
    // The same bytes met by many records, and equal bytes stored apart.
    const QByteArray equal(data.constData(), data.size());
    ASSERT_NE(equal.constData(), data.constData());
    std::optional<QImage> first = budget.decode(data);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(20, 20));
    for (int i = 0; i < 10000; ++i) {
        const std::optional<QImage> again = budget.decodeValue(QVariant(i % 2 ? data : equal));
        ASSERT_TRUE(again);
        ASSERT_EQ(again->cacheKey(), first->cacheKey());
    }
    EXPECT_EQ(budget.pixelsCounted(), 400);
    EXPECT_FALSE(budget.hasRefused());
}

TEST(KLImageBudget, DifferentPicturesOverTheCeilingAreRefused)
{
    KLImageBudget budget(1000);
    // Four different pictures of 16 x 16 (256 pixels each) fill 1024 > 1000.
    QList<QByteArray> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.append(png(16, 16, QColor(10 * i, 0, 0)));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(budget.decode(pictures.at(i))) << i;
    EXPECT_FALSE(budget.hasRefused());
    EXPECT_EQ(budget.pixelsLeft(), 1000 - 768);
    EXPECT_FALSE(budget.decode(pictures.at(3)));
    EXPECT_TRUE(budget.hasRefused());
    // What was read stays read; what was refused stays refused.
    EXPECT_TRUE(budget.decode(pictures.at(0)));
    EXPECT_FALSE(budget.decode(pictures.at(3)));
    EXPECT_EQ(budget.pixelsCounted(), 768);
}

// A file's pictures are told to fit together by their headers alone: a
// header that claims more than the budget refuses the file though its few
// bytes would decode quickly.
TEST(KLImageBudget, PicturesFitTogetherByTheirHeaders)
{
    QList<QByteArray> pictures;
    for (int i = 0; i < 3; ++i)
        pictures.append(png(16, 16, QColor(10 * i, 0, 0)));
    EXPECT_TRUE(KLImageBudget::fitTogether(pictures, 768));
    EXPECT_FALSE(KLImageBudget::fitTogether(pictures, 767));
    // Equal data counts once; empty data is no picture.
    EXPECT_TRUE(KLImageBudget::fitTogether(QList<QByteArray>(50, pictures.first()) << QByteArray(), 256));
    // Headers that claim far more than their bytes hold.
    EXPECT_FALSE(KLImageBudget::fitTogether({ pngClaiming(6000, 6000), pngClaiming(6000, 6001) }));
    EXPECT_TRUE(KLImageBudget::fitTogether({ pngClaiming(6000, 6000) }));
    EXPECT_FALSE(KLImageBudget::fitTogether({ QByteArray("GIF89a") }));
}

TEST(KLImageBudget, DataThatIsNoSoundPictureIsRefusedBeforeDecoding)
{
    const struct {
        const char *what;
        QByteArray data;
    } cases[] = {
        { "a header claiming a side beyond the bound", pngClaiming(KLImageBudget::kMaxSide + 1, 1) },
        { "a header claiming more pixels than one picture may have", pngClaiming(16384, 16384) },
        { "a header claiming more than the file's ceiling", pngClaiming(9000, 8000) },
        { "a header claiming no pixels", pngClaiming(0, 10) },
        { "a header claiming a negative size", pngClaiming(-5, 10) },
        { "text", QByteArray("not a picture at all") },
        { "a picture of a kind no file of the program holds", encoded(filled(4, 4), "BMP") },
        { "a PNG cut short", png(30, 30).left(40) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        KLImageBudget budget;
        EXPECT_FALSE(budget.decode(c.data));
        EXPECT_TRUE(budget.hasRefused());
        // Nothing was spent on what was refused before decoding.
        EXPECT_LE(budget.pixelsCounted(), 900);
    }
    // A value that is not data, and empty data (no picture) are told apart.
    KLImageBudget budget;
    EXPECT_FALSE(budget.decodeValue(QVariant(QStringLiteral("text"))));
    const std::optional<QImage> none = budget.decode(QByteArray());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isNull());
}

TEST(KLImageBudget, ReaderOfAFileChecksTheHeaderAndCountsEachRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const QString &name, const QByteArray &data) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    const QString sound = write(QStringLiteral("sound.png"), png(30, 20));
    const QString huge = write(QStringLiteral("huge.png"), pngClaiming(60000, 60000));

    QImageReader hugeReader(huge);
    EXPECT_FALSE(KLImageBudget::admissibleSize(hugeReader));
    QImageReader hugeAgain(huge);
    EXPECT_FALSE(KLImageBudget::readOne(hugeAgain));

    KLImageBudget budget(1000);
    QImageReader first(sound);
    const std::optional<QImage> read = budget.read(first);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), QSize(30, 20));
    QImageReader second(sound);
    EXPECT_FALSE(budget.read(second)) << "600 + 600 pixels are over 1000";
    EXPECT_TRUE(budget.hasRefused());
}

} // namespace
