/*
 * Exercises the image side of KLDessin against real files: nine-part images, vector frames, photo
 * frames, and the geometry that fits pictures into rectangles. Most tests write small PNGs and a
 * Params.xml into a temporary folder, have KLDessin read that folder, then check sizes, ratios or
 * single pixels against values worked out by hand. Others ask for built-in models by name, which
 * goes through a cache held by the class and shared by the whole process. The fixture therefore
 * empties that cache around each of its tests. File names and XML element names are part of what
 * is tested, so a renamed part or parameter shows up here as a null image or a zero.
 */
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLHostilePictures.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <type_traits>

#include <sys/stat.h>

namespace
{

// Gives each test its own empty folder, with helpers to fill it. The folder and its contents are
// deleted with m_dir when the fixture object is destroyed.
class KLDessinTest : public ::testing::Test
{
protected:
    // The cache is static, so models loaded by an earlier test in the same process would still be
    // there. A failed ASSERT here keeps the test body from running, so no test writes to an
    // invalid folder.
    void SetUp() override
    {
        KLDessin::invalidateClass();
        ASSERT_TRUE(m_dir.isValid());
    }
    // Leaves no cached model behind for tests of other suites that run later in the same process.
    void TearDown() override { KLDessin::invalidateClass(); }

    // Writes a plain part where only the size matters. ASSERT_TRUE in a helper returns from the
    // helper alone: a failed save marks the test as failed, but the calling test goes on.
    void writePart(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, so it must be filled before it is saved.
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(m_dir.filePath(name + QStringLiteral(".png"))));
    }
    void writeImage(const QString &name, const QImage &image)
    {
        ASSERT_TRUE(image.save(m_dir.filePath(name + QStringLiteral(".png"))));
    }
    // Opening with WriteOnly truncates, so a second call in a test replaces the earlier
    // parameters. The file is closed, and its data flushed, when the local QFile goes out of
    // scope; KLDessin must be called only after this returns.
    void writeParams(const QByteArray &xml)
    {
        QFile file(m_dir.filePath(QStringLiteral("Params.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    QTemporaryDir m_dir;
};

// Requires each ratio to be exactly 0. That also catches NaN, the result of 0/0 when there is no
// size or corner to divide by, because NaN compares unequal to 0.
void expectNoNaN(const KLNinePartsBitmapImage &image)
{
    for (const double value : { image.ratioTailleReelle(), image.ratioAngleLargeurImage(),
             image.ratioAngleHauteurImage(), image.ratioMargeHautAngle(), image.ratioMargeBasAngle(),
             image.ratioMargeGaucheAngle(), image.ratioMargeDroiteAngle() })
        EXPECT_EQ(value, 0);
}

// Only the top left corner, the top edge and the left edge are supplied, and they are enough for
// the whole size. The corner counts twice in each direction: 20 + 100 + 20 = 140 wide and 30 + 60
// + 30 = 120 high.
TEST_F(KLDessinTest, SizesAndRatiosComeFromTheCornerAndTheEdges)
{
    // The corner is 20 wide and 30 high: the height ratio takes its width.
    writePart(QStringLiteral("HautGauche"), 20, 30);
    writePart(QStringLiteral("Haut"), 100, 30);
    writePart(QStringLiteral("Gauche"), 20, 60);
    writeParams("<params><MARGEGAUCHE value=\"10\"/><group><margeDroite value=\"3.5\"/></group>"
                "<margeBas/><margeHaut value=\"abc\"/><margeDroite value=\"14\"/></params>");
    const auto image = KLDessin::loadNinePartImageFromFolder(m_dir.path());

    EXPECT_EQ(image->tailleReelle(), QSizeF(140, 120));
    EXPECT_NEAR(image->ratioTailleReelle(), 140.0 / 120, 1e-9);
    EXPECT_NEAR(image->ratioAngleLargeurImage(), 20.0 / 140, 1e-9);
    // 20 is the corner's width, not its height of 30; with square corners the two could not be
    // told apart.
    EXPECT_NEAR(image->ratioAngleHauteurImage(), 20.0 / 120, 1e-9);
    EXPECT_FALSE(image->imgHaut().isNull());
    EXPECT_TRUE(image->imgFond().isNull());

    // Names in any case, at any depth; the later of two wins; no value or no
    // number reads 0.
    EXPECT_EQ(image->margeGauche(), 10);
    EXPECT_EQ(image->margeDroite(), 14);
    EXPECT_EQ(image->margeBas(), 0);
    EXPECT_EQ(image->margeHaut(), 0);
    // The expected values fit a margin taken as a percentage of the full width and then divided by
    // the corner's width: 10 % of 140 is 14, and 14 / 20 = 0.7. For the right margin, 14 % of 140
    // is 19.6, and 19.6 / 20 = 0.98.
    EXPECT_NEAR(image->ratioMargeGaucheAngle(), 0.7, 1e-9);
    EXPECT_NEAR(image->ratioMargeDroiteAngle(), 0.98, 1e-9);
}

TEST_F(KLDessinTest, AFolderWithoutPartsOrParamsGivesZerosNotNaN)
{
    // This subfolder is never created, so neither a part nor a parameter file can be found. The
    // call must still return an object, as it is dereferenced at once.
    const auto empty = KLDessin::loadNinePartImageFromFolder(m_dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(empty->tailleReelle(), QSizeF(0, 0));
    expectNoNaN(*empty);

    // Parts but a damaged parameter file: the margins read before the
    // damage stay.
    writePart(QStringLiteral("HautGauche"), 10, 10);
    writePart(QStringLiteral("Haut"), 30, 10);
    writePart(QStringLiteral("Gauche"), 10, 30);
    // The text stops inside the margeBas tag. The reader never gets a complete element for it, so
    // its 7 is lost while the finished margeHaut keeps its 5.
    writeParams("<params><margeHaut value=\"5\"/><margeBas value=\"7\"");
    const auto damaged = KLDessin::loadNinePartImageFromFolder(m_dir.path());
    EXPECT_EQ(damaged->margeHaut(), 5);
    EXPECT_EQ(damaged->margeBas(), 0);
    // The parts give a 50 by 50 image (10 + 30 + 10); 5 % of 50 is 2.5, and 2.5 over the corner of
    // 10 gives 0.25.
    EXPECT_NEAR(damaged->ratioMargeHautAngle(), 0.25, 1e-9);
}

// Calls the XML callback directly, without a file, to show that the creation type decides whether
// a margin element has any effect. The reader writes into the image it was given, so that image
// must outlive the calls.
TEST_F(KLDessinTest, ParamsElementsCountOnlyWhileANinePartImageIsRead)
{
    KLNinePartsBitmapImage image;
    KLDessin reader;
    reader.setCurrentNinePartImage(&image);
    QXmlStreamAttributes attributes;
    // The leading space and the trailing unit are deliberate: the number at the front must still
    // be read, as 12.5.
    attributes.append(QStringLiteral("value"), QStringLiteral(" 12.5cm"));

    reader.parserDidStartElement(QStringLiteral("margeHaut"), attributes);
    EXPECT_EQ(image.margeHaut(), 0);

    reader.setTypeCreationEnCours(KLDessin::kTypeCreationNinePartImage);
    reader.parserDidStartElement(QStringLiteral("margehaut"), attributes);
    // A longer name that merely begins like a margin must not match. It carries no value, so a
    // match by prefix would reset the margin to 0 and the next check would fail.
    reader.parserDidStartElement(QStringLiteral("margeHautX"), {});
    EXPECT_EQ(image.margeHaut(), 12.5);
}

// Identity is tested by comparing addresses: the same name gives the same object until
// invalidateClass(), and a new one afterwards.
TEST_F(KLDessinTest, NinePartImagesAreSharedUntilTheCacheIsEmptied)
{
    const auto first = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    const auto again = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    EXPECT_EQ(first.get(), again.get());
    for (const QImage &part :
        { first->imgHautGauche(), first->imgHautDroit(), first->imgBasDroit(), first->imgBasGauche(),
            first->imgHaut(), first->imgDroite(), first->imgBas(), first->imgGauche(), first->imgFond() })
        EXPECT_FALSE(part.isNull());
    EXPECT_EQ(first->tailleReelle(), QSizeF(96, 96));
    EXPECT_GT(first->margeGauche(), 0);

    KLDessin::invalidateClass();
    const auto reloaded = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    // The old object is still held by first, so its address cannot be reused for the reloaded one
    // and the comparison is meaningful. It also shows that emptying the cache does not pull an
    // image away from those who still hold it.
    EXPECT_NE(reloaded.get(), first.get());
    EXPECT_EQ(reloaded->tailleReelle(), first->tailleReelle());

    // A name without a folder is still a model, kept like the others.
    const auto missing = KLDessin::ninePartImageByName(QStringLiteral("NoSuchModel"));
    EXPECT_EQ(missing.get(), KLDessin::ninePartImageByName(QStringLiteral("NoSuchModel")).get());
    EXPECT_TRUE(missing->imgFond().isNull());
    expectNoNaN(*missing);
}

// A rejected name still yields a non-null pointer to an image without pictures, so callers need no
// null check, and it logs exactly one warning.
TEST_F(KLDessinTest, NamesThatAreNotBareFolderNamesGiveAnEmptyImageAndAWarning)
{
    for (const QString &name : { QString(), QStringLiteral(".."), QStringLiteral("../FondCase/Ivoire"),
             QStringLiteral("Ivoire/"), QStringLiteral("a\\b") }) {
        SCOPED_TRACE(name.toStdString());
        // Created anew for each name, so the count below belongs to that name alone.
        KLLoggedWarnings warnings;
        const auto image = KLDessin::ninePartImageByName(name);
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->imgHautGauche().isNull());
        EXPECT_EQ(warnings.lines().size(), 1);
    }
}

// The drawings are held through pointers, so copying the list alone would leave two frames sharing
// the same paths. The test wants different addresses with equal contents.
TEST_F(KLDessinTest, VectorFramesAreHandedOutAsIndependentCopies)
{
    KLVectorCadre first = KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"));
    const KLVectorCadre second = KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"));
    ASSERT_FALSE(first.imgHaut().arrayBeziersPaths().isEmpty());
    EXPECT_NE(first.imgHaut().arrayBeziersPaths().first().get(),
        second.imgHaut().arrayBeziersPaths().first().get());
    EXPECT_EQ(first.imgHaut().arrayBeziersPaths().first()->path(),
        second.imgHaut().arrayBeziersPaths().first()->path());
    EXPECT_EQ(first.stretchPattern(), second.stretchPattern());

    // Changing one copy's drawings reaches neither the other nor the cache.
    const QPainterPath asRead = second.imgHaut().arrayBeziersPaths().first()->path();
    // Scaling the drawings and then laying the frame out modifies first as a user of the class
    // would. A fresh copy requested afterwards must still have the outline as read and no trace of
    // the layout.
    KLVectorImage placed = first.imgHaut();
    placed.changeScale(QSizeF(3, 3), QSizeF(50, 50), 0);
    first.setImgHaut(placed);
    first.layoutAroundRect(QRectF(0, 0, 300, 200), 20, true, true);
    EXPECT_EQ(KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"))
                  .imgHaut()
                  .arrayBeziersPaths()
                  .first()
                  ->path(),
        asRead);
    EXPECT_FALSE(KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle")).avecCadre());
}

// Vector frames come back by value, so a refused name shows as a model without paths rather than
// as a null, again with one warning.
TEST_F(KLDessinTest, VectorFrameNamesThatAreNotBareFolderNamesGiveAnEmptyModel)
{
    for (const QString &name :
        { QString(), QStringLiteral("../Cadres/PhotoDentelle"), QStringLiteral("..") }) {
        SCOPED_TRACE(name.toStdString());
        KLLoggedWarnings warnings;
        const KLVectorCadre model = KLDessin::cadreVectorielByName(name);
        EXPECT_TRUE(model.imgHaut().arrayBeziersPaths().isEmpty());
        EXPECT_EQ(warnings.lines().size(), 1);
    }
}

// A photo-frame window covering the whole mask, for both formats.
const QByteArray kWholeWindow = "<params><pourcentageOffsetGaucheMasqueHorizontal value=\"0\"/>"
                                "<pourcentageLargeurMasqueHorizontal value=\"1\"/>"
                                "<pourcentageOffsetBasMasqueHorizontal value=\"0\"/>"
                                "<pourcentageHauteurMasqueHorizontal value=\"1\"/>"
                                "<pourcentageOffsetGaucheMasqueVertical value=\"0\"/>"
                                "<pourcentageLargeurMasqueVertical value=\"1\"/>"
                                "<pourcentageOffsetBasMasqueVertical value=\"0\"/>"
                                "<pourcentageHauteurMasqueVertical value=\"1\"/></params>";

// Makes a one-colour picture with an alpha channel, so that Qt::transparent can be used as well as
// opaque colours.
QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Colour channels already multiplied by alpha, each from 0 to 1. The compositing formulas below
// hold in this form without dividing by alpha.
struct Premultiplied {
    double r, g, b, a;
};

Premultiplied premultiplied(const QColor &c)
{
    return { c.redF() * c.alphaF(), c.greenF() * c.alphaF(), c.blueF() * c.alphaF(), c.alphaF() };
}

// Pure geometry that needs neither folder nor cache, hence no fixture. GoogleTest does not allow
// TEST and TEST_F under one suite name, which is why this one has its own.
TEST(KLDessinFit, SizesFitIntoRectanglesAndPhotosAreNeverCut)
{
    struct Case {
        QSizeF size;
        QRectF rect;
        QRectF expected;
    };
    // The smaller of the two scales wins and the rest is shared equally on both sides. 100 by 50
    // in 200 by 200 scales by min(2, 4) = 2 to 200 by 100, leaving 50 above and below. The third
    // case shows that the target's own origin is added: 10 + (300 - 100) / 2 = 110.
    const Case fits[] = {
        { QSizeF(100, 50), QRectF(0, 0, 200, 200), QRectF(0, 50, 200, 100) },
        { QSizeF(50, 100), QRectF(0, 0, 200, 200), QRectF(50, 0, 100, 200) },
        { QSizeF(100, 100), QRectF(10, 20, 300, 100), QRectF(110, 20, 100, 100) },
        { QSizeF(200, 100), QRectF(0, 0, 50, 50), QRectF(0, 12.5, 50, 25) },
        // Nothing to fit, or nothing to fit into.
        { QSizeF(0, 100), QRectF(0, 0, 50, 50), QRectF() },
        { QSizeF(100, 0), QRectF(0, 0, 50, 50), QRectF() },
        { QSizeF(100, 100), QRectF(5, 5, 0, 50), QRectF() },
        { QSizeF(), QRectF(0, 0, 50, 50), QRectF() },
    };
    for (const Case &c : fits)
        EXPECT_EQ(KLDessin::drawingRectForSize(c.size, c.rect), c.expected)
            << c.size.width() << "x" << c.size.height() << " in " << c.rect.width() << "x" << c.rect.height();

    // Here the result is a source rectangle in the photo's coordinates, widened to the target's
    // proportions; the target's position plays no part. A 400 by 300 photo for a square target
    // needs 400 by 400, so it starts at -(400 - 300) / 2 = -50. For 300 by 400 at 2:1 the width
    // becomes 800 and x is -(800 - 300) / 2 = -250.
    const Case crops[] = {
        { QSizeF(400, 300), QRectF(0, 0, 100, 100), QRectF(0, -50, 400, 400) },
        { QSizeF(300, 400), QRectF(7, 9, 200, 100), QRectF(-250, 0, 800, 400) },
        { QSizeF(400, 200), QRectF(0, 0, 100, 50), QRectF(0, 0, 400, 200) },
        { QSizeF(0, 0), QRectF(0, 0, 100, 50), QRectF() },
        { QSizeF(400, 200), QRectF(0, 0, 100, 0), QRectF() },
    };
    for (const Case &c : crops) {
        const QRectF source = KLDessin::drawingRectForCroppedPhotoOfSize(c.size, c.rect);
        EXPECT_EQ(source, c.expected) << c.size.width() << "x" << c.size.height();
        // A source rectangle that contains the whole photo is what keeps the photo uncut; the part
        // beyond the photo becomes empty bands.
        if (!source.isNull()) {
            EXPECT_TRUE(source.contains(QRectF(QPointF(0, 0), c.size)));
        }
    }
}

// Recomputes the composition with floating-point formulas and compares it with the drawn picture.
// All four pictures are 4 by 4 and the window covers the whole mask, so pixels map one to one and
// no smoothing blurs the comparison.
TEST_F(KLDessinTest, ACompositionFollowsThePorterDuffOperatorsPixelByPixel)
{
    QImage photo(4, 4, QImage::Format_ARGB32);
    QImage mask(4, 4, QImage::Format_ARGB32);
    QImage fond(4, 4, QImage::Format_ARGB32);
    QImage frame(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Alpha varies differently in each layer: photo by column, mask along the diagonal,
            // background by row. The frame is opaque in column 0, half transparent at (2, 2) and
            // clear elsewhere. Mixed-up layers or operators therefore change some pixel.
            photo.setPixelColor(x, y, QColor(60 * x, 60 * y, 200, 255 - 40 * x));
            // The mask's colours must not show, only its alpha.
            mask.setPixelColor(x, y, QColor(255, 0, 255, 255 * (x + y) / 6));
            fond.setPixelColor(x, y, QColor(0, 200, 40, 80 * y + 10));
            frame.setPixelColor(x, y, QColor(220, 30, 30, x == 0 ? 255 : (x == 2 && y == 2 ? 128 : 0)));
        }
    }
    writeImage(QStringLiteral("Horizontal"), frame);
    writeImage(QStringLiteral("HorizontalMask"), mask);
    writeImage(QStringLiteral("HorizontalFond"), fond);
    writeParams(kWholeWindow);

    const KLDessin::CadrePhoto composed = KLDessin::cadrePhotoParamsForImageInFolder(
        photo, m_dir.path(), QRectF(10, 10, 40, 20), KLDessin::kFormatSelonPhoto);
    ASSERT_EQ(composed.image.size(), QSize(4, 4));
    // The square frame is fitted into 40 by 20: side 20, moved right by (40 - 20) / 2 = 10 from
    // the target's x of 10.
    EXPECT_EQ(composed.drawingRect, QRectF(20, 10, 20, 20));
    // In this format pixel() returns the stored premultiplied channels, which is what the expected
    // values are; pixelColor() would divide them by alpha again.
    const QImage result = composed.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Premultiplied p = premultiplied(photo.pixelColor(x, y));
            const double am = mask.pixelColor(x, y).alphaF();
            const Premultiplied b = premultiplied(fond.pixelColor(x, y));
            const Premultiplied f = premultiplied(frame.pixelColor(x, y));
            // Source-in of the photo on the mask, destination-atop of the
            // background, then the frame over.
            const Premultiplied m { p.r * am, p.g * am, p.b * am, p.a * am };
            // Here d is the masked photo and s the background. The resulting alpha is the
            // background's own: at (3, 0) the masked photo has an alpha of about 67, yet the
            // result is 10, as in the background.
            const auto atop = [&](double d, double s) { return d * b.a + s * (1 - m.a); };
            const Premultiplied r1 { atop(m.r, b.r), atop(m.g, b.g), atop(m.b, b.b), b.a };
            // At (2, 2) the frame's alpha is 128 and the background's 170, so the result is 128 +
            // 170 * (1 - 128 / 255), about 213.
            const auto over = [&](double s, double d) { return s + d * (1 - f.a); };
            const Premultiplied expected { over(f.r, r1.r), over(f.g, r1.g), over(f.b, r1.b),
                over(f.a, r1.a) };
            const QRgb got = result.pixel(x, y);
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            // The margin of 3 levels out of 255 allows for the rounding to 8 bits at each drawing
            // step.
            EXPECT_NEAR(qRed(got), expected.r * 255, 3);
            EXPECT_NEAR(qGreen(got), expected.g * 255, 3);
            EXPECT_NEAR(qBlue(got), expected.b * 255, 3);
            EXPECT_NEAR(qAlpha(got), expected.a * 255, 3);
        }
    }
}

// The landscape files are 6 by 4 and the portrait ones 4 by 6, so the size of the result tells
// which set was used.
TEST_F(KLDessinTest, ThePhotoFormatAndWindowComeFromThePhotoAndTheParams)
{
    // An opaque background: the masked photo stays only where it is opaque.
    writeImage(QStringLiteral("Horizontal"), filled(6, 4, Qt::transparent));
    writeImage(QStringLiteral("HorizontalMask"), filled(6, 4, Qt::black));
    writeImage(QStringLiteral("HorizontalFond"), filled(6, 4, Qt::white));
    writeImage(QStringLiteral("Vertical"), filled(4, 6, Qt::transparent));
    writeImage(QStringLiteral("VerticalMask"), filled(4, 6, Qt::black));
    writeParams(kWholeWindow);
    const QRectF target(0, 0, 100, 100);
    // Composes a photo of the given size and reports only the size of the result, that is, the
    // format that was chosen.
    const auto sizeFor = [&](const QSize &photo, int forme) {
        return KLDessin::cadrePhotoParamsForImageInFolder(
            filled(photo.width(), photo.height(), Qt::blue), m_dir.path(), target, forme)
            .image.size();
    };
    EXPECT_EQ(sizeFor(QSize(400, 300), KLDessin::kFormatSelonPhoto), QSize(6, 4));
    EXPECT_EQ(sizeFor(QSize(300, 400), KLDessin::kFormatSelonPhoto), QSize(4, 6));
    EXPECT_EQ(sizeFor(QSize(300, 300), KLDessin::kFormatSelonPhoto), QSize(6, 4)) << "a square is landscape";
    EXPECT_EQ(sizeFor(QSize(400, 300), KLDessin::kFormatPortrait), QSize(4, 6));
    EXPECT_EQ(sizeFor(QSize(300, 400), 7), QSize(4, 6)) << "any other code is portrait";

    // A 12 × 4 photo in the whole 6 × 4 landscape window: drawn whole, with
    // bands of background above and below, never cut; a 2 × 4 one with bands
    // to the left and right.
    const QImage wide = KLDessin::cadrePhotoParamsForImageInFolder(
        filled(12, 4, Qt::blue), m_dir.path(), target, KLDessin::kFormatPaysage)
                            .image;
    ASSERT_EQ(wide.size(), QSize(6, 4));
    // 12 by 4 scaled by one half is 6 by 2, centred in four rows: rows 1 and 2 hold the photo,
    // rows 0 and 3 the background.
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(wide.pixelColor(x, 0), QColor(Qt::white));
        EXPECT_EQ(wide.pixelColor(x, 1), QColor(Qt::blue));
        EXPECT_EQ(wide.pixelColor(x, 2), QColor(Qt::blue));
        EXPECT_EQ(wide.pixelColor(x, 3), QColor(Qt::white));
    }
    const QImage narrow = KLDessin::cadrePhotoParamsForImageInFolder(
        filled(2, 4, Qt::blue), m_dir.path(), target, KLDessin::kFormatPaysage)
                              .image;
    // The 2 by 4 photo keeps its size and is centred in six columns, so it fills columns 2 and 3
    // only.
    EXPECT_EQ(narrow.pixelColor(0, 1), QColor(Qt::white));
    EXPECT_EQ(narrow.pixelColor(5, 1), QColor(Qt::white));
    EXPECT_EQ(narrow.pixelColor(2, 1), QColor(Qt::blue));
    EXPECT_EQ(narrow.pixelColor(3, 1), QColor(Qt::blue));

    // Vertical offsets are measured from the top edge.
    writeParams("<params><pourcentageOffsetGaucheMasqueHorizontal value=\"0\"/>"
                "<POURCENTAGELARGEURMASQUEHORIZONTAL value=\"1\"/>"
                "<pourcentageOffsetBasMasqueHorizontal value=\"0.5\"/>"
                "<pourcentageHauteurMasqueHorizontal value=\"0.5\"/></params>");
    const QImage low = KLDessin::cadrePhotoParamsForImageInFolder(
        filled(6, 2, Qt::blue), m_dir.path(), target, KLDessin::kFormatPaysage)
                           .image;
    // An offset of 0.5 over 4 rows starts the window at row 2, and its height of 0.5 covers rows 2
    // and 3, which the 6 by 2 photo fills exactly.
    EXPECT_EQ(low.pixelColor(2, 0), QColor(Qt::white));
    EXPECT_EQ(low.pixelColor(2, 3), QColor(Qt::blue));

    // Without a background nothing is kept under the frame: the
    // destination-atop of an empty picture clears the photo.
    QFile::remove(m_dir.filePath(QStringLiteral("HorizontalFond.png")));
    const QImage bare = KLDessin::cadrePhotoParamsForImageInFolder(
        filled(6, 2, Qt::blue), m_dir.path(), target, KLDessin::kFormatPaysage)
                            .image;
    // This same pixel was blue while the background existed, and only that file has been removed
    // since. It also shows that the folder is read again on each call rather than taken from a
    // cache.
    EXPECT_EQ(bare.pixelColor(2, 3).alpha(), 0);
}

// Takes the pictures away one at a time. The frame picture decides the place, the mask decides
// whether there is an image at all, and the parameters decide whether the photo appears in it.
TEST_F(KLDessinTest, PhotoFramesWithoutTheirPicturesGiveNothingOrNoPhoto)
{
    const QImage photo = filled(4, 4, Qt::blue);
    const QRectF target(0, 0, 40, 40);
    // No frame picture: nothing to draw, nowhere.
    writeImage(QStringLiteral("HorizontalMask"), filled(4, 4, Qt::black));
    writeImage(QStringLiteral("HorizontalFond"), filled(4, 4, Qt::green));
    writeParams(kWholeWindow);
    KLDessin::CadrePhoto none = KLDessin::cadrePhotoParamsForImageInFolder(photo, m_dir.path(), target, 0);
    EXPECT_TRUE(none.image.isNull());
    EXPECT_TRUE(none.drawingRect.isNull());

    // No mask: no picture, though the frame gives its place.
    QFile::remove(m_dir.filePath(QStringLiteral("HorizontalMask.png")));
    writeImage(QStringLiteral("Horizontal"), filled(4, 4, Qt::transparent));
    none = KLDessin::cadrePhotoParamsForImageInFolder(photo, m_dir.path(), target, 0);
    EXPECT_TRUE(none.image.isNull());
    // The 4 by 4 frame is square like the target, so it fills the target completely.
    EXPECT_EQ(none.drawingRect, target);

    // No window: the background and the frame without the photo.
    writeImage(QStringLiteral("HorizontalMask"), filled(4, 4, Qt::black));
    QFile::remove(m_dir.filePath(QStringLiteral("Params.xml")));
    // Without parameters the window's fractions stay at 0, which leaves no area for the photo. The
    // composition still succeeds, with the background visible through the transparent frame.
    const QImage withoutPhoto
        = KLDessin::cadrePhotoParamsForImageInFolder(photo, m_dir.path(), target, 0).image;
    ASSERT_FALSE(withoutPhoto.isNull());
    EXPECT_EQ(withoutPhoto.pixelColor(1, 1), QColor(Qt::green));

    // Names that are not model names read nothing.
    for (const QString &name : { QStringLiteral("../CadresPhoto/Cadre_Or"), QStringLiteral(".Cadre_Or") }) {
        KLLoggedWarnings warnings;
        EXPECT_TRUE(KLDessin::cadrePhotoParamsForImage(photo, name, target, 0).image.isNull());
        EXPECT_TRUE(KLDessin::previewPourCadrePhoto(name, 2).isNull());
    }
}

// Works on models shipped with the program, so it checks properties such as proportions and
// opacity instead of exact sizes.
TEST_F(KLDessinTest, BuiltInPhotoFramesComposeAndPreview)
{
    const QImage photo = filled(60, 40, Qt::blue);
    const KLDessin::CadrePhoto composed
        = KLDessin::cadrePhotoParamsForImage(photo, QStringLiteral("Cadre_Or"), QRectF(0, 0, 240, 240), 0);
    ASSERT_FALSE(composed.image.isNull());
    const QPoint centre(composed.image.width() / 2, composed.image.height() / 2);
    EXPECT_EQ(composed.image.pixelColor(centre), QColor(Qt::blue)) << "the photo shows through the window";
    EXPECT_EQ(composed.image.pixelColor(0, 0).alpha(), 255) << "the frame covers the edge";
    // The place on the page must keep the picture's proportions, otherwise the frame would be
    // drawn stretched.
    EXPECT_NEAR(composed.drawingRect.width() / composed.drawingRect.height(),
        double(composed.image.width()) / composed.image.height(), 1e-9);

    const QImage landscape
        = KLDessin::previewPourCadrePhoto(QStringLiteral("Cadre_Or"), KLDessin::kFormatPaysage);
    const QImage portrait
        = KLDessin::previewPourCadrePhoto(QStringLiteral("Cadre_Or"), KLDessin::kFormatPortrait);
    const QImage square = KLDessin::previewPourCadrePhoto(QStringLiteral("Cadre_Or"), 0);
    ASSERT_FALSE(landscape.isNull());
    EXPECT_GT(landscape.width(), landscape.height());
    EXPECT_LT(portrait.width(), portrait.height());
    EXPECT_EQ(square.width(), square.height());
    // A preview contains no photo, so the middle of the window stays transparent.
    EXPECT_EQ(landscape.pixelColor(landscape.width() / 2, landscape.height() / 2).alpha(), 0);

    // The light frame's preview is shown on light grey.
    const QImage light = KLDessin::previewPourCadrePhoto(QStringLiteral("Cadre_Palmettes"), 2);
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(light.pixelColor(light.width() / 2, light.height() / 2), QColor(224, 224, 224));
    EXPECT_TRUE(KLDessin::previewPourCadrePhoto(QStringLiteral("NoSuchFrame"), 2).isNull());
}

// The file gives valid margins of 10 and 4, yet both must read 0: without any picture the
// parameters are not applied.
TEST_F(KLDessinTest, ANinePartModelWithoutPicturesIsNoModel)
{
    writeParams("<params><margeGauche value=\"10\"/><margeHaut value=\"4\"/></params>");
    const auto image = KLDessin::loadNinePartImageFromFolder(m_dir.path());
    EXPECT_EQ(image->tailleReelle(), QSizeF(0, 0));
    EXPECT_EQ(image->margeGauche(), 0);
    EXPECT_EQ(image->margeHaut(), 0);
    expectNoNaN(*image);
    // What the cache hands out cannot be changed by those who share it.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*KLDessin::ninePartImageByName({}))>>);
}

// A dot inside a name is allowed but not at its start, which excludes the current and parent
// folders as well as hidden ones. Both kinds of slash are refused, and so is an embedded NUL, at
// which C file functions would end the name.
TEST_F(KLDessinTest, ModelNamesAreOneFolderName)
{
    for (const QString &name :
        { QStringLiteral("Ivoire"), QStringLiteral("Cadre_Or"), QStringLiteral("a.b") })
        EXPECT_TRUE(KLDessin::isModelName(name)) << name.toStdString();
    for (const QString &name : { QString(), QStringLiteral("."), QStringLiteral(".."),
             QStringLiteral(".cache"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
             QStringLiteral("Ivoire") + QChar(0) + QStringLiteral("x") })
        EXPECT_FALSE(KLDessin::isModelName(name)) << name.toStdString();
}

// Whatever cannot be read as a picture must come back as a null image, without hanging or claiming
// huge amounts of memory.
TEST_F(KLDessinTest, PicturesAreReadOnlyFromRegularFilesWithinBounds)
{
    // The readers' allocation limit is a setting of the whole process: a
    // model picture leaves it to the other readers as it was.
    const int allocationLimit = QImageReader::allocationLimit();
    // One more than the current limit is a value nobody else would set, so a reader that put back
    // a default instead of the previous value would be noticed. The original limit is restored
    // below for later tests.
    QImageReader::setAllocationLimit(allocationLimit + 1);
    writeImage(QStringLiteral("small"), filled(3, 2, Qt::red));
    EXPECT_EQ(KLDessin::loadPicture(m_dir.filePath(QStringLiteral("small.png"))).size(), QSize(3, 2));
    EXPECT_EQ(QImageReader::allocationLimit(), allocationLimit + 1);
    QImageReader::setAllocationLimit(allocationLimit);

    // A small file whose header claims a picture far too large.
    QFile huge(m_dir.filePath(QStringLiteral("huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // At 4 bytes per pixel, 60000 by 60000 would need 14.4 GB, so the picture has to be refused
    // from its claimed size.
    huge.write(KLHostilePictures::pngClaiming(60000, 60000));
    huge.close();
    EXPECT_TRUE(KLDessin::loadPicture(huge.fileName()).isNull());

    const QString fifo = m_dir.filePath(QStringLiteral("Tube.png"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. The file type must be checked before such an open, or the test would never end.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(KLDessin::loadPicture(fifo).isNull());
    EXPECT_TRUE(KLDessin::loadPicture(m_dir.path()).isNull());
    EXPECT_TRUE(KLDessin::loadPicture(m_dir.filePath(QStringLiteral("absent.png"))).isNull());
}

// The counterpart for photo frames: window fractions are taken only while a photo frame is being
// read, and they are kept in the reader itself, not in the nine-part image.
TEST_F(KLDessinTest, PhotoFrameParamsCountOnlyWhileAPhotoFrameIsRead)
{
    KLNinePartsBitmapImage image;
    KLDessin reader;
    reader.setCurrentNinePartImage(&image);
    QXmlStreamAttributes quarter;
    quarter.append(QStringLiteral("value"), QStringLiteral("0.25"));
    reader.parserDidStartElement(QStringLiteral("pourcentageLargeurMasqueVertical"), quarter);
    EXPECT_EQ(reader.pourcentageLargeurMasqueVertical(), 0);

    reader.setTypeCreationEnCours(KLDessin::kTypeCreationCadrePhoto);
    reader.parserDidStartElement(QStringLiteral("POURCENTAGELARGEURMASQUEVERTICAL"), quarter);
    reader.parserDidStartElement(QStringLiteral("pourcentageOffsetBasMasqueHorizontal"), quarter);
    // An image is set as current, so only the creation type can keep this margin out of it.
    reader.parserDidStartElement(QStringLiteral("margeGauche"), quarter);
    EXPECT_EQ(reader.pourcentageLargeurMasqueVertical(), 0.25);
    EXPECT_EQ(reader.pourcentageOffsetBasMasqueHorizontal(), 0.25);
    EXPECT_EQ(reader.pourcentageHauteurMasqueHorizontal(), 0);
    EXPECT_EQ(image.margeGauche(), 0) << "margins belong to nine-part images";
}

} // namespace
