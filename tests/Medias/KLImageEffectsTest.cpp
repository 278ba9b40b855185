// The preview effects on tiny pictures: neutral settings change nothing,
// sepia tints warm, sharpening strengthens edges only, brightness comes
// before contrast, contrast moves values away from mid-grey, alpha stays.
#include "Medias/KLImageEffects.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using KLImageEffects::Settings;

// Gives each pixel its own alpha, from 255 at the top left down to 255 - 15 * 15 = 30 at the
// bottom right, so an effect that mixes up or resets alpha is noticed.
QImage fourByFour()
{
    // ARGB32 is not premultiplied, so colours under a low alpha are stored exactly and can be
    // compared exactly.
    QImage image(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(x * 80, y * 80, (x + y) * 40, 255 - (x * 4 + y) * 15));
    return image;
}

// Opaque and uniform, so each pixel has neighbours equal to itself and one pixel speaks for the
// whole picture.
QImage grey(int width, int height, int value)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(value, value, value, 255));
    return image;
}

// A row of every grey from black to white.
QImage ramp()
{
    QImage image(256, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x)
        image.setPixel(x, 0, qRgb(x, x, x));
    return image;
}

// Switches all four effects on, so the values alone decide whether the settings are neutral.
// Contrast is a factor and neutral at 1; the other three are neutral at 0.
Settings all(double sepia, double sharpness, double brightness, double contrast)
{
    Settings s;
    s.sepia = s.sharpen = s.brightness = s.contrast = true;
    s.sepiaIntensity = sepia;
    s.sharpness = sharpness;
    s.brightnessValue = brightness;
    s.contrastValue = contrast;
    return s;
}

TEST(KLImageEffects, NeutralSettingsGiveThePictureUnchanged)
{
    // NaN compares false with everything, even itself, so a plain test against the neutral value
    // would miss it. It has to count as neutral.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Settings off;
    off.sepiaIntensity = 0.8;
    off.sharpness = 2;
    off.brightnessValue = 0.5;
    off.contrastValue = 3;
    const struct {
        const char *name;
        Settings settings;
    } cases[] = {
        { "defaults", Settings() },
        { "values set but every effect off", off },
        { "every effect on at its neutral value", all(0, 0, 0, 1) },
        { "values that are not numbers", all(nan, nan, nan, nan) },
    };
    // QImage equality also compares the format, so an unchanged RGB32 picture must come back as
    // RGB32 and not as ARGB32.
    const QImage rgb = fourByFour().convertToFormat(QImage::Format_RGB32);
    for (const auto &c : cases) {
        EXPECT_TRUE(KLImageEffects::isNeutral(c.settings)) << c.name;
        EXPECT_EQ(KLImageEffects::apply(fourByFour(), c.settings), fourByFour()) << c.name;
        EXPECT_EQ(KLImageEffects::apply(rgb, c.settings), rgb) << c.name;
    }
    // One effect slightly off its neutral value is enough to make the whole settings count.
    EXPECT_FALSE(KLImageEffects::isNeutral(all(0, 0, 0, 1.1)));
    // The settings here are far from neutral, so the null picture has to be handled for itself and
    // not by the shortcut for neutral settings.
    EXPECT_TRUE(KLImageEffects::apply(QImage(), all(1, 1, 0.5, 2)).isNull());
}

TEST(KLImageEffects, SepiaTintsWarmKeepsLightnessOrderAndScalesWithIntensity)
{
    Settings full;
    full.sepia = true;
    full.sepiaIntensity = 1;
    Settings half = full;
    half.sepiaIntensity = 0.5;

    // Mid-grey takes the classic sepia tone.
    const QColor tone = KLImageEffects::apply(grey(4, 4, 128), full).pixelColor(2, 1);
    // With the usual sepia matrix the red row adds up to 1.351, green to 1.203 and blue to 0.937,
    // so grey 128 gives about 173, 154 and 120.
    EXPECT_NEAR(tone.red(), 173, 1);
    EXPECT_NEAR(tone.green(), 154, 1);
    EXPECT_NEAR(tone.blue(), 120, 1);

    const QImage source = fourByFour();
    const QImage toned = KLImageEffects::apply(source, full);
    const QImage halfToned = KLImageEffects::apply(source, half);
    ASSERT_EQ(toned.size(), source.size());
    using Channel = int (*)(QRgb);
    const Channel channels[] = { [](QRgb c) { return qRed(c); }, [](QRgb c) { return qGreen(c); },
        [](QRgb c) { return qBlue(c); } };
    // Whole-number weights that add up to 1000 keep the comparison free of rounding.
    auto lightness = [](QRgb c) { return qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114; };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QRgb in = source.pixel(x, y), out = toned.pixel(x, y), mid = halfToned.pixel(x, y);
            // Red at least green, and green at least blue, is what warm means here, and it must
            // hold for coloured pixels as well as greys.
            EXPECT_GE(qRed(out), qGreen(out)) << x << "," << y;
            EXPECT_GE(qGreen(out), qBlue(out)) << x << "," << y;
            EXPECT_EQ(qAlpha(out), qAlpha(in));
            // Half the intensity lies between the picture and the full tone.
            for (const auto &part : channels) {
                // The margin of 1 allows for the rounding of each result to a whole channel value.
                EXPECT_LE(part(mid), std::max(part(in), part(out)) + 1) << x << "," << y;
                EXPECT_GE(part(mid), std::min(part(in), part(out)) - 1) << x << "," << y;
            }
        }
    }
    // A darker pixel stays darker.
    const QImage ordered = KLImageEffects::apply(ramp(), full);
    // Equal neighbours are accepted, because light greys can reach 255 in a channel and stop
    // rising there.
    for (int x = 1; x < 256; ++x)
        EXPECT_LE(lightness(ordered.pixel(x - 1, 0)), lightness(ordered.pixel(x, 0))) << x;
}

