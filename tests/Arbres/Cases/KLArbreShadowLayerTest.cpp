/*
 * Checks shadows cast under painted content in two ways: through an offscreen layer into which the
 * content is drawn, and by a direct call that lays a stretched, cached nine-patch under a rounded
 * box. Some tests read single pixels at points worked out from the box and the offset. Others
 * compare two images channel by channel, with a plain painter or the layer as the reference. The
 * nine-patch cache outlives a test, so the fixture empties it before and after. A layer has to
 * end, by call or by leaving its scope, before its image is read.
 */
#include "Arbres/Cases/KLArbreShadowLayer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace
{

// Width and height are in painter units: the image gets width × ratio by height × ratio pixels, so
// 260 × 200 at ratio 2 is 520 × 400. Painting then goes by units, while pixel() and copy() go by
// pixels.
QImage canvas(int width, int height, const QColor &ground = Qt::transparent, double ratio = 1)
{
    QImage image(int(width * ratio), int(height * ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The default colour is opaque black, so the alpha read in a shadow is directly its strength from
// 0 to 255.
KLArbreShadow shadowOf(double blur, QPointF offset, QColor colour = Qt::black)
{
    KLArbreShadow shadow;
    shadow.couleur = colour;
    shadow.blurRadius = blur;
    shadow.offset = offset;
    return shadow;
}

// The coordinates are pixels of the image, not painter units, and must lie within it.
int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// The largest difference of a channel between two images of one size.
int maxDifference(const QImage &a, const QImage &b)
{
    // Both images must have one size, since b is read at the coordinates of a. The check is an
    // EXPECT because a gtest ASSERT can only stand in a function that returns void.
    EXPECT_EQ(a.size(), b.size());
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The worst channel of the worst pixel is kept, not a sum, so a single wrong pixel is
            // enough to exceed a tolerance.
            worst = std::max({ worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return worst;
}

using Content = std::function<void(QPainter &)>;

// Paints the content through a layer over the device rectangle of the box.
void paintThroughLayer(QImage &image, const QRectF &box, const KLArbreShadow &shadow, const Content &content,
    const QTransform &transform = {})
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transform is set before the layer is made, because the box is mapped to the device
    // through this painter. The 6 added on each side leave room for what is painted around the
    // box: the border of decoratedBox reaches 3 units out, which is 4.5 pixels at a scale of 1.5.
    painter.setTransform(transform);
    KLArbreShadowLayer layer(
        &painter, KLArbreShadowLayer::deviceRectForRect(&painter, box).adjusted(-6, -6, 6, 6), shadow);
    content(*layer.painter());
    layer.end();
}

// Paints with the same hint and transform as paintThroughLayer but without a shadow, which makes
// it the reference for content that must come out unchanged.
void paintDirectly(QImage &image, const Content &content, const QTransform &transform = {})
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    content(painter);
}

Content filledBox(const QRectF &box, double radius = 0, const QColor &colour = Qt::black)
{
    // The box, radius and colour are captured by value, since the function returned is called
    // after the arguments are gone. Without a pen the fill ends exactly at the box.
    return [=](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(box, radius, radius);
    };
}

// A fill with a gradient and a half-transparent rounded border over it.
Content decoratedBox(const QRectF &box)
{
    return [=](QPainter &painter) {
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setColorAt(0, QColor(200, 40, 40));
        gradient.setColorAt(1, QColor(40, 40, 200));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(box, 5, 5);
        // The pen is 3 wide and its outline runs 1.5 outside the box, so the border covers the
        // band from the box's edge to 3 units beyond. Being half transparent, it would show a
        // different colour if it were blended twice.
        painter.setPen(QPen(QColor(0, 120, 0, 140), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
        QFont font = painter.font();
        // A size in points becomes pixels through the resolution of the device, so the text would
        // change size in a layer that did not take over the resolution of its target.
        font.setPointSize(11);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("Kinloom"));
    };
}

// The cache is static and shared by all tests of the process. Emptying it on both sides lets a
// test count patches from zero, whatever ran before it.
class KLArbreShadowLayerTest : public ::testing::Test
{
protected:
    void SetUp() override { KLArbreShadowLayer::invalidateNinePatchCache(); }
    void TearDown() override { KLArbreShadowLayer::invalidateNinePatchCache(); }
};

// --- Where the shadow falls ---------------------------------------------------

struct OffsetCase {
    QPointF offset;
    QPoint lit; // a point outside the box that the shadow covers
    QPoint clear; // a point on the other side that it leaves clear
};

TEST_F(KLArbreShadowLayerTest, ShadowFallsAtItsOffsetWithYDownwards)
{
    // The box covers x 60 to 100 and y 60 to 90. With the offset (0, 12) its shadow covers y 72 to
    // 102, so (80, 96) is lit and (80, 54), above both, stays clear.
    const QRectF box(60, 60, 40, 30); // centre (80, 75)
    const OffsetCase cases[] = {
        { QPointF(0, 12), QPoint(80, 96), QPoint(80, 54) }, // below
        { QPointF(0, -12), QPoint(80, 54), QPoint(80, 96) }, // above
        { QPointF(12, 0), QPoint(106, 75), QPoint(54, 75) }, // right
        { QPointF(-12, 0), QPoint(54, 75), QPoint(106, 75) }, // left
        { QPointF(8, 8), QPoint(104, 94), QPoint(56, 56) }, // below right
    };
    for (const OffsetCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x() << ", " << c.offset.y());
        QImage image = canvas(160, 160);
        paintThroughLayer(image, box, shadowOf(0, c.offset), filledBox(box, 0, Qt::red));
        // Without blur the shadow has full strength up to its edge, so the exact colour can be
        // asked for.
        EXPECT_EQ(image.pixel(c.lit), qRgba(0, 0, 0, 255));
        EXPECT_EQ(alphaAt(image, c.clear.x(), c.clear.y()), 0);
        EXPECT_EQ(image.pixel(80, 75), qRgba(255, 0, 0, 255)); // the content stays on top
        // The sharp shadow ends where the offset box ends.
        const QRect shadowBox = box.translated(c.offset).toRect();
        // QRect's bottom right is the last pixel inside: for the offset (8, 8) it is (107, 97),
        // and (108, 98) must be clear. The check is left out when that last pixel lies under the
        // box, as for (0, -12), where it is (99, 77).
        if (!box.contains(QPointF(shadowBox.bottomRight()) + QPointF(0.5, 0.5))) {
            EXPECT_EQ(alphaAt(image, shadowBox.right() + 1, shadowBox.bottom() + 1), 0);
        }
    }
}

// The width of the shadow's soft edge to the right of a box (pixels whose
// alpha is between 10 % and 90 %).
int softEdgeWidth(double blur)
{
    const QRectF box(100, 100, 60, 60);
    QImage image = canvas(300, 260);
    paintThroughLayer(image, box, shadowOf(blur, QPointF(0, 0)), filledBox(box));
    int width = 0;
    // The box ends at x = 160 and row 130 runs through its middle, away from the corners. The scan
    // starts at the edge, so it sees only the outer half of the soft edge.
    for (int x = 160; x < 300; ++x) {
        const int alpha = alphaAt(image, x, 130);
        // 25 and 230 are 10 % and 90 % of 255, rounded.
        if (alpha > 25 && alpha < 230)
            ++width;
    }
    return width;
}

TEST_F(KLArbreShadowLayerTest, SoftEdgeWidensWithTheBlurRadius)
{
    EXPECT_EQ(softEdgeWidth(0), 0);
    int previous = 0;
    for (const double blur : { 4.0, 8.0, 16.0 }) {
        SCOPED_TRACE(blur);
        const int width = softEdgeWidth(blur);
        // Starting from 0, the first blur must already give a soft edge and each larger one a
        // wider edge. The band checked next is 5.12 ± 2.6 pixels for a blur of 8 and 10.24 ± 4.2
        // for 16.
        EXPECT_GT(width, previous);
        // A Gaussian of deviation blur / 2 goes from 10 % to 90 % over
        // 1.28 × blur; half of it lies outside the box.
        EXPECT_NEAR(width, 0.64 * blur, 0.2 * blur + 1);
        previous = width;
    }

    // The edge of the blurred shadow lies at the box's edge: half strength
    // there, nothing well beyond it.
    const QRectF box(100, 100, 60, 60);
    QImage image = canvas(300, 260);
    paintThroughLayer(image, box, shadowOf(8, QPointF(0, 40)), filledBox(box));
    // The shadow covers y 140 to 200, so row 200 lies on its lower edge. Row 230 is 30 pixels
    // lower, more than seven deviations of 4, and row 94 lies above both the box and its shadow.
    EXPECT_NEAR(alphaAt(image, 130, 200), 128, 20);
    EXPECT_EQ(alphaAt(image, 130, 230), 0);
    EXPECT_EQ(alphaAt(image, 130, 94), 0);
}

TEST_F(KLArbreShadowLayerTest, ShadowIsTintedWithItsColourAndItsAlpha)
{
    const QRectF box(40, 40, 40, 40);
    for (const double blur : { 0.0, 6.0 }) {
        SCOPED_TRACE(blur);
        QImage image = canvas(160, 200, Qt::white);
        paintThroughLayer(image, box, shadowOf(blur, QPointF(0, 40), QColor(0, 0, 255, 128)), filledBox(box));
        // Alpha 128 of blue over white leaves 255 - 128 = 127 of red and green, while blue stays
        // at 255. The point is more than six deviations from the shadow's edges at a blur of 6, so
        // the blurred shadow has its full strength there as well.
        const QRgb shadow = image.pixel(60, 100); // beneath the box, 20 points inside the shadow
        EXPECT_NEAR(qRed(shadow), 127, 2);
        EXPECT_NEAR(qGreen(shadow), 127, 2);
        EXPECT_EQ(qBlue(shadow), 255);
        EXPECT_EQ(image.pixel(60, 60), qRgb(0, 0, 0));
    }
}

// --- The content --------------------------------------------------------------

struct ContentCase {
    const char *name;
    QTransform transform;
    double ratio;
    // Dots per inch of the target; it decides the size of the text in the content.
    int dpi = 96;
};

TEST_F(KLArbreShadowLayerTest, ContentIsDrawnOverTheShadowUnchanged)
{
    const QRectF box(20, 15, 70, 40);
    const ContentCase cases[] = {
        { "identity", QTransform(), 1 },
        { "moved and scaled", QTransform::fromTranslate(13.5, 7.25).scale(1.5, 1.25), 1 },
        { "rotated", QTransform::fromTranslate(40, 10).rotate(20), 1 },
        { "pixel ratio 2", QTransform::fromTranslate(3, 4), 2 },
        { "72 dots per inch", QTransform(), 1, 72 },
    };
    for (const ContentCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The shadow falls far below, clear of the content.
        const KLArbreShadow shadow = shadowOf(4, QPointF(0, 150));
        QImage direct = canvas(200, 260, Qt::white, c.ratio);
        // QImage holds its resolution in dots per metre: 96 per inch gives 3780 and 72 gives 2835.
        // Both images get the same value, or the text would differ for a reason other than the
        // layer.
        direct.setDotsPerMeterX(qRound(c.dpi / 0.0254));
        direct.setDotsPerMeterY(qRound(c.dpi / 0.0254));
        paintDirectly(direct, decoratedBox(box), c.transform);
        QImage layered = canvas(200, 260, Qt::white, c.ratio);
        layered.setDotsPerMeterX(direct.dotsPerMeterX());
        layered.setDotsPerMeterY(direct.dotsPerMeterY());
        paintThroughLayer(layered, box, shadow, decoratedBox(box), c.transform);

        // Everything above this row is content and ground only. The row is scaled because copy()
        // counts pixels: at ratio 2 it is 260.
        const int top = int(130 * c.ratio);
        EXPECT_LE(
            maxDifference(direct.copy(0, 0, direct.width(), top), layered.copy(0, 0, direct.width(), top)),
            2);
        // And the shadow is there, below.
        bool shadowSeen = false;
        // On the white ground below the content, a red channel under 128 can only come from the
        // black shadow. The search stops at the first such pixel.
        for (int y = top; y < layered.height() && !shadowSeen; ++y)
            for (int x = 0; x < layered.width() && !shadowSeen; ++x)
                shadowSeen = qRed(layered.pixel(x, y)) < 128;
        EXPECT_TRUE(shadowSeen);
    }
}

TEST_F(KLArbreShadowLayerTest, PainterStateIsKeptAndTheLayerEndsOnItsOwn)
{
    const QRectF box(20, 20, 40, 40);
    QImage image = canvas(120, 120);
    QPainter painter(&image);
    const QTransform transform = QTransform::fromTranslate(5, 5);
    painter.setTransform(transform);
    painter.setPen(QPen(Qt::green, 3));
    {
        KLArbreShadowLayer layer(&painter, QRectF(0, 0, 120, 120), shadowOf(0, QPointF(0, 20)));
        // The checks below need a real layer: without one, painter() is the caller's own painter,
        // and the translation made on it would stay in the caller's state.
        ASSERT_TRUE(layer.isOffscreen());
        EXPECT_EQ(layer.painter()->pen().color(), QColor(Qt::green)); // the state carries over
        EXPECT_EQ(layer.painter()->transform(), transform);
        // This move belongs to the layer's painter alone; the caller's transform is compared after
        // the scope and must not contain it.
        layer.painter()->translate(10, 0);
        filledBox(box)(*layer.painter()); // at (35, 25) to (75, 65) on the device
        // No end(): leaving the scope ends the layer.
    }
    EXPECT_EQ(painter.transform(), transform);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    // Painting is finished before the pixels are read.
    painter.end();
    // The shadow covers y 45 to 85, so (50, 80) is in it and (50, 90) is below it. The point (30,
    // 40) would be covered if the move by 10 had been lost, as the box would then start at x = 25.
    EXPECT_EQ(image.pixel(50, 40), qRgba(0, 0, 0, 255));
    EXPECT_EQ(alphaAt(image, 50, 80), 255); // the shadow, 20 below
    EXPECT_EQ(alphaAt(image, 50, 90), 0);
    EXPECT_EQ(alphaAt(image, 30, 40), 0);
}

// --- The nine-patch -----------------------------------------------------------

struct PatchCase {
    const char *name;
    QRectF box;
    double radius;
    double blur;
    QPointF offset;
    QTransform transform;
    // The largest channel difference allowed between the nine-patch and the layer.
    int tolerance;
    double ratio = 1;
};

// The nine-patch is laid on whole pixels: a box between pixels moves its
// shadow by up to half a pixel, hence the wider tolerance there.
TEST_F(KLArbreShadowLayerTest, NinePatchMatchesTheLayer)
{
    const PatchCase cases[] = {
        { "plain", QRectF(40, 30, 120, 80), 0, 8, QPointF(6, 9), QTransform(), 2 },
        { "rounded", QRectF(40, 30, 120, 80), 8, 10, QPointF(-4, 7), QTransform(), 2 },
        { "rounded, scaled", QRectF(20, 20, 80, 40), 4, 6, QPointF(3, 5), QTransform::fromScale(1.5, 1.5),
            2 },
        { "rounded, between pixels", QRectF(40.3, 30.6, 110.4, 70.2), 6, 8, QPointF(2.5, 4), QTransform(),
            20 },
        { "sharp", QRectF(40, 30, 120, 80), 6, 0, QPointF(5, 5), QTransform(), 2 },
        { "pixel ratio 2", QRectF(40, 30, 120, 80), 6, 8, QPointF(5, 5), QTransform(), 2, 2 },
    };
    for (const PatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count at the end is that of this case alone.
        KLArbreShadowLayer::invalidateNinePatchCache();
        const KLArbreShadow shadow = shadowOf(c.blur, c.offset, QColor(20, 30, 90, 200));

        QImage general = canvas(260, 200, Qt::transparent, c.ratio);
        paintThroughLayer(general, c.box, shadow, filledBox(c.box, c.radius), c.transform);

        QImage fast = canvas(260, 200, Qt::transparent, c.ratio);
        {
            QPainter painter(&fast);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.transform);
            // This call draws the shadow only, so the box is painted after it. In the other order
            // the shadow would lie over the box.
            KLArbreShadowLayer::drawRectShadow(&painter, c.box, c.radius, shadow);
            filledBox(c.box, c.radius)(painter);
        }
        EXPECT_LE(maxDifference(general, fast), c.tolerance);
        // A blurred shadow leaves one patch in the cache; a sharp one needs none and leaves it
        // empty.
        EXPECT_EQ(KLArbreShadowLayer::ninePatchCacheCount(), c.blur > 0 ? 1 : 0);
    }
}

TEST_F(KLArbreShadowLayerTest, NinePatchesAreSharedBetweenBoxSizesAndKeyedByColour)
{
    QImage image = canvas(300, 300);
    QPainter painter(&image);
    const KLArbreShadow grey = shadowOf(6, QPointF(3, 3), QColor(0, 0, 0, 160));
    KLArbreShadowLayer::drawRectShadow(&painter, QRectF(10, 10, 60, 40), 6, grey);
    // The middle of a patch stretches, so 60 × 40 and 150 × 90 share one patch as long as radius,
    // blur, offset and colour agree.
    KLArbreShadowLayer::drawRectShadow(&painter, QRectF(100, 10, 150, 90), 6, grey);
    EXPECT_EQ(KLArbreShadowLayer::ninePatchCacheCount(), 1);
    KLArbreShadowLayer::drawRectShadow(
        &painter, QRectF(10, 150, 60, 40), 6, shadowOf(6, QPointF(3, 3), Qt::red));
    // The red shadow above adds a second patch and the radius of 2 instead of 6 a third, although
    // both boxes have the size of the first.
    KLArbreShadowLayer::drawRectShadow(&painter, QRectF(100, 150, 60, 40), 2, grey);
    EXPECT_EQ(KLArbreShadowLayer::ninePatchCacheCount(), 3);
    KLArbreShadowLayer::invalidateNinePatchCache();
    EXPECT_EQ(KLArbreShadowLayer::ninePatchCacheCount(), 0);
}

TEST_F(KLArbreShadowLayerTest, BoxesTheNinePatchCannotServeGoThroughALayer)
{
    struct Case {
        const char *name;
        QRectF box;
        QTransform transform;
    };
    // A patch is stretched along the axes at one scale and needs whole corners. A rotation,
    // different scales in x and y, or a box of 10 × 8 under a blur of 12 cannot be made from it,
    // so the result must match that of the layer.
    const Case cases[] = {
        { "rotated", QRectF(60, 40, 80, 50), QTransform::fromTranslate(20, 0).rotate(15) },
        { "smaller than the corners", QRectF(90, 90, 10, 8), QTransform() },
        { "unevenly scaled", QRectF(30, 30, 60, 40), QTransform::fromScale(2, 1) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KLArbreShadow shadow = shadowOf(12, QPointF(4, 6));
        QImage general = canvas(220, 200);
        paintThroughLayer(general, c.box, shadow, filledBox(c.box, 4), c.transform);
        QImage fast = canvas(220, 200);
        {
            QPainter painter(&fast);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.transform);
            KLArbreShadowLayer::drawRectShadow(&painter, c.box, 4, shadow);
            filledBox(c.box, 4)(painter);
        }
        EXPECT_LE(maxDifference(general, fast), 2);
        EXPECT_GT(maxDifference(fast, canvas(220, 200)), 0);
    }
}

// --- Degenerate shadows and rectangles -------------------------------------------

TEST_F(KLArbreShadowLayerTest, ShadowsThatCastNothingPaintTheContentStraight)
{
    const QRectF box(30, 30, 50, 40);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        KLArbreShadow shadow;
        QRectF rect;
    };
    // The cases reach the early exit by different roads. An invalid QColor still reports full
    // alpha, so it is not caught by a test for transparency, and an offset of 1e12 is beyond the
    // range of an int.
    const Case cases[] = {
        { "no colour", shadowOf(5, QPointF(5, 5), QColor()), box },
        { "transparent colour", shadowOf(5, QPointF(5, 5), QColor(0, 0, 0, 0)), box },
        { "offset not a number", shadowOf(5, QPointF(nan, 5)), box },
        { "offset out of reach", shadowOf(5, QPointF(0, 1e12)), box },
        { "empty rectangle", shadowOf(5, QPointF(5, 5)), QRectF() },
        { "rectangle not a number", shadowOf(5, QPointF(5, 5)), QRectF(nan, 0, 10, 10) },
        { "infinite rectangle", shadowOf(5, QPointF(5, 5)), QRectF(0, 0, inf, 10) },
        { "rectangle off the device", shadowOf(5, QPointF(5, 5)), QRectF(5000, 5000, 50, 40) },
    };
    QImage direct = canvas(140, 120);
    paintDirectly(direct, decoratedBox(box));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = canvas(140, 120);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            KLArbreShadowLayer layer(&painter, c.rect, c.shadow);
            EXPECT_FALSE(layer.isOffscreen());
            // No layer is made: the content goes straight to the caller's painter.
            EXPECT_EQ(layer.painter(), &painter);
            decoratedBox(box)(*layer.painter());
            layer.end();
            // Ending twice must do no more than ending once.
            layer.end();
        }
        // Equality is exact here, without a tolerance, since the same painting went through the
        // same kind of painter.
        EXPECT_EQ(image, direct);

        QImage untouched = canvas(140, 120);
        {
            QPainter painter(&untouched);
            // Of these rectangles only the empty one is invalid for Qt, which asks for a width and
            // a height above 0. The one at a position that is not a number and the infinite one
            // are passed on as they are.
            KLArbreShadowLayer::drawRectShadow(&painter, c.rect.isValid() ? c.rect : QRectF(), 4, c.shadow);
        }
        EXPECT_EQ(untouched, canvas(140, 120));
    }
}

