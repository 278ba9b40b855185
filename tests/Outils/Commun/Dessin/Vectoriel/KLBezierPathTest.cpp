/*
 * Checks a drawable path by painting it on a small white canvas and reading pixels back, and by
 * comparing its getters after recolouring, copying and scaling. Small builders make rectangles
 * with a solid or gradient fill, with or without a clip. One path at a time goes through drawn(),
 * while tests that need two paths on one painter, or a scaled painter, use the canvas directly.
 * Tests that paint in gradient mode first replace the alert sound with a counter, because a
 * gradient without a clip sounds it.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"
#include "KLBezierPathTestSupport.h"
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

#include <gtest/gtest.h>

namespace
{

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);

// Sets nothing but the outline. The default drawing mode fills, which is why many tests set a fill
// colour and no mode.
KLBezierPath rectPath(const QRectF &rect)
{
    KLBezierPath path;
    path.path().addRect(rect);
    return path;
}

// The canvas is square and starts white, so a pixel that the path does not reach reads as white.
QImage drawn(const KLBezierPath &path, int size = 40)
{
    return paintedCanvas(size, size, [&](QPainter &painter) { path.drawPath(painter); });
}

// Halfway between these stops red and blue are both 127.5, hence the (128, 0, 128) that the tests
// expect in the middle.
QGradientStops redToBlue()
{
    return { { 0.0, red }, { 1.0, blue } };
}

// A gradient-filled rectangle: red to blue from (10, 20) to (30, 20), or
// from the centre (10, 20) to the radius 10; no clip.
KLBezierPath gradientRect(const QRectF &rect, bool linear)
{
    // Both end points and the radius are set for either kind of gradient, so the linear flag alone
    // decides which of them matter.
    KLBezierPath path = rectPath(rect);
    path.setColorMode(KLBezierPath::GradientColor);
    path.setGradientOrigin(redToBlue());
    path.setGradientIsLinear(linear);
    path.setGradientBeginPoint100PerCent(QPointF(10, 20));
    path.setGradientEndPoint100PerCent(QPointF(30, 20));
    path.setGradientRadius100PerCent(10);
    return path;
}

// The square at (10, 10, 20, 20), clipped to itself.
KLBezierPath clippedGradientSquare(bool linear)
{
    KLBezierPath path = gradientRect(QRectF(10, 10, 20, 20), linear);
    // Without this clip the gradient would cover the whole view instead of the square.
    path.setClipPath(path.path());
    return path;
}

TEST(KLBezierPath, FillAndStrokeFollowTheDrawingModeAndTheColoursThatAreSet)
{
    struct Case {
        const char *name;
        int drawingMode;
        QColor fill;
        QColor stroke;
        bool insideFilled;
        bool edgeStroked;
    };
    // Each mode draws only with its own colour: a missing stroke or fill colour leaves the canvas
    // blank and is not replaced by the other one.
    const Case cases[] = {
        { "fill only", KLBezierPath::FillOnly, red, blue, true, false },
        { "stroke only", KLBezierPath::StrokeOnly, red, blue, false, true },
        { "fill and stroke", KLBezierPath::FillAndStroke, red, blue, true, true },
        { "stroke mode without a stroke colour", KLBezierPath::StrokeOnly, red, QColor(), false, false },
        { "fill mode without a fill colour", KLBezierPath::FillOnly, QColor(), blue, false, false },
    };
    for (const Case &c : cases) {
        // With a line width of 3 the stroke on the edge at 10.5 covers 9 to 12, so pixel 10 lies
        // fully inside it. In the fill-only case that pixel is half covered by red and cannot pass
        // for blue.
        KLBezierPath path = rectPath(QRectF(10.5, 10.5, 20, 20));
        path.setDrawingMode(c.drawingMode);
        path.setFillColorOrigin(c.fill);
        path.setStrokeColorOrigin(c.stroke);
        path.setLineWidth(3);
        const QImage image = drawn(path);
        EXPECT_EQ(pixelIs(image, 20, 20, red), c.insideFilled) << c.name;
        EXPECT_EQ(pixelIs(image, 10, 20, blue, 60), c.edgeStroked) << c.name;
        if (!c.insideFilled && !c.edgeStroked) {
            EXPECT_TRUE(allWhite(image)) << c.name;
        }
    }
}

TEST(KLBezierPath, NoOriginFillDrawsNoFillWhateverTheRecolouring)
{
    KLBezierPath path = rectPath(QRectF(0, 0, 40, 40));
    path.setFillColorOrigin(QColor());
    // The new colour is recorded, yet nothing is painted: the origin colour decides whether there
    // is a fill at all.
    path.changeFillColor(red);
    EXPECT_EQ(path.fillColorNew(), red);
    EXPECT_TRUE(allWhite(drawn(path)));

    // With mixing on there is nothing to mix with: no current colour either.
    path.shouldMixColor(true, red);
    EXPECT_FALSE(path.fillColorNew().isValid());
}

TEST(KLBezierPath, OutlinesFillWithTheNonZeroWindingRule)
{
    // Two squares drawn the same way round, one inside the other: the inner
    // one stays filled (an even-odd fill would leave a hole), also after the
    // outline has been transformed.
    KLBezierPath path;
    // Both rectangles run the same way, so the inner area has winding number 2: not zero, but
    // even. QPainterPath itself defaults to the odd-even rule, so the winding rule has to be set
    // and has to survive the transform.
    path.path().addRect(QRectF(5, 5, 30, 30));
    path.path().addRect(QRectF(15, 15, 10, 10));
    path.setFillColorOrigin(red);
    EXPECT_TRUE(pixelIs(drawn(path), 20, 20, red));
    // The translation by (1, 1) moves the probed pixel from 20 to 21.
    path.scaleWithFactor(QSizeF(1, 1), QTransform::fromTranslate(1, 1), QSizeF(1, 1));
    EXPECT_TRUE(pixelIs(drawn(path), 21, 21, red));
}

TEST(KLBezierPath, GradientModeWithoutGradientDrawsNothingAndLeavesNoClipBehind)
{
    KLCountedAlerts alerts;
    KLBezierPath noGradient = rectPath(QRectF(0, 0, 40, 40));
    noGradient.setColorMode(KLBezierPath::GradientColor);
    noGradient.setDrawingMode(KLBezierPath::FillAndStroke);
    noGradient.setStrokeColorOrigin(blue);
    // This clip encloses no area. If it stayed on the painter, the second path would be clipped
    // away and the pixel checks below would fail.
    noGradient.setClipPath(QPainterPath(QPointF(0, 0)));

    KLBezierPath after = rectPath(QRectF(0, 0, 40, 40));
    after.setFillColorOrigin(red);

    // Starts as true, so that the expected false can only come from the painter.
    bool clippedAfter = true;
    const QImage image = paintedCanvas(40, 40, [&](QPainter &painter) {
        noGradient.drawPath(painter);
        clippedAfter = painter.hasClipping();
        after.drawPath(painter);
    });
    EXPECT_FALSE(clippedAfter);
    EXPECT_TRUE(pixelIs(image, 20, 20, red));
    EXPECT_TRUE(pixelIs(image, 0, 0, red));
    EXPECT_EQ(alerts.count(), 0);
}

TEST(KLBezierPath, GradientWithoutClipSoundsTheAlertOnceAndCoversTheView)
{
    // Has to exist before the first drawing, or the real alert would sound and go uncounted.
    KLCountedAlerts alerts;
    const KLBezierPath path = gradientRect(QRectF(0, 0, 2, 2), true);

    const QImage image = drawn(path);
    // Far from the tiny outline, and padded with the end colours.
    EXPECT_TRUE(pixelIs(image, 2, 39, red));
    // The gradient runs from x = 10 to x = 30; pixels left of it take the first colour and pixels
    // right of it the last. Pixel 20 has its centre at 20.5, a little past the middle, hence the
    // wider tolerance there.
    EXPECT_TRUE(pixelIs(image, 37, 39, blue));
    EXPECT_TRUE(pixelIs(image, 20, 20, QColor(128, 0, 128), 12));
    EXPECT_EQ(alerts.count(), 1);

    // Repaints, also of copies, do not sound it again; another path does.
    drawn(path);
    drawn(KLBezierPath(path));
    EXPECT_EQ(alerts.count(), 1);
    // A separately built path has not sounded yet, and a radial gradient without a clip counts
    // just like a linear one.
    drawn(gradientRect(QRectF(0, 0, 2, 2), false));
    EXPECT_EQ(alerts.count(), 2);
}

TEST(KLBezierPath, GradientsAreBoundedByTheClipAndPadded)
{
    KLCountedAlerts alerts;
    const QImage linear = drawn(clippedGradientSquare(true));
    EXPECT_TRUE(pixelIs(linear, 5, 20, white));
    EXPECT_TRUE(pixelIs(linear, 35, 20, white));
    // The centre of pixel 10 is at 10.5, which is 2.5 % along the gradient, so the colour is close
    // to red but not equal to it.
    EXPECT_TRUE(pixelIs(linear, 10, 20, red, 20));
    EXPECT_TRUE(pixelIs(linear, 29, 20, blue, 20));

    // Radial: red at the centre, blue at and beyond the radius (corners).
    const QImage radial = drawn(clippedGradientSquare(false));
    EXPECT_TRUE(pixelIs(radial, 10, 20, red, 30));
    // The centre of this pixel is about 5.5 from the gradient's centre, a little over half the
    // radius of 10, so the colour is near the even mix.
    EXPECT_TRUE(pixelIs(radial, 15, 20, QColor(128, 0, 128), 30));
    EXPECT_TRUE(pixelIs(radial, 28, 28, blue));
    EXPECT_TRUE(pixelIs(radial, 5, 5, white));
    EXPECT_EQ(alerts.count(), 0);

    // The clip does not outlive the path.
    KLBezierPath after = rectPath(QRectF(0, 0, 40, 40));
    after.setFillColorOrigin(red);
    const QImage both = paintedCanvas(40, 40, [&](QPainter &painter) {
        clippedGradientSquare(true).drawPath(painter);
        after.drawPath(painter);
    });
    // This pixel lies outside the clipped square of 10 to 30, so it turns red only if the clip
    // ended with the first path.
    EXPECT_TRUE(pixelIs(both, 2, 2, red));
}

TEST(KLBezierPath, MixedRecolouringIsHalfOfEachAndCanBeUndone)
{
    KLBezierPath path = rectPath(QRectF(0, 0, 40, 40));
    path.setFillColorOrigin(red);
    path.shouldMixColor(true, blue);
    // Half of red plus half of blue gives 127.5 in both channels. The origin colour stays as it
    // was, which is what makes restoring possible.
    EXPECT_TRUE(pixelIs(drawn(path), 20, 20, QColor(128, 0, 128), 1));
    EXPECT_EQ(path.fillColorOrigin(), red);

    // A copy does not mix: it takes the colour as given.
    KLBezierPath copy(path);
    EXPECT_FALSE(copy.shouldMixColor());
    copy.changeFillColor(blue);
    EXPECT_TRUE(pixelIs(drawn(copy), 20, 20, blue));

    path.restoreColorOrigin();
    EXPECT_TRUE(pixelIs(drawn(path), 20, 20, red));

    // Strokes mix the same way and are left alone by the fill's restoring.
    path.setStrokeColorOrigin(red);
    // Mixing is still on from the call at the start, since restoring the fill colour does not
    // switch it off. The change therefore gives half red and half blue, and the second restore
    // must leave that stroke colour alone.
    path.changeStrokeColor(blue);
    path.restoreColorOrigin();
    EXPECT_NEAR(path.strokeColorNew().redF(), 0.5, 0.01);
    EXPECT_NEAR(path.strokeColorNew().blueF(), 0.5, 0.01);
}

TEST(KLBezierPath, ACopyIsIndependentOfItsOriginal)
{
    KLBezierPath path = clippedGradientSquare(true);
    path.setLineWidth(3);
    path.setLineCapStyle(Qt::RoundCap);
    path.setStrokeColorOrigin(blue);
    // The new gradient is the reverse of the original one, and the scaled start point differs from
    // the one at 100 %, so a copy that confused the two would be noticed.
    path.setGradientNew({ { 0.0, blue }, { 1.0, red } });
    path.setGradientBeginPointScaled(QPointF(1, 2));

    KLBezierPath copy(path);
    EXPECT_EQ(copy.path(), path.path());
    EXPECT_EQ(copy.lineWidth(), 3);
    EXPECT_EQ(copy.lineCapStyle(), Qt::RoundCap);
    EXPECT_EQ(copy.gradientOrigin(), path.gradientOrigin());
    EXPECT_EQ(copy.gradientNew(), path.gradientNew());
    EXPECT_EQ(copy.gradientBeginPointScaled(), QPointF(1, 2));
    EXPECT_EQ(copy.gradientBeginPoint100PerCent(), QPointF(10, 20));
    EXPECT_EQ(copy.strokeColorOrigin(), blue);
    ASSERT_TRUE(copy.clipPath().has_value());

    // From here on only the copy changes; the checks that follow read the original, so any
    // outline, clip or width shared between them would show.
    copy.path().lineTo(100, 100);
    copy.scaleWithFactor(QSizeF(2, 2), QTransform::fromScale(2, 2), QSizeF(0, 0));
    copy.changeFillColor(blue);
    EXPECT_EQ(path.path().boundingRect(), QRectF(10, 10, 20, 20));
    EXPECT_EQ(path.clipPath()->boundingRect(), QRectF(10, 10, 20, 20));
    EXPECT_EQ(path.lineWidth(), 3);
    // No fill colour was set on this path, so it still has the default black.
    EXPECT_EQ(path.fillColorNew(), QColor(Qt::black));
}

TEST(KLBezierPath, ScalingMovesWidthsOutlinesAndGradientGeometry)
{
    KLBezierPath path = clippedGradientSquare(false);
    path.setLineWidth(2);
    // The differences between end and start are negative on both axes; scaling must keep their
    // signs.
    path.setGradientEndPoint100PerCent(QPointF(4, 5)); // left of and above the start

    // The identity changes nothing.
    path.scaleWithFactor(QSizeF(1, 1), QTransform(), QSizeF(0, 0));
    EXPECT_EQ(path.lineWidth(), 2);
    EXPECT_EQ(path.path().boundingRect(), QRectF(10, 10, 20, 20));
    EXPECT_EQ(path.gradientBeginPointScaled(), QPointF(10, 20));
    EXPECT_EQ(path.gradientRadiusScaled(), 10);

    // (2, 3): the width factor alone for the line width and the radius.
    path.scaleWithFactor(QSizeF(2, 3), QTransform::fromScale(2, 3), QSizeF(1, 1));
    EXPECT_EQ(path.lineWidth(), 4);
    EXPECT_EQ(path.gradientRadiusScaled(), 20);
    EXPECT_EQ(path.path().boundingRect(), QRectF(20, 30, 40, 60));
    EXPECT_EQ(path.clipPath()->boundingRect(), QRectF(20, 30, 40, 60));
    EXPECT_EQ(path.gradientBeginPointScaled(), QPointF(21, 61));
    EXPECT_EQ(path.gradientEndPointScaled(), QPointF(9, 16));
    EXPECT_LT(path.gradientEndPointScaled().x(), path.gradientBeginPointScaled().x());
    EXPECT_LT(path.gradientEndPointScaled().y(), path.gradientBeginPointScaled().y());
    // The values at 100 % stay; setting one puts its scaled twin back.
    EXPECT_EQ(path.gradientBeginPoint100PerCent(), QPointF(10, 20));
    EXPECT_EQ(path.gradientRadius100PerCent(), 10);
    path.setGradientRadius100PerCent(7);
    EXPECT_EQ(path.gradientRadiusScaled(), 7);

    // A rotation in the transform turns the outline, not the gradient points.
    path.scaleWithFactor(QSizeF(1, 1), QTransform().rotate(90), QSizeF(0, 0));
    EXPECT_EQ(path.gradientBeginPointScaled(), QPointF(21, 61));

    // Outside gradient mode the gradient points do not move.
    KLBezierPath plain = rectPath(QRectF(0, 0, 1, 1));
    plain.setGradientBeginPoint100PerCent(QPointF(3, 3));
    // In gradient mode the point would have become 3 × 2 + 5 = 11 on both axes.
    plain.scaleWithFactor(QSizeF(2, 2), QTransform::fromScale(2, 2), QSizeF(5, 5));
    EXPECT_EQ(plain.gradientBeginPointScaled(), QPointF(3, 3));
}

TEST(KLBezierPath, StrokesUseTheCapStyleAndAZeroWidthIsAHairline)
{
    struct Case {
        Qt::PenCapStyle cap;
        bool beyondTheEnd;
    };
    // The line ends at x = 30. Square and round caps extend it by half the width, 4, to x = 34 and
    // so cover pixel 32; a flat cap stops at 30.
    for (const Case &c :
        { Case { Qt::FlatCap, false }, Case { Qt::SquareCap, true }, Case { Qt::RoundCap, true } }) {
        KLBezierPath path;
        KLBezierPathCat::addLineFromPoint(path.path(), QPointF(10, 20), QPointF(30, 20));
        path.setDrawingMode(KLBezierPath::StrokeOnly);
        path.setStrokeColorOrigin(blue);
        path.setLineWidth(8);
        path.setLineCapStyle(c.cap);
        const QImage image = drawn(path);
        EXPECT_TRUE(pixelIs(image, 20, 20, blue)) << c.cap;
        EXPECT_EQ(pixelIs(image, 32, 20, blue, 80), c.beyondTheEnd) << c.cap;
    }

    KLBezierPath hairline;
    KLBezierPathCat::addLineFromPoint(hairline.path(), QPointF(0, 2.5), QPointF(40, 2.5));
    hairline.setDrawingMode(KLBezierPath::StrokeOnly);
    hairline.setStrokeColorOrigin(blue);
    hairline.setLineWidth(0);
    const QImage image = paintedCanvas(40, 40, [&](QPainter &painter) {
        // Scaled by 8, the line lies at y = 20 on the canvas. A width of one unit would cover 16
        // to 24 and colour pixel 17, while a hairline stays about one pixel wide at any scale.
        painter.scale(8, 8);
        hairline.drawPath(painter);
    });
    EXPECT_FALSE(allWhite(image));
    EXPECT_TRUE(pixelIs(image, 20, 17, white)); // not eight pixels wide
}

TEST(KLBezierPathCat, EachLineIsASeparateSegment)
{
    QPainterPath path;
    KLBezierPathCat::addLineFromPoint(path, QPointF(0, 0), QPointF(10, 0));
    KLBezierPathCat::addLineFromPoint(path, QPointF(20, 5), QPointF(30, 5));
    // Two moves and two lines. Without a move of its own, the second line would be joined to the
    // end of the first at (10, 0).
    ASSERT_EQ(path.elementCount(), 4);
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    EXPECT_TRUE(path.elementAt(1).isLineTo());
    EXPECT_TRUE(path.elementAt(2).isMoveTo());
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(20, 5));
    EXPECT_TRUE(path.elementAt(3).isLineTo());
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(30, 5));
}

} // namespace