TEST(KLImageEffects, SharpeningStrengthensEdgesAndLeavesFlatAreas)
{
    Settings sharp;
    sharp.sharpen = true;
    sharp.sharpness = 1;
    // In a flat area the blurred value equals the pixel, so there is no detail to add and the
    // result must be exact.
    EXPECT_EQ(KLImageEffects::apply(grey(5, 5, 90), sharp), grey(5, 5, 90));

    // Dark left half, light right half.
    QImage step(8, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 3; ++y)
            step.setPixel(x, y, x < 4 ? qRgb(60, 60, 60) : qRgb(180, 180, 180));
    const QImage out = KLImageEffects::apply(step, sharp);
    // With the 1-2-1 weights used further down, the blur at column 3 is (3 * 60 + 180) / 4 = 90,
    // so the pixel drops by 30 to about 30. Column 4 blurs to 150 and rises to about 210.
    EXPECT_LT(qGray(out.pixel(3, 1)), 60) << "the dark side of the edge darker";
    EXPECT_GT(qGray(out.pixel(4, 1)), 180) << "the light side of the edge lighter";
    // Column 0 sees only 60s, its missing left neighbour being a repeat of itself, so nothing is
    // added.
    EXPECT_EQ(out.pixel(0, 1), step.pixel(0, 1)) << "away from the edge unchanged";
    EXPECT_EQ(out.pixel(7, 1), step.pixel(7, 1));
}

TEST(KLImageEffects, HigherContrastNeverBringsAValueNearerMidGrey)
{
    const QImage source = ramp();
    // Must stay in ascending order, since each result is compared with the one before it.
    const double contrasts[] = { 0, 0.25, 0.5, 1, 1.5, 2, 4 };
    QImage previous;
    for (double contrast : contrasts) {
        Settings s;
        s.contrast = true;
        s.contrastValue = contrast;
        const QImage out = KLImageEffects::apply(source, s);
        for (int x = 0; x < 256; ++x) {
            const int value = qRed(out.pixel(x, 0));
            if (x > 0) {
                EXPECT_LE(qRed(out.pixel(x - 1, 0)), value) << "order kept at contrast " << contrast;
            }
            // The first contrast has nothing to be compared with.
            if (!previous.isNull()) {
                // Mid-grey is 127.5, so doubling keeps the distance whole: 127 and 128 both give
                // 1, black and white both give 255. Equality is allowed because values already at
                // 0 or 255 cannot move further.
                EXPECT_GE(std::abs(2 * value - 255), std::abs(2 * qRed(previous.pixel(x, 0)) - 255))
                    << "grey " << x << " at contrast " << contrast;
            }
        }
        previous = out;
    }
    // No contrast at all: everything mid-grey.
    Settings flat;
    flat.contrast = true;
    flat.contrastValue = 0;
    const QImage none = KLImageEffects::apply(source, flat);
    EXPECT_NEAR(qRed(none.pixel(0, 0)), 128, 1);
    EXPECT_NEAR(qRed(none.pixel(255, 0)), 128, 1);
}

