#pragma once

#include <QRect>

#include <optional>

// Keeping a window inside the visible part of its screen (the screen less
// panels and docks). Screen coordinates, y downwards.
namespace KLWindowPlacement
{

// The margin kept between a window and the edges of the visible area.
inline constexpr int kMargin = 10;

// `requested` is the frame the window is about to take (its own frame when it
// loads, or the frame it grows to: growth goes to the right and downwards),
// `current` its frame now, `visible` the visible area. The frame the window
// should take now so that, once grown, it lies inside `visible` with the
// margin at the bottom, right and left (the left edge wins when the window is
// wider than the area; the top edge is left as it is); nothing when the
// window needs no change. Each edge is tested where the earlier steps have
// put it, with the margin it is moved by.
std::optional<QRect> rectInScreen(const QRect &requested, const QRect &current, const QRect &visible);

// The frame a window opens with: `frame` (the one it had, or the one it is
// given) grown to at least `minimum`, then made no larger than `area` and
// moved inside it, so that its title bar and all of its edges show. A frame
// that lies inside and is large enough is kept as it is.
QRect frameInArea(const QRect &frame, const QSize &minimum, const QRect &area);

} // namespace KLWindowPlacement
