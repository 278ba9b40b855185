#pragma once

// The picture effects of the media edit window's preview: sepia, sharpening
// of the luminance, brightness and contrast, applied to a copy of the
// picture in that order, each only when it is on. The alpha channel is left
// as it is. The preview shows them; nothing is written to the media's file.

#include <QImage>

namespace KLImageEffects
{

struct Settings {
    // Sepia toning mixed with the picture: 0 leaves the picture, 1 is the
    // full tone.
    bool sepia = false;
    double sepiaIntensity = 1.0;
    // Unsharp masking of the luminance: each pixel moves away from the
    // average luminance of its neighbours by this factor (0: no change).
    bool sharpen = false;
    double sharpness = 0.4;
    // Added to each colour channel, on a scale where 1 is full white (-1 to
    // 1; 0: no change).
    bool brightness = false;
    double brightnessValue = 0.0;
    // Factor on each channel's distance from mid-grey (1: no change; below 1
    // flattens, above 1 strengthens; never negative).
    bool contrast = false;
    double contrastValue = 1.0;
};

// True when the settings change no pixel (every effect off or at its
// neutral value).
bool isNeutral(const Settings &settings);

// The picture with the effects applied. Neutral settings, or a null
// picture, give the picture itself; otherwise the result is in
// QImage::Format_ARGB32 with the picture's alpha. Values out of their
// ranges are brought back into them, and a value that is not a number
// counts as neutral.
QImage apply(const QImage &image, const Settings &settings);

} // namespace KLImageEffects
