#include "MainDocument/MyDocumentSplitViewRules.h"

#include <algorithm>
#include <cmath>

namespace
{

using Frames = QList<QRectF>;

// The side panels keep their widths and the middle takes every change. A
// hidden side keeps its width outside the split view (left of its left edge,
// right of its right edge), so that hiding it widens the middle by the side
// and one divider.
Frames layoutMain(const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry)
{
    const Frames &f = geometry.subviews;
    const qreal t = geometry.dividerThickness;
    const qreal height = geometry.size.height();
    const qreal left = f[0].width();
    const qreal right = f[2].width();
    const qreal hiddenLeft = state.leftPanelCollapsed ? left + t : 0;
    const qreal hiddenRight = state.rightPanelCollapsed ? right + t : 0;
    const qreal x0 = -hiddenLeft;
    const qreal middle
        = std::max<qreal>(0, geometry.size.width() + hiddenLeft + hiddenRight - left - right - 2 * t);
    const qreal middleX = x0 + left + t;
    return { QRectF(x0, f[0].y(), left, height), QRectF(middleX, f[1].y(), middle, height),
        QRectF(middleX + middle + t, f[2].y(), right, height) };
}

Frames layoutFamilyCore(const MyDocumentSplitViewGeometry &geometry)
{
    const Frames &f = geometry.subviews;
    const qreal height = geometry.size.height();
    const qreal rightX = f[0].width() + geometry.dividerThickness;
    return { QRectF(0, f[0].y(), f[0].width(), height),
        QRectF(rightX, f[1].y(), geometry.size.width() - rightX, height) };
}

Frames layoutIdentity(const MyDocumentSplitViewGeometry &geometry)
{
    const Frames &f = geometry.subviews;
    const qreal height = geometry.size.height();
    return { QRectF(f[0].x(), f[0].y(), f[0].width(), height),
        QRectF(
            f[1].x(), f[1].y(), geometry.size.width() - f[0].width() - geometry.dividerThickness, height) };
}

// The identity, unions and events zones, stacked from the top.
Frames layoutStack(
    const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry, const QSizeF &oldSize)
{
    const Frames &f = geometry.subviews;
    const qreal t = geometry.dividerThickness;
    const qreal width = geometry.size.width();
    const qreal height = geometry.size.height();
    qreal h[3] = { f[0].height(), f[1].height(), f[2].height() };
    const qreal floors[3]
        = { state.minZoneIdentite, state.minZoneUnions, MyDocumentSplitViewRules::MinimumEventsZone };
    // A zone gives up a point only while it stays at or above its floor.
    const auto canGive = [&](int k) { return h[k] >= floors[k] + 1; };

    bool shortOfSpace = false;
    const qint64 delta = static_cast<qint64>(std::trunc(height - oldSize.height()));
    if (delta > 0) {
        // One point at a time, to the zone given by the remainder (2, 1, 0, 2 ...).
        for (qint64 n = delta; n > 0; --n)
            h[n % 3] += 1;
    } else if (delta < 0) {
        // One point at a time from each zone in turn, skipping the zones at
        // their floor; a full turn without a point taken ends it.
        qint64 n = -delta;
        int k = static_cast<int>(n % 3);
        int turnsWithoutPoint = 0;
        while (n > 0 && turnsWithoutPoint < 3) {
            if (canGive(k)) {
                h[k] -= 1;
                --n;
                turnsWithoutPoint = 0;
            } else {
                ++turnsWithoutPoint;
            }
            k = (k + 1) % 3;
        }
        shortOfSpace = n > 0;
    } else {
        // Laid out at its present size: the first two zones back to their
        // floors, and points taken from them in turn for an events zone that
        // is short of its minimum.
        h[0] = std::max(h[0], state.minZoneIdentite);
        h[1] = std::max(h[1], state.minZoneUnions);
        qint64 n = static_cast<qint64>(std::trunc(MyDocumentSplitViewRules::MinimumEventsZone - h[2]));
        int k = n % 2 == 1 ? 1 : 0;
        while (n > 0 && (canGive(0) || canGive(1))) {
            if (canGive(k)) {
                h[k] -= 1;
                --n;
            }
            k = 1 - k;
        }
    }

    const qreal y0 = f[0].y();
    const qreal y1 = y0 + h[0] + t;
    const qreal y2 = y1 + h[1] + t;
    // The events zone takes what the others leave. When the stack is too
    // small for every floor, it keeps what it could not give and runs past
    // the bottom rather than below its floor.
    qreal events = height - y2;
    if (shortOfSpace)
        events = std::max(events, h[2]);
    return { QRectF(f[0].x(), y0, width, h[0]), QRectF(f[1].x(), y1, width, h[1]),
        QRectF(f[2].x(), y2, width, events) };
}

qlonglong expectedSubviews(KLDocumentSplitView view)
{
    switch (view) {
    case KLDocumentSplitView::Main:
    case KLDocumentSplitView::PersonEntryStack:
        return 3;
    case KLDocumentSplitView::FamilyCore:
    case KLDocumentSplitView::Identity:
        return 2;
    case KLDocumentSplitView::Other:
        break;
    }
    return -1;
}

bool hasExpectedSubviews(KLDocumentSplitView view, const MyDocumentSplitViewGeometry &geometry)
{
    return geometry.subviews.size() == expectedSubviews(view);
}

} // namespace