TEST_F(KLArbreShadowLayerTest, BlurOfZeroOrLessOrNotANumberCastsASharpShadow)
{
    const QRectF box(30, 30, 50, 40);
    QImage sharp = canvas(140, 120);
    paintThroughLayer(sharp, box, shadowOf(0, QPointF(6, 8)), filledBox(box, 0, Qt::red));
    // The shadow covers x 36 to 86 and y 38 to 78, the box only x 30 to 80 and y 30 to 70, so (83,
    // 74) is shadow alone.
    EXPECT_EQ(alphaAt(sharp, 83, 74), 255);
    // Not-a-number fails every ordered comparison, so a plain test for "zero or less" would let it
    // through; hence its own case.
    for (const double blur : { -3.0, std::numeric_limits<double>::quiet_NaN() }) {
        SCOPED_TRACE(blur);
        QImage image = canvas(140, 120);
        paintThroughLayer(image, box, shadowOf(blur, QPointF(6, 8)), filledBox(box, 0, Qt::red));
        EXPECT_EQ(image, sharp);
        QImage fast = canvas(140, 120);
        {
            // No antialiasing is needed: box and offset lie on whole pixels, so the edges come out
            // the same as through the layer.
            QPainter painter(&fast);
            KLArbreShadowLayer::drawRectShadow(&painter, box, 0, shadowOf(blur, QPointF(6, 8)));
            filledBox(box, 0, Qt::red)(painter);
        }
        EXPECT_EQ(fast, sharp);
    }
}