TEST(KLImageEffects, BrightnessIsAddedBeforeContrast)
{
    Settings s;
    s.brightness = true;
    s.brightnessValue = 0.2;
    // Brightness is a share of the full range: 0.2 * 255 = 51, and 100 + 51 = 151.
    EXPECT_NEAR(qRed(KLImageEffects::apply(grey(1, 1, 100), s).pixel(0, 0)), 151, 1);
    s.brightnessValue = -1;
    EXPECT_EQ(qRed(KLImageEffects::apply(grey(1, 1, 200), s).pixel(0, 0)), 0);
    s.brightnessValue = 5; // brought back to 1
    EXPECT_EQ(qRed(KLImageEffects::apply(grey(1, 1, 10), s).pixel(0, 0)), 255);

    // Mid-grey brightened by a quarter, then its distance doubled: white.
    // (Contrast first would leave mid-grey in place and give 191.)
    Settings both;
    both.brightness = both.contrast = true;
    both.brightnessValue = 0.25;
    both.contrastValue = 2;
    // 128 / 255 + 0.25 is about 0.752; doubling its distance from 0.5 gives about 1.004, which is
    // held at 1 and so 255.
    EXPECT_EQ(qRed(KLImageEffects::apply(grey(1, 1, 128), both).pixel(0, 0)), 255);
}

TEST(KLImageEffects, AlphaIsKeptThroughEveryEffect)
{
    const QImage source = fourByFour();
    // None of the four values is neutral, so each effect really runs on the picture.
    const QImage out = KLImageEffects::apply(source, all(0.7, 0.8, 0.1, 1.4));
    ASSERT_EQ(out.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(out.pixel(x, y)), qAlpha(source.pixel(x, y))) << x << "," << y;
    // A picture without alpha comes back opaque.
    const QImage opaque
        = KLImageEffects::apply(source.convertToFormat(QImage::Format_RGB32), all(0.7, 0.8, 0.1, 1.4));
    EXPECT_EQ(qAlpha(opaque.pixel(1, 2)), 255);
}

} // namespace

namespace
{

// The unsharp masking worked out directly on the 3 x 3 neighbourhood, edges
// repeated: what the fast passes must give.
QImage directlySharpened(const QImage &image, double sharpness)
{
    const int w = image.width(), h = image.height();
    // Coordinates outside the picture are brought back to the nearest edge pixel. The three
    // weights add up to 1, so a grey keeps its own value on the 0 to 1 scale.
    const auto luma = [&](int x, int y) {
        const QRgb p = image.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        return 0.2126 * qRed(p) / 255.0 + 0.7152 * qGreen(p) / 255.0 + 0.0722 * qBlue(p) / 255.0;
    };
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            // The weights are 4 for the centre, 2 for each side and 1 for each corner, 16 in all,
            // hence the division by 16 below.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1) * luma(x + dx, y + dy);
            // The same amount is added to red, green and blue, so sharpening changes lightness and
            // leaves the differences between channels alone, except where one is cut at 0 or 255.
            const double detail = (luma(x, y) - sum / 16) * sharpness;
            const QRgb p = image.pixel(x, y);
            const auto channel = [&](int value) {
                // Clamping comes before the conversion, so a strong edge stops at 0 or 255 and
                // cannot spill into another channel of the packed pixel.
                return int(std::lround(std::clamp(value / 255.0 + detail, 0.0, 1.0) * 255));
            };
            out.setPixel(x, y, qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p)));
        }
    return out;
}

} // namespace

TEST(KLImageEffects, SharpeningMatchesTheDirectNeighbourhoodOnEverySizeAndEdge)
{
    // One line or column, two, and sizes whose lines wrap the passes' ring
    // more than once.
    const QSize sizes[] = { { 1, 1 }, { 1, 5 }, { 5, 1 }, { 2, 2 }, { 3, 4 }, { 7, 6 }, { 16, 11 } };
    for (const QSize size : sizes) {
        QImage noisy(size, QImage::Format_ARGB32);
        // The seed depends on the size alone, so each picture is different but the same on every
        // run: 12345 + 31 + 1 = 12377 for 1 x 1.
        quint32 seed = 12345u + quint32(size.width() * 31 + size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Unsigned arithmetic wraps at 32 bits by definition, which this generator relies
                // on.
                seed = seed * 1664525u + 1013904223u;
                // The lowest byte is left out, as the low bits of such a generator repeat quickly.
                // Alpha is a fixed 200, so any change to it shows.
                noisy.setPixel(
                    x, y, qRgba(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255, 200));
            }
        KLImageEffects::Settings sharp;
        sharp.sharpen = true;
        sharp.sharpness = 1.5;
        const QImage fast = KLImageEffects::apply(noisy, sharp);
        const QImage direct = directlySharpened(noisy, 1.5);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = fast.pixel(x, y), b = direct.pixel(x, y);
                // The two ways of computing may round differently by one step, but alpha is only
                // copied and must match exactly.
                EXPECT_NEAR(qRed(a), qRed(b), 1)
                    << size.width() << "x" << size.height() << " at " << x << "," << y;
                EXPECT_NEAR(qGreen(a), qGreen(b), 1);
                EXPECT_NEAR(qBlue(a), qBlue(b), 1);
                EXPECT_EQ(qAlpha(a), 200);
            }
    }
}
