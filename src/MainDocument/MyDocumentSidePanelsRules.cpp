/*
 * Works out frames, widths and divider positions for the main split view from the state and
 * geometry passed in, and leaves it to the caller to apply them. Toggling a side flips its flag in
 * a copy of the state, then either lays the columns out directly or narrows them first; both ways
 * end in the layout of the split view rules. Other functions fit the window to its palette columns
 * and convert between divider positions and side widths. Only the toggle guard at the end keeps
 * anything between calls: a clock and the time of the last toggle, shared by the whole process.
 */
#include "MainDocument/MyDocumentSidePanelsRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace
{

using Rules = MyDocumentSidePanelsRules;

// Tested before the subviews are indexed 0 to 2; with another number of columns the callers return
// an empty result or 0.
bool hasThreeColumns(const MyDocumentSplitViewGeometry &geometry)
{
    return geometry.subviews.size() == 3;
}

// The main split view's layout: the sides keep their widths, hidden ones
// outside the split view, and the middle takes the rest.
QList<QRectF> layout(const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    // The closing flag is cleared in a copy, so the caller's state stays as it is. The current
    // size is passed as the old one too, since only the columns change here.
    MyDocumentSplitViewState open = state;
    open.closing = false;
    return MyDocumentSplitViewRules::resizeSubviewsWithOldSize(
        KLDocumentSplitView::Main, open, geometry, geometry.size)
        .value_or(QList<QRectF>());
}

bool &collapsedFlag(MyDocumentSplitViewState &state, KLSidePanel side)
{
    return side == KLSidePanel::Left ? state.leftPanelCollapsed : state.rightPanelCollapsed;
}

} // namespace

Rules::Toggle Rules::showHidePanel(
    KLSidePanel side, const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    Toggle toggle;
    if (!hasThreeColumns(geometry))
        return toggle;
    MyDocumentSplitViewState after = state;
    bool &collapsed = collapsedFlag(after, side);
    // Read before the flip: collapsed is a reference into after, so the next line changes it.
    const bool showing = collapsed;
    collapsed = !collapsed;
    if (!showing) {
        toggle.frames = layout(after, geometry);
        return toggle;
    }

    const QList<QRectF> &f = geometry.subviews;
    const qreal t = geometry.dividerThickness;
    const bool left = side == KLSidePanel::Left;
    const qreal taken = f[left ? 0 : 2].width() + t;
    // With a divider of 1, a side of 200 takes 201. A middle of 800 has room for 800 - 566 - 1 =
    // 233, so the plain layout does; a middle of 767 has only 200, and the columns are narrowed.
    const qreal room = (f[1].width() - MinimumMiddleWidth) - t;
    if (taken <= room) {
        toggle.frames = layout(after, geometry);
        return toggle;
    }

    // The middle cannot give the side its room: the columns that will show
    // are narrowed first, the other side left as it is when it is hidden.
    const bool leftCounts = !after.leftPanelCollapsed;
    const bool rightCounts = !after.rightPanelCollapsed;
    const int shown = 1 + int(leftCounts) + int(rightCounts);
    const Squeeze squeeze = squeezeToShow(geometry.size.width(), t * (shown - 1), f[0].width(), f[1].width(),
        f[2].width(), leftCounts, rightCounts);
    // The narrowed middle is not passed on: the layout gives it whatever the two sides leave.
    toggle.frames = framesWithSideWidths(after, geometry, squeeze.left, squeeze.right);
    toggle.narrowed = true;
    return toggle;
}

// The fit is tested after each step, so one step is taken even when the columns already fit.
// Example: 200, 600 and 201 with dividers of 2 need 1003 in a width of 1000; three steps give 199,
// 599 and 200, which fit exactly.
Rules::Squeeze Rules::squeezeToShow(
    qreal width, qreal dividers, qreal left, qreal middle, qreal right, bool leftCounts, bool rightCounts)
{
    Squeeze s { left, middle, right, 0 };
    const auto narrow = [](qreal &column, qreal floor) {
        // A fraction stops at the floor (198.4 becomes 198), and a column already below its floor
        // is not widened.
        if (column > floor)
            column = std::max(floor, column - 1);
    };
    // A turn is used up even when its column is hidden or at its floor. The 1001 steps therefore
    // take at most 334 points from the left and the middle and 333 from the right, and may end
    // before the columns fit.
    for (int step = 0; step <= LastSqueezeStep; ++step) {
        switch (step % 3) {
        case 0:
            if (leftCounts)
                narrow(s.left, MinimumColumnWidth);
            break;
        case 1:
            narrow(s.middle, MinimumMiddleWidth);
            break;
        default:
            if (rightCounts)
                narrow(s.right, MinimumColumnWidth);
            break;
        }
        s.steps = step + 1;
        const qreal used = s.middle + (leftCounts ? s.left : 0) + (rightCounts ? s.right : 0) + dividers;
        if (width - used >= 0)
            break;
    }
    return s;
}

