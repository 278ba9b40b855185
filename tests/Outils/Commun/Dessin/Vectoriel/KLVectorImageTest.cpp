/*
 * Builds images from lists of shared Bezier paths, places them with changeScale and checks the
 * resulting geometry, line widths and colours. Placement rewrites the paths themselves, and the
 * image remembers the scale it last applied, so successive calls in a test build on each other and
 * their order matters. The helpers make rectangular paths and read back their first point. Colour
 * handling is checked both on the path objects and on painted pixels.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLVectorImage.h"
#include "KLBezierPathTestSupport.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorImageCadreParams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

std::shared_ptr<KLBezierPath> rectPath(const QRectF &rect, const QColor &fill = QColor(Qt::black))
{
    auto path = std::make_shared<KLBezierPath>();
    path->path().addRect(rect);
    path->setFillColorOrigin(fill);
    return path;
}

// The first point of the first path.
QPointF firstPoint(const KLVectorImage &image)
{
    // addRect starts its outline at the rectangle's top-left corner, so for a rectPath image this
    // is where that corner has been placed. The path list must not be empty.
    return QPointF(image.arrayBeziersPaths().first()->path().elementAt(0));
}

// Rotations and scale ratios leave rounding residue in the coordinates, so points are compared
// with a tolerance instead of exactly.
void expectNear(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(KLVectorImage, BoundingBoxTakesTheSmallestCornerAndTheLargestSides)
{
    const KLVectorImage image(
        { rectPath(QRectF(0, 0, 10, 50)), rectPath(QRectF(20, 30, 40, 5)) }, QRectF(0, 0, 100, 100), 1);
    // The corner is the smallest x and y, while the width 40 comes from the second path and the
    // height 50 from the first. A true union would be 60 wide, since the second path ends at 20 +
    // 40.
    EXPECT_EQ(image.boundingBox(), QRectF(0, 0, 40, 50));

    const KLVectorImage empty({}, QRectF(1, 2, 3, 4), 0.5);
    EXPECT_EQ(empty.boundingBox(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(empty.viewBoxRect(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(empty.largeurEffective(), 0.5);
    EXPECT_EQ(empty.pathScale(), QSizeF(1, 1));

    // Computed once: a later change of a path does not move it.
    KLVectorImage kept({ rectPath(QRectF(5, 5, 1, 1)) }, QRectF(), 1);
    kept.arrayBeziersPaths().first()->path().addRect(QRectF(0, 0, 9, 9));
    EXPECT_EQ(kept.boundingBox(), QRectF(5, 5, 1, 1));
}

TEST(KLVectorImage, PlacingScalesThenTranslates)
{
    auto path = std::make_shared<KLBezierPath>();
    path->path().moveTo(1, 1);
    path->path().lineTo(3, 1);
    path->setLineWidth(1.5);
    KLVectorImage image({ path }, QRectF(), 1);
    image.changeScale(QSizeF(2, 2), QSizeF(5, 5), 0);
    // 1 * 2 + 5 = 7 on both axes: had the translation come first, the point would be at (1 + 5) *
    // 2 = 12.
    expectNear(firstPoint(image), QPointF(7, 7));
    EXPECT_EQ(path->lineWidth(), 3);
    EXPECT_EQ(image.pathScale(), QSizeF(2, 2));

    // A second placement scales by the ratio to the first: three times the
    // file's size, and the translations add up.
    image.changeScale(QSizeF(3, 3), QSizeF(0, 0), 0);
    // The ratio is 3 / 2 = 1.5 and it applies to the point already placed, 7 * 1.5 = 10.5. The
    // earlier translation of 5 is therefore scaled too, to 7.5. The line width follows the same
    // ratio, 3 * 1.5 = 4.5.
    expectNear(firstPoint(image), QPointF(10.5, 10.5));
    EXPECT_EQ(path->path().boundingRect().width(), 6);
    EXPECT_EQ(path->lineWidth(), 4.5);

    // (0, 0) keeps the size and only moves.
    image.changeScale(QSizeF(0, 0), QSizeF(1, -1), 0);
    expectNear(firstPoint(image), QPointF(11.5, 9.5));
    EXPECT_EQ(path->path().boundingRect().width(), 6);
    // The remembered scale must stay at 3 after a pure move, because the next ratio is taken from
    // it.
    EXPECT_EQ(image.pathScale(), QSizeF(3, 3));
}

TEST(KLVectorImage, RightAngleRotationsAreShiftedBackByTheBoundingBox)
{
    struct Case {
        double rotation;
        QPointF shift;
    };
    // An image whose bounding box is 10 wide and 4 high, at (2, 1).
    const Case cases[] = {
        { 0, QPointF(0, 0) },
        { 90, QPointF(10, 0) },
        { 180, QPointF(12, 4) },
        { 270, QPointF(0, 10) },
        { 45, QPointF(0, 0) },
    };
    for (const Case &c : cases) {
        KLVectorImage image({ rectPath(QRectF(2, 1, 10, 4)) }, QRectF(), 1);
        image.changeScale(QSizeF(1, 1), QSizeF(0, 0), c.rotation);
        EXPECT_EQ(image.rotation(), c.rotation);
        // The plain rotation is computed apart, so that the expected value shows the shift alone.
        // At 90 degrees (2, 1) turns to (-1, 2), and the shift (10, 0) brings it to (9, 2). At 45
        // degrees no shift is expected.
        const QPointF rotatedOnly = QTransform().rotate(c.rotation).map(QPointF(2, 1));
        expectNear(firstPoint(image), rotatedOnly + c.shift);
    }
}

TEST(KLVectorImage, ACopyStartsAgainAtScaleOneWithItsOwnPaths)
{
    KLVectorImage image({ rectPath(QRectF(0, 0, 10, 10)) }, QRectF(0, 0, 10, 10), 0.8);
    image.changeScale(QSizeF(2, 2), QSizeF(0, 0), 0);

    KLVectorImage copy(image);
    EXPECT_EQ(copy.pathScale(), QSizeF(1, 1));
    EXPECT_EQ(copy.rotation(), 0);
    EXPECT_EQ(copy.largeurEffective(), 0.8);
    // The copy measures the paths as they are already placed, so its box is 20 by 20 and its scale
    // of 1 stands for that doubled size. Scaling it by 2 then gives 40, while the source stays at
    // 20 because the paths are not shared.
    EXPECT_EQ(copy.boundingBox(), QRectF(0, 0, 20, 20));
    EXPECT_NE(copy.arrayBeziersPaths().first().get(), image.arrayBeziersPaths().first().get());

    copy.changeScale(QSizeF(2, 2), QSizeF(0, 0), 0);
    EXPECT_EQ(copy.arrayBeziersPaths().first()->path().boundingRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(image.arrayBeziersPaths().first()->path().boundingRect(), QRectF(0, 0, 20, 20));

    KLVectorImage assigned;
    assigned = image;
    EXPECT_EQ(assigned.pathScale(), QSizeF(1, 1));
    EXPECT_NE(assigned.arrayBeziersPaths().first().get(), image.arrayBeziersPaths().first().get());
}

TEST(KLVectorImage, APathListedTwiceIsPlacedOnce)
{
    // The reader lists a definition drawn by two `use` elements twice.
    auto path = rectPath(QRectF(1, 1, 4, 4));
    KLVectorImage image({ path, path }, QRectF(), 1);
    image.changeScale(QSizeF(2, 2), QSizeF(3, 0), 0);
    // One placement gives x = 1 * 2 + 3 = 5 and a side of 4 * 2 = 8. Placing the shared path once
    // per list entry would give x = 5 * 2 + 3 = 13 and a side of 16.
    EXPECT_EQ(path->path().boundingRect(), QRectF(5, 2, 8, 8));
    EXPECT_EQ(path->lineWidth(), 2);
}

TEST(KLVectorImage, AFlattenedSideStaysFlatWithoutDividingByZero)
{
    KLVectorImage image({ rectPath(QRectF(1, 1, 4, 4)) }, QRectF(), 1);
    image.changeScale(QSizeF(0, 2), QSizeF(0, 0), 0);
    // The width ratio would be 1 / 0 here, which would put infinities or NaN in the path. The
    // height still follows its own ratio, 4 * 2 = 8 and then 8 * 1 / 2 = 4.
    image.changeScale(QSizeF(1, 1), QSizeF(0, 0), 0);
    const QRectF bounds = image.arrayBeziersPaths().first()->path().boundingRect();
    EXPECT_TRUE(std::isfinite(bounds.x()) && std::isfinite(bounds.y()));
    EXPECT_EQ(bounds.width(), 0);
    EXPECT_EQ(bounds.height(), 4);
}

TEST(KLVectorImage, RecolouringChangesFillsOnlyAndDrawingFollowsTheListOrder)
{
    auto under = rectPath(QRectF(0, 0, 40, 40), Qt::red);
    // The half-pixel offset centres the left edge on pixel column 10, so a stroke one unit wide
    // covers that column instead of straddling two.
    auto over = rectPath(QRectF(10.5, 10.5, 20, 20), Qt::green);
    over->setDrawingMode(KLBezierPath::FillAndStroke);
    over->setStrokeColorOrigin(Qt::yellow);
    KLVectorImage image({ under, over }, QRectF(), 1);

    image.changePathsColor(Qt::blue);
    EXPECT_EQ(over->strokeColorNew(), QColor(Qt::yellow));
    // Recolouring leaves the original colour in place, which is what the later mix starts from.
    EXPECT_EQ(over->fillColorOrigin(), QColor(Qt::green));
    const QImage canvas = paintedCanvas(40, 40, [&](QPainter &painter) { image.drawPaths(painter, 1); });
    EXPECT_TRUE(pixelIs(canvas, 2, 2, QColor(Qt::blue)));
    EXPECT_TRUE(pixelIs(canvas, 20, 20, QColor(Qt::blue)));
    EXPECT_TRUE(pixelIs(canvas, 10, 20, QColor(Qt::yellow), 70));

    image.shouldMixColor(true, Qt::blue);
    EXPECT_TRUE(under->shouldMixColor());
    // Half of the original red and half of the blue. Mixing from the current fill, already blue,
    // would leave no red at all.
    EXPECT_NEAR(under->fillColorNew().redF(), 0.5, 0.01);
    EXPECT_NEAR(under->fillColorNew().blueF(), 0.5, 0.01);
}

TEST(KLVectorImageCadreParams, StartsWithoutPlacement)
{
    KLVectorImageCadreParams params;
    // (0, 0) is also the scale that changeScale takes as keeping the size.
    EXPECT_EQ(params.scale(), QSizeF(0, 0));
    EXPECT_EQ(params.translation(), QSizeF(0, 0));
    EXPECT_EQ(params.rotation(), 0);
    EXPECT_FALSE(params.clipPath().has_value());
}

} // namespace
