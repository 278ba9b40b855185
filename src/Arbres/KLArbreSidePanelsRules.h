#pragma once

#include <QList>
#include <QRect>

#include <functional>
#include <optional>

// The two side panes of a tree window: the left one holds palette column 0,
// the right one palette column 1; the canvas lies between them.
enum class KLArbreSidePane { Left = 0, Right = 1 };

// How a tree window hides and shows its side panes. Its split view holds
// three panes (left column, canvas, right column). A hidden pane is not
// shrunk: it keeps its width and lies beyond the split view's edge, one
// divider away (left of the left edge, or right of the right edge), and the
// canvas takes its room. Showing it takes the room back from the canvas
// when the canvas keeps 400 points; otherwise the panes are squeezed to fit
// the split view. Nothing here keeps state except the click guard.
class KLArbreSidePanelsRules
{
public:
    // Limits of the panes, set when the window loads.
    static constexpr int LeftMinimum = 200;
    static constexpr int CanvasMinimum = 350;
    static constexpr int RightMinimum = 220;
    static constexpr int LeftMaximum = 400;
    static constexpr int RightMaximum = 220;
    // The second click of a button within this time of the previous one is refused.
    static constexpr double ClickGuardSeconds = 0.5;
    // The canvas width kept when a pane is shown without squeezing.
    static constexpr int CanvasKept = 400;
    // The narrowest a side pane becomes while the panes are squeezed.
    static constexpr int NarrowestColumn = 200;
    // How long hiding, showing and squeezing take.
    static constexpr int AnimationMilliseconds = 250;

    // The split view as the rules read it: its size, its divider thickness,
    // the frames of its three panes (in its own coordinates) and which side
    // panes are hidden.
    struct Geometry {
        int width = 0;
        int height = 0;
        int divider = 1;
        QList<QRect> panes;
        bool leftCollapsed = false;
        bool rightCollapsed = false;
    };

    // The frames of the three panes: each side pane keeps its width, held
    // between 200 and its maximum (a hidden one beyond the split view's
    // edge), the canvas takes the rest. When the
    // canvas would be narrower than its minimum, a shown left pane gives up
    // width down to its own minimum. Empty without three panes.
    static QList<QRect> layout(const Geometry &geometry);

    // Hiding (the pane is shown in the geometry) or showing (it is hidden)
    // one side pane: the frames once it is done, and whether the panes had
    // to be squeezed.
    struct Toggle {
        QList<QRect> frames;
        bool squeezed = false;
    };
    static Toggle showHidePanel(KLArbreSidePane side, const Geometry &geometry);

    // Narrows the panes one point at a time in turn (left, canvas, right):
    // a side pane not below 200, the canvas not below 400; once both side
    // panes are at 200 the canvas takes whatever is left. Stops as soon as
    // the panes and their dividers fit the width. A side pane that does not
    // count (it stays hidden) is neither narrowed nor fitted.
    struct Squeeze {
        int left = 0;
        int canvas = 0;
        int right = 0;
    };
    static Squeeze squeeze(int width, int dividers, int left, int canvas, int right, bool leftCounts = true,
        bool rightCounts = true);

    // The divider next to a hidden pane (0 for the left one, 1 for the right
    // one) cannot be dragged.
    static bool isDividerFixed(int dividerIndex, bool leftCollapsed, bool rightCollapsed);

    // What the window does with the stored visibility of its two palette
    // columns when it loads.
    enum class Initial { Nothing, HideLeft, HideRight, HideBoth };
    static Initial initialState(bool leftVisible, bool rightVisible);
};

// The time of the last click of each of a window's two side buttons. A
// click within 0.5 s of the same button's previous click is refused; every
// click, refused or not, counts as the previous one. The first click of each
// button always goes through.
class KLArbreSidePanelsClickGuard
{
public:
    // Seconds on a clock that does not go back.
    using Clock = std::function<double()>;

    KLArbreSidePanelsClickGuard();

    // True when the click may act; records its time in either case.
    bool allowClick(KLArbreSidePane side);
    // Tests put a clock of their own; an empty one restores the steady clock.
    void setClock(Clock clock);

private:
    Clock m_clock;
    std::optional<double> m_last[2];
};
