#include "Application/KLWindowPlacement.h"

#include <algorithm>

namespace KLWindowPlacement
{

std::optional<QRect> rectInScreen(const QRect &requested, const QRect &current, const QRect &visible)
{
    // Growth of the requested frame over the current one, taken before any step.
    const int growthHeight = requested.height() - current.height();
    const int growthWidth = requested.width() - current.width();
    // The grown frame, corrected step by step.
    int x = requested.x();
    int y = requested.y();
    int width = requested.width();
    int height = requested.height();
    bool movedX = false;
    bool movedY = false;
    bool resizedWidth = false;
    bool resizedHeight = false;

    const int visibleRight = visible.x() + visible.width();
    const int visibleBottom = visible.y() + visible.height();

    if (height > visible.height() - kMargin) {
        height = visible.height() - kMargin;
        resizedHeight = true;
    }
    if (y + height > visibleBottom - kMargin) {
        y = visibleBottom - kMargin - height;
        movedY = true;
    }
    if (width > visible.width() - kMargin) {
        width = visible.width() - kMargin;
        resizedWidth = true;
    }
    if (x + width > visibleRight - kMargin) {
        x = visibleRight - kMargin - width;
        movedX = true;
    }
    if (x < visible.x() + kMargin) {
        x = visible.x() + kMargin;
        movedX = true;
    }

    // Back from the grown frame to the frame the window takes now.
    const QRect corrected(movedX ? x : current.x(), movedY ? y : current.y(),
        resizedWidth ? width - growthWidth : current.width(),
        resizedHeight ? height - growthHeight : current.height());
    if (corrected == current)
        return std::nullopt;
    return corrected;
}

QRect frameInArea(const QRect &frame, const QSize &minimum, const QRect &area)
{
    const QSize size = frame.size().expandedTo(minimum).boundedTo(area.size());
    // Past the right or bottom edge first, then the left and top edges win.
    const int x = std::max(area.left(), std::min(frame.x(), area.x() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.y() + area.height() - size.height()));
    return { QPoint(x, y), size };
}

} // namespace KLWindowPlacement
