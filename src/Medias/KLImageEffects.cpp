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

int channel(float value)
{
    return int(std::lround(clamp01(value) * 255.0f));
}

float unit(int value)
{
    return float(value) / 255.0f;
}

// Calls `change` on every pixel's red, green and blue (0 to 1) and writes
// back what it gives, alpha untouched. `change` also gets the pixel's place.
template <typename Change> void eachPixel(QImage &image, Change change)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            float r = unit(qRed(line[x])), g = unit(qGreen(line[x])), b = unit(qBlue(line[x]));
            change(x, y, r, g, b);
            line[x] = qRgba(channel(r), channel(g), channel(b), qAlpha(line[x]));
        }
    }
}

void sepia(QImage &image, float intensity)
{
    eachPixel(image, [&](int, int, float &r, float &g, float &b) {
        const float tr = clamp01(0.393f * r + 0.769f * g + 0.189f * b);
        const float tg = clamp01(0.349f * r + 0.686f * g + 0.168f * b);
        const float tb = clamp01(0.272f * r + 0.534f * g + 0.131f * b);
        r += (tr - r) * intensity;
        g += (tg - g) * intensity;
        b += (tb - b) * intensity;
    });
}

// Unsharp masking on the luminance: the difference between a pixel's
// luminance and the 3 x 3 weighted average around it (edges repeated) is
// added, times the sharpness, to each channel, so that hues are kept.
void sharpenLuminance(QImage &image, float sharpness)
{
    const int w = image.width(), h = image.height();
    QList<float> luma(qsizetype(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            luma[qsizetype(y) * w + x] = 0.2126f * unit(qRed(line[x])) + 0.7152f * unit(qGreen(line[x]))
                + 0.0722f * unit(qBlue(line[x]));
    }
    auto at = [&](int x, int y) {
        return luma[qsizetype(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    };
    static constexpr float weights[3] = { 1.0f, 2.0f, 1.0f };
    eachPixel(image, [&](int x, int y, float &r, float &g, float &b) {
        float sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += weights[dx + 1] * weights[dy + 1] * at(x + dx, y + dy);
        const float detail = (at(x, y) - sum / 16.0f) * sharpness;
        r += detail;
        g += detail;
        b += detail;
    });
}

// Brightness then contrast, the same curve for every channel: one table.
void brightnessAndContrast(QImage &image, float brightness, float contrast)
{
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = channel((unit(i) + brightness - 0.5f) * contrast + 0.5f);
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