Rules::Fit Rules::checkWindowSizeToFitPalettes(const FitInput &input)
{
    // A negative count is taken as 0, and a side without columns has a minimum of 0; two columns
    // need 396.
    const qreal minLeft = MinimumColumnWidth * float(std::max(0, input.columnsLeft.value_or(0)));
    const qreal minRight = MinimumColumnWidth * float(std::max(0, input.columnsRight.value_or(0)));
    const qreal dividers = 2 * input.dividerThickness;
    const qreal width = input.width;

    // The middle as it stands with both sides in the window.
    bool changed = false;
    qreal middle = width - input.left - input.right - dividers;
    if (middle < MinimumMiddleWidth) {
        middle = MinimumMiddleWidth;
        changed = true;
    }
    qreal left = input.left;
    if (left < minLeft) {
        left = minLeft;
        changed = true;
    }
    qreal right = input.right;
    if (right < minRight) {
        right = minRight;
        changed = true;
    }

    Fit fit;
    fit.total = width;
    // A window wide enough for the columns at their minimums keeps its width
    // (it is never narrowed): only the sides give the middle its 566 points.
    const qreal need = minLeft + MinimumMiddleWidth + minRight + dividers;
    if (width >= need) {
        if (!changed)
            return fit;
        // Example with one column a side and dividers of 1: in a width of 1200, sides of 400 and
        // 300 leave 498. Each pass frees two points, so after 34 passes the sides are 366 and 266
        // and the middle has 566.
        qreal free = width - left - right - dividers;
        while (free < MinimumMiddleWidth) {
            const qreal before = left + right;
            if (left > minLeft)
                left = std::max(minLeft, left - 1);
            if (right > minRight)
                right = std::max(minRight, right - 1);
            // Both sides are at their minimums: another pass would free nothing and the loop would
            // not end.
            if (left + right == before)
                break;
            free += before - (left + right);
        }
    } else {
        // Example with one column a side and dividers of 1: a width of 900 is below 198 + 566 +
        // 198 + 2 = 964, so the window is to grow to 964 with both sides at 198.
        left = minLeft;
        right = minRight;
        fit.total = need;
        fit.width = need;
    }
    fit.divider0 = left;
    fit.divider1 = fit.total - right - 1;
    return fit;
}

float Rules::maxWidthForMultiPalette(
    BlockPlace place, const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    if (!hasThreeColumns(geometry) || place == BlockPlace::None)
        return 0;
    const QList<QRectF> &f = geometry.subviews;
    const qreal t = geometry.dividerThickness;
    // The middle measured from the left side's left edge, hidden or not.
    const qreal middleX = f[1].x() - f[0].x();
    // The content width is used, not the split view's, because middleX also counts a hidden left
    // side.
    if (place == BlockPlace::Right)
        return float(contentWidth(state, geometry) - (middleX + MinimumMiddleWidth + t) + 1);
    return float(middleX + f[1].width() - MinimumMiddleWidth - t + 1);
}

std::optional<Rules::DividerMove> Rules::didAddColonnesInMultiPalette(BlockPlace place, double largeurMini,
    const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    if (!hasThreeColumns(geometry))
        return std::nullopt;
    const QList<QRectF> &f = geometry.subviews;
    const qreal t = geometry.dividerThickness;
    // For a minimum of 396 and dividers of 1 the side needs 398. In a content of 1202 the right
    // divider goes to 1202 - 398 - 1 = 803; truncating a fraction moves it left, so the right side
    // does not fall short.
    const qreal need = largeurMini + 2 * t;
    if (place == BlockPlace::Left && f[0].width() < need)
        return DividerMove { 0, need };
    if (place == BlockPlace::Right && f[2].width() < need)
        return DividerMove { 1, std::trunc(contentWidth(state, geometry) - need - t) };
    return std::nullopt;
}

