// The picture effects of the media windows' effects preview applied by
// KLImageEffects to a photograph-like picture of 2,560 x 1,707 pixels:
// sepia, sharpening of the luminance, and the colour controls (brightness
// and contrast together); each against one plain pass over the same
// pixels (every pixel read, its colour inverted, written to a new picture
// of the effects' format) in the same run.
//
// Usage: bench_effets [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Medias/KLImageEffects.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace
{

constexpr QSize kPictureSize(2560, 1707);

const QImage &picture()
{
    static const QImage image = [] {
        QImage made(kPictureSize, QImage::Format_RGB32);
        QPainter painter(&made);
        QLinearGradient sky(0, 0, kPictureSize.width(), kPictureSize.height());
        sky.setColorAt(0, QColor(80, 130, 210));
        sky.setColorAt(1, QColor(230, 190, 120));
        painter.fillRect(made.rect(), sky);
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < 60; ++k) {
            painter.setBrush(QColor::fromHsv((k * 29) % 360, 170, 60 + (k * 37) % 180, 170));
            painter.drawEllipse(QPoint((k * 211) % kPictureSize.width(), (k * 149) % kPictureSize.height()),
                60 + (k * 41) % 300, 40 + (k * 23) % 220);
        }
        return made;
    }();
    return image;
}

// The floor: one pass reading every pixel and writing its inverse.
QImage plainPass(const QImage &image)
{
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = in[x] ^ 0x00ffffffu;
    }
    return out;
}

template <typename F> void timeOnPicture(benchmark::State &state, F work)
{
    const QImage &image = picture();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        QImage result = work(image);
        const auto end = KLBenchClock::now();
        benchmark::DoNotOptimize(result.constBits());
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

KLBenchPair effect(const char *title, double goal, KLImageEffects::Settings settings)
{
    KLBenchPair pair;
    pair.title = title;
    pair.floorTitle = "one plain pass over the pixels";
    pair.goal = goal;
    pair.measure = [settings](benchmark::State &state) {
        timeOnPicture(
            state, [&settings](const QImage &image) { return KLImageEffects::apply(image, settings); });
    };
    pair.floor = [](benchmark::State &state) { timeOnPicture(state, plainPass); };
    pair.repetitions = 5;
    pair.iterations = 3;
    return pair;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    picture();

    KLImageEffects::Settings sepia;
    sepia.sepia = true;
    sepia.sepiaIntensity = 0.8;
    KLImageEffects::Settings sharpen;
    sharpen.sharpen = true;
    sharpen.sharpness = 0.6;
    KLImageEffects::Settings colour;
    colour.brightness = true;
    colour.brightnessValue = 0.15;
    colour.contrast = true;
    colour.contrastValue = 1.3;
    return klBenchRun(argc, argv,
        { effect("sepia, 2560 x 1707", 3.0, sepia), effect("sharpening, 2560 x 1707", 8.0, sharpen),
            effect("colour controls, 2560 x 1707", 3.0, colour) });
}