TEST_F(KLArbreShadowLayerTest, HugeBlursAndRectanglesAreBounded)
{
    const QRectF box(550, 550, 100, 100);
    for (const bool ninePatch : { false, true }) {
        SCOPED_TRACE(ninePatch ? "nine-patch" : "layer");
        QImage image = canvas(1200, 1200);
        QPainter painter(&image);
        // The blur is far above kMaxBlurPixels and must be cut down to it, or the shadow would
        // need an image of a size no one can allocate.
        const KLArbreShadow shadow = shadowOf(1e9, QPointF(0, 0));
        if (ninePatch) {
            KLArbreShadowLayer::drawRectShadow(&painter, box, 0, shadow);
        } else {
            KLArbreShadowLayer layer(&painter, box, shadow);
            filledBox(box)(*layer.painter());
        }
        painter.end();
        // The shadow spreads as far as the bounded blur takes it, no farther.
        const int reach = int(std::ceil(1.5 * KLArbreShadowLayer::kMaxBlurPixels)) + 4;
        EXPECT_GT(alphaAt(image, 660, 600), 0);
        // Three deviations of blur / 2 make the factor 1.5 in the reach. Both points must stay on
        // the canvas of 1200 pixels, which holds while kMaxBlurPixels is at most 363: the reach is
        // then 549 and the right point lies at 1199.
        EXPECT_EQ(alphaAt(image, 650 + reach, 600), 0);
        EXPECT_EQ(alphaAt(image, 550 - reach, 600), 0);
    }

    // A rectangle far larger than the device holds only what can show.
    QImage image = canvas(200, 200);
    {
        QPainter painter(&image);
        // The band is 200000 wide on a device of 200. It covers y 50 to 90 and its shadow y 110 to
        // 150, so row 170 is 20 pixels, ten deviations, below the shadow.
        const QRectF band(-1e5, 50, 2e5, 40);
        KLArbreShadowLayer layer(&painter, band, shadowOf(4, QPointF(0, 60)));
        EXPECT_TRUE(layer.isOffscreen());
        filledBox(band, 0, Qt::red)(*layer.painter());
    }
    EXPECT_EQ(image.pixel(100, 70), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(100, 130), qRgba(0, 0, 0, 255));
    EXPECT_EQ(alphaAt(image, 100, 170), 0);
}

