#include "Medias/KLImageEffects.h"

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace KLImageEffects
{

namespace
{

// The settings brought into their ranges; not-a-number values become
// neutral.
struct Values {
    double sepia = 0;
    double sharpness = 0;
    double brightness = 0;
    double contrast = 1;
};

double finiteOr(double value, double neutral)
{
    return std::isfinite(value) ? value : neutral;
}

Values valuesOf(const Settings &s)
{
    Values v;
    if (s.sepia)
        v.sepia = std::clamp(finiteOr(s.sepiaIntensity, 0.0), 0.0, 1.0);
    if (s.sharpen)
        v.sharpness = std::max(0.0, finiteOr(s.sharpness, 0.0));
    if (s.brightness)
        v.brightness = std::clamp(finiteOr(s.brightnessValue, 0.0), -1.0, 1.0);
    if (s.contrast)
        v.contrast = std::max(0.0, finiteOr(s.contrastValue, 1.0));
    return v;
}

bool neutral(const Values &v)
{
    return v.sepia == 0 && v.sharpness == 0 && v.brightness == 0 && v.contrast == 1;
}

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A channel of 0 to 1 back to 0 to 255, rounded to the nearest.
int channel(float value)
{
    return int(clamp01(value) * 255.0f + 0.5f);
}

// The channels' values from 0 to 1, by their 0 to 255 values.
struct UnitTable {
    float of[256];
    UnitTable()
    {
        for (int i = 0; i < 256; ++i)
            of[i] = float(i) / 255.0f;
    }
};

const UnitTable &units()
{
    static const UnitTable table;
    return table;
}

// One colour mixed with its sepia tone, each tone channel a weighted sum of
// the three channels. All in fixed point: the weights times every channel
// value are tables scaled by 2^10, and the mix with the tone is scaled by
// 2^8, so that a pixel costs nine look-ups and a few integer operations.
void sepia(QImage &image, float intensity)
{
    static constexpr float weights[3][3]
        = { { 0.393f, 0.769f, 0.189f }, { 0.349f, 0.686f, 0.168f }, { 0.272f, 0.534f, 0.131f } };
    constexpr int kToneShift = 10;
    constexpr int kMixShift = 8;
    constexpr int kToneMax = 255 << kToneShift;
    // times[tone][source][value]
    static int times[3][3][256];
    static const bool made = [] {
        for (int t = 0; t < 3; ++t)
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 256; ++i)
                    times[t][c][i] = int(std::lround(double(weights[t][c]) * i * (1 << kToneShift)));
        return true;
    }();
    (void)made;
    const int mix = int(std::lround(double(intensity) * (1 << kMixShift)));
    const int keep = (1 << kMixShift) - mix;
    constexpr int kRound = 1 << (kToneShift + kMixShift - 1);
    const auto toned = [&](int value, int tone) {
        tone = std::min(tone, kToneMax);
        return ((value << kToneShift) * keep + tone * mix + kRound) >> (kToneShift + kMixShift);
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            const int tr = times[0][0][r] + times[0][1][g] + times[0][2][b];
            const int tg = times[1][0][r] + times[1][1][g] + times[1][2][b];
            const int tb = times[2][0][r] + times[2][1][g] + times[2][2][b];
            line[x] = qRgba(toned(r, tr), toned(g, tg), toned(b, tb), qAlpha(pixel));
        }
    }
}

// Unsharp masking on the luminance: the difference between a pixel's
// luminance and the 3 x 3 weighted average around it (weights 1-2-1 each
// way, edges repeated) is added, times the sharpness, to each channel, so
// that hues are kept. The average is made in two passes (along the line,
// then across three lines) over a ring of three lines, each line's
// luminance read before the line is changed.
void sharpenLuminance(QImage &image, float sharpness)
{
    const int w = image.width(), h = image.height();
    const float *unit = units().of;
    QList<float> rows(qsizetype(w) * 6);
    float *luma[3] = { rows.data(), rows.data() + w, rows.data() + 2 * w };
    float *across[3] = { rows.data() + 3 * w, rows.data() + 4 * w, rows.data() + 5 * w };
    // Line y (clamped) into ring slot y mod 3: its luminance and its sums
    // along the line.
    const auto readLine = [&](int y) {
        const int slot = y % 3;
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        float *l = luma[slot];
        for (int x = 0; x < w; ++x)
            l[x] = 0.2126f * unit[qRed(line[x])] + 0.7152f * unit[qGreen(line[x])]
                + 0.0722f * unit[qBlue(line[x])];
        float *a = across[slot];
        if (w == 1) {
            a[0] = 4 * l[0];
            return;
        }
        a[0] = 3 * l[0] + l[1];
        for (int x = 1; x < w - 1; ++x)
            a[x] = l[x - 1] + 2 * l[x] + l[x + 1];
        a[w - 1] = l[w - 2] + 3 * l[w - 1];
    };
    readLine(0);
    if (h > 1)
        readLine(1);
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h && y + 1 >= 2)
            readLine(y + 1);
        const float *above = across[std::max(y - 1, 0) % 3];
        const float *here = across[y % 3];
        const float *below = across[std::min(y + 1, h - 1) % 3];
        const float *l = luma[y % 3];
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float sum = above[x] + 2 * here[x] + below[x];
            const float detail = (l[x] - sum / 16.0f) * sharpness;
            const QRgb pixel = line[x];
            line[x] = qRgba(channel(unit[qRed(pixel)] + detail), channel(unit[qGreen(pixel)] + detail),
                channel(unit[qBlue(pixel)] + detail), qAlpha(pixel));
        }
    }
}

// Brightness then contrast, the same curve for every channel: one table.
void brightnessAndContrast(QImage &image, float brightness, float contrast)
{
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = channel((units().of[i] + brightness - 0.5f) * contrast + 0.5f);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x]
                = qRgba(table[qRed(line[x])], table[qGreen(line[x])], table[qBlue(line[x])], qAlpha(line[x]));
    }
}

} // namespace

bool isNeutral(const Settings &settings)
{
    return neutral(valuesOf(settings));
}

QImage apply(const QImage &image, const Settings &settings)
{
    const Values v = valuesOf(settings);
    if (image.isNull() || neutral(v))
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return image;
    if (v.sepia > 0)
        sepia(result, float(v.sepia));
    if (v.sharpness > 0)
        sharpenLuminance(result, float(v.sharpness));
    if (v.brightness != 0 || v.contrast != 1)
        brightnessAndContrast(result, float(v.brightness), float(v.contrast));
    return result;
}

} // namespace KLImageEffects
