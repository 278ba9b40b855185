#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The document's split views, as the rules below tell them apart.
enum class KLDocumentSplitView {
    Main, // left side panel, middle, right side panel, side by side
    FamilyCore, // two subviews side by side, one divider
    PersonEntryStack, // identity zone above, unions zone, events zone at the bottom
    Identity, // the person's media viewer left of the identity fields, one divider
    Other, // any other split view: the document leaves it alone
};

// What the rules read from the document at each call; they keep nothing.
struct MyDocumentSplitViewState {
    bool closing = false;
    bool leftPanelCollapsed = false;
    bool rightPanelCollapsed = false;
    // Whether each side panel holds a block view of palette columns.
    bool leftPanelHasBlock = false;
    bool rightPanelHasBlock = false;
    // The minimum width of each block of the palette manager, left block first
    // (only the blocks that exist).
    QList<qreal> blockMinimumWidths;
    qreal minZoneIdentite = 0;
    qreal minZoneUnions = 0;
};

// A split view as the rules see it, in its own coordinates (y downwards,
// subview 0 at the left or at the top).
struct MyDocumentSplitViewGeometry {
    QSizeF size;
    qreal dividerThickness = 1;
    QList<QRectF> subviews;
};

// How the document, as delegate of its split views, lays their subviews out
// after a size change, how far their dividers go and which dividers can be
// grabbed.
class MyDocumentSplitViewRules
{
public:
    static constexpr qreal MinimumMiddleWidth = 566;
    static constexpr qreal MinimumEventsZone = 235;
    static constexpr qreal MinimumFamilyCoreDivider = 200;
    static constexpr qreal MaximumFamilyCoreDivider = 380;
    static constexpr qreal MinimumIdentityDivider = 175;
    static constexpr qreal IdentityFieldsMinimum = 360;
    // The second divider's first position while the right side panel holds
    // no block: the middle's minimum plus one palette column.
    static constexpr qreal EmptyRightPanelDivider = 764;

    // The subviews' new frames after the split view went from oldSize to
    // geometry.size, or nothing when the document lays nothing out (while it
    // closes, for other split views, or when the subviews are not the ones
    // expected).
    static std::optional<QList<QRectF>> resizeSubviewsWithOldSize(KLDocumentSplitView view,
        const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry,
        const QSizeF &oldSize);

    static qreal constrainMinCoordinate(KLDocumentSplitView view, const MyDocumentSplitViewState &state,
        const MyDocumentSplitViewGeometry &geometry, qreal proposedMin, int dividerIndex);
    static qreal constrainMaxCoordinate(KLDocumentSplitView view, const MyDocumentSplitViewState &state,
        const MyDocumentSplitViewGeometry &geometry, qreal proposedMax, int dividerIndex);

    // Where a divider can be grabbed: nowhere for the main split view's
    // divider beside a hidden side panel, else the proposed rectangle.
    static QRectF effectiveRect(KLDocumentSplitView view, const MyDocumentSplitViewState &state,
        const QRectF &proposedEffectiveRect, const QRectF &drawnRect, int dividerIndex);

    // The minimum widths of the blocks shown in the left and right panels.
    static qreal leftBlockMinimumWidth(const MyDocumentSplitViewState &state);
    static qreal rightBlockMinimumWidth(const MyDocumentSplitViewState &state);
};