qreal MyDocumentSplitViewRules::leftBlockMinimumWidth(const MyDocumentSplitViewState &state)
{
    return state.blockMinimumWidths.value(0, 0);
}

qreal MyDocumentSplitViewRules::rightBlockMinimumWidth(const MyDocumentSplitViewState &state)
{
    // The manager lists only the blocks that exist: without a left block, the
    // right one comes first.
    return state.blockMinimumWidths.value(state.leftPanelHasBlock ? 1 : 0, 0);
}

std::optional<QList<QRectF>> MyDocumentSplitViewRules::resizeSubviewsWithOldSize(KLDocumentSplitView view,
    const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry, const QSizeF &oldSize)
{
    if (state.closing || !hasExpectedSubviews(view, geometry))
        return std::nullopt;
    switch (view) {
    case KLDocumentSplitView::Main:
        return layoutMain(state, geometry);
    case KLDocumentSplitView::FamilyCore:
        return layoutFamilyCore(geometry);
    case KLDocumentSplitView::PersonEntryStack:
        return layoutStack(state, geometry, oldSize);
    case KLDocumentSplitView::Identity:
        return layoutIdentity(geometry);
    case KLDocumentSplitView::Other:
        break;
    }
    return std::nullopt;
}

qreal MyDocumentSplitViewRules::constrainMinCoordinate(KLDocumentSplitView view,
    const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry, qreal proposedMin,
    int dividerIndex)
{
    if (!hasExpectedSubviews(view, geometry))
        return proposedMin;
    const qreal t = geometry.dividerThickness;
    switch (view) {
    case KLDocumentSplitView::Main: {
        const QRectF &middle = geometry.subviews[1];
        if (dividerIndex == 0)
            return state.leftPanelHasBlock ? leftBlockMinimumWidth(state) : 0;
        if (dividerIndex == 1) {
            if (!state.rightPanelHasBlock)
                return EmptyRightPanelDivider;
            return std::min(
                middle.x() + MinimumMiddleWidth, geometry.size.width() - rightBlockMinimumWidth(state) - t);
        }
        return proposedMin;
    }
    case KLDocumentSplitView::FamilyCore:
        return MinimumFamilyCoreDivider;
    case KLDocumentSplitView::PersonEntryStack: {
        const QRectF &unions = geometry.subviews[1];
        if (dividerIndex == 0)
            return state.minZoneIdentite;
        if (dividerIndex == 1)
            return std::min(
                unions.y() + state.minZoneUnions + t, geometry.size.height() - MinimumEventsZone - t);
        return proposedMin;
    }
    case KLDocumentSplitView::Identity:
        return MinimumIdentityDivider;
    case KLDocumentSplitView::Other:
        break;
    }
    return proposedMin;
}

qreal MyDocumentSplitViewRules::constrainMaxCoordinate(KLDocumentSplitView view,
    const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry, qreal proposedMax,
    int dividerIndex)
{
    if (!hasExpectedSubviews(view, geometry))
        return proposedMax;
    const qreal t = geometry.dividerThickness;
    switch (view) {
    case KLDocumentSplitView::Main: {
        const QRectF &middle = geometry.subviews[1];
        if (dividerIndex == 0) {
            if (!state.leftPanelHasBlock)
                return proposedMax;
            return std::max(middle.x() + middle.width() - MinimumMiddleWidth, leftBlockMinimumWidth(state));
        }
        if (dividerIndex == 1) {
            if (!state.rightPanelHasBlock)
                return geometry.size.width() - 1;
            return proposedMax - rightBlockMinimumWidth(state);
        }
        return proposedMax;
    }
    case KLDocumentSplitView::FamilyCore:
        return MaximumFamilyCoreDivider;
    case KLDocumentSplitView::PersonEntryStack: {
        const QRectF &unions = geometry.subviews[1];
        if (dividerIndex == 0)
            return std::max(unions.y() + unions.height() - state.minZoneUnions, state.minZoneIdentite);
        if (dividerIndex == 1)
            return geometry.size.height() - MinimumEventsZone;
        return proposedMax;
    }
    case KLDocumentSplitView::Identity:
        return geometry.size.width() - IdentityFieldsMinimum - t;
    case KLDocumentSplitView::Other:
        break;
    }
    return proposedMax;
}

QRectF MyDocumentSplitViewRules::effectiveRect(KLDocumentSplitView view,
    const MyDocumentSplitViewState &state, const QRectF &proposedEffectiveRect, const QRectF &,
    int dividerIndex)
{
    if (view == KLDocumentSplitView::Main) {
        if ((dividerIndex == 0 && state.leftPanelCollapsed)
            || (dividerIndex == 1 && state.rightPanelCollapsed))
            return QRectF();
    }
    return proposedEffectiveRect;
}