TEST_F(KLArbreShadowLayerTest, BoxShadowFollowsTheDisplayFactor)
{
    const KLArbreShadow shadow = shadowOf(6, QPointF(4, 8), QColor(0, 0, 0, 190));
    struct Case {
        const char *name;
        bool hasShadow;
        double factor;
        // Whether the shadow is scaled by the factor, as on screen, or kept as it is, as in a
        // preview or in print.
        bool scaled;
        std::optional<KLArbreShadow> expected;
    };
    // At a factor of 0.06 the blur is 6 × 0.06 = 0.36 and the offset (0.24, 0.48); the colour is
    // not scaled. The factor 0.05 itself still gives no shadow, even when nothing is scaled.
    const Case cases[] = {
        { "no shadow in the tree", false, 1, true, std::nullopt },
        { "factor 0.04, no details", true, 0.04, true, std::nullopt },
        { "factor 0.05, no details", true, 0.05, false, std::nullopt },
        { "factor not a number", true, std::numeric_limits<double>::quiet_NaN(), true, std::nullopt },
        { "factor 0.06 on screen", true, 0.06, true,
            shadowOf(0.36, QPointF(0.24, 0.48), QColor(0, 0, 0, 190)) },
        { "zoomed in on screen", true, 2, true, shadowOf(12, QPointF(8, 16), QColor(0, 0, 0, 190)) },
        { "preview or print", true, 2, false, shadow },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = KLArbreShadowLayer::boxShadow(c.hasShadow, shadow, c.factor, c.scaled);
        // Once both agree on whether there is a shadow, the checks below can read the expected
        // value.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->couleur, c.expected->couleur);
            EXPECT_DOUBLE_EQ(result->blurRadius, c.expected->blurRadius);
            EXPECT_DOUBLE_EQ(result->offset.x(), c.expected->offset.x());
            EXPECT_DOUBLE_EQ(result->offset.y(), c.expected->offset.y());
        }
    }
}

