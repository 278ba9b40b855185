#pragma once

#include "Arbres/KLArbreSidePanelsRules.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QObject>
#include <QPointer>

class KLGestionPalettes;
class QAbstractAnimation;
class QAbstractButton;

// The side panels of a tree window. The window's split view holds three
// panes: the left palette column, the canvas and the right palette column.
// Two checkable buttons (on while their column is shown) hide and show the
// columns. A hidden pane keeps its width outside the window, beyond the
// split view's edge, and the canvas takes its room; its divider cannot be
// dragged. The palette set stores whether each column is shown, and the
// window opens again with the same panels.
//
// The window stays the split view's delegate and passes on to this class
// the layout and divider questions (splitViewResizeSubviewsWithOldSize,
// splitViewEffectiveRect); without them a hidden pane would come back into
// view at the split view's next layout.
class KLArbreSidePanelsController : public QObject, public KLSplitViewDelegate
{
    Q_OBJECT
public:
    // The split view, its left pane (subview 0) and right pane (subview 2),
    // the two buttons and the palette set (none of them owned). The buttons
    // become checkable and on; their clicks act from now on.
    KLArbreSidePanelsController(KLSplitView *splitView, QWidget *leftPane, QWidget *rightPane,
        QAbstractButton *leftButton, QAbstractButton *rightButton, KLGestionPalettes *palettes,
        QObject *parent = nullptr);
    ~KLArbreSidePanelsController() override;

    // --- The buttons ------------------------------------------------------------------
    // A click on a button: within 0.5 s of the same button's previous click
    // it is refused and the button shows its column's state again; otherwise
    // the column is hidden or shown, and the palette set marks and stores
    // the column's visibility (not the palettes).
    void showHideLeftPanel();
    void showHideRightPanel();

    // Moves the panes to hide the side pane when it is shown, to show it
    // when it is hidden; the collapsed flags are left as they are.
    void showHidePanel(KLArbreSidePane side);

    // The stored visibility of the two palette columns, applied while the
    // window loads, at once and past the click guard: one column stored
    // hidden is hidden as its button would (and stored again); both stored
    // hidden are both hidden with nothing stored. Hiding animates afterwards.
    void loadInitialState();

    bool leftPanelCollapsed() const { return m_leftCollapsed; }
    bool rightPanelCollapsed() const { return m_rightCollapsed; }
    bool collapseWithAnimation() const { return m_collapseWithAnimation; }
    void setCollapseWithAnimation(bool animate) { m_collapseWithAnimation = animate; }
    // True while the panes are moving.
    bool isAnimating() const;

    // How long a move takes, in milliseconds (0: at once; tests use it).
    void setAnimationDuration(int milliseconds) { m_animationDuration = milliseconds; }
    // The clock of the click guard (tests use a clock of their own).
    void setClock(KLArbreSidePanelsClickGuard::Clock clock) { m_guard.setClock(std::move(clock)); }

    KLSplitView *splitView() const { return m_split; }

    // --- What the window's split-view delegate passes on --------------------------
    // The side panes keep their widths (a hidden one outside), the canvas
    // takes the rest; nothing moves while the panes are moving.
    bool splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize) override;
    // No grip on the divider of a hidden pane.
    QRect splitViewEffectiveRect(KLSplitView *splitView, const QRect &proposedEffectiveRect,
        const QRect &drawnRect, int dividerIndex) override;

private:
    // A click past the guard, or refused.
    void click(KLArbreSidePane side);
    // Moves the pane, flips its flag, and has the palette set mark and store
    // the column's visibility.
    void toggle(KLArbreSidePane side);
    void syncButton(KLArbreSidePane side);
    KLArbreSidePanelsRules::Geometry geometry() const;
    void applyFrames(const QList<QRect> &frames, bool animated);
    // The panes laid out as their flags say, each hidden pane hidden.
    void settle();

    QPointer<KLSplitView> m_split;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    QPointer<QAbstractButton> m_leftButton;
    QPointer<QAbstractButton> m_rightButton;
    QPointer<KLGestionPalettes> m_palettes;
    QPointer<QAbstractAnimation> m_animation;
    KLArbreSidePanelsClickGuard m_guard;
    bool m_leftCollapsed = false;
    bool m_rightCollapsed = false;
    bool m_collapseWithAnimation = true;
    int m_animationDuration = KLArbreSidePanelsRules::AnimationMilliseconds;
};
