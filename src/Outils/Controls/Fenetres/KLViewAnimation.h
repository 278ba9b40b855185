#pragma once

class QWidget;

// The short animations of the windows: sections that fade in or out, a
// window that grows. They share one duration, the setting
// "KLAppAnimationDuration" in milliseconds (250 unless changed); with 0
// every change is made at once. Whatever the duration, a change ends in the
// same state as when it is made at once.
namespace KLViewAnimation
{

inline constexpr const char *kDurationKey = "KLAppAnimationDuration";

// The duration of the animations, in milliseconds (0: none).
int duration();

// Shows or hides the widget. Animated, a hidden widget is shown transparent
// and fades in, a shown one fades out and is hidden once it has faded; a
// later call replaces the one still running. Without animation the widget is
// shown or hidden at once.
void fade(QWidget *widget, bool shown, bool animate);

// The visibility the widget will have once its fade has ended.
bool isShownAtEnd(const QWidget *widget);

// True while a fade of the widget runs.
bool isFading(const QWidget *widget);

} // namespace KLViewAnimation
