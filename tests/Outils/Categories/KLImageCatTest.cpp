/*
 * Checks the slide frame that is computed and drawn around a picture, and the saving of pictures
 * as JPEG files. The geometry is compared with exact rectangles, then a drawn slide is sampled at
 * pixels chosen from those same rectangles. The JPEG test writes into a temporary folder and reads
 * the file back, with tolerances on the colours because the format loses detail.
 */
#include "Outils/Categories/KLImageCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

namespace
{

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(KLImageCat, SlideGeometry)
{
    // In the first case the picture starts at 8 + 2 = 10 and keeps 100 - 2 * 10 = 80 of each side.
    // A 200 x 100 picture without borders fills the width of 100 - 2 * 8 = 84, is then 42 high,
    // and starts at (100 - 42) / 2 = 29.
    const struct {
        QSizeF picture;
        QSizeF size;
        float marge, inner, outer;
        QRectF innerBorder, outerBorder, picturePlace;
    } cases[] = {
        // A square picture with an inner border only.
        { { 50, 50 }, { 100, 100 }, 8, 2, 0, { 8, 8, 83, 83 }, {}, { 10, 10, 80, 80 } },
        // Both borders: the picture is as wide as the outer border less its width.
        { { 50, 50 }, { 100, 100 }, 8, 2, 3, { 8, 8, 83, 83 }, { 10, 10, 79, 79 }, { 13, 13, 76, 76 } },
        // No border.
        { { 50, 50 }, { 100, 100 }, 8, 0, 0, {}, {}, { 8, 8, 84, 84 } },
        // A wide picture is centred vertically, a tall one horizontally.
        { { 200, 100 }, { 100, 100 }, 8, 0, 0, {}, {}, { 8, 29, 84, 42 } },
        { { 100, 200 }, { 100, 100 }, 8, 0, 0, {}, {}, { 29, 8, 42, 84 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.picture.width() << "x" << c.picture.height() << " " << c.inner << " " << c.outer);
        const std::optional<KLDiapoGeometry> geometry
            = KLImageCat::diapoGeometry(c.picture, c.size, c.marge, c.inner, c.outer);
        ASSERT_TRUE(geometry);
        EXPECT_EQ(geometry->innerBorder, c.innerBorder);
        EXPECT_EQ(geometry->outerBorder, c.outerBorder);
        EXPECT_EQ(geometry->picture, c.picturePlace);
    }
    // A side of zero, in the slide or in the picture, leaves no proportions to work with and gives
    // no geometry.
    EXPECT_FALSE(KLImageCat::diapoGeometry({ 50, 50 }, { 0, 100 }, 8, 2, 0));
    EXPECT_FALSE(KLImageCat::diapoGeometry({ 50, 50 }, { 100, 0 }, 8, 2, 0));
    EXPECT_FALSE(KLImageCat::diapoGeometry({ 0, 50 }, { 100, 100 }, 8, 2, 0));
}

TEST(KLImageCat, SlideDrawsThePictureInsideItsFrame)
{
    // Same measures as the first geometry case, so the picture covers the pixels 10 to 89 in both
    // directions.
    const QImage slide = KLImageCat::diapoWithImage(filled(50, 50, Qt::red), QSizeF(100, 100), 8, 2, 0);
    ASSERT_FALSE(slide.isNull());
    EXPECT_EQ(slide.size(), QSize(100, 100));
    const QColor grey = QColor::fromRgbF(0.85f, 0.85f, 0.85f);
    for (const QPoint inside : { QPoint(10, 10), QPoint(50, 50), QPoint(89, 89) })
        EXPECT_EQ(slide.pixelColor(inside), QColor(Qt::red)) << inside.x() << "," << inside.y();
    // The pixels 9 and 90 are the first ones outside the picture: red there would mean that it
    // spills over its place.
    for (const QPoint frame : { QPoint(9, 50), QPoint(90, 50), QPoint(50, 4), QPoint(4, 50) })
        EXPECT_EQ(slide.pixelColor(frame).rgb(), grey.rgb()) << frame.x() << "," << frame.y();
    // The rounded corner leaves the very corner empty.
    EXPECT_EQ(slide.pixelColor(0, 0).alpha(), 0);

    // A size that is not whole still gives whole pixels: 120.5 becomes 121.
    const QImage odd = KLImageCat::diapoWithImage(filled(10, 10, Qt::blue), QSizeF(120.5, 80), 4, 1, 1);
    EXPECT_EQ(odd.size(), QSize(121, 80));

    // Where there is no geometry or no picture, the result is a null image.
    EXPECT_TRUE(KLImageCat::diapoWithImage(filled(50, 50, Qt::red), QSizeF(0, 100), 8, 2, 0).isNull());
    EXPECT_TRUE(KLImageCat::diapoWithImage(QImage(), QSizeF(100, 100), 8, 2, 0).isNull());
}

TEST(KLImageCat, JpegFilesReadBack)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("portrait.jpg"));
    QImage image = filled(64, 48, QColor(200, 40, 40));
    ASSERT_TRUE(KLImageCat::saveAsJpegAtURL(image, QUrl::fromLocalFile(path)));

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(back.size(), QSize(64, 48));
    // The centre of a plain picture is far from any edge, so only the small loss of the
    // compression can shift its colour.
    const QColor centre = back.pixelColor(32, 24);
    EXPECT_NEAR(centre.red(), 200, 6);
    EXPECT_NEAR(centre.green(), 40, 6);

    // Transparent parts come out white; an existing file is replaced.
    ASSERT_TRUE(KLImageCat::saveAsJpegAtURL(filled(8, 8, Qt::transparent), QUrl::fromLocalFile(path)));
    // A new reader is needed to see the new contents. The size of 8 x 8 shows that the 64 x 48
    // picture is gone.
    const QImage white = QImageReader(path).read();
    EXPECT_EQ(white.size(), QSize(8, 8));
    EXPECT_GE(white.pixelColor(4, 4).lightness(), 250);

    // Each refusal has its own cause: an address that is not a local file, a folder that does not
    // exist, and a null image.
    EXPECT_FALSE(KLImageCat::saveAsJpegAtURL(image, QUrl(QStringLiteral("https://example.org/a.jpg"))));
    EXPECT_FALSE(KLImageCat::saveAsJpegAtURL(
        image, QUrl::fromLocalFile(dir.filePath(QStringLiteral("no/such/a.jpg")))));
    EXPECT_FALSE(KLImageCat::saveAsJpegAtURL(QImage(), QUrl::fromLocalFile(path)));
}

} // namespace