QList<QRectF> Rules::framesWithSideWidths(const MyDocumentSplitViewState &state,
    const MyDocumentSplitViewGeometry &geometry, qreal left, qreal right)
{
    if (!hasThreeColumns(geometry))
        return {};
    MyDocumentSplitViewGeometry sized = geometry;
    // Only the widths are set in this copy; the layout works out the positions and the middle.
    sized.subviews[0].setWidth(left);
    sized.subviews[2].setWidth(right);
    return layout(state, sized);
}

std::pair<qreal, qreal> Rules::sideWidthsForDividers(const MyDocumentSplitViewGeometry &geometry,
    std::optional<qreal> divider0, std::optional<qreal> divider1, qreal total)
{
    // A missing subview counts as width 0, and a divider placed beyond the content's edge gives a
    // side of 0 rather than a negative width.
    const qreal left = divider0 ? *divider0 : geometry.subviews.value(0).width();
    const qreal right
        = divider1 ? total - *divider1 - geometry.dividerThickness : geometry.subviews.value(2).width();
    return { std::max<qreal>(0, left), std::max<qreal>(0, right) };
}

// A split view of 1001 with a hidden left side of 200 and a divider of 1 gives 1202; with both
// sides shown it is the split view's own width.
qreal Rules::contentWidth(const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    const qreal t = geometry.dividerThickness;
    qreal width = geometry.size.width();
    if (state.leftPanelCollapsed)
        width += geometry.subviews.value(0).width() + t;
    if (state.rightPanelCollapsed)
        width += geometry.subviews.value(2).width() + t;
    return width;
}

Rules::Restore Rules::restoreSides(bool leftVisible, bool rightVisible)
{
    if (leftVisible && rightVisible)
        return Restore::Nothing;
    if (rightVisible)
        return Restore::CollapseLeft;
    if (leftVisible)
        return Restore::CollapseRight;
    return Restore::CollapseBoth;
}

// Gives nothing when the block's side is already open, or for a block other than 0 and 1.
std::optional<KLSidePanel> Rules::sideToOpenForPalette(qint64 block, bool leftCollapsed, bool rightCollapsed)
{
    if (block == 0 && leftCollapsed)
        return KLSidePanel::Left;
    if (block == 1 && rightCollapsed)
        return KLSidePanel::Right;
    return std::nullopt;
}

QString Rules::menuTitleKey(KLSidePanel side, bool collapsed)
{
    if (side == KLSidePanel::Left)
        return collapsed ? QStringLiteral("KLLOC_LEFT_PALETTE_SHOW")
                         : QStringLiteral("KLLOC_LEFT_PALETTE_HIDE");
    return collapsed ? QStringLiteral("KLLOC_RIGHT_PALETTE_SHOW")
                     : QStringLiteral("KLLOC_RIGHT_PALETTE_HIDE");
}

namespace
{

// Only the difference between two readings has a meaning, as the clock's starting point is
// arbitrary.
double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Returned by reference so that setClock can replace the clock in place.
MyDocumentSideToggleGuard::Clock &guardClock()
{
    static MyDocumentSideToggleGuard::Clock clock = steadySeconds;
    return clock;
}

std::optional<double> &lastToggle()
{
    static std::optional<double> last;
    return last;
}

} // namespace

bool MyDocumentSideToggleGuard::allowToggle()
{
    const double now = guardClock()();
    // Copied before the new time is stored; a reference would compare now with itself and refuse
    // the toggle. Calls at 10.0, 10.4 and 10.8 s give allowed, refused, refused, since the last
    // comes 0.4 s after a refused one; a gap of exactly 0.5 s is allowed.
    const std::optional<double> previous = lastToggle();
    lastToggle() = now;
    // The first toggle of the process is never refused.
    return !previous || !(MyDocumentSidePanelsRules::ToggleGuardSeconds > now - *previous);
}

// The recorded time is kept, so the next toggle compares it with a reading of the new clock unless
// reset() is called.
void MyDocumentSideToggleGuard::setClock(Clock clock)
{
    guardClock() = clock ? std::move(clock) : Clock(steadySeconds);
}

void MyDocumentSideToggleGuard::reset()
{
    lastToggle().reset();
}
