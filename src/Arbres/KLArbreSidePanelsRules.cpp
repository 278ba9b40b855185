/*
 * Works out where the three panes of a split view go, as plain arithmetic on a Geometry value.
 * layout() turns widths and hidden flags into frames; showHidePanel() flips one flag on a copy and
 * hands it to layout(), passing through squeeze() first when the canvas cannot spare the room. The
 * click guard stands apart and holds the one state here, the time of the last click on each side.
 */
#include "Arbres/KLArbreSidePanelsRules.h"

#include <algorithm>
#include <chrono>

namespace
{

using Rules = KLArbreSidePanelsRules;

// A squeeze never runs longer than this many steps, whatever it is given.
constexpr int LastSqueezeStep = 1000000;

// The clock's starting point is arbitrary, so only differences between two readings mean anything.
double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Example with width 1000, divider 1 and side panes of 250 and 220, both shown: the canvas gets
// 1000 - 250 - 220 - 2 = 528, and the panes start at 0, 251 and 780. With the left pane hidden it
// starts at -251, the canvas starts at 0 and is 779 wide, and the right pane stays at 780.
QList<QRect> Rules::layout(const Geometry &geometry)
{
    if (geometry.panes.size() != 3)
        return {};
    const int t = geometry.divider;
    // A side pane keeps its width within the narrowest column and its maximum.
    int left = std::clamp(geometry.panes[0].width(), NarrowestColumn, LeftMaximum);
    const int right = std::clamp(geometry.panes[2].width(), NarrowestColumn, RightMaximum);
    const int hiddenLeft = geometry.leftCollapsed ? left + t : 0;
    const int hiddenRight = geometry.rightCollapsed ? right + t : 0;
    // The panes span the split view and the hidden panes beyond its edges.
    const int content = geometry.width + hiddenLeft + hiddenRight;
    // Both dividers are taken off even when a pane is hidden, because content was widened by that
    // pane and its divider together.
    int canvas = content - left - right - 2 * t;
    // A left pane of 230 beside a canvas of 300 can give min(30, 50) = 30, which leaves 200 and
    // 330: the canvas may still end below its minimum.
    if (canvas < CanvasMinimum && !geometry.leftCollapsed && left > LeftMinimum) {
        const int given = std::min(left - LeftMinimum, CanvasMinimum - canvas);
        left -= given;
        canvas += given;
    }
    canvas = std::max(0, canvas);
    const int h = geometry.height;
    // Each frame starts where the one before it ends plus a divider, so they have to be built from
    // left to right.
    const QRect leftFrame(-hiddenLeft, 0, left, h);
    const QRect canvasFrame(leftFrame.x() + left + t, 0, canvas, h);
    const QRect rightFrame(canvasFrame.x() + canvas + t, 0, right, h);
    return { leftFrame, canvasFrame, rightFrame };
}

Rules::Toggle Rules::showHidePanel(KLArbreSidePane side, const Geometry &geometry)
{
    Toggle toggle;
    if (geometry.panes.size() != 3)
        return toggle;
    Geometry after = geometry;
    // This is a reference into the copy, so flipping it changes what layout() receives; the old
    // value must be read first.
    bool &collapsed = side == KLArbreSidePane::Left ? after.leftCollapsed : after.rightCollapsed;
    const bool showing = collapsed;
    collapsed = !collapsed;
    if (!showing) {
        toggle.frames = layout(after);
        return toggle;
    }

    const int t = geometry.divider;
    const QList<QRect> &panes = geometry.panes;
    // With a pane of 250 and a divider of 1, 251 points are needed. A canvas of 700 has 700 - 400
    // - 1 = 299 to spare and no squeeze follows; one of 600 has 199 and the panes are squeezed.
    const int taken = panes[side == KLArbreSidePane::Left ? 0 : 2].width() + t;
    const int room = panes[1].width() - CanvasKept - t;
    if (room >= taken) {
        toggle.frames = layout(after);
        return toggle;
    }

    // The canvas cannot give the pane its room: the panes that will show are
    // squeezed to fit the split view; a pane still hidden stays as it is.
    const bool leftCounts = !after.leftCollapsed;
    const bool rightCounts = !after.rightCollapsed;
    const int shown = 1 + int(leftCounts) + int(rightCounts);
    // There is one divider fewer than panes shown. Of the result only the side widths are used
    // below, since layout() works out the canvas again as the remainder.
    const Squeeze s = squeeze(geometry.width, t * (shown - 1), panes[0].width(), panes[1].width(),
        panes[2].width(), leftCounts, rightCounts);
    if (leftCounts)
        after.panes[0].setWidth(s.left);
    if (rightCounts)
        after.panes[2].setWidth(s.right);
    toggle.frames = layout(after);
    toggle.squeezed = true;
    return toggle;
}

Rules::Squeeze Rules::squeeze(
    int width, int dividers, int left, int canvas, int right, bool leftCounts, bool rightCounts)
{
    Squeeze s { left, canvas, right };
    const auto used
        = [&] { return (leftCounts ? s.left : 0) + s.canvas + (rightCounts ? s.right : 0) + dividers; };
    // Example with width 1000, dividers 2 and panes of 250, 600 and 220, which is 72 too much:
    // after 60 steps the right pane is at 200, then left and canvas share the last 12, ending at
    // 224, 574 and 200. A turn that narrows nothing still uses up a step.
    for (int i = 0; i < LastSqueezeStep && width - used() < 0; ++i) {
        switch (i % 3) {
        case 0:
            if (leftCounts && s.left > NarrowestColumn)
                --s.left;
            break;
        case 1:
            if (s.canvas > CanvasKept)
                --s.canvas;
            break;
        default:
            if (rightCounts && s.right > NarrowestColumn)
                --s.right;
            break;
        }
        // Both columns at their narrowest: the canvas takes what is left.
        if ((!leftCounts || s.left <= NarrowestColumn) && (!rightCounts || s.right <= NarrowestColumn))
            s.canvas = width - (leftCounts ? s.left : 0) - (rightCounts ? s.right : 0) - dividers;
    }
    return s;
}

bool Rules::isDividerFixed(int dividerIndex, bool leftCollapsed, bool rightCollapsed)
{
    return (dividerIndex == 0 && leftCollapsed) || (dividerIndex == 1 && rightCollapsed);
}

Rules::Initial Rules::initialState(bool leftVisible, bool rightVisible)
{
    if (leftVisible && rightVisible)
        return Initial::Nothing;
    if (rightVisible)
        return Initial::HideLeft;
    if (leftVisible)
        return Initial::HideRight;
    return Initial::HideBoth;
}

KLArbreSidePanelsClickGuard::KLArbreSidePanelsClickGuard()
    : m_clock(steadySeconds)
{
}

bool KLArbreSidePanelsClickGuard::allowClick(KLArbreSidePane side)
{
    const double now = m_clock();
    std::optional<double> &last = m_last[side == KLArbreSidePane::Left ? 0 : 1];
    const std::optional<double> previous = last;
    // The time is stored before the decision, so refused clicks also push the limit back: with
    // clicks at 0, 0.3 and 0.7 s the third is refused, being 0.4 s after the second.
    last = now;
    return !previous || now - *previous >= KLArbreSidePanelsRules::ClickGuardSeconds;
}

void KLArbreSidePanelsClickGuard::setClock(Clock clock)
{
    // Calling an empty function would throw, so the member is kept callable at all times.
    m_clock = clock ? std::move(clock) : Clock(steadySeconds);
}
