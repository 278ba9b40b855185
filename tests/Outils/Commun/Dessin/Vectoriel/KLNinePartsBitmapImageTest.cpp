/*
 * Composes images from solid-coloured parts and reads pixels back to learn which part covers which
 * place. A full set of parts comes from coloured(), and expectProbes() compares listed pixels
 * exactly; the tests then vary the image size, the corner width, the height ratio or the parts
 * present. Probes sit mostly on the first and last pixels of a part, so a border that is off by
 * one shows up.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>

namespace
{

// One solid colour per part, so that a pixel tells which part covers it.
const QColor kHautGauche(255, 0, 0);
const QColor kHautDroit(0, 255, 0);
const QColor kBasDroit(0, 0, 255);
const QColor kBasGauche(255, 255, 0);
const QColor kHaut(255, 0, 255);
const QColor kDroite(0, 255, 255);
const QColor kBas(128, 0, 0);
const QColor kGauche(0, 128, 0);
const QColor kFond(0, 0, 128);

// The format has an alpha channel, as a pixel's alpha is what tells a covered place from an empty
// one.
QImage solid(const QColor &color, int width = 4, int height = 4)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

KLNinePartsBitmapImage coloured()
{
    // The parts are much smaller than many of the areas they cover. In a solid colour a stretched
    // part looks the same as a repeated one, so these tests check position, not the way an area is
    // filled.
    KLNinePartsBitmapImage nine;
    nine.setImgHautGauche(solid(kHautGauche));
    nine.setImgHautDroit(solid(kHautDroit));
    nine.setImgBasDroit(solid(kBasDroit));
    nine.setImgBasGauche(solid(kBasGauche));
    nine.setImgHaut(solid(kHaut, 8, 4));
    nine.setImgDroite(solid(kDroite, 4, 8));
    nine.setImgBas(solid(kBas, 8, 4));
    nine.setImgGauche(solid(kGauche, 4, 8));
    nine.setImgFond(solid(kFond, 8, 8));
    return nine;
}

struct Probe {
    int x, y;
    QColor expected;
};

void expectProbes(const QImage &image, const std::vector<Probe> &probes)
{
    // Compares alpha too, so a pixel that a part covers only in part does not match.
    for (const Probe &p : probes)
        EXPECT_EQ(image.pixelColor(p.x, p.y).rgba(), p.expected.rgba())
            << "pixel (" << p.x << ", " << p.y << ")";
}

TEST(KLNinePartsBitmapImage, WholeSizeTwentyPointCornersPlaceEveryPart)
{
    const QImage image = coloured().compositeImageWithSize(QSizeF(200, 80), 20);
    // The size is asserted first because the probes below read right up to the last row and
    // column. The right column starts at 200 - 20 = 180 and the bottom row at 80 - 20 = 60.
    ASSERT_EQ(image.size(), QSize(200, 80));
    expectProbes(image,
        {
            { 0, 0, kHautGauche },
            { 19, 19, kHautGauche },
            { 20, 0, kHaut },
            { 179, 19, kHaut },
            { 180, 0, kHautDroit },
            { 199, 19, kHautDroit },
            { 0, 20, kGauche },
            { 19, 59, kGauche },
            { 180, 20, kDroite },
            { 199, 59, kDroite },
            { 20, 20, kFond },
            { 179, 59, kFond },
            { 0, 60, kBasGauche },
            { 19, 79, kBasGauche },
            { 20, 60, kBas },
            { 179, 79, kBas },
            { 180, 60, kBasDroit },
            { 199, 79, kBasDroit },
        });
}

TEST(KLNinePartsBitmapImage, CornerSizeIsTheFrameWidthRoundedUpOrTakenFromTheHeight)
{
    KLNinePartsBitmapImage nine = coloured();
    // The ratio counts only when no positive width is given: 12.3 still yields corners of 13, not
    // 16.
    nine.setRatioAngleHauteurImage(0.155);
    const struct {
        double largeur;
        int corner;
    } cases[] = {
        { 12.3, 13 },
        // From the height: 100 × 0.155 = 15.5, rounded up.
        { 0, 16 },
        // A negative width counts as none.
        { -5, 16 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.largeur);
        const QImage image = nine.compositeImageWithSize(QSizeF(120, 100), c.largeur);
        // With corners of 13, pixel 12 is the last one of the top-left corner and 13 the first
        // beyond it. On the far side the bottom-right corner starts at (107, 87), and (106, 86)
        // still belongs to the centre.
        const int last = c.corner - 1;
        expectProbes(image,
            {
                { last, last, kHautGauche },
                { c.corner, last, kHaut },
                { last, c.corner, kGauche },
                { c.corner, c.corner, kFond },
                { 120 - c.corner, 100 - c.corner, kBasDroit },
                { 119 - c.corner, 99 - c.corner, kFond },
            });
    }
}

TEST(KLNinePartsBitmapImage, FractionalWidthWidensTheTopRowOnly)
{
    // 200.5 wide: the top edge runs 20 to 181 and the top-right corner from
    // 181, while the bottom edge stops at 180.5 where the bottom-right corner
    // starts.
    const QImage image = coloured().compositeImageWithSize(QSizeF(200.5, 80), 20);
    // The image has whole pixels, so 200.5 is rounded up and column 200 exists.
    ASSERT_EQ(image.width(), 201);
    expectProbes(image,
        {
            { 180, 0, kHaut },
            { 181, 0, kHautDroit },
            { 200, 0, kHautDroit },
            { 179, 79, kBas },
            { 181, 79, kBasDroit },
        });
    // The pixels the bottom row's half points fall in are shared.
    const QColor shared = image.pixelColor(180, 79);
    // The border at 180.5 splits pixel 180 between the edge and the corner, so it shows neither
    // pure colour.
    EXPECT_NE(shared.rgba(), kBas.rgba());
    EXPECT_NE(shared.rgba(), kBasDroit.rgba());
    // The bottom-right corner ends at 200.5 and covers only half of the last column, which stays
    // partly transparent.
    EXPECT_LT(image.pixelColor(200, 79).alpha(), 255);
}

TEST(KLNinePartsBitmapImage, MissingPartsLeaveTheirPlaceTransparent)
{
    KLNinePartsBitmapImage nine = coloured();
    // An empty QImage stands for a missing part; its neighbours keep their places and do not
    // spread into the gap.
    nine.setImgFond({});
    nine.setImgHautDroit({});
    const QImage image = nine.compositeImageWithSize(QSizeF(100, 60), 10);
    EXPECT_EQ(image.pixelColor(50, 30).alpha(), 0);
    EXPECT_EQ(image.pixelColor(95, 5).alpha(), 0);
    expectProbes(image, { { 5, 5, kHautGauche }, { 50, 5, kHaut }, { 95, 55, kBasDroit } });
}

TEST(KLNinePartsBitmapImage, SizesSmallerThanTwoCornersOrWithoutAreaDrawSafely)
{
    const KLNinePartsBitmapImage nine = coloured();
    // Edges and centre of negative size draw nothing; the corners still do.
    const QImage small = nine.compositeImageWithSize(QSizeF(30, 30), 20);
    ASSERT_EQ(small.size(), QSize(30, 30));
    EXPECT_EQ(small.pixelColor(0, 0).rgba(), kHautGauche.rgba());
    EXPECT_EQ(small.pixelColor(29, 29).rgba(), kBasDroit.rgba());

    // A side that is zero, negative, not a number or far too large gives a null image, which has
    // no pixels to read.
    for (const QSizeF size : { QSizeF(0, 10), QSizeF(10, -1), QSizeF(qQNaN(), 10), QSizeF(1e9, 10) })
        EXPECT_TRUE(nine.compositeImageWithSize(size, 5).isNull()) << size.width() << " × " << size.height();
    // No ratio and no width: corners of nothing, the centre fills the image.
    const QImage noCorner = KLNinePartsBitmapImage().compositeImageWithSize(QSizeF(10, 10), 0);
    // No part is set on this object, so the size is all that is checked.
    EXPECT_EQ(noCorner.size(), QSize(10, 10));
}

} // namespace
