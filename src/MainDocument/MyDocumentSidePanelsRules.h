#pragma once

#include "MainDocument/MyDocumentSplitViewRules.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

// The two side panels of the main window: the left one holds block 0 of the
// palette columns, the right one block 1.
enum class KLSidePanel { Left = 0, Right = 1 };

// How the side panels of the main window are hidden and shown, and how the
// window and the dividers make room for the palette columns. The main split
// view is read as the split view rules read it (MyDocumentSplitViewGeometry,
// in its own coordinates): a hidden side keeps its width outside the split
// view, left of its left edge or right of its right edge, one divider away,
// so that the columns together span the split view, the hidden sides and
// their dividers (the "content" below). Nothing here keeps state.
class MyDocumentSidePanelsRules
{
public:
    static constexpr qreal MinimumMiddleWidth = MyDocumentSplitViewRules::MinimumMiddleWidth;
    static constexpr float MinimumColumnWidth = 198.0F;
    // The second of two toggles within this time of each other is refused.
    static constexpr double ToggleGuardSeconds = 0.5;
    static constexpr int ShowAnimationMilliseconds = 250;
    // The dynamic tree lays its boxes out again this long after a side moved.
    static constexpr int DynamicTreeDelayMilliseconds = 500;
    // Narrowing the columns to show a side takes steps 0 to this one at most.
    static constexpr int LastSqueezeStep = 1000;

    // The frames of the three columns once the side is hidden (it is shown
    // in state) or shown (it is hidden in state). Hiding leaves the side's
    // width as it is and gives the middle the side and one divider. Showing
    // takes the side and one divider back from the middle when the middle
    // keeps 566 points and one divider besides; otherwise the shown columns
    // are narrowed first (squeezeToShow), a side still hidden on the other
    // hand staying hidden as it is.
    struct Toggle {
        QList<QRectF> frames;
        bool narrowed = false;
    };
    static Toggle showHidePanel(
        KLSidePanel side, const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry);

    // Narrows the columns that count, one point at a time in turn (left,
    // middle, right), none below its floor (198, 566, 198), until they fit
    // the width with their dividers or after the last step. A side that does
    // not count (hidden, and not the one being shown) is neither narrowed
    // nor fitted.
    struct Squeeze {
        qreal left = 0;
        qreal middle = 0;
        qreal right = 0;
        int steps = 0;
    };
    static Squeeze squeezeToShow(qreal width, qreal dividers, qreal left, qreal middle, qreal right,
        bool leftCounts = true, bool rightCounts = true);

    // Making the window wide enough for the stored palette columns: each side
    // at least 198 points per column, the middle at least 566.
    struct FitInput {
        // The columns of each block; a missing count is 0.
        std::optional<int> columnsLeft;
        std::optional<int> columnsRight;
        // The width the columns have (the split view's) and the widths of the
        // three columns after the split view adjusted them.
        qreal width = 0;
        qreal dividerThickness = 1;
        qreal left = 0;
        qreal middle = 0;
        qreal right = 0;
    };
    struct Fit {
        // The new width, when the columns need more than they have.
        std::optional<qreal> width;
        // Where the two dividers go, in the coordinates of the columns from
        // the left side's left edge; none when nothing must move.
        std::optional<qreal> divider0;
        std::optional<qreal> divider1;
        // The width the divider positions are measured in.
        qreal total = 0;
    };
    static Fit checkWindowSizeToFitPalettes(const FitInput &input);

    // Which side holds a block's view.
    enum class BlockPlace { None, Left, Right };
    // The largest width the block's side may take while the middle keeps 566
    // points; 0 for a block in neither side.
    static float maxWidthForMultiPalette(
        BlockPlace place, const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry);

    // After columns were added to a block: where its side's divider goes when
    // the side is narrower than the block's minimum width and two dividers.
    struct DividerMove {
        int divider = 0;
        qreal position = 0;
    };
    static std::optional<DividerMove> didAddColonnesInMultiPalette(BlockPlace place, double largeurMini,
        const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry);

    // The frames with the sides at these widths (hidden ones kept outside),
    // the middle taking the rest.
    static QList<QRectF> framesWithSideWidths(const MyDocumentSplitViewState &state,
        const MyDocumentSplitViewGeometry &geometry, qreal left, qreal right);
    // The side widths that put the dividers at these places of the content
    // (the width the positions are measured in); a divider not given keeps
    // its side's width.
    static std::pair<qreal, qreal> sideWidthsForDividers(const MyDocumentSplitViewGeometry &geometry,
        std::optional<qreal> divider0, std::optional<qreal> divider1, qreal total);
    // The width of the content: the split view and its hidden sides.
    static qreal contentWidth(
        const MyDocumentSplitViewState &state, const MyDocumentSplitViewGeometry &geometry);

    // What the window does with the stored visibility of the two blocks
    // when it is built.
    enum class Restore { Nothing, CollapseLeft, CollapseRight, CollapseBoth };
    static Restore restoreSides(bool leftVisible, bool rightVisible);

    // The side to open for a palette that the manager now shows in this
    // block: the block's side when it is hidden.
    static std::optional<KLSidePanel> sideToOpenForPalette(
        qint64 block, bool leftCollapsed, bool rightCollapsed);

    // The key of the menu item's title: it offers to show a hidden side and
    // to hide a shown one.
    static QString menuTitleKey(KLSidePanel side, bool collapsed);
};

// The time of the last side toggle, one for the whole process: a toggle in
// any window within 0.5 s of the previous call is refused, and every call,
// refused or not, counts as the previous one.
class MyDocumentSideToggleGuard
{
public:
    // Seconds on a clock that does not go back.
    using Clock = std::function<double()>;

    // True when the toggle may go on; records the time in either case.
    static bool allowToggle();
    // Tests put a clock of their own; an empty one restores the steady clock.
    static void setClock(Clock clock);
    // Forgets the last toggle.
    static void reset();
};