TEST_F(KLArbreShadowLayerTest, PrintedShadowsAreMadeAtPrintResolution)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one unit of the writer is 1/72 of an inch, so a shadow made at one
        // pixel per unit would be coarse on paper.
        writer.setResolution(72);
        QPainter painter(&writer);
        ASSERT_TRUE(painter.isActive());
        const KLArbreShadow shadow = shadowOf(4, QPointF(3, 3));
        const QRectF box(50, 50, 120, 60);
        {
            KLArbreShadowLayer layer(&painter, KLArbreShadowLayer::deviceRectForRect(&painter, box), shadow);
            EXPECT_TRUE(layer.isOffscreen());
            filledBox(box, 0, Qt::red)(*layer.painter());
        }
        // Stretched nine-patch pixels would print coarse: printed boxes take
        // the layer.
        KLArbreShadowLayer::drawRectShadow(&painter, box.translated(0, 100), 6, shadow);
        // An empty cache shows that the blurred, rounded box above did not take the nine-patch.
        EXPECT_EQ(KLArbreShadowLayer::ninePatchCacheCount(), 0);
    }
    // The scope above has closed, painter first and then writer, so the document is finished when
    // the buffer is read.
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
}

TEST_F(KLArbreShadowLayerTest, InactivePainterDrawsNothing)
{
    {
        QImage image = canvas(40, 40);
        QPainter active(&image);
        // The layer is declared last and so is destroyed first, but its painter has already ended
        // by then.
        KLArbreShadowLayer layer(&active, QRectF(0, 0, 10, 10), shadowOf(3, QPointF(1, 1)));
        active.end(); // before the layer: its end has nothing to draw on
    }
    // This painter was never begun on a device. No image is left to look at here: the test passes
    // when these calls, and the one with a null painter, return.
    QPainter painter;
    KLArbreShadowLayer layer(&painter, QRectF(0, 0, 10, 10), shadowOf(3, QPointF(1, 1)));
    EXPECT_FALSE(layer.isOffscreen());
    layer.end();
    KLArbreShadowLayer::drawRectShadow(&painter, QRectF(0, 0, 10, 10), 0, shadowOf(3, QPointF(1, 1)));
    KLArbreShadowLayer::drawRectShadow(nullptr, QRectF(0, 0, 10, 10), 0, shadowOf(3, QPointF(1, 1)));
}

} // namespace
